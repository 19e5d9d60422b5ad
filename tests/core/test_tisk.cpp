// The print lines of the table.
#include <gtest/gtest.h>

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

} // namespace
