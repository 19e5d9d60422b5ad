// export: the editor's export for scripts, without its questions.
#include <cstdio>
#include <string>

#include "chyby.h"
#include "csv.h"
#include "export.h"
#include "kodovani.h"
#include "prikazy.h"

namespace tabulon::cli {

// All arguments are read first, then the format and both paths are checked, and only then is the
// input loaded, so a mistake in the command is reported before any table work starts.
int PrikazExport(Argumenty& args) {
    VolbyVstupu vstup;
    std::string format, pole, cesta;
    std::vector<std::string> cesty;
    bool maPole = false, uvozovky = false;
    while (!args.Prazdne()) {
        if (vstup.Cist(args)) continue;
        if (args.Hodnota("--format", format)) continue;
        // A flag, not the text, tells that the option was given: an empty --fields still takes the
        // second branch below and gives one inserted empty field.
        if (args.Hodnota("--fields", pole)) maPole = true;
        else if (args.Volba("--quotes")) uvozovky = true;
        else if (cesty.size() < 2 && args.Pozicni(cesta)) cesty.push_back(cesta);
        else args.KontrolaKonce();
    }
    static const char* const kFormaty[] = {"xml", "csv-semicolon", "csv-pipe", "txt", "html"};
    int typ = 0;  // the kind's number, 0 for none
    // The position plus one is later cast to DruhExportu, so the order of the names must match the
    // enum: "csv-pipe" at index 2 gives 3.
    for (int i = 0; i < 5; ++i)
        if (format == kFormaty[i]) typ = i + 1;
    if (typ == 0)
        throw ChybaPouziti{format.empty() ? "Chybí volba --format (xml, csv-semicolon, csv-pipe, txt, html)."
                                          : "Neznámý formát: " + format};
    if (cesty.size() < 2) throw ChybaPouziti{"Chybí vstupní a výstupní soubor."};

    const Tabulka t = vstup.Nacist(cesty[0]);
    if (JePrazdnaTabulka(t)) throw Chyba(kZpravaPrazdnaTabulka);
    if (!KontrolaZahlavi(t)) throw Chyba(kZpravaZahlavi);
    ZadaniExportu zadani;
    zadani.uvozovky = uvozovky;
    // The names row read once and indexed: lookups stay cheap on files with thousands of fields.
    std::vector<std::string_view> nazvy;
    t.NacistRadek(0, nazvy);
    if (!maPole) {
        zadani.polozky.assign(nazvy.begin(), nazvy.end());
    } else {
        // Items by number or name; an empty item is an inserted empty field.
        const IndexNazvu index(t);
        std::size_t od = 0;
        for (;;) {
            // Splits at commas and keeps empty parts: "a,,b" gives three items, and "a," gives
            // two, the second empty.
            const std::size_t konec = pole.find(',', od);
            const std::string polozka = pole.substr(od, konec == std::string::npos ? std::string::npos : konec - od);
            // NajitPole counts fields from 1 and nazvy from 0, hence the minus one.
            zadani.polozky.push_back(polozka.empty() ? PrazdnePole() : std::string(nazvy[NajitPole(t, index, polozka) - 1]));
            if (konec == std::string::npos) break;
            od = konec + 1;
        }
    }
    zadani.sloupce = ExportovaneSloupce(t, zadani.polozky);
    OddelovacVHodnote nalez;
    try {
        nalez = Exportovat(t, zadani, static_cast<DruhExportu>(typ), CestaZUtf8(cesty[1]), TABULON_WEB);
    } catch (const ChybaXml& e) {
        throw Chyba(std::string(kZpravaXml) + e.what());
    }
    // The export is finished by now: a value holding the separator is only a warning, and the
    // command still returns 0.
    if (nalez.zaznam != 0) {
        const std::string varovani = ZpravaOddelovace(zadani, nalez, OddelovacExportu(static_cast<DruhExportu>(typ)));
        std::fprintf(stderr, "%s\n", varovani.c_str());
    }
    return 0;
}

} // namespace tabulon::cli
