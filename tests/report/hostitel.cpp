// A host program without a Qt application object: loads the print library by its full path
// and exports a PDF through SpustitNahled, with the form's answers scripted.
//
//   tiskon_hostitel LIBRARY OUT.pdf TITLE BODYFILE [--vlakno]
// --vlakno calls from a second thread, which the library must refuse; --dvakrat calls twice,
// so the library makes and ends its application object twice.

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPushButton>
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <sstream>
#include <thread>

#include "../gui/Scenar.h"
#include "Tiskon.h"

int main(int argc, char* argv[]) {
    if (argc < 5) return 2;
    void* knihovna = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!knihovna) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    auto spustit = reinterpret_cast<SpustitNahledFn>(dlsym(knihovna, "SpustitNahled"));
    auto dialogy = reinterpret_cast<TiskonNastavitDialogyFn>(dlsym(knihovna, "TiskonNastavitDialogy"));
    if (!spustit || !dialogy) return 1;
    std::ifstream soubor(argv[4], std::ios::binary);
    std::ostringstream telo;
    telo << soubor.rdbuf();
    const std::string text = telo.str();

    if (argc > 5 && std::string(argv[5]) == "--vlakno") {
        std::thread vlakno([&] { spustit(0, argv[3], text.c_str()); });
        vlakno.join();
        std::printf("navrat\n");
        return 0;
    }

    const int volani = argc > 5 && std::string(argv[5]) == "--dvakrat" ? 2 : 1;
    tabulon::test::Scenar scenar;
    bool zakazano = false;
    for (int i = 0; i < volani; ++i) {
        scenar.Dialog(QStringLiteral("THlavniFR"), [&](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("Tl_ExportPDF"))->click();
            zakazano = zakazano || !d.findChild<QGroupBox*>(QStringLiteral("Ram_Nastaveni"))->isEnabled();
            return 0;
        });
        scenar.Soubor(QString::fromLocal8Bit(argv[2]) + (i ? QStringLiteral(".%1").arg(i) : QString()));
    }
    dialogy(&scenar);
    QElapsedTimer cas;
    cas.start();
    for (int i = 0; i < volani; ++i) spustit(0, argv[3], text.c_str());
    std::printf("sekund %.3f\n", static_cast<double>(cas.nsecsElapsed()) / 1e9);
    dialogy(nullptr);
    if (zakazano) std::printf("ovladani zustalo zakazano\n");
    if (!scenar.Chyby().isEmpty()) std::printf("%s\n", qPrintable(scenar.Chyby()));
    dlclose(knihovna);
    return scenar.Chyby().isEmpty() && !zakazano ? 0 : 1;
}
