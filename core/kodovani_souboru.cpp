#include "kodovani_souboru.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "kodovani.h"
#include "soubory.h"
#include "soubory_vnitrni.h"

namespace tabulon {

namespace {

constexpr std::uint64_t kVysokeBity = 0x8080808080808080ull;

// UTF-8 of every windows-1250 byte: at most three bytes each.
struct ZnakUtf8 {
    char bajty[3];
    unsigned char delka;
};

std::array<ZnakUtf8, 256> VytvoritTabulkuUtf8() {
    std::array<ZnakUtf8, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const std::string u = cp1250::DoUtf8(std::string(1, static_cast<char>(b)));
        std::memcpy(t[b].bajty, u.data(), u.size());
        t[b].delka = static_cast<unsigned char>(u.size());
    }
    return t;
}

const std::array<ZnakUtf8, 256>& TabulkaUtf8() {
    static const std::array<ZnakUtf8, 256> t = VytvoritTabulkuUtf8();
    return t;
}

// windows-1250 byte (or -1) of each code point below 0x800, the two-byte sequences of UTF-8.
const std::array<std::int16_t, 0x800>& TabulkaDvojic() {
    static const std::array<std::int16_t, 0x800> t = [] {
        std::array<std::int16_t, 0x800> d{};
        for (char32_t u = 0; u < 0x800; ++u) d[u] = static_cast<std::int16_t>(cp1250::ZUnicode(u));
        return d;
    }();
    return t;
}

std::string Hex(char32_t u, int cislic) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s(static_cast<std::size_t>(cislic), '0');
    for (int i = cislic - 1; i >= 0; --i, u >>= 4) s[static_cast<std::size_t>(i)] = kHex[u & 0xF];
    return s;
}

// Controls and the invisible marks that turn or hide text would break the message: those are
// named by their code only.
bool LzeUkazat(char32_t u) {
    return u >= 0x20 && !(u >= 0x7F && u <= 0x9F) && !(u >= 0x200B && u <= 0x200F) && !(u >= 0x2028 && u <= 0x202E) &&
           !(u >= 0x2060 && u <= 0x206F) && u != 0xFEFF && !(u >= 0xFFF9 && u <= 0xFFFB);
}

} // namespace

bool JeAscii(const char* data, std::size_t delka) {
    std::size_t i = 0;
    std::uint64_t bity = 0;
    for (; i + 8 <= delka; i += 8) {
        std::uint64_t slovo;
        std::memcpy(&slovo, data + i, 8);
        bity |= slovo;
    }
    if (bity & kVysokeBity) return false;
    for (; i < delka; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80) return false;
    return true;
}

std::size_t PrevestDoUtf8(const char* data, std::size_t delka, char* cil) {
    const auto& tabulka = TabulkaUtf8();
    char* w = cil;
    std::size_t i = 0;
    while (i < delka) {
        // ASCII eight bytes at a time.
        if (i + 8 <= delka) {
            std::uint64_t slovo;
            std::memcpy(&slovo, data + i, 8);
            if (!(slovo & kVysokeBity)) {
                std::memcpy(w, &slovo, 8);
                w += 8;
                i += 8;
                continue;
            }
        }
        const auto b = static_cast<unsigned char>(data[i++]);
        if (b < 0x80) {
            *w++ = static_cast<char>(b);
            continue;
        }
        const ZnakUtf8& z = tabulka[b];
        // Three bytes are always copied; only the used ones count.
        std::memcpy(w, z.bajty, 3);
        w += z.delka;
    }
    return static_cast<std::size_t>(w - cil);
}

void PridatJakoUtf8(std::string& utf8, const char* data, std::size_t delka) {
    const std::size_t zacatek = utf8.size();
    utf8.resize(zacatek + 3 * delka);
    utf8.resize(zacatek + PrevestDoUtf8(data, delka, utf8.data() + zacatek));
}

