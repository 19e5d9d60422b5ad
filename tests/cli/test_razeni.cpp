// tabulon-cli sort in the Czech and number orders, ascending and descending.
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

TEST(CliRazeni, SortTakesAnOrderAndADirection) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "a.csv").string(), vystup = (slozka / "b.csv").string();
    // Field 2 tells equal values apart, so the files show that the sorts are stable.
    ZapsatSoubor(vstup, W("Jméno|Pořadí\r\nZeman|1\r\nčech|2\r\nChalupa|3\r\nHrubý|4\r\n10|5\r\n9,5|6\r\n"
                          "Čech|7\r\n|8\r\nčech|9\r\n-2|10\r\n"));
    struct Pripad {
        std::vector<std::string> volby;
        std::string poradi;  // field 2 of the written records
    };
    const Pripad pripady[] = {
        // bytes as "Setřídit" always did, its quicksort swapping the two equal "čech"
        {{}, "8 10 5 6 3 4 1 7 9 2"},
        {{"--order", "bytes"}, "8 10 5 6 3 4 1 7 9 2"},
        {{"--order", "bytes", "--descending"}, "2 9 7 1 4 3 6 5 10 8"},
        // empty, punctuation, digits; "čech" before "Čech" (case last), č after c; ch after h
        {{"--order", "czech"}, "8 10 5 6 2 9 7 4 3 1"},
        {{"--order=czech", "--descending"}, "1 3 4 7 2 9 6 5 10 8"},
        // numbers by value, then the rest by bytes
        {{"--order", "number"}, "10 6 5 8 3 4 1 7 2 9"},
        {{"--descending", "--order", "number"}, "2 9 7 1 4 3 8 5 6 10"},
    };
    for (const Pripad& p : pripady) {
        std::vector<std::string> args{"sort", "--header", "--field", "Jméno"};
        args.insert(args.end(), p.volby.begin(), p.volby.end());
        args.push_back(vstup);
        args.push_back(vystup);
        const Beh b = Spustit(args);
        ASSERT_EQ(b.kod, 0) << b.err;
        EXPECT_EQ(b.out, "");
        const std::string soubor = PrecistSoubor(vystup);
        std::string poradi;
        for (std::size_t i = soubor.find('\n') + 1; i < soubor.size(); i = soubor.find('\n', i) + 1) {
            const std::size_t od = soubor.find('|', i) + 1;
            poradi += (poradi.empty() ? "" : " ") + soubor.substr(od, soubor.find('\r', od) - od);
        }
        EXPECT_EQ(poradi, p.poradi) << (p.volby.empty() ? "" : p.volby.back());
    }
}

TEST(CliRazeni, BadOrderIsAUsageError) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "a.csv").string(), vystup = (slozka / "b.csv").string();
    ZapsatSoubor(vstup, "b\r\na\r\n");
    struct Pripad {
        std::vector<std::string> args;
        std::string err;
    };
    const Pripad pripady[] = {
        {{"sort", "--field", "1", "--order", "czesky", vstup, vystup},
         "tabulon-cli: Neznámé pořadí: czesky (povolená jsou bytes, czech a number).\n"
         "Nápověda: tabulon-cli sort --help\n"},
        {{"sort", "--field", "1", "--order", "", vstup, vystup},
         "tabulon-cli: Neznámé pořadí:  (povolená jsou bytes, czech a number).\nNápověda: tabulon-cli sort --help\n"},
        {{"sort", "--field", "1", vstup, vystup, "--order"},
         "tabulon-cli: Volba --order potřebuje hodnotu.\nNápověda: tabulon-cli sort --help\n"},
        {{"copy", "--descending", vstup, vystup}, "tabulon-cli: Neznámá volba: --descending\nNápověda: tabulon-cli copy --help\n"},
    };
    for (const Pripad& p : pripady) {
        const Beh b = Spustit(p.args);
        EXPECT_EQ(b.kod, 2);
        EXPECT_EQ(b.err, p.err);
        EXPECT_EQ(b.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(vystup));
    // An option's value is not a request for help.
    const Beh b = Spustit({"sort", "--field", "1", "--order", "-h", vstup, vystup});
    EXPECT_EQ(b.kod, 2);
    EXPECT_NE(b.err.find("Neznámé pořadí: -h"), std::string::npos) << b.err;
}

} // namespace
