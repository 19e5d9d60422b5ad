// What tabulon-cli writes where: data alone on its output, messages on stderr, and totals that
// stay true.
#include <gtest/gtest.h>

#include "../core/pomocne.h"
#include "spusteni.h"

namespace {

using tabulon::test::Beh;
using tabulon::test::DocasnaSlozka;
using tabulon::test::Spustit;
using tabulon::test::ZapsatSoubor;

// The whole-number total wrapped around at 32 bits.
TEST(CliVystup, WholeNumberSumPastThirtyTwoBits) {
    DocasnaSlozka slozka;
    const auto dva = (slozka / "dva.csv").string(), id = (slozka / "id.csv").string();
    ZapsatSoubor(dva, "X\r\n2147483647\r\n1\r\n");
    std::string ids = "Id\r\n";
    for (int i = 1; i <= 1000000; ++i) ids += std::to_string(i) + "\r\n";
    ZapsatSoubor(id, ids);
    struct Pripad {
        std::string soubor;
        bool json;
        std::string out;
    };
    const Pripad pripady[] = {
        {dva, false, "Součet pole \"X\":        2147483648\n\nPočet polí s chybným výrazem: 0\n"},
        {dva, true, "{\"sum\": \"2147483648\", \"errors\": 0}\n"},
        {id, false, "Součet pole \"Id\":        500000500000\n\nPočet polí s chybným výrazem: 0\n"},
        {id, true, "{\"sum\": \"500000500000\", \"errors\": 0}\n"},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> args{"sum", "int", "--header", "--field", "1", p.soubor};
        if (p.json) args.insert(args.begin() + 2, "--json");
        const Beh b = Spustit(args);
        EXPECT_EQ(b.kod, 0) << b.err;
        EXPECT_EQ(b.out, p.out);
        EXPECT_EQ(b.err, "");
    }
}

} // namespace
