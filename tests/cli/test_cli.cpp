// tabulon-cli run as a process, as scripts use it.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>

#include "../core/pomocne.h"
#include "soubory.h"
#include "spusteni.h"
#include "csv.h"

namespace {

using tabulon::test::DocasnaSlozka;
using tabulon::test::PrecistSoubor;
using tabulon::test::W;
using tabulon::test::ZapsatSoubor;
using tabulon::test::Beh;
using tabulon::test::kData;
using tabulon::test::Spustit;

// The print library beside tabulon-cli; the Qt-free builds have none.
bool MaTisk() {
    const auto slozka = std::filesystem::path(TABULON_CLI).parent_path();
    return std::filesystem::exists(slozka / "libtabulon_tisk.so") || std::filesystem::exists(slozka / "tabulon_tisk.dll");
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
    // "--json", as the listings take it, changes nothing.
    const Beh json = Spustit({"dump", "--json", (kData / "maly.csv").string()});
    EXPECT_EQ(json.kod, 0) << json.err;
    EXPECT_EQ(json.out, b.out);
}

// File names with diacritics, as arguments and in messages: read, written under their own
// names and named rightly when one is missing.
TEST(Cli, FileNamesWithDiacritics) {
    DocasnaSlozka slozka;
    const auto vstup = *slozka / tabulon::CestaZUtf8("Žluťoučký kůň.csv"), vystup = *slozka / tabulon::CestaZUtf8("Výstup.csv");
    ZapsatSoubor(vstup, "a|b\r\n");
    const Beh kopie = Spustit({"copy", tabulon::CestaUtf8(vstup), tabulon::CestaUtf8(vystup)});
    EXPECT_EQ(kopie.kod, 0) << kopie.err;
    EXPECT_EQ(PrecistSoubor(vystup), "a|b\r\n");
    EXPECT_EQ(Spustit({"dump", tabulon::CestaUtf8(vystup)}).kod, 0);
    const auto chybi = *slozka / tabulon::CestaZUtf8("Neexistující.csv");
    const Beh chyba = Spustit({"dump", tabulon::CestaUtf8(chybi)});
    EXPECT_EQ(chyba.kod, 1);
    EXPECT_EQ(chyba.err, "tabulon-cli: Soubor „" + tabulon::CestaUtf8(chybi) + "“ nelze otevřít: soubor nebo složka neexistuje.\n");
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

TEST(Cli, CopyToAnotherSeparatorRefusesValuesHoldingIt) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "a.csv").string(), vystup = (slozka / "b.csv").string();
    ZapsatSoubor(vstup, "N;1|N2\r\na|b\r\nc|d;e\r\n");
    struct Pripad {
        std::vector<std::string> volby;
        std::string zprava;  // empty: written
    } pripady[] = {
        {{"--header", "--to-no-header", "--to-separator", "semicolon"},
         "Hodnotu pole 2 v záznamu 2 nelze s tímto oddělovačem zapsat. Text nesmí obsahovat oddělovač polí souboru: "
         "Středník „;“."},
        {{"--header", "--to-separator", "semicolon"}, "Název pole 1 nelze s tímto oddělovačem zapsat."},
        {{"--to-separator", "semicolon"}, "Hodnotu pole 1 v záznamu 1 nelze"},
        {{"--to-separator", "tab"}, ""},
        {{}, ""},
    };
    for (const auto& p : pripady) {
        ZapsatSoubor(vystup, "stary\r\n");
        std::vector<std::string> args{"copy"};
        args.insert(args.end(), p.volby.begin(), p.volby.end());
        args.push_back(vstup);
        args.push_back(vystup);
        const Beh b = Spustit(args);
        if (p.zprava.empty()) {
            EXPECT_EQ(b.kod, 0) << b.err;
            EXPECT_NE(PrecistSoubor(vystup), "stary\r\n");
            continue;
        }
        EXPECT_EQ(b.kod, 1);
        EXPECT_NE(b.err.find(p.zprava), std::string::npos) << b.err;
        EXPECT_EQ(PrecistSoubor(vystup), "stary\r\n");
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
        {{"sorty"}, 2, "Neznámý příkaz: sorty"},
        {{}, 2, "Chybí příkaz."},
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

TEST(Cli, SortWritesTheEditorsOrder) {
    DocasnaSlozka slozka;
    ZapsatSoubor(slozka / "a.csv", W("Jméno|Město\r\nEva|Brno\r\nadam|Zlín\r\nČeněk|Aš\r\nBob|\r\n"));
    for (const std::string pole : {"1", "Jméno"}) {
        const Beh b = Spustit({"sort", "--header", "--field", pole, (slozka / "a.csv").string(), (slozka / "b.csv").string()});
        EXPECT_EQ(b.kod, 0) << b.err;
        EXPECT_EQ(PrecistSoubor(slozka / "b.csv"), W("Jméno|Město\r\nBob|\r\nEva|Brno\r\nadam|Zlín\r\nČeněk|Aš\r\n"));
    }
    const Beh b = Spustit({"sort", "--separator", "pipe", "--field", "2", (slozka / "a.csv").string(), (slozka / "c.csv").string()});
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(PrecistSoubor(slozka / "c.csv"), W("Bob|\r\nČeněk|Aš\r\nEva|Brno\r\nJméno|Město\r\nadam|Zlín\r\n"));
}

TEST(Cli, LongListingsAndExactSums) {
    // A listing longer than the pieces it is written in, with two-byte characters throughout,
    // and the sum the editor shows for the same field.
    DocasnaSlozka slozka;
    const auto soubor = (slozka / "v.csv").string();
    std::string obsah = W("Jméno;Cena\r\n"), vypis;
    for (int r = 1; r <= 120000; ++r) {
        obsah += W("Čeněk;0,1\r\n");
        vypis += std::to_string(r) + "  Čeněk\n";
    }
    obsah += W("Ola;10000000000000000\r\nOla;0,01\r\nOla;-10000000000000000\r\n");
    for (int r = 120001; r <= 120003; ++r) vypis += std::to_string(r) + "  Ola\n";
    ZapsatSoubor(soubor, obsah);
    const Beh d = Spustit({"list", "duplicates", "--separator", "semicolon", "--header", "--field", "1", soubor});
    EXPECT_EQ(d.kod, 0) << d.err;
    EXPECT_TRUE(d.out == vypis) << d.out.size() << " bytes instead of " << vypis.size();
    const Beh s = Spustit({"sum", "real", "--separator", "semicolon", "--header", "--field", "Cena", soubor});
    EXPECT_EQ(s.out, "Součet pole \"Cena\":        12000,01\n\nPočet polí s chybným výrazem: 0\n");
}

TEST(Cli, ListingsAndSums) {
    DocasnaSlozka slozka;
    const auto soubor = (slozka / "m.csv").string();
    ZapsatSoubor(soubor, W("Město;Počet;Cena\r\nPraha;10;1.5\r\npraha;007;2,25\r\nBrno;-5;-1\r\nPRAHA;1.5;x\r\n"));
    struct Pripad {
        std::vector<std::string> args;
        std::string out, err;
    };
    const Pripad pripady[] = {
        {{"list", "duplicates", "--field", "Město"}, "1  Praha\n2  praha\n4  PRAHA\n", ""},
        {{"list", "duplicates", "--field", "2"}, "", "Ve slouci Počet nebyly nalezeny žádné duplicitní výrazy.\n"},
        {{"list", "unique", "--field", "1"}, "Praha\nBrno\n", ""},
        {{"list", "lengths"}, "Město   5\nPočet   3\nCena   4\n", ""},
        {{"list", "names"}, "Město\nPočet\nCena\n", ""},
        {{"list", "over", "--field", "Město", "--limit", "4"}, "1  Praha\n2  praha\n4  PRAHA\n", ""},
        {{"list", "over", "--field", "3", "--limit", "3"}, "2  2,25\n", ""},
        {{"sum", "int", "--field", "Počet"}, "Součet pole \"Počet\":        17\n\nPočet polí s chybným výrazem: 2\n", ""},
        {{"sum", "real", "--field", "Cena"}, "Součet pole \"Cena\":        2,75\n\nPočet polí s chybným výrazem: 1\n", ""},
        // The same as JSON for scripts; record numbers and lengths are numbers.
        {{"list", "duplicates", "--json", "--field", "Město"},
         "[\n  {\"row\": 1, \"value\": \"Praha\"},\n  {\"row\": 2, \"value\": \"praha\"},\n  {\"row\": 4, \"value\": \"PRAHA\"}\n]\n", ""},
        {{"list", "duplicates", "--json", "--field", "2"}, "[]\n", "Ve slouci Počet nebyly nalezeny žádné duplicitní výrazy.\n"},
        {{"list", "unique", "--json", "--field", "1"}, "[\n  {\"value\": \"Praha\"},\n  {\"value\": \"Brno\"}\n]\n", ""},
        {{"list", "lengths", "--json"},
         "[\n  {\"name\": \"Město\", \"length\": 5},\n  {\"name\": \"Počet\", \"length\": 3},\n  {\"name\": \"Cena\", \"length\": 4}\n]\n", ""},
        {{"list", "names", "--json"},
         "[\n  {\"field\": 1, \"name\": \"Město\"},\n  {\"field\": 2, \"name\": \"Počet\"},\n  {\"field\": 3, \"name\": \"Cena\"}\n]\n", ""},
        {{"list", "over", "--json", "--field", "3", "--limit", "3"}, "[\n  {\"record\": 2, \"value\": \"2,25\"}\n]\n", ""},
        {{"sum", "int", "--json", "--field", "Počet"}, "{\"sum\": \"17\", \"errors\": 2}\n", ""},
        {{"sum", "real", "--field", "Cena", "--json"}, "{\"sum\": \"2,75\", \"errors\": 1}\n", ""},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> args = p.args;
        args.insert(args.begin() + 2, {"--separator", "semicolon", "--header"});
        args.push_back(soubor);
        const Beh b = Spustit(args);
        EXPECT_EQ(b.kod, 0) << b.err;
        EXPECT_EQ(b.out, p.out) << p.args[1];
        EXPECT_EQ(b.err, p.err) << p.args[1];
    }
}

TEST(Cli, ListingAndSumRefusals) {
    DocasnaSlozka slozka;
    const auto jeden = (slozka / "j.csv").string(), dva = (slozka / "d.csv").string();
    ZapsatSoubor(jeden, "5\r\n");
    ZapsatSoubor(dva, "a\r\nbb\r\n");
    struct Pripad {
        std::vector<std::string> args;
        int kod;
        std::string zprava;
    };
    const Pripad pripady[] = {
        {{"sum", "int", "--field", "1", jeden}, 1, "Tabulka má jeden záznam, není co sčítat."},
        {{"sum", "real", "--field", "1", jeden}, 1, "Tabulka má jeden záznam, není co sčítat."},
        {{"list", "unique", "--field", "1", jeden}, 1, "Tabulka má jeden záznam, není co porovnávat."},
        {{"list", "over", "--field", "1", "--limit", "", dva}, 1, "Nebyla zadaná žádná hodnota."},
        {{"list", "over", "--field", "1", "--limit", "-1", dva}, 1, "Zadali jste neplatnou hodnotu."},
        {{"list", "over", "--field", "1", "--limit", "2147483648", dva}, 1, "'2147483648' není platná celočíselná hodnota."},
        {{"list", "over", "--field", "1", dva}, 2, "Chybí volba --limit."},
        {{"list", "duplicates", dva}, 2, "Chybí volba --field."},
        {{"list", "duplicates", "--field", "2", dva}, 1, "Pole číslo 2 v souboru není (soubor má 1 polí)."},
        {{"list", "duplicates", "--field", "Jméno", dva}, 1, "Pole „Jméno“ v souboru není."},
        {{"list", "vse", "--field", "1", dva}, 2, "Neznámý druh výpisu: vse"},
        {{"sum", "--field", "1", dva}, 2, "Neznámý druh součtu"},
        {{"sort", "--field", "1", dva}, 2, "Chybí vstupní a výstupní soubor."},
    };
    for (const auto& p : pripady) {
        const Beh b = Spustit(p.args);
        EXPECT_EQ(b.kod, p.kod) << b.err;
        EXPECT_NE(b.err.find(p.zprava), std::string::npos) << b.err;
        EXPECT_EQ(b.out, "");
    }
}

TEST(Cli, ReplaceWithoutQuestions) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "a.csv").string(), vystup = (slozka / "b.csv").string();
    ZapsatSoubor(vstup, W("Jméno|Město\r\nAnna a Jana|PRAHA\r\nBořek|Praha 5\r\nCyril|\r\n"));
    struct Pripad {
        std::vector<std::string> volby;
        std::string err, soubor;  // the count is a message: on stderr, never among the data
    };
    const Pripad pripady[] = {
        {{"--field", "Město", "--find", "praha", "--with", " Brno "}, "Bylo provedeno: 2 náhrad textu.\n",
         W("Jméno|Město\r\nAnna a Jana|Brno\r\nBořek|Brno 5\r\nCyril|\r\n")},
        {{"--field", "2", "--find", "praha", "--with", "X", "--whole"}, "Bylo provedeno: 1 náhrad textu.\n",
         W("Jméno|Město\r\nAnna a Jana|X\r\nBořek|Praha 5\r\nCyril|\r\n")},
        {{"--field", "2", "--find", "", "--with", "neuvedeno", "--whole"}, "Bylo provedeno: 1 náhrad textu.\n",
         W("Jméno|Město\r\nAnna a Jana|PRAHA\r\nBořek|Praha 5\r\nCyril|neuvedeno\r\n")},
        {{"--field", "1", "--find", "an", "--with", ""}, "Bylo provedeno: 1 náhrad textu.\n",
         W("Jméno|Město\r\nna a Jana|PRAHA\r\nBořek|Praha 5\r\nCyril|\r\n")},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> args{"replace", "--header"};
        args.insert(args.end(), p.volby.begin(), p.volby.end());
        args.push_back(vstup);
        args.push_back(vystup);
        const Beh b = Spustit(args);
        EXPECT_EQ(b.kod, 0) << b.err;
        EXPECT_EQ(b.out, "");
        EXPECT_EQ(b.err, p.err);
        EXPECT_EQ(PrecistSoubor(vystup), p.soubor) << p.volby[3];
    }
}

