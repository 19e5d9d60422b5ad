// What tabulon-cli writes where: data alone on its output, messages on stderr, and totals that
// stay true.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "../core/pomocne.h"
#include "spusteni.h"

namespace {

using tabulon::test::Beh;
using tabulon::test::DocasnaSlozka;
using tabulon::test::PrecistSoubor;
using tabulon::test::Spustit;
using tabulon::test::W;
using tabulon::test::ZapsatSoubor;

// The whole-number total wrapped around at 32 bits.
TEST(CliVystup, WholeNumberSumPastThirtyTwoBits) {
    DocasnaSlozka slozka;
    const auto dva = (slozka / "dva.csv").string(), id = (slozka / "id.csv").string();
    ZapsatSoubor(dva, "X\r\n2147483647\r\n1\r\n");
    std::string ids = "Id\r\n";
    for (int i = 1; i <= 1000000; ++i) ids += std::to_string(i) + "\r\n";
    ZapsatSoubor(id, ids);
    struct Pripad {
        std::string soubor;
        bool json;
        std::string out;
    };
    const Pripad pripady[] = {
        {dva, false, "Součet pole \"X\":        2147483648\n\nPočet polí s chybným výrazem: 0\n"},
        {dva, true, "{\"sum\": \"2147483648\", \"errors\": 0}\n"},
        {id, false, "Součet pole \"Id\":        500000500000\n\nPočet polí s chybným výrazem: 0\n"},
        {id, true, "{\"sum\": \"500000500000\", \"errors\": 0}\n"},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> args{"sum", "int", "--header", "--field", "1", p.soubor};
        if (p.json) args.insert(args.begin() + 2, "--json");
        const Beh b = Spustit(args);
        EXPECT_EQ(b.kod, 0) << b.err;
        EXPECT_EQ(b.out, p.out);
        EXPECT_EQ(b.err, "");
    }
}

// Every command writing OUT: with OUT "-" standard output carries exactly the bytes the same run
// writes into a file, and what the command has to say goes to stderr. A count printed after the
// data once became a bogus last record of the piped file.
TEST(CliVystup, StandardOutputCarriesTheDataAlone) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "in.csv").string(), text = (slozka / "t.tsv").string(),
               soubor = (slozka / "-").string();  // the HTML title is the target's name
    ZapsatSoubor(vstup, W("Jméno|Obec\r\nJan|Praha\r\nEva|praha; 5\r\n"));
    ZapsatSoubor(text, "Brno\tx\tnavíc\n");
    struct Pripad {
        std::vector<std::string> args;  // VSTUP and OUT are appended
        std::string err;                // what the run says on stderr
    };
    const Pripad pripady[] = {
        {{"copy", "--to-separator", "tab"}, ""},
        {{"sort", "--field", "2", "--order", "czech"}, ""},
        {{"replace", "--field", "2", "--find", "praha", "--with", "Brno"}, "Bylo provedeno: 2 náhrad textu.\n"},
        {{"paste", "--field", "2", "--record", "2", "--from", text},
         "Vloženo řádků: 1, vynecháno hodnot za posledním polem: 2.\n"},
        {{"bulk", "--field", "1", "number", "--start", "1"}, ""},
        {{"export", "--format", "xml"}, ""},
        // a warning after the data, about a value holding the separator
        {{"export", "--format", "csv-semicolon"},
         "Pozor: hodnota záznamu 2 v poli „Obec“ obsahuje oddělovač polí (středník „;“); program, který soubor "
         "načte, ji rozdělí do více polí.\n"},
        {{"export", "--format", "csv-pipe", "--fields", "2,,1"}, ""},
        {{"export", "--format", "txt"}, ""},
        {{"export", "--format", "html"}, ""},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> args = p.args;
        args.insert(args.begin() + 1, "--header");
        args.push_back(vstup);
        args.push_back(soubor);
        const Beh doSouboru = Spustit(args);
        ASSERT_EQ(doSouboru.kod, 0) << doSouboru.err;
        EXPECT_EQ(doSouboru.out, "") << p.args[0];
        EXPECT_EQ(doSouboru.err, p.err) << p.args[0];
        const std::string data = PrecistSoubor(soubor);
        ASSERT_NE(data, "") << p.args[0];
        for (const bool roura : {false, true}) {
            args.back() = "-";
            const Beh b = Spustit(args, {std::nullopt, roura});
            EXPECT_EQ(b.kod, 0) << b.err;
            EXPECT_TRUE(b.out == data) << p.args[0] << " " << p.args[1] << ":\n" << b.out;
            EXPECT_EQ(b.err, p.err) << p.args[0];
        }
    }
}

