// tabulon-cli: the editor's file operations without a window, for scripts.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "chyby.h"
#include "prikazy.h"
#include "soubory.h"

namespace {

using namespace tabulon::cli;

constexpr const char* kPouziti =
    "Použití:\n"
    "  tabulon-cli dump [--separator pipe|tab|semicolon] [--header] SOUBOR\n"
    "  tabulon-cli copy [--separator pipe|tab|semicolon] [--header]\n"
    "                   [--to-separator pipe|tab|semicolon] [--to-header|--to-no-header] VSTUP VYSTUP\n"
    "  tabulon-cli sort [VOLBY] --field POLE VSTUP VYSTUP\n"
    "  tabulon-cli list duplicates|unique|lengths|names [VOLBY] [--field POLE] SOUBOR\n"
    "  tabulon-cli list over [VOLBY] --field POLE --limit ZNAKU SOUBOR\n"
    "  tabulon-cli sum int|real [VOLBY] --field POLE SOUBOR\n"
    "  tabulon-cli replace [VOLBY] --field POLE --find TEXT --with TEXT [--whole] VSTUP VYSTUP\n"
    "  tabulon-cli bulk [VOLBY] --field POLE ÚPRAVA VSTUP VYSTUP, kde ÚPRAVA je\n"
    "      delete --front|--back|--at P --count N     shorten --keep-front|--keep-back --length L\n"
    "      insert --front|--back|--at P --text T      append --source POLE2\n"
    "      code --prefix X --digits W --start S       number --start S\n"
    "      decimals --separator C --places D --fill C  (C je jeden znak)\n"
    "  tabulon-cli export [VOLBY] --format xml|csv-semicolon|csv-pipe|txt|html [--fields SEZNAM] [--quotes]\n"
    "                     VSTUP VYSTUP   (SEZNAM: pole oddělená čárkou, prázdné = vložené prázdné pole)\n"
    "  tabulon-cli print [VOLBY] [--template PREDLOHA.fr3] VSTUP VYSTUP.pdf\n"
    "\n"
    "VOLBY: --separator pipe|tab|semicolon, --header (první řádek obsahuje názvy polí).\n"
    "Výchozí je oddělovač pipe (svislá čára) a soubor bez řádku se záhlavím.\n"
    "POLE je číslo pole od 1, nebo jeho název.\n"
    "VSTUP nebo SOUBOR „-“ je standardní vstup, VYSTUP „-“ standardní výstup.\n";

struct Prikaz {
    const char* nazev;
    int (*spustit)(Argumenty&);
};

constexpr Prikaz kPrikazy[] = {
    {"dump", PrikazDump},
    {"copy", PrikazCopy},
    {"sort", PrikazSort},
    {"list", PrikazList},
    {"sum", PrikazSum},
    {"replace", PrikazReplace},
    {"bulk", PrikazBulk},
    {"export", PrikazExport},
    {"print", PrikazPrint},
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kPouziti, stderr);
        return 2;
    }
    // "-", pipes and FIFOs as inputs and outputs, as scripts use them.
    tabulon::PovolitProudy(true);
    const std::string nazev = argv[1];
    if (nazev == "--help" || nazev == "-h" || nazev == "help") {
        std::fputs(kPouziti, stdout);
        return 0;
    }
    for (const auto& prikaz : kPrikazy) {
        if (nazev != prikaz.nazev) continue;
        Argumenty args(std::vector<std::string>(argv + 2, argv + argc));
        return ProvestPrikaz(prikaz.spustit, args, kPouziti);
    }
    std::fprintf(stderr, "tabulon-cli: Neznámý příkaz: %s\n\n%s", nazev.c_str(), kPouziti);
    return 2;
}
