#pragma once
// The key both sorts compare: a value's bytes with their first sixteen held as two big-endian
// numbers, which decide most comparisons without touching the bytes. After the first moves the
// values lie scattered over memory.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tabulon {

struct KlicRazeni {
    std::uint64_t predpona[2];
    const char* data;
    std::uint32_t delka;
    std::uint32_t radek;
};

inline KlicRazeni VytvoritKlicRazeni(std::string_view text, std::uint32_t radek) {
    constexpr std::size_t kPredpona = sizeof(KlicRazeni::predpona);
    KlicRazeni k{{0, 0}, text.data(), static_cast<std::uint32_t>(text.size()), radek};
    const std::size_t n = std::min(text.size(), kPredpona);
    for (std::size_t i = 0; i < kPredpona; ++i)
        k.predpona[i / 8] = (k.predpona[i / 8] << 8) | (i < n ? static_cast<unsigned char>(text[i]) : 0u);
    return k;
}

/// Unsigned bytes, the shorter first on a common beginning: negative, zero or positive.
inline int PorovnatKlice(const KlicRazeni& a, const KlicRazeni& b) {
    constexpr std::size_t kPredpona = sizeof(KlicRazeni::predpona);
    if (a.predpona[0] != b.predpona[0]) return a.predpona[0] < b.predpona[0] ? -1 : 1;
    if (a.predpona[1] != b.predpona[1]) return a.predpona[1] < b.predpona[1] ? -1 : 1;
    const std::size_t n = std::min(a.delka, b.delka);
    if (n > kPredpona) {
        const int r = std::memcmp(a.data + kPredpona, b.data + kPredpona, n - kPredpona);
        if (r) return r;
    }
    return a.delka < b.delka ? -1 : (a.delka > b.delka ? 1 : 0);
}

} // namespace tabulon
