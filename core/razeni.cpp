#include "razeni.h"


#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

#include "klic_razeni.h"
#include "kodovani.h"
#include "vypisy.h"

namespace tabulon {
namespace {

// ---- Czech collation ----

// Weights of every level start at 2; 1 separates the levels, so a level that ends earlier sorts
// first, and 0 pads the prefixes.
constexpr unsigned char kOddelovac = 1;
constexpr unsigned char kZadna = 2;  // no diacritic / lower case: trimmed at the end of a level

// Secondary weights: the diacritic of a letter that sorts on its base letter.
enum Znamenko : unsigned char {
    Bez = kZadna, Carka, Hacek, Krouzek, Strisky, Oblouk, Prehlaska, DvojitaCarka, Ocasek, Sedila, Preskrtnuti,
    Tecka, OstreS
};

// The alphabet after the digits; "ch" is one letter between h and i.
constexpr std::string_view kAbeceda[] = {"a", "b", "c", "\xE8", "d", "e", "f", "g", "h", "ch", "i", "j", "k", "l",
                                         "m", "n", "o", "p", "q", "r", "\xF8", "s", "\x9A", "t", "u", "v", "w", "x",
                                         "y", "z", "\x9E"};

struct Rozklad {
    char32_t znak;
    char zaklad;
    Znamenko znamenko;
};

// Lower-case letters of the code page that sort on a base letter.
constexpr Rozklad kRozklady[] = {
    {0xE1, 'a', Carka},  {0xE2, 'a', Strisky},  {0x103, 'a', Oblouk},       {0xE4, 'a', Prehlaska},
    {0x105, 'a', Ocasek}, {0x107, 'c', Carka},   {0xE7, 'c', Sedila},        {0x10F, 'd', Hacek},
    {0x111, 'd', Preskrtnuti}, {0xE9, 'e', Carka}, {0x119, 'e', Ocasek},     {0xEB, 'e', Prehlaska},
    {0x11B, 'e', Hacek}, {0xED, 'i', Carka},     {0xEE, 'i', Strisky},       {0x13A, 'l', Carka},
    {0x13E, 'l', Hacek}, {0x142, 'l', Preskrtnuti}, {0x144, 'n', Carka},     {0x148, 'n', Hacek},
    {0xF3, 'o', Carka},  {0xF4, 'o', Strisky},   {0x151, 'o', DvojitaCarka}, {0xF6, 'o', Prehlaska},
    {0x155, 'r', Carka}, {0x15B, 's', Carka},    {0x15F, 's', Sedila},       {0x163, 't', Sedila},
    {0x165, 't', Hacek}, {0xFA, 'u', Carka},     {0x16F, 'u', Krouzek},      {0x171, 'u', DvojitaCarka},
    {0xFC, 'u', Prehlaska}, {0xFD, 'y', Carka},  {0x17A, 'z', Carka},        {0x17C, 'z', Tecka},
};

// One byte's weights. ß has two primary weights (ss); 'c' may join a following 'h'.
struct Vahy {
    unsigned char primarni = 0, primarni2 = 0, sekundarni = kZadna, terciarni = kZadna;
    bool c = false, h = false;
};

struct Tabulka1250 {
    std::array<Vahy, 256> znaky{};
    unsigned char ch = 0;  // primary weight of "ch"
};

Tabulka1250 VytvoritTabulku() {
    Tabulka1250 t;
    // Which byte is which letter of the alphabet (0 = none), by its lower-case form.
    std::array<int, 256> pismeno{};
    std::array<Znamenko, 256> znamenko{};
    for (int b = 0; b < 256; ++b) {
        const unsigned char m = cp1250::Mala(static_cast<unsigned char>(b));
        const char32_t u = cp1250::NaUnicode(m);
        znamenko[b] = Bez;
        for (std::size_t i = 0; i < std::size(kAbeceda); ++i)
            if (kAbeceda[i].size() == 1 && static_cast<unsigned char>(kAbeceda[i][0]) == m) pismeno[b] = int(i) + 1;
        for (const Rozklad& r : kRozklady)
            if (r.znak == u) {
                pismeno[b] = int(std::find(std::begin(kAbeceda), std::end(kAbeceda), std::string_view(&r.zaklad, 1)) -
                                 std::begin(kAbeceda)) + 1;
                znamenko[b] = r.znamenko;
            }
    }
    const int s = int(std::find(std::begin(kAbeceda), std::end(kAbeceda), "s") - std::begin(kAbeceda)) + 1;
    // Blanks, controls and punctuation first, in byte order; then the digits; then the letters.
    unsigned w = 2;
    for (int b = 0; b < 256; ++b)
        if (!pismeno[b] && !(b >= '0' && b <= '9') && b != 0xDF) t.znaky[b].primarni = static_cast<unsigned char>(w++);
    for (int b = '0'; b <= '9'; ++b) t.znaky[b].primarni = static_cast<unsigned char>(w++);
    const unsigned prvniPismeno = w - 1;
    for (int b = 0; b < 256; ++b) {
        Vahy& v = t.znaky[b];
        if (pismeno[b]) {
            v.primarni = static_cast<unsigned char>(prvniPismeno + unsigned(pismeno[b]));
            v.sekundarni = znamenko[b];
            v.terciarni = cp1250::Mala(static_cast<unsigned char>(b)) != b ? kZadna + 1 : kZadna;
        }
        v.c = cp1250::Mala(static_cast<unsigned char>(b)) == 'c';
        v.h = cp1250::Mala(static_cast<unsigned char>(b)) == 'h';
    }
    const int ch = int(std::find(std::begin(kAbeceda), std::end(kAbeceda), "ch") - std::begin(kAbeceda)) + 1;
    t.ch = static_cast<unsigned char>(prvniPismeno + unsigned(ch));
    Vahy& ss = t.znaky[0xDF];
    ss.primarni = ss.primarni2 = static_cast<unsigned char>(prvniPismeno + unsigned(s));
    ss.sekundarni = OstreS;
    return t;
}

const Tabulka1250& Vahy1250() {
    static const Tabulka1250 t = VytvoritTabulku();
    return t;
}

// Calls f(primary, second primary or 0, secondary, tertiary) for each letter of the text.
template <class F> void ProjitZnaky(std::string_view text, const Tabulka1250& t, F&& f) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Vahy& v = t.znaky[static_cast<unsigned char>(text[i])];
        if (v.c && i + 1 < text.size()) {
            const Vahy& d = t.znaky[static_cast<unsigned char>(text[i + 1])];
            if (d.h) {
                // ch, cH, Ch, CH
                f(t.ch, 0, kZadna,
                  static_cast<unsigned char>(kZadna + (v.terciarni != kZadna ? 2 : 0) + (d.terciarni != kZadna ? 1 : 0)));
                ++i;
                continue;
            }
        }
        f(v.primarni, v.primarni2, v.sekundarni, v.terciarni);
    }
}

