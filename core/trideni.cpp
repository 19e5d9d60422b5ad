#include "trideni.h"

#include "klic_razeni.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace tabulon {
namespace {

using Klic = KlicRazeni;

// Hoare partitioning around a copy of the middle element. Recursing into the smaller part and
// looping over the larger keeps the stack logarithmic; the parts are disjoint, so the result
// is the same as recursing into both in turn.
void Quicksort(std::vector<Klic>& a, std::ptrdiff_t l, std::ptrdiff_t r) {
    while (l <= r) {
        const Klic p = a[static_cast<std::size_t>((l + r) / 2)];
        std::ptrdiff_t i = l, j = r;
        do {
            while (PorovnatKlice(a[static_cast<std::size_t>(i)], p) < 0) ++i;
            while (PorovnatKlice(a[static_cast<std::size_t>(j)], p) > 0) --j;
            if (i <= j) {
                std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        const bool vlevo = l < j, vpravo = i < r;
        if (j - l < r - i) {
            if (vlevo) Quicksort(a, l, j);
            if (!vpravo) return;
            l = i;
        } else {
            if (vpravo) Quicksort(a, i, r);
            if (!vlevo) return;
            r = j;
        }
    }
}

std::size_t PocetCislic(std::uint64_t v) {
    std::size_t n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

} // namespace

void SetriditRadky(Tabulka& t, std::size_t prvni, std::size_t posledni, std::size_t c) {
    if (posledni < prvni) return;
    std::vector<Klic> klice;
    klice.reserve(posledni - prvni + 1);
    for (std::size_t r = prvni; r <= posledni; ++r)
        klice.push_back(VytvoritKlicRazeni(t.Pole(c, r), static_cast<std::uint32_t>(r - prvni)));
    Quicksort(klice, 0, static_cast<std::ptrdiff_t>(klice.size()) - 1);
    std::vector<std::uint32_t> poradi(klice.size());
    for (std::size_t i = 0; i < klice.size(); ++i) poradi[i] = klice[i].radek;
    t.PreusporadatRadky(prvni, poradi);
}

void ObnovitPoradi(Tabulka& t) {
    const std::size_t n = t.PocetRadku() - 1;
    if (n == 0) return;
    // The key is the record number padded or cut to W digits, then the row position as text.
    const std::size_t w = PocetCislic(n + 1);
    struct Polozka {
        std::uint64_t cislo;
        std::uint32_t radek;
    };
    std::vector<Polozka> p(n);
    for (std::size_t r = 1; r <= n; ++r) {
        std::uint64_t cislo = t.CisloZaznamu(r);
        for (std::size_t d = PocetCislic(cislo); d > w; --d) cislo /= 10;
        p[r - 1] = {cislo, static_cast<std::uint32_t>(r)};
    }
    auto text = [](std::uint32_t v, char (&buf)[16]) {
        const auto k = std::to_chars(buf, buf + sizeof buf, v).ptr;
        return std::string_view(buf, static_cast<std::size_t>(k - buf));
    };
    std::sort(p.begin(), p.end(), [&text](const Polozka& a, const Polozka& b) {
        if (a.cislo != b.cislo) return a.cislo < b.cislo;
        char ba[16], bb[16];
        return text(a.radek, ba) < text(b.radek, bb);
    });
    std::vector<std::uint32_t> poradi(n);
    for (std::size_t k = 0; k < n; ++k) poradi[k] = p[k].radek - 1;
    t.PreusporadatRadky(1, poradi);
}

} // namespace tabulon
