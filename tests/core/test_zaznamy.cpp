// Record and field commands on the table.
#include <gtest/gtest.h>

#include "pomocne.h"
#include "zaznamy.h"

namespace {

using namespace tabulon;
using test::Bunky;
using test::Cist;
using test::Mrizka;
using test::W;
using test::Zapsat;

// Column 0 of every row: the record numbers as the grid shows them.
std::vector<std::string> Cisla(const Tabulka& t) {
    std::vector<std::string> c;
    // Starts at 1 because row 0 holds the field names and has no record number.
    for (std::size_t r = 1; r < t.PocetRadku(); ++r) c.push_back(t.Bunka(0, r));
    return c;
}

TEST(Zaznamy, GoToPositionReadsDigitsOnly) {
    struct Pripad {
        const char* text;
        Pozice::Stav stav;
        // Compared only when the state is `Platna`; in the other cases the 0 is just a filler.
        std::size_t radek;
    } pripady[] = {
        {"", Pozice::Prazdna, 0},         {"007", Pozice::Platna, 7},        {"10", Pozice::Platna, 10},
        {"7 ", Pozice::Neplatna, 0},      {" 7", Pozice::Neplatna, 0},       {"-1", Pozice::Neplatna, 0},
        {"+3", Pozice::Neplatna, 0},      {"1.0", Pozice::Neplatna, 0},      {"0", Pozice::MimoRozsah, 0},
        {"11", Pozice::MimoRozsah, 0},    {"99999999999", Pozice::MimoRozsah, 0},
        {"4294967297", Pozice::MimoRozsah, 0},  // would be 1 if cut to 32 bits
        {"99999999999999999999999999", Pozice::MimoRozsah, 0},
        {"3", Pozice::Stejna, 0},         {"0003", Pozice::Stejna, 0},
    };
    for (const auto& p : pripady) {
        // There are 10 records and the current one is 3. So "11" is out of range, while "0003"
        // names the row already shown and gives `Stejna`.
        const Pozice v = CistPozici(p.text, 10, 3);
        EXPECT_EQ(v.stav, p.stav) << p.text;
        if (p.stav == Pozice::Platna) {
            EXPECT_EQ(v.radek, p.radek) << p.text;
        }
    }
}

TEST(Zaznamy, DeletingRenumbersTheRowsBelow) {
    Tabulka t = Cist("a\r\nb\r\nc\r\nd\r\ne\r\n");
    // As after a sort: numbers no longer follow the positions.
    for (std::size_t r = 1; r <= 5; ++r) t.NastavitCisloZaznamu(r, static_cast<std::uint32_t>(10 - r));
    // Row 1 keeps its 9, and the rows below the deleted one take their positions 2, 3 and 4 in
    // place of 7, 6 and 5.
    ASSERT_TRUE(SmazatZaznam(t, 2));
    EXPECT_EQ(Cisla(t), (std::vector<std::string>{"9", "2", "3", "4"}));
    EXPECT_EQ(Bunky(t)[2][1], "c");
    // Deleting the last row leaves nothing below it to renumber, so the other numbers stay.
    ASSERT_TRUE(SmazatZaznam(t, 4));
    EXPECT_EQ(Cisla(t), (std::vector<std::string>{"9", "2", "3"}));
    EXPECT_EQ(Bunky(t)[3][1], "d");

    Tabulka jeden = Cist("x|y\r\n");
    // The only record cannot be deleted; the call returns false and the table keeps both its names
    // and its values.
    EXPECT_FALSE(SmazatZaznam(jeden, 1));
    EXPECT_EQ(Bunky(jeden), (Mrizka{{"", "Pole 1", "Pole 2"}, {"1", "x", "y"}}));
}

TEST(Zaznamy, NewRecordIsAppendedWithItsPosition) {
    Tabulka t = Cist("a\r\nb\r\nc\r\n");
    // Makes the number 1 occur twice and 3 not at all. The new record must still get its position,
    // 4, and not the highest number plus one, which would be 3.
    t.NastavitCisloZaznamu(3, 1);
    EXPECT_EQ(PridatZaznam(t), 4u);
    EXPECT_EQ(Cisla(t), (std::vector<std::string>{"1", "2", "1", "4"}));
    EXPECT_EQ(t.Pole(1, 4), "");
}

TEST(Zaznamy, RecordForTheClipboardIsJoinedByTabs) {
    const Tabulka t = Cist("a||c\r\nx\r\n");
    // An empty field keeps its place as two adjacent tabs, and the record number is left out.
    EXPECT_EQ(ZaznamSTabulatory(t, 1), "a\t\tc");
    const Tabulka jedno = Cist("x\r\n");
    EXPECT_EQ(ZaznamSTabulatory(jedno, 1), "x");
}

TEST(Zaznamy, FieldsAreAddedRemovedAndFilled) {
    Tabulka t = Cist("Jméno|Město|PSČ\r\nAnna|Brno|60200\r\nBořek|Zlín|76001\r\n", '|', true);
    // The new field goes last, with an empty name and empty values. The count of 5 below includes
    // column 0 with the record numbers.
    PridatSloupec(t, "");
    EXPECT_EQ(t.PocetSloupcu(), 5u);
    EXPECT_EQ(t.Pole(4, 0), "");
    EXPECT_EQ(t.Pole(4, 1), "");
    // The fields after the removed one move left, so the added field, until now 4, is 3 in the
    // calls that follow.
    ASSERT_TRUE(OdstranitPole(t, 2));
    EXPECT_EQ(Bunky(t)[0], (std::vector<std::string>{"", "Jméno", "PSČ", ""}));
    EXPECT_EQ(Bunky(t)[2], (std::vector<std::string>{"2", "Bořek", "76001", ""}));
    VyplnitSloupec(t, 3, "x y");
    EXPECT_EQ(Bunky(t)[1][3], "x y");
    EXPECT_EQ(Bunky(t)[2][3], "x y");
    // Filling a field writes its values only; the name in row 0 stays as it was.
    EXPECT_EQ(t.Pole(3, 0), "");

    Tabulka jedno = Cist("a\r\n");
    // The last remaining field cannot be removed: the two columns left are the record numbers and
    // that field.
    EXPECT_FALSE(OdstranitPole(jedno, 1));
    EXPECT_EQ(jedno.PocetSloupcu(), 2u);
}

TEST(Zaznamy, TrimmingAndQuoteStripping) {
    struct Pripad {
        // Each input goes through both functions separately. Trimming takes blanks, tabs and
        // line-end characters from both ends. Quote stripping takes at most one quote from each
        // end, so a lone quote becomes empty, and a quote behind an outer blank stays.
        std::string vstup, bezMezer, bezUvozovek;
    } pripady[] = {
        {"\"abc\"", "\"abc\"", "abc"},
        {"\"\"a", "\"\"a", "\"a"},
        {"\"", "\"", ""},
        {"\"\"", "\"\"", ""},
        {"a\"b", "a\"b", "a\"b"},
        {"\t x \r", "x", "\t x \r"},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},  // non-breaking space stays
        {" \" q \" ", "\" q \"", " \" q \" "},
        {"\x84q\x93", "\x84q\x93", "\x84q\x93"},  // typographic quotes are not quotes here
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(BezMezer(p.vstup), p.bezMezer) << p.vstup;
        EXPECT_EQ(BezUvozovek(p.vstup), p.bezUvozovek) << p.vstup;
    }
}

