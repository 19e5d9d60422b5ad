// The platform-neutral part of the file layer; allocation and file calls live in the platform file.
#include "soubory.h"

#include "chyby.h"

namespace tabulon {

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