// filter writes the records that match, in their order: any field or one, letter case ignored
// or kept, the whole value, a regular expression; none leaves the header; a bad expression fails.
TEST(Cli, FilterWritesTheMatchingRecords) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "a.csv").string(), vystup = (slozka / "b.csv").string();
    ZapsatSoubor(vstup, W("Jméno|Město\r\nNovák|Brno\r\nŘehoř|Plzeň\r\nnovák|Praha\r\nDvořák|brno\r\n"));
    struct Pripad {
        std::vector<std::string> volby;
        std::string err, soubor;
    };
    const std::string hlavicka = W("Jméno|Město\r\n");
    const Pripad pripady[] = {
        {{"--find", "NOVÁK"}, "Vyhovují 2 ze 4 záznamů.\n", hlavicka + W("Novák|Brno\r\nnovák|Praha\r\n")},
        {{"--find", "ř"}, "Vyhovují 2 ze 4 záznamů.\n", hlavicka + W("Řehoř|Plzeň\r\nDvořák|brno\r\n")},
        {{"--find", "brno", "--field", "Město", "--whole", "--case"}, "Vyhovuje 1 ze 4 záznamů.\n", hlavicka + W("Dvořák|brno\r\n")},
        {{"--find", "^(ř|d).*k?$", "--field", "1", "--regex"}, "Vyhovují 2 ze 4 záznamů.\n", hlavicka + W("Řehoř|Plzeň\r\nDvořák|brno\r\n")},
        {{"--find", "Ostrava"}, "Vyhovuje 0 ze 4 záznamů.\n", hlavicka},
    };
    for (const auto& p : pripady) {
#if !TABULON_PCRE2
        if (std::find(p.volby.begin(), p.volby.end(), "--regex") != p.volby.end()) continue;  // no PCRE2 here
#endif
        std::vector<std::string> args{"filter", "--header"};
        args.insert(args.end(), p.volby.begin(), p.volby.end());
        args.push_back(vstup);
        args.push_back(vystup);
        const Beh b = Spustit(args);
        EXPECT_EQ(b.kod, 0) << b.err;
        EXPECT_EQ(b.err, p.err) << p.volby[1];
        EXPECT_EQ(PrecistSoubor(vystup), p.soubor) << p.volby[1];
    }
    const Beh chybny = Spustit({"filter", "--header", "--regex", "--find", "novák(", vstup, vystup});
    EXPECT_EQ(chybny.kod, 1);
