// The listings of one field as row lists: which records they name, and each line's text.

#include <algorithm>
#include <charconv>
#include <functional>
#include <utility>
#include <vector>

#include "kodovani.h"
#include "vypisy.h"

namespace tabulon {
namespace {

constexpr std::size_t kKrokPrubehu = 1 << 16;

std::size_t PocetCislic(std::uint64_t v) {
    std::size_t n = 1;
    for (; v >= 10; v /= 10) ++n;
    return n;
}

// The groups of values equal but for letter case, numbered in the order they first occur. An
// open table of group numbers sized by the groups, not the rows: a field of a few thousand
// values in ten million records needs a few hundred kilobytes.
class Skupiny {
public:
    Skupiny() : mista_(1024, kPrazdne) {}

    /// The group of `h` and whether it is new. `h` must stay valid while the groups are used.
    std::pair<std::uint32_t, bool> Zaradit(std::string_view h) {
        const std::uint64_t x = Hash(h);
        std::size_t i = x & (mista_.size() - 1);
        for (; mista_[i] != kPrazdne; i = (i + 1) & (mista_.size() - 1)) {
            const std::uint32_t g = mista_[i];
            if (hashe_[g] == x && cp1250::StejneBezVelikosti(hodnoty_[g], h)) return {g, false};
        }
        const auto g = static_cast<std::uint32_t>(hodnoty_.size());
        mista_[i] = g;
        hodnoty_.push_back(h);
        hashe_.push_back(x);
        if (2 * hodnoty_.size() > mista_.size()) Zvetsit();
        return {g, true};
    }
    std::size_t Pocet() const { return hodnoty_.size(); }

private:
    static constexpr std::uint32_t kPrazdne = UINT32_MAX;

    static std::uint64_t Hash(std::string_view s) {
        std::uint64_t h = 1469598103934665603ull;
        for (const char c : s) {
            h ^= cp1250::Mala(static_cast<unsigned char>(c));
            h *= 1099511628211ull;
        }
        // The table uses the low bits: mix the high ones in.
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return h;
    }

    void Zvetsit() {
        std::vector<std::uint32_t> nova(2 * mista_.size(), kPrazdne);
        for (std::uint32_t g = 0; g < hodnoty_.size(); ++g) {
            std::size_t i = hashe_[g] & (nova.size() - 1);
            while (nova[i] != kPrazdne) i = (i + 1) & (nova.size() - 1);
            nova[i] = g;
        }
        mista_ = std::move(nova);
    }

