// Sorting by a field and restoring the file order.
#include <gtest/gtest.h>

#include <random>

#include "pomocne.h"
#include "trideni.h"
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
void Referencni(Tabulka& t, long l, long r, std::size_t c) {
    if (r < l) return;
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
    if (l < j) Referencni(t, l, j, c);
    if (i < r) Referencni(t, i, r, c);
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
