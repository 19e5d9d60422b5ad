// tabulon-cli: the editor's file operations without a window, for scripts.
#include <algorithm>
#include <cstdio>
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif
#include <cstring>
#include <string>
#include <vector>

#include "alokator.h"
#include "chyby.h"
#include "prikazy.h"
#include "soubory.h"

namespace {

using namespace tabulon::cli;

// Printed straight after the usage text, both in the full help and in the help of a single
// command. The leading line break leaves a blank line between the two.
constexpr const char* kVolby =
    "\n"
    "VOLBY: --separator pipe|tab|semicolon (nebo znak |, ; či tabulátor), --header (první řádek\n"
    "obsahuje názvy polí). Výchozí je oddělovač pipe (svislá čára) a soubor bez řádku se záhlavím.\n"
    "--encoding windows-1250|utf-8|auto: kódování vstupu (výchozí windows-1250; auto podle prvních\n"
    "64 KB). Příkaz, který zapisuje tabulku, ji zapíše v kódování, ve kterém ji přečetl.\n"
    "POLE je číslo pole od 1, nebo jeho název.\n"
    "VSTUP nebo SOUBOR „-“ je standardní vstup, VYSTUP „-“ standardní výstup.\n";

// One row of the command table: the word compared with argv[1], the function to run and its usage
// text. The usage texts are joined without a separator, so each has to end with a line break.
struct Prikaz {
    const char* nazev;
    int (*spustit)(Argumenty&);
    const char* pouziti;
};

// The rows are searched from the top and printed in this order by the full help. A new command
// needs a row here, and its options that take a separate value also belong in kVolbySHodnotou, or
// a value of "-h" would be taken for a request for help.
constexpr Prikaz kPrikazy[] = {
    {"dump", PrikazDump, "  tabulon-cli dump [VOLBY] [--json] SOUBOR\n      tabulka jako JSON (vždy; --json lze uvést)\n"},
    {"copy", PrikazCopy,
     "  tabulon-cli copy [VOLBY] [--to-separator pipe|tab|semicolon] [--to-header|--to-no-header]\n"
     "                  [--to-encoding windows-1250|utf-8|utf-8-bom] VSTUP VYSTUP\n"
     "      --to-encoding: kódování výstupu; utf-8-bom zapíše UTF-8 se značkou pořadí bajtů\n"},
    {"detect", PrikazDetect,
     "  tabulon-cli detect [--json] SOUBOR\n"
     "      odhad podle prvních 64 KB jako JSON: {\"separator\": \"semicolon\", \"encoding\": \"utf-8\",\n"
     "      \"header\": true, \"lines_examined\": 120}; separator je pipe, tab, semicolon nebo null,\n"
     "      encoding windows-1250, utf-8 nebo utf-8-bom\n"},
    {"sort", PrikazSort,
     "  tabulon-cli sort [VOLBY] --field POLE [--order bytes|czech|number] [--descending] VSTUP VYSTUP\n"
     "      --order: bytes = podle bajtů (výchozí), czech = podle abecedy, number = podle čísla\n"
     "      --descending: sestupně\n"},
    {"list", PrikazList,
     "  tabulon-cli list duplicates|unique|lengths|names [VOLBY] [--field POLE] [--json] SOUBOR\n"
     "  tabulon-cli list over [VOLBY] --field POLE --limit ZNAKU [--json] SOUBOR\n"
     "      --json: výpis jako pole objektů JSON\n"},
    {"sum", PrikazSum,
     "  tabulon-cli sum int|real [VOLBY] --field POLE [--json] SOUBOR\n"
     "      --json: {\"sum\": \"17\", \"errors\": 3}; součet int, který přetekl 64 bitů:\n"
     "      {\"sum\": null, \"errors\": 3, \"overflow\": true}\n"},
    {"replace", PrikazReplace, "  tabulon-cli replace [VOLBY] --field POLE --find TEXT --with TEXT [--whole] VSTUP VYSTUP\n"},
    {"filter", PrikazFilter,
     "  tabulon-cli filter [VOLBY] --find TEXT [--field POLE] [--regex] [--whole] [--case] VSTUP VYSTUP\n"
     "      zapíše jen záznamy, které text obsahují v kterémkoli poli (nebo v poli POLE); --whole: celá\n"
     "      hodnota, --case: rozlišovat velikost písmen, --regex: regulární výraz (PCRE2)\n"},
    {"dedupe", PrikazDedupe,
     "  tabulon-cli dedupe [VOLBY] [--fields SEZNAM] VSTUP VYSTUP\n"
     "      vynechá záznamy, které opakují dřívější: celý záznam, nebo jen pole SEZNAMU (oddělená čárkou)\n"},
    {"split", PrikazSplit,
     "  tabulon-cli split [VOLBY] --field POLE --at TEXT VSTUP VYSTUP\n"
     "      rozdělí hodnoty pole u každého výskytu TEXTU: první část zůstane, další přijdou do nových\n"
     "      polí vpravo od něj (Obec 2, Obec 3, ...)\n"},
    {"paste", PrikazPaste,
     "  tabulon-cli paste [VOLBY] --field POLE --record N --from TEXT.tsv VSTUP VYSTUP\n"
     "      vloží text oddělený tabulátory (UTF-8, jako ze schránky) od pole POLE záznamu N; řádky za\n"
     "      posledním záznamem přidá jako nové záznamy, hodnoty za posledním polem vynechá\n"},
    {"bulk", PrikazBulk,
     "  tabulon-cli bulk [VOLBY] --field POLE ÚPRAVA VSTUP VYSTUP, kde ÚPRAVA je\n"
     "      delete --front|--back|--at P --count N     shorten --keep-front|--keep-back --length L\n"
     "      insert --front|--back|--at P --text T      append --source POLE2\n"
     "      code --prefix X --digits W --start S       number --start S\n"
     "      decimals --separator C --places D --fill C  (C je jeden znak)\n"},
    {"export", PrikazExport,
     "  tabulon-cli export [VOLBY] --format xml|csv-semicolon|csv-pipe|txt|html [--fields SEZNAM] [--quotes]\n"
     "                     VSTUP VYSTUP   (SEZNAM: pole oddělená čárkou, prázdné = vložené prázdné pole)\n"},
    {"print", PrikazPrint, "  tabulon-cli print [VOLBY] [--template PREDLOHA.fr3] VSTUP VYSTUP.pdf\n"},
};

bool JeNapoveda(const std::string& a) { return a == "--help" || a == "-h"; }

// Options followed by a value: "--find -h" searches for "-h", it asks for no help.
constexpr const char* kVolbySHodnotou[] = {
    "--at", "--count", "--decimal-separator", "--digits", "--encoding", "--field", "--fields", "--fill", "--find",
    "--format", "--from", "--length", "--limit", "--order", "--places", "--prefix", "--record", "--separator", "--source", "--start",
    "--template", "--text", "--to-encoding", "--to-separator", "--with"};

// True when an argument in the place of an option, before a lone "--", asks for help.
bool ChceNapovedu(const std::vector<std::string>& args) {
    // With "--find -h a b" the loop meets "--find", finds it in kVolbySHodnotou and steps over
    // "-h", so the answer is false. The form "--find=-h" needs no such step, being one word that
    // equals neither help option.
    for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        if (JeNapoveda(args[i])) return true;
        // If such an option is the last word, the extra step puts i at or past the end and the
        // loop condition stops it. The missing value is not reported here but left to the
        // command's own parsing.
        if (std::find_if(std::begin(kVolbySHodnotou), std::end(kVolbySHodnotou),
                         [&](const char* v) { return args[i] == v; }) != std::end(kVolbySHodnotou))
            ++i;
    }
    return false;
}

