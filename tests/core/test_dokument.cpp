// The document: every command is a step that undoes and redoes to the exact bytes and record
// numbers, the changed flag follows the history, and the history keeps to its memory cap.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "chyby.h"
#include "dokument.h"
#include "hledani.h"
#include "pomocne.h"
#include "schranka.h"
#include "upravy.h"
#include "zaznamy.h"

namespace {

using namespace tabulon;
using test::Bunky;
using test::W;

// Everything a step may change: the bytes a save writes, every cell with the record numbers
// and the names, and the header flag.
struct Stav {
    std::string bajty;
    test::Mrizka bunky;
    bool zahlavi = false;
    bool operator==(const Stav&) const = default;
};

Stav Snimek(const Dokument& d) {
    return {test::Zapsat(d.Data(), d.Oddelovac(), d.JeZahlavi()), Bunky(d.Data()), d.JeZahlavi()};
}

// A header, Czech text, values with spaces and quotes, an empty cell.
std::string Soubor() {
    return W("Jméno|Obec|Poznámka\r\n"
             "Novák|Brno| a b \r\n"
             "Černý|Praha|\"ano\"\r\n"
             "Dvořák|Žďár|  \r\n"
             "Šťastný|Brno|\"x\" \r\n"
             "Zeman||konec\r\n");
}

enum class Zaklad {
    Soubor,      // as read
    Setrideny,   // sorted by name, then the last record deleted: numbers 3 1 5 4
    BezZahlavi,  // the records alone, read without a header: default names
};

void Otevrit(Dokument& d, const test::DocasnaSlozka& slozka, Zaklad zaklad) {
    std::string obsah = Soubor();
    if (zaklad == Zaklad::BezZahlavi) obsah.erase(0, obsah.find('\n') + 1);
    test::ZapsatSoubor(slozka / "a.txt", obsah);
    d.NastavitCteni('|', zaklad != Zaklad::BezZahlavi);
    d.Otevrit(slozka / "a.txt");
    if (zaklad == Zaklad::Setrideny) {
        d.Setridit(1);
        ASSERT_TRUE(d.OdstranitZaznam(5));
    }
}

// Which columns still have their default names (a stored "Pole 2" is not one).
std::vector<bool> Vychozi(const Dokument& d) {
    std::vector<bool> v;
    for (std::size_t c = 1; c < d.Data().PocetSloupcu(); ++c) v.push_back(d.Data().MaVychoziNazev(c));
    return v;
}

TEST(Dokument, EveryCommandUndoesAndRedoesExactly) {
    const test::DocasnaSlozka slozka;
    struct Pripad {
        const char* popis;
        Zaklad zaklad;
        std::function<void(Dokument&)> prikaz;
        std::string nazev;  // of the step, UTF-8; empty: not checked
        MistoKroku misto;   // what Zpet reports
    };
    const auto bunka = [](std::size_t c, std::size_t r, const char* text) {
        return [=](Dokument& d) { d.UpravitBunku(c, r, W(text)); };
    };
    const Pripad pripady[] = {
        {"cell", Zaklad::Soubor, bunka(2, 3, "Plzeň"), "Upravit pole Obec záznamu 3", {3, 2}},
        {"cell emptied", Zaklad::Setrideny, bunka(3, 4, ""), "", {4, 3}},
        {"cell of a name", Zaklad::Soubor, bunka(1, 0, "Příjmení"), "", {0, 1}},
        {"typed cell", Zaklad::Soubor,
         [](Dokument& d) {
             d.ZahajitUpravu(1, 5);
             d.PsatDoBunky(1, 5, "Z");
             d.PsatDoBunky(1, 5, W("Zó"));
             d.DokoncitUpravu();
         },
         "Upravit pole Jméno záznamu 5", {5, 1}},
        {"new record", Zaklad::Setrideny, [](Dokument& d) { d.NovyZaznam(); }, "Nový záznam 5", {4, 0}},
        {"delete middle", Zaklad::Soubor, [](Dokument& d) { d.OdstranitZaznam(2); }, "Odstranit záznam 2", {2, 0}},
        {"delete last", Zaklad::Soubor, [](Dokument& d) { d.OdstranitZaznam(5); }, "Odstranit záznam 5", {5, 0}},
        {"delete middle, sorted", Zaklad::Setrideny, [](Dokument& d) { d.OdstranitZaznam(2); }, "", {2, 0}},
        {"delete first, sorted", Zaklad::Setrideny, [](Dokument& d) { d.OdstranitZaznam(1); }, "", {1, 0}},
        {"delete last, sorted", Zaklad::Setrideny, [](Dokument& d) { d.OdstranitZaznam(4); }, "", {4, 0}},
        {"add field", Zaklad::Soubor, [](Dokument& d) { d.PridatSloupec(W("Ulice")); }, "Přidat sloupec Ulice", {0, 3}},
        {"add field, no header", Zaklad::BezZahlavi, [](Dokument& d) { d.PridatSloupec("X"); }, "", {0, 3}},
        {"remove field", Zaklad::Soubor, [](Dokument& d) { d.OdstranitSloupec(2); }, "Odstranit sloupec Obec", {0, 2}},
        {"remove last field, sorted", Zaklad::Setrideny, [](Dokument& d) { d.OdstranitSloupec(3); }, "", {0, 3}},
        {"remove field, no header", Zaklad::BezZahlavi, [](Dokument& d) { d.OdstranitSloupec(1); },
         "Odstranit sloupec Pole 1", {0, 1}},
        {"drag right", Zaklad::Soubor, [](Dokument& d) { d.PresunoutSloupec(1, 3); }, "Přesunout sloupec Jméno", {0, 1}},
        {"drag left", Zaklad::BezZahlavi, [](Dokument& d) { d.PresunoutSloupec(3, 1); }, "", {0, 3}},
        {"empty field", Zaklad::Soubor, [](Dokument& d) { d.VyprazdnitSloupec(3); }, "Vyprázdnit sloupec Poznámka", {0, 3}},
        {"fill field", Zaklad::Setrideny, [](Dokument& d) { d.VyplnitSloupec(2, W("Kolín")); },
         "Vyplnit sloupec Obec výrazem", {0, 2}},
        {"trim field", Zaklad::Soubor, [](Dokument& d) { d.UpravitHodnoty(3, BezMezer, "Odstranit mezery"); },
         "Odstranit mezery v poli Poznámka", {0, 3}},
        {"trim all", Zaklad::Setrideny, [](Dokument& d) { d.UpravitHodnoty(0, BezMezer, "Odstranit mezery"); },
         "Odstranit mezery", {0, 0}},
        {"quotes field", Zaklad::Soubor, [](Dokument& d) { d.UpravitHodnoty(3, BezUvozovek, "Odstranit uvozovky"); },
         "", {0, 3}},
        {"quotes all", Zaklad::BezZahlavi, [](Dokument& d) { d.UpravitHodnoty(0, BezUvozovek, "Odstranit uvozovky"); },
         "Odstranit uvozovky", {0, 0}},
        {"sort", Zaklad::Soubor, [](Dokument& d) { d.Setridit(2); }, "Setřídit podle pole Obec", {0, 2}},
        {"sort, sorted", Zaklad::Setrideny, [](Dokument& d) { d.Setridit(3); }, "", {0, 3}},
        {"czech sort", Zaklad::Soubor, [](Dokument& d) { d.Seradit(1, DruhRazeni::Cesky, false); },
         "Setřídit podle abecedy pole Jméno", {0, 1}},
        {"number sort descending", Zaklad::Soubor, [](Dokument& d) { d.Seradit(1, DruhRazeni::Cisla, true); },
         "Setřídit sestupně podle čísla pole Jméno", {0, 1}},
        {"bytes descending, sorted", Zaklad::Setrideny, [](Dokument& d) { d.Seradit(3, DruhRazeni::Bajty, true); },
         "Setřídit sestupně podle pole Poznámka", {0, 3}},
        {"record order", Zaklad::Setrideny, [](Dokument& d) { d.ObnovitPoradi(); }, "Obnovit výchozí setřídění", {0, 0}},
        {"names and header off", Zaklad::Soubor,
         [](Dokument& d) { d.ZmenitNazvy({"A", W("Č"), "C"}, false); }, "Upravit názvy polí", {0, 0}},
        {"names, header on", Zaklad::BezZahlavi,
         [](Dokument& d) { d.ZmenitNazvy({W("Jméno"), "Obec", "Pole 3"}, true); }, "", {0, 0}},
        {"header on only", Zaklad::BezZahlavi,
         [](Dokument& d) { d.ZmenitNazvy({"Pole 1", "Pole 2", "Pole 3"}, true); }, "", {0, 0}},
        {"replace part", Zaklad::Soubor,
         [](Dokument& d) { EXPECT_EQ(d.NahraditVse(Hledac("BRNO", false), 2, W("Třebíč")), 2u); },
         "Nahradit vše v poli Obec", {0, 2}},
        {"replace whole, sorted", Zaklad::Setrideny,
         [](Dokument& d) { EXPECT_EQ(d.NahraditVse(Hledac("", true), 2, "?"), 1u); }, "", {0, 2}},
        {"bulk insert", Zaklad::Setrideny,
         [](Dokument& d) {
             d.ZmenitTabulku("Vložit text", 1, [](Tabulka& t) { VlozitText(t, 1, Misto::Zepredu, W("ř-"), 1); });
         },
         "", {0, 1}},
        {"bulk numbering", Zaklad::BezZahlavi,
         [](Dokument& d) { d.ZmenitTabulku("Číslovat", 2, [](Tabulka& t) { Cislovat(t, 2, 7); }); }, "Číslovat", {0, 2}},
        {"paste inside", Zaklad::Soubor,
         [](Dokument& d) { EXPECT_EQ(d.Vlozit(2, 2, CistTabulatory("a\tb\nc\n")), 0u); },
         "Vložit ze schránky do pole Obec od záznamu 2", {0, 2}},
        {"paste past the end, sorted", Zaklad::Setrideny,
         [](Dokument& d) { EXPECT_EQ(d.Vlozit(3, 3, CistTabulatory("a\tx\nb\nc\n\td\tz\n")), 3u); },
         "Vložit ze schránky do pole Poznámka od záznamu 5", {0, 3}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        Dokument d;
        Otevrit(d, slozka, p.zaklad);
        if (p.zaklad == Zaklad::Soubor) {
            ASSERT_EQ(Snimek(d).bajty, Soubor());
        }
        const Stav pred = Snimek(d);
        const std::vector<bool> vychoziPred = Vychozi(d);
        const std::size_t kroku = d.PocetKroku();

        p.prikaz(d);
        const Stav po = Snimek(d);
        const std::vector<bool> vychoziPo = Vychozi(d);
        EXPECT_NE(po, pred);
        EXPECT_EQ(d.PocetKroku(), kroku + 1);
        EXPECT_TRUE(d.Zmeneno());
        const std::string nazev = d.NazevZpet();
        if (!p.nazev.empty()) {
            EXPECT_EQ(nazev, p.nazev);
        }

        // Two round trips: a step keeps what it needs for more than one.
        for (int kolo = 0; kolo < 2; ++kolo) {
            const MistoKroku m = d.Zpet();
            EXPECT_EQ(Snimek(d), pred);
            EXPECT_EQ(Vychozi(d), vychoziPred);
            EXPECT_EQ(m.radek, p.misto.radek);
            EXPECT_EQ(m.sloupec, p.misto.sloupec);
            EXPECT_EQ(d.NazevZnovu(), nazev);
            EXPECT_EQ(d.Zmeneno(), p.zaklad == Zaklad::Setrideny);
            d.Znovu();
            EXPECT_EQ(Snimek(d), po);
            EXPECT_EQ(Vychozi(d), vychoziPo);
            EXPECT_EQ(d.NazevZpet(), nazev);
            EXPECT_FALSE(d.MuzeZnovu());
        }
        d.Ulozit(slozka / "b.txt");
        EXPECT_EQ(test::PrecistSoubor(slozka / "b.txt"), po.bajty);
    }
}

TEST(Dokument, UndoAllAndRedoAllPassThroughEveryState) {
    const test::DocasnaSlozka slozka;
    Dokument d;
    Otevrit(d, slozka, Zaklad::Soubor);
    std::vector<Stav> stavy{Snimek(d)};
    const std::function<void()> prikazy[] = {
        [&] { d.OdstranitSloupec(2); },
        // Cells of a row that still holds the removed field's value, then the whole table.
        [&] { d.UpravitBunku(1, 1, W("Nováková")); },
        [&] { d.UpravitBunku(2, 3, "   "); },
        [&] { d.UpravitHodnoty(0, BezMezer, "Odstranit mezery"); },
        [&] { d.Setridit(2); },
        [&] { d.OdstranitZaznam(3); },
        [&] { d.NovyZaznam(); },
        [&] { d.UpravitBunku(2, 5, "nic"); },
        [&] { d.PresunoutSloupec(2, 1); },
        [&] { d.PridatSloupec("Obec"); },
        [&] { d.ObnovitPoradi(); },
    };
    for (const auto& prikaz : prikazy) {
        prikaz();
        stavy.push_back(Snimek(d));
    }
    ASSERT_EQ(d.PocetKroku(), std::size(prikazy));
    for (std::size_t i = stavy.size() - 1; i > 0; --i) {
        d.Zpet();
        ASSERT_EQ(Snimek(d), stavy[i - 1]) << "undo to " << i - 1;
    }
    EXPECT_FALSE(d.MuzeZpet());
    EXPECT_FALSE(d.Zmeneno());
    EXPECT_EQ(Snimek(d).bajty, Soubor());
    for (std::size_t i = 1; i < stavy.size(); ++i) {
        d.Znovu();
        ASSERT_EQ(Snimek(d), stavy[i]) << "redo to " << i;
    }
    EXPECT_FALSE(d.MuzeZnovu());

    // Three back, then a new command: the three are gone, the rest stays.
    for (int i = 0; i < 3; ++i) d.Zpet();
    EXPECT_EQ(d.NazevZnovu(), "Přesunout sloupec Poznámka");
    // No match is no step: the redo steps stay as well.
    EXPECT_EQ(d.NahraditVse(Hledac("nenajde se", false), 1, "x"), 0u);
    EXPECT_TRUE(d.MuzeZnovu());
    d.UpravitBunku(1, 1, "jinak");
    EXPECT_FALSE(d.MuzeZnovu());
    EXPECT_EQ(d.PocetKroku(), std::size(prikazy) - 2);
    d.Zpet();
    EXPECT_EQ(Snimek(d), stavy[std::size(prikazy) - 3]);
}

TEST(Dokument, ChangedFlagFollowsTheHistory) {
    const test::DocasnaSlozka slozka;
    Dokument d;
    Otevrit(d, slozka, Zaklad::Soubor);
    EXPECT_FALSE(d.Zmeneno());
    d.Setridit(2);
    EXPECT_TRUE(d.Zmeneno());
    d.Zpet();
    EXPECT_FALSE(d.Zmeneno());
    d.Znovu();
    EXPECT_TRUE(d.Zmeneno());
    d.Ulozit(slozka / "ulozeno.txt");
    EXPECT_FALSE(d.Zmeneno());
    EXPECT_EQ(d.Cesta(), (slozka / "a.txt").string());
    d.Zpet();
    EXPECT_TRUE(d.Zmeneno());  // the file read is not the saved state any more
    d.Znovu();
    EXPECT_FALSE(d.Zmeneno());

    // Record order alone is no change, nor is undoing it.
    d.ObnovitPoradi();
    EXPECT_FALSE(d.Zmeneno());
    d.Zpet();
    EXPECT_FALSE(d.Zmeneno());
    d.Znovu();

    // A typed edit counts before it is finished; Esc (the old text back) adds no step.
    const std::size_t kroku = d.PocetKroku();
    const std::string puvodni(d.Data().Pole(3, 2));
    d.ZahajitUpravu(3, 2);
    d.PsatDoBunky(3, 2, "n");
    EXPECT_TRUE(d.Zmeneno());
    EXPECT_EQ(d.PocetKroku(), kroku);
    d.PsatDoBunky(3, 2, puvodni);
    EXPECT_FALSE(d.Zmeneno());
    d.DokoncitUpravu();
    EXPECT_EQ(d.PocetKroku(), kroku);
    EXPECT_FALSE(d.Zmeneno());

    // Many keys, one step.
    d.ZahajitUpravu(3, 2);
    for (const char* text : {"n", "ne", "nev", "ne"}) d.PsatDoBunky(3, 2, text);
    d.DokoncitUpravu();
    EXPECT_EQ(d.PocetKroku(), kroku + 1);
    EXPECT_TRUE(d.Zmeneno());
    d.Zpet();
    EXPECT_EQ(d.Data().Pole(3, 2), puvodni);
    EXPECT_FALSE(d.Zmeneno());

    // Saved in the middle of typing: the typed part is a step of its own and the saved state.
    d.ZahajitUpravu(1, 1);
    d.PsatDoBunky(1, 1, "A");
    d.Ulozit(slozka / "ulozeno.txt");
    EXPECT_FALSE(d.Zmeneno());
    EXPECT_EQ(test::PrecistSoubor(slozka / "ulozeno.txt"), Snimek(d).bajty);
    d.PsatDoBunky(1, 1, "AB");
    EXPECT_TRUE(d.Zmeneno());
    d.DokoncitUpravu();
    d.Zpet();
    EXPECT_EQ(d.Data().Pole(1, 1), "A");
    EXPECT_FALSE(d.Zmeneno());
    d.Zpet();
    EXPECT_TRUE(d.Zmeneno());

    // A save that fails in the middle of typing: the typing goes on as one edit all the same.
    const std::string predUlozenim(d.Data().Pole(1, 1));
    d.ZahajitUpravu(1, 1);
    d.PsatDoBunky(1, 1, "C");
    EXPECT_THROW(d.Ulozit(slozka / "chybi" / "b.txt"), std::exception);
    d.PsatDoBunky(1, 1, "CD");
    d.PsatDoBunky(1, 1, "CDE");
    d.DokoncitUpravu();
    EXPECT_TRUE(d.Zmeneno());
    d.Zpet();
    EXPECT_EQ(d.Data().Pole(1, 1), predUlozenim);

    // A command after undoing past the saved state: the saved state cannot come back.
    d.UpravitBunku(1, 1, "B");
    EXPECT_TRUE(d.Zmeneno());
    while (d.MuzeZpet()) {
        d.Zpet();
        EXPECT_TRUE(d.Zmeneno());
    }

    // Opening again: a new history, not changed.
    d.Otevrit(slozka / "a.txt");
    EXPECT_FALSE(d.Zmeneno());
    EXPECT_FALSE(d.MuzeZpet());
}

// A table of `radku` records and `poli` fields, every value `delka` bytes long.
Tabulka Velka(std::size_t radku, std::size_t poli, std::size_t delka) {
    std::string obsah;
    for (std::size_t r = 0; r < radku; ++r) {
        for (std::size_t c = 0; c < poli; ++c) {
            if (c) obsah += '|';
            std::string h = std::to_string((r * 7919 + c * 104729) % 100003);
            h.resize(delka, W("ž")[0]);
            obsah += h;
        }
        obsah += "\r\n";
    }
    return test::Cist(obsah, '|', false);
}

TEST(Dokument, MemoryCapDropsTheOldestStepsFirst) {
    const test::DocasnaSlozka slozka;
    Dokument d;
    Otevrit(d, slozka, Zaklad::Soubor);
    d.UpravitBunku(1, 1, "aaaa");
    const std::size_t krok = d.PametHistorie();
    ASSERT_GT(krok, 0u);
    d.NastavitMezPameti(3 * krok + krok / 2);
    d.UpravitBunku(1, 1, "bbbb");
    d.UpravitBunku(1, 1, "cccc");
    d.UpravitBunku(1, 1, "dddd");
    d.Ulozit(slozka / "b.txt");
    d.UpravitBunku(1, 1, "eeee");
    d.UpravitBunku(1, 1, "ffff");
    EXPECT_EQ(d.PocetKroku(), 3u);
    EXPECT_LE(d.PametHistorie(), 3 * krok + krok / 2);
    EXPECT_FALSE(d.VzitUpozorneni());

    // The newest steps undo; the saved state is still among them.
    for (const char* hodnota : {"eeee", "dddd"}) {
        ASSERT_TRUE(d.MuzeZpet());
        d.Zpet();
        EXPECT_EQ(d.Data().Pole(1, 1), hodnota);
    }
    EXPECT_FALSE(d.Zmeneno());
    d.Zpet();
    EXPECT_EQ(d.Data().Pole(1, 1), "cccc");
    EXPECT_TRUE(d.Zmeneno());
    EXPECT_FALSE(d.MuzeZpet());
    d.Znovu();
    EXPECT_FALSE(d.Zmeneno());

    // Three more keep "dddd" as the oldest state; a fourth drops it, and with it the saved state.
    for (const char* hodnota : {"gggg", "hhhh", "iiii"}) d.UpravitBunku(1, 1, hodnota);
    for (int i = 0; i < 3; ++i) d.Zpet();
    EXPECT_EQ(d.Data().Pole(1, 1), "dddd");
    EXPECT_FALSE(d.Zmeneno());
    for (int i = 0; i < 3; ++i) d.Znovu();
    d.UpravitBunku(1, 1, "jjjj");
    while (d.MuzeZpet()) {
        d.Zpet();
        EXPECT_TRUE(d.Zmeneno());
    }
    EXPECT_EQ(d.Data().Pole(1, 1), "gggg");
}

TEST(Dokument, StepLargerThanTheCapEmptiesTheHistoryAndWarnsOncePerDocument) {
    Dokument d;
    d.OtevritTabulku("velka.txt", Velka(2000, 3, 4));
    d.NastavitMezPameti(4096);
    d.UpravitBunku(1, 1, "x");
    d.UpravitBunku(1, 2, "y");
    EXPECT_EQ(d.PocetKroku(), 2u);
    const Stav pred = Snimek(d);

    struct Kroky : PosluchacDokumentu {
        std::vector<bool> vyprazdneno;
        void PoKroku(bool v) override { vyprazdneno.push_back(v); }
    } kroky;
    d.PridatPosluchace(&kroky);
    d.Setridit(2);  // keeps 16 bytes a row: over the cap
    EXPECT_EQ(kroky.vyprazdneno, std::vector<bool>{true});  // the step is announced with the emptied history
    d.OdebratPosluchace(&kroky);
    EXPECT_NE(Snimek(d), pred);  // done, though it cannot be undone
    EXPECT_EQ(d.PocetKroku(), 0u);
    EXPECT_EQ(d.PametHistorie(), 0u);
    EXPECT_FALSE(d.MuzeZpet());
    EXPECT_TRUE(d.Zmeneno());
    EXPECT_TRUE(d.VzitUpozorneni());
    EXPECT_FALSE(d.VzitUpozorneni());

    d.Setridit(3);
    EXPECT_FALSE(d.VzitUpozorneni());
    d.UpravitBunku(1, 1, "z");  // small steps are kept again
    EXPECT_EQ(d.PocetKroku(), 1u);
    d.Zpet();
    EXPECT_TRUE(d.Zmeneno());

    // Another document warns again; a too large step that changes nothing leaves it unchanged.
    d.Zavrit();
    d.OtevritTabulku("velka.txt", Velka(2000, 3, 4));
    d.ObnovitPoradi();
    EXPECT_TRUE(d.VzitUpozorneni());
    EXPECT_FALSE(d.Zmeneno());
    d.OtevritTabulku("jina.txt", Velka(2000, 3, 4));
    d.Setridit(1);
    EXPECT_TRUE(d.VzitUpozorneni());
    EXPECT_TRUE(d.Zmeneno());
}

TEST(Dokument, AWholeTableChangeMakesRoomInTheHistoryBeforeItsWork) {
    // The steps the new one pushes out are gone while its work runs, not beside it.
    Dokument d;
    const std::size_t n = 2000;
    d.OtevritTabulku("velka.txt", Velka(n, 3, 6));
    d.Setridit(1);
    const std::size_t trideni = d.PametHistorie();  // about 4 bytes a record
    d.NastavitMezPameti(2 * trideni + trideni / 2);
    d.Setridit(2);
    d.Ulozit(test::DocasnaSlozka() / "a.txt");
    ASSERT_EQ(d.PocetKroku(), 2u);
    std::size_t nejvic = 0;
    const Prubeh sledovat = [&](std::uint64_t, std::uint64_t) {
        nejvic = std::max(nejvic, d.PametHistorie());
        return true;
    };
    d.Setridit(3, sledovat);
    EXPECT_LE(nejvic + sizeof(std::uint32_t) * n, d.MezPameti());
    EXPECT_EQ(d.PocetKroku(), 2u);
    d.Zpet();
    EXPECT_FALSE(d.Zmeneno());  // the saved state is still the step before
    d.Znovu();

    // A rewrite of a field kept apart keeps its values so far: room is made for them.
    const auto prepsat = [&](const char* text, const Prubeh& prubeh) {
        d.ZmenitTabulku("x", 2, [&](Tabulka& t) {
            if (prubeh) prubeh(0, 1);  // as a bulk edit reports while it works
            t.PrepsatPole(2, [text](std::size_t, std::string_view, std::string& nova) {
                nova = text;
                return true;
            });
        }, prubeh);
    };
    d.NastavitMezPameti(1 << 20);
    prepsat("prvni", {});
    const std::size_t hodnot = d.Data().PametHodnotMimo(2);
    d.NastavitMezPameti(d.PametHistorie() / 2 + hodnot);
    nejvic = 0;
    prepsat("druha", [&](std::uint64_t a, std::uint64_t b) { return sledovat(a, b); });
    EXPECT_LE(nejvic + hodnot, d.MezPameti());
    ASSERT_TRUE(d.MuzeZpet());
    d.Zpet();
    EXPECT_EQ(d.Data().Pole(2, n / 2), "prvni");
}

TEST(Dokument, RowsAStepReplacedAreCountedOnceThoughOlderStepsShareThem) {
    Dokument d;
    d.OtevritTabulku("a.txt", Velka(1000, 4, 20));
    // Cell by cell: every row gets a block of its own (about 90 bytes).
    const auto vyplnit = [&](std::string_view text) {
        d.ZmenitTabulku("x", 1, [text](Tabulka& t) {
            for (std::size_t r = 1; r < t.PocetRadku(); ++r) t.NastavitBunku(1, r, text);
        });
    };
    vyplnit("x");
    const std::size_t poVyplneni = d.PametHistorie();
    // One cell: the step keeps the row list before it (16 bytes a row), sharing its blocks.
    d.ZmenitTabulku("jedna", 2, [](Tabulka& t) { t.NastavitBunku(2, 1, "q"); });
    EXPECT_LT(d.PametHistorie() - poVyplneni, 1000 * 20u);
    const std::size_t poJedne = d.PametHistorie();
    // The filled rows leave the table now; that step holds them too, yet they count here.
    vyplnit("y");
    EXPECT_GT(d.PametHistorie() - poJedne, 1000 * 80u);
    // A sort keeps its order alone: 4 bytes a row.
    const std::size_t poDruhem = d.PametHistorie();
    d.Setridit(2);
    EXPECT_LT(d.PametHistorie() - poDruhem, 1000 * 5u);
}

// Undoing the names puts back the names the fields had then; a field added afterwards keeps
// its own, which redoing its addition brings back with it.
TEST(Dokument, UndoingTheNamesKeepsTheNameOfAFieldAddedLater) {
    Dokument d;
    d.OtevritTabulku("a.txt", test::Cist("a\r\nb\r\n", '|', true));
    d.ZmenitNazvy({"jmeno"}, true);
    d.PridatSloupec("x");
    const test::Mrizka po = Bunky(d.Data());
    d.Zpet();
    d.Zpet();
    EXPECT_EQ(Bunky(d.Data())[0], (std::vector<std::string>{"", "a"}));
    d.Znovu();
    d.Znovu();
    EXPECT_EQ(Bunky(d.Data()), po);
    EXPECT_EQ(d.Data().Pole(2, 0), "x");
}

TEST(Dokument, TheHistoryCapFollowsTheTableOpened) {
    constexpr std::size_t MB = 1u << 20;
    for (const auto& [tabulka, mez] : {std::pair{std::size_t{0}, 32 * MB}, {320 * MB, 32 * MB}, {1000 * MB, 100 * MB},
                                       {4000 * MB, 256 * MB}})
        EXPECT_EQ(Dokument::MezPametiPro(tabulka), mez) << tabulka;
    Dokument d;
    d.OtevritTabulku("a.txt", Velka(100, 3, 4));
    EXPECT_EQ(d.MezPameti(), 32 * MB);
    d.NastavitMezPameti(5000);  // a cap of its own stays through the next open
    d.OtevritTabulku("b.txt", Velka(100, 3, 4));
    EXPECT_EQ(d.MezPameti(), 5000u);
}

// A command that rewrites most values of one field keeps the new values apart from the rows:
// the step holds the values it replaced and a map of 4 bytes a row, not a copy of every row.
TEST(Dokument, AWholeFieldRewriteCostsItsValuesNotItsRows) {
    constexpr std::size_t kRadku = 4000;
    Dokument d;
    d.OtevritTabulku("a.txt", Velka(kRadku, 6, 20));  // rows of about 125 bytes
    const test::Mrizka puvodni = test::Bunky(d.Data());
    const std::string csv = test::Zapsat(d.Data());
    d.VyplnitSloupec(2, "x");
    const std::size_t poVyplneni = d.PametHistorie();
    EXPECT_LT(poVyplneni, kRadku * 20);
    d.ZmenitTabulku("kody", 3, [](Tabulka& t) { GenerovatKody(t, 3, "K", 5, 1); });
    d.NahraditVse(Hledac("K0", false), 3, "Q");
    d.Setridit(3);
    // Each step below the rows' own size, and every state comes back whole.
    EXPECT_LT(d.PametHistorie() - poVyplneni, kRadku * (3 * 20 + 16 + 8));
    std::vector<std::string> kody = test::Sloupec(d.Data(), 3);
    EXPECT_EQ(kody.front(), "Q0001");
    EXPECT_TRUE(std::is_sorted(kody.begin(), kody.end()));
    const test::Mrizka konec = test::Bunky(d.Data());
    for (int i = 0; i < 4; ++i) d.Zpet();
    EXPECT_EQ(Bunky(d.Data()), puvodni);
    EXPECT_EQ(test::Zapsat(d.Data()), csv);
    for (int i = 0; i < 4; ++i) d.Znovu();
    EXPECT_EQ(Bunky(d.Data()), konec);
    // A cell edit and a removed record afterwards touch those values alone.
    d.UpravitBunku(2, 5, "jiná");
    d.OdstranitZaznam(3);
    EXPECT_EQ(d.Data().Pole(2, 5 - 1), "jiná");
    d.Zpet();
    d.Zpet();
    EXPECT_EQ(Bunky(d.Data()), konec);
    std::string ocekavane;
    for (std::size_t r = 1; r < konec.size(); ++r) {
        for (std::size_t c = 1; c < konec[r].size(); ++c) ocekavane += (c > 1 ? "|" : "") + konec[r][c];
        ocekavane += "\r\n";
    }
    EXPECT_EQ(test::Zapsat(d.Data()), ocekavane);
}

TEST(Dokument, RestoringTheOrderAfterUndoKeepsTheSavedState) {
    const test::DocasnaSlozka slozka;
    Dokument d;
    d.OtevritTabulku(slozka / "a.txt", test::Cist("b\r\na\r\nc\r\n"));
    d.Setridit(1);
    d.ObnovitPoradi();
    d.Ulozit(slozka / "a.txt");
    d.Zpet();
    EXPECT_FALSE(d.Zmeneno());
    d.ObnovitPoradi();  // drops the redo step, which did not count as a change either
    EXPECT_FALSE(d.Zmeneno());
    // A record is named in a step as its row header shows it: by its number.
    d.Setridit(1);
    EXPECT_EQ(test::Bunky(d.Data())[1], (test::Mrizka::value_type{"2", "a"}));
    d.OdstranitZaznam(1);
    EXPECT_EQ(d.NazevZpet(), "Odstranit záznam 2");
    d.UpravitBunku(1, 1, "z");
    EXPECT_EQ(d.NazevZpet(), "Upravit pole Pole 1 záznamu 1");  // renumbered by the removal
}

// Esc during a long command: the command stops, the table is the one before, byte for byte,
// and no step was added. Each command is stopped at its first report after it began.
TEST(Dokument, CancelledLongCommandsLeaveTheTableAsItWas) {
    std::string text;
    for (int i = 0; i < 40000; ++i) text += " x" + std::to_string(i % 7) + " | ano " + std::to_string(i) + "\r\n";
    const Hledac ano("ano", false);
    const std::vector<std::pair<const char*, std::function<void(Dokument&, const Prubeh&)>>> prikazy = {
        {"empty field", [](Dokument& d, const Prubeh& p) { d.VyprazdnitSloupec(1, p); }},
        {"fill field", [](Dokument& d, const Prubeh& p) { d.VyplnitSloupec(2, "z", p); }},
        {"trim one field", [](Dokument& d, const Prubeh& p) { d.UpravitHodnoty(1, BezMezer, "Odstranit mezery", p); }},
        {"trim every field", [](Dokument& d, const Prubeh& p) { d.UpravitHodnoty(0, BezMezer, "Odstranit mezery", p); }},
        {"replace all", [&](Dokument& d, const Prubeh& p) { d.NahraditVse(ano, 2, "ne", p); }},
        {"bulk insert", [](Dokument& d, const Prubeh& p) {
             d.ZmenitTabulku("x", 1, [&](Tabulka& t) { VlozitText(t, 1, Misto::Zepredu, "-", 1, p); });
         }},
        {"bulk numbers", [](Dokument& d, const Prubeh& p) { d.ZmenitTabulku("x", 2, [&](Tabulka& t) { Cislovat(t, 2, 1, p); }); }},
    };
    for (const auto& [jmeno, prikaz] : prikazy) {
        SCOPED_TRACE(jmeno);
        Dokument d;
        d.OtevritTabulku("a.csv", test::Cist(text));
        int hlaseni = 0;
        EXPECT_THROW(prikaz(d, [&](std::uint64_t, std::uint64_t) { return ++hlaseni < 2; }), Preruseno);
        EXPECT_EQ(hlaseni, 2);
        EXPECT_EQ(test::Zapsat(d.Data()), text);
        EXPECT_FALSE(d.MuzeZpet());
        EXPECT_FALSE(d.Zmeneno());
    }
    // The count before a replacement stops as well.
    Dokument d;
    d.OtevritTabulku("a.csv", test::Cist(text));
    EXPECT_THROW(SpocitatShody(d.Data(), ano, 2, [](std::uint64_t, std::uint64_t) { return false; }), Preruseno);
}

// "Setřídit sestupně" reverses the order the document was last sorted in; a new file starts
// with bytes again.
TEST(Dokument, LastSortKindBelongsToTheDocument) {
    const test::DocasnaSlozka slozka;
    Dokument d;
    d.OtevritTabulku(slozka / "a.txt", test::Cist("b\r\na\r\nc\r\n"));
    EXPECT_EQ(d.PosledniRazeni(), DruhRazeni::Bajty);
    d.Seradit(1, DruhRazeni::Cisla, false);
    d.Seradit(1, DruhRazeni::Cisla, true);
    EXPECT_EQ(d.PosledniRazeni(), DruhRazeni::Cisla);
    d.Setridit(1);
    EXPECT_EQ(d.PosledniRazeni(), DruhRazeni::Bajty);
    d.Seradit(1, DruhRazeni::Cesky, false);
    EXPECT_EQ(d.PosledniRazeni(), DruhRazeni::Cesky);
    d.OtevritTabulku(slozka / "b.txt", test::Cist("x\r\n"));
    EXPECT_EQ(d.PosledniRazeni(), DruhRazeni::Bajty);
    d.Seradit(1, DruhRazeni::Cesky, false);
    d.Zavrit();
    EXPECT_EQ(d.PosledniRazeni(), DruhRazeni::Bajty);
}

TEST(Dokument, CellStepOnALargeTableCostsItsTextOnly) {
    Dokument d;
    d.OtevritTabulku("siroka.txt", Velka(300, 400, 30));  // rows of 12 KB
    const std::string stara(d.Data().Pole(250, 200));
    const std::string nova(40, 'n');
    d.UpravitBunku(250, 200, nova);
    EXPECT_LT(d.PametHistorie(), 1024 + stara.size() + nova.size());

    // A typed edit the same; its undo puts the row back whole.
    const std::string radek = test::Zapsat(d.Data());
    d.ZahajitUpravu(3, 7);
    d.PsatDoBunky(3, 7, "a");
    d.PsatDoBunky(3, 7, "ab");
    d.DokoncitUpravu();
    EXPECT_LT(d.PametHistorie(), 2 * 1024 + 2 * stara.size() + nova.size() + 2);
    d.Zpet();
    EXPECT_EQ(test::Zapsat(d.Data()), radek);
}

// Writes each change as "Kind r c k RxC>RxC": the table's size when it is announced and after it.
class Zapisovac : public PosluchacDokumentu {
public:
    explicit Zapisovac(const Dokument& d) : d_(d) {}
    void PredZmenou(const Zmena& z) override {
        EXPECT_FALSE(pred_) << "announced twice";
        pred_ = true;
        zmena_ = z;
        velikost_ = Velikost();
    }
    void PoZmene(const Zmena& z) override {
        EXPECT_TRUE(pred_) << "not announced";
        pred_ = false;
        EXPECT_TRUE(z.druh == zmena_.druh && z.radek == zmena_.radek && z.sloupec == zmena_.sloupec && z.cil == zmena_.cil);
        static const char* const kDruhy[] = {"Bunka", "Data", "Nazvy", "VlozenyRadek", "OdstranenyRadek",
                                             "VlozenySloupec", "OdstranenySloupec", "PresunutySloupec", "Vse",
                                             "Radky", "Poradi", "Vyber"};
        zaznam.push_back(std::string(kDruhy[static_cast<int>(z.druh)]) + " " + std::to_string(z.radek) + " " +
                         std::to_string(z.sloupec) + " " + std::to_string(z.cil) + " " + velikost_ + ">" + Velikost());
    }
    void PoKroku(bool vyprazdneno) override {
        EXPECT_FALSE(pred_) << "a step finished inside a change";
        zaznam.push_back(vyprazdneno ? "Krok, historie vyprázdněna" : "Krok");
    }
    std::vector<std::string> zaznam;

private:
    std::string Velikost() const {
        return std::to_string(d_.Data().PocetRadku()) + "x" + std::to_string(d_.Data().PocetSloupcu());
    }
    const Dokument& d_;
    bool pred_ = false;
    Zmena zmena_{Zmena::Druh::Vse};
    std::string velikost_;
};

TEST(Dokument, ListenerHearsEachChangeBeforeAndAfter) {
    const test::DocasnaSlozka slozka;
    Dokument d;
    Otevrit(d, slozka, Zaklad::Soubor);
    Zapisovac z(d);
    d.PridatPosluchace(&z);
    struct Pripad {
        std::function<void()> akce;
        std::vector<std::string> zmeny;
    } pripady[] = {
        {[&] { d.OdstranitZaznam(2); }, {"OdstranenyRadek 2 0 0 6x4>5x4", "Krok"}},
        {[&] { d.Zpet(); }, {"VlozenyRadek 2 0 0 5x4>6x4", "Krok"}},
        {[&] { d.NovyZaznam(); }, {"VlozenyRadek 6 0 0 6x4>7x4", "Krok"}},
        {[&] { d.Zpet(); }, {"OdstranenyRadek 6 0 0 7x4>6x4", "Krok"}},
        {[&] { d.Znovu(); }, {"VlozenyRadek 6 0 0 6x4>7x4", "Krok"}},
        {[&] { d.UpravitBunku(2, 3, "x"); }, {"Bunka 3 2 0 7x4>7x4", "Krok"}},
        {[&] { d.UpravitBunku(2, 3, "x"); }, {}},
        {[&] { d.Zpet(); }, {"Bunka 3 2 0 7x4>7x4", "Krok"}},
        {[&] {
             d.ZahajitUpravu(1, 1);
             d.PsatDoBunky(1, 1, "a");
             d.PsatDoBunky(1, 1, "a");
             d.DokoncitUpravu();
         },
         {"Bunka 1 1 0 7x4>7x4", "Krok"}},
        {[&] { d.PridatSloupec("N"); }, {"VlozenySloupec 0 4 0 7x4>7x5", "Krok"}},
        {[&] { d.Zpet(); }, {"OdstranenySloupec 0 4 0 7x5>7x4", "Krok"}},
        {[&] { d.OdstranitSloupec(1); }, {"OdstranenySloupec 0 1 0 7x4>7x3", "Krok"}},
        {[&] { d.Zpet(); }, {"VlozenySloupec 0 1 0 7x3>7x4", "Krok"}},
        {[&] { d.PresunoutSloupec(1, 3); }, {"PresunutySloupec 0 1 3 7x4>7x4", "Krok"}},
        {[&] { d.Zpet(); }, {"PresunutySloupec 0 3 1 7x4>7x4", "Krok"}},
        {[&] { d.Setridit(2); }, {"Poradi 0 0 0 7x4>7x4", "Krok"}},
        {[&] { d.Zpet(); }, {"Poradi 0 0 0 7x4>7x4", "Krok"}},
        {[&] { d.ZmenitNazvy({"a", "b", "c"}, true); }, {"Nazvy 0 0 0 7x4>7x4", "Krok"}},
        {[&] { d.Zpet(); }, {"Nazvy 0 0 0 7x4>7x4", "Krok"}},
        // Failed half way: the table before is back and the view hears of it.
        {[&] {
             EXPECT_THROW(d.ZmenitTabulku("x", 1,
                                          [](Tabulka& t) {
                                              t.NastavitBunku(1, 1, "rozpracovano");
                                              throw std::runtime_error("přerušeno");
                                          }),
                          std::runtime_error);
             EXPECT_EQ(d.Data().Pole(1, 1), "a");
             EXPECT_EQ(d.NazevZnovu(), "Upravit názvy polí");  // nothing done, nothing dropped
         },
         {"Data 0 0 0 7x4>7x4"}},
        {[&] { d.Vlozit(1, 6, CistTabulatory("p\nq\n")); }, {"Radky 8 0 0 7x4>8x4", "Krok"}},
        {[&] { d.Zpet(); }, {"Radky 7 0 0 8x4>7x4", "Krok"}},
        {[&] { d.Znovu(); }, {"Radky 8 0 0 7x4>8x4", "Krok"}},
        {[&] { d.Vlozit(1, 1, CistTabulatory("p\n")); }, {"Data 0 0 0 8x4>8x4", "Krok"}},
        {[&] { d.Zpet(); }, {"Data 0 0 0 8x4>8x4", "Krok"}},
        // A paste cancelled half way: the rows it announced come and go again.
        {[&] {
             const std::string text(4999, '\n');  // 4999 lines of one empty value
             EXPECT_THROW(d.Vlozit(1, 1, CistTabulatory(text), [](std::uint64_t hotovo, std::uint64_t) { return hotovo == 0; }),
                          Preruseno);
             EXPECT_EQ(d.Data().Pole(1, 1), "a");
             EXPECT_EQ(d.NazevZnovu(), "Vložit ze schránky do pole Jméno od záznamu 1");
         },
         {"Radky 5000 0 0 8x4>5000x4", "Radky 8 0 0 5000x4>8x4"}},
        {[&] { d.Zavrit(); }, {"Vse 0 0 0 8x4>2x2"}},
    };
    std::size_t i = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(i++);
        z.zaznam.clear();
        p.akce();
        EXPECT_EQ(z.zaznam, p.zmeny);
    }
}

// Random commands, undos, redos and saves; after each, the table must be the state the model
// of the history says, and the changed flag what the steps between it and the saved state say.
// Several seeds: an undo that puts back values but not how they were stored shows only when a
// step further back is undone after it.
class NahodnaHistorie : public ::testing::TestWithParam<unsigned> {};

TEST_P(NahodnaHistorie, MatchesSnapshots) {
    const test::DocasnaSlozka slozka;
    const std::vector<std::string> hodnoty = {"", " a ", "\"q\"", W("Žluťoučký kůň"), "x", "1", "10", W("čáp "), "  "};
    std::mt19937 nahoda(GetParam());
    const auto cislo = [&](std::size_t od, std::size_t po) {
        return std::uniform_int_distribution<std::size_t>(od, po)(nahoda);
    };
    const auto hodnota = [&] { return hodnoty[cislo(0, hodnoty.size() - 1)]; };
    std::string obsah = W("Jméno|Obec|Pozn|A|B|C\r\n");
    for (int r = 0; r < 30; ++r) {
        for (int c = 0; c < 6; ++c) obsah += (c ? "|" : "") + hodnota();
        obsah += "\r\n";
    }
    test::ZapsatSoubor(slozka / "a.txt", obsah);
    Dokument d;
    d.NastavitCteni('|', true);
    d.Otevrit(slozka / "a.txt");

    std::vector<Stav> stavy{Snimek(d)};
    std::vector<bool> meni;  // meni[i]: step i (from stavy[i] to stavy[i + 1]) counts as a change
    std::size_t pozice = 0;
    long long ulozeno = 0;
    for (int krok = 0; krok < 2000; ++krok) {
        const std::size_t radku = d.Data().PocetRadku(), sloupcu = d.Data().PocetSloupcu();
        const std::size_t c = cislo(1, sloupcu - 1), r = cislo(1, radku - 1);
        const std::size_t kroku = d.PocetKroku();
        const std::size_t druh = cislo(0, 26);
        SCOPED_TRACE("operation " + std::to_string(krok) + " kind " + std::to_string(druh));
        bool prikaz = true, meniKrok = true;
        switch (druh) {
        case 0: case 1: case 2: d.UpravitBunku(c, r, hodnota()); break;
        case 3: d.UpravitBunku(c, 0, hodnota() + "n"); break;
        case 4: {
            const std::string puvodni(d.Data().Pole(c, r));
            d.ZahajitUpravu(c, r);
            for (std::size_t i = cislo(1, 3); i > 0; --i) d.PsatDoBunky(c, r, hodnota());
            if (cislo(0, 2) == 0) d.PsatDoBunky(c, r, puvodni);
            d.DokoncitUpravu();
            break;
        }
        case 5: if (radku < 40) d.NovyZaznam(); break;
        case 6: d.OdstranitZaznam(r); break;
        case 7: if (sloupcu < 10) d.PridatSloupec(hodnota()); break;
        case 8: d.OdstranitSloupec(c); break;
        case 9: d.PresunoutSloupec(c, cislo(1, sloupcu - 1)); break;
        case 10: d.VyprazdnitSloupec(c); break;
        case 11: d.VyplnitSloupec(c, hodnota()); break;
        case 12: d.UpravitHodnoty(cislo(0, 1) ? c : 0, cislo(0, 1) ? BezMezer : BezUvozovek, "Odstranit"); break;
        case 13: d.Setridit(c); break;
        case 14: d.ObnovitPoradi(); meniKrok = false; break;
        case 15: {
            std::vector<std::string> nazvy;
            for (std::size_t i = 1; i < sloupcu; ++i) nazvy.push_back(hodnota() + std::to_string(i));
            d.ZmenitNazvy(nazvy, cislo(0, 1) == 1);
            break;
        }
        case 16: d.NahraditVse(Hledac(hodnota(), cislo(0, 1) == 1), c, hodnota()); break;
        case 17:
            d.ZmenitTabulku("Hromadně", c, [&](Tabulka& t) {
                if (cislo(0, 1)) VlozitText(t, c, Misto::Pozice, W("ř"), 2);
                else SmazatZnaky(t, c, Misto::Zezadu, 1, 1);
            });
            break;
        case 18: case 19: case 20: case 21:
            prikaz = false;
            ASSERT_EQ(d.MuzeZpet(), pozice > 0);
            if (pozice > 0) {
                d.Zpet();
                --pozice;
            }
            break;
        case 22: case 23: case 24: case 25:
            prikaz = false;
            ASSERT_EQ(d.MuzeZnovu(), pozice + 1 < stavy.size());
            if (pozice + 1 < stavy.size()) {
                d.Znovu();
                ++pozice;
            }
            break;
        default:
            prikaz = false;
            if (cislo(0, 4) == 0) {
                d.Ulozit(slozka / "b.txt");
                ulozeno = static_cast<long long>(pozice);
            }
        }
        if (prikaz && !d.MuzeZnovu() && d.PocetKroku() == pozice + 1) {
            stavy.resize(pozice + 1);
            meni.resize(pozice);
            if (ulozeno > static_cast<long long>(pozice)) ulozeno = -1;
            stavy.push_back(Snimek(d));
            meni.push_back(meniKrok);
            ++pozice;
        } else if (prikaz) {
            ASSERT_EQ(d.PocetKroku(), kroku) << "no step, yet the history changed";
        }
        ASSERT_EQ(Snimek(d), stavy[pozice]);
        bool zmeneno = ulozeno < 0;
        if (ulozeno >= 0)
            for (std::size_t i = std::min<std::size_t>(ulozeno, pozice); i < std::max<std::size_t>(ulozeno, pozice); ++i)
                zmeneno = zmeneno || meni[i];
        ASSERT_EQ(d.Zmeneno(), zmeneno);
    }
    // The whole way back to the file as read, through every state.
    while (d.MuzeZpet()) {
        d.Zpet();
        ASSERT_EQ(Snimek(d), stavy[--pozice]) << "undone to " << pozice;
    }
    EXPECT_EQ(Snimek(d).bajty, obsah);
}

INSTANTIATE_TEST_SUITE_P(Dokument, NahodnaHistorie, ::testing::Values(14u, 15u, 16u, 17u, 18u, 19u));

} // namespace
