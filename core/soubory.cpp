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
