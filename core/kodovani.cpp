#include "kodovani.h"

#include <array>
#include <cstdint>

namespace tabulon::cp1250 {
namespace {

// Bytes 0x80..0xFF; 0x81, 0x83, 0x88, 0x90 and 0x98 are undefined and map to themselves.
constexpr char16_t kHorni[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

struct Tabulky {
    std::array<unsigned char, 256> mala{};
    std::array<unsigned char, 256> velka{};
};

// Case pairs of the code page: A-Z, the pairs in 0x8A..0xBF, and 0xC0..0xDE with +0x20
// (0xD7 × and 0xDF ß have no partner).
constexpr Tabulky VytvoritTabulky() {
    Tabulky t;
    for (int i = 0; i < 256; ++i) {
        t.mala[i] = static_cast<unsigned char>(i);
        t.velka[i] = static_cast<unsigned char>(i);
    }
    auto par = [&t](int velke, int male) {
        t.mala[velke] = static_cast<unsigned char>(male);
        t.velka[male] = static_cast<unsigned char>(velke);
    };
    for (int i = 'A'; i <= 'Z'; ++i) par(i, i + 0x20);
    par(0x8A, 0x9A); par(0x8C, 0x9C); par(0x8D, 0x9D); par(0x8E, 0x9E); par(0x8F, 0x9F);
    par(0xA3, 0xB3); par(0xA5, 0xB9); par(0xAA, 0xBA); par(0xAF, 0xBF); par(0xBC, 0xBE);
    for (int i = 0xC0; i <= 0xDE; ++i)
        if (i != 0xD7) par(i, i + 0x20);
    return t;
}

constexpr Tabulky kTabulky = VytvoritTabulky();

// Code point to byte for the upper half, indexed up to the highest code point the page holds;
// 0 means none. A whole file of accented letters goes through this, so no search.
constexpr char32_t kNejvyssi = 0x2122;
struct Zpetna {
    std::array<unsigned char, kNejvyssi + 1> bajt{};
};
constexpr Zpetna VytvoritZpetnou() {
    Zpetna z;
    for (int i = 0; i < 128; ++i) z.bajt[kHorni[i]] = static_cast<unsigned char>(0x80 + i);
    return z;
}
constexpr Zpetna kZpetna = VytvoritZpetnou();

void PridatUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (u >> 6)));
        out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (u >> 12)));
        out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
}

} // namespace

char32_t NaUnicode(unsigned char b) {
    return b < 0x80 ? char32_t(b) : char32_t(kHorni[b - 0x80]);
}

int ZUnicode(char32_t u) {
    if (u < 0x80) return static_cast<int>(u);
    if (u > kNejvyssi) return -1;
    const unsigned char b = kZpetna.bajt[u];
    return b ? b : -1;
}

unsigned char Mala(unsigned char b) { return kTabulky.mala[b]; }
unsigned char Velka(unsigned char b) { return kTabulky.velka[b]; }

std::string NaMala(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(kTabulky.mala[static_cast<unsigned char>(c)]);
    return s;
}

std::string NaVelka(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(kTabulky.velka[static_cast<unsigned char>(c)]);
    return s;
}

bool StejneBezVelikosti(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (kTabulky.mala[static_cast<unsigned char>(a[i])] != kTabulky.mala[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

int PorovnatBezVelikosti(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const int x = kTabulky.mala[static_cast<unsigned char>(a[i])];
        const int y = kTabulky.mala[static_cast<unsigned char>(b[i])];
        if (x != y) return x - y;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::string DoUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text) PridatUtf8(out, NaUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string BezRidicichZnaku(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        const char32_t u = NaUnicode(b);
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

std::string DoZpravy(std::string_view text) { return DoUtf8(BezRidicichZnaku(text)); }

bool ZUtf8(std::string_view utf8, std::string& vysledek, char32_t* chybny) {
    vysledek.clear();
    vysledek.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        char32_t u = 0;
        size_t delka = 0;
        if (b0 < 0x80) { u = b0; delka = 1; }
        else if ((b0 & 0xE0) == 0xC0) { u = b0 & 0x1F; delka = 2; }
        else if ((b0 & 0xF0) == 0xE0) { u = b0 & 0x0F; delka = 3; }
        else if ((b0 & 0xF8) == 0xF0) { u = b0 & 0x07; delka = 4; }
        bool platne = delka != 0 && i + delka <= utf8.size();
        for (size_t k = 1; platne && k < delka; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            if ((b & 0xC0) != 0x80) platne = false;
            else u = (u << 6) | (b & 0x3F);
        }
        // Overlong forms and surrogates are malformed.
        static constexpr char32_t kNejmensi[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (platne && (u < kNejmensi[delka] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)))
            platne = false;
        if (!platne) {
            if (chybny) *chybny = 0xFFFD;
            return false;
        }
        const int b = ZUnicode(u);
        if (b < 0) {
            if (chybny) *chybny = u;
            return false;
        }
        vysledek.push_back(static_cast<char>(b));
        i += delka;
    }
    return true;
}

} // namespace tabulon::cp1250
