#include "tisk.h"

#include <algorithm>
#include <charconv>

#include "chyby.h"

namespace tabulon {

namespace {

std::string_view TextCisla(const Tabulka& t, std::size_t r, char (&cislo)[16]) {
    const std::uint32_t n = t.CisloZaznamu(r);
    if (n == 0) return {};
    return std::string_view(cislo, static_cast<std::size_t>(std::to_chars(cislo, cislo + sizeof cislo, n).ptr - cislo));
}

} // namespace

SirkyTisku ZmeritTisk(const Tabulka& t, const Prubeh& prubeh) {
    const std::size_t sloupcu = t.PocetSloupcu(), radku = t.PocetRadku();
    SirkyTisku s;
    s.sirky.assign(sloupcu, 0);
    // For each column the first row holding its longest value: the longest trimmed line is the
    // one that fills the last column of non-zero width.
    std::vector<std::size_t> kde(sloupcu, 0);
    std::vector<std::string_view> pole;
    char cislo[16];
    for (std::size_t r = 1; r < radku; ++r) {
        if (prubeh && r % 65536 == 0 && !prubeh(r, radku)) throw Preruseno();
        t.NacistRadek(r, pole);
        if (const std::size_t n = TextCisla(t, r, cislo).size(); n > s.sirky[0]) {
            s.sirky[0] = n;
            kde[0] = r;
        }
        for (std::size_t c = 1; c < sloupcu; ++c)
            if (pole[c - 1].size() > s.sirky[c]) {
                s.sirky[c] = pole[c - 1].size();
                kde[c] = r;
            }
    }
    for (std::size_t c = 0; c < sloupcu; ++c) {
        s.delka += s.sirky[c] + 1;
        if (s.sirky[c] > 0) s.nejdelsi = kde[c];
    }
    return s;
}

void PridatRadekTisku(const Tabulka& t, const SirkyTisku& s, std::size_t r, std::string& cil) {
    // One vector per thread: this runs for every line drawn.
    thread_local std::vector<std::string_view> pole;
    char cislo[16];
    t.NacistRadek(r, pole);
    const std::size_t zacatek = cil.size();
    for (std::size_t c = 0; c < s.sirky.size(); ++c) {
        const std::string_view h = c == 0 ? TextCisla(t, r, cislo) : pole[c - 1];
        const std::size_t w = s.sirky[c];
        cil += ' ';
        cil.append(h.substr(0, w));
        if (h.size() < w) cil.append(w - h.size(), ' ');
    }
    std::replace(cil.begin() + static_cast<std::ptrdiff_t>(zacatek), cil.end(), '\0', kZnakNul);
}

std::string RadkyTisku(const Tabulka& t, const Prubeh& prubeh) {
    // Measuring and writing, each a half of the progress.
    Prubeh mereni;
    if (prubeh)
        mereni = [&](std::uint64_t hotovo, std::uint64_t celkem) { return prubeh(hotovo, 2 * std::max<std::uint64_t>(celkem, 1)); };
    const SirkyTisku s = ZmeritTisk(t, mereni);
    std::string text;
    text.reserve((s.delka + 2) * t.PocetRadku());
    for (std::size_t r = 0; r < t.PocetRadku(); ++r) {
        if ((r & 0x3FFF) == 0 && r) HlasitPrubeh(prubeh, t.PocetRadku() + r, 2 * t.PocetRadku());
        PridatRadekTisku(t, s, r, text);
        text += "\r\n";
    }
    return text;
}

} // namespace tabulon
