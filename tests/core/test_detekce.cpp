// UTF-8 document files (read, refused, written back byte for byte) and the guess at a file's
// separator, encoding and header line.
#include <gtest/gtest.h>

#include "chyby.h"
#include "csv.h"
#include "detekce.h"
#include "dokument.h"
#include "pomocne.h"

namespace tabulon {
namespace {

using test::DocasnaSlozka;
using test::PrecistSoubor;
using test::W;
using test::ZapsatSoubor;

// Runs f and gives the text of the ChybaSouboru it throws. A normal return gives a marker instead,
// so a file accepted by mistake fails the comparison with both texts shown. Exceptions of other
// types pass through to the test framework.
std::string Zprava(const std::function<void()>& f) {
    try {
        f();
    } catch (const ChybaSouboru& e) {
        return e.what();
    }
    return "(přečteno)";
}

TEST(KodovaniSouboru, RoundTripsAsATable) {
    struct Pripad {
        const char* nazev;
        std::string soubor;
        // The encoding asked for, and below it the one the read must report back. They differ when
        // the file's mark disagrees with the request: Utf8 becomes Utf8Bom if a mark is there, and
        // Utf8Bom becomes Utf8 if none is.
        Kodovani zadane;
        Kodovani precteno;
        std::string bunka;  // cell (1, 1), windows-1250
    };
    const std::string utf8 = "Čech|Žluťoučký kůň €\r\nx|y\r\n";
    const Pripad pripady[] = {
        {"windows-1250", W("Čech|Žluťoučký kůň €\r\nx|y\r\n"), Kodovani::Windows1250, Kodovani::Windows1250, W("Čech")},
        {"utf-8", utf8, Kodovani::Utf8, Kodovani::Utf8, W("Čech")},
        {"utf-8 with mark", std::string(kBomUtf8) + utf8, Kodovani::Utf8, Kodovani::Utf8Bom, W("Čech")},
        {"mark asked, none there", utf8, Kodovani::Utf8Bom, Kodovani::Utf8, W("Čech")},
        {"ascii as utf-8", "a|b\r\n", Kodovani::Utf8, Kodovani::Utf8, "a"},
        {"undefined byte 0x81 as U+0081", "\xC2\x81|b\r\n", Kodovani::Utf8, Kodovani::Utf8, "\x81"},
        {"empty", "", Kodovani::Utf8, Kodovani::Utf8, ""},
        {"only the mark", kBomUtf8, Kodovani::Utf8, Kodovani::Utf8Bom, ""},
    };
    DocasnaSlozka slozka;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const auto cesta = slozka / "a.csv";
        ZapsatSoubor(cesta, p.soubor);
        // NacistSoubor overwrites this argument with the encoding it found, so each case starts
        // from a fresh copy.
        Kodovani k = p.zadane;
        const Tabulka t = NacistSoubor(cesta, '|', false, k);
        EXPECT_EQ(k, p.precteno);
        EXPECT_EQ(t.Bunka(1, 1), p.bunka);
        // Saved with the encoding reported by the read, not the one asked for. That is what puts a
        // mark back exactly when the file had one.
        UlozitSoubor(t, slozka / "b.csv", '|', false, k);
        // An empty file is written as one empty record, as in windows-1250.
        const std::string ocekavano = p.soubor.empty() || p.soubor == kBomUtf8 ? p.soubor + "\r\n" : p.soubor;
        // Compared as raw bytes. For the case with only the mark, the expected file is the three
        // mark bytes followed by \r\n.
        EXPECT_EQ(PrecistSoubor(slozka / "b.csv"), ocekavano);
    }
}

TEST(KodovaniSouboru, RefusesWhatWindows1250CannotHold) {
    struct Pripad {
        std::string soubor;
        std::string zprava;
    };
    const Pripad pripady[] = {
        {"a|b\r\nč|ř\r\nx|Ωmega\r\n", "na řádku 3 je znak „Ω“ (U+03A9), který kódování windows-1250 nemá"},
        {"a\n\nb 😀\n", "na řádku 3 je znak „😀“ (U+1F600), který kódování windows-1250 nemá"},
        // An invisible mark that would turn the message around is named by its code only.
        {"a\u202Eb\n", "na řádku 1 je znak (U+202E), který kódování windows-1250 nemá"},
        {"ok\n\xFF\n", "na řádku 2 je neplatná posloupnost bajtů UTF-8 (0xFF)"},
        {"\xC3(\n", "na řádku 1 je neplatná posloupnost bajtů UTF-8 (0xC3)"},
        {"\xC0\x80\n", "na řádku 1 je neplatná posloupnost bajtů UTF-8 (0xC0 0x80)"},
        {"\xED\xA0\x80\n", "na řádku 1 je neplatná posloupnost bajtů UTF-8 (0xED 0xA0 0x80)"},
        {"abc\xC5", "na řádku 1 je neplatná posloupnost bajtů UTF-8 (0xC5)"},
    };
    DocasnaSlozka slozka;
    // One path serves all cases, because the expected message quotes it.
    const auto cesta = slozka / "a.csv";
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zprava);
        ZapsatSoubor(cesta, p.soubor);
        Kodovani k = Kodovani::Utf8;
        EXPECT_EQ(Zprava([&] { NacistSoubor(cesta, '|', false, k); }),
                  "Soubor „" + CestaUtf8(cesta) + "“ nelze načíst v kódování UTF-8: " + p.zprava + ".");
        // A refused read must leave the caller's encoding as it was.
        EXPECT_EQ(k, Kodovani::Utf8);
    }
    // After 0x1A nothing is read, so nothing there is refused.
    ZapsatSoubor(cesta, "č|d\x1A\xFF");
    Kodovani k = Kodovani::Utf8;
    const Tabulka t = NacistSoubor(cesta, '|', false, k);
    EXPECT_EQ(t.Bunka(1, 1), W("č"));
    // Row 0 holds the field names even without a header line, so one record makes two rows.
    EXPECT_EQ(t.PocetRadku(), 2u);
}

