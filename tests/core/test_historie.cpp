/*
 * Checks the fixed list of twenty recent paths, first as a pure update in memory and then through
 * the settings file. A table of cases feeds one parameterized test, which compares the return
 * value, the first entries and the twentieth. A new path pushes the last entry out, while a known
 * one moves to the head and shifts just the entries that stood before it. The file test loads a
 * list, updates it, stores it and loads it again.
 */
#include <gtest/gtest.h>

#include "historie.h"
#include "pomocne.h"

namespace tabulon {
namespace {

using test::W;

// History of "a1" ... "aN" followed by empty slots.
SeznamHistorie Seznam(std::size_t plnych) {
    SeznamHistorie h;
    // Free slots hold the marker text, not an empty string, because an empty string is a value of
    // its own.
    for (std::size_t i = 0; i < kPocetHistorie; ++i)
        h[i] = i < plnych ? "a" + std::to_string(i + 1) : std::string(kPrazdnaPolozka);
    return h;
}

struct Pripad {
    const char* popis;
    SeznamHistorie pred;
    std::string cesta;
    bool zmena;
    std::vector<std::string> zacatek;  // expected first entries
    std::string posledni;              // expected twentieth entry
};

class Historie : public ::testing::TestWithParam<Pripad> {};

TEST_P(Historie, UpdatesTheList) {
    const Pripad& p = GetParam();
    SeznamHistorie h = p.pred;
    EXPECT_EQ(AktualizovatHistorii(h, p.cesta), p.zmena) << p.popis;
    for (std::size_t i = 0; i < p.zacatek.size(); ++i) EXPECT_EQ(h[i], p.zacatek[i]) << p.popis << " #" << i;
    EXPECT_EQ(h[kPocetHistorie - 1], p.posledni) << p.popis;
    if (!p.zmena) {
        // A refused update must leave the whole list alone, not merely the entries compared above.
        EXPECT_EQ(h, p.pred) << p.popis;
    }
}

SeznamHistorie SDvojici() {
    SeznamHistorie h = Seznam(20);
    // Two entries equal but for case, at indexes 4 and 9. The update removes the one at 9 and
    // leaves the other, which slides to index 5.
    h[4] = W("C:\\Účty\\Čísla.csv");
    h[9] = W("c:\\účty\\čísla.CSV");
    return h;
}

INSTANTIATE_TEST_SUITE_P(Pripady, Historie, ::testing::Values(
    Pripad{"new path into a full list drops the twentieth", Seznam(20), "new", true,
           {"new", "a1", "a2"}, "a19"},
    Pripad{"new path into an empty list", Seznam(0), "new", true, {"new", "none"}, "none"},
    Pripad{"third moves to the head", Seznam(20), "a3", true, {"a3", "a1", "a2", "a4", "a5"}, "a20"},
    Pripad{"fifteenth moves to the head", Seznam(20), "a15", true,
           {"a15", "a1", "a2"}, "a20"},
    Pripad{"already first: nothing", Seznam(20), "a1", false, {"a1"}, "a20"},
    Pripad{"already first in other case: nothing", Seznam(3), "A1", false, {"a1"}, "none"},
    Pripad{"empty path: nothing", Seznam(5), "", false, {"a1"}, "none"},
    Pripad{"path with LF: nothing", Seznam(5), "C:\\a\nb.csv", false, {"a1"}, "none"},
    Pripad{"path with CR: nothing", Seznam(5), "C:\\a\rb.csv", false, {"a1"}, "none"},
    Pripad{"letter case ignored, accented capitals too; last match counts, new spelling kept",
           SDvojici(), W("C:\\ÚČTY\\ČÍSLA.csv"), true,
           {W("C:\\ÚČTY\\ČÍSLA.csv"), "a1", "a2", "a3", "a4", W("C:\\Účty\\Čísla.csv"), "a6", "a7", "a8",
            "a9", "a11"},
           "a20"}));

TEST(Historie, ReadsAndWritesTheTwentyKeys) {
    IniSoubor ini = IniSoubor::ZBajtu("[Historie]\r\nHist1=C:\\x.csv\r\nHist3=\r\n[Hledani]\r\nPolozka1=a\r\n");
    SeznamHistorie h = NacistHistorii(ini);
    EXPECT_EQ(h[0], "C:\\x.csv");
    EXPECT_EQ(h[1], "none");
    EXPECT_EQ(h[2], "");  // an empty value is a visible slot, not "none"
    EXPECT_EQ(h[19], "none");

    // Everything moves down one slot, so the empty third value lands in Hist4 and Hist3 becomes
    // "none".
    AktualizovatHistorii(h, "D:\\y.csv");
    ZapsatHistorii(h, ini);

    const std::string bajty = ini.Bajty();
    EXPECT_NE(bajty.find("Hist1=D:\\y.csv\r\n"), std::string::npos);
    EXPECT_NE(bajty.find("Hist2=C:\\x.csv\r\n"), std::string::npos);
    EXPECT_NE(bajty.find("Hist3=none\r\n"), std::string::npos);
    EXPECT_NE(bajty.find("Hist20=none\r\n"), std::string::npos);
    EXPECT_NE(bajty.find("[Hledani]\r\nPolozka1=a\r\n"), std::string::npos);
    // Reading back must keep that empty value distinct from "none".
    EXPECT_EQ(NacistHistorii(IniSoubor::ZBajtu(bajty)), h);
}

} // namespace
} // namespace tabulon