// ---- the sort ----

using Klic = KlicRazeni;

constexpr std::size_t kBlok = std::size_t{1} << 15;  // rows sorted between two progress reports

template <bool Sestupne> struct Mensi {
    bool operator()(const Klic& a, const Klic& b) const {
        const int r = PorovnatKlice(a, b);
        if (r) return Sestupne ? r > 0 : r < 0;
        return a.radek < b.radek;  // equal keys keep their order, in both directions
    }
};

// Sorts blocks, then merges them pairwise, reporting after each block and each merge; the
// comparison is a total order, so the result is the one a single sort would give. A merge copies
// the shorter of its two runs aside and fills the place of both, so the room beside the keys is
// half of them, not as many again.
template <bool Sestupne> void SeraditKlice(Klic* a, std::size_t n, const std::function<void(std::size_t)>& hotovo) {
    const Mensi<Sestupne> mensi;
    for (std::size_t z = 0; z < n; z += kBlok) {
        std::sort(a + z, a + std::min(n, z + kBlok), mensi);
        hotovo(std::min(n, z + kBlok) - z);
    }
    std::vector<Klic> b(n > kBlok ? n / 2 + 1 : 0);
    for (std::size_t sirka = kBlok; sirka < n; sirka *= 2) {
        for (std::size_t z = 0; z < n; z += 2 * sirka) {
            Klic* const od = a + z;
            Klic* const stred = a + std::min(n, z + sirka);
            Klic* const konec = a + std::min(n, z + 2 * sirka);
            if (stred - od <= konec - stred) {
                // The left run aside; the merge fills from the front, never past the right run's
                // next key.
                const auto kopie = std::copy(od, stred, b.begin());
                std::merge(b.begin(), kopie, stred, konec, od, mensi);
            } else {
                // The right run aside; the merge fills from the back.
                const auto kopie = std::copy(stred, konec, b.begin());
                const auto vetsi = [&mensi](const Klic& x, const Klic& y) { return mensi(y, x); };
                std::merge(std::reverse_iterator(stred), std::reverse_iterator(od), std::reverse_iterator(kopie),
                           std::reverse_iterator(b.begin()), std::reverse_iterator(konec), vetsi);
            }
            hotovo(std::size_t(konec - od));
        }
    }
}