#if TABULON_PCRE2
    EXPECT_EQ(chybny.err, "tabulon-cli: Regulární výraz „novák(“ je chybný: chybí uzavírací závorka „)“.\n");
#else
    EXPECT_EQ(chybny.err, "tabulon-cli: Regulární výrazy tato sestava programu neumí.\n");
#endif
    EXPECT_EQ(PrecistSoubor(vystup), hlavicka) << "a failed filter leaves the last output as it was";
}

// dedupe leaves out the records that repeat an earlier one, by the whole record or by fields.
TEST(Cli, DedupeLeavesTheFirstOfEachRecord) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "a.csv").string(), vystup = (slozka / "b.csv").string();
    ZapsatSoubor(vstup, W("Jméno|Město\r\nNovák|Brno\r\nŘehoř|Plzeň\r\nNovák|Brno\r\nDvořák|Brno\r\n"));
    const Beh cele = Spustit({"dedupe", "--header", vstup, vystup});
    EXPECT_EQ(cele.kod, 0) << cele.err;
    EXPECT_EQ(cele.err, "Odstraněn 1 duplicitní záznam, zůstávají 3.\n");
    EXPECT_EQ(PrecistSoubor(vystup), W("Jméno|Město\r\nNovák|Brno\r\nŘehoř|Plzeň\r\nDvořák|Brno\r\n"));
    const Beh mesta = Spustit({"dedupe", "--header", "--fields", "Město", vstup, vystup});
    EXPECT_EQ(mesta.err, "Odstraněny 2 duplicitní záznamy, zůstávají 2.\n");
    EXPECT_EQ(PrecistSoubor(vystup), W("Jméno|Město\r\nNovák|Brno\r\nŘehoř|Plzeň\r\n"));
    const Beh obe = Spustit({"dedupe", "--header", "--fields", "1,Město", vstup, vystup});
    EXPECT_EQ(obe.err, "Odstraněn 1 duplicitní záznam, zůstávají 3.\n");
}

// split puts the pieces of a field's values into new fields right of it, as many as the value
// of most pieces needs.
TEST(Cli, SplitPutsThePiecesIntoNewFields) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "a.csv").string(), vystup = (slozka / "b.csv").string();
    ZapsatSoubor(vstup, W("Jméno|Adresa|Tel\r\nNovák|Husova 5, Brno, 602 00|1\r\nŘehoř|Plzeň|2\r\nDvořák||3\r\n"));
    const Beh b = Spustit({"split", "--header", "--field", "Adresa", "--at", ", ", vstup, vystup});
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(b.err, "Přidána 2 nová pole.\n");
    EXPECT_EQ(PrecistSoubor(vystup), W("Jméno|Adresa|Adresa 2|Adresa 3|Tel\r\nNovák|Husova 5|Brno|602 00|1\r\nŘehoř|Plzeň|||2\r\nDvořák||||3\r\n"));
    const Beh nic = Spustit({"split", "--header", "--field", "Tel", "--at", ";", vstup, vystup});
    EXPECT_EQ(nic.err, "Přidáno 0 nových polí.\n");
    EXPECT_NE(Spustit({"split", "--header", "--field", "Tel", "--at", "", vstup, vystup}).kod, 0);
}

