#include <gtest/gtest.h>

#include <sys/stat.h>

#include "chyby.h"
#include "ini.h"
#include "pomocne.h"

namespace tabulon {
namespace {

using test::W;

const std::filesystem::path kWindowsIni = std::filesystem::path(TABULON_TEST_DATA) / "windows.ini";

struct Klic {
    const char* sekce;
    std::string klic;
    std::string ocekavano;
};

class IniCteni : public ::testing::TestWithParam<Klic> {};

TEST_P(IniCteni, ReadsAFileWrittenByWindows) {
    const IniSoubor ini = IniSoubor::Nacist(kWindowsIni);
    EXPECT_EQ(ini.Cist(W(GetParam().sekce), GetParam().klic, "none"), GetParam().ocekavano);
}

INSTANTIATE_TEST_SUITE_P(Klice, IniCteni, ::testing::Values(
    Klic{"Historie", "Hist1", "C:\\Data\\adresy.csv"},              // backslashes are no escapes
    Klic{"historie", "HIST2", W("D:\\Účetnictví\\Ceník 2020.csv")},  // names ignore case, blanks trimmed
    Klic{"Historie", "Hist3", "none"},
    Klic{"Historie", "Hist4", ""},                                    // empty value is not the default
    Klic{"Historie", "Hist5", W("\\\\server\\sdílené\\a=b.csv")},    // only the first '=' splits
    Klic{"Historie", "Hist6", "none"},
    Klic{"Hledani", "polozka1", W("Žluťoučký kůň")},
    Klic{"Hledani", "Polozka2", W("\"v uvozovkách\"")},   // quotes are kept
    Klic{"JINÉ", W("KLÍČ"), "hodnota"},                              // Czech capitals match too
    Klic{"Jiné", W("řádek bez rovnítka"), "none"},
    Klic{"Nastaveni", "Hist1", "none"}));

TEST(Ini, OnlyAMissingFileReadsAsEmpty) {
    test::DocasnaSlozka slozka;
    EXPECT_EQ(CistIni(slozka / "neni.ini", "Historie", "Hist1", "none"), "none");

    // A folder or a FIFO under the name exists but cannot be read: an error, at once, and a
    // write of one key must not replace it.
    std::filesystem::create_directory(slozka / "slozka.ini");
#if defined(_WIN32)
    for (const char* jmeno : {"slozka.ini"}) {  // no FIFOs there
#else
    ASSERT_EQ(mkfifo((slozka / "fifo.ini").c_str(), 0600), 0);
    for (const char* jmeno : {"slozka.ini", "fifo.ini"}) {
#endif
        const auto cesta = slozka / jmeno;
        try {
            IniSoubor::Nacist(cesta);
            ADD_FAILURE() << jmeno;
        } catch (const ChybaSouboru& e) {
            EXPECT_NE(std::string(e.what()).find(jmeno), std::string::npos) << e.what();
        }
        EXPECT_THROW(ZapsatIni(cesta, "Historie", "Hist1", "x"), ChybaSouboru);
        const auto typ = std::filesystem::status(cesta).type();
        EXPECT_TRUE(typ == std::filesystem::file_type::directory || typ == std::filesystem::file_type::fifo) << jmeno;
    }
}

TEST(Ini, WritingAKeyKeepsEveryOtherByte) {
    const std::string puvodni = test::PrecistSoubor(kWindowsIni);
    IniSoubor ini = IniSoubor::ZBajtu(puvodni);
    ini.Zapsat("HISTORIE", "Hist3", W("E:\\Nové\\č.csv"));
    std::string ocekavano = puvodni;
    ocekavano.replace(ocekavano.find("HIST3=none"), 10, "Hist3=" + W("E:\\Nové\\č.csv"));
    EXPECT_EQ(ini.Bajty(), ocekavano);

    // A new key goes after the last line of its section, before the blank line.
    ini.Zapsat("Hledani", "Polozka3", "x");
    ocekavano.insert(ocekavano.find(W("; poznámka")) + W("; poznámka uživatele\r\n").size(), "Polozka3=x\r\n");
    EXPECT_EQ(ini.Bajty(), ocekavano);

    // A new section goes to the end.
    ini.Zapsat("Nova", "a", "1");
    EXPECT_EQ(ini.Bajty(), ocekavano + "[Nova]\r\na=1\r\n");
}

TEST(Ini, EditsOfUnusualFiles) {
    struct Pripad {
        std::string pred, sekce, klic, hodnota, po;
    };
    const Pripad pripady[] = {
        {"", "Historie", "Hist1", "a", "[Historie]\r\nHist1=a\r\n"},
        {"[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},          // last line had no line end
        {"[A]\nx=1\n[B]\nz=0\n", "A", "y", "2", "[A]\nx=1\ny=2\r\n[B]\nz=0\n"},  // LF lines stay LF
        {"[A]\r\nx=1\r\n[a]\r\nx=2\r\n", "A", "X", "3", "[A]\r\nX=3\r\n[a]\r\nx=2\r\n"},  // first section wins
        {"k=v\r\n", "A", "k", "1", "k=v\r\n[A]\r\nk=1\r\n"},              // keys outside a section are not in A
        {"[A]\r\n", "A", "k", "", "[A]\r\nk=\r\n"},
    };
    for (const auto& p : pripady) {
        IniSoubor ini = IniSoubor::ZBajtu(p.pred);
        ini.Zapsat(p.sekce, p.klic, p.hodnota);
        EXPECT_EQ(ini.Bajty(), p.po) << p.pred;
        EXPECT_EQ(IniSoubor::ZBajtu(ini.Bajty()).Cist(p.sekce, p.klic, "none"), p.hodnota);
    }
    IniSoubor ini;
    // The codec's own refusals are Czech sentences, as they may reach the user.
    try {
        ini.Zapsat("A", "k", "a\r\nb=c");
        ADD_FAILURE();
    } catch (const Chyba& e) {
        EXPECT_STREQ(e.what(), "Text s koncem řádku nelze uložit do souboru nastavení.");
    }
    EXPECT_THROW(ini.Zapsat("A", "k=x", "v"), Chyba);
    EXPECT_EQ(ini.Bajty(), "");
}

TEST(Ini, SavingCreatesTheFileAndReportsAFailure) {
    test::DocasnaSlozka slozka;
    const auto cesta = slozka / "Tabulon.ini";
    ZapsatIni(cesta, "Historie", "Hist1", "C:\\a.csv");
    ZapsatIni(cesta, "Historie", "Hist2", "none");
    EXPECT_EQ(test::PrecistSoubor(cesta), "[Historie]\r\nHist1=C:\\a.csv\r\nHist2=none\r\n");
    try {
        ZapsatIni(slozka / "neni" / "Tabulon.ini", "Historie", "Hist1", "x");
        ADD_FAILURE();
    } catch (const ChybaSouboru& e) {
        EXPECT_NE(std::string(e.what()).find("Tabulon.ini"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace tabulon
