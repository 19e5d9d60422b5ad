#include "trideni.h"

#include "klic_razeni.h"
#include "trideni_omezene.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace tabulon {
namespace {

using Klic = KlicRazeni;

// Progress counts each row once for its key and four times for the sort, which takes most of
// the time.
constexpr std::uint64_t kVahaTrideni = 4;
constexpr std::size_t kKrokKlicu = 1 << 16;

std::size_t PocetCislic(std::uint64_t v) {
    std::size_t n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

} // namespace

std::vector<std::uint32_t> SetriditRadky(Tabulka& t, std::size_t prvni, std::size_t posledni, std::size_t c,
                                         const Prubeh& prubeh) {
    if (posledni < prvni) return {};
    const std::size_t n = posledni - prvni + 1;
    const std::uint64_t celkem = std::uint64_t(n) * (1 + kVahaTrideni);
    BlokKlicu<Klic> klice(n);
    for (std::size_t i = 0; i < n; ++i) {
        klice[i] = VytvoritKlicRazeni(t.Pole(c, prvni + i), static_cast<std::uint32_t>(i));
        if ((i + 1) % kKrokKlicu == 0) HlasitPrubeh(prubeh, i + 1, celkem);
    }
    TriditOmezene(klice.data(), n, [](const Klic& a, const Klic& b) { return PorovnatKlice(a, b); },
                  [&](std::size_t hotovo) { HlasitPrubeh(prubeh, n + kVahaTrideni * hotovo, celkem); });
    // The rows move without the keys beside them.
    std::vector<std::uint32_t> poradi = klice.Poradi([](const Klic& k) { return k.radek; });
    HlasitPrubeh(prubeh, celkem, celkem);  // the last chance to stop: no row has moved yet
    t.PreusporadatRadky(prvni, poradi);
    return poradi;
}

std::vector<std::uint32_t> ObnovitPoradi(Tabulka& t, const Prubeh& prubeh) {
    const std::size_t n = t.PocetRadku() - 1;
    if (n == 0) return {};
    const std::uint64_t celkem = std::uint64_t(n) * (1 + kVahaTrideni);
    // The key is the record number padded or cut to W digits, then the row position as text.
    const std::size_t w = PocetCislic(n + 1);
    struct Polozka {
        std::uint64_t cislo;
        std::uint32_t radek;
    };
    BlokKlicu<Polozka> p(n);
    for (std::size_t r = 1; r <= n; ++r) {
        std::uint64_t cislo = t.CisloZaznamu(r);
        for (std::size_t d = PocetCislic(cislo); d > w; --d) cislo /= 10;
        p[r - 1] = {cislo, static_cast<std::uint32_t>(r)};
        if (r % kKrokKlicu == 0) HlasitPrubeh(prubeh, r, celkem);
    }
    auto text = [](std::uint32_t v, char (&buf)[16]) {
        const auto k = std::to_chars(buf, buf + sizeof buf, v).ptr;
        return std::string_view(buf, static_cast<std::size_t>(k - buf));
    };
    // Every key differs (the positions do), so any sort gives this order; this one reports.
    TriditOmezene(
        p.data(), n,
        [&text](const Polozka& a, const Polozka& b) {
            if (a.cislo != b.cislo) return a.cislo < b.cislo ? -1 : 1;
            char ba[16], bb[16];
            return text(a.radek, ba).compare(text(b.radek, bb));
        },
        [&](std::size_t hotovo) { HlasitPrubeh(prubeh, n + kVahaTrideni * hotovo, celkem); });
    // The rows move without the keys beside them.
    std::vector<std::uint32_t> poradi = p.Poradi([](const Polozka& k) { return k.radek - 1; });
    HlasitPrubeh(prubeh, celkem, celkem);
    t.PreusporadatRadky(1, poradi);
    return poradi;
}

} // namespace tabulon
