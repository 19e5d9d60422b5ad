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
    } pripady[] = {
        {'|', true, Kodovani::Windows1250, "Jméno|Město\r\nŘehoř|Plzeň\r\n|\r\n"},
        {'\t', false, Kodovani::Utf8, "a\tb\r\nc\td\r\n"},
        {';', true, Kodovani::Utf8Bom, "x;y\r\n1;\r\n"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        const Tabulka t = Cist(W(p.text), p.oddelovac, p.zahlavi);
        const ObnovaDokumentu o{"/data/adresář.csv", p.oddelovac, p.zahlavi, p.kodovani};
        ZapsatObnovu(slozka / "a.obnova", t, o);
        ObnovaDokumentu precteno;
        const Tabulka zpet = CistObnovu(slozka / "a.obnova", precteno);
        EXPECT_EQ(test::Zapsat(zpet, p.oddelovac, p.zahlavi), test::Zapsat(t, p.oddelovac, p.zahlavi));
        EXPECT_EQ(precteno.cesta, "/data/adresář.csv");
        EXPECT_EQ(precteno.oddelovac, p.oddelovac);
        EXPECT_EQ(precteno.jeZahlavi, p.zahlavi);
        EXPECT_EQ(precteno.kodovani, p.kodovani);
#if !defined(_WIN32)
        struct stat st {};
        ASSERT_EQ(stat((slozka / "a.obnova").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);  // the owner's alone
#endif
    }
}

TEST(Obnova, AFileThatIsNotWholeIsRefused) {
    const test::DocasnaSlozka slozka;
    const Tabulka t = Cist(W("Jméno|Město\r\nŘehoř|Plzeň\r\n"), '|', true);
    ZapsatObnovu(slozka / "a.obnova", t, {"/a.csv", '|', true, Kodovani::Windows1250});
    const std::string cely = test::PrecistSoubor(slozka / "a.obnova");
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
        EXPECT_THROW(CistObnovu(slozka / "b.obnova", o), Chyba);
    }
}

} // namespace
