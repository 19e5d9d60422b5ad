#include <sys/stat.h>

#include <cstdlib>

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

} // namespace tabulon
