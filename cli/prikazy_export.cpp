// export: the editor's export for scripts, without its questions.
#include <cstdio>
#include <string>

#include "chyby.h"
#include "csv.h"
#include "export.h"
#include "kodovani.h"
#include "prikazy.h"

namespace tabulon::cli {

int PrikazExport(Argumenty& args) {
    VolbyVstupu vstup;
    std::string format, pole, cesta;
    std::vector<std::string> cesty;
    bool maPole = false, uvozovky = false;
    while (!args.Prazdne()) {
        if (vstup.Cist(args)) continue;
        if (args.Hodnota("--format", format)) continue;
        if (args.Hodnota("--fields", pole)) maPole = true;
        else if (args.Volba("--quotes")) uvozovky = true;
        else if (cesty.size() < 2 && args.Pozicni(cesta)) cesty.push_back(cesta);
        else args.KontrolaKonce();
    }
    static const char* const kFormaty[] = {"xml", "csv-semicolon", "csv-pipe", "txt", "html"};
    int typ = 0;
    for (int i = 0; i < 5; ++i)
        if (format == kFormaty[i]) typ = i + 1;
    if (typ == 0)
        throw ChybaPouziti{format.empty() ? "Chybí volba --format (xml, csv-semicolon, csv-pipe, txt, html)."
                                          : "Neznámý formát: " + format};
    if (cesty.size() < 2) throw ChybaPouziti{"Chybí vstupní a výstupní soubor."};

    const Tabulka t = NacistSoubor(cesty[0], vstup.oddelovac, vstup.zahlavi);
    if (JePrazdnaTabulka(t)) throw Chyba(kZpravaPrazdnaTabulka);
    if (!KontrolaZahlavi(t)) throw Chyba(kZpravaZahlavi);
    ZadaniExportu zadani;
    zadani.uvozovky = uvozovky;
    if (!maPole) {
        for (std::size_t c = 1; c < t.PocetSloupcu(); ++c) zadani.polozky.emplace_back(t.Pole(c, 0));
    } else {
        // Items by number or name; an empty item is an inserted empty field.
        std::size_t od = 0;
        for (;;) {
            const std::size_t konec = pole.find(',', od);
            const std::string polozka = pole.substr(od, konec == std::string::npos ? std::string::npos : konec - od);
            zadani.polozky.push_back(polozka.empty() ? PrazdnePole() : std::string(t.Pole(NajitPole(t, polozka), 0)));
            if (konec == std::string::npos) break;
            od = konec + 1;
        }
    }
    zadani.sloupce = ExportovaneSloupce(t, zadani.polozky);
    try {
        Exportovat(t, zadani, typ, cesty[1], TABULON_WEB);
    } catch (const ChybaXml& e) {
        throw Chyba(std::string(kZpravaXml) + e.what());
    }
    return 0;
}

} // namespace tabulon::cli
