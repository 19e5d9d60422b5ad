// tabulon-cli run as a process, as scripts use it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../core/pomocne.h"

namespace {

using tabulon::test::DocasnaSlozka;
using tabulon::test::PrecistSoubor;
using tabulon::test::W;
using tabulon::test::ZapsatSoubor;

const std::filesystem::path kData = TABULON_TEST_DATA;

struct Beh {
    int kod = -1;
    std::string out, err;
};

Beh Spustit(const std::vector<std::string>& args) {
    DocasnaSlozka slozka;
    const auto out = slozka / "out", err = slozka / "err";
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(o, 1);
        dup2(e, 2);
        std::vector<char*> argv{const_cast<char*>(TABULON_CLI)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(TABULON_CLI, argv.data());
        _exit(127);
    }
    int stav = 0;
    waitpid(pid, &stav, 0);
    Beh b;
    b.kod = WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
    b.out = PrecistSoubor(out);
    b.err = PrecistSoubor(err);
    return b;
}

TEST(Cli, DumpShowsTheGridAsJson) {
    const Beh b = Spustit({"dump", (kData / "maly.csv").string()});
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(b.out,
              "{\"rows\": 6, \"columns\": 4, \"cells\": [\n"
              "[\"\", \"Pole 1\", \"Pole 2\", \"Pole 3\"],\n"
              "[\"1\", \"Jméno\", \"Město\", \"\"],\n"
              "[\"2\", \"Jiří\", \"Ústí nad Labem\", \"\"],\n"
              "[\"\", \"\", \"\", \"\"],\n"
              "[\"4\", \"\\\"Q\\\"\", \"a\\\\b\\u0001\", \"\"],\n"
              "[\"5\", \"navíc\", \"x\", \"y\"]\n"
              "]}\n");
    EXPECT_EQ(b.err, "");
}

TEST(Cli, DumpWithHeaderAndSeparator) {
    const Beh b = Spustit({"dump", "--header", "--separator", "tab", (kData / "maly.csv").string()});
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(b.out.substr(0, b.out.find('\n', b.out.find('\n') + 1)),
              "{\"rows\": 5, \"columns\": 2, \"cells\": [\n[\"\", \"Jméno|Město\"],");
}

TEST(Cli, CopyWritesThroughTheTable) {
    DocasnaSlozka slozka;
    struct Pripad {
        std::vector<std::string> volby;
        std::string ocekavano;
    };
    const Pripad pripady[] = {
        {{}, W("Jméno|Město|\r\nJiří|Ústí nad Labem|\r\n||\r\n\"Q\"|a\\b\x01|\r\nnavíc|x|y\r\n")},
        {{"--to-separator", "semicolon"},
         W("Jméno;Město;\r\nJiří;Ústí nad Labem;\r\n;;\r\n\"Q\";a\\b\x01;\r\nnavíc;x;y\r\n")},
        {{"--header", "--to-no-header"}, W("Jiří|Ústí nad Labem|\r\n||\r\n\"Q\"|a\\b\x01|\r\nnavíc|x|y\r\n")},
        {{"--to-header"},
         W("Pole 1|Pole 2|Pole 3\r\nJméno|Město|\r\nJiří|Ústí nad Labem|\r\n||\r\n\"Q\"|a\\b\x01|\r\nnavíc|x|y\r\n")},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> args{"copy"};
        args.insert(args.end(), p.volby.begin(), p.volby.end());
        args.push_back((kData / "maly.csv").string());
        args.push_back((slozka / "vystup.csv").string());
        const Beh b = Spustit(args);
        EXPECT_EQ(b.kod, 0) << b.err;
        EXPECT_EQ(PrecistSoubor(slozka / "vystup.csv"), p.ocekavano) << args[1];
    }
}

TEST(Cli, ErrorsGoToStderrAndWriteNothing) {
    DocasnaSlozka slozka;
    ZapsatSoubor(slozka / "stary.csv", "stary\r\n");
    struct Pripad {
        std::vector<std::string> args;
        int kod;
        std::string zprava;
    };
    const std::string maly = (kData / "maly.csv").string();
    const Pripad pripady[] = {
        {{"dump", (slozka / "neni.csv").string()}, 1, "neexistuje"},
        {{"dump", (*slozka).string()}, 1, "je to složka"},
        {{"copy", (slozka / "neni.csv").string(), (slozka / "stary.csv").string()}, 1, "neexistuje"},
        {{"copy", maly, (*slozka).string()}, 1, "nelze uložit"},
        {{"dump", "--separator", "comma", maly}, 2, "Neznámý oddělovač: comma"},
        {{"dump", "--nic", maly}, 2, "Neznámá volba: --nic"},
        {{"dump"}, 2, "Chybí soubor"},
        {{"copy", maly}, 2, "Chybí vstupní a výstupní soubor"},
        {{"dump", maly, "navic"}, 2, "Nadbytečný argument: navic"},
        {{"sort"}, 2, "Neznámý příkaz: sort"},
        {{}, 2, "Použití:"},
    };
    for (const auto& p : pripady) {
        const Beh b = Spustit(p.args);
        EXPECT_EQ(b.kod, p.kod) << b.err;
        EXPECT_NE(b.err.find(p.zprava), std::string::npos) << b.err;
        EXPECT_EQ(b.out, "");
    }
    EXPECT_EQ(PrecistSoubor(slozka / "stary.csv"), "stary\r\n");
    EXPECT_EQ(slozka.PocetSouboru(), 1u);
}

} // namespace
