// The records a filter shows: the document keeps them as the table changes, and commands over
// many records change only them, each one step.
#include <gtest/gtest.h>

#include "chyby.h"
#include "dokument.h"
#include "filtr.h"
#include "hledani.h"
#include "pomocne.h"
#include "schranka.h"
#include "upravy.h"
#include "zaznamy.h"

namespace {

using namespace tabulon;
using test::Cist;
using test::Sloupec;
using test::W;

// Surname, town, amount.
const char* const kZaznamy = "Novák|Brno|10\r\nDvořák|Praha|7\r\nSvoboda|Brno|3\r\nNovák|Brno|10\r\nČerný|Plzeň|7\r\n";

void Otevrit(Dokument& d, const char* text = kZaznamy) { d.OtevritTabulku("a.txt", Cist(W(text))); }

std::vector<std::uint32_t> Zobrazene(const Dokument& d) {
    std::vector<std::uint32_t> v;
    for (std::size_t i = 0; i < d.PocetZobrazenych(); ++i) v.push_back(static_cast<std::uint32_t>(d.ZobrazenyRadek(i)));
    return v;
}

void FiltrovatBrno(Dokument& d) {
    const Filtr f({"Brno", 2, true, false, false});
    d.Zobrazit(Filtrovat(d.Data(), f));
}

TEST(Zobrazene, FollowTheTableAsItChanges) {
    Dokument d;
    Otevrit(d);
    EXPECT_FALSE(d.Filtrovano());
    EXPECT_EQ(d.PocetZobrazenych(), 5u);
    FiltrovatBrno(d);
    EXPECT_EQ(Zobrazene(d), (std::vector<std::uint32_t>{1, 3, 4}));
    EXPECT_EQ(d.PoziceRadku(3), 1u);
    EXPECT_EQ(d.PoziceRadku(2), Dokument::kNeni);

    // An edited record stays shown though it no longer matches; a new one is shown.
    d.UpravitBunku(2, 3, "Olomouc");
    EXPECT_EQ(Zobrazene(d), (std::vector<std::uint32_t>{1, 3, 4}));
    EXPECT_EQ(d.NovyZaznam(), 6u);
    EXPECT_EQ(Zobrazene(d), (std::vector<std::uint32_t>{1, 3, 4, 6}));
    // A removed record goes, the rows below move up; undo puts it back, shown.
    ASSERT_TRUE(d.OdstranitZaznam(1));
    EXPECT_EQ(Zobrazene(d), (std::vector<std::uint32_t>{2, 3, 5}));
    d.Zpet();
    EXPECT_EQ(Zobrazene(d), (std::vector<std::uint32_t>{1, 3, 4, 6}));
    // A hidden record removed: the shown ones below move up; put back, it is shown too.
    ASSERT_TRUE(d.OdstranitZaznam(2));
    EXPECT_EQ(Zobrazene(d), (std::vector<std::uint32_t>{1, 2, 3, 5}));
    d.Zpet();
    EXPECT_EQ(Zobrazene(d), (std::vector<std::uint32_t>{1, 2, 3, 4, 6}));

    // A sort sorts the whole table; the same records stay shown, in the new order.
    d.Seradit(1, DruhRazeni::Cesky, false);
    std::vector<std::string> jmena;
    for (const std::uint32_t r : Zobrazene(d)) jmena.emplace_back(d.Data().Pole(1, r));
    EXPECT_EQ(jmena, (std::vector<std::string>{"", W("Dvořák"), W("Novák"), W("Novák"), "Svoboda"}));
    d.Zpet();
    EXPECT_EQ(Zobrazene(d), (std::vector<std::uint32_t>{1, 2, 3, 4, 6}));

    // A paste past the last record adds rows, which are shown; undone, they go.
    d.Vlozit(1, 6, CistTabulatory(W("p\nq\n")));
    EXPECT_EQ(Zobrazene(d), (std::vector<std::uint32_t>{1, 2, 3, 4, 6, 7}));
    d.Zpet();
    EXPECT_EQ(Zobrazene(d), (std::vector<std::uint32_t>{1, 2, 3, 4, 6}));

    d.ZobrazitVse();
    EXPECT_FALSE(d.Filtrovano());
    FiltrovatBrno(d);
    d.Zavrit();
    EXPECT_FALSE(d.Filtrovano());
}

TEST(Zobrazene, CommandsOverManyRecordsChangeOnlyTheShownOnes) {
    Dokument d;
    Otevrit(d);
    FiltrovatBrno(d);
    const Tabulka shown = d.ZobrazenaData();
    EXPECT_EQ(Sloupec(shown, 1), (std::vector<std::string>{W("Novák"), "Svoboda", W("Novák")}));
    EXPECT_EQ(shown.Bunka(0, 2), "3");  // record numbers stay the table's

    struct Pripad {
        const char* nazev;
        std::function<void()> prikaz;
        std::size_t sloupec;
        std::vector<std::string> po;
    } pripady[] = {
        {"replace all", [&] { EXPECT_EQ(d.NahraditVse(Hledac("10", false), 3, "11"), 2u); }, 3,
         {"11", "7", "3", "11", "7"}},
        {"fill", [&] { d.VyplnitSloupec(3, "0"); }, 3, {"0", "7", "0", "0", "7"}},
        {"empty", [&] { d.VyprazdnitSloupec(2); }, 2, {"", "Praha", "", "", W("Plzeň")}},
        {"numbering counts the shown records",
         [&] { d.ZmenitTabulku("Číslovat", 3, [](Tabulka& t) { Cislovat(t, 3, 1); }); }, 3,
         {"1", "7", "2", "3", "7"}},
        {"trim in every field",
         [&] { d.UpravitHodnoty(0, [](std::string_view h) { return h.substr(0, 1); }, "x"); }, 1,
         {"N", W("Dvořák"), "S", "N", W("Černý")}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const std::string pred = test::Zapsat(d.Data());
        p.prikaz();
        EXPECT_EQ(Sloupec(d.Data(), p.sloupec), p.po);
        d.Zpet();
        EXPECT_EQ(test::Zapsat(d.Data()), pred);
    }
    // Nothing shown: nothing changes.
    d.Zobrazit({});
    const std::string pred = test::Zapsat(d.Data());
    d.VyplnitSloupec(1, "x");
    EXPECT_EQ(test::Zapsat(d.Data()), pred);
}

TEST(Zobrazene, DuplicatesGoAsOneStep) {
    Dokument d;
    Otevrit(d);
    const std::string pred = test::Zapsat(d.Data());
    EXPECT_EQ(d.PocetDuplicit({}), 1u);
    EXPECT_EQ(d.PocetDuplicit({2}), 2u);
    EXPECT_EQ(d.PocetDuplicit({2, 3}), 1u);
    EXPECT_EQ(d.OdstranitDuplicity({3}), 2u);  // 10 and 7 repeat
    EXPECT_EQ(Sloupec(d.Data(), 1), (std::vector<std::string>{W("Novák"), W("Dvořák"), "Svoboda"}));
    EXPECT_EQ(d.Data().Bunka(0, 3), "3");
    d.Zpet();
    EXPECT_EQ(test::Zapsat(d.Data()), pred);
    d.Znovu();
    EXPECT_EQ(d.Data().PocetRadku(), 4u);
    d.Zpet();
    // With a filter only the shown records count: the Novák in Brno twice.
    FiltrovatBrno(d);
    EXPECT_EQ(d.OdstranitDuplicity({2}), 2u);
    EXPECT_EQ(Sloupec(d.Data(), 1), (std::vector<std::string>{W("Novák"), W("Dvořák"), W("Černý")}));
    EXPECT_EQ(d.Data().Bunka(0, 3), "3");  // numbered by position from the first removed on
    EXPECT_EQ(Zobrazene(d), (std::vector<std::uint32_t>{1}));
    d.Zpet();
    EXPECT_EQ(test::Zapsat(d.Data()), pred);
}

TEST(Zobrazene, SplitAddsFieldsAsOneStep) {
    Dokument d;
    d.OtevritTabulku("a.txt", Cist(W("Jan Novák|Brno\r\nEva|Praha\r\nA B C|Plzeň\r\n"), '|', false));
    const std::string pred = test::Zapsat(d.Data());
    EXPECT_EQ(d.RozdelitPole(1, " "), 2u);
    EXPECT_EQ(d.Data().PocetSloupcu(), 5u);
    EXPECT_EQ(Sloupec(d.Data(), 2), (std::vector<std::string>{W("Novák"), "", "B"}));
    EXPECT_EQ(Sloupec(d.Data(), 4), (std::vector<std::string>{"Brno", "Praha", W("Plzeň")}));
    EXPECT_EQ(d.NazevZpet(), "Rozdělit pole Pole 1");
    d.Zpet();
    EXPECT_EQ(test::Zapsat(d.Data()), pred);
    d.Znovu();
    EXPECT_EQ(Sloupec(d.Data(), 3), (std::vector<std::string>{"", "", "C"}));
    EXPECT_EQ(d.RozdelitPole(1, "#"), 0u);
    EXPECT_EQ(d.RozdelitPole(1, "", {}), 0u);
}

TEST(Zobrazene, SortByKeysIsStable) {
    Dokument d;
    Otevrit(d, "b|2|x\r\na|1|y\r\nb|1|z\r\na|2|w\r\nb|1|v\r\na|10|u\r\n");
    d.Seradit({{1, DruhRazeni::Bajty, false}, {2, DruhRazeni::Cisla, true}});
    EXPECT_EQ(Sloupec(d.Data(), 3), (std::vector<std::string>{"u", "w", "y", "x", "z", "v"}));
    EXPECT_EQ(d.PocetKroku(), 1u);
    d.Zpet();
    EXPECT_EQ(Sloupec(d.Data(), 3), (std::vector<std::string>{"x", "y", "z", "w", "v", "u"}));
    // A stop part way leaves the order as it was.
    int volani = 0;
    EXPECT_THROW(d.Seradit({{1, DruhRazeni::Bajty, false}, {2, DruhRazeni::Cisla, false}},
                           [&](std::uint64_t, std::uint64_t) { return ++volani < 3; }),
                 Preruseno);
    EXPECT_EQ(Sloupec(d.Data(), 3), (std::vector<std::string>{"x", "y", "z", "w", "v", "u"}));
}

// Each command stopped at each of its progress reports in turn: either it stops and leaves the
// table as it was with no new step, or it finishes and its undo puts the table back.
TEST(Zobrazene, AStopAtAnyReportLeavesTheTableWhole) {
    std::string text;
    for (int i = 0; i < 40000; ++i) text += (i % 3 ? "a b|Brno|" : "c|Praha|") + std::to_string(i % 7) + "\r\n";
    struct Prikaz {
        const char* nazev;
        std::function<void(Dokument&, const Prubeh&)> spustit;
    } prikazy[] = {
        {"split", [](Dokument& d, const Prubeh& p) { d.RozdelitPole(1, " ", p); }},
        {"dedupe", [](Dokument& d, const Prubeh& p) { d.OdstranitDuplicity({3}, p); }},
        {"sort by keys", [](Dokument& d, const Prubeh& p) {
             d.Seradit({{3, DruhRazeni::Cisla, true}, {1, DruhRazeni::Cesky, false}}, p);
         }},
        {"fill under a filter", [](Dokument& d, const Prubeh& p) { d.VyplnitSloupec(3, "x", p); }},
    };
    for (const Prikaz& prikaz : prikazy) {
        for (int k = 1;; ++k) {
            SCOPED_TRACE(std::string(prikaz.nazev) + " stopped at report " + std::to_string(k));
            Dokument d;
            d.OtevritTabulku("a.txt", Cist(text));
            if (std::string_view(prikaz.nazev) == "fill under a filter") FiltrovatBrno(d);
            const std::string pred = test::Zapsat(d.Data());
            int hlaseni = 0;
            bool zastaveno = false;
            try {
                prikaz.spustit(d, [&](std::uint64_t, std::uint64_t) { return ++hlaseni < k; });
            } catch (const Preruseno&) {
                zastaveno = true;
            }
            if (zastaveno) {
                EXPECT_EQ(test::Zapsat(d.Data()), pred);
                EXPECT_FALSE(d.MuzeZpet());
                continue;
            }
            ASSERT_TRUE(d.MuzeZpet());
            d.Zpet();
            EXPECT_EQ(test::Zapsat(d.Data()), pred);
            break;  // it got past every report it makes
        }
    }
}

} // namespace