void VypsatPouziti(std::FILE* kam) {
    std::string text = "Použití:\n";
    for (const auto& prikaz : kPrikazy) text += prikaz.pouziti;
    text += "  tabulon-cli --version\n";
    text += kVolby;
    std::fputs(text.c_str(), kam);
}

// A usage error before any command runs: the problem in one line and where help is.
int ChybaVolani(const std::string& zprava) {
    // Exit code 2 matches what ProvestPrikaz returns for a usage error inside a command, so a
    // script can treat both alike.
    std::fprintf(stderr, "tabulon-cli: %s\nNápověda: tabulon-cli --help\n", zprava.c_str());
    return 2;
}

} // namespace

#if defined(_WIN32)
namespace {

// Windows hands the narrow argv over in the code page of the system: the arguments are read
// from the wide command line as UTF-8 instead, and the standard streams carry bytes as they are.
std::vector<std::string> ArgumentyWindows() {
    // The result includes the program name at index 0, like argv. If the command line cannot be
    // split, wargv is null, the loop does not run and the list comes back empty, which main
    // reports as a missing command.
    int pocet = 0;
    wchar_t** wargv = CommandLineToArgvW(GetCommandLineW(), &pocet);
    std::vector<std::string> args;
    for (int i = 0; wargv && i < pocet; ++i) {
        // The length -1 makes the call count the terminating zero too: for "č" n is 3, while the
        // string needs 2 bytes.
        const int n = WideCharToMultiByte(CP_UTF8, 0, wargv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string a(static_cast<std::size_t>(n > 0 ? n - 1 : 0), '\0');
        // Writes n bytes into a string of n - 1; the last one is the zero, which lands on the
        // string's own terminator. An empty argument has n = 1 and skips the call, but is still
        // added, so the later arguments keep their positions.
        if (n > 1) WideCharToMultiByte(CP_UTF8, 0, wargv[i], -1, a.data(), n, nullptr, nullptr);
        args.push_back(std::move(a));
    }
    // CommandLineToArgvW returns the pointers and the texts in one block, so a single LocalFree
    // releases them all.
    LocalFree(wargv);
    return args;
}

} // namespace
#endif

int main(int argc, char** argv) {
    // Stands ahead of the first string or vector that main creates.
    tabulon::NastavitAlokator();
#if defined(_WIN32)
    // In text mode Windows would write each LF as CR LF and drop the CR of a CR LF on reading,
    // which would change table bytes passing through "-".
    for (FILE* proud : {stdin, stdout, stderr}) _setmode(_fileno(proud), _O_BINARY);
    // The messages are written as UTF-8, so the console has to be told to show them that way.
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> utf8 = ArgumentyWindows();
    // The pointers lead into the strings of utf8, so they are collected only once that vector is
    // complete, and it must stay alive and unchanged while argv is in use.
    std::vector<char*> ukazatele;
    for (std::string& a : utf8) ukazatele.push_back(a.data());
    // Keeps the rule that argv[argc] is null. The count is therefore taken from utf8, which does
    // not hold this extra entry.
    ukazatele.push_back(nullptr);
    argc = static_cast<int>(utf8.size());
    argv = ukazatele.data();
#endif
    // Has to precede the reading of argv[1]; it also covers an empty list, where argc is 0.
    if (argc < 2) return ChybaVolani("Chybí příkaz.");
    // "-", pipes and FIFOs as inputs and outputs, as scripts use them.
    tabulon::PovolitProudy(true);
    const std::string nazev = argv[1];
    if (JeNapoveda(nazev) || nazev == "help") {
        VypsatPouziti(stdout);
        return 0;
    }
    if (nazev == "--version" || nazev == "-V") {
        std::printf("tabulon-cli %s\n", TABULON_VERZE);
        return 0;
    }
    for (const auto& prikaz : kPrikazy) {
        if (nazev != prikaz.nazev) continue;
        // Here argc is at least 2, so the range is valid; it is empty when the command stands
        // alone.
        std::vector<std::string> zbytek(argv + 2, argv + argc);
        // Checked before the command runs, so "sort --help" works without --field or files, and
        // "print --help" without loading the print library.
        if (ChceNapovedu(zbytek)) {
            std::printf("Použití:\n%s%s", prikaz.pouziti, kVolby);
            return 0;
        }
        Argumenty args(std::move(zbytek));
        // The command's result becomes the exit code of the process. The name is passed along for
        // the help hint after a usage error.
        return ProvestPrikaz(prikaz.spustit, args, prikaz.nazev);
    }
    // Reached only when no row matched, since a matching row returns from inside the loop.
    return ChybaVolani("Neznámý příkaz: " + nazev);
}
