// File layer in standard C++ only, for platforms without POSIX (Windows). std::filesystem::rename
// replaces an existing target there (MoveFileEx with replace), which keeps the save atomic.
#include "soubory.h"


#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <system_error>

namespace tabulon {
namespace {

std::string Duvod(const std::error_code& ec) {
    if (ec == std::errc::no_such_file_or_directory) return "soubor nebo složka neexistuje";
    if (ec == std::errc::permission_denied) return "přístup byl odepřen";
    if (ec == std::errc::is_a_directory) return "je to složka, ne soubor";
    if (ec == std::errc::not_a_directory) return "část cesty není složka";
    if (ec == std::errc::no_space_on_device) return "na disku není dost místa";
    return "systémová chyba č. " + std::to_string(ec.value());
}

std::FILE* Otevrit(const std::filesystem::path& cesta, const char* rezim) {
#ifdef _WIN32
    return _wfopen(cesta.c_str(), rezim[0] == 'r' ? L"rb" : L"wbx");
#else
    return std::fopen(cesta.c_str(), rezim[0] == 'r' ? "rb" : "wbx");
#endif
}

} // namespace

Buffer::Buffer(std::size_t velikost) {
    if (velikost > 0) {
        data_ = static_cast<char*>(std::malloc(velikost));
        if (!data_) throw std::bad_alloc();
    }
    velikost_ = alokovano_ = velikost;
}

void Buffer::Uvolnit() {
    std::free(data_);
    data_ = nullptr;
}

Buffer NacistCelySoubor(const std::filesystem::path& cesta) {
    std::error_code ec;
    const auto stav = std::filesystem::status(cesta, ec);
    if (ec) SelhaniSouboru("otevřít", cesta, Duvod(ec));
    if (std::filesystem::is_directory(stav)) SelhaniSouboru("otevřít", cesta, "je to složka, ne soubor");
    if (!std::filesystem::is_regular_file(stav)) SelhaniSouboru("otevřít", cesta, "není to obyčejný soubor");
    const auto velikost = std::filesystem::file_size(cesta, ec);
    if (ec) SelhaniSouboru("otevřít", cesta, Duvod(ec));
    std::FILE* f = Otevrit(cesta, "r");
    if (!f) SelhaniSouboru("otevřít", cesta, Duvod(std::error_code(errno, std::generic_category())));
    Buffer buffer;
    try {
        buffer = Buffer(static_cast<std::size_t>(velikost));
    } catch (const std::bad_alloc&) {
        std::fclose(f);
        SelhaniSouboru("načíst", cesta, "není dost paměti");
    }
    const std::size_t precteno = buffer.size() ? std::fread(buffer.data(), 1, buffer.size(), f) : 0;
    const bool chyba = std::ferror(f) != 0;
    std::fclose(f);
    if (chyba) SelhaniSouboru("přečíst", cesta, "chyba vstupu nebo výstupu");
    buffer.Zkratit(precteno);
    return buffer;
}

struct AtomickyZapis::Stav {
    std::filesystem::path cil;
    std::filesystem::path docasny;
    std::FILE* f = nullptr;
    bool hotovo = false;
};

AtomickyZapis::AtomickyZapis(const std::filesystem::path& cil) : stav_(std::make_unique<Stav>()) {
    std::error_code ec;
    stav_->cil = cil;
    if (std::filesystem::is_symlink(cil, ec)) {
        const auto skutecny = std::filesystem::weakly_canonical(cil, ec);
        if (!ec) stav_->cil = skutecny;
    }
    if (std::filesystem::is_directory(stav_->cil, ec)) SelhaniSouboru("uložit", cil, "je to složka, ne soubor");
    std::filesystem::path slozka = stav_->cil.parent_path();
    if (slozka.empty()) slozka = ".";
    std::random_device zdroj;
    std::mt19937_64 nahoda(zdroj());
    for (int pokus = 0; pokus < 100 && !stav_->f; ++pokus) {
        char jmeno[64];
        std::snprintf(jmeno, sizeof jmeno, ".tabulon-%016llx.tmp", static_cast<unsigned long long>(nahoda()));
        stav_->docasny = slozka / jmeno;
        stav_->f = Otevrit(stav_->docasny, "w");
    }
    if (!stav_->f) {
        const std::error_code chyba(errno, std::generic_category());
        stav_->docasny.clear();
        SelhaniSouboru("uložit", cil, Duvod(chyba));
    }
}

AtomickyZapis::~AtomickyZapis() {
    if (!stav_->hotovo) {
        if (stav_->f) std::fclose(stav_->f);
        std::error_code ec;
        if (!stav_->docasny.empty()) std::filesystem::remove(stav_->docasny, ec);
    }
}

void AtomickyZapis::Zapsat(const char* data, std::size_t delka) {
    if (delka && std::fwrite(data, 1, delka, stav_->f) != delka) SelhaniSouboru("uložit", stav_->cil, "chyba zápisu");
}

void AtomickyZapis::Dokoncit() {
    std::FILE* f = stav_->f;
    stav_->f = nullptr;
    const bool chyba = std::fflush(f) != 0;
    if (std::fclose(f) != 0 || chyba) SelhaniSouboru("uložit", stav_->cil, "chyba zápisu");
    std::error_code ec;
    // Keep the permissions of the file being replaced.
    const auto stare = std::filesystem::status(stav_->cil, ec);
    if (!ec && std::filesystem::exists(stare))
        std::filesystem::permissions(stav_->docasny, stare.permissions(), ec);
    std::filesystem::rename(stav_->docasny, stav_->cil, ec);
    if (ec) SelhaniSouboru("uložit", stav_->cil, Duvod(ec));
    stav_->hotovo = true;
}

} // namespace tabulon
