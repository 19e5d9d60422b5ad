// What tabulon-cli writes where: data alone on its output, messages on stderr, and totals that
// stay true.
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

} // namespace