void PrevestZUtf8(Buffer& data, Kodovani& kodovani, const std::filesystem::path& cesta) {
    char* const p = data.data();
    std::size_t n = data.size();
    if (n > 0)
        if (const void* z = std::memchr(p, 0x1A, n)) n = static_cast<std::size_t>(static_cast<const char*>(z) - p);
    std::size_t i = 0;
    kodovani = Kodovani::Utf8;
    if (n >= 3 && std::memcmp(p, kBomUtf8, 3) == 0) {
        kodovani = Kodovani::Utf8Bom;
        i = 3;
    }
    const auto& dvojice = TabulkaDvojic();
    std::size_t w = 0;
    // Until the first byte that needs converting nothing moves (unless a mark was dropped).
    if (i == 0) {
        while (i + 8 <= n) {
            std::uint64_t slovo;
            std::memcpy(&slovo, p + i, 8);
            if (slovo & kVysokeBity) break;
            i += 8;
        }
        w = i;
    }
    while (i < n) {
        // ASCII eight bytes at a time; the word is loaded before it is stored, so the overlap
        // of the write behind the read is harmless.
        if (i + 8 <= n) {
            std::uint64_t slovo;
            std::memcpy(&slovo, p + i, 8);
            if (!(slovo & kVysokeBity)) {
                std::memcpy(p + w, &slovo, 8);
                i += 8;
                w += 8;
                continue;
            }
        }
        const auto b0 = static_cast<unsigned char>(p[i]);
        if (b0 < 0x80) {
            p[w++] = p[i++];
            continue;
        }
        // Czech letters are two bytes each: the common case without the general loop.
        if (b0 >= 0xC2 && b0 <= 0xDF && i + 1 < n && (static_cast<unsigned char>(p[i + 1]) & 0xC0) == 0x80) {
            const int bajt = dvojice[((b0 & 0x1F) << 6) | (static_cast<unsigned char>(p[i + 1]) & 0x3F)];
            if (bajt >= 0) {
                p[w++] = static_cast<char>(bajt);
                i += 2;
                continue;
            }
        }
        char32_t u = 0;
        std::size_t delka = 0;
        if ((b0 & 0xE0) == 0xC0) { u = b0 & 0x1F; delka = 2; }
        else if ((b0 & 0xF0) == 0xE0) { u = b0 & 0x0F; delka = 3; }
        else if ((b0 & 0xF8) == 0xF0) { u = b0 & 0x07; delka = 4; }
        std::size_t platnych = delka != 0 ? 1 : 0;
        for (; platnych != 0 && platnych < delka && i + platnych < n; ++platnych) {
            const auto b = static_cast<unsigned char>(p[i + platnych]);
            if ((b & 0xC0) != 0x80) break;
            u = (u << 6) | (b & 0x3F);
        }
        static constexpr char32_t kNejmensi[5] = {0, 0, 0x80, 0x800, 0x10000};
        const bool platne = delka != 0 && platnych == delka && u >= kNejmensi[delka] && u <= 0x10FFFF &&
                            !(u >= 0xD800 && u <= 0xDFFF);
        const int bajt = platne ? cp1250::ZUnicode(u) : -1;
        if (bajt < 0) {
            // The written part holds as many line ends as the bytes it came from.
            const std::size_t radek = 1 + static_cast<std::size_t>(std::count(p, p + w, '\n'));
            std::string duvod;
            if (platne) {
                const std::string znak(p + i, delka);
                const int cislic = u > 0xFFFFF ? 6 : u > 0xFFFF ? 5 : 4;
                duvod = "na řádku " + std::to_string(radek) + " je znak " +
                        (LzeUkazat(u) ? "„" + znak + "“ " : std::string()) + "(U+" + Hex(u, cislic) +
                        "), který kódování windows-1250 nemá";
            } else {
                std::string bajty;
                for (std::size_t k = 0; k < std::max<std::size_t>(platnych, 1); ++k)
                    bajty += (k ? " 0x" : "0x") + Hex(static_cast<unsigned char>(p[i + k]), 2);
                duvod = "na řádku " + std::to_string(radek) + " je neplatná posloupnost bajtů UTF-8 (" + bajty + ")";
            }
            const bool vstup = vnitrni::ProudyPovoleny() && cesta == "-";
            SelhaniSouboru("načíst v kódování UTF-8", vstup ? CestaZUtf8("standardní vstup") : cesta, duvod);
        }
        p[w++] = static_cast<char>(bajt);
        i += delka;
    }
    data.Zkratit(w);
}

} // namespace tabulon