TEST(Zaznamy, EditsTouchOneFieldOrTheWholeTableButNeverNames) {
    const std::string soubor = " N1 | N2 \r\n a |\"b\"\r\n\" c\"| \r\n";
    Tabulka t = Cist(soubor, '|', true);
    // In field 2 only the lone blank of row 2 changes; the result counts changed values, not
    // visited ones. The name " N2 " keeps its blanks.
    EXPECT_EQ(UpravitHodnoty(t, 2, BezMezer), 1u);
    EXPECT_EQ(Bunky(t)[2][2], "");
    Tabulka u = Cist(soubor, '|', true);
    // Field 0 stands for the whole table. The values " a " and " " change, while the blank in "\"
    // c\"" lies inside the quotes and stays.
    EXPECT_EQ(UpravitHodnoty(u, 0, BezMezer), 2u);
    EXPECT_EQ(Bunky(u), (Mrizka{{"", " N1 ", " N2 "}, {"1", "a", "\"b\""}, {"2", "\" c\"", ""}}));
    EXPECT_EQ(UpravitHodnoty(u, 0, BezUvozovek), 2u);
    EXPECT_EQ(Bunky(u), (Mrizka{{"", " N1 ", " N2 "}, {"1", "a", "b"}, {"2", " c", ""}}));
    Tabulka v = Cist(soubor, '|', true);
    // Only field 1 is edited, so the quoted b in field 2 keeps its quotes and the count is 1.
    EXPECT_EQ(UpravitHodnoty(v, 1, BezUvozovek), 1u);
    EXPECT_EQ(Bunky(v), (Mrizka{{"", " N1 ", " N2 "}, {"1", " a ", "\"b\""}, {"2", " c", " "}}));
}

