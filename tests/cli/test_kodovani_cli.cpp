// tabulon-cli and UTF-8 files: --encoding, --to-encoding and detect.
#include <gtest/gtest.h>

#include "../core/pomocne.h"
#include "spusteni.h"

namespace {

using tabulon::test::Beh;
using tabulon::test::DocasnaSlozka;
using tabulon::test::PrecistSoubor;
using tabulon::test::Spusteni;
using tabulon::test::Spustit;
using tabulon::test::W;
using tabulon::test::ZapsatSoubor;

// Kept as a separate string because a hex escape swallows the hex digits after it: written in one
// literal with "a;b", the last byte would run on into the a.
const std::string kBom = "\xEF\xBB\xBF";
// The accented letters make the UTF-8 and windows-1250 bytes differ, yet windows-1250 has every
// one of them, so the text can go either way without loss. The CRLF ends let the byte comparisons
// catch a changed line end.
const std::string kUtf8 = "Jméno;Obec\r\nŘehoř;Plzeň\r\nČeněk;Brno\r\n";

TEST(CliKodovani, ReadsAndWritesTheEncodingItRead) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "u.csv").string(), vystup = (slozka / "v.csv").string();
    struct Pripad {
        std::string obsah;
        std::vector<std::string> volby;
        std::string ocekavano;
    };
    const std::vector<std::string> zaklad{"--separator", ";", "--header"};
    // A case without --encoding expects the input to be taken as windows-1250, and one without
    // --to-encoding expects the output in the encoding that was read, with the mark kept if there
    // was one.
    const Pripad pripady[] = {
        // Saved unchanged: byte for byte, the mark too.
        {kUtf8, {"--encoding", "utf-8"}, kUtf8},
        {kBom + kUtf8, {"--encoding", "utf-8"}, kBom + kUtf8},
        {kBom + kUtf8, {"--encoding", "auto"}, kBom + kUtf8},
        {kUtf8, {"--encoding=auto"}, kUtf8},
        {W(kUtf8), {"--encoding", "auto"}, W(kUtf8)},
        {W(kUtf8), {}, W(kUtf8)},
        // Converted on the way.
        {kUtf8, {"--encoding", "utf-8", "--to-encoding", "windows-1250"}, W(kUtf8)},
        {W(kUtf8), {"--to-encoding", "utf-8-bom"}, kBom + kUtf8},
        {kBom + kUtf8, {"--encoding", "auto", "--to-encoding", "utf-8"}, kUtf8},
        // windows-1250 takes the mark's bytes as they are.
        {kBom + "a;b\r\nc;d\r\n", {}, kBom + "a;b\r\nc;d\r\n"},
    };
    // The cases share both paths, so from the second one on copy has to replace a target that
    // already exists.
    for (const Pripad& p : pripady) {
        std::vector<std::string> args{"copy"};
        // The command comes first, then the options, then the input and output paths, as in: copy
        // --separator ; --header --encoding utf-8 u.csv v.csv.
        args.insert(args.end(), zaklad.begin(), zaklad.end());
        args.insert(args.end(), p.volby.begin(), p.volby.end());
        args.push_back(vstup);
        args.push_back(vystup);
        // All cases fail on the same lines below, so the trace adds the options of the one that
        // failed.
        SCOPED_TRACE(testing::PrintToString(p.volby));
        ZapsatSoubor(vstup, p.obsah);
        const Beh b = Spustit(args);
        EXPECT_EQ(b.kod, 0) << b.err;
        EXPECT_EQ(PrecistSoubor(vystup), p.ocekavano);
    }

    // sort writes what it read; the listings print as before (UTF-8 on stdout).
    ZapsatSoubor(vstup, kBom + kUtf8);
    // Brno sorts before Plzeň, so the two data rows swap, while --header holds the first line in
    // place and the mark stays in front of it.
    Beh b = Spustit({"sort", "--separator", ";", "--header", "--encoding", "utf-8", "--field", "Obec", vstup, vystup});
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(PrecistSoubor(vystup), kBom + "Jméno;Obec\r\nČeněk;Brno\r\nŘehoř;Plzeň\r\n");
    // Fields count from 1, so this lists the Jméno column without its heading, in file order. The
    // input still begins with the mark, which must not reach stdout.
    b = Spustit({"list", "unique", "--separator", ";", "--header", "--encoding", "auto", "--field", "1", vstup});
    EXPECT_EQ(b.out, "Řehoř\nČeněk\n");
    // auto on a pipe: the whole input is read, then its start examined.
    Spusteni rourou;
    rourou.vstupRourou = kUtf8;
    b = Spustit({"copy", "--separator", ";", "--encoding", "auto", "-", vystup}, rourou);
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(PrecistSoubor(vystup), kUtf8);
}

