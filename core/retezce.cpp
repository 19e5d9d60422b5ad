#include "retezce.h"

#include <array>

namespace tabulon {
namespace {

std::string Doplnit(std::string_view text, int w, int a, char vypln) {
    if (w <= 0) return {};
    const auto sirka = static_cast<std::size_t>(w);
    if (sirka < text.size()) return std::string(text.substr(0, sirka));
    const std::size_t p = sirka - text.size();
    std::string s;
    s.reserve(sirka);
    switch (a) {
    case NaStredZarovnani:
        s.append(p / 2, vypln).append(text).append(p - p / 2, vypln);
        break;
    case VpravoZarovnani:
        s.append(p, vypln).append(text);
        break;
    default:  // only 0, 1 and 2 are used; anything else pads like left alignment
        s.append(text).append(p, vypln);
        break;
    }
    return s;
}

constexpr std::array<unsigned char, 256> VytvoritTabulkuDiakritiky() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    constexpr unsigned char pary[][2] = {
        {0x8A, 'S'}, {0x8D, 'T'}, {0x8E, 'Z'}, {0xC1, 'A'}, {0xC8, 'C'}, {0xC9, 'E'}, {0xCC, 'E'},
        {0xCD, 'I'}, {0xCF, 'D'}, {0xD2, 'N'}, {0xD3, 'O'}, {0xD8, 'R'}, {0xDA, 'U'}, {0xDD, 'Y'},
        {0x9A, 's'}, {0x9D, 't'}, {0x9E, 'z'}, {0xE1, 'a'}, {0xE4, 'a'}, {0xE8, 'c'}, {0xE9, 'e'},
        {0xEB, 'e'}, {0xEC, 'e'}, {0xED, 'i'}, {0xEF, 'd'}, {0xF2, 'n'}, {0xF3, 'o'}, {0xF5, 'o'},
        {0xF6, 'o'}, {0xF8, 'r'}, {0xF9, 'u'}, {0xFA, 'u'}, {0xFB, 'u'}, {0xFC, 'u'}, {0xFD, 'y'},
    };
    for (const auto& p : pary) t[p[0]] = p[1];
    return t;
}

constexpr auto kBezDiakritiky = VytvoritTabulkuDiakritiky();

} // namespace

std::string OpakujZnak(char ch, int n) {
    return n <= 0 ? std::string() : std::string(static_cast<std::size_t>(n), ch);
}

std::string DoplnMezery(std::string_view text, int w, int a) { return Doplnit(text, w, a, ' '); }

std::string DoplnNuly(std::string_view text, int w, int a) { return Doplnit(text, w, a, '0'); }

std::size_t PosledniPozice(char ch, std::string_view text) {
    const std::size_t i = text.rfind(ch);
    return i == std::string_view::npos ? 0 : i + 1;
}

std::string NahradZnak(std::string_view text, char z, char na) {
    std::string s(text);
    for (char& c : s)
        if (c == z) c = na;
    return s;
}

bool JenCislice(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool JenCiselneZnaky(std::string_view text) {
    for (char c : text)
        if ((c < '0' || c > '9') && c != ',' && c != '-') return false;
    return true;
}

std::string BezDiakritiky(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(kBezDiakritiky[static_cast<unsigned char>(c)]);
    return s;
}

std::string_view Orezat(std::string_view text) {
    auto mezera = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t z = 0, k = text.size();
    while (z < k && mezera(text[z])) ++z;
    while (k > z && mezera(text[k - 1])) --k;
    return text.substr(z, k - z);
}

bool CistCislo(std::string_view text, std::uint64_t& hodnota) {
    if (text.empty() || !JenCislice(text)) return false;
    constexpr std::uint64_t kMax = UINT64_MAX;
    hodnota = 0;
    for (const char c : text) {
        const auto cislice = static_cast<std::uint64_t>(c - '0');
        hodnota = hodnota > (kMax - cislice) / 10 ? kMax : hodnota * 10 + cislice;
    }
    return true;
}

void RozdelRadek(std::string_view radek, char oddelovac, std::vector<std::string>& seznam) {
    seznam.clear();
    std::size_t zacatek = 0;
    for (std::size_t i = 0; i < radek.size(); ++i) {
        if (radek[i] == oddelovac) {
            seznam.emplace_back(radek.substr(zacatek, i - zacatek));
            zacatek = i + 1;
        }
    }
    seznam.emplace_back(radek.substr(zacatek));
}

} // namespace tabulon