// Every command that writes a file reads its whole input first and replaces the output
// atomically, so OUT may be IN: the file becomes what a separate output would have been.
TEST(Cli, EveryWritingCommandMayWriteOverItsInput) {
    DocasnaSlozka slozka;
    const std::string obsah = W("Jméno|Město|Částka\r\nNovák|Brno|10\r\nŘehoř|Plzeň|7\r\nNovák|Brno|10\r\nDvořák|Brno Židenice|3\r\n");
    const auto tsv = (slozka / "blok.tsv").string();
    ZapsatSoubor(tsv, "X\tY\n");
    const std::vector<std::vector<std::string>> prikazy = {
        {"copy", "--header", "--to-separator", "semicolon"},
        {"sort", "--header", "--field", "Město", "--order", "czech"},
        {"replace", "--header", "--field", "2", "--find", "Brno", "--with", "Praha"},
        {"filter", "--header", "--find", "brno"},
        {"dedupe", "--header"},
        {"split", "--header", "--field", "Město", "--at", " "},
        {"paste", "--header", "--field", "1", "--record", "2", "--from", tsv},
        {"bulk", "--header", "--field", "3", "number", "--start", "5"},
        {"export", "--header", "--format", "html"},
        {"print", "--header"},
    };
    for (const auto& prikaz : prikazy) {
        SCOPED_TRACE(prikaz[0]);
        if (prikaz[0] == "print" && !MaTisk()) continue;
        // The same name elsewhere: the HTML's title is the file's name.
        std::filesystem::create_directories(slozka / "jinde");
        const auto vstup = (slozka / "a.csv").string(), jiny = (slozka / "jinde" / "a.csv").string();
        ZapsatSoubor(vstup, obsah);
        std::vector<std::string> args = prikaz;
        args.push_back(vstup);
        args.push_back(jiny);
        const Beh oddelene = Spustit(args);
        ASSERT_EQ(oddelene.kod, 0) << oddelene.err;
        args.back() = vstup;
        const Beh pres = Spustit(args);
        ASSERT_EQ(pres.kod, 0) << pres.err;
        if (prikaz[0] == "print") {
            // A PDF holds its creation time: the same kind of file, of about the same size.
            EXPECT_EQ(PrecistSoubor(vstup).substr(0, 5), "%PDF-");
            EXPECT_NEAR(double(PrecistSoubor(vstup).size()), double(PrecistSoubor(jiny).size()), 64.0);
        } else {
            EXPECT_EQ(PrecistSoubor(vstup), PrecistSoubor(jiny));
        }
        EXPECT_EQ(slozka.PocetSouboru(), 3u);  // no temporary file left beside them
    }
}

TEST(Cli, BulkOperations) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "a.csv").string(), vystup = (slozka / "b.csv").string();
    ZapsatSoubor(vstup, "Kod;Cena\r\nabcdef;12\r\nab;12,5\r\n;\r\n");
    struct Pripad {
        std::vector<std::string> volby;
        std::string pole1, pole2;  // the two fields of the three records, joined by '/'
    };
    const Pripad pripady[] = {
        {{"--field", "1", "delete", "--front", "--count", "3"}, "def//", ""},
        {{"--field", "1", "delete", "--at", "2", "--count", "2"}, "adef/a/", ""},
        {{"--field", "Kod", "shorten", "--keep-back", "--length", "3"}, "def/ab/", ""},
        {{"--field", "1", "insert", "--at", "3", "--text", "X"}, "abXcdef/abX/X", ""},
        {{"--field", "2", "append", "--source", "Kod"}, "", "12abcdef/12,5ab/"},
        {{"--field", "1", "code", "--prefix", "K", "--digits", "3", "--start", "98"}, "K098/K099/K100", ""},
        {{"--field", "1", "number", "--start", "0"}, "0/1/2", ""},
        {{"--field", "2", "decimals", "--separator", ",", "--places", "2", "--fill", "0"}, "", "12,00/12,50/,00"},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> args{"bulk", "--separator", "semicolon", "--header"};
        args.insert(args.end(), p.volby.begin(), p.volby.end());
        args.push_back(vstup);
        args.push_back(vystup);
        const Beh b = Spustit(args);
        ASSERT_EQ(b.kod, 0) << b.err;
        const tabulon::Tabulka t = tabulon::NacistSoubor(vystup, ';', true);
        std::string a, c;
        for (std::size_t r = 1; r <= 3; ++r) {
            a += std::string(r > 1 ? "/" : "") + std::string(t.Pole(1, r));
            c += std::string(r > 1 ? "/" : "") + std::string(t.Pole(2, r));
        }
        if (!p.pole1.empty()) {
            EXPECT_EQ(a, p.pole1) << p.volby[2];
        }
        if (!p.pole2.empty()) {
            EXPECT_EQ(c, p.pole2) << p.volby[2];
        }
    }
}

TEST(Cli, BulkAndReplaceRefusals) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "a.csv").string(), vystup = (slozka / "b.csv").string();
    ZapsatSoubor(vstup, "a|b\r\nc|d\r\ne|f\r\n");
    struct Pripad {
        std::vector<std::string> args;
        int kod;
        std::string zprava;
    };
    const Pripad pripady[] = {
        {{"bulk", "--field", "1", "insert", "--front", "--text", ""}, 1, "Nebyl zadán žádný text."},
        {{"bulk", "--field", "1", "append"}, 1, "Nebyl vybrán sloupec, ze kterého se mají řetězce kopírovat."},
        {{"bulk", "--field", "1", "append", "--source", "1"}, 1, "Cílový sloupec je shodný se zdrojovým."},
        {{"bulk", "--field", "1", "code", "--digits", "1", "--start", "8"}, 1, "neumožňuje provést požadovaný počet cyklů!"},
        {{"bulk", "--field", "1", "decimals", "--places", "2", "--fill", "0"}, 1, "Není zadaný oddělovací znak desetinných míst."},
        {{"bulk", "--field", "1", "decimals", "--separator", ",", "--places", "2", "--fill", "00"}, 1,
         "Není zadaný znak desetinných míst."},
        {{"bulk", "--field", "1", "delete", "--front", "--count", "101"}, 2, "od 1 do 100"},
        {{"bulk", "--field", "1", "delete", "--front", "--back", "--count", "1"}, 2, "právě jednu"},
        {{"bulk", "--field", "1", "rotate"}, 2, "Neznámá úprava: rotate"},
        {{"bulk", "--field", "3", "number", "--start", "1"}, 1, "Pole číslo 3 v souboru není"},
        {{"replace", "--field", "1", "--find", "a"}, 2, "Chybí volba --find nebo --with."},
        {{"replace", "--field", "1", "--find", "Ж", "--with", "x"}, 2, "windows-1250"},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> args = p.args;
        args.push_back(vstup);
        args.push_back(vystup);
        const Beh b = Spustit(args);
        EXPECT_EQ(b.kod, p.kod) << b.err;
        EXPECT_NE(b.err.find(p.zprava), std::string::npos) << b.err;
        EXPECT_FALSE(std::filesystem::exists(vystup)) << p.args[3];
    }
}

