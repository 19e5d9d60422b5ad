// Listings and sums over a field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <random>

#include "chyby.h"
#include "pomocne.h"
#include "trideni.h"
#include "vypisy.h"

namespace {

using namespace tabulon;
using test::Cist;
using test::W;

// Builds a table whose field 1 holds `hodnoty`, with `hodnoty[i]` in row i + 1, because the first
// line of the text becomes the name row 0. The constant second field keeps a row with an empty
// value from being a blank line in the file.
Tabulka ZeSloupce(const std::vector<std::string>& hodnoty, const std::string& nazev = "Pole") {
    std::string soubor = nazev + "|X\r\n";
    for (const auto& h : hodnoty) soubor += h + "|x\r\n";
    return Cist(soubor, '|', true);
}

TEST(Vypisy, DuplicatesAndDistinctValuesIgnoreLetterCase) {
    const Tabulka t = ZeSloupce({"Praha", "praha", "Brno", "PRAHA", W("Čáp"), W("čÁP")});
    // Every member of a group is listed, the first one included, with its own spelling. Brno in
    // row 3 stands alone, so the number 3 is skipped.
    EXPECT_EQ(VypisDuplicit(t, 1), W("1  Praha\r\n2  praha\r\n4  PRAHA\r\n5  Čáp\r\n6  čÁP\r\n"));
    // Each group gives one line, spelled as its first occurrence: "Praha" stands for rows 1, 2 and
    // 4.
    EXPECT_EQ(VypisJedinecnych(t, 1), W("Praha\r\nBrno\r\nČáp\r\n"));

    const Tabulka prazdne = ZeSloupce({"", "a", "", ""});
    // Empty values form a group like any other, so their lines are just the number and two blanks.
    EXPECT_EQ(VypisDuplicit(prazdne, 1), "1  \r\n3  \r\n4  \r\n");
    EXPECT_EQ(VypisJedinecnych(prazdne, 1), "\r\na\r\n");

    // With no repeated value, or a single row, the listing is empty text rather than a message.
    EXPECT_EQ(VypisDuplicit(ZeSloupce({"a", "b"}), 1), "");
    EXPECT_EQ(VypisDuplicit(ZeSloupce({"a"}), 1), "");
}

TEST(Vypisy, DuplicatesCountRowPositionsOverLengthShowsRecordNumbers) {
    Tabulka t = ZeSloupce({"bbbb", "a", "ccc", "a"});
    // The first pass swaps rows 1 and 4 around the middle value "a", which puts record 4 before
    // record 2. The expected texts below rely on that order of equal values.
    SetriditRadky(t, 1, 4, 1);  // a, a, bbbb, ccc with numbers 4, 2, 1, 3
    // The numbers 1 and 2 are row positions; the same two rows carry the record numbers 4 and 2.
    EXPECT_EQ(VypisDuplicit(t, 1), "1  a\r\n2  a\r\n");
    // The limit itself is still allowed: "ccc" has length 3 and is not listed, "bbbb" has 4 and
    // is. The number shown is the record number, 1, although the row now stands third.
    EXPECT_EQ(VypisPrekracDelku(t, 1, 3), "1  bbbb\r\n");
    EXPECT_EQ(VypisPrekracDelku(t, 1, 1), "1  bbbb\r\n3  ccc\r\n");
    // With the limit 0 every value that is not empty is listed, in the current row order.
    EXPECT_EQ(VypisPrekracDelku(t, 1, 0), "4  a\r\n2  a\r\n1  bbbb\r\n3  ccc\r\n");
    EXPECT_EQ(VypisPrekracDelku(t, 1, 4), "");
}

TEST(Vypisy, ManyValuesGroupAsALowerCaseMapGroupsThem) {
    // Thousands of groups (the group table grows several times), values differing only in
    // letter case, accented capitals, long shared beginnings and empty values.
    std::mt19937 nahoda(11);
    const std::vector<std::string> casti{"a", "A", W("č"), W("Č"), "bb", "BB", "x", W("ž"), W("Ž"), ""};
    std::vector<std::string> hodnoty;
    for (int i = 0; i < 40000; ++i) {
        // About two values in three get the shared beginning, so they can be told apart only by
        // bytes far from the start.
        std::string h = nahoda() % 3 ? "prefix-shared-by-many-" : "";
        for (unsigned k = nahoda() % 4; k > 0; --k) h += casti[nahoda() % casti.size()];
        h += std::to_string(nahoda() % 5000);
        hodnoty.push_back(nahoda() % 50 ? h : "");
    }
    const Tabulka t = ZeSloupce(hodnoty);
    // The expected listings come from a plain map keyed by the lower-cased value. A first pass
    // counts each group, because the first member of a group can be recognised as a duplicate only
    // once the later ones are known.
    std::map<std::string, int> pocty;
    for (const auto& h : hodnoty) ++pocty[cp1250::NaMala(h)];
    std::string duplicity, jedinecne;
    std::map<std::string, bool> videno;
    for (std::size_t i = 0; i < hodnoty.size(); ++i) {
        const std::string mala = cp1250::NaMala(hodnoty[i]);
        // Row 0 holds the names, so value i stands in row i + 1.
        if (pocty[mala] > 1) duplicity += std::to_string(i + 1) + "  " + hodnoty[i] + "\r\n";
        // A key not seen before is inserted as false, so only the first spelling of each group
        // gets here. The flag is therefore set after this test.
        if (!videno[mala]) jedinecne += hodnoty[i] + "\r\n";
        videno[mala] = true;
    }
    EXPECT_EQ(VypisDuplicit(t, 1), duplicity);
    EXPECT_EQ(VypisJedinecnych(t, 1), jedinecne);
}

TEST(Vypisy, RowListingsKnowTheirLongestLinesReportProgressAndStop) {
    // Values grow with the row; the longest lines are found while the rows are searched.
    const int n = 200000;
    std::vector<std::string> hodnoty;
    // Lengths run from 1 to 200, a thousand rows each, and the letter alternates between a and b.
    // That makes 400 distinct values of 500 rows each, so every row is a duplicate.
    for (int i = 0; i < n; ++i) hodnoty.push_back(std::string(1 + i / 1000, 'a' + i % 2));
    const Tabulka t = ZeSloupce(hodnoty);
    struct Vypis {
        const char* nazev;
        // The listings take different arguments; wrapping each one behind the progress callback
        // lets a single loop check them all.
        std::function<RadkyVypisu(const Prubeh&)> najit;
    };
    const Vypis vypisy[] = {
        {"duplicates", [&](const Prubeh& p) { return NajitDuplicity(t, 1, p); }},
        {"distinct", [&](const Prubeh& p) { return NajitJedinecne(t, 1, p); }},
        {"over length", [&](const Prubeh& p) { return NajitPrekracDelku(t, 1, 0, p); }},
    };
    for (const Vypis& v : vypisy) {
        SCOPED_TRACE(v.nazev);
        std::uint64_t posledni = 0, celkem = 0;
        std::size_t volani = 0;
        // The callback returns true to let the search go on. The reported position may repeat but
        // must not go back.
        const RadkyVypisu radky = v.najit([&](std::uint64_t hotovo, std::uint64_t z) {
            EXPECT_GE(hotovo, posledni);
            posledni = hotovo;
            celkem = z;
            ++volani;
            return true;
        });
        EXPECT_GE(volani, 3u);
        EXPECT_LE(posledni, celkem);
        // The text is the lines in order.
        std::string text;
        // `PridatRadekVypisu` appends a line without its line end, so the loop adds it. Joined
        // this way the lines must equal what `TextVypisu` gives in one piece.
        for (std::size_t i = 0; i < radky.radky.size(); ++i) {
            PridatRadekVypisu(t, radky, i, text);
            text += "\r\n";
        }
        EXPECT_EQ(text, TextVypisu(t, radky));
        // The longest lines by their length, longest first.
        ASSERT_EQ(radky.nejdelsi.size(), kNejdelsichRadku);
        // Lengths are measured on the finished lines, so the digits of the row or record number
        // count as well as the value.
        std::vector<std::size_t> delky;
        for (std::size_t i = 0; i < radky.radky.size(); ++i) {
            std::string s;
            PridatRadekVypisu(t, radky, i, s);
            delky.push_back(s.size());
        }
        std::vector<std::size_t> serazene = delky;
        // Sorting through reverse iterators puts the longest first.
        std::sort(serazene.rbegin(), serazene.rend());
        // Only lengths are compared, not line indexes: many lines tie for the longest, and any of
        // them may be named.
        for (std::size_t k = 0; k < kNejdelsichRadku; ++k) EXPECT_EQ(delky[radky.nejdelsi[k]], serazene[k]) << k;
        // Asked to stop, the listing throws rather than give part of its lines.
        std::size_t zbyva = volani / 2;
        EXPECT_THROW(v.najit([&](std::uint64_t, std::uint64_t) { return zbyva-- > 0; }), Preruseno);
    }
    // The longest value of each field reads every row too.
    std::size_t volani = 0;
    // The condition is true on each call and serves to count the reports. The last rows have
    // length 1 + 199999 / 1000 = 200.
    EXPECT_EQ(VypisDelkyPoli(t, [&](std::uint64_t, std::uint64_t) { return ++volani > 0; }), "Pole   200\r\nX   1\r\n");
    EXPECT_GE(volani, 3u);
    EXPECT_THROW(VypisDelkyPoli(t, [](std::uint64_t, std::uint64_t) { return false; }), Preruseno);
}

TEST(Vypisy, LengthsAndNames) {
    const Tabulka t = Cist(W("Jméno||Prázdné\r\nAnna|Brno|\r\nBořek|Zlín nad Dřevnicí|\r\n"), '|', true);
    // Names do not count towards the length: "Prázdné" has seven letters but only empty values,
    // hence 0. The nameless field still gets its line.
    EXPECT_EQ(VypisDelkyPoli(t), W("Jméno   5\r\n   17\r\nPrázdné   0\r\n"));
    EXPECT_EQ(VypisNazvuPoli(t), W("Jméno\r\n\r\nPrázdné\r\n"));
    EXPECT_EQ(MaxDelkaPole(t, 2), 17u);
    // Column 0 holds the record numbers, here 1 and 2, so its longest value is one digit.
    EXPECT_EQ(MaxDelkaPole(t, 0), 1u);
    // A table without any rows gives 0 instead of failing.
    EXPECT_EQ(MaxDelkaPole(Tabulka(), 1), 0u);
}

TEST(Vypisy, FieldNamesInMessagesShowControlCharactersEscaped) {
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // "\x01b" would be one escape that swallows the b.
    Tabulka t = ZeSloupce({"1", "2"}, "a\x01" "b");
    EXPECT_EQ(ZpravaBezDuplicit(t.Pole(1, 0)), W("Ve slouci a\\x01b nebyly nalezeny žádné duplicitní výrazy."));
    EXPECT_EQ(SoucetCelehoCisla(t, 1), W("Součet pole \"a\\x01b\":        3\r\n\r\nPočet polí s chybným výrazem: 0"));
}

TEST(Vypisy, NumbersAreReadStrictly) {
    // An empty optional means the text is refused. One comma or point is accepted and digits may
    // be missing on one side of it, but not on both; a minus may only come first. A plus, blanks
    // and an exponent are refused.
    struct Pripad {
        const char* text;
        std::optional<double> hodnota;
    } realna[] = {
        {"12", 12},    {"-3,5", -3.5}, {"1.5", 1.5},      {",5", 0.5},         {"7,", 7},           {"-", {}},
        {",", {}},     {"1,2,3", {}},  {"1-2", {}},       {"--1", {}},         {"1 000", {}},       {"+4", {}},
        {"1e5", {}},   {"", {}},       {"-,5", -0.5},     {"1.2,3", {}},       {"00012,50", 12.5},
    };
    // Comparing doubles for equality is sound here, as every expected value, such as 12.5 or -0.5,
    // is exact in binary.
    for (const auto& p : realna) EXPECT_EQ(CistRealneCislo(p.text), p.hodnota) << p.text;

    // Whole numbers are digits only, without a sign. The limit of 2147483647 applies to the value
    // and not to the count of digits, so a 1 after twenty zeros is still 1.
    struct Cele {
        const char* text;
        std::optional<std::int32_t> hodnota;
    } cela[] = {
        {"10", 10}, {"007", 7}, {"-5", {}}, {"1.5", {}}, {"abc", {}}, {"", {}}, {"2147483647", 2147483647},
        {"2147483648", {}}, {"000000000000000000001", 1}, {"99999999999999999999999", {}},
    };
    for (const auto& p : cela) EXPECT_EQ(CistCeleCislo(p.text), p.hodnota) << p.text;
}

TEST(Vypisy, GeneralNumberFormat) {
    // The form has at most 15 significant digits, a decimal comma and no trailing zeros. The
    // exponent appears from 1E15 up and below 0,00001. So 0.1 + 0.2, in binary slightly over 0.3,
    // prints as 0,3, and negative zero loses its sign.
    struct Pripad {
        double hodnota;
        const char* text;
    } pripady[] = {
        {2.75, "2,75"},
        {0.1 + 0.2, "0,3"},
        {0, "0"},
        {-0.0, "0"},
        {-3.5, "-3,5"},
        {100, "100"},
        {1e20, "1E20"},
        {1.5e-7, "1,5E-7"},
        {0.00001, "0,00001"},
        {0.0000099, "9,9E-6"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {1234567890123456.0, "1,23456789012346E15"},
        {-1.25e-10, "-1,25E-10"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3 * 1000, "666,666666666667"},
        {INFINITY, "INF"},
    };
    for (const auto& p : pripady) EXPECT_EQ(FormatObecny(p.hodnota), p.text) << p.text;
}

TEST(Vypisy, SumTexts) {
    // 10 + 7 = 17; "-5", "1.5" and "abc" are not whole numbers to the reader, so they add nothing
    // and count as three errors.
    EXPECT_EQ(SoucetCelehoCisla(ZeSloupce({"10", "007", "-5", "1.5", "abc"}, "Cena"), 1),
              W("Součet pole \"Cena\":        17\r\n\r\nPočet polí s chybným výrazem: 3"));
    EXPECT_EQ(SoucetRealnehoCisla(ZeSloupce({"1.5", "2,25", "-1", "x"}, "Cena"), 1),
              W("Součet pole \"Cena\":        2,75\r\n\r\nPočet polí s chybným výrazem: 1"));
    // Empty values are neither added nor counted as errors.
    EXPECT_EQ(SoucetRealnehoCisla(ZeSloupce({"", "0,1", "", "0,2"}), 1),
              W("Součet pole \"Pole\":        0,3\r\n\r\nPočet polí s chybným výrazem: 0"));
}

// A whole-number total past 32 bits once wrapped around to a negative or a small number.
TEST(Vypisy, WholeNumberSumDoesNotWrapAround) {
    struct Pripad {
        std::vector<std::string> hodnoty;
        const char* soucet;
        int chyb;
    } pripady[] = {
        {{"2147483647", "1"}, "2147483648", 0},
        {{"2147483647", "2147483647", "2147483647", "5"}, "6442450946", 0},
        {{"2147483647", "2147483647"}, "4294967294", 0},
        // a value beyond 32 bits stays an error, as the value is read
        {{"4294967295", "2147483648", "1"}, "1", 2},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SoucetCelehoCisla(ZeSloupce(p.hodnoty), 1),
                  W("Součet pole \"Pole\":        ") + p.soucet + W("\r\n\r\nPočet polí s chybným výrazem: ") +
                      std::to_string(p.chyb))
            << p.soucet;
    // The ids 1..1000000 of a large file.
    std::string soubor = "Id|X\r\n";
    // The sum is 1000000 * 1000001 / 2 = 500000500000, well past 32 bits.
    for (int i = 1; i <= 1000000; ++i) soubor += std::to_string(i) + "|x\r\n";
    EXPECT_EQ(SoucetCelehoCisla(Cist(soubor, '|', true), 1),
              W("Součet pole \"Id\":        500000500000\r\n\r\nPočet polí s chybným výrazem: 0"));
}

// Past 64 bits the total says that it overflowed instead of giving any number.
TEST(Vypisy, WholeNumberSumOverflowsIntoAMessage) {
    constexpr std::int64_t kMax = INT64_MAX;
    struct Pripad {
        // Starting the total close to the limit reaches it with a few additions. From kMax - 5,
        // adding 2 and 3 lands exactly on the maximum and still fits; one more overflows.
        std::int64_t od;
        std::vector<std::int32_t> hodnoty;
        const char* text;  // empty: overflowed
    } pripady[] = {
        {kMax - 2147483647, {2147483647}, "9223372036854775807"},
        {kMax - 5, {2, 3}, "9223372036854775807"},
        {kMax - 5, {2, 3, 1}, ""},
        {kMax, {1}, ""},
        {kMax, {0}, "9223372036854775807"},
        // once overflowed it stays so, even if later values would fit again
        {kMax - 1, {2147483647, 0, 0}, ""},
    };
    for (const auto& p : pripady) {
        CelySoucet s(p.od);
        for (const std::int32_t v : p.hodnoty) s.Pridat(v);
        // An overflowed total gives empty text, so the text and the flag must agree.
        EXPECT_EQ(s.Text(), p.text) << p.od;
        EXPECT_EQ(s.Pretekl(), *p.text == 0) << p.od;
    }
}

TEST(Vypisy, DecimalSumIsExact) {
    // Values go in as text, since 0,1 has no exact binary form. Between doubles of the size of
    // 10^16 the step is 2, so the 0,01 in the case with the cancelling pair would vanish in a
    // binary sum.
    struct Pripad {
        std::vector<std::string> hodnoty;
        const char* soucet;
        int chyb;
    } pripady[] = {
        {{"0,1", "0,2"}, "0,3", 0},
        {{"0,1", "0,1", "0,1", "0,1", "0,1", "0,1", "0,1", "0,1", "0,1", "0,1"}, "1", 0},
        {{"1,5", "0.25", "0,125", "x"}, "1,875", 1},
        {{"-0,5", "0,25"}, "-0,25", 0},
        {{"-1", "1", "0,000"}, "0", 0},
        {{"7,", ",5", "-,5", "00012,50"}, "19,5", 0},
        // a large value and its negation cancel without losing the cent between them
        {{"10000000000000000", "0,01", "-10000000000000000"}, "0,01", 0},
        // rounded half away from zero to 15 significant digits
        {{"999999999999999,5", "0"}, "1E15", 0},
        {{"-999999999999999,5", "0"}, "-1E15", 0},
        {{"1234567890123456", "0"}, "1,23456789012346E15", 0},
        {{"0,1234567890123454", "0"}, "0,123456789012345", 0},
        {{"0,000001", "0"}, "1E-6", 0},
        {{"0,00001", "0"}, "0,00001", 0},
        // beyond what the exact total holds: the value is added approximately
        {{"1" + std::string(40, '0'), "1"}, "1E40", 0},
        {{"0," + std::string(44, '0') + "1", "1"}, "1", 0},
        {{std::string(38, '9'), std::string(38, '9'), "0"}, "2E38", 0},
        {{"10000000000000000000000000000000000000", "0,01"}, "1E37", 0},
        // out of a double's range: not a number, as the reader says
        {{"1" + std::string(400, '0'), "2"}, "2", 1},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(SoucetRealnehoCisla(ZeSloupce(p.hodnoty), 1),
                  W("Součet pole \"Pole\":        ") + p.soucet + W("\r\n\r\nPočet polí s chybným výrazem: ") +
                      std::to_string(p.chyb))
            << p.soucet;
    }
}

TEST(Vypisy, DecimalSumOfAMillionPricesKeepsItsCents) {
    // Prices with two decimals; summed in binary doubles they gain a third decimal.
    std::string soubor = "Cena|X\r\n";
    // The reference total is kept in whole hundredths, so it is exact.
    std::int64_t halere = 0;
    std::uint64_t x = 12345;
    for (int i = 0; i < 1000000; ++i) {
        // Unsigned arithmetic wraps modulo 2^64 by definition, so the fixed start gives the same
        // prices on every run and platform.
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        const std::int64_t h = static_cast<std::int64_t>((x >> 33) % 23540000ull);  // up to 235399,99
        halere += h;
        // The two decimals are written as separate digits to keep a leading zero: 1205 becomes
        // "12,05", where h % 100 would give "12,5".
        soubor += std::to_string(h / 100) + ',' + std::to_string(h / 10 % 10) + std::to_string(h % 10) + "|x\r\n";
    }
    std::string ocekavany = std::to_string(halere / 100) + ',' + std::to_string(halere / 10 % 10) +
                            std::to_string(halere % 10);
    while (ocekavany.back() == '0') ocekavany.pop_back();
    // Trailing zeros are cut first and stop at the comma, which then goes too: 1000 hundredths
    // give "10,00", then "10,", then "10". Without the comma as a stop, the zero of 10 would be
    // lost.
    if (ocekavany.back() == ',') ocekavany.pop_back();
    // Sixteen characters are 15 digits and the comma, the most the printed form shows without
    // rounding.
    ASSERT_LE(ocekavany.size(), 16u);  // every digit shows
    EXPECT_EQ(SoucetRealnehoCisla(Cist(soubor, '|', true), 1),
              W("Součet pole \"Cena\":        ") + ocekavany + W("\r\n\r\nPočet polí s chybným výrazem: 0"));
}

} // namespace