TEST(KodovaniSouboru, ConvertsLongRunsInPlace) {
    // Runs of ASCII longer than a word, multi-byte letters across word borders, a mark dropped.
    std::string utf8 = kBomUtf8, ocekavano;
    for (int i = 0; i < 500; ++i) {
        const std::string kus = std::string(static_cast<std::size_t>(i % 13), 'x') + "ěščřžýáíé|" + std::to_string(i) + "\r\n";
        utf8 += kus;
        ocekavano += W(kus);
    }
    Buffer b = test::BufferZ(utf8);
    Kodovani k = Kodovani::Utf8;
    // The result replaces the input in the same buffer, and size() shrinks with it: 9 bytes for
    // each of the 500 lines and 3 for the mark, 4503 in all.
    PrevestZUtf8(b, k, "x");
    EXPECT_EQ(k, Kodovani::Utf8Bom);
    EXPECT_EQ(std::string(b.data(), b.size()), ocekavano);
    std::string zpet;
    PridatJakoUtf8(zpet, b.data(), b.size());
    // PridatJakoUtf8 converts the text only, so the mark is put back by hand before comparing.
    EXPECT_EQ(kBomUtf8 + zpet, utf8);
}

TEST(KodovaniSouboru, DocumentKeepsItsEncodingUntilClosed) {
    DocasnaSlozka slozka;
    const std::string obsah = std::string(kBomUtf8) + "Jméno;Obec\r\nŘehoř;Plzeň\r\n";
    ZapsatSoubor(slozka / "a.csv", obsah);
    Dokument d;
    // The separator, header flag and encoding must be set before Otevrit, which reads the file
    // with them.
    d.NastavitCteni(';', true);
    d.NastavitKodovani(Kodovani::Utf8);
    d.Otevrit(slozka / "a.csv");
    EXPECT_EQ(d.Kodovani(), Kodovani::Utf8Bom);
    // The column comes first, then the row. With a header, row 0 holds the names and row 1 is the
    // first record.
    EXPECT_EQ(d.Data().Bunka(2, 1), W("Plzeň"));
    d.UpravitBunku(1, 1, W("Šárka"));
    d.Ulozit(slozka / "b.csv");
    EXPECT_EQ(PrecistSoubor(slozka / "b.csv"), std::string(kBomUtf8) + "Jméno;Obec\r\nŠárka;Plzeň\r\n");
    d.Zavrit();
    EXPECT_EQ(d.Kodovani(), Kodovani::Windows1250);

    // A refused file leaves the document closed and the choice for the next try.
    ZapsatSoubor(slozka / "c.csv", "Ω\r\n");
    // Closing has just gone back to windows-1250, so UTF-8 has to be chosen again for this
    // attempt.
    d.NastavitKodovani(Kodovani::Utf8);
    EXPECT_THROW(d.Otevrit(slozka / "c.csv"), ChybaSouboru);
    EXPECT_FALSE(d.JeOtevren());
    // A new file is written in windows-1250 whatever was chosen before.
    d.OtevritTabulku(slozka / "n.csv", TabulkaNovehoSouboru(2, ';', true));
    // The UTF-8 choice made above never led to an open document. A table handed over directly must
    // not pick it up.
    EXPECT_EQ(d.Kodovani(), Kodovani::Windows1250);
}