TEST(Cli, TextsGoingIntoCellsCannotHoldLineEndsOrTheSeparator) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "a.csv").string(), vystup = (slozka / "b.csv").string();
    // Each option that puts text into cells, with the value standing for "{}".
    const std::vector<std::vector<std::string>> volby = {
        {"replace", "--field", "1", "--find", "a", "--with", "{}"},
        {"bulk", "--field", "1", "insert", "--back", "--text", "{}"},
        {"bulk", "--field", "1", "code", "--prefix", "{}", "--digits", "3", "--start", "1"},
        {"bulk", "--field", "1", "decimals", "--decimal-separator", "{}", "--places", "1", "--fill", "0"},
        {"bulk", "--field", "1", "decimals", "--separator", "{}", "--places", "1", "--fill", "0"},
        {"bulk", "--field", "1", "decimals", "--decimal-separator", ",", "--places", "1", "--fill", "{}"},
    };
    struct Pripad {
        const char* oddelovac;
        char znak;
        std::string hodnota, zprava;  // empty message: accepted
    };
    const Pripad pripady[] = {
        {"pipe", '|', "\n", "konec řádku"},
        {"pipe", '|', "\r", "konec řádku"},
        {"pipe", '|', "|", "oddělovač polí souboru: Svislá čára „|“"},
        {"semicolon", ';', ";", "oddělovač polí souboru: Středník „;“"},
        {"tab", '\t', "\t", "oddělovač polí souboru: Tabulátor"},
        {"pipe", '|', ";", ""},
        {"tab", '\t', "x", ""},
    };
    const std::string stary = "stary\r\n";
    for (const auto& p : pripady) {
        for (const auto& v : volby) {
            const bool jeZnak = v[3] == "decimals";
            // Multi-character values fit only where one character is asked for.
            std::vector<std::string> args = v;
            for (auto& a : args)
                if (a == "{}") a = jeZnak ? p.hodnota : "x" + p.hodnota + "y";
            args.insert(args.begin() + 1, {"--separator", p.oddelovac});
            args.push_back(vstup);
            args.push_back(vystup);
            ZapsatSoubor(vstup, std::string("a") + p.znak + "b\r\n");
            ZapsatSoubor(vystup, stary);
            const Beh b = Spustit(args);
            const std::string popis = v[0] + " " + v[v[0] == "replace" ? 5 : 4] + " " + p.oddelovac + " " +
                                      std::to_string(static_cast<unsigned char>(p.hodnota[0]));
            if (p.zprava.empty()) {
                EXPECT_EQ(b.kod, 0) << popis << b.err;
                EXPECT_NE(PrecistSoubor(vystup), stary) << popis;
                continue;
            }
            EXPECT_EQ(b.kod, 1) << popis;
            EXPECT_NE(b.err.find("Text nesmí obsahovat " + p.zprava), std::string::npos) << popis << b.err;
            EXPECT_EQ(PrecistSoubor(vystup), stary) << popis;
        }
    }
}

TEST(Cli, ExportFormats) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "lide.csv").string(), vystup = (slozka / "out").string();
    ZapsatSoubor(vstup, W("Jméno|Obec\r\nJan|Brno\r\nEva|\r\n"));
    struct Pripad {
        std::vector<std::string> volby;
        std::string obsah;
    };
    const Pripad pripady[] = {
        {{"--format", "csv-semicolon", "--quotes", "--fields", "Jméno,2,"},
         W("Jméno;Obec;Prázdné pole;\r\n\"Jan\";\"Brno\";;\r\n\"Eva\";\"\";;\r\n")},
        {{"--format", "csv-pipe", "--fields", ",1,"}, "|Jan|\r\n|Eva|\r\n"},
        {{"--format", "txt"}, "Jan\tBrno\r\nEva\t\r\n"},
        {{"--format", "xml", "--fields", "2"},
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<data>\r\n  <zaznam>\r\n    <Obec>Brno</Obec>\r\n"
         "  </zaznam>\r\n  <zaznam>\r\n    <Obec></Obec>\r\n  </zaznam>\r\n</data>\r\n"},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> args{"export", "--header"};
        args.insert(args.end(), p.volby.begin(), p.volby.end());
        args.push_back(vstup);
        args.push_back(vystup);
        const Beh b = Spustit(args);
        EXPECT_EQ(b.kod, 0) << b.err;
        EXPECT_EQ(b.out, "");
        EXPECT_EQ(PrecistSoubor(vystup), p.obsah) << p.volby[1];
    }
    const Beh html = Spustit({"export", "--header", "--format", "html", vstup, (slozka / "t.html").string()});
    EXPECT_EQ(html.kod, 0) << html.err;
    EXPECT_NE(PrecistSoubor(slozka / "t.html").find("<title>t.html</title>"), std::string::npos);
}

TEST(Cli, ExportQuotesStayParseableAndASeparatorInAValueIsReported) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "lide.csv").string(), vystup = (slozka / "out").string();
    ZapsatSoubor(vstup, W("Jméno|Obec\r\nJan|\"Na\" Brno\r\nEva|Ústí;L\r\n"));
    struct Pripad {
        std::vector<std::string> volby;
        std::string obsah, varovani;
    };
    const Pripad pripady[] = {
        {{"--format", "csv-semicolon", "--quotes"},
         W("Jméno;Obec;\r\n\"Jan\";\"\"\"Na\"\" Brno\";\r\n\"Eva\";\"Ústí;L\";\r\n"), ""},
        {{"--format", "csv-semicolon"}, W("Jméno;Obec;\r\nJan;\"Na\" Brno;\r\nEva;Ústí;L;\r\n"),
         "Pozor: hodnota záznamu 2 v poli „Obec“ obsahuje oddělovač polí (středník „;“); program, který soubor "
         "načte, ji rozdělí do více polí.\n"},
        {{"--format", "csv-pipe"}, W("Jan|\"Na\" Brno\r\nEva|Ústí;L\r\n"), ""},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> args{"export", "--header"};
        args.insert(args.end(), p.volby.begin(), p.volby.end());
        args.push_back(vstup);
        args.push_back(vystup);
        const Beh b = Spustit(args);
        EXPECT_EQ(b.kod, 0) << b.err;
        EXPECT_EQ(PrecistSoubor(vystup), p.obsah) << p.volby.size();
        EXPECT_EQ(b.err, p.varovani);
    }
}