// A refused export into a stream used to leave every record before the refused one there (and
// exit 1): a reader of the pipe took a truncated document for data.
TEST(CliVystup, ARefusedExportWritesNothingIntoAStream) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "in.csv").string();
    const auto fifo = slozka / "out.fifo";
    std::string obsah = "Jmeno|Poznamka\r\n";
    for (int r = 1; r < 20000; ++r) obsah += "r" + std::to_string(r) + "|" + std::string(200, 'x') + "\r\n";
    obsah += "posledni|a\x01" "b\r\n";
    ZapsatSoubor(vstup, obsah);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string zprava =
        "tabulon-cli: XML dokument se nepodařilo vytvořit: Záznam 20000 obsahuje znak s kódem 1, který XML "
        "nepřipouští.\n";
    for (const auto& [kam, roura] : {std::pair{std::string("-"), true}, std::pair{std::string("-"), false},
                                     std::pair{std::string("/dev/stdout"), true}, std::pair{fifo.string(), false}}) {
        std::string zFifo;
        std::thread ctenar;
        if (kam == fifo.string()) ctenar = std::thread([&] { zFifo = PrecistSoubor(fifo); });
        const Beh b = Spustit({"export", "--header", "--format", "xml", vstup, kam}, {std::nullopt, roura});
        if (ctenar.joinable()) {
            // Should the run have failed before opening the FIFO, the reader must not wait for ever.
            const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
            ctenar.join();
        }
        EXPECT_EQ(b.kod, 1) << kam;
        EXPECT_EQ(b.err, zprava) << kam;
        EXPECT_EQ(b.out.size(), 0u) << kam;
        EXPECT_EQ(zFifo.size(), 0u) << kam;
    }
}

// A path naming one of our descriptors leads to whatever it is open on: a log the shell opened
// for appending gets the output appended, never replaced by a file of its own. Told by the
// file's identity: any spelling of the path, through any link, is the same descriptor.
TEST(CliVystup, AnOutputNamedByADescriptorIsAppendedToTheLogItIsOpenOn) {
    DocasnaSlozka slozka;
    const std::string data = W("Jan|Brno\r\n");
    const auto vstup = slozka / "in.csv", log = slozka / "log.txt", odkaz = slozka / "odkaz";
    ZapsatSoubor(vstup, data);
    std::filesystem::create_symlink("/dev/stdout", odkaz);
    const std::string l = "'" + log.string() + "'";
    struct Pripad {
        std::string cesta, presmerovani;
        int fd;  // the descriptor open on the log
    };
    const Pripad pripady[] = {
        {"/dev/stdout", ">>" + l, 1},
        {"/proc/self/fd/1", ">>" + l, 1},
        {"/dev/fd/3", ">/dev/null 3>>" + l, 3},
        {"/dev/./stdout", ">>" + l, 1},
        {"//dev/stdout", ">>" + l, 1},
        {"/dev//stdout", ">>" + l, 1},
        {"/proc/thread-self/fd/1", ">>" + l, 1},
        {"/proc/self/fd/../fd/1", ">>" + l, 1},
        {"/proc/$$/fd/1", ">>" + l, 1},  // the shell's pid is ours after exec
        {"/dev/fd/./3", ">/dev/null 3>>" + l, 3},
        {"/proc/self/fd/7", "7>>" + l, 7},
        {"/dev/stderr", "2>>" + l, 2},
        {"/dev/./stderr", ">/dev/null 2>>" + l, 2},
        {odkaz.string(), ">>" + l, 1},
    };
    for (const char* prikaz : {"copy", "export --format csv-pipe"}) {
        for (const auto& p : pripady) {
#ifdef TABULON_STD_FILES
            // The standard C++ layer knows the standard streams only.
            if (p.fd > 2) continue;
#endif
            const std::string drive = "starý záznam\n";
            ZapsatSoubor(log, drive);
            struct stat pred{};
            ASSERT_EQ(stat(log.c_str(), &pred), 0);
            const std::string radek = "exec '" + std::string(TABULON_CLI) + "' " + prikaz + " '" + vstup.string() +
                                      "' " + p.cesta + " " + p.presmerovani;
            const int stav = std::system(radek.c_str());
            ASSERT_TRUE(WIFEXITED(stav)) << radek;
            EXPECT_EQ(WEXITSTATUS(stav), 0) << radek;
            EXPECT_EQ(PrecistSoubor(log), drive + data) << radek;
            struct stat po{};
            ASSERT_EQ(stat(log.c_str(), &po), 0);
            EXPECT_EQ(po.st_ino, pred.st_ino) << radek << ": the log was replaced";
            EXPECT_TRUE(std::filesystem::is_symlink(odkaz));
        }
    }
    EXPECT_EQ(slozka.PocetSouboru(), 3u);
}

// The output that is the input's file stays replaced whole once the input is read, also when the
// input is redirected from it: a read-only descriptor on the file is no place to write.
TEST(CliVystup, AnOutputThatIsTheInputIsReplacedWhole) {
    DocasnaSlozka slozka;
    const auto soubor = slozka / "a.csv";
    const std::string l = "'" + soubor.string() + "'";
    struct Pripad {
        std::string prikaz;
        std::string vysledek;
    };
    const Pripad pripady[] = {
        {"sort --field 1 " + l + " " + l, "a|2\r\nb|1\r\n"},
        {"sort --field 1 - " + l + " <" + l, "a|2\r\nb|1\r\n"},
        {"copy --to-separator tab - /dev/stdin <" + l, "b\t1\r\na\t2\r\n"},
        {"copy --to-separator tab - /proc/self/fd/0 <" + l, "b\t1\r\na\t2\r\n"},
    };
    for (const auto& p : pripady) {
        ZapsatSoubor(soubor, "b|1\r\na|2\r\n");
        const std::string radek = "exec '" + std::string(TABULON_CLI) + "' " + p.prikaz;
        const int stav = std::system(radek.c_str());
        ASSERT_TRUE(WIFEXITED(stav)) << radek;
        EXPECT_EQ(WEXITSTATUS(stav), 0) << radek;
        EXPECT_EQ(PrecistSoubor(soubor), p.vysledek) << radek;
        EXPECT_EQ(slozka.PocetSouboru(), 1u) << radek;
    }
}

} // namespace
