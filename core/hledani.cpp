#include "hledani.h"

#include <cstring>

#include "kodovani.h"

namespace tabulon {

Hledac::Hledac(std::string_view text, bool celeVyrazy) : mala_(cp1250::NaMala(text)), cele_(celeVyrazy) {}

std::size_t Hledac::Pozice(std::string_view bunka) const {
    const std::size_t n = mala_.size();
    auto stejne = [this, bunka, n](std::size_t od) {
        for (std::size_t i = 0; i < n; ++i)
            if (cp1250::Mala(static_cast<unsigned char>(bunka[od + i])) != static_cast<unsigned char>(mala_[i]))
                return false;
        return true;
    };
    if (cele_) return bunka.size() == n && stejne(0) ? 0 : std::string_view::npos;
    if (n == 0 || bunka.size() < n) return std::string_view::npos;
    const auto prvni = static_cast<unsigned char>(mala_[0]);
    for (std::size_t i = 0; i + n <= bunka.size(); ++i)
        if (cp1250::Mala(static_cast<unsigned char>(bunka[i])) == prvni && stejne(i)) return i;
    return std::string_view::npos;
}

std::size_t NajitRadek(const Tabulka& t, const Hledac& hledac, std::size_t c, std::size_t od) {
    const bool mimo = c == 0 || c >= t.PocetSloupcu();
    for (std::size_t r = od; r < t.PocetRadku(); ++r)
        if (hledac.Shoduje(mimo ? std::string_view() : t.Pole(c, r))) return r;
    return 0;
}

std::size_t SpocitatShody(const Tabulka& t, const Hledac& hledac, std::size_t c, const Prubeh& prubeh) {
    std::size_t pocet = 0;
    const std::size_t n = t.PocetRadku();
    for (std::size_t r = 1; r < n; ++r) {
        if (hledac.Shoduje(t.Pole(c, r))) ++pocet;
        if ((r & 0x3FFF) == 0) HlasitPrubeh(prubeh, r, 2 * n);
    }
    return pocet;
}

std::string Nahradit(std::string_view bunka, std::size_t pozice, const Hledac& hledac, std::string_view nahrada) {
    if (hledac.CeleVyrazy()) return std::string(nahrada);
    std::string s;
    s.reserve(bunka.size() - hledac.Delka() + nahrada.size());
    s.append(bunka.substr(0, pozice)).append(nahrada).append(bunka.substr(pozice + hledac.Delka()));
    return s;
}

std::size_t NahraditVse(Tabulka& t, const Hledac& hledac, std::size_t c, std::string_view nahrada,
                        const Prubeh& prubeh) {
    std::size_t pocet = 0;
    const std::size_t n = t.PocetRadku();
    t.PrepsatPole(c, [&](std::size_t r, std::string_view bunka, std::string& nova) {
        if ((r & 0x3FFF) == 0) HlasitPrubeh(prubeh, n + r, 2 * n);
        const std::size_t p = hledac.Pozice(bunka);
        if (p == std::string_view::npos) return false;
        nova = Nahradit(bunka, p, hledac, nahrada);
        ++pocet;
        return true;
    });
    return pocet;
}

} // namespace tabulon