TEST(Cli, FileBytesInMessagesAreEscaped) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "r.csv").string();
    ZapsatSoubor(vstup, "a\x01" "b\x1b[2J|c\r\n1|x\r\n2|x\r\n");
    const Beh dup = Spustit({"list", "duplicates", "--header", "--field", "1", vstup});
    EXPECT_EQ(dup.kod, 0);
    EXPECT_EQ(dup.err, "Ve slouci a\\x01b\\x1B[2J nebyly nalezeny žádné duplicitní výrazy.\n");
    const Beh sum = Spustit({"sum", "int", "--header", "--field", "1", vstup});
    EXPECT_EQ(sum.out, "Součet pole \"a\\x01b\\x1B[2J\":        3\n\nPočet polí s chybným výrazem: 0\n");
    const Beh xml = Spustit({"export", "--header", "--format", "xml", vstup, (slozka / "x.xml").string()});
    EXPECT_EQ(xml.kod, 1);
    EXPECT_NE(xml.err.find("„a\\x01b\\x1B[2J“"), std::string::npos) << xml.err;
}

TEST(Cli, ExportRefusals) {
    DocasnaSlozka slozka;
    const auto prazdna = (slozka / "p.csv").string(), dvojita = (slozka / "d.csv").string(),
               cislo = (slozka / "c.csv").string(), vystup = (slozka / "out").string();
    ZapsatSoubor(prazdna, "x\r\n");
    ZapsatSoubor(dvojita, "a|a\r\n1|2\r\n");
    ZapsatSoubor(cislo, W("2. řádek|b\r\n1|2\r\n"));
    struct Pripad {
        std::vector<std::string> args;
        int kod;
        std::string zprava;
    };
    const Pripad pripady[] = {
        {{"--format", "txt", prazdna}, 1, "Tabulka je prázdná. Export dat byl přerušen."},
        {{"--format", "txt", "--header", dvojita}, 1, "Všechna pole musí mít vyplněné záhlaví"},
        {{"--format", "xml", "--header", cislo}, 1, "XML dokument se nepodařilo vytvořit: Název „2._radek“"},
        {{"--format", "txt", "--header", "--fields", "b,c", cislo}, 1, "Pole „c“ v souboru není."},
        {{"--format", "pdf", cislo}, 2, "Neznámý formát: pdf"},
    };
    for (const auto& p : pripady) {
        std::vector<std::string> args{"export"};
        args.insert(args.end(), p.args.begin(), p.args.end());
        args.push_back(vystup);
        const Beh b = Spustit(args);
        EXPECT_EQ(b.kod, p.kod) << b.err;
        EXPECT_NE(b.err.find(p.zprava), std::string::npos) << b.err;
        EXPECT_FALSE(std::filesystem::exists(vystup)) << p.zprava;
    }
}

