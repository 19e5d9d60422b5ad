#include "historie.h"

#include <algorithm>

#include "kodovani.h"

namespace tabulon {

namespace {
std::string Klic(std::size_t i) { return "Hist" + std::to_string(i + 1); }
} // namespace

bool AktualizovatHistorii(SeznamHistorie& historie, std::string_view cesta) {
    // The settings file holds one entry a line: a line break cannot be stored.
    if (cesta.empty() || cesta.find_first_of("\r\n") != std::string_view::npos) return false;
    std::size_t nalezeno = kPocetHistorie;
    for (std::size_t i = 0; i < kPocetHistorie; ++i)
        if (cp1250::StejneBezVelikosti(historie[i], cesta)) nalezeno = i;
    if (nalezeno == 0) return false;
    // A new path pushes everything down and drops the last entry; a found one only shifts
    // the entries above it, so those below keep their places.
    const std::size_t konec = nalezeno == kPocetHistorie ? kPocetHistorie - 1 : nalezeno;
    std::move_backward(historie.begin(), historie.begin() + konec, historie.begin() + konec + 1);
    historie[0] = std::string(cesta);
    return true;
}

SeznamHistorie NacistHistorii(const IniSoubor& ini) {
    SeznamHistorie h;
    for (std::size_t i = 0; i < kPocetHistorie; ++i) h[i] = ini.Cist(kSekceHistorie, Klic(i), kPrazdnaPolozka);
    return h;
}

void ZapsatHistorii(const SeznamHistorie& historie, IniSoubor& ini) {
    for (std::size_t i = 0; i < kPocetHistorie; ++i) ini.Zapsat(kSekceHistorie, Klic(i), historie[i]);
}

void PridatDoSeznamu(SeznamHledani& seznam, std::string_view text) {
    if (text.find_first_of("\r\n") != std::string_view::npos) return;
    auto nalezeno = std::find_if(seznam.begin(), seznam.end(),
                                 [text](const std::string& s) { return cp1250::StejneBezVelikosti(s, text); });
    if (nalezeno == seznam.end()) {
        if (seznam.size() >= kPocetHistorie) seznam.resize(kPocetHistorie - 1);
        seznam.insert(seznam.begin(), std::string(text));
        return;
    }
    std::move_backward(seznam.begin(), nalezeno, nalezeno + 1);
    seznam.front() = std::string(text);
}

SeznamHledani NacistHledani(const IniSoubor& ini) {
    SeznamHledani s;
    for (std::size_t i = 0; i < kPocetHistorie; ++i) {
        std::string h = ini.Cist(kSekceHledani, "Polozka" + std::to_string(i + 1), kPrazdnaPolozka);
        if (!h.empty() && h != kPrazdnaPolozka) s.push_back(std::move(h));
    }
    return s;
}

void ZapsatHledani(const SeznamHledani& seznam, IniSoubor& ini) {
    for (std::size_t i = 0; i < kPocetHistorie; ++i)
        ini.Zapsat(kSekceHledani, "Polozka" + std::to_string(i + 1),
                   i < seznam.size() ? std::string_view(seznam[i]) : kPrazdnaPolozka);
}

} // namespace tabulon
