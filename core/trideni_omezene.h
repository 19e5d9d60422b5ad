#pragma once
// The editor's quicksort with a bound on its depth. Hoare partitions around a copy of the middle
// element give the order of equal values that files sorted in the editor have always had, but
// some common orders (ascending then descending, two interleaved runs) split off only a few
// elements per pass and take quadratic time. A range still unsorted 3 log2 n levels down is
// finished by heapsort, so every order sorts in O(n log n) comparisons; where no range goes
// that deep the result is exactly the plain quicksort's.

#include <bit>
#include <cstddef>
#include <utility>

namespace tabulon {

/// Levels of partitions a range of n elements may go through before heapsort finishes it. Twice
/// log2 n, as introsorts take, is already reached by the deepest small ranges of ordinary data
/// with many distinct values (a million random numbers reach about 2.7 log2 n), which would
/// then order their equal values differently; three times keeps ordinary data exact.
constexpr int HloubkaTrideni(std::size_t n) { return 3 * static_cast<int>(std::bit_width(n)); }

namespace detail {

template <class T, class Porovnat, class Hlasit>
class OmezeneTrideni {
public:
    OmezeneTrideni(T* a, Porovnat& porovnat, Hlasit& hlasit) : a_(a), porovnat_(porovnat), hlasit_(hlasit) {}

    void Quicksort(std::ptrdiff_t l, std::ptrdiff_t r, int hloubka) {
        // Recursing into the smaller part and looping over the larger keeps the stack
        // logarithmic; a loop turn is one level deeper, as the recursion it stands for.
        while (l <= r) {
            if (hloubka == 0) {
                Haldou(l, r);
                return;
            }
            --hloubka;
            T* const a = a_;
            Porovnat porovnat = porovnat_;
            const T p = a[(l + r) / 2];
            std::ptrdiff_t i = l, j = r;
            do {
                while (porovnat(a[i], p) < 0) ++i;
                while (porovnat(a[j], p) > 0) --j;
                if (i <= j) {
                    std::swap(a[i], a[j]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            const bool vlevo = l < j, vpravo = i < r;
            // Between j and i lies at most the one element equal to the pivot, in its place;
            // a part of one element is in place too.
            Hotovo(static_cast<std::size_t>(i - j - 1) + (vlevo ? 0 : Velikost(l, j)) + (vpravo ? 0 : Velikost(i, r)));
            if (r - l >= kKrok) Ohlasit();
            if (j - l < r - i) {
                if (vlevo) Quicksort(l, j, hloubka);
                if (!vpravo) return;
                l = i;
            } else {
                if (vpravo) Quicksort(i, r, hloubka);
                if (!vlevo) return;
                r = j;
            }
        }
    }

    /// The last report: every element in place.
    void Dokonceno() {
        if (hotovo_ != ohlaseno_) Ohlasit();
    }

private:
    static constexpr std::ptrdiff_t kKrok = 1 << 16;  // elements between two reports at most

    static std::size_t Velikost(std::ptrdiff_t l, std::ptrdiff_t r) {
        return r >= l ? static_cast<std::size_t>(r - l + 1) : 0;
    }

    void Hotovo(std::size_t kolik) {
        hotovo_ += kolik;
        if (hotovo_ - ohlaseno_ >= static_cast<std::size_t>(kKrok)) Ohlasit();
    }
    void Ohlasit() {
        ohlaseno_ = hotovo_;
        hlasit_(hotovo_);
    }

    // A textbook heapsort (sift down from the root, largest to the end), written out so the
    // order of equal values is the same with every standard library.
    void Haldou(std::ptrdiff_t l, std::ptrdiff_t r) {
        T* b = a_ + l;
        const std::ptrdiff_t n = r - l + 1;
        std::ptrdiff_t kroku = 0;
        auto krok = [&] {
            if (++kroku == kKrok) {
                kroku = 0;
                Ohlasit();
            }
        };
        for (std::ptrdiff_t k = n / 2; k-- > 0;) {
            Prosit(b, k, n);
            krok();
        }
        for (std::ptrdiff_t konec = n - 1; konec > 0; --konec) {
            std::swap(b[0], b[konec]);
            Prosit(b, 0, konec);
            Hotovo(1);
            krok();
        }
        Hotovo(n > 0 ? 1 : 0);
    }

    void Prosit(T* b, std::ptrdiff_t k, std::ptrdiff_t n) {
        T x = std::move(b[k]);
        for (;;) {
            std::ptrdiff_t d = 2 * k + 1;
            if (d >= n) break;
            if (d + 1 < n && porovnat_(b[d], b[d + 1]) < 0) ++d;
            if (porovnat_(x, b[d]) >= 0) break;
            b[k] = std::move(b[d]);
            k = d;
        }
        b[k] = std::move(x);
    }

    T* a_;
    Porovnat& porovnat_;
    Hlasit& hlasit_;
    std::size_t hotovo_ = 0, ohlaseno_ = 0;
};

} // namespace detail

/// Sorts a[0..n) ascending. `porovnat(x, y)` is negative, zero or positive. `hlasit(hotovo)`
/// is called now and then, at least every 65,536 elements moved into place or passed over,
/// with how many elements are in their final place, and last with n; it may throw to stop the
/// sort, which then leaves the elements in some order.
template <class T, class Porovnat, class Hlasit>
void TriditOmezene(T* a, std::size_t n, Porovnat porovnat, Hlasit hlasit) {
    if (n == 0) return;
    detail::OmezeneTrideni<T, Porovnat, Hlasit> trideni(a, porovnat, hlasit);
    trideni.Quicksort(0, static_cast<std::ptrdiff_t>(n) - 1, HloubkaTrideni(n));
    trideni.Dokonceno();
}

template <class T, class Porovnat>
void TriditOmezene(T* a, std::size_t n, Porovnat porovnat) {
    TriditOmezene(a, n, porovnat, [](std::size_t) {});
}

} // namespace tabulon