// True when at most half of a sample of the rows, spread over the range, are distinct values.
bool MaloHodnot(const Tabulka& t, std::size_t prvni, std::size_t n, std::size_t c) {
    const std::size_t m = std::min<std::size_t>(n, std::size_t{1} << 16);
    const std::size_t krok = n / m;
    std::vector<std::string_view> vzorek(m);
    for (std::size_t i = 0; i < m; ++i) vzorek[i] = t.Pole(c, prvni + i * krok);
    std::sort(vzorek.begin(), vzorek.end());
    return static_cast<std::size_t>(std::unique(vzorek.begin(), vzorek.end()) - vzorek.begin()) * 2 <= m;
}

std::size_t PocetSlevani(std::size_t n) {
    std::size_t k = 0;
    for (std::size_t sirka = kBlok; sirka < n; sirka *= 2) ++k;
    return k;
}

} // namespace

namespace {

// Writes the Czech key of `text` to `cil`, which has room for 6 × its length + 2 bytes; the lower
// two levels are gathered in `pomocna` (room for 4 × the length) first. Returns the key's length.
std::size_t ZapsatCeskyKlic(std::string_view text, char* const cil, char* const pomocna) {
    const Tabulka1250& t = Vahy1250();
    // At most two weights a byte (ß) on each level, and two separators. The first level is
    // written in place, the lower two aside and then after it, each without its trailing
    // "none" weights; a key ends without separators.
    char* p = cil;
    char* const sekundarni = pomocna;
    char* const terciarni = pomocna + 2 * text.size();
    char *s = sekundarni, *r = terciarni;
    std::size_t konecS = 0, konecR = 0;
    ProjitZnaky(text, t, [&](unsigned char p1, unsigned char p2, unsigned char s1, unsigned char r1) {
        *p++ = static_cast<char>(p1);
        *s++ = static_cast<char>(s1);
        *r++ = static_cast<char>(r1);
        if (p2) {
            *p++ = static_cast<char>(p2);
            *s++ = static_cast<char>(s1);
            *r++ = static_cast<char>(r1);
        }
        if (s1 != kZadna) konecS = static_cast<std::size_t>(s - sekundarni);
        if (r1 != kZadna) konecR = static_cast<std::size_t>(r - terciarni);
    });
    std::size_t delka = static_cast<std::size_t>(p - cil);
    if (konecS || konecR) {
        cil[delka++] = static_cast<char>(kOddelovac);
        std::memcpy(cil + delka, sekundarni, konecS);
        delka += konecS;
    }
    if (konecR) {
        cil[delka++] = static_cast<char>(kOddelovac);
        std::memcpy(cil + delka, terciarni, konecR);
        delka += konecR;
    }
    return delka;
}

// Writes the number key of `text` to `cil` (room for 9 bytes or 1 + its length); returns its length.
std::size_t ZapsatCiselnyKlic(std::string_view text, char* const cil) {
    const auto v = CistRealneCislo(text);
    if (!v) {
        cil[0] = '\x02';
        if (!text.empty()) std::memcpy(cil + 1, text.data(), text.size());
        return 1 + text.size();
    }
    // The bits of a double made to sort as unsigned numbers: negatives inverted, the sign bit
    // of the others set; -0 is 0.
    const double d = *v == 0 ? 0.0 : *v;
    std::uint64_t u = std::bit_cast<std::uint64_t>(d);
    u = (u >> 63) ? ~u : (u | (std::uint64_t{1} << 63));
    cil[0] = '\x01';
    for (int i = 7; i >= 0; --i) cil[8 - i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return 9;
}

} // namespace

void PridatCeskyKlic(std::string_view text, std::string& klic) {
    const std::size_t zacatek = klic.size();
    klic.resize(zacatek + 6 * text.size() + 2);
    std::vector<char> pomocna(4 * text.size());
    klic.resize(zacatek + ZapsatCeskyKlic(text, klic.data() + zacatek, pomocna.data()));
}

std::string CeskyKlic(std::string_view text) {
    std::string k;
    PridatCeskyKlic(text, k);
    return k;
}

void PridatCiselnyKlic(std::string_view text, std::string& klic) {
    const std::size_t zacatek = klic.size();
    klic.resize(zacatek + std::max<std::size_t>(9, 1 + text.size()));
    klic.resize(zacatek + ZapsatCiselnyKlic(text, klic.data() + zacatek));
}

std::vector<std::uint32_t> SeraditRadky(Tabulka& t, std::size_t prvni, std::size_t posledni, std::size_t c,
                                        DruhRazeni druh, bool sestupne, const Prubeh& prubeh) {
    if (posledni < prvni) return {};
    const std::size_t n = posledni - prvni + 1;
    // Progress: finding the distinct values, their keys, sorting the blocks, each merge pass,
    // ordering and moving the rows (the sort's parts for the distinct values counted as rows).
    const std::uint64_t celkem = std::uint64_t(n) * (4 + PocetSlevani(n));
    std::uint64_t hotovo = 0;
    // A stop asked for before the rows move ends the sort with the table untouched.
    auto hlasit = [&](std::size_t kolik) {
        hotovo += kolik;
        HlasitPrubeh(prubeh, hotovo, celkem);
    };
    // Once they have moved, the sort is done whatever the answer.
    auto hotovoVse = [&] {
        if (prubeh) prubeh(celkem, celkem);
    };

    // The keys of the values are sorted and the rows follow their value's rank. Where most rows
    // repeat a value, each distinct value gets its key once; otherwise finding them costs more
    // than it saves, and every row is a value of its own.
    const bool sdruzit = MaloHodnot(t, prvni, n, c);
    std::vector<std::uint32_t> hodnotaRadku(sdruzit ? n : 0);
    std::vector<std::string_view> hodnoty;
    if (sdruzit) {
        std::size_t velikost = 16;
        while (velikost < 2 * n) velikost *= 2;
        const std::uint32_t kPrazdne = UINT32_MAX;
        std::vector<std::uint32_t> tabulka(velikost, kPrazdne);
        std::vector<std::size_t> hashe;
        const std::hash<std::string_view> hash{};
        for (std::size_t i = 0; i < n; ++i) {
            const std::string_view h = t.Pole(c, prvni + i);
            const std::size_t x = hash(h);
            std::size_t misto = x & (velikost - 1);
            while (tabulka[misto] != kPrazdne && (hashe[tabulka[misto]] != x || hodnoty[tabulka[misto]] != h))
                misto = (misto + 1) & (velikost - 1);
            if (tabulka[misto] == kPrazdne) {
                tabulka[misto] = static_cast<std::uint32_t>(hodnoty.size());
                hodnoty.push_back(h);
                hashe.push_back(x);
            }
            hodnotaRadku[i] = tabulka[misto];
            if ((i & 0xFFFF) == 0xFFFF) hlasit(0x10000);
        }
    }
    hotovo = n;
    const std::size_t d = sdruzit ? hodnoty.size() : n;
    auto hodnota = [&](std::size_t i) { return sdruzit ? hodnoty[i] : t.Pole(c, prvni + i); };

    BlokKlicu<Klic> klice(d);
    // The keys lie in one arena reserved for the longest keys the values can give: growing it
    // would copy every key made so far, and memory reserved but never written costs nothing.
    std::unique_ptr<char[]> arena;
    if (druh != DruhRazeni::Bajty) {
        std::vector<std::string_view> texty(d);
        std::size_t soucet = 0, nejdelsi = 0;
        for (std::size_t i = 0; i < d; ++i) {
            texty[i] = hodnota(i);
            soucet += texty[i].size();
            nejdelsi = std::max(nejdelsi, texty[i].size());
        }
        const bool cesky = druh == DruhRazeni::Cesky;
        arena.reset(new char[cesky ? 6 * soucet + 2 * d : soucet + 9 * d]);
        std::vector<char> pomocna(cesky ? 4 * nejdelsi : 0);
        char* konec = arena.get();
        for (std::size_t i = 0; i < d; ++i) {
            const std::size_t delka =
                cesky ? ZapsatCeskyKlic(texty[i], konec, pomocna.data()) : ZapsatCiselnyKlic(texty[i], konec);
            klice[i] = VytvoritKlicRazeni(std::string_view(konec, delka), static_cast<std::uint32_t>(i));
            konec += delka;
            if ((i & 0xFFFF) == 0xFFFF) hlasit(0x10000 * n / d);
        }
    } else {
        for (std::size_t i = 0; i < d; ++i) {
            const std::string_view h = hodnota(i);
            klice[i] = VytvoritKlicRazeni(h, static_cast<std::uint32_t>(i));
        }
    }
    hotovo = 2 * std::uint64_t(n);
    hlasit(0);

    if (!sdruzit) {
        if (sestupne) SeraditKlice<true>(klice.data(), d, hlasit);
        else SeraditKlice<false>(klice.data(), d, hlasit);
        // The rows move without the keys (nor the values' keys) beside them.
        std::vector<std::uint32_t> poradi = klice.Poradi([](const Klic& k) { return k.radek; });
        arena.reset();
        hlasit(0);
        t.PreusporadatRadky(prvni, poradi);
        hotovoVse();
        return poradi;
    }
    SeraditKlice<false>(klice.data(), d, [&](std::size_t kolik) { hlasit(kolik * n / d); });

    // Equal keys (numbers written differently) share a rank; descending reverses the ranks.
    std::vector<std::uint32_t> rad(d);
    std::uint32_t r = 0;
    for (std::size_t i = 0; i < d; ++i) {
        if (i > 0 && PorovnatKlice(klice[i - 1], klice[i]) != 0) ++r;
        rad[klice[i].radek] = r;
    }
    if (sestupne)
        for (std::uint32_t& x : rad) x = r - x;
    // Rows placed by rank, in their own order within a rank: stable in both directions.
    std::vector<std::uint32_t> poradi(n);
    std::vector<std::uint32_t> zacatek(std::size_t{r} + 2, 0);
    for (const std::uint32_t h : hodnotaRadku) ++zacatek[rad[h] + 1];
    for (std::size_t i = 1; i < zacatek.size(); ++i) zacatek[i] += zacatek[i - 1];
    for (std::size_t i = 0; i < n; ++i) poradi[zacatek[rad[hodnotaRadku[i]]]++] = static_cast<std::uint32_t>(i);
    hlasit(0);
    t.PreusporadatRadky(prvni, poradi);
    hotovoVse();
    return poradi;
}

} // namespace tabulon
