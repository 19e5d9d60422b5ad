// File layer in standard C++ only, for platforms without POSIX (Windows). On Windows the save is
// flushed to the disk and put in place with MoveFileExW (replace, write-through), which keeps it
// atomic; elsewhere std::filesystem::rename does that.
#include "soubory.h"
#include "soubory_vnitrni.h"

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <system_error>
#include <utility>

namespace tabulon {
namespace {

std::string Duvod(const std::error_code& ec) {
    if (ec == std::errc::no_such_file_or_directory) return "soubor nebo složka neexistuje";
    if (ec == std::errc::permission_denied) return "přístup byl odepřen";
    if (ec == std::errc::is_a_directory) return "je to složka, ne soubor";
    if (ec == std::errc::not_a_directory) return "část cesty není složka";
    if (ec == std::errc::no_space_on_device) return "na disku není dost místa";
    if (ec == std::errc::io_error) return "chyba vstupu nebo výstupu";
    if (ec == std::errc::read_only_file_system) return "disk je jen pro čtení";
    if (ec == std::errc::filename_too_long) return "cesta je příliš dlouhá";
    if (ec == std::errc::operation_not_permitted) return "přístup byl odepřen";
#ifdef EDQUOT
    if (ec.category() == std::generic_category() && ec.value() == EDQUOT) return "byla překročena disková kvóta";
#endif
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

namespace {

bool JeStandardni(const std::filesystem::path& cesta) { return vnitrni::ProudyPovoleny() && cesta == "-"; }

// The standard stream that writes to the same file as the path, told by the file's identity
// where the system names those streams by path, or nullptr. A log that stdout appends to is
// then written through the stream, never replaced.
std::FILE* StandardniProud(const std::filesystem::path& cesta) {
    if (!vnitrni::ProudyPovoleny()) return nullptr;
    const std::pair<const char*, std::FILE*> proudy[] = {{"/dev/stdout", stdout}, {"/dev/stderr", stderr}};
    for (const auto& [jmeno, proud] : proudy) {
        std::error_code ec;
        if (std::filesystem::exists(jmeno, ec) && std::filesystem::equivalent(cesta, jmeno, ec) && !ec) return proud;
    }
    return nullptr;
}

Buffer CistSoubor(std::FILE* f, std::size_t velikost, const std::filesystem::path& cesta) {
    Buffer buffer;
    try {
        buffer = Buffer(velikost);
    } catch (const std::bad_alloc&) {
        SelhaniSouboru("načíst", cesta, "není dost paměti");
    }
    const std::size_t precteno = buffer.size() ? std::fread(buffer.data(), 1, buffer.size(), f) : 0;
    if (std::ferror(f)) SelhaniSouboru("přečíst", cesta, "chyba vstupu nebo výstupu");
    buffer.Zkratit(precteno);
    return buffer;
}

Buffer CistProud(std::FILE* f, const std::filesystem::path& cesta) {
    try {
        std::string data;
        char kus[1 << 16];
        std::size_t n = 0;
        while ((n = std::fread(kus, 1, sizeof kus, f)) > 0) data.append(kus, n);
        if (std::ferror(f)) SelhaniSouboru("přečíst", cesta, "chyba vstupu nebo výstupu");
        Buffer buffer(data.size());
        if (!data.empty()) std::memcpy(buffer.data(), data.data(), data.size());
        return buffer;
    } catch (const std::bad_alloc&) {
        SelhaniSouboru("načíst", cesta, "není dost paměti");
    }
}

// Only a regular file is opened: a FIFO or a device would block or never end.
std::uintmax_t OveritSoubor(const std::filesystem::path& cesta, const char* co, bool proud) {
    std::error_code ec;
    const auto stav = std::filesystem::status(cesta, ec);
    if (ec) SelhaniSouboru(co, cesta, Duvod(ec));
    if (std::filesystem::is_directory(stav)) SelhaniSouboru(co, cesta, "je to složka, ne soubor");
    if (proud && std::filesystem::is_fifo(stav)) return 0;
    if (!std::filesystem::is_regular_file(stav)) SelhaniSouboru(co, cesta, "není to obyčejný soubor");
    const auto velikost = std::filesystem::file_size(cesta, ec);
    if (ec) SelhaniSouboru(co, cesta, Duvod(ec));
    return velikost;
}

struct ZavritSoubor {
    std::FILE* f;
    ~ZavritSoubor() { std::fclose(f); }
};

} // namespace

Buffer NacistCelySoubor(const std::filesystem::path& cesta) {
    const auto velikost = OveritSoubor(cesta, "otevřít", false);
    std::FILE* f = Otevrit(cesta, "r");
    if (!f) SelhaniSouboru("otevřít", cesta, Duvod(std::error_code(errno, std::generic_category())));
    const ZavritSoubor zavrit{f};
    return CistSoubor(f, static_cast<std::size_t>(velikost), cesta);
}

Buffer NacistZacatek(const std::filesystem::path& cesta, std::size_t nejvic) {
    const auto velikost = OveritSoubor(cesta, "otevřít", false);
    std::FILE* f = Otevrit(cesta, "r");
    if (!f) SelhaniSouboru("otevřít", cesta, Duvod(std::error_code(errno, std::generic_category())));
    const ZavritSoubor zavrit{f};
    return CistSoubor(f, static_cast<std::size_t>(std::min<std::uintmax_t>(velikost, nejvic)), cesta);
}

Buffer NacistVstup(const std::filesystem::path& cesta) {
    if (JeStandardni(cesta)) return CistProud(stdin, CestaZUtf8("standardní vstup"));
    const bool proud = vnitrni::ProudyPovoleny();
    std::error_code ec;
    if (!proud || !std::filesystem::is_fifo(cesta, ec)) return NacistCelySoubor(cesta);
    OveritSoubor(cesta, "otevřít", true);
    std::FILE* f = Otevrit(cesta, "r");
    if (!f) SelhaniSouboru("otevřít", cesta, Duvod(std::error_code(errno, std::generic_category())));
    const ZavritSoubor zavrit{f};
    return CistProud(f, cesta);
}

namespace {

// Our temporary files a killed process left behind; without a portable way to ask whether the
// owner still runs, only those older than a day go.
void UklidDocasnych(const std::filesystem::path& slozka) {
    std::error_code ec;
    const auto ted = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator i(slozka, ec), konec; !ec && i != konec; i.increment(ec)) {
        const auto jmeno = i->path().filename().string();
        std::error_code ec2;
        if (!vnitrni::JeDocasneJmeno(jmeno) || !i->is_regular_file(ec2)) continue;
        const auto cas = i->last_write_time(ec2);
        if (!ec2 && ted - cas > std::chrono::hours(24)) std::filesystem::remove(i->path(), ec2);
    }
}

} // namespace

struct AtomickyZapis::Stav {
    std::filesystem::path jmeno;  // as the user named it, for messages
    std::filesystem::path cil;
    std::filesystem::path docasny;
    std::FILE* f = nullptr;
    Prava prava = Prava::Zachovat;
    bool primo = false;
    bool standardni = false;
    bool hotovo = false;
};

AtomickyZapis::AtomickyZapis(const std::filesystem::path& cil, Prava prava) : stav_(std::make_unique<Stav>()) {
    Stav& s = *stav_;
    std::error_code ec;
    s.cil = s.jmeno = cil;
    s.prava = prava;
    if (JeStandardni(cil)) {
        s.cil = s.jmeno = CestaZUtf8("standardní výstup");
        s.f = stdout;
        s.primo = s.standardni = true;
        return;
    }
    if (std::FILE* proud = StandardniProud(cil)) {
        s.f = proud;
        s.primo = s.standardni = true;
        return;
    }
    if (std::filesystem::is_symlink(cil, ec)) {
        if (!std::filesystem::exists(cil, ec))
            SelhaniSouboru("uložit", cil, "symbolický odkaz vede na neexistující soubor");
        const auto skutecny = std::filesystem::canonical(cil, ec);
        if (!ec) s.cil = skutecny;
    }
    const auto stav = std::filesystem::status(s.cil, ec);
    if (std::filesystem::is_directory(stav)) SelhaniSouboru("uložit", cil, "je to složka, ne soubor");
    if (std::filesystem::exists(stav) && !std::filesystem::is_regular_file(stav)) {
        if (!vnitrni::ProudyPovoleny()) SelhaniSouboru("uložit", cil, "není to obyčejný soubor");
        s.f = std::fopen(s.cil.string().c_str(), "wb");
        if (!s.f) SelhaniSouboru("uložit", cil, Duvod(std::error_code(errno, std::generic_category())));
        s.primo = true;
        return;
    }
    // A file nobody may write is refused as the shell refuses it; the folder's rights do not count.
    using std::filesystem::perms;
    if (std::filesystem::exists(stav) &&
        (stav.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none)
        SelhaniSouboru("uložit", cil, "přístup byl odepřen");
    std::filesystem::path slozka = s.cil.parent_path();
    if (slozka.empty()) slozka = ".";
    UklidDocasnych(slozka);
    std::uint64_t semeno = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device zdroj;
        semeno ^= zdroj();
    } catch (...) {
        // The clock alone: "x" in the open mode still refuses an existing name.
    }
    std::mt19937_64 nahoda(semeno);
    for (int pokus = 0; pokus < 100 && !s.f; ++pokus) {
        char jmeno[64];
        std::snprintf(jmeno, sizeof jmeno, ".tabulon-%016llx.tmp", static_cast<unsigned long long>(nahoda()));
        s.docasny = slozka / jmeno;
        s.f = Otevrit(s.docasny, "w");
    }
    if (!s.f) {
        const std::error_code chyba(errno, std::generic_category());
        s.docasny.clear();
        SelhaniSouboru("uložit", cil, Duvod(chyba));
    }
}

AtomickyZapis::~AtomickyZapis() {
    Stav& s = *stav_;
    if (s.f && !s.standardni) std::fclose(s.f);
    std::error_code ec;
    if (!s.hotovo && !s.docasny.empty()) std::filesystem::remove(s.docasny, ec);
}

namespace {
// The reason of a failed stdio call: errno where the platform sets it.
std::string DuvodZapisu(int e) { return e ? Duvod(std::error_code(e, std::generic_category())) : "chyba zápisu"; }
} // namespace

void AtomickyZapis::Zapsat(const char* data, std::size_t delka) {
    if (const int e = vnitrni::Selhat(KrokZapisu::Zapis)) SelhaniSouboru("uložit", stav_->jmeno, DuvodZapisu(e));
    errno = 0;
    if (delka && std::fwrite(data, 1, delka, stav_->f) != delka) SelhaniSouboru("uložit", stav_->jmeno, DuvodZapisu(errno));
}

void AtomickyZapis::Dokoncit() {
    Stav& s = *stav_;
    std::FILE* f = s.f;
    if (!s.standardni) s.f = nullptr;
    int e = vnitrni::Selhat(KrokZapisu::Flush);
    errno = 0;
    if (e == 0 && std::fflush(f) != 0) e = errno ? errno : EIO;
    if (s.standardni) {
        if (e) SelhaniSouboru("uložit", s.jmeno, DuvodZapisu(e));
        s.hotovo = true;
        return;
    }
#if defined(_WIN32)
    // On the disk before it replaces the old file.
    if (e == 0 && _commit(_fileno(f)) != 0) e = errno ? errno : EIO;
#endif
    int zavreni = vnitrni::Selhat(KrokZapisu::Zavreni);
    errno = 0;
    if (std::fclose(f) != 0 && zavreni == 0) zavreni = errno ? errno : EIO;
    if (e) SelhaniSouboru("uložit", s.jmeno, DuvodZapisu(e));
    if (zavreni) SelhaniSouboru("uložit", s.jmeno, DuvodZapisu(zavreni));
    if (s.primo) {
        s.hotovo = true;
        return;
    }
    std::error_code ec;
    // Keep the permissions of the file being replaced.
    const auto stare = std::filesystem::status(s.cil, ec);
    if (s.prava == Prava::Soukrome)
        std::filesystem::permissions(s.docasny, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    else if (!ec && std::filesystem::exists(stare))
        std::filesystem::permissions(s.docasny, stare.permissions(), ec);
    if ((e = vnitrni::Selhat(KrokZapisu::Prejmenovani))) SelhaniSouboru("uložit", s.jmeno, DuvodZapisu(e));
#if defined(_WIN32)
    if (!MoveFileExW(s.docasny.c_str(), s.cil.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // A target another program holds open refuses the replacement; the old file stays.
        const DWORD chyba = GetLastError();
        const bool odepreno = chyba == ERROR_ACCESS_DENIED || chyba == ERROR_SHARING_VIOLATION || chyba == ERROR_LOCK_VIOLATION;
        SelhaniSouboru("uložit", s.jmeno,
                       odepreno ? std::string("přístup byl odepřen") : Duvod(std::error_code(static_cast<int>(chyba), std::system_category())));
    }
#else
    std::filesystem::rename(s.docasny, s.cil, ec);
    if (ec) SelhaniSouboru("uložit", s.jmeno, Duvod(ec));
#endif
    s.hotovo = true;
}

} // namespace tabulon
