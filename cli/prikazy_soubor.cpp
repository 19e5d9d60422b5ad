// dump and copy: the editor's reading and writing of a document, for scripts.
#include "prikazy.h"

#include <cstdio>
#include <string>

#include "chyby.h"
#include "csv.h"
#include "detekce.h"
#include "json.h"
#include "zaznamy.h"

namespace tabulon::cli {

// Writes one JSON object: the row and column counts, then "cells" with one array for each row, row
// 0 included.
int PrikazDump(Argumenty& args) {
    VolbyVstupu vstup;
    std::string soubor;
    bool maSoubor = false;
    while (!args.Prazdne()) {
        if (vstup.Cist(args)) continue;
        // dump always prints JSON; "--json", as the listings take it, is accepted.
        if (args.Volba("--json")) continue;
        if (!maSoubor && args.Pozicni(soubor)) maSoubor = true;
        else args.KontrolaKonce();
    }
    if (!maSoubor) throw ChybaPouziti{"Chybí soubor."};

    const Tabulka t = vstup.Nacist(soubor);
    std::string out;
    out.reserve(1 << 20);
    out += "{\"rows\": " + std::to_string(t.PocetRadku()) + ", \"columns\": " + std::to_string(t.PocetSloupcu()) +
           ", \"cells\": [";
    std::vector<std::string_view> pole;
    for (std::size_t r = 0; r < t.PocetRadku(); ++r) {
        out += r == 0 ? "\n[" : ",\n[";
        // The cell of column 0 opens the array without a comma, so each value from NacistRadek can
        // be put after one with no test for the first item.
        PridatJsonRetezec(out, t.Bunka(0, r));
        t.NacistRadek(r, pole);
        for (const auto& p : pole) {
            out += ", ";
            PridatJsonRetezec(out, p);
        }
        out += ']';
        // The text is sent out once a finished row brings it to 1 MiB (1,048,576 bytes), so a big
        // table needs about that much memory plus one row, not its whole JSON.
        if (out.size() >= (1 << 20)) {
            ZapsatStdout(out);
            out.clear();
        }
    }
    out += "\n]}\n";
    ZapsatStdout(out);
    DokoncitStdout();
    return 0;
}

// Loads the table with the input options and saves it with the --to- ones; whatever was not given
// for the output is taken from the input.
int PrikazCopy(Argumenty& args) {
    VolbyVstupu vstup;
    char doOddelovace = 0;
    // Three states: -1 means that neither header option was given. 0 can't serve for that, because
    // it is the answer of --to-no-header.
    int doZahlavi = -1;
    Kodovani doKodovani = Kodovani::Windows1250;
    bool maDoKodovani = false;
    std::string soubory[2], hodnota;
    int pocet = 0;
    while (!args.Prazdne()) {
        if (vstup.Cist(args)) continue;
        if (args.Hodnota("--to-separator", hodnota)) doOddelovace = OddelovacZNazvu(hodnota);
        else if (args.Hodnota("--to-encoding", hodnota)) {
            doKodovani = KodovaniZNazvu(hodnota, true);
            maDoKodovani = true;
        } else if (args.Volba("--to-header")) doZahlavi = 1;
        else if (args.Volba("--to-no-header")) doZahlavi = 0;
        else if (pocet < 2 && args.Pozicni(soubory[pocet])) ++pocet;
        else args.KontrolaKonce();
    }
    if (pocet < 2) throw ChybaPouziti{"Chybí vstupní a výstupní soubor."};

    Kodovani kodovani;
    // Nacist fills in the encoding of the input, so the override from --to-encoding has to come
    // after it.
    const Tabulka t = vstup.Nacist(soubory[0], kodovani);
    if (maDoKodovani) kodovani = doKodovani;
    const char oddelovac = doOddelovace ? doOddelovace : vstup.oddelovac;
    const bool zahlavi = doZahlavi < 0 ? vstup.zahlavi : doZahlavi == 1;
    // A value holding the new separator would come back as two fields.
    if (oddelovac != vstup.oddelovac) {
        // Column 0 in the result means that nothing was found; row 0 means that the offending text
        // is a field name and not a record's value. The throw comes before UlozitSoubor, so a
        // refused copy writes no output.
        const ZakazanaBunka b = NajitZakazanouBunku(t, oddelovac, zahlavi);
        if (b.c != 0)
            throw Chyba((b.r == 0 ? "Název pole " + std::to_string(b.c)
                                  : "Hodnotu pole " + std::to_string(b.c) + " v záznamu " + std::to_string(b.r)) +
                        " nelze s tímto oddělovačem zapsat. " + b.zprava);
    }
    UlozitSoubor(t, CestaZUtf8(soubory[1]), oddelovac, zahlavi, kodovani);
    return 0;
}

int PrikazDetect(Argumenty& args) {
    std::string soubor;
    bool maSoubor = false;
    while (!args.Prazdne()) {
        if (args.Volba("--json")) continue;  // JSON is the only output
        if (!maSoubor && args.Pozicni(soubor)) maSoubor = true;
        else args.KontrolaKonce();
    }
    if (!maSoubor) throw ChybaPouziti{"Chybí soubor."};

    Detekce d;
    std::error_code ec;
    // With the error code the test doesn't throw: a path that can't be examined counts as no pipe
    // and goes on to DetekovatSoubor.
    if (soubor == "-" || std::filesystem::is_fifo(CestaZUtf8(soubor), ec)) {
        // A stream is read whole once; only its start is examined.
        const Buffer data = NacistVstup(CestaZUtf8(soubor));
        // The last argument is true when the whole input fits in the sample size, so the detection
        // knows whether it has all of the data or must expect a cut.
        d = Detekovat(std::string_view(data.data(), data.size()), data.size() <= kVzorekDetekce);
    } else {
        d = DetekovatSoubor(CestaZUtf8(soubor));
    }
    // The names carry their own quotes so that an unrecognised separator can come out as a bare
    // JSON null.
    const char* oddelovac = d.oddelovac == '|'    ? "\"pipe\""
                            : d.oddelovac == '\t' ? "\"tab\""
                            : d.oddelovac == ';'  ? "\"semicolon\""
                                                  : "null";
    ZapsatStdout(std::string("{\"separator\": ") + oddelovac + ", \"encoding\": \"" + NazevKodovani(d.kodovani) +
                 "\", \"header\": " + (d.zahlavi ? "true" : "false") +
                 ", \"lines_examined\": " + std::to_string(d.radku) + "}\n");
    DokoncitStdout();
    return 0;
}

} // namespace tabulon::cli
