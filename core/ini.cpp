#include "ini.h"

#include "chyby.h"
#include "kodovani.h"
#include "soubory.h"

#include <new>

namespace tabulon {
namespace {

constexpr std::size_t npos = std::string::npos;

std::string_view Orezat(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Section name of a "[name]" line, or false when the line is no section header.
bool JeSekce(std::string_view radek, std::string_view& jmeno) {
    radek = Orezat(radek);
    if (radek.empty() || radek.front() != '[') return false;
    radek.remove_prefix(1);
    const std::size_t konec = radek.find(']');
    jmeno = Orezat(radek.substr(0, konec));
    return true;
}

// Key and value of a "key=value" line, or false when the line has no '='.
bool JeKlic(std::string_view radek, std::string_view& klic, std::string_view& hodnota) {
    const std::size_t rovno = radek.find('=');
    if (rovno == npos) return false;
    klic = Orezat(radek.substr(0, rovno));
    hodnota = Orezat(radek.substr(rovno + 1));
    return true;
}

void KontrolaTextu(std::string_view text) {
    if (text.find_first_of("\r\n") != npos) throw Chyba("Text s koncem řádku nelze uložit do souboru nastavení.");
}

} // namespace

IniSoubor IniSoubor::ZBajtu(std::string_view bajty) {
    IniSoubor ini;
    std::size_t p = 0;
    while (p < bajty.size()) {
        const std::size_t lf = bajty.find('\n', p);
        Radek r;
        if (lf == npos) {
            r.text.assign(bajty.substr(p));
            p = bajty.size();
        } else {
            std::size_t konec = lf;
            if (konec > p && bajty[konec - 1] == '\r') --konec;
            r.text.assign(bajty.substr(p, konec - p));
            r.konec.assign(bajty.substr(konec, lf + 1 - konec));
            p = lf + 1;
        }
        ini.radky_.push_back(std::move(r));
    }
    return ini;
}

IniSoubor IniSoubor::Nacist(const std::filesystem::path& cesta) {
    // Only a missing file is an empty one; any other failure must keep a later write away.
    std::error_code ec;
    const auto stav = std::filesystem::symlink_status(cesta, ec);
    if (stav.type() == std::filesystem::file_type::not_found) return IniSoubor();
    const Buffer b = NacistCelySoubor(cesta);
    try {
        return ZBajtu(std::string_view(b.data(), b.size()));
    } catch (const std::bad_alloc&) {
        SelhaniSouboru("načíst", cesta, "není dost paměti");
    }
}

std::size_t IniSoubor::NajitSekci(std::string_view sekce, std::size_t& konecSekce) const {
    std::size_t telo = npos;
    for (std::size_t i = 0; i < radky_.size(); ++i) {
        std::string_view jmeno;
        if (!JeSekce(radky_[i].text, jmeno)) continue;
        if (telo != npos) {
            konecSekce = i;
            return telo;
        }
        if (cp1250::StejneBezVelikosti(jmeno, sekce)) telo = i + 1;
    }
    konecSekce = radky_.size();
    return telo;
}

std::string IniSoubor::Cist(std::string_view sekce, std::string_view klic, std::string_view vychozi) const {
    std::size_t konec = 0;
    const std::size_t telo = NajitSekci(sekce, konec);
    if (telo == npos) return std::string(vychozi);
    for (std::size_t i = telo; i < konec; ++i) {
        std::string_view k, h;
        if (JeKlic(radky_[i].text, k, h) && cp1250::StejneBezVelikosti(k, klic)) return std::string(h);
    }
    return std::string(vychozi);
}

void IniSoubor::Zapsat(std::string_view sekce, std::string_view klic, std::string_view hodnota) {
    KontrolaTextu(sekce);
    KontrolaTextu(klic);
    KontrolaTextu(hodnota);
    if (klic.find('=') != npos || sekce.find(']') != npos)
        throw Chyba("Název v souboru nastavení nesmí obsahovat znak „=“ ani „]“.");
    std::string radek = std::string(klic) + "=" + std::string(hodnota);

    // A last line without a line end gets one before anything is added after it.
    auto ukoncitPosledni = [this] {
        if (!radky_.empty() && radky_.back().konec.empty()) radky_.back().konec = "\r\n";
    };
    std::size_t konec = 0;
    const std::size_t telo = NajitSekci(sekce, konec);
    if (telo == npos) {
        ukoncitPosledni();
        radky_.push_back({"[" + std::string(sekce) + "]", "\r\n"});
        radky_.push_back({std::move(radek), "\r\n"});
        return;
    }
    std::size_t posledniObsah = telo;  // insert after the section's last non-blank line
    for (std::size_t i = telo; i < konec; ++i) {
        std::string_view k, h;
        if (JeKlic(radky_[i].text, k, h) && cp1250::StejneBezVelikosti(k, klic)) {
            radky_[i].text = std::move(radek);
            if (radky_[i].konec.empty()) radky_[i].konec = "\r\n";
            return;
        }
        if (!Orezat(radky_[i].text).empty()) posledniObsah = i + 1;
    }
    if (posledniObsah == radky_.size()) ukoncitPosledni();
    radky_.insert(radky_.begin() + static_cast<std::ptrdiff_t>(posledniObsah), Radek{std::move(radek), "\r\n"});
}

std::string IniSoubor::Bajty() const {
    std::string s;
    for (const auto& r : radky_) s.append(r.text).append(r.konec);
    return s;
}

void IniSoubor::Ulozit(const std::filesystem::path& cesta) const {
    const std::string bajty = Bajty();
    AtomickyZapis soubor(cesta);
    soubor.Zapsat(bajty.data(), bajty.size());
    soubor.Dokoncit();
}

std::string CistIni(const std::filesystem::path& cesta, std::string_view sekce, std::string_view klic,
                    std::string_view vychozi) {
    return IniSoubor::Nacist(cesta).Cist(sekce, klic, vychozi);
}

void ZapsatIni(const std::filesystem::path& cesta, std::string_view sekce, std::string_view klic,
               std::string_view hodnota) {
    IniSoubor ini = IniSoubor::Nacist(cesta);
    ini.Zapsat(sekce, klic, hodnota);
    ini.Ulozit(cesta);
}

} // namespace tabulon
