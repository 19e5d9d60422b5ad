#include <gtest/gtest.h>

#include <filesystem>

#include "chyby.h"
#include "csv.h"
#include "pomocne.h"
#include "retezce.h"

namespace tabulon {
namespace {

using test::Bunky;
using test::Cist;
using test::Mrizka;
using test::W;

struct Cteni {
    const char* nazev;
    std::string bajty;
    char oddelovac;
    bool zahlavi;
    Mrizka ocekavano;
};

void PrintTo(const Cteni& c, std::ostream* os) { *os << c.nazev; }

class CteniTest : public ::testing::TestWithParam<Cteni> {};

TEST_P(CteniTest, FillsTheGridAsTheFormatSays) {
    const auto& p = GetParam();
    const Tabulka t = Cist(p.bajty, p.oddelovac, p.zahlavi);
    EXPECT_EQ(Bunky(t), p.ocekavano);
}

INSTANTIATE_TEST_SUITE_P(Pripady, CteniTest, ::testing::Values(
    Cteni{"empty file", "", '|', false, {{"", "Pole 1"}, {"", ""}}},
    Cteni{"empty file with header", "", '|', true, {{"", ""}, {"", ""}}},
    Cteni{"blank line keeps its row without a number", "a|b\n\nc", '|', false,
          {{"", "Pole 1", "Pole 2"}, {"1", "a", "b"}, {"", "", ""}, {"3", "c", ""}}},
    Cteni{"same with header", "a|b\n\nc", '|', true, {{"", "a", "b"}, {"", "", ""}, {"2", "c", ""}}},
    Cteni{"wider line widens, header names stay empty", "a\nb|c|d\n", '|', true,
          {{"", "a", "", ""}, {"1", "b", "c", "d"}}},
    Cteni{"blanks around fields survive; not a blank line", "  |  \n", '|', false,
          {{"", "Pole 1", "Pole 2"}, {"1", "  ", "  "}}},
    Cteni{"line of blanks and tabs is blank", " \t  \nx", '|', false, {{"", "Pole 1"}, {"", ""}, {"2", "x"}}},
    Cteni{"bytes 0x00-0x20 make a line blank", std::string("\0\x1F \x20\nx", 6), '|', false,
          {{"", "Pole 1"}, {"", ""}, {"2", "x"}}},
    Cteni{"final CR LF makes no extra line", "a\r\nb\r\n", '|', false, {{"", "Pole 1"}, {"1", "a"}, {"2", "b"}}},
    Cteni{"two final CR LF make one empty record", "a\r\nb\r\n\r\n", '|', false,
          {{"", "Pole 1"}, {"1", "a"}, {"2", "b"}, {"", ""}}},
    Cteni{"LF alone ends a line", "a\nb", '|', false, {{"", "Pole 1"}, {"1", "a"}, {"2", "b"}}},
    Cteni{"lone CR vanishes and does not end the line", "a\rb|c\r\r\nd\r", '|', false,
          {{"", "Pole 1", "Pole 2"}, {"1", "ab", "c"}, {"2", "d", ""}}},
    Cteni{"a lone CR alone is one blank line", "\r", '|', false, {{"", "Pole 1"}, {"", ""}}},
    Cteni{"0x1A ends the data", "a\nb\x1A\nc|d|e\n", '|', false, {{"", "Pole 1"}, {"1", "a"}, {"2", "b"}}},
    Cteni{"0x1A first gives an empty file", "\x1A" "abc", '|', false, {{"", "Pole 1"}, {"", ""}}},
    Cteni{"header line only: names and one empty record", "x|y\r\n", '|', true, {{"", "x", "y"}, {"", "", ""}}},
    Cteni{"NUL is an ordinary byte", std::string("a\0b|c", 5), '|', false,
          {{"", "Pole 1", "Pole 2"}, {"1", std::string("a\0b", 3), "c"}}},
    Cteni{"TAB separator; bar is ordinary", "a|b\tc\n", '\t', false, {{"", "Pole 1", "Pole 2"}, {"1", "a|b", "c"}}},
    Cteni{"semicolon separator", "a;;b;\n", ';', false,
          {{"", "Pole 1", "Pole 2", "Pole 3", "Pole 4"}, {"1", "a", "", "b", ""}}},
    Cteni{"with TAB an all-empty record reads back as blank", "\t\t\r\nx\r\n", '\t', false,
          {{"", "Pole 1"}, {"", ""}, {"2", "x"}}},
    Cteni{"blank first line with header leaves names empty", "\n a|b\n", '|', true, {{"", "", ""}, {"1", " a", "b"}}},
    Cteni{"quotes are ordinary", "\"a|b\"\n", '|', false, {{"", "Pole 1", "Pole 2"}, {"1", "\"a", "b\""}}},
    Cteni{"header cells kept as read, empty ones too", "|jmeno|\r\n1|2|3\r\n", '|', true,
          {{"", "", "jmeno", ""}, {"1", "1", "2", "3"}}}));

TEST(Cteni, CzechBytesStayBytes) {
    const std::string radek = W("Jméno|Příjmení|Město\r\nJiří|Šťastný|Ústí nad Labem\r\n");
    const Tabulka t = Cist(radek, '|', true);
    EXPECT_EQ(t.Pole(2, 0), W("Příjmení"));
    EXPECT_EQ(t.Pole(3, 1), W("Ústí nad Labem"));
    EXPECT_EQ(test::Zapsat(t, '|', true), radek);
}

TEST(Cteni, ReaderSplitsLikeRozdelRadek) {
    const std::string radek = "|a||b c|\"d\"|";
    std::vector<std::string> seznam;
    RozdelRadek(radek, '|', seznam);
    const Tabulka t = Cist(radek);
    ASSERT_EQ(t.PocetSloupcu(), seznam.size() + 1);
    for (std::size_t i = 0; i < seznam.size(); ++i) EXPECT_EQ(t.Pole(i + 1, 1), seznam[i]);
}

TEST(Cteni, LargeLinesAndManyFields) {
    std::string dlouhy(50u << 20, 'x');
    dlouhy += "|konec\n";
    Tabulka t = Cist(dlouhy);
    EXPECT_EQ(t.PocetSloupcu(), 3u);
    EXPECT_EQ(t.Pole(1, 1).size(), 50u << 20);
    EXPECT_EQ(t.Pole(2, 1), "konec");

    std::string siroky;
    for (int i = 0; i < 100000; ++i) siroky += std::to_string(i) + "|";
    siroky += "\n";
    t = Cist(siroky);
    EXPECT_EQ(t.PocetSloupcu(), 100002u);
    EXPECT_EQ(t.Pole(100000, 1), "99999");
    EXPECT_EQ(t.Pole(100001, 1), "");
    EXPECT_EQ(test::Zapsat(t), siroky.substr(0, siroky.size() - 1) + "\r\n");
}

TEST(Cteni, ProgressRisesAndCancelLeavesNothing) {
    std::string data;
    for (int i = 0; i < 200000; ++i) data += "radek " + std::to_string(i) + "|pole|dalsi\n";
    std::uint64_t posledni = 0;
    int volani = 0;
    const Tabulka t = NacistCsv(test::BufferZ(data), '|', false, [&](std::uint64_t hotovo, std::uint64_t celkem) {
        EXPECT_GE(hotovo, posledni);
        EXPECT_EQ(celkem, data.size());
        posledni = hotovo;
        ++volani;
        return true;
    });
    EXPECT_EQ(posledni, data.size());
    EXPECT_GT(volani, 2);
    EXPECT_EQ(t.PocetRadku(), 200001u);

    int kolik = 0;
    EXPECT_THROW(NacistCsv(test::BufferZ(data), '|', false, [&](std::uint64_t, std::uint64_t) { return ++kolik < 2; }),
                 Preruseno);
}

// ---- writer ----

TEST(Zapis, ExactBytes) {
    Tabulka t = Cist("a|b\n\nc\n");
    t.NastavitBunku(2, 3, "x|y");  // a cell holding the separator is written unchanged
    EXPECT_EQ(test::Zapsat(t), "a|b\r\n|\r\nc|x|y\r\n");
    EXPECT_EQ(test::Zapsat(t, '|', true), "Pole 1|Pole 2\r\na|b\r\n|\r\nc|x|y\r\n");
    EXPECT_EQ(test::Zapsat(t, '\t'), "a\tb\r\n\t\r\nc\tx|y\r\n");

    Tabulka jedno;  // one field: an all-empty record is an empty line
    EXPECT_EQ(test::Zapsat(jedno), "\r\n");
    EXPECT_EQ(test::Zapsat(jedno, '|', true), "\r\n\r\n");
}

TEST(Zapis, BlankAndShortRowsFarIntoTheTable) {
    // The writer reads rows ahead of the one it copies: blank lines, one-byte rows and new
    // records there have few or no bytes of their own.
    std::string vstup, cekano;
    for (int r = 1; r <= 40; ++r) {
        const std::string radek = r % 3 == 0 ? "" : r % 3 == 1 ? "x" : "a|b";
        vstup += radek + "\n";
        if (r == 20) cekano += "|\r\n";  // the new record below
        cekano += (radek.empty() ? "|" : radek == "x" ? "x|" : radek) + "\r\n";
    }
    Tabulka t = Cist(vstup);
    t.VlozitRadek(20);
    EXPECT_EQ(test::Zapsat(t), cekano);
}

TEST(Zapis, ShortRowsArePaddedToEveryColumn) {
    const Tabulka t = Cist("a\nb|c|d\n\n", '|', false);
    EXPECT_EQ(test::Zapsat(t), "a||\r\nb|c|d\r\n||\r\n");
    EXPECT_EQ(test::Zapsat(t, ';'), "a;;\r\nb;c;d\r\n;;\r\n");
}

// Values kept apart from the rows (a field rewritten in every record) are written in their
// places, in rows of every length: none, fewer fields than the one rewritten, more, blank.
TEST(Zapis, FieldsRewrittenWholeGoIntoTheirPlacesInRowsOfEveryLength) {
    const std::string soubor = "a|b|c|d\nx\n\n1|2|3|4\n|q\np|q|r\n";
    const std::vector<std::vector<std::size_t>> pripady = {{1}, {3}, {4}, {1, 3}, {2, 4}, {1, 2, 3, 4}};
    for (const auto& pole : pripady)
        for (const char odd : {'|', ';'}) {
            Tabulka t = Cist(soubor);
            for (const std::size_t c : pole)
                t.PrepsatPole(c, [c](std::size_t r, std::string_view, std::string& nova) {
                    nova = "n" + std::to_string(c) + "_" + std::to_string(r);
                    return true;
                });
            std::string ocekavano;
            const Mrizka bunky = Bunky(t);
            for (std::size_t r = 1; r < bunky.size(); ++r) {  // the names row is not written
                const auto& radek = bunky[r];
                for (std::size_t c = 1; c < radek.size(); ++c) ocekavano += (c > 1 ? std::string(1, odd) : "") + radek[c];
                ocekavano += "\r\n";
            }
            EXPECT_EQ(test::Zapsat(t, odd), ocekavano) << pole.size() << " fields, separator " << odd;
            EXPECT_EQ(Bunky(t)[2][pole[0]], "n" + std::to_string(pole[0]) + "_2");
        }
}

TEST(Zapis, ChangingTheSeparatorKeepsCellsHoldingTheNewOne) {
    const Tabulka t = Cist("a;b|c\n");
    EXPECT_EQ(test::Zapsat(t, ';'), "a;b;c\r\n");
    const Tabulka zpet = Cist(test::Zapsat(t, ';'), ';');
    EXPECT_EQ(zpet.PocetSloupcu(), 4u);  // the cell split in two, as it must
}

TEST(Zapis, ColumnOrderAndRemovalReachTheFile) {
    Tabulka t = Cist("id|jmeno|mesto\r\n1|Jan|Praha\r\n2|Eva|Brno\r\n", '|', true);
    t.PresunoutSloupec(3, 1);
    EXPECT_EQ(test::Zapsat(t, '|', true), "mesto|id|jmeno\r\nPraha|1|Jan\r\nBrno|2|Eva\r\n");
    t.OdstranitSloupec(2);
    EXPECT_EQ(test::Zapsat(t, '|', true), "mesto|jmeno\r\nPraha|Jan\r\nBrno|Eva\r\n");
    t.NastavitPocetSloupcu(4);
    EXPECT_EQ(test::Zapsat(t, '|', true), "mesto|jmeno|\r\nPraha|Jan|\r\nBrno|Eva|\r\n");
}

TEST(Zapis, RoundTripKeepsEveryCell) {
    const std::string vstupy[] = {
        W("Jméno|Příjmení\r\nJan| Novák \r\n\r\n\"x\"||\r\n"),
        std::string("a\0b|\x81\x98|\xFF\n\n\n", 11),
        "x\ny|z\n \n",
    };
    for (const auto& vstup : vstupy)
        for (const bool zahlavi : {false, true}) {
            const Tabulka a = Cist(vstup, '|', zahlavi);
            const std::string zapsano = test::Zapsat(a, '|', zahlavi);
            const Tabulka b = Cist(zapsano, '|', zahlavi);
            // Every field survives; a blank row comes back as a line of separators, which is
            // not blank and so takes a record number.
            auto bezCisel = [](Mrizka m) {
                for (auto& r : m) r.erase(r.begin());
                return m;
            };
            EXPECT_EQ(bezCisel(Bunky(a)), bezCisel(Bunky(b)));
            EXPECT_EQ(test::Zapsat(b, '|', zahlavi), zapsano);
        }
}

TEST(Ulozeni, ReplacesTheFileAtomically) {
    test::DocasnaSlozka slozka;
    const auto cil = slozka / "data.csv";
    test::ZapsatSoubor(cil, "stary obsah\r\n");
    std::filesystem::permissions(cil, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                          std::filesystem::perms::group_read);
    const Tabulka t = Cist("novy|obsah\n");
    UlozitSoubor(t, cil, '|', false);
    EXPECT_EQ(test::PrecistSoubor(cil), "novy|obsah\r\n");
#if !defined(_WIN32)  // POSIX permissions
    EXPECT_EQ(std::filesystem::status(cil).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
#endif
    EXPECT_EQ(slozka.PocetSouboru(), 1u);  // no temporary file left

    // A save that fails part way leaves the old file as it was and no temporary file.
    std::string velky;
    for (int i = 0; i < 100000; ++i) velky += "radek|" + std::to_string(i) + "\n";
    const Tabulka v = Cist(velky);
    int kolik = 0;
    EXPECT_THROW(UlozitSoubor(v, cil, '|', false, [&](std::uint64_t, std::uint64_t) { return ++kolik < 3; }),
                 Preruseno);
    EXPECT_EQ(test::PrecistSoubor(cil), "novy|obsah\r\n");
    EXPECT_EQ(slozka.PocetSouboru(), 1u);
}

TEST(Ulozeni, FollowsASymbolicLink) {
#if defined(_WIN32)
    GTEST_SKIP() << "symbolic links need rights of their own on Windows";
#endif
    test::DocasnaSlozka slozka;
    test::ZapsatSoubor(slozka / "skutecny.csv", "a\r\n");
    std::filesystem::create_symlink(slozka / "skutecny.csv", slozka / "odkaz.csv");
    UlozitSoubor(Cist("b\n"), slozka / "odkaz.csv", '|', false);
    EXPECT_TRUE(std::filesystem::is_symlink(slozka / "odkaz.csv"));
    EXPECT_EQ(test::PrecistSoubor(slozka / "skutecny.csv"), "b\r\n");
}

struct SpatnaCesta {
    bool zapis;
    std::string cesta;  // relative to the test folder
    const char* zprava;
};

TEST(Chyby, UnreadableAndUnwritablePathsGiveCzechMessages) {
    test::DocasnaSlozka slozka;
    std::filesystem::create_directory(slozka / "slozka");
    test::ZapsatSoubor(slozka / "soubor", "x");
    const SpatnaCesta pripady[] = {
        {false, "neni.csv", "neexistuje"},
        {false, "slozka", "je to složka"},
        // Windows tells a file taken for a folder as a path that does not exist.
#if defined(_WIN32)
        {false, "soubor/x.csv", "neexistuje"},
#else
        {false, "soubor/x.csv", "není složka"},
#endif
        {true, "slozka", "je to složka"},
        {true, "neni/x.csv", "neexistuje"},
#if defined(_WIN32)
        {true, "soubor/x.csv", "neexistuje"},
#else
        {true, "soubor/x.csv", "není složka"},
#endif
    };
    for (const auto& p : pripady) {
        try {
            if (p.zapis) UlozitSoubor(Tabulka(), slozka / p.cesta, '|', false);
            else NacistSoubor(slozka / p.cesta, '|', false);
            ADD_FAILURE() << p.cesta;
        } catch (const ChybaSouboru& e) {
            const std::string zprava = e.what();
            EXPECT_NE(zprava.find(p.zprava), std::string::npos) << zprava;
            EXPECT_NE(zprava.find(p.zapis ? "nelze uložit" : "nelze otevřít"), std::string::npos) << zprava;
        }
    }
    EXPECT_EQ(test::PrecistSoubor(slozka / "soubor"), "x");
}

TEST(Soubor, SampleDatabaseReadsAndWritesBackByteForByte) {
    const std::filesystem::path cesta = std::filesystem::path(TABULON_EXAMPLES) / "adresy.csv";
    const Tabulka t = NacistSoubor(cesta, '|', true);
    EXPECT_GE(t.PocetRadku(), 41u);
    EXPECT_EQ(t.Pole(1, 0), W("Příjmení"));
    std::string zapsano = test::Zapsat(t, '|', true);
    EXPECT_EQ(zapsano, test::PrecistSoubor(cesta));
}

} // namespace
} // namespace tabulon

namespace tabulon {
namespace {

struct NovySoubor {
    std::size_t poli;
    char oddelovac;
    bool zahlavi;
    std::string obsah;
    std::size_t otevrenychPoli;  // fields the table shows after reading the file back
};

class NovySouborTest : public ::testing::TestWithParam<NovySoubor> {};

TEST_P(NovySouborTest, WritesHeaderAndOneEmptyRecordThatReadsBack) {
    const NovySoubor& p = GetParam();
    EXPECT_EQ(ObsahNovehoSouboru(p.poli, p.oddelovac, p.zahlavi), p.obsah);

    const Tabulka t = test::Cist(p.obsah, p.oddelovac, p.zahlavi);
    ASSERT_EQ(t.PocetRadku(), 2u);
    ASSERT_EQ(t.PocetSloupcu(), p.otevrenychPoli + 1);
    EXPECT_EQ(t.Bunka(p.otevrenychPoli, 0), VychoziNazevPole(p.otevrenychPoli));
    EXPECT_TRUE(t.RadekPrazdny(1));
}

std::string Sto() {
    std::string hlavicka;
    for (int c = 1; c <= 100; ++c) hlavicka += (c > 1 ? "|" : "") + std::string("Pole ") + std::to_string(c);
    return hlavicka + "\r\n" + std::string(99, '|') + "\r\n";
}

INSTANTIATE_TEST_SUITE_P(Pripady, NovySouborTest, ::testing::Values(
    NovySoubor{3, ';', true, "Pole 1;Pole 2;Pole 3\r\n;;\r\n", 3},
    NovySoubor{1, '|', false, "\r\n", 1},
    // A line of TABs only is blank to the reader, so without names one field remains.
    NovySoubor{5, '\t', false, "\t\t\t\t\r\n", 1},
    NovySoubor{5, '\t', true, "Pole 1\tPole 2\tPole 3\tPole 4\tPole 5\r\n\t\t\t\t\r\n", 5},
    NovySoubor{100, '|', true, Sto(), 100}));

TEST(NovySoubor, OpensWithTheChosenFieldsForEverySeparatorAndHeaderChoice) {
    test::DocasnaSlozka slozka;
    for (const char oddelovac : {'|', '\t', ';'})
        for (const bool zahlavi : {false, true})
            for (const std::size_t poli : {std::size_t{1}, std::size_t{2}, std::size_t{7}}) {
                const std::string pripad = std::string(1, oddelovac) + (zahlavi ? " header " : " ") + std::to_string(poli);
                Tabulka t = TabulkaNovehoSouboru(poli, oddelovac, zahlavi);
                ASSERT_EQ(t.PocetSloupcu(), poli + 1) << pripad;
                ASSERT_EQ(t.PocetRadku(), 2u) << pripad;
                EXPECT_TRUE(t.RadekPrazdny(1)) << pripad;
                for (std::size_t c = 1; c <= poli; ++c) EXPECT_EQ(t.Pole(c, 0), VychoziNazevPole(c)) << pripad;

                // The first save writes what the new file holds: every field is kept.
                const auto cesta = slozka / "novy.csv";
                VytvoritNovySoubor(cesta, poli, oddelovac, zahlavi);
                UlozitSoubor(t, cesta, oddelovac, zahlavi);
                EXPECT_EQ(test::PrecistSoubor(cesta), ObsahNovehoSouboru(poli, oddelovac, zahlavi)) << pripad;

                // Reopening keeps the shape, except where the file cannot say it: a line of TABs
                // only, with no header line, is blank to the reader.
                const bool radekTabulatoru = oddelovac == '\t' && !zahlavi;
                Tabulka znovu = NacistSoubor(cesta, oddelovac, zahlavi);
                EXPECT_EQ(znovu.PocetSloupcu(), radekTabulatoru ? 2u : poli + 1) << pripad;

                // With data in the last field the shape survives every choice.
                t.NastavitBunku(poli, 1, "x");
                UlozitSoubor(t, cesta, oddelovac, zahlavi);
                znovu = NacistSoubor(cesta, oddelovac, zahlavi);
                EXPECT_EQ(znovu.PocetSloupcu(), poli + 1) << pripad;
                EXPECT_EQ(znovu.Pole(poli, 1), "x") << pripad;
                EXPECT_EQ(znovu.Pole(poli, 0), VychoziNazevPole(poli)) << pripad;
            }
}

TEST(NovySoubor, ReplacesAnExistingFileCompletely) {
    test::DocasnaSlozka slozka;
    const auto cesta = *slozka / "stary.csv";
    test::ZapsatSoubor(cesta, std::string(5000, 'x'));
    VytvoritNovySoubor(cesta, 2, '|', false);
    EXPECT_EQ(test::PrecistSoubor(cesta), "|\r\n");
}

} // namespace
} // namespace tabulon