TEST(CliKodovani, RefusesWhatCannotBeHeldAndBadNames) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "u.csv").string(), vystup = (slozka / "v.csv").string();
    ZapsatSoubor(vstup, "a;b\r\nčaj;Ωmega\r\n");
    Beh b = Spustit({"copy", "--encoding", "utf-8", vstup, vystup});
    EXPECT_EQ(b.kod, 1);
    EXPECT_EQ(b.err, "tabulon-cli: Soubor „" + vstup +
                         "“ nelze načíst v kódování UTF-8: na řádku 2 je znak „Ω“ (U+03A9), který kódování "
                         "windows-1250 nemá.\n");
    // The folder is new and no earlier run wrote here, so a file at this path could only come from
    // the refused copy.
    EXPECT_FALSE(std::filesystem::exists(vystup));
    // auto finds it UTF-8 too: refused the same way, never a silent replacement.
    EXPECT_EQ(Spustit({"dump", "--encoding", "auto", vstup}).kod, 1);
    // Invalid UTF-8 is windows-1250 for auto, refused when UTF-8 is asked for.
    ZapsatSoubor(vstup, "\xC8" "ech\r\n");
    // 0xC8 opens a two-byte UTF-8 sequence, but the e after it is no continuation byte, so the
    // text is not UTF-8. In windows-1250 the same byte is Č. The literal is split because e and c
    // are hex digits and would join the escape.
    b = Spustit({"dump", "--encoding", "auto", vstup});
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_NE(b.out.find("Čech"), std::string::npos) << b.out;
    // Piped input has no path, so the message calls it „standardní vstup“. It reports the byte
    // that opens the broken sequence, 0xC8, not the e that breaks it.
    b = Spustit({"dump", "--encoding", "utf-8", "-"}, Spusteni{std::string("\xC8" "ech\r\n")});
    EXPECT_EQ(b.err, "tabulon-cli: Soubor „standardní vstup“ nelze načíst v kódování UTF-8: na řádku 1 je neplatná "
                     "posloupnost bajtů UTF-8 (0xC8).\n");

    struct Pripad {
        std::vector<std::string> args;
        std::string err;
    };
    // The allowed names depend on the option: --encoding takes auto but not utf-8-bom,
    // --to-encoding the reverse. The help line names the command that was run, and sort refuses
    // --to-encoding although it accepts --encoding.
    const Pripad chyby[] = {
        {{"dump", "--encoding", "latin2", vstup},
         "tabulon-cli: Neznámé kódování: latin2 (povolené jsou windows-1250, utf-8 a auto).\n"
         "Nápověda: tabulon-cli dump --help\n"},
        {{"dump", "--encoding", "utf-8-bom", vstup},
         "tabulon-cli: Neznámé kódování: utf-8-bom (povolené jsou windows-1250, utf-8 a auto).\n"
         "Nápověda: tabulon-cli dump --help\n"},
        {{"copy", "--to-encoding", "auto", vstup, vystup},
         "tabulon-cli: Neznámé kódování: auto (povolené jsou windows-1250, utf-8 a utf-8-bom).\n"
         "Nápověda: tabulon-cli copy --help\n"},
        {{"sum", "int", "--field", "1", vstup, "--encoding"},
         "tabulon-cli: Volba --encoding potřebuje hodnotu.\nNápověda: tabulon-cli sum --help\n"},
        {{"sort", "--to-encoding", "utf-8", "--field", "1", vstup, vystup},
         "tabulon-cli: Neznámá volba: --to-encoding\nNápověda: tabulon-cli sort --help\n"},
        {{"detect"}, "tabulon-cli: Chybí soubor.\nNápověda: tabulon-cli detect --help\n"},
    };
    for (const Pripad& p : chyby) {
        b = Spustit(p.args);
        // Exit code 2 marks a wrong command line; 1 is for input that cannot be read, as in the
        // runs above.
        EXPECT_EQ(b.kod, 2);
        EXPECT_EQ(b.err, p.err);
    }
    // An option's value is no request for help.
    EXPECT_EQ(Spustit({"dump", "--encoding", "--help", vstup}).kod, 2);
}

TEST(CliKodovani, DetectPrintsJson) {
    DocasnaSlozka slozka;
    const auto soubor = (slozka / "d.csv").string();
    struct Pripad {
        std::string obsah;
        std::string json;
    };
    // Bytes that are all ASCII, or no bytes, count as windows-1250, and only a mark or valid
    // multi-byte text gives a UTF-8 answer. With no separator found the value is a JSON null, not
    // a string. The header line is included in lines_examined, hence 3 for kUtf8.
    const Pripad pripady[] = {
        {kUtf8, R"({"separator": "semicolon", "encoding": "utf-8", "header": true, "lines_examined": 3})"},
        {kBom + "1|2\r\n3|4\r\n", R"({"separator": "pipe", "encoding": "utf-8-bom", "header": false, "lines_examined": 2})"},
        {W("a\tb\r\nč\tř\r\n"), R"({"separator": "tab", "encoding": "windows-1250", "header": true, "lines_examined": 2})"},
        {"jen text\r\n", R"({"separator": null, "encoding": "windows-1250", "header": false, "lines_examined": 1})"},
        {"", R"({"separator": null, "encoding": "windows-1250", "header": false, "lines_examined": 0})"},
    };
    for (const Pripad& p : pripady) {
        ZapsatSoubor(soubor, p.obsah);
        // The output is JSON with or without --json, so both forms must match the same text.
        for (const bool json : {false, true}) {
            const Beh b = json ? Spustit({"detect", "--json", soubor}) : Spustit({"detect", soubor});
            EXPECT_EQ(b.kod, 0) << b.err;
            EXPECT_EQ(b.out, p.json + "\n");
        }
    }
    const Beh b = Spustit({"detect", "-"}, Spusteni{kUtf8});
    // The line end is a separate ordinary literal because a raw string would keep the backslash
    // and the n as two characters.
    EXPECT_EQ(b.out, R"({"separator": "semicolon", "encoding": "utf-8", "header": true, "lines_examined": 3})" "\n");
    EXPECT_EQ(Spustit({"detect", (slozka / "chybi.csv").string()}).kod, 1);
}

} // namespace
