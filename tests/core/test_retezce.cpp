/*
 * Runs the string helpers for padding, searching, replacing, checking and splitting against small
 * tables of inputs and exact results. In the parameterized tests a struct holds one input with its
 * expected values and the TEST_P body runs once per row, so a new case is usually just a new row.
 * Accented text goes through test::W first, because the helpers count and compare single bytes.
 */
#include <gtest/gtest.h>

#include "pomocne.h"
#include "retezce.h"

namespace tabulon {
namespace {

using test::W;

// One row serves both fillers, since spaces and zeros must share the same layout. In zarovnani 0
// keeps the text left, 1 centres it and 2 moves it right.
struct Doplneni {
    std::string text;
    int sirka;
    int zarovnani;
    std::string mezery;
    std::string nuly;
};

class DoplnTest : public ::testing::TestWithParam<Doplneni> {};

TEST_P(DoplnTest, FitsTheTextToTheWidth) {
    const auto& p = GetParam();
    EXPECT_EQ(DoplnMezery(p.text, p.sirka, p.zarovnani), p.mezery);
    EXPECT_EQ(DoplnNuly(p.text, p.sirka, p.zarovnani), p.nuly);
}

// For "abc" in width 6, centred, three fillers are split as one left and two right. A width of
// zero or less gives an empty text.
INSTANTIATE_TEST_SUITE_P(Pripady, DoplnTest, ::testing::Values(
    // Too long: cut to the first w characters whatever the alignment.
    Doplneni{"abc", 2, 0, "ab", "ab"}, Doplneni{"abc", 2, 1, "ab", "ab"}, Doplneni{"abc", 2, 2, "ab", "ab"},
    Doplneni{"abc", 3, 1, "abc", "abc"}, Doplneni{"abc", 3, 2, "abc", "abc"},
    Doplneni{"abc", 6, 0, "abc   ", "abc000"},
    Doplneni{"abc", 6, 1, " abc  ", "0abc00"},  // the odd filler goes right
    Doplneni{"abc", 7, 1, "  abc  ", "00abc00"},
    Doplneni{"abc", 6, 2, "   abc", "000abc"},
    Doplneni{"7", 3, 2, "  7", "007"},
    Doplneni{"", 3, 1, "   ", "000"},
    Doplneni{"abc", 0, 0, "", ""}, Doplneni{"abc", -4, 2, "", ""}));

TEST(Retezce, OpakujZnak) {
    EXPECT_EQ(OpakujZnak('-', 3), "---");
    EXPECT_EQ(OpakujZnak('x', 1), "x");
    EXPECT_EQ(OpakujZnak('x', 0), "");
    // A negative count means nothing to repeat; taken as an unsigned size it would be huge.
    EXPECT_EQ(OpakujZnak('x', -5), "");
}

TEST(Retezce, PosledniPozice) {
    // Positions count from 1 so that 0 can mean not found: the last point of "a.b.c" has index 3
    // and gives 4.
    EXPECT_EQ(PosledniPozice('.', "a.b.c"), 4u);
    EXPECT_EQ(PosledniPozice('.', "abc"), 0u);
    EXPECT_EQ(PosledniPozice('.', ""), 0u);
    EXPECT_EQ(PosledniPozice('.', "."), 1u);
    EXPECT_EQ(PosledniPozice('\\', "C:\\Data\\adresy.csv"), 8u);
}

TEST(Retezce, NahradZnak) {
    EXPECT_EQ(NahradZnak("1.5.2", '.', ','), "1,5,2");
    EXPECT_EQ(NahradZnak("abc", '.', ','), "abc");
    EXPECT_EQ(NahradZnak("", '.', ','), "");
}

// The second flag also admits minus and comma but looks at characters only, so "," passes without
// being a number. An empty text passes both checks.
struct Znaky {
    std::string text;
    bool cislice;
    bool ciselne;
};

class ZnakyTest : public ::testing::TestWithParam<Znaky> {};

TEST_P(ZnakyTest, ChecksByteValues) {
    EXPECT_EQ(JenCislice(GetParam().text), GetParam().cislice);
    EXPECT_EQ(JenCiselneZnaky(GetParam().text), GetParam().ciselne);
}

// The text with a NUL needs its length given, and its literal is split because "\02" would read as
// one octal escape.
INSTANTIATE_TEST_SUITE_P(Pripady, ZnakyTest, ::testing::Values(
    Znaky{"", true, true}, Znaky{"0123456789", true, true}, Znaky{"-1,5", false, true},
    Znaky{"1.5", false, false}, Znaky{"12 ", false, false}, Znaky{"+1", false, false},
    Znaky{",", false, true}, Znaky{"1a", false, false}, Znaky{std::string("1\0" "2", 3), false, false},
    Znaky{"\xB2", false, false}));  // superscript two is no digit

TEST(Retezce, BezDiakritikyFoldsExactlyTheTable) {
    EXPECT_EQ(BezDiakritiky(W("Žťčýůň")), "Ztcyun");
    EXPECT_EQ(BezDiakritiky(W("Příliš žluťoučký kůň úpěl ďábelské ódy")), "Prilis zlutoucky kun upel dabelske ody");
    EXPECT_EQ(BezDiakritiky(W("ÁČĎÉĚÍŇÓŘŠŤÚÝŽ äëöőüű")), "ACDEEINORSTUYZ aeoouu");
    // Not in the table: these capitals and the Slovak letters stay.
    const std::string zustavaji = W("ŮÄËÖŐÜŰĹĺĽľŔŕ");
    EXPECT_EQ(BezDiakritiky(zustavaji), zustavaji);
    // The texts above cover 15 small Czech letters, 14 capitals and the six of "äëöőüű", 35 in
    // all. A count of 35 over all bytes therefore proves that nothing else changes.
    int zmeneno = 0;
    for (int b = 0; b < 256; ++b) {
        const std::string s(1, static_cast<char>(b));
        if (BezDiakritiky(s) != s) ++zmeneno;
    }
    EXPECT_EQ(zmeneno, 35);
}

struct Deleni {
    std::string radek;
    char oddelovac;
    std::vector<std::string> pole;
};

class RozdelTest : public ::testing::TestWithParam<Deleni> {};

TEST_P(RozdelTest, GivesOneMoreFieldThanSeparators) {
    // The old entry must disappear: the list is replaced, not appended to.
    std::vector<std::string> seznam{"stale"};
    RozdelRadek(GetParam().radek, GetParam().oddelovac, seznam);
    EXPECT_EQ(seznam, GetParam().pole);
}

// An empty line has no separator and still gives one empty field; a separator at the end adds an
// empty field after it. Quotes and blanks are plain data.
INSTANTIATE_TEST_SUITE_P(Pripady, RozdelTest, ::testing::Values(
    Deleni{"a||b", '|', {"a", "", "b"}},
    Deleni{"", '|', {""}},
    Deleni{"a|", '|', {"a", ""}},
    Deleni{"|", '|', {"", ""}},
    Deleni{" a | \"b\" ", '|', {" a ", " \"b\" "}},
    Deleni{"a|b\tc", '\t', {"a|b", "c"}},
    Deleni{"x;y;", ';', {"x", "y", ""}}));

} // namespace
} // namespace tabulon