// What a poppler tool prints for a PDF ("pdftotext -layout", "pdfinfo"); empty when it fails.
std::string VypisPdf(const std::string& nastroj, const std::filesystem::path& pdf, const std::string& dalsi = {}) {
    std::string text;
    if (FILE* p = popen((nastroj + " '" + pdf.string() + "'" + dalsi + " 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
        pclose(p);
    }
    return text;
}

std::string PdfText(const std::filesystem::path& pdf) { return VypisPdf("pdftotext -layout", pdf, " -"); }

TEST(Cli, PrintToPdf) {
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "lide.csv").string();
    ZapsatSoubor(vstup, W("Jméno|Obec\r\nJan|Brno\r\nEva|\r\n"));
    const bool sTiskem = std::filesystem::exists(std::filesystem::path(TABULON_CLI).parent_path() / "libtabulon_tisk.so");
    const Beh b = Spustit({"print", "--header", vstup, (slozka / "t.pdf").string()});
    if (!sTiskem) {
        EXPECT_EQ(b.kod, 1);
        EXPECT_NE(b.err.find("Tisk do PDF není k dispozici"), std::string::npos) << b.err;
        return;
    }
    ASSERT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(b.err, "");
    const std::string text = PdfText(slozka / "t.pdf");
    EXPECT_NE(text.find("Soubor - lide.csv"), std::string::npos) << text;
    EXPECT_NE(text.find("1 Jan Brno"), std::string::npos) << text;

    // A byte 0 in a cell prints as the editor prints it, and every record after it comes out.
    static const char kNul[] = "Jan|Br\0no\r\nEva|Zlin\r\n";
    ZapsatSoubor(slozka / "nul.csv", std::string(kNul, sizeof kNul - 1));
    const Beh n = Spustit({"print", (slozka / "nul.csv").string(), (slozka / "nul.pdf").string()});
    ASSERT_EQ(n.kod, 0) << n.err;
    const std::string nul = PdfText(slozka / "nul.pdf");
    EXPECT_NE(nul.find("1 Jan Br\u00A4no"), std::string::npos) << nul;
    EXPECT_NE(nul.find("2 Eva Zlin"), std::string::npos) << nul;

    ZapsatSoubor(slozka / "s.fr3",
                 "<TfrxReport><TfrxReportPage Name=\"P\" PaperWidth=\"210\" PaperHeight=\"297\">"
                 "<TfrxMasterData Name=\"M\" Height=\"20\" Top=\"10\" Width=\"700\" DataSetName=\"frxUserDataSet1\">"
                 "<TfrxMemoView Name=\"A\" Width=\"300\" Height=\"18\" Text=\"[Line]) [frxUserDataSet1.&#34;Obec&#34;]\"/>"
                 "</TfrxMasterData></TfrxReportPage></TfrxReport>");
    const Beh s = Spustit({"print", "--header", "--template", (slozka / "s.fr3").string(), vstup, (slozka / "s.pdf").string()});
    ASSERT_EQ(s.kod, 0) << s.err;
    const std::string sablona = PdfText(slozka / "s.pdf");
    EXPECT_NE(sablona.find("1) Brno"), std::string::npos) << sablona;
    EXPECT_NE(sablona.find("2)"), std::string::npos) << sablona;

    ZapsatSoubor(slozka / "zla.fr3", "<html/>");
    const Beh z = Spustit({"print", "--template", (slozka / "zla.fr3").string(), vstup, (slozka / "z.pdf").string()});
    EXPECT_EQ(z.kod, 1);
    EXPECT_NE(z.err.find("není předlohou sestavy"), std::string::npos) << z.err;
    EXPECT_FALSE(std::filesystem::exists(slozka / "z.pdf"));
}

// What a template holds that the engine leaves out goes to stderr, once each, and the PDF is
// still written with exit 0.
TEST(Cli, PrintTemplateWarnsOnStderr) {
    if (!std::filesystem::exists(std::filesystem::path(TABULON_CLI).parent_path() / "libtabulon_tisk.so"))
        GTEST_SKIP() << "this build has no print library";
    DocasnaSlozka slozka;
    const auto vstup = (slozka / "ceny.csv").string();
    ZapsatSoubor(vstup, W("Zboží|Cena\r\nChléb|32,90\r\nMléko|xx\r\n"));
    ZapsatSoubor(slozka / "s.fr3",
                 "<TfrxReport><TfrxReportPage Name=\"P\" PaperWidth=\"210\" PaperHeight=\"297\">"
                 "<TfrxMasterData Name=\"M\" Height=\"20\" Top=\"10\" Width=\"700\" DataSetName=\"frxUserDataSet1\">"
                 "<TfrxMemoView Name=\"A\" Width=\"300\" Height=\"18\" Text=\"[frxUserDataSet1.&#34;Zboží&#34;] [&lt;frxUserDataSet1.&#34;Cena&#34;&gt; * 2]\"/>"
                 "<TfrxOLEView Name=\"K\" Left=\"400\" Width=\"100\" Height=\"18\"/>"
                 "</TfrxMasterData></TfrxReportPage></TfrxReport>");
    const Beh b = Spustit({"print", "--header", "--template", (slozka / "s.fr3").string(), vstup, (slozka / "s.pdf").string()});
    ASSERT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(b.err,
              "tabulon-cli: varování: Objekt K (TfrxOLEView) se přeskakuje.\n"
              "tabulon-cli: varování: Objekt A: výraz <frxUserDataSet1.\"Cena\"> * 2 nelze vyhodnotit (\xE2\x80\x9Exx\xE2\x80\x9C není číslo).\n");
    const std::string text = PdfText(slozka / "s.pdf");
    EXPECT_NE(text.find("Chléb 65,8"), std::string::npos) << text;
    EXPECT_NE(text.find("Mléko"), std::string::npos) << text;
}

// The example templates over the sample addresses: a label sheet with codes, and a count of
// addresses by town as a cross-tab; both without a warning.
TEST(Cli, PrintsTheExampleTemplates) {
    if (!std::filesystem::exists(std::filesystem::path(TABULON_CLI).parent_path() / "libtabulon_tisk.so"))
        GTEST_SKIP() << "built without the print library";
    DocasnaSlozka slozka;
    const std::string priklady = std::string(TABULON_TEST_DATA) + "/../../examples/";
    const Beh stitky = Spustit({"print", "--header", "--template", priklady + "stitky.fr3", priklady + "adresy.csv", (slozka / "stitky.pdf").string()});
    ASSERT_EQ(stitky.kod, 0) << stitky.err;
    EXPECT_EQ(stitky.err, "");
    EXPECT_NE(PdfText(slozka / "stitky.pdf").find("František Černý"), std::string::npos);
    const Beh mesta = Spustit({"print", "--header", "--template", priklady + "mesta.fr3", priklady + "adresy.csv", (slozka / "mesta.pdf").string()});
    ASSERT_EQ(mesta.kod, 0) << mesta.err;
    EXPECT_EQ(mesta.err, "");
    // The page's columns as single blanks.
    std::string text;
    for (const char z : PdfText(slozka / "mesta.pdf"))
        if (z != ' ' || (!text.empty() && text.back() != ' ')) text += z;
    EXPECT_NE(text.find("České Budějovice 8"), std::string::npos) << text;
    EXPECT_NE(text.find("Celkem 50"), std::string::npos) << text;
}

// "Tisk" of the sample address list too wide for portrait: a landscape page, a record a line.
TEST(Cli, PrintFitsTheSampleAddressesOnLandscapeLines) {
    if (!std::filesystem::exists(std::filesystem::path(TABULON_CLI).parent_path() / "libtabulon_tisk.so"))
        GTEST_SKIP() << "built without the print library";
    DocasnaSlozka slozka;
    const auto pdf = slozka / "adresy.pdf";
    const Beh b = Spustit({"print", "--header", std::string(TABULON_TEST_DATA) + "/../../examples/adresy.csv", pdf.string()});
    ASSERT_EQ(b.kod, 0) << b.err;
    const std::string info = VypisPdf("pdfinfo", pdf);
    double sirka = 0, vyska = 0;
    const auto velikost = info.find("Page size:");
    ASSERT_NE(velikost, std::string::npos) << info;
    ASSERT_EQ(std::sscanf(info.c_str() + velikost, "Page size: %lf x %lf", &sirka, &vyska), 2) << info;
    EXPECT_GT(sirka, vyska) << info;
    // Each record whole on its line: the note at its end stands beside the surname.
    const std::string text = PdfText(pdf);
    for (const auto& [prijmeni, poznamka] : {std::pair{"Černý", "zasílat katalog"}, std::pair{"Král", "adresa pro doručování: viz ulice"},
                                              std::pair{"Pospíšilová", "volat po 16. hodině"}}) {
        const auto kde = text.find(poznamka);
        ASSERT_NE(kde, std::string::npos) << text;
        const auto zacatek = text.rfind('\n', kde) + 1;
        EXPECT_NE(text.substr(zacatek, kde - zacatek).find(prijmeni), std::string::npos) << text.substr(zacatek, kde - zacatek);
    }
}

#if !defined(_WIN32)
// The print library is not loaded when others than its owner may write it or its folder.
TEST(Cli, PrintRefusesALibraryOthersMayWrite) {
    namespace fs = std::filesystem;
    const fs::path knihovna = fs::path(TABULON_CLI).parent_path() / "libtabulon_tisk.so";
    if (!fs::exists(knihovna)) GTEST_SKIP() << "this build has no print library";
    DocasnaSlozka slozka;
    const fs::path exe = slozka / "tabulon-cli", kopie = slozka / "libtabulon_tisk.so", chyby = slozka / "err";
    fs::copy_file(TABULON_CLI, exe);
    fs::copy_file(knihovna, kopie);
    ZapsatSoubor(slozka / "a.csv", "x|y\r\n");
    auto tisk = [&] {
        const std::string prikaz = "'" + exe.string() + "' print '" + (slozka / "a.csv").string() + "' '" +
                                   (slozka / "a.pdf").string() + "' 2>'" + chyby.string() + "'";
        const int stav = std::system(prikaz.c_str());
        return WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
    };
    const struct {
        fs::perms souboru, slozky;
        std::string zprava;
    } pripady[] = {
        {fs::perms(0775), fs::perms(0700), "do souboru „" + kopie.string() + "“ mohou zapisovat i jiní uživatelé"},
        {fs::perms(0757), fs::perms(0700), "do souboru „" + kopie.string() + "“ mohou zapisovat"},
        {fs::perms(0755), fs::perms(0770), "do složky „" + (*slozka).string() + "“ mohou zapisovat i jiní uživatelé"},
        {fs::perms(0755), fs::perms(01777), "do složky „" + (*slozka).string() + "“ mohou zapisovat"},
    };
    for (const auto& p : pripady) {
        fs::permissions(kopie, p.souboru);
        fs::permissions(*slozka, p.slozky);
        EXPECT_EQ(tisk(), 1);
        const std::string err = PrecistSoubor(chyby);
        EXPECT_NE(err.find(p.zprava), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(slozka / "a.pdf"));
    }
    fs::permissions(kopie, fs::perms(0755));
    fs::permissions(*slozka, fs::perms(0700));
    EXPECT_EQ(tisk(), 0) << PrecistSoubor(chyby);
}
#endif

#if !defined(_WIN32)
// Streams: "-", pipes, FIFOs and devices are read and written in place, never replaced.
TEST(Cli, StreamsInAndOut) {
    DocasnaSlozka slozka;
    const std::string data = W("Jméno|Obec\r\nJan|Brno\r\n");
    const auto vstup = (slozka / "in.csv").string();
    ZapsatSoubor(vstup, data);
    const std::string vypis = Spustit({"dump", vstup}).out;
    ASSERT_NE(vypis, "");

    // A pipe in, "-" as the input.
    Beh b = Spustit({"dump", "-"}, {data});
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(b.out, vypis);
    // A pipe in and out: `... | tabulon-cli copy - - | ...`.
    b = Spustit({"copy", "--to-separator", "semicolon", "-", "-"}, {data, true});
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(b.out, W("Jméno;Obec\r\nJan;Brno\r\n"));
    // The output named as /dev/stdout on a pipe is written into the pipe.
    b = Spustit({"copy", vstup, "/dev/stdout"}, {std::nullopt, true});
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(b.out, data);
    EXPECT_TRUE(std::filesystem::is_symlink("/dev/stdout"));
    // An export into a pipe.
    b = Spustit({"export", "--header", "--format", "csv-semicolon", vstup, "-"}, {std::nullopt, true});
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_NE(b.out.find(W("Jan;Brno")), std::string::npos) << b.out;

    // A FIFO as the input, its writer coming later, and a FIFO as the output, read by another.
    const auto fifoVstup = slozka / "vstup.fifo", fifoVystup = slozka / "vystup.fifo";
    ASSERT_EQ(mkfifo(fifoVstup.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(fifoVystup.c_str(), 0600), 0);
    std::thread pisar([&] { ZapsatSoubor(fifoVstup, data); });
    std::string precteno;
    std::thread ctenar([&] { precteno = PrecistSoubor(fifoVystup); });
    b = Spustit({"copy", fifoVstup.string(), fifoVystup.string()});
    // Should the run have failed before opening them, the helpers must not wait for ever.
    std::signal(SIGPIPE, SIG_IGN);
    for (const auto& [fifo, rezim] : {std::pair{fifoVstup, O_RDONLY}, std::pair{fifoVystup, O_WRONLY}}) {
        const int fd = open(fifo.c_str(), rezim | O_NONBLOCK);
        if (fd >= 0) close(fd);
    }
    pisar.join();
    ctenar.join();
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(precteno, data);
    EXPECT_TRUE(std::filesystem::is_fifo(fifoVstup));
    EXPECT_TRUE(std::filesystem::is_fifo(fifoVystup));

    // A character device (a null device of our own, never the system's) stays a device.
    const auto nula = slozka / "nula";
    if (mknod(nula.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        b = Spustit({"copy", vstup, nula.string()});
        EXPECT_EQ(b.kod, 0) << b.err;
        EXPECT_TRUE(std::filesystem::is_character_file(nula));
    } else {
        std::printf("(no device node can be made here: the /dev/null case is skipped)\n");
    }
}
#endif

#if !defined(_WIN32)
TEST(Cli, InputsThatCannotBeReadFailAtOnce) {
    DocasnaSlozka slozka;
    struct Pripad {
        std::string vstup;
        std::string zprava;
    };
    const Pripad pripady[] = {
        {(*slozka).string(), "nelze otevřít: je to složka, ne soubor."},
        {"/dev/zero", "nelze otevřít: není to obyčejný soubor."},  // endless, not a pipe
        {(slozka / "neni.csv").string(), "nelze otevřít: soubor nebo složka neexistuje."},
    };
    for (const auto& p : pripady) {
        const Beh b = Spustit({"copy", p.vstup, (slozka / "out.csv").string()});
        EXPECT_EQ(b.kod, 1) << p.vstup;
        EXPECT_EQ(b.err, "tabulon-cli: Soubor „" + p.vstup + "“ " + p.zprava + "\n");
        EXPECT_FALSE(std::filesystem::exists(slozka / "out.csv"));
    }
}
#endif

#if !defined(_WIN32)
// The shell refuses `> file` for a file we may not write even in a folder we may: so do we.
TEST(Cli, AReadOnlyFileOfAnotherUserIsNotReplaced) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user and to run as one";
    DocasnaSlozka slozka;
    const uid_t jiny = 4242;  // a user that exists only as a number
    std::filesystem::permissions(*slozka, std::filesystem::perms::all);
    const auto vstup = slozka / "in.csv", cil = slozka / "cizi.csv", odkaz = slozka / "odkaz.csv";
    ZapsatSoubor(vstup, "a|b\r\n");
    ZapsatSoubor(cil, "cizi\r\n");
    ASSERT_EQ(chown(cil.c_str(), 65534, 65534), 0);  // nobody's
    ASSERT_EQ(chmod(cil.c_str(), 0644), 0);
    std::filesystem::create_symlink("cizi.csv", odkaz);
    for (const auto& kam : {cil, odkaz}) {
        const Beh b = Spustit({"copy", vstup.string(), kam.string()}, {std::nullopt, false, jiny});
        EXPECT_EQ(b.kod, 1) << b.err;
        EXPECT_EQ(b.err, "tabulon-cli: Soubor „" + kam.string() + "“ nelze uložit: přístup byl odepřen.\n");
    }
    EXPECT_EQ(PrecistSoubor(cil), "cizi\r\n");
    struct stat st{};
    ASSERT_EQ(stat(cil.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(slozka.PocetSouboru(), 3u);
    // A new file in that folder is still allowed.
    EXPECT_EQ(Spustit({"copy", vstup.string(), (slozka / "novy.csv").string()}, {std::nullopt, false, jiny}).kod, 0);
}
#endif

#if !defined(_WIN32)
TEST(Cli, PrintIntoAPipe) {
    if (!std::filesystem::exists(std::filesystem::path(TABULON_CLI).parent_path() / "libtabulon_tisk.so"))
        GTEST_SKIP() << "built without the print library";
    const Beh b = Spustit({"print", "-", "-"}, {std::string("Jan|Brno\r\n"), true});
    EXPECT_EQ(b.kod, 0) << b.err;
    EXPECT_EQ(b.out.substr(0, 5), "%PDF-");
    EXPECT_NE(b.out.find("%%EOF"), std::string::npos);
}
#endif

#if defined(_WIN32)
TEST(Cli, PosixOnly) {
    GTEST_SKIP() << "FIFOs, devices, /dev/stdout, users and the permissions of a library's folder are POSIX's";
}
#endif

} // namespace