TEST(Detekce, SmallFilesAsATable) {
    struct Pripad {
        const char* nazev;
        std::string data;
        // Whether data is the whole file. If it is only a sample, a last line without an end may
        // have been cut, so it is not counted, and a UTF-8 sequence broken off at the end is not
        // held against the encoding.
        bool cely;
        // 0 stands for no separator found.
        char oddelovac;
        Kodovani kodovani;
        bool zahlavi;
        std::size_t radku;
    };
    // After the 4 bytes of "a;b\n" this run reaches one byte past the sample limit. The '|' and
    // the line end behind it are therefore out of sight, and only the first line counts, even
    // though the data is passed as a whole file.
    const std::string dlouhy(kVzorekDetekce - 3, 'x');
    // The separator found on more lines wins, then the one with more occurrences, then a fixed
    // order. In "a|b;c;d", "e|f", "g;h;i" both are on two lines, but ';' occurs four times and '|'
    // twice. Plain ASCII is reported as windows-1250; UTF-8 needs a mark or a valid multi-byte
    // letter. A header needs a second line to compare with.
    const Pripad pripady[] = {
        {"pipe", "Jméno|Obec\r\nAda|Brno\r\nEva|Ústí\r\n", true, '|', Kodovani::Utf8, true, 3},
        {"tab", "1\t2\t3\n4\t5\t6\n", true, '\t', Kodovani::Windows1250, false, 2},
        {"semicolon, header", W("Příjmení;Obec;PSČ\nNovák;Plzeň;30100\nDvořák;Brno;60200\n"), true, ';',
         Kodovani::Windows1250, true, 3},
        // Commas of no interest; ';' on every line beats '|' on one.
        {"mixed", "a;b|c;d\ne;f;g\nh;i;j\n", true, ';', Kodovani::Windows1250, true, 3},
        {"tie goes to the larger count", "a|b;c;d\ne|f\ng;h;i\n", true, ';', Kodovani::Windows1250, true, 3},
        {"tie of equal counts keeps the order", "a|b\nc;d\n", true, '|', Kodovani::Windows1250, true, 2},
        {"none", "jen text\ndalší řádek\n", true, 0, Kodovani::Utf8, false, 2},
        {"blank lines skipped", "a|b\n\n \t \r\n\nc|d\n", true, '|', Kodovani::Windows1250, true, 2},
        {"mark", std::string(kBomUtf8) + "a;b\r\n", true, ';', Kodovani::Utf8Bom, false, 1},
        {"a value repeats a name: no header", "Obec|Kraj\nObec|Brno\n", true, '|', Kodovani::Windows1250, false, 2},
        {"a number: no header", "Obec|2020\nBrno|x\n", true, '|', Kodovani::Windows1250, false, 2},
        {"an empty name: no header", "Obec||x\nBrno|a|b\n", true, '|', Kodovani::Windows1250, false, 2},
        {"one line: no header", "Obec|Kraj\n", true, '|', Kodovani::Windows1250, false, 1},
        {"invalid UTF-8 is windows-1250", "\xC8" "ech|\xE8" "\n", true, '|', Kodovani::Windows1250, false, 1},
        {"last line without end counts in a whole file", "a;b\nc;d", true, ';', Kodovani::Windows1250, true, 2},
        {"but not in a sample", "a;b\nc;d", false, ';', Kodovani::Windows1250, false, 1},
        {"a sequence cut by the sample's end", "č;b\n\xC4", false, ';', Kodovani::Utf8, false, 1},
        {"the same in a whole file is malformed", "č;b\n\xC4", true, ';', Kodovani::Windows1250, true, 2},
        {"0x1A ends the data", "a|b\n\x1A" "c;d\ne;f\ng;h\n", false, '|', Kodovani::Windows1250, false, 1},
        {"64 KB cut: the line past it is not seen", "a;b\n" + dlouhy + "|\n", true, ';', Kodovani::Windows1250, false, 1},
        {"empty", "", true, 0, Kodovani::Windows1250, false, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const Detekce d = Detekovat(p.data, p.cely);
        EXPECT_EQ(d.oddelovac, p.oddelovac);
        EXPECT_EQ(d.kodovani, p.kodovani);
        EXPECT_EQ(d.zahlavi, p.zahlavi);
        EXPECT_EQ(d.radku, p.radku);
    }
}

// A header guess sure enough to preset the choice: names over a column of numbers and gaps.
TEST(Detekce, SureHeaderAsATable) {
    struct Pripad {
        const char* nazev;
        std::string data;
        bool zahlavi;
        // Expected only together with zahlavi: a guess can be a header without being sure, but not
        // the reverse.
        bool jiste;
    };
    // A sure header needs a column whose filled cells are all numbers, on at least half of the
    // lines below the names. One number in two lines is enough, one in three is not. A line too
    // short for the column counts like an empty cell: 30, nothing, 2 gives two of three and stays
    // sure.
    const Pripad pripady[] = {
        {"names over a column of numbers", "Jméno|Věk\nAda|30\nEva|41\n", true, true},
        {"decimal commas and a minus", W("Položka;Cena\r\nChléb;32,50\r\nDluh;-4\r\n"), true, true},
        {"any column will do", "Obec\tPSČ\tKraj\nBrno\t60200\tJm\nPlzeň\t30100\tPl\n", true, true},
        {"names over texts only: a hint, not sure", "Jméno|Obec\nAda|Brno\nEva|Ústí\n", true, false},
        {"an empty cell in the number column", "Jméno|Věk\nAda|\nEva|41\n", true, true},
        {"numbers on fewer than half the lines", "Jméno|Věk\nAda|\nEva|\nIva|41\n", true, false},
        {"a text in the number column", "Jméno|Věk\nAda|30\nEva|x\n", true, false},
        {"a line too short for the number column", "Jméno|Věk\nAda|30\nEva\nIva|2\n", true, true},
        {"empty and short lines only", "Jméno|Věk\nAda|\nEva\n", true, false},
        {"a number with blanks around counts", "Jméno|Věk\nAda| 30 \nEva|41\n", true, true},
        {"line 1 holds a number", "Jméno|2020\nAda|30\nEva|41\n", false, false},
        {"names repeat", "Věk|Věk\n1|2\n3|4\n", false, false},
        {"an empty name", "Jméno||Věk\nAda|x|3\n", false, false},
        {"a value repeats a name", "Jméno|Věk\nJméno|30\nEva|41\n", false, false},
        {"numbers only", "1|2\n3|4\n", false, false},
        {"one line", "Jméno|Věk\n", false, false},
        {"one field", "Jméno\n30\n", false, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const Detekce d = Detekovat(p.data, true);
        EXPECT_EQ(d.zahlavi, p.zahlavi);
        EXPECT_EQ(d.zahlaviJiste, p.jiste);
    }
}

TEST(Detekce, ASeparatorOnEveryLineBeatsAConsistentOneOnAFew) {
    // Rows of 2 to 6 fields; every fourth has a '|' in its text, always one.
    std::string data;
    for (int i = 0; i < 100; ++i) {
        data += "a";
        // Adds i % 5 + 1 separators: for i = 7 that is three, so four fields. The uneven count
        // makes ';' look less regular than '|'.
        for (int k = 0; k <= i % 5; ++k) data += ";b";
        // Every fourth of the 100 rows gets exactly one '|', which gives the 25 lines checked
        // below.
        if (i % 4 == 0) data += " x|y";
        data += "\r\n";
    }
    const Detekce d = Detekovat(data, true);
    EXPECT_EQ(d.oddelovac, ';');
    EXPECT_EQ(d.RadkuS('|'), 25u);
    EXPECT_TRUE(d.StejneDobry(';'));
    EXPECT_FALSE(d.StejneDobry('|'));
    // Equally good separators: either may stay preset.
    const Detekce remiza = Detekovat("a|b;c\nd|e;f\n", true);
    EXPECT_EQ(remiza.oddelovac, '|');
    EXPECT_TRUE(remiza.StejneDobry(';'));
    EXPECT_FALSE(remiza.StejneDobry('\t'));
    // With no separator found, zero occurrences must not pass for a tie.
    EXPECT_FALSE(Detekovat("jen text\n", true).StejneDobry('|'));
}

TEST(Detekce, ReadsOnlyTheStartOfAFile) {
    DocasnaSlozka slozka;
    // Past 64 KB the separator changes and an invalid byte follows: neither is seen.
    std::string data;
    while (data.size() < kVzorekDetekce) data += "Čeněk;Plzeň\r\n";
    // Either part would change the result if it were read: the '|' run would add a line with that
    // separator, and 0xFF is never valid in UTF-8, so the guess would turn to windows-1250.
    data += std::string(1000, '|') + "\xFF\r\n";
    ZapsatSoubor(slozka / "a.csv", data);
    const Detekce d = DetekovatSoubor(slozka / "a.csv");
    EXPECT_EQ(d.oddelovac, ';');
    EXPECT_EQ(d.kodovani, Kodovani::Utf8);
    // Each line is 16 bytes in UTF-8 (7 + 1 + 6 + 2), which divides 64 KB evenly into 4096 whole
    // lines. Text of another length could leave a cut line at the end of the sample and change
    // this count.
    EXPECT_EQ(d.radku, kVzorekDetekce / 16);
    EXPECT_EQ(d.RadkuS(';'), d.radku);
    EXPECT_EQ(d.RadkuS('|'), 0u);
    // A file that cannot be opened is an error, not an empty guess.
    EXPECT_THROW(DetekovatSoubor(slozka / "chybi.csv"), ChybaSouboru);
}

} // namespace
} // namespace tabulon
