#include "detekce.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "vypisy.h"

namespace tabulon {

namespace {

constexpr char kKandidati[3] = {'|', '\t', ';'};

bool JeBile(unsigned char c) { return c <= 0x20; }

std::string_view Orezat(std::string_view s) {
    while (!s.empty() && JeBile(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && JeBile(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Valid UTF-8 with at least one multi-byte sequence; a sequence cut by the end of a sample is
// taken as valid.
bool JeUtf8Text(std::string_view s, bool celySoubor) {
    bool viceBajtu = false;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        std::size_t delka = 0;
        char32_t u = 0;
        if ((b0 & 0xE0) == 0xC0) { delka = 2; u = b0 & 0x1F; }
        else if ((b0 & 0xF0) == 0xE0) { delka = 3; u = b0 & 0x0F; }
        else if ((b0 & 0xF8) == 0xF0) { delka = 4; u = b0 & 0x07; }
        else return false;
        std::size_t k = 1;
        for (; k < delka && i + k < s.size(); ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            u = (u << 6) | (b & 0x3F);
        }
        if (k < delka) return !celySoubor && viceBajtu;  // cut by the end of the sample
        static constexpr char32_t kNejmensi[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (u < kNejmensi[delka] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return false;
        viceBajtu = true;
        i += delka;
    }
    return viceBajtu;
}

std::vector<std::string_view> Rozdelit(std::string_view radek, char oddelovac) {
    std::vector<std::string_view> pole;
    std::size_t zacatek = 0;
    for (;;) {
        const std::size_t k = radek.find(oddelovac, zacatek);
        pole.push_back(radek.substr(zacatek, k == std::string_view::npos ? std::string_view::npos : k - zacatek));
        if (k == std::string_view::npos) return pole;
        zacatek = k + 1;
    }
}

// Field names: at least two lines and two fields; every name of line 1 is non-empty, no number,
// unlike the other names, and never found in its column further down (a value repeats, a name
// does not).
bool VypadaJakoZahlavi(const std::vector<std::string_view>& radky, char oddelovac) {
    if (radky.size() < 2 || oddelovac == 0) return false;
    const std::vector<std::string_view> nazvy = Rozdelit(radky[0], oddelovac);
    if (nazvy.size() < 2) return false;
    std::set<std::string_view> videne;
    for (std::string_view n : nazvy) {
        n = Orezat(n);
        if (n.empty() || CistRealneCislo(n) || !videne.insert(n).second) return false;
    }
    for (std::size_t r = 1; r < radky.size(); ++r) {
        const std::vector<std::string_view> pole = Rozdelit(radky[r], oddelovac);
        for (std::size_t c = 0; c < pole.size() && c < nazvy.size(); ++c)
            if (Orezat(pole[c]) == Orezat(nazvy[c])) return false;
    }
    return true;
}

// Line 1 of names over values of another kind: some column holds below it numbers and empty
// cells only, numbers on at least half the lines (line 1 holds no number, VypadaJakoZahlavi
// made sure). Real lists leave a price or a code empty here and there.
bool JisteZahlavi(const std::vector<std::string_view>& radky, char oddelovac) {
    if (!VypadaJakoZahlavi(radky, oddelovac)) return false;
    const std::size_t sloupcu = Rozdelit(radky[0], oddelovac).size();
    std::vector<bool> jenCisla(sloupcu, true);
    std::vector<std::size_t> cisel(sloupcu, 0);
    for (std::size_t r = 1; r < radky.size(); ++r) {
        const std::vector<std::string_view> pole = Rozdelit(radky[r], oddelovac);
        for (std::size_t c = 0; c < sloupcu && c < pole.size(); ++c) {
            const std::string_view h = Orezat(pole[c]);
            if (h.empty()) continue;
            if (CistRealneCislo(h))
                ++cisel[c];
            else
                jenCisla[c] = false;
        }
    }
    const std::size_t pod = radky.size() - 1;
    for (std::size_t c = 0; c < sloupcu; ++c)
        if (jenCisla[c] && cisel[c] > 0 && 2 * cisel[c] >= pod) return true;
    return false;
}

} // namespace

std::size_t Detekce::RadkuS(char oddelovac) const {
    for (int i = 0; i < 3; ++i)
        if (kKandidati[i] == oddelovac) return radkuSOddelovacem[i];
    return 0;
}

bool Detekce::StejneDobry(char jiny) const {
    int a = -1, b = -1;
    for (int i = 0; i < 3; ++i) {
        if (kKandidati[i] == oddelovac) a = i;
        if (kKandidati[i] == jiny) b = i;
    }
    if (a < 0 || b < 0) return a == b;
    return radkuSOddelovacem[a] == radkuSOddelovacem[b] && radkuSObvyklym[a] == radkuSObvyklym[b] &&
           obvyklyPocet[a] == obvyklyPocet[b];
}

Detekce Detekovat(std::string_view zacatek, bool celySoubor) {
    Detekce d;
    if (zacatek.size() > kVzorekDetekce) {
        zacatek = zacatek.substr(0, kVzorekDetekce);
        celySoubor = false;
    }
    // The reader stops at 0x1A: what follows is no part of the table.
    if (const std::size_t z = zacatek.find('\x1A'); z != std::string_view::npos) {
        zacatek = zacatek.substr(0, z);
        celySoubor = true;
    }
    if (zacatek.size() >= 3 && std::memcmp(zacatek.data(), kBomUtf8, 3) == 0) {
        d.kodovani = Kodovani::Utf8Bom;
        zacatek.remove_prefix(3);
    } else if (JeUtf8Text(zacatek, celySoubor)) {
        d.kodovani = Kodovani::Utf8;
    }

    // The complete non-blank lines, CR dropped at their ends (a CR inside counts no separator).
    std::vector<std::string_view> radky;
    for (std::size_t p = 0; p < zacatek.size();) {
        const std::size_t lf = zacatek.find('\n', p);
        if (lf == std::string_view::npos && !celySoubor) break;
        std::string_view radek = zacatek.substr(p, lf == std::string_view::npos ? std::string_view::npos : lf - p);
        while (!radek.empty() && radek.back() == '\r') radek.remove_suffix(1);
        if (!Orezat(radek).empty()) radky.push_back(radek);
        if (lf == std::string_view::npos) break;
        p = lf + 1;
    }
    d.radku = radky.size();

    // For each separator, the most frequent non-zero count per line (a tie: the larger count) and
    // the lines that have exactly it. The separator on the most lines wins, then the one with the
    // most lines of its usual count, then the larger count, then the order: rows may differ in
    // length, so a separator missing from most lines is no separator.
    auto poradi = [&d](int i) { return std::tuple(d.radkuSOddelovacem[i], d.radkuSObvyklym[i], d.obvyklyPocet[i]); };
    int nej = -1;
    for (int i = 0; i < 3; ++i) {
        std::map<std::size_t, std::size_t> cetnost;
        for (const std::string_view radek : radky) {
            const auto n = static_cast<std::size_t>(std::count(radek.begin(), radek.end(), kKandidati[i]));
            if (n > 0) ++cetnost[n];
        }
        for (const auto& [n, kolik] : cetnost) {
            d.radkuSOddelovacem[i] += kolik;
            if (kolik >= d.radkuSObvyklym[i]) {
                d.radkuSObvyklym[i] = kolik;
                d.obvyklyPocet[i] = n;
            }
        }
        if (d.radkuSOddelovacem[i] > 0 && (nej < 0 || poradi(i) > poradi(nej))) nej = i;
    }
    if (nej >= 0) d.oddelovac = kKandidati[nej];
    d.zahlavi = VypadaJakoZahlavi(radky, d.oddelovac);
    d.zahlaviJiste = d.zahlavi && JisteZahlavi(radky, d.oddelovac);
    return d;
}

Detekce DetekovatSoubor(const std::filesystem::path& cesta) {
    // One byte more than examined tells whether the sample is the whole file.
    const Buffer data = NacistZacatek(cesta, kVzorekDetekce + 1);
    return Detekovat(std::string_view(data.data(), data.size()), data.size() <= kVzorekDetekce);
}

} // namespace tabulon