// Trimming every field: one where most values change is rewritten as a field, the others row
// by row; the values and the count are the same either way.
TEST(Zaznamy, TrimmingEveryFieldGivesEachValueTrimmedOnce) {
    std::string soubor;
    // Field 1 changes in all 40 rows, field 2 in rows 0, 13, 26 and 39 of this loop, field 3 never
    // and field 4 once. That gives the 40 + 4 + 1 expected below and covers fields with many, few
    // and no changes.
    for (int r = 0; r < 40; ++r)
        soubor += " a" + std::to_string(r) + " |" + (r % 13 == 0 ? " b " : "b") + "|c|" + (r == 39 ? "d " : "d") + "\r\n";
    Tabulka t = Cist(soubor);
    const Mrizka pred = Bunky(t);
    EXPECT_EQ(UpravitHodnoty(t, 0, BezMezer), 40u + 4u + 1u);
    const Mrizka po = Bunky(t);
    // Each cell is checked against its old value trimmed on its own; the names and the record
    // numbers are skipped.
    for (std::size_t r = 1; r < po.size(); ++r)
        for (std::size_t c = 1; c < po[r].size(); ++c) EXPECT_EQ(po[r][c], BezMezer(pred[r][c])) << r << " " << c;
}

TEST(Zaznamy, LineEndsAndTheFilesSeparatorCannotBeStored) {
    const std::string konecRadku = "Text nesmí obsahovat konec řádku.";
    struct Pripad {
        const char* text;
        // The separator of the file the text would be saved to; only this one is refused.
        char oddelovac;
        std::string zprava;
    } pripady[] = {
        {"a\nb", '|', konecRadku},
        {"a\rb", ';', konecRadku},
        {"\r\n", '\t', konecRadku},
        {"x|\n", '|', "Text nesmí obsahovat oddělovač polí souboru: Svislá čára „|“."},  // the first one is named
        {"a|b", '|', "Text nesmí obsahovat oddělovač polí souboru: Svislá čára „|“."},
        {"a\tb", '\t', "Text nesmí obsahovat oddělovač polí souboru: Tabulátor."},
        {";", ';', "Text nesmí obsahovat oddělovač polí souboru: Středník „;“."},
        // The other separators and every other control byte are ordinary text.
        {"a;b\tc", '|', ""},
        {"a|b;c", '\t', ""},
        {"a|b\tc", ';', ""},
        {"a\x1A", '|', "Text nesmí obsahovat znak konce souboru (Ctrl+Z)."},
        {"\x01\x0B\x0C\x1B\x85\xA0", '|', ""},
        {"", '|', ""},
    };
    // An empty message means that the text may be stored.
    for (const auto& p : pripady) EXPECT_EQ(ZpravaZakazanehoZnaku(p.text, p.oddelovac), p.zprava) << p.text;
    EXPECT_EQ(ZpravaZakazanehoZnaku(W("Žluťoučký kůň"), '|'), "");
}

TEST(Zaznamy, EveryTextTheCheckAcceptsReadsBackAsOneField) {
    // A field holding each accepted byte survives writing and reading unchanged, with its
    // neighbours in their places; each refused byte would not.
    for (const char oddelovac : {'|', '\t', ';'}) {
        for (int b = 0; b < 256; ++b) {
            // The letters on both sides keep the tested byte inside the value. Appending it as a
            // char lets byte 0 through too, which a zero-terminated text would lose.
            const std::string hodnota = std::string("a") + static_cast<char>(b) + "z";
            // The neighbours x and w show a split: with ';' as the separator, "a;z" would read
            // back as two fields and push w into a fourth.
            Tabulka t = Cist(std::string("x") + oddelovac + "y" + oddelovac + "w\r\n", oddelovac);
            t.NastavitBunku(2, 1, hodnota);
            const Mrizka zpet = Bunky(Cist(Zapsat(t, oddelovac), oddelovac));
            const bool stejne = zpet == Mrizka{{"", "Pole 1", "Pole 2", "Pole 3"}, {"1", "x", hodnota, "w"}};
            // Equality checks both directions: accepting a byte that does not survive fails, and
            // so does refusing one that does. The separator is printed as a number, since a tab
            // would not be seen.
            EXPECT_EQ(stejne, ZpravaZakazanehoZnaku(hodnota, oddelovac).empty()) << b << " " << int(oddelovac);
        }
    }
}

TEST(Zaznamy, TheFirstCellAnotherSeparatorWouldSplitIsFound) {
    const Tabulka t = Cist("N;1|N2\r\na|b\r\nc|d;e\r\nf;g|h\r\n", '|', true);
    // The search goes row by row: "d;e" in row 2, field 2 comes before "f;g" in row 3, field 1.
    // The last argument says whether the names are searched too.
    const ZakazanaBunka hodnota = NajitZakazanouBunku(t, ';', false);
    EXPECT_EQ(hodnota.c, 2u);
    EXPECT_EQ(hodnota.r, 2u);
    EXPECT_EQ(hodnota.zprava, "Text nesmí obsahovat oddělovač polí souboru: Středník „;“.");
    const ZakazanaBunka nazev = NajitZakazanouBunku(t, ';', true);
    EXPECT_EQ(nazev.c, 1u);
    EXPECT_EQ(nazev.r, 0u);
    // Column 0 as the result means nothing was found; it holds the record numbers, so it cannot be
    // mistaken for a field.
    EXPECT_EQ(NajitZakazanouBunku(t, '\t', true).c, 0u);
}

} // namespace