    std::vector<std::uint32_t> mista_;
    std::vector<std::string_view> hodnoty_;
    std::vector<std::uint64_t> hashe_;
};

// The longest lines seen so far: a heap with the shortest of them in front.
class Nejdelsi {
public:
    void Pridat(std::size_t delka, std::uint32_t index) {
        if (halda_.size() == kNejdelsichRadku) {
            if (delka <= halda_.front().first) return;
            std::pop_heap(halda_.begin(), halda_.end(), std::greater<>());
            halda_.pop_back();
        }
        halda_.emplace_back(delka, index);
        std::push_heap(halda_.begin(), halda_.end(), std::greater<>());
    }
    std::vector<std::uint32_t> Vysledek() {
        std::sort_heap(halda_.begin(), halda_.end(), std::greater<>());
        std::vector<std::uint32_t> v;
        for (const auto& [delka, index] : halda_) v.push_back(index);
        return v;
    }

private:
    std::vector<std::pair<std::size_t, std::uint32_t>> halda_;
};

std::size_t DelkaRadku(const Tabulka& t, RadkyVypisu::Druh druh, std::size_t r, std::size_t hodnota) {
    switch (druh) {
    case RadkyVypisu::Druh::Duplicity:
        return PocetCislic(r) + 2 + hodnota;
    case RadkyVypisu::Druh::PrekracDelku:
        return t.Bunka(0, r).size() + 2 + hodnota;
    case RadkyVypisu::Druh::Jedinecne:
        break;
    }
    return hodnota;
}

// Adds row r to the listing.
void Zapsat(const Tabulka& t, RadkyVypisu& v, Nejdelsi& nejdelsi, std::size_t r, std::size_t hodnota) {
    nejdelsi.Pridat(DelkaRadku(t, v.druh, r, hodnota), static_cast<std::uint32_t>(v.radky.size()));
    v.radky.push_back(static_cast<std::uint32_t>(r));
}

} // namespace

RadkyVypisu NajitDuplicity(const Tabulka& t, std::size_t c, const Prubeh& prubeh) {
    const std::size_t n = t.PocetRadku() - 1;
    RadkyVypisu v{RadkyVypisu::Druh::Duplicity, c, {}, {}};
    Nejdelsi nejdelsi;
    {
        // Each row's group, and whether the group has more rows than one.
        std::vector<std::uint32_t> skupina(n);
        std::vector<bool> vice;
        Skupiny skupiny;
        for (std::size_t r = 1; r <= n; ++r) {
            const auto [g, nova] = skupiny.Zaradit(t.Pole(c, r));
            if (nova) vice.push_back(false);
            else vice[g] = true;
            skupina[r - 1] = g;
            if (r % kKrokPrubehu == 0) HlasitPrubeh(prubeh, r, 2 * n);
        }
        std::size_t pocet = 0;
        for (const std::uint32_t g : skupina) pocet += vice[g];
        v.radky.reserve(pocet);
        for (std::size_t r = 1; r <= n; ++r) {
            if (vice[skupina[r - 1]]) Zapsat(t, v, nejdelsi, r, t.Pole(c, r).size());
            if (r % kKrokPrubehu == 0) HlasitPrubeh(prubeh, n + r, 2 * n);
        }
    }
    v.nejdelsi = nejdelsi.Vysledek();
    return v;
}

RadkyVypisu NajitJedinecne(const Tabulka& t, std::size_t c, const Prubeh& prubeh) {
    const std::size_t n = t.PocetRadku() - 1;
    RadkyVypisu v{RadkyVypisu::Druh::Jedinecne, c, {}, {}};
    Nejdelsi nejdelsi;
    Skupiny skupiny;
    for (std::size_t r = 1; r <= n; ++r) {
        const std::string_view h = t.Pole(c, r);
        if (skupiny.Zaradit(h).second) Zapsat(t, v, nejdelsi, r, h.size());
        if (r % kKrokPrubehu == 0) HlasitPrubeh(prubeh, r, n);
    }
    v.radky.shrink_to_fit();
    v.nejdelsi = nejdelsi.Vysledek();
    return v;
}

RadkyVypisu NajitPrekracDelku(const Tabulka& t, std::size_t c, std::uint32_t limit, const Prubeh& prubeh) {
    const std::size_t n = t.PocetRadku() - 1;
    RadkyVypisu v{RadkyVypisu::Druh::PrekracDelku, c, {}, {}};
    Nejdelsi nejdelsi;
    for (std::size_t r = 1; r <= n; ++r) {
        const std::size_t d = t.Pole(c, r).size();
        if (d > limit) Zapsat(t, v, nejdelsi, r, d);
        if (r % kKrokPrubehu == 0) HlasitPrubeh(prubeh, r, n);
    }
    v.radky.shrink_to_fit();
    v.nejdelsi = nejdelsi.Vysledek();
    return v;
}

void PridatRadekVypisu(const Tabulka& t, const RadkyVypisu& v, std::size_t i, std::string& s) {
    const std::size_t r = v.radky.at(i);
    switch (v.druh) {
    case RadkyVypisu::Druh::Duplicity: {
        char buf[24];
        s.append(buf, std::to_chars(buf, buf + sizeof buf, r).ptr);
        s += "  ";
        break;
    }
    case RadkyVypisu::Druh::PrekracDelku:
        s += t.Bunka(0, r);
        s += "  ";
        break;
    case RadkyVypisu::Druh::Jedinecne:
        break;
    }
    s += t.Pole(v.sloupec, r);
}

std::string TextVypisu(const Tabulka& t, const RadkyVypisu& v) {
    // Reserved at its largest at once: growing by copies touches fresh memory at every doubling.
    std::size_t delka = 0;
    for (const std::uint32_t r : v.radky) delka += DelkaRadku(t, v.druh, r, t.Pole(v.sloupec, r).size()) + 2;
    std::string s;
    s.reserve(delka);
    for (std::size_t i = 0; i < v.radky.size(); ++i) {
        PridatRadekVypisu(t, v, i, s);
        s += "\r\n";
    }
    return s;
}

} // namespace tabulon
