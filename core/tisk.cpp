/*
 * Measures each column over the records first, then writes every row, names included, padded or
 * cut to those widths.
 */
#include "tisk.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace tabulon {

std::string RadkyTisku(const Tabulka& t) {
    const std::size_t sloupcu = t.PocetSloupcu(), radku = t.PocetRadku();
    // The widths of all columns in one pass: each the longest record value (the names do not count).
    std::vector<std::size_t> w(sloupcu, 0);
    std::vector<std::string_view> pole;
    char cislo[16];
    // Each call rewrites the shared buffer, so a returned view holds only until the next call;
    // number 0 gives an empty view, which prints as blanks.
    auto textCisla = [&cislo](const Tabulka& tab, std::size_t r) {
        const std::uint32_t n = tab.CisloZaznamu(r);
        if (n == 0) return std::string_view();
        return std::string_view(cislo, static_cast<std::size_t>(std::to_chars(cislo, cislo + sizeof cislo, n).ptr - cislo));
    };
    std::size_t delka = 0;
    for (std::size_t r = 1; r < radku; ++r) {
        t.NacistRadek(r, pole);
        w[0] = std::max(w[0], textCisla(t, r).size());
        for (std::size_t c = 1; c < sloupcu; ++c) w[c] = std::max(w[c], pole[c - 1].size());
    }
    for (const std::size_t s : w) delka += s + 1;
    std::string text;
    // A line takes delka bytes plus CR LF: widths 1 and 3 give 2 + 4 + 2 = 8.
    text.reserve((delka + 2) * radku);
    for (std::size_t r = 0; r < radku; ++r) {
        t.NacistRadek(r, pole);
        for (std::size_t c = 0; c < sloupcu; ++c) {
            const std::string_view h = c == 0 ? textCisla(t, r) : pole[c - 1];
            text += ' ';
            // Only a name can be longer than w[c] and get cut. A column empty in every record has
            // width 0 and prints just its leading blank.
            text.append(h.substr(0, w[c]));
            if (h.size() < w[c]) text.append(w[c] - h.size(), ' ');
        }
        text += "\r\n";
    }
    return text;
}

} // namespace tabulon
