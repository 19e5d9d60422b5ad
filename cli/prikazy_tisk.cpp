// print: what the editor's "Tisk" prints, or a template run over the table, written to PDF by
// the report module's code without a window. A library of its own, loaded by tabulon-cli only
// for this command, so the other commands start without Qt.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Fr3.h"
#include "JmenoUzivatele.h"
#include "Prevod.h"
#include "RexorJadro.h"
#include "Rozvrzeni.h"
#include "Vystup.h"
#include "chyby.h"
#include "csv.h"
#include "prikazy.h"
#include "soubory.h"

namespace tabulon::cli {
namespace {

// A path given on the command line: UTF-8 on Windows (read from the wide command line), the
// locale's bytes elsewhere.
QString CestaArgumentu(const std::string& argument) {
#if defined(_WIN32)
    return QString::fromStdString(argument);
#else
    return QString::fromLocal8Bit(argument);
#endif
}

int Tisknout(Argumenty& args) {
    VolbyVstupu vstup;
    std::string sablona, cesta;
    std::vector<std::string> cesty;
    while (!args.Prazdne()) {
        if (vstup.Cist(args) || args.Hodnota("--template", sablona)) continue;
        if (cesty.size() < 2 && args.Pozicni(cesta)) cesty.push_back(cesta);
        else args.KontrolaKonce();
    }
    if (cesty.size() < 2) throw ChybaPouziti{"Chybí vstupní soubor a výstupní PDF."};
    // This library holds its own copy of the file layer: streams as in tabulon-cli.
    PovolitProudy(true);

    const Tabulka t = vstup.Nacist(cesty[0]);
    // Fonts and PDF output need a GUI application; without a display it draws offscreen.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the session (no runtime folder and the like) are no business of a script.
    qInstallMessageHandler([](QtMsgType druh, const QMessageLogContext&, const QString& zprava) {
        if (druh == QtCriticalMsg || druh == QtFatalMsg) std::fprintf(stderr, "tabulon-cli: %s\n", qPrintable(zprava));
    });
    static int argc = 1;
    static char nazev[] = "tabulon-cli";
    static char* argv[] = {nazev, nullptr};
    QGuiApplication aplikace(argc, argv);
    const QFileInfo soubor(CestaArgumentu(cesty[0]));
    rexor::Vystup vystup;
    if (sablona.empty()) {
        vystup = rexor::TiskTabulky(t, soubor.fileName());
    } else {
        vystup.druh = rexor::Vystup::Druh::Sablona;
        vystup.titulek = soubor.completeBaseName();
        vystup.data = rexor::DataSestavy::ZTabulky(t);
    }
    // What the template holds that the engine skips or cannot evaluate: told, never fatal.
    QStringList varovani;
    auto vypsatVarovani = [&varovani] {
        for (const QString& v : varovani) std::fprintf(stderr, "tabulon-cli: varování: %s\n", v.toUtf8().constData());
        varovani.clear();
    };
    try {
        if (!sablona.empty()) {
            const QString cestaSablony = CestaArgumentu(sablona);
            vystup.sablona = report::NacistSouborSablony(cestaSablony);
            vystup.slozkyObrazku = {soubor.absolutePath(), QFileInfo(cestaSablony).absolutePath()};
        }
        const auto sestava = rexor::VytvoritSestavu(vystup, &varovani);
        report::NastaveniPdf pdf;
        pdf.titulek = vystup.titulek;
        pdf.autor = JmenoUzivatele();
        pdf.predmet = QStringLiteral("Rexor");
        const report::PripravenaSestava pripravena = report::Pripravit(*sestava);
        report::ExportovatPdf(pripravena, CestaArgumentu(cesty[1]), pdf);
        varovani += pripravena.varovani;
    } catch (const std::runtime_error& e) {
        vypsatVarovani();
        throw Chyba(e.what());
    }
    vypsatVarovani();
    return 0;
}

} // namespace
} // namespace tabulon::cli

extern "C" __attribute__((visibility("default"))) int TabulonTisk(int argc, char** argv) {
    using namespace tabulon::cli;
    Argumenty args(std::vector<std::string>(argv, argv + argc));
    return ProvestPrikaz(Tisknout, args, "print");
}
