// The platform-neutral part of the file layer; allocation and file calls live in the platform file.
#include "soubory.h"

#include "chyby.h"
#include "soubory_vnitrni.h"

#include <atomic>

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

std::uint64_t OtiskBajtu(const char* data, std::size_t delka) {
    // Eight bytes a step, each mixed by a multiplication; the length seals the end.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ delka;
    const auto michat = [&h](std::uint64_t w) {
        h ^= w * 0xBF58476D1CE4E5B9ULL;
        h = (h ^ (h >> 31)) * 0x94D049BB133111EBULL;
    };
    std::size_t i = 0;
    for (; i + 8 <= delka; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, data + i, 8);
        michat(w);
    }
    std::uint64_t zbytek = 0;
    for (std::size_t j = 0; i + j < delka; ++j) zbytek |= std::uint64_t(static_cast<unsigned char>(data[i + j])) << (8 * j);
    michat(zbytek ^ 0xFF);
    return h ^ (h >> 29);
}

PodpisSouboru PodepsatSoubor(const std::filesystem::path& cesta) {
    PodpisSouboru p = StavSouboru(cesta);
    if (!p.existuje) return p;
    try {
        const Buffer data = NacistCelySoubor(cesta);
        p.otisk = OtiskBajtu(data.data(), data.size());
        p.velikost = data.size();
    } catch (const std::exception&) {
        p.existuje = false;
    }
    return p;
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
