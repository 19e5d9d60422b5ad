#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "moduly.h"
#include "soubory.h"

namespace tabulon {

namespace {

// True when the group or others may write the file or folder; a path that cannot be examined
// counts as unsafe.
bool ZapisJinych(const std::filesystem::path& cesta) {
    struct stat st{};
    if (stat(cesta.c_str(), &st) != 0) return true;
    return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

std::filesystem::path Slozka(const std::filesystem::path& soubor) {
    const std::filesystem::path slozka = soubor.parent_path();
    return slozka.empty() ? std::filesystem::path(".") : slozka;
}

} // namespace

std::string DuvodOdmitnutiModulu(const std::filesystem::path& cesta) {
    const std::string zacatek = "Modul „" + CestaUtf8(cesta) + "“ se z bezpečnostních důvodů nenačte: ";
    const std::string rada = " Odeberte skupině a ostatním právo zápisu (chmod go-w).";
    // A missing library is no danger: loading it fails on its own.
    struct stat st{};
    if (stat(cesta.c_str(), &st) != 0) return {};
    std::filesystem::path skutecna = cesta;
    if (char* r = realpath(cesta.c_str(), nullptr)) {
        skutecna = r;
        std::free(r);
    }
    for (const std::filesystem::path& soubor : {cesta, skutecna}) {
        if (ZapisJinych(soubor))
            return zacatek + "do souboru „" + CestaUtf8(soubor) + "“ mohou zapisovat i jiní uživatelé než jeho vlastník." + rada;
        if (ZapisJinych(Slozka(soubor)))
            return zacatek + "do složky „" + CestaUtf8(Slozka(soubor)) + "“ mohou zapisovat i jiní uživatelé než její vlastník." + rada;
    }
    return {};
}

std::string DuvodOdmitnutiZasuvek(const std::filesystem::path& slozkaProgramu) {
    const std::string zacatek =
        "Zásuvné moduly Qt ze složky „" + CestaUtf8(slozkaProgramu) + "“ se z bezpečnostních důvodů nenačtou: ";
    const std::string rada = " Odeberte skupině a ostatním právo zápisu (chmod go-w).";
    std::vector<std::filesystem::path> slozky{slozkaProgramu};
    if (char* r = realpath(slozkaProgramu.c_str(), nullptr)) {
        if (std::filesystem::path(r) != slozkaProgramu) slozky.emplace_back(r);
        std::free(r);
    }
    for (std::size_t i = 0, n = slozky.size(); i < n; ++i) {
        std::error_code chyba;
        for (std::filesystem::directory_iterator d(slozky[i], chyba), konec; !chyba && d != konec; d.increment(chyba))
            if (d->is_directory(chyba)) slozky.push_back(d->path());
    }
    for (const std::filesystem::path& slozka : slozky)
        if (ZapisJinych(slozka))
            return zacatek + "do složky „" + CestaUtf8(slozka) + "“ mohou zapisovat i jiní uživatelé než její vlastník." + rada;
    return {};
}

const char* const kKnihovnaTisku = "libtabulon_tisk.so";

std::filesystem::path SlozkaProgramu() {
#if defined(__linux__)
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) return std::filesystem::path(std::string(exe, static_cast<std::size_t>(n))).parent_path();
#endif
    return {};
}

void* NajitFunkciKnihovny(const std::filesystem::path& cesta, const char* funkce, std::string& chyba) {
    void* knihovna = dlopen(cesta.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!knihovna) {
        chyba = "chybí knihovna „" + CestaUtf8(cesta) + "“";
        return nullptr;
    }
    void* f = dlsym(knihovna, funkce);
    if (!f) chyba = "knihovna „" + CestaUtf8(cesta) + "“ nemá funkci " + funkce;
    return f;
}

} // namespace tabulon
