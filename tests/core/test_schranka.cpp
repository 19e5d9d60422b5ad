// Cells to and from the clipboard's tab-separated text, and a paste as one step of the history.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "chyby.h"
#include "dokument.h"
#include "pomocne.h"
#include "schranka.h"
#include "zaznamy.h"

namespace {

using namespace tabulon;
using test::Bunky;
using test::Cist;
using test::Mrizka;
using test::W;

using Radky = std::vector<std::vector<std::string>>;

// Copies the values into strings of their own, so the result does not depend on the block, which
// is often a temporary. Each row keeps its own length, so ragged rows compare exactly.
Radky Hodnoty(const BlokHodnot& b) {
    Radky v;
    for (std::size_t i = 0; i < b.PocetRadku(); ++i) {
        v.emplace_back();
        for (const std::string_view h : b.Radek(i)) v.back().emplace_back(h);
    }
    return v;
}

TEST(Schranka, TabSeparatedTextReadsAsRowsOfValues) {
    const struct Pripad {
        const char* popis;
        std::string text;
        Radky radky;
    } pripady[] = {
        {"empty text", "", {}},
        {"one line end", "\n", {{""}}},
        {"one value, no line end", "a", {{"a"}}},
        {"final LF adds no row", "a\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
        {"CR LF", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"no final line end", "a\tb\r\nc", {{"a", "b"}, {"c"}}},
        {"only one final line end dropped", "a\n\n", {{"a"}, {""}}},
        {"empty cells", "\t\t\n\tx\t\n", {{"", "", ""}, {"", "x", ""}}},
        {"ragged rows", "a\nb\tc\td\n\ne\tf\n", {{"a"}, {"b", "c", "d"}, {""}, {"e", "f"}}},
        {"a lone CR stays in the value", "a\rb\tc\r\r\n", {{"a\rb", "c\r"}}},
        {"spaces kept", " a \t b\n", {{" a ", " b"}}},
        // Quoted as spreadsheets quote: a TAB or a line end inside belongs to the value.
        {"quoted TAB and line break", "\"a\tb\nc\"\tx\n", {{"a\tb\nc", "x"}}},
        {"quoted values over lines", "\"a\tb\"\t\"\"\n\"x\ny\"\n", {{"a\tb", ""}, {"x\ny"}}},
        {"quoted CR LF, then CR LF", "\"a\r\nb\"\r\nc\r\n", {{"a\r\nb"}, {"c"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\"\t\"\"\"x\"\"\"\n", {{"say \"hi\"", "\"x\""}}},
        {"a quote alone", "\"\"\"\"\n", {{"\""}}},
        {"empty quoted values", "\"\"\t\"\"\n\"\"", {{"", ""}, {""}}},
        {"quoted at the end of the text", "x\t\"a\nb\"", {{"x", "a\nb"}}},
        {"a quoted line end is not the last line's end", "\"a\n\"", {{"a\n"}}},
        {"the last line's end after a quoted value", "\"a\"\n", {{"a"}}},
        // A quote anywhere but at the start is data; so is one at the start that does not close
        // right before a TAB or a line end.
        {"quote inside a value", "ab\"c\ta\"\"b\tx\"\n", {{"ab\"c", "a\"\"b", "x\""}}},
        {"value that starts with a quote", "\"Praha\" centrum\t\"abc\n\"x\n", {{"\"Praha\" centrum", "\"abc"}, {"\"x"}}},
        {"quote never closed", "a\t\"b", {{"a", "\"b"}}},
        {"quote never closed over a TAB", "\"a\tb\n", {{"\"a", "b"}}},
        {"quote closed before other text", "\"a\tb\"c\td\n", {{"\"a", "b\"c", "d"}}},
        {"quote closed before a lone CR", "\"a\"\rb\n", {{"\"a\"\rb"}}},
        {"doubled quotes never closed", "\"\"\"\tx", {{"\"\"\"", "x"}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(Hodnoty(CistTabulatory(p.text)), p.radky);
    }
}

TEST(Schranka, RangeIsWrittenAsLinesEndedByLfAndReadsBackTheSame) {
    const Tabulka t = Cist(W("Jméno|Obec|Pozn\r\n\"Novák\"|Brno|\r\nČerný||\"a\"\"b\r\n|x|\r\n"), '|', true);
    EXPECT_EQ(ZapsatTabulatory(t, 1, 1, 3, 3), W("\"\"\"Novák\"\"\"\tBrno\t\nČerný\t\t\"\"\"a\"\"\"\"b\"\n\tx\t\n"));
    EXPECT_EQ(ZapsatTabulatory(t, 2, 2, 2, 2), "\n");  // one empty cell is one empty line
    EXPECT_EQ(ZapsatTabulatory(t, 3, 2, 3, 3), "\"\"\"a\"\"\"\"b\"\n\n");
    // A TAB inside a value of a file separated by '|' is quoted, so it stays in its cell; a
    // quote inside a value needs none.
    const Tabulka sTabulatorem = Cist("a|b\tc\r\nd|e\"f\"\r\n");
    EXPECT_EQ(ZapsatTabulatory(sTabulatorem, 1, 1, 2, 2), "a\t\"b\tc\"\nd\te\"f\"\n");
    EXPECT_THROW(ZapsatTabulatory(t, 0, 1, 1, 1), std::out_of_range);
    EXPECT_THROW(ZapsatTabulatory(t, 1, 1, 4, 1), std::out_of_range);
    EXPECT_THROW(ZapsatTabulatory(t, 1, 0, 1, 1), std::out_of_range);

    // Whatever was copied pastes back cell for cell.
    const std::string text = ZapsatTabulatory(t, 1, 1, 3, 3);
    Tabulka kopie = Cist("x|y|z\r\n");
    EXPECT_EQ(VlozitBlok(kopie, 1, 1, CistTabulatory(text)), 0u);
    for (std::size_t r = 1; r <= 3; ++r)
        for (std::size_t c = 1; c <= 3; ++c) EXPECT_EQ(kopie.Pole(c, r), t.Pole(c, r)) << c << "," << r;
}

// Values a file separated by '|' can hold and that would not read back unquoted: each, beside a
// plain one and beside itself, copies and pastes back as it was, also when the platform's
// clipboard turns the line ends into CR LF.
TEST(Schranka, TrickyValuesSurviveCopyAndPaste) {
    const std::string hodnoty[] = {
        "\"Praha\" centrum", "\"abc", "\"", "\"\"", "\"a\"", "\"a\"\"b\"", "a\"b", "a\"", "\"\"\"",
        "a\tb", "\t", "\t\"", "\"\t\"", "\"a\tb", "a\t\"\"", "", " ", " \"a\"",
    };
    for (const std::string& h : hodnoty) {
        SCOPED_TRACE(h);
        const Tabulka t = Cist("x|" + h + "|" + h + "\r\n" + h + "||y\r\n");
        ASSERT_EQ(t.Pole(2, 1), h);
        const Radky ocekavano{{"x", h, h}, {h, "", "y"}};
        for (const bool crlf : {false, true}) {
            std::string text = ZapsatTabulatory(t, 1, 1, 3, 2);
            if (crlf) text = std::regex_replace(text, std::regex("\n"), "\r\n");
            const BlokHodnot blok = CistTabulatory(text);
            EXPECT_EQ(Hodnoty(blok), ocekavano) << text;
            EXPECT_EQ(ZpravaBloku(blok, '|'), "");
            EXPECT_EQ(Hodnoty(BlokHodnot(blok)), ocekavano);  // a copy of the block keeps its values
        }
    }
}

TEST(Schranka, BlockWithALineEndTheSeparatorOrCtrlZCannotBeStored) {
    const std::string konecRadku = ZpravaZakazanehoZnaku("\n", '|');
    const struct Pripad {
        const char* popis;
        std::string text;
        char oddelovac;
        std::string zprava;  // empty: the block can be stored
    } pripady[] = {
        {"another file's separator", "a|b\tc\n", ';', ""},
        {"the separator", "a\tb\nc\td|e\n", '|', ZpravaZakazanehoZnaku("|", '|')},
        {"a semicolon", "a;b\n", ';', ZpravaZakazanehoZnaku(";", ';')},
        {"TAB splits values, never in one", "a\tb\n", '\t', ""},
        {"a lone CR", "a\rb\n", '|', konecRadku},
        {"Ctrl+Z", "a\x1A\n", '|', ZpravaZakazanehoZnaku("\x1A", '|')},
        {"the separator inside quotes", "\"a|b\"\n", '|', ZpravaZakazanehoZnaku("|", '|')},
        // A spreadsheet's cell with a line break comes quoted over two lines: refused, not split.
        {"quoted line break", "\"Praha\nKarl\xEDn\"\tx\n", '|', konecRadku},
        {"quoted CR LF", "a\t\"b \"\"c\"\"\r\nd\"\n", '|', konecRadku},
        {"quoted TAB and line break", "\"a\tb\nc\"\n", '|', konecRadku},
        {"quoted TAB and line break, TAB file", "\"a\tb\nc\"\n", '\t', ZpravaZakazanehoZnaku("\t", '\t')},
        // A quoted TAB is one value: a file separated by TAB cannot hold it, others can.
        {"quoted TAB, TAB file", "x\t\"a\tb\"\n", '\t', ZpravaZakazanehoZnaku("\t", '\t')},
        {"quoted TAB, '|' file", "x\t\"a\tb\"\n", '|', ""},
        // Quotes that close on their line, or open without closing, are data.
        {"quotes closed or open", "\"a\"\t\"b\tx\n\"c\"\n\"d\n", '|', ""},
        {"a value that starts with a quote", "\"abc\nx\n", '|', ""},
        {"a value in quotes and more", "\"Praha\" centrum\t\"a\nb\n", '|', ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(ZpravaBloku(CistTabulatory(p.text), p.oddelovac), p.zprava);
    }
}

// In "past the last field" the paste starts at field 2 of three, so two values fit in a row. The
// first row loses two of its four, the second none and the third one of its three, which makes
// vynechano 3.
TEST(Schranka, PasteOverwritesAddsNumberedRecordsAndCutsAtTheLastField) {
    struct Pripad {
        const char* popis;
        std::size_t c, r;
        std::string text;
        std::size_t vynechano;
        Mrizka vysledek;
    } pripady[] = {
        {"inside", 2, 1, "X\tY\n\tZ\n", 0,
         {{"", "Pole 1", "Pole 2", "Pole 3"}, {"1", "a", "X", "Y"}, {"2", "d", "", "Z"}, {"3", "g", "h", "i"}}},
        {"short rows leave the rest", 1, 2, "X\n\tY\tZ\n", 0,
         {{"", "Pole 1", "Pole 2", "Pole 3"}, {"1", "a", "b", "c"}, {"2", "X", "e", "f"}, {"3", "", "Y", "Z"}}},
        {"past the last record", 3, 3, "X\nY\nZ\n", 0,
         {{"", "Pole 1", "Pole 2", "Pole 3"}, {"1", "a", "b", "c"}, {"2", "d", "e", "f"}, {"3", "g", "h", "X"},
          {"4", "", "", "Y"}, {"5", "", "", "Z"}}},
        {"past the last field", 2, 2, "1\t2\t3\t4\n5\n6\t7\t8\n", 3,
         {{"", "Pole 1", "Pole 2", "Pole 3"}, {"1", "a", "b", "c"}, {"2", "d", "1", "2"}, {"3", "g", "5", "i"},
          {"4", "", "6", "7"}}},
        {"empty text", 1, 1, "", 0,
         {{"", "Pole 1", "Pole 2", "Pole 3"}, {"1", "a", "b", "c"}, {"2", "d", "e", "f"}, {"3", "g", "h", "i"}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        Tabulka t = Cist("a|b|c\r\nd|e|f\r\ng|h|i\r\n");
        // Numbers no longer follow positions, as after a sort: new ones take their position.
        if (p.r == 3) t.NastavitCisloZaznamu(2, 7);
        EXPECT_EQ(VlozitBlok(t, p.c, p.r, CistTabulatory(p.text)), p.vynechano);
        Mrizka ocekavano = p.vysledek;
        // Record 2 keeps its number 7 through the paste, and the added records are still 4 and 5,
        // not 8 and 9.
        if (p.r == 3) ocekavano[2][0] = "7";
        EXPECT_EQ(Bunky(t), ocekavano);
        // The count known without pasting must agree with what the paste returned. Asking
        // afterwards is fine because a paste adds records but no fields.
        EXPECT_EQ(PocetVynechanych(CistTabulatory(p.text), p.c, t.PocetSloupcu()), p.vynechano);
    }
}

TEST(Schranka, OnePasteIsOneStepThatUndoesExactly) {
    const test::DocasnaSlozka slozka;
    const std::string soubor = W("Jméno|Obec\r\nNovák|Brno\r\nČerný|\r\n");
    test::ZapsatSoubor(slozka / "a.txt", soubor);
    Dokument d;
    d.NastavitCteni('|', true);
    d.Otevrit(slozka / "a.txt");
    const Mrizka pred = Bunky(d.Data());
    // The table has two fields, so the value after "Plzeň" falls outside and is the one counted.
    // The other two rows become records 3 and 4.
    EXPECT_EQ(d.Vlozit(2, 2, CistTabulatory(W("Plzeň\tnavíc\nKolín\nAš\n"))), 1u);
    EXPECT_EQ(Bunky(d.Data()), (Mrizka{{"", W("Jméno"), "Obec"},
                                       {"1", W("Novák"), "Brno"},
                                       {"2", W("Černý"), W("Plzeň")},
                                       {"3", "", W("Kolín")},
                                       {"4", "", W("Aš")}}));
    const Mrizka po = Bunky(d.Data());
    // One changed value and two added records make a single step, so one Zpet must take back all
    // of it.
    EXPECT_EQ(d.PocetKroku(), 1u);
    EXPECT_TRUE(d.Zmeneno());
    d.Zpet();
    EXPECT_EQ(Bunky(d.Data()), pred);
    EXPECT_FALSE(d.Zmeneno());
    // Saved after the undo, the file must equal the original byte for byte, with no trace of the
    // added records. The save must also leave the undone step available to Znovu.
    d.Ulozit(slozka / "b.txt");
    EXPECT_EQ(test::PrecistSoubor(slozka / "b.txt"), soubor);
    d.Znovu();
    EXPECT_EQ(Bunky(d.Data()), po);

    EXPECT_EQ(d.Vlozit(1, 1, CistTabulatory("")), 0u);  // nothing to paste: no step
    EXPECT_EQ(d.PocetKroku(), 1u);
    EXPECT_THROW(d.Vlozit(1, 1, CistTabulatory("x\ty|z")), Chyba);  // the separator inside a value
    EXPECT_THROW(d.Vlozit(3, 1, CistTabulatory("x")), std::out_of_range);
    // Records end at 4 here, so a paste at 6 would leave a gap.
    EXPECT_THROW(d.Vlozit(1, 6, CistTabulatory("x")), std::out_of_range);
    // The refused pastes must change nothing, not even the values that come before the offending
    // one.
    EXPECT_EQ(Bunky(d.Data()), po);
}

// A paste far larger than the table grows it once and writes each record once: ten times the
// rows takes about ten times as long, not a hundred.
TEST(Schranka, LargePasteGrowsLinearly) {
    // Only Vlozit is timed; building the text and reading it into a block stay outside the clock.
    const auto cas = [](std::size_t radku) {
        std::string text;
        for (std::size_t i = 0; i < radku; ++i) text += "a\tbb\tccc\td\te\tf\tg\th\ti\tj\n";
        Dokument d;
        d.OtevritTabulku("x", Cist("1|2|3|4|5|6|7|8|9|10\r\n"));
        const BlokHodnot blok = CistTabulatory(text);
        const auto start = std::chrono::steady_clock::now();
        d.Vlozit(1, 1, blok);
        const auto konec = std::chrono::steady_clock::now();
        // The first pasted row overwrites the single record, so there are as many records as
        // pasted rows, plus row 0.
        EXPECT_EQ(d.Data().PocetRadku(), radku + 1);
        EXPECT_EQ(d.Data().Pole(10, radku), "j");
        return std::chrono::duration<double>(konec - start).count();
    };
    cas(2000);  // warm up
    const double maly = cas(5000), velky = cas(50000);
    // The factor 40 lies between linear growth (10) and quadratic growth (100), and the 0.05 s
    // absorbs noise in short times. With 2 ms for the small paste the limit is 0.13 s: linear
    // growth needs about 0.02 s, quadratic about 0.2 s.
    EXPECT_LT(velky, 40 * maly + 0.05);
}

} // namespace
