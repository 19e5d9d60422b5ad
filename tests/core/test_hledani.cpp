// Matching, finding and replacing in one field; the search history.
#include <gtest/gtest.h>

#include "hledani.h"
#include "historie.h"
#include "pomocne.h"

namespace {

using namespace tabulon;
using test::Cist;
using test::W;

TEST(Hledani, MatchingRule) {
    // pozice is the offset of the first match in the cell, with npos for none. Letter case is
    // ignored but accents count, so "plzen" misses "Plzeň". An empty text matches only an empty
    // cell, and only in whole-cell mode. "aab" in "aaab" needs a fresh try at offset 1 after a
    // partial match at 0.
    struct Pripad {
        std::string text, bunka;
        bool cele;
        std::size_t pozice;
    } pripady[] = {
        {"praha", "PRAHA", false, 0},         {"praha", "Praha 5", false, 0},
        {"praha", "praha", false, 0},         {"praha", "PRAHA", true, 0},
        {"praha", "Praha 5", true, std::string::npos},
        {"plzen", W("Plzeň"), false, std::string::npos},
        {W("PLZEŇ"), W("plzeň"), false, 0},   {W("ř"), W("Dvořák"), false, 3},
        {"praha", " Praha", true, std::string::npos},
        {"an", "Anna a Jana", false, 0},      {"na", "Anna a Jana", false, 2},
        {"", "", true, 0},                    {"", "x", true, std::string::npos},
        {"", "", false, std::string::npos},   {"", "x", false, std::string::npos},
        {"x", "", false, std::string::npos},  {"abc", "ab", false, std::string::npos},
        {"aab", "aaab", false, 1},            {"a.b", "A.B", true, 0},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(Hledac(p.text, p.cele).Pozice(p.bunka), p.pozice) << p.text << " in " << p.bunka << " " << p.cele;
    }
}

TEST(Hledani, FindsDownFromARowInOneColumn) {
    const Tabulka t = Cist("x|Brno\r\npraha|Praha 5\r\ny|PRAHA\r\n");
    const Hledac h("praha", false);
    EXPECT_EQ(NajitRadek(t, h, 2, 1), 2u);
    // The starting row is itself searched.
    EXPECT_EQ(NajitRadek(t, h, 2, 3), 3u);
    // The match in row 2 lies above the start, and the search doesn't wrap round; 0 means not
    // found, as rows count from 1.
    EXPECT_EQ(NajitRadek(t, h, 1, 3), 0u);
    EXPECT_EQ(NajitRadek(t, h, 1, 1), 2u);
    EXPECT_EQ(NajitRadek(t, h, 7, 1), 0u);  // past the last column: empty everywhere
    EXPECT_EQ(NajitRadek(t, h, 2, 4), 0u);
}

TEST(Hledani, ReplaceFirstOccurrenceKeepingTheCaseAround) {
    Tabulka t = Cist("Anna a Jana|an\r\nBANAN|x\r\nnic|an\r\n|z\r\n");
    const Hledac h("an", false);
    // Counts cells, not occurrences: "Anna a Jana" and "BANAN" each hold "an" twice, yet the
    // result is 2.
    EXPECT_EQ(SpocitatShody(t, h, 1), 2u);
    EXPECT_EQ(NahraditVse(t, h, 1, "XY"), 2u);
    EXPECT_EQ(test::Bunky(t)[1][1], "XYna a Jana");
    EXPECT_EQ(test::Bunky(t)[2][1], "BXYAN");
    EXPECT_EQ(test::Bunky(t)[3][1], "nic");
    EXPECT_EQ(test::Bunky(t)[1][2], "an");  // other columns untouched

    // A replacement containing the text changes each cell once.
    Tabulka u = Cist("aa\r\n");
    // The first "a" becomes "aa" and the rest follows unchanged, giving "aaa"; the inserted text
    // isn't searched again.
    EXPECT_EQ(NahraditVse(u, Hledac("a", false), 1, "aa"), 1u);
    EXPECT_EQ(u.Pole(1, 1), "aaa");
    // Whole cells, including the empty ones for an empty text.
    Tabulka v = Cist("Praha|1\r\nPRAHA|2\r\nPraha 5|3\r\n|4\r\n");
    EXPECT_EQ(NahraditVse(v, Hledac("praha", true), 1, "P"), 2u);
    EXPECT_EQ(NahraditVse(v, Hledac("", true), 1, "neuvedeno"), 1u);
    // An empty text without whole-cell matching finds nothing, so no cell is touched.
    EXPECT_EQ(NahraditVse(v, Hledac("", false), 1, "nic"), 0u);
    EXPECT_EQ(test::Bunky(v)[1][1], "P");
    EXPECT_EQ(test::Bunky(v)[3][1], "Praha 5");
    EXPECT_EQ(test::Bunky(v)[4][1], "neuvedeno");
    // Deleting: an empty replacement removes the first occurrence.
    EXPECT_EQ(Nahradit("abcabc", 1, Hledac("bc", false), ""), "aabc");
}

TEST(Hledani, SearchHistory) {
    SeznamHledani s;
    PridatDoSeznamu(s, "Praha");
    PridatDoSeznamu(s, "praha");
    // Adding a text that differs only in case leaves one entry, in the newer spelling.
    EXPECT_EQ(s, SeznamHledani{"praha"});
    // Twenty more texts fill the list to its limit, newest first, so index i holds t(20-i).
    for (int i = 1; i <= 20; ++i) PridatDoSeznamu(s, "t" + std::to_string(i));
    ASSERT_EQ(s.size(), 20u);
    EXPECT_EQ(s.front(), "t20");
    EXPECT_EQ(s.back(), "t1");  // "praha" fell out
    // Re-using entry 15 moves it to the top; the ones after it stay.
    const std::string patnacty = s[14];
    // This copy is the reference for the move: index 14, t6, goes to the head, indexes 0 to 13
    // slip down by one, and 15 to 19 keep their places.
    const SeznamHledani pred = s;
    PridatDoSeznamu(s, patnacty);
    EXPECT_EQ(s[0], patnacty);
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(s[static_cast<std::size_t>(i)], pred[static_cast<std::size_t>(i - 1)]);
    for (std::size_t i = 15; i < 20; ++i) EXPECT_EQ(s[i], pred[i]);
    PridatDoSeznamu(s, W("ČÁP"));
    PridatDoSeznamu(s, W("čáp"));
    EXPECT_EQ(s[0], W("čáp"));
    // The second spelling replaced the first instead of adding an entry, so the earlier head is at
    // index 1 and not 2.
    EXPECT_EQ(s[1], patnacty);
    // The settings file holds one entry a line: a text with a line break stays out.
    const SeznamHledani predZlomem = s;
    for (const char* zlom : {"a\rb", "a\nb", "a\r\nb", "\n"}) PridatDoSeznamu(s, zlom);
    EXPECT_EQ(s, predZlomem);
}

TEST(Hledani, HistoryInTheSettingsFile) {
    IniSoubor ini = IniSoubor::ZBajtu("[Hledani]\r\nPolozka1=none\r\nPolozka2=Brno\r\nPolozka3=\r\nPolozka5=x\r\n[Jine]\r\na=b\r\n");
    // "none", empty and absent keys are all skipped, and the remaining entries close up in key
    // order.
    EXPECT_EQ(NacistHledani(ini), (SeznamHledani{"Brno", "x"}));
    // All twenty keys are written, with "none" in the unused ones; otherwise the old "x" under
    // Polozka5 would come back on the next load.
    ZapsatHledani({"a", "none"}, ini);
    const std::string b = ini.Bajty();
    EXPECT_NE(b.find("Polozka1=a\r\nPolozka2=none\r\nPolozka3=none\r\n"), std::string::npos) << b;
    EXPECT_NE(b.find("Polozka20=none"), std::string::npos);
    EXPECT_NE(b.find("[Jine]\r\na=b"), std::string::npos);
    EXPECT_EQ(NacistHledani(ini), SeznamHledani{"a"});  // "none" is stored but not loaded
}

} // namespace
