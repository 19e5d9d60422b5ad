// Sorting by a field and restoring the file order.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "chyby.h"
#include "pomocne.h"
#include "trideni.h"
#include "trideni_omezene.h"
#include "zaznamy.h"

namespace {

using namespace tabulon;
using test::Cist;
using test::Sloupec;
using test::W;

Tabulka ZeSloupce(const std::vector<std::string>& hodnoty) {
    std::string soubor;
    for (const auto& h : hodnoty) soubor += h + "|#\r\n";
    return Cist(soubor);
}

// The quicksort as the editor has always run it: plain recursion, whole rows exchanged in
// place, texts compared as unsigned bytes. The fast sort must leave equal values exactly so.
// `hloubka` is this call's level (the first call 1); `nejhlubsi` gets the deepest one reached.
void Referencni(Tabulka& t, long l, long r, std::size_t c, int hloubka, int& nejhlubsi) {
    if (r < l) return;
    nejhlubsi = std::max(nejhlubsi, hloubka);
    const std::string p = t.Bunka(c, static_cast<std::size_t>((l + r) / 2));
    auto text = [&](long i) { return t.Bunka(c, static_cast<std::size_t>(i)); };
    auto mensi = [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    };
    long i = l, j = r;
    do {
        while (mensi(text(i), p)) ++i;
        while (mensi(p, text(j))) --j;
        if (i <= j) {
            t.VymenitRadky(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
            ++i;
            --j;
        }
    } while (i <= j);
    if (l < j) Referencni(t, l, j, c, hloubka + 1, nejhlubsi);
    if (i < r) Referencni(t, i, r, c, hloubka + 1, nejhlubsi);
}

void Referencni(Tabulka& t, long l, long r, std::size_t c) {
    int nejhlubsi = 0;
    Referencni(t, l, r, c, 1, nejhlubsi);
}

// Orders of n keys; in those the quicksort splits badly each pass puts only an element or two
// in place.
struct Rada {
    const char* nazev;
    std::function<int(int i, int n)> klic;
    bool deliDobre;  // the plain quicksort stays within the depth bound
};
const Rada kRady[] = {
    {"ascending then descending", [](int i, int n) { return i < n / 2 ? i : n - 1 - i; }, false},
    {"two interleaved runs", [](int i, int n) { return i < n / 2 ? 2 * i : 2 * (i - n / 2) + 1; }, false},
    {"organ pipe", [](int i, int n) { return i < n / 2 ? 2 * i : 2 * (n - 1 - i) + 1; }, false},
    {"all equal", [](int, int) { return 7; }, true},
    {"ascending, each key thrice", [](int i, int) { return i / 3; }, true},
    {"descending, each key thrice", [](int i, int n) { return (n - i) / 3; }, true},
    {"random, few keys", [](int i, int) { return static_cast<int>((i * 2654435761u) >> 16) % 50; }, true},
    // Ordinary data: mostly distinct values, some repeated.
    {"random, many keys", [](int i, int n) { return static_cast<int>(((i + 1) * 2654435761u) >> 8) % (n / 3); }, true},
};

std::string TextKlice(int k) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08d", k);
    return buf;
}

TEST(Trideni, OrderIsByUnsignedBytes) {
    Tabulka t = ZeSloupce({"9", "10", "b", "A", "a", "B", W("č"), ""});
    SetriditRadky(t, 1, t.PocetRadku() - 1, 1);
    EXPECT_EQ(Sloupec(t, 1), (std::vector<std::string>{"", "10", "9", "A", "B", "a", "b", W("č")}));
    // Whole rows move with their numbers; the name row stays.
    EXPECT_EQ(Sloupec(t, 0), (std::vector<std::string>{"8", "2", "1", "4", "6", "5", "3", "7"}));
    EXPECT_EQ(t.Pole(1, 0), "Pole 1");
}

TEST(Trideni, EqualKeysEndAsTheClassicQuicksortLeavesThem) {
    std::mt19937 nahoda(7);
    // Few distinct values, shared long prefixes and embedded zero bytes make ties and prefix
    // collisions common.
    const std::vector<std::string> slova{"", "a", "ab", "abcdefgh", "abcdefghi", "abcdefghj", std::string("ab\0", 3),
                                         "B", W("Čáp"), "abcdefgh\xff", "zz", "abcdefghijklmnop",
                                         "abcdefghijklmnopq", "abcdefghijklmnoq", std::string("abcdefghijklmno\0", 16),
                                         std::string("abcdefghijklmnop\0", 17), "abcdefghijklmnop\xff"};
    for (int kolo = 0; kolo < 40; ++kolo) {
        std::vector<std::string> hodnoty(1 + nahoda() % 300);
        for (auto& h : hodnoty) h = slova[nahoda() % (kolo % 2 ? 3 : slova.size())];
        Tabulka a = ZeSloupce(hodnoty), b = ZeSloupce(hodnoty);
        SetriditRadky(a, 1, a.PocetRadku() - 1, 1);
        Referencni(b, 1, static_cast<long>(b.PocetRadku()) - 1, 1);
        ASSERT_EQ(Sloupec(a, 0), Sloupec(b, 0)) << "round " << kolo;
    }
}

TEST(Trideni, CommonOrdersSortAsTheClassicQuicksortWhereItSplitsWell) {
    const int n = 3000;
    for (const Rada& rada : kRady) {
        SCOPED_TRACE(rada.nazev);
        std::vector<std::string> hodnoty;
        for (int i = 0; i < n; ++i) hodnoty.push_back(TextKlice(rada.klic(i, n)));
        Tabulka a = ZeSloupce(hodnoty), b = ZeSloupce(hodnoty);
        SetriditRadky(a, 1, n, 1);
        int nejhlubsi = 0;
        Referencni(b, 1, n, 1, 1, nejhlubsi);
        EXPECT_EQ(nejhlubsi <= HloubkaTrideni(n), rada.deliDobre) << "depth " << nejhlubsi;
        EXPECT_EQ(Sloupec(a, 1), Sloupec(b, 1));  // sorted, every value kept
        // Where the quicksort never went past the bound, equal values end exactly as it leaves them.
        if (rada.deliDobre) {
            EXPECT_EQ(Sloupec(a, 0), Sloupec(b, 0));
        }
    }
}

TEST(Trideni, BadlySplitOrdersTakeNLogNComparisons) {
    // The plain quicksort needs about n * n / 4 comparisons here (10^8); heapsort takes over a
    // range that is still unsorted 3 log2 n levels down.
    const int n = 20000;
    const double nLogN = n * std::log2(n);
    for (const Rada& rada : kRady) {
        SCOPED_TRACE(rada.nazev);
        std::vector<std::pair<int, int>> a;  // key, position: shows where equal keys end
        for (int i = 0; i < n; ++i) a.emplace_back(rada.klic(i, n), i);
        std::uint64_t porovnani = 0;
        std::vector<std::size_t> hlaseni;  // elements in place, as the progress bar shows them
        TriditOmezene(
            a.data(), a.size(),
            [&](const std::pair<int, int>& x, const std::pair<int, int>& y) {
                ++porovnani;
                return x.first < y.first ? -1 : (x.first > y.first ? 1 : 0);
            },
            [&](std::size_t hotovo) { hlaseni.push_back(hotovo); });
        EXPECT_TRUE(std::is_sorted(hlaseni.begin(), hlaseni.end()));
        ASSERT_FALSE(hlaseni.empty());
        EXPECT_EQ(hlaseni.back(), static_cast<std::size_t>(n));
        EXPECT_TRUE(std::is_sorted(a.begin(), a.end(), [](auto& x, auto& y) { return x.first < y.first; }));
        EXPECT_LT(static_cast<double>(porovnani), 8 * nLogN);
    }
}

TEST(Trideni, ProgressReachesTheEndAndAStopLeavesTheTableAsItWas) {
    // Enough rows for reports while the keys are made, while they are sorted and before the
    // rows move; a stop at any of them leaves every row where it was. The restore starts from
    // the sorted table.
    const int n = 200000;
    std::vector<std::string> hodnoty;
    for (int i = 0; i < n; ++i) hodnoty.push_back(TextKlice(static_cast<int>((i * 2654435761u) >> 16) % 50));
    Tabulka setrideny = ZeSloupce(hodnoty);
    SetriditRadky(setrideny, 1, n, 1);
    struct Prikaz {
        const char* nazev;
        Tabulka puvodni;
        std::function<void(Tabulka&, const Prubeh&)> provest;
    };
    const Prikaz prikazy[] = {
        {"sort", ZeSloupce(hodnoty), [&](Tabulka& t, const Prubeh& p) { SetriditRadky(t, 1, n, 1, p); }},
        {"restore", setrideny, [](Tabulka& t, const Prubeh& p) { ObnovitPoradi(t, p); }},
    };
    for (const Prikaz& prikaz : prikazy) {
        SCOPED_TRACE(prikaz.nazev);
        std::vector<std::pair<std::uint64_t, std::uint64_t>> hlaseni;
        {
            Tabulka t = prikaz.puvodni;
            prikaz.provest(t, [&](std::uint64_t hotovo, std::uint64_t celkem) {
                hlaseni.emplace_back(hotovo, celkem);
                return true;
            });
        }
        ASSERT_GE(hlaseni.size(), 10u);
        for (std::size_t i = 1; i < hlaseni.size(); ++i) {
            EXPECT_LE(hlaseni[i - 1].first, hlaseni[i].first);
            EXPECT_EQ(hlaseni[i].second, hlaseni[0].second);
        }
        EXPECT_EQ(hlaseni.back().first, hlaseni.back().second);
        for (const std::size_t zastavit : {std::size_t{0}, hlaseni.size() / 2, hlaseni.size() - 1}) {
            SCOPED_TRACE(zastavit);
            Tabulka t = prikaz.puvodni;
            std::size_t volani = 0;
            EXPECT_THROW(prikaz.provest(t, [&](std::uint64_t, std::uint64_t) { return volani++ < zastavit; }), Preruseno);
            EXPECT_EQ(Sloupec(t, 0), Sloupec(prikaz.puvodni, 0));
        }
    }
}

TEST(Trideni, OrderedReversedAndEqualInputs) {
    const int n = 100000;
    std::vector<std::vector<std::string>> vstupy(3);
    for (int i = 0; i < n; ++i) {
        vstupy[0].push_back(std::to_string(1000000 + i));
        vstupy[1].push_back(std::to_string(2000000 - i));
        vstupy[2].push_back("same");
    }
    for (const auto& hodnoty : vstupy) {
        Tabulka t = ZeSloupce(hodnoty);
        SetriditRadky(t, 1, t.PocetRadku() - 1, 1);
        const auto s = Sloupec(t, 1);
        EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
    }
}

TEST(Trideni, RestoreBringsBackTheFileOrder) {
    Tabulka t = ZeSloupce({"d", "b", "e", "a", "c", "f", "a", "b", "g", "h", "i"});
    SetriditRadky(t, 1, t.PocetRadku() - 1, 1);
    PridatZaznam(t);
    t.NastavitBunku(1, 12, "new");
    SetriditRadky(t, 1, t.PocetRadku() - 1, 1);
    ObnovitPoradi(t);
    EXPECT_EQ(Sloupec(t, 1), (std::vector<std::string>{"d", "b", "e", "a", "c", "f", "a", "b", "g", "h", "i", "new"}));
    EXPECT_EQ(Sloupec(t, 0), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
}

TEST(Trideni, RestoreAfterDeletingInASortedTable) {
    // Rows then carry numbers 5, 2, 3, 4 (after deleting row 2 of 5 sorted as 5,1,4,2,3).
    Tabulka t = ZeSloupce({"a", "b", "c", "d", "e"});
    const std::uint32_t cisla[] = {5, 1, 4, 2, 3};
    for (std::size_t r = 1; r <= 5; ++r) t.NastavitCisloZaznamu(r, cisla[r - 1]);
    SmazatZaznam(t, 2);
    ObnovitPoradi(t);
    EXPECT_EQ(Sloupec(t, 0), (std::vector<std::string>{"2", "3", "4", "5"}));
    EXPECT_EQ(Sloupec(t, 1), (std::vector<std::string>{"c", "d", "e", "a"}));
}

TEST(Trideni, RestoreKeysHaveTheDigitsOfTheRowCount) {
    // 9 records: keys of two digits, so 123 reads as 12 and ties with a real 12 are broken by
    // the positions as text.
    {
        Tabulka t = ZeSloupce({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
        const std::uint32_t cisla[] = {123, 12, 5, 1, 9, 7, 6, 3, 2};
        for (std::size_t r = 1; r <= 9; ++r) t.NastavitCisloZaznamu(r, cisla[r - 1]);
        ObnovitPoradi(t);
        EXPECT_EQ(Sloupec(t, 0), (std::vector<std::string>{"1", "2", "3", "5", "6", "7", "9", "123", "12"}));
    }
    // Equal numbers: positions 1, 10, 12, 2 compare as text, so 10 and 12 come before 2.
    {
        std::vector<std::string> h;
        for (int i = 1; i <= 12; ++i) h.push_back(std::to_string(i));
        Tabulka t = ZeSloupce(h);
        for (std::size_t r = 1; r <= 12; ++r) t.NastavitCisloZaznamu(r, r == 1 || r == 2 || r == 10 || r == 12 ? 1 : 50);
        ObnovitPoradi(t);
        EXPECT_EQ(Sloupec(t, 1), (std::vector<std::string>{"1", "10", "12", "2", "11", "3", "4", "5", "6", "7", "8", "9"}));
    }
    // An empty record number counts as zero.
    {
        Tabulka t = ZeSloupce({"a", "b"});
        t.NastavitBunku(0, 2, "");
        ObnovitPoradi(t);
        EXPECT_EQ(Sloupec(t, 1), (std::vector<std::string>{"b", "a"}));
    }
}

} // namespace
