// The print lines of the table.
#include <gtest/gtest.h>

#include "chyby.h"
#include "pomocne.h"
#include "retezce.h"
#include "tisk.h"
#include "trideni.h"

namespace {

using namespace tabulon;
using test::Cist;
using test::W;

TEST(Tisk, LinesOfFixedWidth) {
    // Record numbers first; an all-empty field has width 0 and leaves only its blank; a long
    // name is cut to the longest value.
    const Tabulka t = Cist(W("Příjmení|Prázdné|Obec\r\nNovák||Brno\r\nOw||Zlín nad Dřevnicí\r\n"), '|', true);
    EXPECT_EQ(RadkyTisku(t), W("   Příjm  Obec             \r\n"
                               " 1 Novák  Brno             \r\n"
                               " 2 Ow     Zlín nad Dřevnicí\r\n"));
}

TEST(Tisk, RecordNumbersAsTheyAre) {
    // After a sort the numbers travel with their rows; a blank line has none.
    Tabulka t = Cist("b\r\n\r\na\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\n");
    SetriditRadky(t, 1, t.PocetRadku() - 1, 1);
    const std::string s = RadkyTisku(t);
    EXPECT_EQ(s.substr(0, 28), "    P\r\n     \r\n 3  a\r\n 1  b\r\n");
    EXPECT_NE(s.find(" 11 j\r\n"), std::string::npos) << s;
}

// A byte 0 in a cell used to end the zero-terminated printout there: every record must come
// out, the byte as a visible mark of the same width.
TEST(Tisk, ByteZeroPrintsAsAMark) {
    using namespace std::string_literals;
    struct Pripad {
        const char* nazev;
        std::string csv, radky;
    };
    const std::string m(1, kZnakNul);
    const Pripad pripady[] = {
        {"inside a value", "A|B\r\nx\0y|1\r\nz|2\r\n"s, "   A   B\r\n 1 x" + m + "y 1\r\n 2 z   2\r\n"},
        {"a value of its own", "A|B\r\n\0|1\r\nz|2\r\n"s, "   A B\r\n 1 " + m + " 1\r\n 2 z 2\r\n"},
        {"in a field name", "A\0|B\r\nxy|1\r\n"s, "   A" + m + " B\r\n 1 xy 1\r\n"},
    };
    for (const Pripad& p : pripady) {
        const Tabulka t = Cist(p.csv, '|', true);
        const std::string s = RadkyTisku(t);
        EXPECT_EQ(s, p.radky) << p.nazev;
        EXPECT_EQ(s.find('\0'), std::string::npos) << p.nazev;
    }
}

// The widths measured once stand for the whole printout: the row they name holds a longest
// line once trailing blanks are left out, and each line is the length they give.
TEST(Tisk, MeasuredWidthsNameALongestLine) {
    const char* tabulky[] = {
        "A|B|C\r\nx|yy|\r\nxxx|y|\r\nx||zzzz\r\n",
        "A|B\r\nxxxxxx|\r\n|y\r\n",
        "Dlouhy nazev|B\r\n|\r\n",
        "A\r\n",
    };
    for (const char* csv : tabulky) {
        const Tabulka t = Cist(csv, '|', true);
        const SirkyTisku s = ZmeritTisk(t);
        std::size_t nejdelsi = 0;
        for (std::size_t r = 0; r < t.PocetRadku(); ++r) {
            std::string radek;
            PridatRadekTisku(t, s, r, radek);
            EXPECT_EQ(radek.size(), s.delka) << csv;
            nejdelsi = std::max(nejdelsi, radek.find_last_not_of(' ') + 1);
        }
        std::string radek;
        PridatRadekTisku(t, s, s.nejdelsi, radek);
        EXPECT_EQ(radek.find_last_not_of(' ') + 1, nejdelsi) << csv;
    }
}

// A long measuring pass stops when its progress says so.
TEST(Tisk, MeasuringStops) {
    std::string csv = "A\r\n";
    for (int i = 0; i < 70000; ++i) csv += "x\r\n";
    const Tabulka t = Cist(csv, '|', true);
    EXPECT_THROW(ZmeritTisk(t, [](std::uint64_t, std::uint64_t) { return false; }), Preruseno);
}

} // namespace
