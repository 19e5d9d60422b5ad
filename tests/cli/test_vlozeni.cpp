// tabulon-cli paste: a spreadsheet's tab-separated text into a file, as the editor pastes it.
#include <gtest/gtest.h>

#include "../core/pomocne.h"
#include "spusteni.h"

namespace {

using tabulon::test::Beh;
using tabulon::test::DocasnaSlozka;
using tabulon::test::PrecistSoubor;
using tabulon::test::Spustit;
using tabulon::test::W;
using tabulon::test::ZapsatSoubor;

TEST(CliVlozeni, PastesFromACellOnAndRefusesWhatTheFileCannotHold) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "a.csv").string(), vystup = (slozka / "b.csv").string();
    const auto text = (slozka / "t.tsv").string();
    ZapsatSoubor(vstup, W("Jméno|Obec|Cena\r\nNovák|Brno|1\r\nDvořák|Praha|2\r\n"));
    struct Pripad {
        std::vector<std::string> volby;
        std::string text;     // UTF-8, as on the clipboard
        int kod;
        std::string vysledek; // the written file (UTF-8 here), or a part of stderr
    };
    const Pripad pripady[] = {
        // overwrites, a CR LF line end and a leading quote kept as data
        {{"--field", "Obec", "--record", "1"}, "Olomouc\t\"3\" ks\r\n", 0,
         "Jméno|Obec|Cena\r\nNovák|Olomouc|\"3\" ks\r\nDvořák|Praha|2\r\n"},
        // a spreadsheet's quoted cells: a TAB inside stays in the value, doubled quotes are one
        {{"--field", "Obec", "--record", "1"}, "\"Nové\tMěsto\"\t\"\"\"3\"\"\"\n\"\"\n", 0,
         "Jméno|Obec|Cena\r\nNovák|Nové\tMěsto|\"3\"\r\nDvořák||2\r\n"},
        {{"--field", "1", "--record", "1"}, "\"a\tb\nc\"\n", 1, "konec řádku"},
        // past the last record: new records; past the last field: cut
        {{"--field", "3", "--record", "2"}, "9\tx\ty\n10\n11\n", 0,
         "Jméno|Obec|Cena\r\nNovák|Brno|1\r\nDvořák|Praha|9\r\n||10\r\n||11\r\n"},
        // a UTF-8 mark from a spreadsheet's file is not data
        {{"--field", "1", "--record", "1"}, "\xEF\xBB\xBFČech\n", 0,
         "Jméno|Obec|Cena\r\nČech|Brno|1\r\nDvořák|Praha|2\r\n"},
        {{"--field", "1", "--record", "1"}, "a|b\n", 1, "Nic nebylo vloženo."},
        {{"--field", "1", "--record", "1"}, "☺\n", 1, "U+263A"},
        {{"--field", "1", "--record", "1"}, "a\x1A" "b\n", 1, "Nic nebylo vloženo."},
        {{"--field", "1", "--record", "3"}, "a\n", 2, "--record"},
        {{"--field", "1"}, "a\n", 2, "Chybí volba --record."},
    };
    for (const Pripad& p : pripady) {
        std::filesystem::remove(vystup);
        ZapsatSoubor(text, p.text);
        std::vector<std::string> args{"paste", "--header", "--from", text};
        args.insert(args.end(), p.volby.begin(), p.volby.end());
        args.push_back(vstup);
        args.push_back(vystup);
        const Beh b = Spustit(args);
        EXPECT_EQ(b.kod, p.kod) << p.text << b.err;
        if (p.kod == 0) {
            EXPECT_EQ(PrecistSoubor(vystup), W(p.vysledek)) << p.text;
        } else {
            EXPECT_NE(b.err.find(p.vysledek), std::string::npos) << b.err;
            EXPECT_FALSE(std::filesystem::exists(vystup)) << p.text;
        }
    }
    // The count of values left out is reported, on stderr.
    ZapsatSoubor(text, "a\tb\tc\td\n");
    const Beh b = Spustit({"paste", "--header", "--field", "2", "--record", "1", "--from", text, vstup, vystup});
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(b.out, "");
    EXPECT_EQ(b.err, "Vloženo řádků: 1, vynecháno hodnot za posledním polem: 2.\n");
}

TEST(CliVlozeni, TakesTheTextFromStandardInputIntoAUtf8File) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "a.csv").string(), vystup = (slozka / "b.csv").string();
    ZapsatSoubor(vstup, "\xEF\xBB\xBF" "a;b\r\n");
    tabulon::test::Spusteni jak;
    jak.vstupRourou = "Šťáva\tŽ\n";
    const Beh b = Spustit({"paste", "--separator", "semicolon", "--encoding", "auto", "--field", "1", "--record", "1",
                           "--from", "-", vstup, vystup},
                          jak);
    ASSERT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(PrecistSoubor(vystup), "\xEF\xBB\xBF" "Šťáva;Ž\r\n");
}

} // namespace
