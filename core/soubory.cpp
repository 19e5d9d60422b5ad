// The platform-neutral part of the file layer; allocation and file calls live in the platform file.
#include "soubory.h"

#include "chyby.h"
#include "soubory_vnitrni.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <vector>

namespace tabulon {

namespace {
std::atomic<bool> g_proudy{false};
std::atomic<HakZapisu> g_hak{nullptr};
} // namespace

void PovolitProudy(bool povolit) { g_proudy = povolit; }
void NastavitHakZapisu(HakZapisu hak) { g_hak = hak; }

namespace vnitrni {
bool ProudyPovoleny() { return g_proudy; }
int Selhat(KrokZapisu krok) {
    const HakZapisu hak = g_hak;
    return hak ? hak(krok) : 0;
}
bool JeDocasneJmeno(const std::string& jmeno) {
    return jmeno.size() > 13 && jmeno.compare(0, 9, ".tabulon-") == 0 && jmeno.compare(jmeno.size() - 4, 4, ".tmp") == 0;
}
} // namespace vnitrni

PodpisSouboru StavSouboru(const std::filesystem::path& cesta) {
    PodpisSouboru p;
    std::error_code chyba;
    const auto stav = std::filesystem::status(cesta, chyba);
    if (chyba || !std::filesystem::is_regular_file(stav)) return p;
    p.velikost = std::filesystem::file_size(cesta, chyba);
    if (chyba) return p;
    const auto cas = std::filesystem::last_write_time(cesta, chyba);
    if (chyba) return p;
    p.cas = static_cast<std::int64_t>(cas.time_since_epoch().count());
    p.existuje = true;
    return p;
}

void Otisk::Pridat(const char* data, std::size_t delka) {
    delka_ += delka;
    while (delka > 0 && pocet_ > 0) {
        cast_[pocet_++] = *data++;
        --delka;
        if (pocet_ == 8) Slovo(cast_), pocet_ = 0;
    }
    for (; delka >= 8; data += 8, delka -= 8) Slovo(data);
    if (delka) std::memcpy(cast_, data, delka);  // an empty piece may come without bytes at all
    pocet_ = delka;
}

std::uint64_t Otisk::Hotovo() const {
    Otisk o = *this;
    std::uint64_t zbytek = 0;
    for (std::size_t j = 0; j < o.pocet_; ++j) zbytek |= std::uint64_t(static_cast<unsigned char>(o.cast_[j])) << (8 * j);
    o.Michat(zbytek ^ 0xFF);
    o.Michat(o.delka_);
    return o.h_ ^ (o.h_ >> 29);
}

void Otisk::Slovo(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    Michat(w);
}

void Otisk::Michat(std::uint64_t w) {
    h_ ^= w * 0xBF58476D1CE4E5B9ULL;
    h_ = (h_ ^ (h_ >> 31)) * 0x94D049BB133111EBULL;
}

std::uint64_t OtiskBajtu(const char* data, std::size_t delka) {
    Otisk o;
    o.Pridat(data, delka);
    return o.Hotovo();
}

PodpisSouboru PodepsatSoubor(const std::filesystem::path& cesta) {
    PodpisSouboru p = StavSouboru(cesta);
    if (!p.existuje) return p;
    // Read in pieces: a large file is not held whole beside the table for this.
    std::ifstream soubor(cesta, std::ios::binary);
    if (!soubor) return p.existuje = false, p;
    std::vector<char> kus(1 << 20);
    Otisk o;
    std::uintmax_t precteno = 0;
    while (soubor) {
        soubor.read(kus.data(), static_cast<std::streamsize>(kus.size()));
        const auto n = static_cast<std::size_t>(soubor.gcount());
        o.Pridat(kus.data(), n);
        precteno += n;
    }
    if (soubor.bad()) return p.existuje = false, p;
    p.otisk = o.Hotovo();
    p.velikost = precteno;
    return p;
}

std::filesystem::path CestaZUtf8(std::string_view utf8) {
    std::u8string s(utf8.size(), u8'\0');
    if (!utf8.empty()) std::memcpy(s.data(), utf8.data(), utf8.size());
    return std::filesystem::path(s);
}

std::string CestaUtf8(const std::filesystem::path& cesta) {
    const auto u8 = cesta.u8string();
    return std::string(u8.begin(), u8.end());
}

void SelhaniSouboru(const char* co, const std::filesystem::path& cesta, const std::string& duvod) {
    throw ChybaSouboru("Soubor „" + CestaUtf8(cesta) + "“ nelze " + co + ": " + duvod + ".");
}

Buffer::~Buffer() { Uvolnit(); }

Buffer::Buffer(Buffer&& jiny) noexcept
    : data_(jiny.data_), velikost_(jiny.velikost_), alokovano_(jiny.alokovano_), mapovano_(jiny.mapovano_) {
    jiny.data_ = nullptr;
    jiny.velikost_ = jiny.alokovano_ = 0;
}

Buffer& Buffer::operator=(Buffer&& jiny) noexcept {
    if (this != &jiny) {
        Uvolnit();
        data_ = jiny.data_;
        velikost_ = jiny.velikost_;
        alokovano_ = jiny.alokovano_;
        mapovano_ = jiny.mapovano_;
        jiny.data_ = nullptr;
        jiny.velikost_ = jiny.alokovano_ = 0;
    }
    return *this;
}

} // namespace tabulon
