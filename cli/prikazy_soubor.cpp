// dump and copy: the editor's reading and writing of a document, for scripts.
#include "prikazy.h"

#include <cstdio>
#include <string>

#include "chyby.h"
#include "csv.h"
#include "json.h"

namespace tabulon::cli {
namespace {

struct Vstup {
    char oddelovac = '|';
    bool zahlavi = false;
};

// Writes to stdout in large pieces; a failed write (full disk, closed pipe) is an error.
void ZapsatStdout(const std::string& s) {
    if (!s.empty() && std::fwrite(s.data(), 1, s.size(), stdout) != s.size())
        throw Chyba("Výstup nelze zapsat.");
}

} // namespace

int PrikazDump(Argumenty& args) {
    Vstup vstup;
    std::string soubor, hodnota;
    bool maSoubor = false;
    while (!args.Prazdne()) {
        if (args.Hodnota("--separator", hodnota)) vstup.oddelovac = OddelovacZNazvu(hodnota);
        else if (args.Volba("--header")) vstup.zahlavi = true;
        else if (!maSoubor && args.Pozicni(soubor)) maSoubor = true;
        else args.KontrolaKonce();
    }
    if (!maSoubor) throw ChybaPouziti{"Chybí soubor."};

    const Tabulka t = NacistSoubor(soubor, vstup.oddelovac, vstup.zahlavi);
    std::string out;
    out.reserve(1 << 20);
    out += "{\"rows\": " + std::to_string(t.PocetRadku()) + ", \"columns\": " + std::to_string(t.PocetSloupcu()) +
           ", \"cells\": [";
    std::vector<std::string_view> pole;
    for (std::size_t r = 0; r < t.PocetRadku(); ++r) {
        out += r == 0 ? "\n[" : ",\n[";
        PridatJsonRetezec(out, t.Bunka(0, r));
        t.NacistRadek(r, pole);
        for (const auto& p : pole) {
            out += ", ";
            PridatJsonRetezec(out, p);
        }
        out += ']';
        if (out.size() >= (1 << 20)) {
            ZapsatStdout(out);
            out.clear();
        }
    }
    out += "\n]}\n";
    ZapsatStdout(out);
    if (std::fflush(stdout) != 0) throw Chyba("Výstup nelze zapsat.");
    return 0;
}

int PrikazCopy(Argumenty& args) {
    Vstup vstup;
    char doOddelovace = 0;
    int doZahlavi = -1;
    std::string soubory[2], hodnota;
    int pocet = 0;
    while (!args.Prazdne()) {
        if (args.Hodnota("--separator", hodnota)) vstup.oddelovac = OddelovacZNazvu(hodnota);
        else if (args.Hodnota("--to-separator", hodnota)) doOddelovace = OddelovacZNazvu(hodnota);
        else if (args.Volba("--header")) vstup.zahlavi = true;
        else if (args.Volba("--to-header")) doZahlavi = 1;
        else if (args.Volba("--to-no-header")) doZahlavi = 0;
        else if (pocet < 2 && args.Pozicni(soubory[pocet])) ++pocet;
        else args.KontrolaKonce();
    }
    if (pocet < 2) throw ChybaPouziti{"Chybí vstupní a výstupní soubor."};

    const Tabulka t = NacistSoubor(soubory[0], vstup.oddelovac, vstup.zahlavi);
    UlozitSoubor(t, soubory[1], doOddelovace ? doOddelovace : vstup.oddelovac,
                 doZahlavi < 0 ? vstup.zahlavi : doZahlavi == 1);
    return 0;
}

} // namespace tabulon::cli
