#pragma once
// The key both sorts compare: a value's bytes with their first sixteen held as two big-endian
// numbers, which decide most comparisons without touching the bytes. After the first moves the
// values lie scattered over memory.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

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

/// The keys of a sort in a block of their own. Once they are sorted, Poradi packs the row of each
/// into the block's front and gives the rest back (realloc shrinks a large block in place), so
/// that the order is made without a second list beside all the keys.
template <class T> class BlokKlicu {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) >= sizeof(std::uint32_t));

public:
    explicit BlokKlicu(std::size_t n) : a_(static_cast<T*>(std::malloc(std::max<std::size_t>(n, 1) * sizeof(T)))), n_(n) {
        if (!a_) throw std::bad_alloc();
    }
    ~BlokKlicu() { std::free(a_); }
    BlokKlicu(const BlokKlicu&) = delete;
    BlokKlicu& operator=(const BlokKlicu&) = delete;

    T* data() { return a_; }
    T& operator[](std::size_t i) { return a_[i]; }
    const T& operator[](std::size_t i) const { return a_[i]; }
    std::size_t size() const { return n_; }

    /// radek(key) of every key in order; the keys are gone after.
    template <class F> std::vector<std::uint32_t> Poradi(F radek) {
        char* bajty = reinterpret_cast<char*>(a_);
        // Row i goes where no key still to be read lies: 4 (i + 1) <= sizeof(T) i for i >= 1.
        for (std::size_t i = 0; i < n_; ++i) {
            const std::uint32_t r = radek(a_[i]);
            std::memcpy(bajty + i * sizeof r, &r, sizeof r);
        }
        if (void* mensi = std::realloc(a_, std::max<std::size_t>(n_, 1) * sizeof(std::uint32_t)))
            a_ = static_cast<T*>(mensi);
        std::vector<std::uint32_t> poradi(n_);
        if (n_ > 0) std::memcpy(poradi.data(), a_, n_ * sizeof(std::uint32_t));
        std::free(a_);
        a_ = nullptr;
        n_ = 0;
        return poradi;
    }

private:
    T* a_;
    std::size_t n_;
};

} // namespace tabulon
