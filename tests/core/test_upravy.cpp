// The bulk edits, value by value and over a column.
#include <gtest/gtest.h>

#include "pomocne.h"
#include "upravy.h"

namespace {

using namespace tabulon;
using test::Bunky;
using test::Cist;
using test::Mrizka;

// Positions count from 1. A count that runs past the end removes what is there, so 10 characters
// from position 2 of "abcdef" leave "a", and a position behind the text changes nothing.
TEST(Upravy, DeleteCharacters) {
    struct Pripad {
        const char* x;
        Misto m;
        std::size_t n, p;
        const char* vysledek;
    } pripady[] = {
        {"abcd", Misto::Zepredu, 3, 1, "d"},   {"ab", Misto::Zepredu, 3, 1, ""},     {"abc", Misto::Zepredu, 3, 1, ""},
        {"abcd", Misto::Zezadu, 3, 1, "a"},    {"abc", Misto::Zezadu, 3, 1, ""},     {"", Misto::Zepredu, 1, 1, ""},
        {"abcdef", Misto::Pozice, 2, 2, "adef"}, {"abcdef", Misto::Pozice, 10, 2, "a"},
        {"abcdef", Misto::Pozice, 2, 6, "abcde"}, {"a", Misto::Pozice, 2, 2, "a"},  {"ab", Misto::Pozice, 1, 2, "a"},
    };
    for (const auto& p : pripady) EXPECT_EQ(SmazatZnaky(p.x, p.m, p.n, p.p), p.vysledek) << p.x;
}

TEST(Upravy, ShortenInsertAndDecimals) {
    // The flag chooses which end is kept: true keeps the first characters, false the last. Shorter
    // texts stay whole.
    EXPECT_EQ(Zkratit("abcdef", true, 3), "abc");
    EXPECT_EQ(Zkratit("abcdef", false, 3), "def");
    EXPECT_EQ(Zkratit("ab", true, 3), "ab");
    EXPECT_EQ(Zkratit("ab", false, 3), "ab");
    EXPECT_EQ(Zkratit("ab", false, 0), "");

    struct Vlozeni {
        const char* x;
        Misto m;
        std::size_t p;
        const char* vysledek;
    } vlozeni[] = {
        {"abcd", Misto::Pozice, 3, "abXcd"}, {"abcd", Misto::Pozice, 10, "abcdX"}, {"abcd", Misto::Pozice, 5, "abcdX"},
        {"abcd", Misto::Pozice, 1, "Xabcd"}, {"", Misto::Pozice, 4, "X"},          {"ab", Misto::Zepredu, 9, "Xab"},
        {"ab", Misto::Zezadu, 9, "abX"},     {"", Misto::Zezadu, 1, "X"},
    };
    // A position behind the end appends, so 5 and 10 both give "abcdX". Inserting at the front or
    // back ignores the position, as the 9 shows.
    for (const auto& v : vlozeni) EXPECT_EQ(VlozitText(v.x, v.m, "X", v.p), v.vysledek) << v.x << " " << v.p;

    struct Desetinna {
        const char* x;
        std::size_t d;
        const char* vysledek;
    } desetinna[] = {
        {"12", 2, "12,00"}, {"12,5", 2, "12,50"}, {"12,345", 2, "12,345"}, {"", 2, ",00"},
        {"1,2,3", 2, "1,2,3"}, {"12", 0, "12,"},  {"12,", 1, "12,0"},      {"abc", 1, "abc,0"},
    };
    // Decimals are filled up to the wanted count and never cut: "12,345" stays as it is. With a
    // count of 0 the separator is still added.
    for (const auto& d : desetinna) EXPECT_EQ(DoplnitDesetinna(d.x, ',', d.d, '0'), d.vysledek) << d.x;
}

TEST(Upravy, CodesAndNumbers) {
    // The arguments are the count, the digits and the first number. Five numbers from 98 end at
    // 102.
    EXPECT_FALSE(KodySeVejdou(5, 2, 98));  // the last, 102, needs three digits
    EXPECT_TRUE(KodySeVejdou(5, 3, 98));
    EXPECT_TRUE(KodySeVejdou(1, 1, 9));
    EXPECT_FALSE(KodySeVejdou(2, 1, 9));
    // Starting at 0, a hundred numbers end at 99 and just fit two digits.
    EXPECT_TRUE(KodySeVejdou(100, 2, 0));
    EXPECT_FALSE(KodySeVejdou(2, 20, UINT64_MAX));  // the last number would wrap round to 0

    Tabulka t = Cist("N|M\r\na|1\r\nb|\r\nc|3\r\nd|4\r\ne|5\r\n", '|', true);
    GenerovatKody(t, 1, "K", 3, 98);
    // Old values in the column are overwritten by row position, without padding, unlike the
    // three-digit codes. The names in row 0 stay.
    Cislovat(t, 2, 0);
    EXPECT_EQ(Bunky(t), (Mrizka{{"", "N", "M"}, {"1", "K098", "0"}, {"2", "K099", "1"}, {"3", "K100", "2"},
                                {"4", "K101", "3"}, {"5", "K102", "4"}}));
}

TEST(Upravy, ColumnOperationsTouchOnlyTheirColumn) {
    Tabulka t = Cist("N|M|O\r\nA|1|x\r\nB||y\r\n", '|', true);
    // Field 2 is added to the end of field 1 and keeps its own text: A and 1 give A1, while B and
    // an empty field stay B.
    PripojitSloupec(t, 1, 2);
    SmazatZnaky(t, 3, Misto::Zepredu, 1, 1);
    VlozitText(t, 2, Misto::Zezadu, "!", 1);
    EXPECT_EQ(Bunky(t), (Mrizka{{"", "N", "M", "O"}, {"1", "A1", "1!", ""}, {"2", "B", "!", ""}}));
    // Length 0 empties the cells but not the field name.
    Zkratit(t, 1, true, 0);
    DoplnitDesetinna(t, 3, '.', 1, '5');
    EXPECT_EQ(Bunky(t), (Mrizka{{"", "N", "M", "O"}, {"1", "", "1!", ".5"}, {"2", "", "!", ".5"}}));
}

} // namespace
