// Recovery files: a table and how to open it again, written whole or refused.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "chyby.h"
#include "obnova.h"
#include "pomocne.h"

namespace {

using namespace tabulon;
using test::Cist;
using test::W;

TEST(Obnova, ATableComesBackAsItWas) {
    const test::DocasnaSlozka slozka;
    struct Pripad {
        char oddelovac;
        bool zahlavi;
        Kodovani kodovani;
        const char* text;
        // No signature at all (nullopt) must stay distinct from a signature whose existuje is
        // false. The values also try the number ranges: a negative cas must survive, and the first
        // otisk is above the largest signed 64-bit number.
        std::optional<PodpisSouboru> podpis;
    } pripady[] = {
        {'|', true, Kodovani::Windows1250, "Jméno|Město\r\nŘehoř|Plzeň\r\n|\r\n", PodpisSouboru{true, 1234, 1767225600123456789, 18446744073709551557ULL}},
        {'\t', false, Kodovani::Utf8, "a\tb\r\nc\td\r\n", PodpisSouboru{false, 0, -5, 0}},  // the file was gone
        {';', true, Kodovani::Utf8Bom, "x;y\r\n1;\r\n", std::nullopt},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        const Tabulka t = Cist(W(p.text), p.oddelovac, p.zahlavi);
        const ObnovaDokumentu o{"/data/adresář.csv", p.oddelovac, p.zahlavi, p.kodovani, p.podpis};
        // Each round writes to the same name, so a new recovery file must replace the one before
        // it.
        ZapsatObnovu(slozka / "a.obnova", t, o);
        ObnovaDokumentu precteno;
        const Tabulka zpet = CistObnovu(slozka / "a.obnova", precteno);
        // Both tables are turned back into text with the same separator and header setting, so one
        // comparison covers the header and every value.
        EXPECT_EQ(test::Zapsat(zpet, p.oddelovac, p.zahlavi), test::Zapsat(t, p.oddelovac, p.zahlavi));
        EXPECT_EQ(precteno.cesta, "/data/adresář.csv");
        EXPECT_EQ(precteno.oddelovac, p.oddelovac);
        EXPECT_EQ(precteno.jeZahlavi, p.zahlavi);
        EXPECT_EQ(precteno.kodovani, p.kodovani);
        // ASSERT ends the test here, so the reads through precteno.podpis below never touch an
        // empty optional.
        ASSERT_EQ(precteno.podpis.has_value(), p.podpis.has_value());
        if (p.podpis) {
            EXPECT_EQ(precteno.podpis->existuje, p.podpis->existuje);
            EXPECT_EQ(precteno.podpis->velikost, p.podpis->velikost);
            EXPECT_EQ(precteno.podpis->cas, p.podpis->cas);
            EXPECT_EQ(precteno.podpis->otisk, p.podpis->otisk);
        }
#if !defined(_WIN32)
        struct stat st {};
        ASSERT_EQ(stat((slozka / "a.obnova").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);  // the owner's alone
#endif
    }
}

TEST(Obnova, ASignatureThatDoesNotReadIsLeftOut) {
    const test::DocasnaSlozka slozka;
    const Tabulka t = Cist(W("a|b\r\n"), '|', false);
    ZapsatObnovu(slozka / "a.obnova", t, {"/a.csv", '|', false, Kodovani::Windows1250, PodpisSouboru{true, 4, 5, 6}});
    std::string obsah = test::PrecistSoubor(slozka / "a.obnova");
    const std::size_t radek = obsah.find("podpis=");
    ASSERT_NE(radek, std::string::npos);
    // In turn: a letter where a number belongs, one number too few, one too many, and none.
    for (const char* spatny : {"podpis=1 4 x 6", "podpis=1 4 5", "podpis=1 4 5 6 7", "podpis="}) {
        SCOPED_TRACE(spatny);
        std::string zmeneny = obsah;
        zmeneny.replace(radek, obsah.find('\n', radek) - radek, spatny);
        test::ZapsatSoubor(slozka / "b.obnova", zmeneny);
        ObnovaDokumentu o;
        // A bad signature costs only the signature: the table still comes back and nothing is
        // thrown. The check that refuses altered data must therefore leave this line out.
        EXPECT_EQ(test::Zapsat(CistObnovu(slozka / "b.obnova", o), '|', false), "a|b\r\n");
        EXPECT_FALSE(o.podpis.has_value());
    }
}

TEST(Obnova, AFileThatIsNotWholeIsRefused) {
    const test::DocasnaSlozka slozka;
    const Tabulka t = Cist(W("Jméno|Město\r\nŘehoř|Plzeň\r\n"), '|', true);
    ZapsatObnovu(slozka / "a.obnova", t, {"/a.csv", '|', true, Kodovani::Windows1250, std::nullopt});
    const std::string cely = test::PrecistSoubor(slozka / "a.obnova");
    // The changed byte keeps the length the same, so a check of size alone would miss it.
    const std::string pripady[] = {
        cely.substr(0, cely.size() - 1),        // cut at the end
        cely.substr(0, cely.size() / 2),        // cut in the data
        cely.substr(0, 10),                     // cut in the head
        std::string(cely).replace(cely.find("Plze"), 1, "Q"),  // a byte of the data changed
        "jiný soubor\n",
        "",
    };
    for (const std::string& obsah : pripady) {
        SCOPED_TRACE(obsah.size());
        test::ZapsatSoubor(slozka / "b.obnova", obsah);
        ObnovaDokumentu o;
        // CistObnovu must throw rather than return the part it could read, even when a single byte
        // is missing.
        EXPECT_THROW(CistObnovu(slozka / "b.obnova", o), Chyba);
    }
}

} // namespace
