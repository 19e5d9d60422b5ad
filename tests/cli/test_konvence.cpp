// tabulon-cli's command-line conventions: version, help, usage errors, separators.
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

TEST(Cli, FollowsTheCommandLineConventions) {
    DocasnaSlozka slozka;
    const auto soubor = (slozka / "m.csv").string();
    ZapsatSoubor(soubor, W("A;B\r\n1;x\r\n"));
    // The version, and each command's usage on stdout with exit 0.
    for (const char* volba : {"--version", "-V"}) {
        const Beh b = Spustit({volba});
        EXPECT_EQ(b.kod, 0);
        EXPECT_EQ(b.out.rfind("tabulon-cli ", 0), 0u) << b.out;
        EXPECT_EQ(b.out.find('\n'), b.out.size() - 1) << b.out;
    }
    for (const char* prikaz : {"dump", "copy", "detect", "sort", "list", "sum", "replace", "paste", "bulk", "export", "print"}) {
        const Beh b = Spustit({prikaz, "--separator", "tab", "--help"});
        EXPECT_EQ(b.kod, 0) << prikaz;
        EXPECT_NE(b.out.find(std::string("tabulon-cli ") + prikaz + " "), std::string::npos) << b.out;
        EXPECT_EQ(b.out.find("tabulon-cli dump"), std::string(prikaz) == "dump" ? b.out.find("tabulon-cli dump") : std::string::npos)
            << "only the command's own usage: " << b.out;
        EXPECT_EQ(b.err, "");
    }
    // A usage error: the problem in one line and where help is, nothing more.
    struct Pripad {
        std::vector<std::string> args;
        std::string err;
    };
    const Pripad chyby[] = {
        {{"sum", "int", "--bla", soubor}, "tabulon-cli: Neznámá volba: --bla\nNápověda: tabulon-cli sum --help\n"},
        {{"list", "duplicates", "--field"}, "tabulon-cli: Volba --field potřebuje hodnotu.\nNápověda: tabulon-cli list --help\n"},
        {{"print", soubor}, "tabulon-cli: Chybí vstupní soubor a výstupní PDF.\nNápověda: tabulon-cli print --help\n"},
        {{"nic"}, "tabulon-cli: Neznámý příkaz: nic\nNápověda: tabulon-cli --help\n"},
        {{"sort", "--json", "--field", "1", soubor, soubor}, "tabulon-cli: Neznámá volba: --json\nNápověda: tabulon-cli sort --help\n"},
    };
    // The print library reads print's arguments; a build without one (Qt-free) says it is missing.
    const auto slozkaCli = std::filesystem::path(TABULON_CLI).parent_path();
    const bool sTiskem =
        std::filesystem::exists(slozkaCli / "libtabulon_tisk.so") || std::filesystem::exists(slozkaCli / "tabulon_tisk.dll");
    for (const auto& p : chyby) {
        if (p.args[0] == "print" && !sTiskem) continue;
        const Beh b = Spustit(p.args);
        EXPECT_EQ(b.kod, 2);
        EXPECT_EQ(b.err, p.err);
        EXPECT_EQ(b.out, "");
    }
    // A value after "--" is a file, not a request for help; neither is an option's value.
    EXPECT_EQ(Spustit({"dump", "--", "--help"}).kod, 1);
    ZapsatSoubor(soubor, W("A;B\r\n-h;x\r\n"));
    const auto nahrazeno = (slozka / "n.csv").string();
    const Beh n = Spustit({"replace", "--separator", ";", "--header", "--field", "A", "--find", "-h", "--with", "y", soubor, nahrazeno});
    EXPECT_EQ(n.kod, 0) << n.err;
    EXPECT_EQ(PrecistSoubor(nahrazeno), "A;B\r\ny;x\r\n");
    // The separator given as the character itself.
    for (const char* oddelovac : {";", "semicolon"}) {
        const Beh b = Spustit({"list", "names", "--header", "--separator", oddelovac, soubor});
        EXPECT_EQ(b.kod, 0) << b.err;
        EXPECT_EQ(b.out, "A\nB\n");
    }
    ZapsatSoubor(soubor, W("A\tB\r\n1\tx\r\n"));
    EXPECT_EQ(Spustit({"list", "names", "--header", "--separator", "\t", soubor}).out, "A\nB\n");
    const auto kopie = (slozka / "k.csv").string();
    EXPECT_EQ(Spustit({"copy", "--separator", "\t", "--to-separator", "|", soubor, kopie}).kod, 0);
    EXPECT_EQ(PrecistSoubor(kopie), "A|B\r\n1|x\r\n");
    // bulk: one character names the file's separator, except for "decimals", whose it is.
    const auto stredniky = (slozka / "s.csv").string(), cisla = (slozka / "c.csv").string();
    ZapsatSoubor(stredniky, W("A;B\r\nx;1\r\n"));
    EXPECT_EQ(Spustit({"bulk", "--separator", ";", "--header", "--field", "A", "number", "--start", "7", stredniky, cisla}).kod, 0);
    EXPECT_EQ(PrecistSoubor(cisla), "A;B\r\n7;1\r\n");
    EXPECT_EQ(Spustit({"bulk", "--separator", "semicolon", "--header", "--field", "B", "decimals", "--separator", ";",
                       "--places", "1", "--fill", "0", stredniky, cisla}).err,
              "tabulon-cli: Volba --separator: Text nesmí obsahovat oddělovač polí souboru: Středník „;“.\n");
}

} // namespace
