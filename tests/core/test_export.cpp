// The export pre-checks, the column map, the extension completion and the exact bytes of the
// five formats.
#include <gtest/gtest.h>

#include <algorithm>

#include "chyby.h"
#include "export.h"
#include "pomocne.h"

namespace {

using namespace tabulon;
using test::Cist;
using test::DocasnaSlozka;
using test::PrecistSoubor;
using test::W;

// Gathers all the chunks an exporter hands to its sink into one string, so the tests compare whole
// outputs and don't depend on how the bytes are split. Appending by pointer and length keeps
// control characters and would keep zero bytes too.
std::string Vystup(const std::function<void(const VystupBajtu&)>& zapis) {
    std::string out;
    zapis([&out](const char* d, std::size_t n) { out.append(d, n); });
    return out;
}

// Jméno and Obec, an inserted empty field at the end; Jan/Brno and Eva with an empty town.
struct Priklad {
    Tabulka t = Cist(W("Jméno|Obec\r\nJan|Brno\r\nEva|\r\n"), '|', true);
    // Names and column numbers run in parallel: item i is written from column i of the second
    // list. Columns count from 1, and 0 marks an inserted empty field that has no column behind
    // it.
    ZadaniExportu z{{W("Jméno"), "Obec", PrazdnePole()}, {1, 2, 0}, false};
};

TEST(Export, PreChecks) {
    // One column with one record counts as empty even though it holds text; a second column or a
    // second record is enough to make it a real table.
    EXPECT_TRUE(JePrazdnaTabulka(Cist("cokoli\r\n")));
    EXPECT_FALSE(JePrazdnaTabulka(Cist("a|b\r\n")));
    EXPECT_FALSE(JePrazdnaTabulka(Cist("a\r\nb\r\n")));
    EXPECT_TRUE(KontrolaZahlavi(Cist("a|A\r\n", '|', true)));  // letter case makes them differ
    // With a header, a repeated or empty name fails the check. The last case has no header and
    // passes.
    EXPECT_FALSE(KontrolaZahlavi(Cist("a|a\r\n", '|', true)));
    EXPECT_FALSE(KontrolaZahlavi(Cist("a||b\r\n", '|', true)));
    EXPECT_TRUE(KontrolaZahlavi(Cist("x|y\r\n")));
}

TEST(Export, ColumnMap) {
    const Tabulka t = Cist(W("A|Prázdné pole|B|A\r\n1|2|3|4\r\n"), '|', true);
    // The header has a real column called "Prázdné pole" in position 2, yet that name still maps
    // to 0, the inserted field. "A" stands in columns 1 and 4 and gives 1, and the unknown "chybi"
    // gives 0 as well.
    EXPECT_EQ(ExportovaneSloupce(t, {"B", PrazdnePole(), "A", "chybi", PrazdnePole()}),
              (std::vector<std::size_t>{3, 0, 1, 0, 0}));
}

TEST(Export, ExtensionCompletion) {
    struct Pripad {
        const char *cesta, *vysledek;
    } pripady[] = {
        {"/d/zaloha", "/d/zaloha.txt"},     {"/d/zaloha.TXT", "/d/zaloha.TXT"}, {"/d/data.csv", "/d/data.txt"},
        {"/d/a.b.c", "/d/a.b.txt"},         {"/d.x/zaloha", "/d.x/zaloha.txt"}, {"zaloha.", "zaloha.txt"},
    };
    // An extension equal but for letter case stays as typed, and any other is replaced from its
    // last dot, so a.b.c becomes a.b.txt. The dot in the folder d.x doesn't count, and a trailing
    // dot isn't doubled.
    for (const auto& p : pripady) EXPECT_EQ(DoplnitPriponu(p.cesta, ".txt"), p.vysledek) << p.cesta;
}

TEST(Export, TextFormats) {
    Priklad p;
    // Quotes change more than the values. A header line of unquoted names comes first, and a
    // separator follows every field, the last one included. An empty value is written as "" while
    // an inserted field has no quotes.
    p.z.uvozovky = true;
    EXPECT_EQ(Vystup([&](const VystupBajtu& v) { ExportTXT(p.t, p.z, ';', v); }),
              W("Jméno;Obec;Prázdné pole;\r\n\"Jan\";\"Brno\";;\r\n\"Eva\";\"\";;\r\n"));
    p.z.uvozovky = false;
    // Without quotes there is no header line, and separators stand only between fields: Eva, an
    // empty town and the inserted field give two of them.
    EXPECT_EQ(Vystup([&](const VystupBajtu& v) { ExportTXT(p.t, p.z, '|', v); }), "Jan|Brno|\r\nEva||\r\n");
    EXPECT_EQ(Vystup([&](const VystupBajtu& v) { ExportTXT(p.t, p.z, '\t', v); }), "Jan\tBrno\t\r\nEva\t\t\r\n");

    // Inside quotes a quote is doubled and nothing else changes; two inserted empty fields stay
    // empty with quotes on.
    const Tabulka t = Cist("a\"b|x;y|<i>|\"\"\r\n");
    ZadaniExportu z{{PrazdnePole(), "Pole 1", "Pole 2", PrazdnePole(), "Pole 3", "Pole 4"}, {0, 1, 2, 0, 3, 4}, true};
    // The last value is two quotes; doubling makes four and the enclosing pair makes six.
    EXPECT_EQ(Vystup([&](const VystupBajtu& v) { ExportTXT(t, z, ';', v); }),
              W("Prázdné pole;Pole 1;Pole 2;Prázdné pole;Pole 3;Pole 4;\r\n"
                ";\"a\"\"b\";\"x;y\";;\"<i>\";\"\"\"\"\"\";\r\n"));
    // Without quotes the values go out as they are.
    z.uvozovky = false;
    EXPECT_EQ(Vystup([&](const VystupBajtu& v) { ExportTXT(t, z, '|', v); }), "|a\"b|x;y||<i>|\"\"\r\n");
}

TEST(Export, SeparatorInsideAValueIsReportedOnlyWithoutQuotes) {
    // Record 2 holds ';' in Obec, record 3 holds '|' in Jméno and a TAB in Obec.
    const Tabulka t = Cist(W("Jméno|Obec\r\nJan|Brno\r\nEva|Ústí;Labem\r\nA\x01\x1f|Kde\tkoli\r\n"), '|', true);
    const ZadaniExportu z{{W("Jméno\x01"), "Obec"}, {1, 2}, false};
    Tabulka t2 = t;
    t2.NastavitBunku(1, 3, "x|y");
    struct Pripad {
        char oddelovac;
        bool uvozovky;
        std::size_t zaznam, polozka;
    } pripady[] = {
        {';', false, 2, 1}, {'\t', false, 3, 1}, {'|', false, 3, 0}, {';', true, 0, 0}, {'|', true, 0, 0},
    };
    for (const auto& p : pripady) {
        ZadaniExportu zadani = z;
        zadani.uvozovky = p.uvozovky;
        OddelovacVHodnote nalez{99, 99};
        Vystup([&](const VystupBajtu& v) { ExportTXT(t2, zadani, p.oddelovac, v, {}, &nalez); });
        EXPECT_EQ(nalez.zaznam, p.zaznam) << p.oddelovac << p.uvozovky;
        if (p.zaznam) {
            EXPECT_EQ(nalez.polozka, p.polozka) << p.oddelovac;
        }
    }
    // The warning names the record and the field, a control character of the name escaped.
    EXPECT_EQ(ZpravaOddelovace(z, {2, 0}, ';'),
              "Pozor: hodnota záznamu 2 v poli „Jméno\\x01“ obsahuje oddělovač polí (středník „;“); program, "
              "který soubor načte, ji rozdělí do více polí.");
    // Exportovat hands the finding back; XML and HTML never report one.
    DocasnaSlozka slozka;
    const ZadaniExportu jmena{{"Jmeno", "Obec"}, {1, 2}, false};
    EXPECT_EQ(Exportovat(t2, jmena, DruhExportu::CsvRoura, slozka / "a.csv", "web").zaznam, 3u);
    EXPECT_EQ(Exportovat(t2, jmena, DruhExportu::Xml, slozka / "a.xml", "web").zaznam, 0u);
    EXPECT_EQ(Exportovat(t2, jmena, DruhExportu::Html, slozka / "a.html", "web").zaznam, 0u);
}

TEST(Export, WideTableNamesAreIndexedOnce) {
    // 3,000 fields with a header: names map to their columns, the first of equal names wins.
    std::string zahlavi, radek;
    // Field c holds 2c, so an exported value shows which column it came from.
    for (int c = 1; c <= 3000; ++c) {
        zahlavi += (c > 1 ? "|" : "") + std::string("f") + std::to_string(c);
        radek += (c > 1 ? "|" : "") + std::to_string(c * 2);
    }
    // The extra f7 becomes column 3001, for which the record has no value. The lookup must still
    // give 7, and the repeated name makes the header check fail.
    const Tabulka t = Cist(zahlavi + "|f7\r\n" + radek + "\r\n", '|', true);
    EXPECT_FALSE(KontrolaZahlavi(t));
    EXPECT_EQ(ExportovaneSloupce(t, {"f3000", "f7", PrazdnePole(), "f1", "nic"}),
              (std::vector<std::size_t>{3000, 7, 0, 1, 0}));
    const ZadaniExportu z{{"f3000", "f2"}, {3000, 2}, false};
    // f3000 holds 6000 and f2 holds 4; the order follows the items, not the table.
    EXPECT_EQ(Vystup([&](const VystupBajtu& v) { ExportTXT(t, z, '|', v); }), "6000|4\r\n");
}

TEST(Export, Xml) {
    Priklad p;
    // A bare CR would be turned into LF by an XML parser, so it must go out as &#13; to survive,
    // while LF and TAB are written as they are.
    p.t.NastavitBunku(2, 2, "<&> \r\n\t");
    EXPECT_EQ(Vystup([&](const VystupBajtu& v) { ExportXML(p.t, p.z, v); }),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<data>\r\n"
              "  <zaznam>\r\n    <Jmeno>Jan</Jmeno>\r\n    <Obec>Brno</Obec>\r\n    <Prazdne_pole></Prazdne_pole>\r\n"
              "  </zaznam>\r\n"
              "  <zaznam>\r\n    <Jmeno>Eva</Jmeno>\r\n    <Obec>&lt;&amp;&gt; &#13;\n\t</Obec>\r\n"
              "    <Prazdne_pole></Prazdne_pole>\r\n  </zaznam>\r\n</data>\r\n");

    // Element names lose their accents and get underscores for spaces, so "Číslo domu" becomes
    // Cislo_domu. Values keep every letter and are expected in UTF-8, as the declaration says.
    const Tabulka t = Cist(W("Datum narození|Číslo domu|x\r\nŽluťoučký kůň|ß€|\r\n"), '|', true);
    const ZadaniExportu z{{W("Datum narození"), W("Číslo domu")}, {1, 2}, false};
    EXPECT_EQ(Vystup([&](const VystupBajtu& v) { ExportXML(t, z, v); }),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<data>\r\n  <zaznam>\r\n"
              "    <Datum_narozeni>Žluťoučký kůň</Datum_narozeni>\r\n    <Cislo_domu>ß€</Cislo_domu>\r\n"
              "  </zaznam>\r\n</data>\r\n");
}

TEST(Export, XmlRefusesBadNamesAndCharactersAndWritesNothing) {
    DocasnaSlozka slozka;
    const Tabulka t = Cist(W("2. řádek|a(b|ok|x:y\r\n1|2|3|4\r\nz\x01|||\r\n"), '|', true);
    struct Pripad {
        std::vector<std::string> polozky;
        std::vector<std::size_t> sloupce;
        std::string zprava;
    } pripady[] = {
        {{W("2. řádek")}, {1}, "2._radek"},
        {{"a(b"}, {2}, "a(b"},
        {{"x:y"}, {4}, "x:y"},
        {{"a\x01" "b\tc"}, {4}, "„a\\x01b\\x09c“"},  // control characters escaped in the message
        {{"ok", "Pole 1"}, {3, 1}, "Záznam 2 obsahuje znak s kódem 1"},
    };
    for (const auto& p : pripady) {
        try {
            Exportovat(t, {p.polozky, p.sloupce, false}, DruhExportu::Xml, slozka / "a.xml", "web");
            ADD_FAILURE() << p.zprava;
        } catch (const ChybaXml& e) {
            EXPECT_NE(std::string(e.what()).find(p.zprava), std::string::npos) << e.what();
        }
        EXPECT_EQ(slozka.PocetSouboru(), 0u);
    }
}

// A character XML refuses, in a record after more than the writer hands out at once, used to end
// the export with every earlier record already given to a stream that cannot take them back.
TEST(Export, XmlChecksTheWholeTableBeforeTheFirstByte) {
    const ZadaniExportu z{{"Jmeno", "Poznamka"}, {1, 2}, false};
    struct Pripad {
        std::size_t zaznam;
        const char* poznamka;  // that record's note
        bool upravena;         // set in the editor rather than read from the file
        const char* zprava;    // empty: exported
    } pripady[] = {
        {20000, "a\x01" "b", true, "Záznam 20000 obsahuje znak s kódem 1, který XML nepřipouští."},
        {20000, "\x1F", false, "Záznam 20000 obsahuje znak s kódem 31, který XML nepřipouští."},
        {19999, "0123456789abcdef\x7F\x80\x0B", false, "Záznam 19999 obsahuje znak s kódem 11, který XML nepřipouští."},
        {19998, "\x1F", true, "Záznam 19998 obsahuje znak s kódem 31, který XML nepřipouští."},
        // TAB, LF and CR are kept, and a field not exported does not count
        {20000, "\t\n\r", true, ""},
        {20000, "\t", false, ""},
    };
    for (const auto& p : pripady) {
        // Every other record has a control character in a field that is not exported.
        std::string obsah = "Jmeno|Poznamka|Skryte\r\n";
        for (std::size_t r = 1; r <= 20000; ++r)
            obsah += "r" + std::to_string(r) + "|" + (r == p.zaznam && !p.upravena ? p.poznamka : std::string(200, 'x')) +
                     (r % 2 ? "|\x02\r\n" : "|\r\n");
        Tabulka t = Cist(obsah, '|', true);
        if (p.upravena) t.NastavitBunku(2, p.zaznam, p.poznamka);
        std::string out;
        std::vector<double> podily;
        const Prubeh prubeh = [&podily](std::uint64_t h, std::uint64_t c) {
            podily.push_back(static_cast<double>(h) / static_cast<double>(c));
            return true;
        };
        try {
            ExportXML(t, z, [&out](const char* d, std::size_t n) { out.append(d, n); }, prubeh);
            EXPECT_STREQ(p.zprava, "");
            EXPECT_NE(out.find("<Jmeno>r20000</Jmeno>"), std::string::npos);
        } catch (const ChybaXml& e) {
            EXPECT_EQ(e.what(), std::string(p.zprava));
            EXPECT_EQ(out.size(), 0u) << "bytes written before the refusal";
        }
        // The check and the writing share one progress that never goes back.
        EXPECT_TRUE(std::is_sorted(podily.begin(), podily.end())) << p.zprava;
        EXPECT_LE(podily.empty() ? 0 : podily.back(), 1.0);
    }
}

TEST(Export, Html) {
    Priklad p;
    p.t.NastavitBunku(1, 2, "<b>\"&\"</b>");
    p.t.NastavitBunku(2, 1, "  ");
    // Record 0 is the header, so this renames the column; the item is renamed with it to keep the
    // two equal.
    p.t.NastavitBunku(1, 0, "A<B");
    p.z.polozky[0] = "A<B";
    // Two blanks stay as they are, and only an empty value or an inserted field becomes &nbsp;. Ж
    // isn't in windows-1250, so it goes out as the numeric reference &#1046;. The header row is
    // written although quotes are off.
    EXPECT_EQ(Vystup([&](const VystupBajtu& v) { ExportHTML(p.t, p.z, "seznam <1> Ж.html", "www.x.cz", v); }),
              W("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
                "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
                "<meta name=\"GENERATOR\" content=\"Tabulon, www.x.cz\">\r\n"
                "<title>seznam &lt;1&gt; &#1046;.html</title>\r\n</head>\r\n<body>\r\n<table>\r\n"
                "  <tr>\r\n    <td>A&lt;B</td>\r\n    <td>Obec</td>\r\n    <td>Prázdné pole</td>\r\n  </tr>\r\n"
                "  <tr>\r\n    <td>Jan</td>\r\n    <td>  </td>\r\n    <td>&nbsp;</td>\r\n  </tr>\r\n"
                "  <tr>\r\n    <td>&lt;b&gt;&quot;&amp;&quot;&lt;/b&gt;</td>\r\n    <td>&nbsp;</td>\r\n"
                "    <td>&nbsp;</td>\r\n  </tr>\r\n</table>\r\n</body>\r\n</html>\r\n"));
}

TEST(Export, FileWrittenWhole) {
    DocasnaSlozka slozka;
    Priklad p;
    Exportovat(p.t, p.z, DruhExportu::CsvRoura, slozka / "a.csv", "web");
    EXPECT_EQ(PrecistSoubor(slozka / "a.csv"), "Jan|Brno|\r\nEva||\r\n");
    Exportovat(p.t, p.z, DruhExportu::Html, slozka / "tab.html", "web");
    EXPECT_NE(PrecistSoubor(slozka / "tab.html").find("<title>tab.html</title>"), std::string::npos);
    EXPECT_THROW(Exportovat(p.t, p.z, DruhExportu::CsvStrednik, slozka / "neni" / "a.csv", "web"), ChybaSouboru);
}

// Esc during an export of any kind: the run stops and the file there before stays as it was.
TEST(Export, CancelledExportLeavesTheOldFile) {
    DocasnaSlozka slozka;
    std::string text;
    for (int i = 0; i < 40000; ++i) text += "Jan|Brno " + std::to_string(i) + "\r\n";
    const Tabulka t = Cist(text);
    const ZadaniExportu z{{"a", "b"}, {1, 2}, false};
    for (int typ = 1; typ <= 5; ++typ) {
        SCOPED_TRACE(typ);
        const auto cesta = slozka / ("stary" + std::to_string(typ));
        { std::ofstream(cesta, std::ios::binary) << "stary obsah"; }
        EXPECT_THROW(Exportovat(t, z, static_cast<DruhExportu>(typ), cesta, "web", [](std::uint64_t, std::uint64_t) { return false; }), Preruseno);
        EXPECT_EQ(PrecistSoubor(cesta), "stary obsah");
    }
    EXPECT_EQ(slozka.PocetSouboru(), 5u);  // no temporary file left
}

} // namespace
