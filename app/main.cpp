// The editor's entry: application title, the main window, an optional file to open.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Hlavni_f.h"
#include "Umisteni.h"
#include "Zasuvky.h"
#include "Zpravy.h"
#include "alokator.h"
#include "sestaveni.h"

namespace {

// Without a display Qt aborts with an English message; say what to do instead.
bool DisplejChybi() {
#if defined(Q_OS_LINUX)
    // Any one of the three is enough to go on, and a variable set to an empty string counts as
    // missing. QT_QPA_PLATFORM=offscreen thus starts the program without a display.
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

// "--cesty": the folders this run would use, for install checks; no window, nothing written.
// Exit 1 when the report module is not where it is looked for.
int VypsatCesty(int argc, char* argv[]) {
    // A QCoreApplication loads no platform plugin, so this works without a display.
    QCoreApplication aplikace(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tabulon"));
    const tabulon::UmisteniProgramu u = tabulon::UmisteniTohotoBehu(false);
    const QString modul = QDir(u.moduly).filePath(QStringLiteral("libRexor.so"));
    std::printf("Modul tisku: %s\nNastavení: %s\nPředlohy sestav: %s\n", modul.toUtf8().constData(),
                QDir(u.nastaveni).filePath(QStringLiteral("Tabulon.ini")).toUtf8().constData(),
                QDir(u.data).filePath(QStringLiteral("Ses")).toUtf8().constData());
    // The paths are printed in either case; a folder of that name doesn't pass as the module.
    if (QFileInfo(modul).isFile()) return 0;
    std::fprintf(stderr, "Modul tisku nebyl nalezen: %s\n", modul.toUtf8().constData());
    return 1;
}

// For scripts that check the start: accept each dialog that opens, then print the status
// panels and close the window.
void ZkouskaStartu(tabulon::THlavni& okno) {
    // Owned by the window, so the ticks end with it. They also arrive inside a modal dialog's own
    // event loop, which is what lets the timer accept that dialog.
    auto* casovac = new QTimer(&okno);
    QObject::connect(casovac, &QTimer::timeout, &okno, [&okno] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // One dialog per tick: a dialog opened as a result of this one is met 300 ms later.
            dialog->accept();
            return;
        }
        // While the window is busy the panels aren't read; the next tick tries again.
        if (okno.Zaneprazdneno()) return;
        // The window must contain labels with these object names, as the search result is used
        // without a check.
        const auto panel = [&okno](const char* jmeno) { return okno.findChild<QLabel*>(QString::fromLatin1(jmeno))->text().toUtf8(); };
        std::printf("%s | %s\n", panel("Panel1").constData(), panel("Panel3").constData());
        std::fflush(stdout);
        okno.close();
    });
    casovac->start(300);
}

// "--help" and "--version": answered without a window or a display.
bool VolbaBezOkna(int argc, char* argv[]) {
    // Answers only when the option is the sole argument; with anything beside it the normal start
    // goes on.
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("tabulon %s\n", TABULON_VERZE);
        return true;
    }
    if (std::strcmp(argv[1], "--help") != 0 && std::strcmp(argv[1], "-h") != 0) return false;
    std::fputs("Použití: tabulon [SOUBOR]\n"
               "  Editor databází v textových souborech (záznam na řádek, pole oddělená '|', tabulátorem\n"
               "  nebo ';'). SOUBOR se otevře po dotazu na oddělovač a záhlaví.\n"
               "  --cesty      vypíše složky nastavení a předloh sestav a modul tisku tohoto běhu\n"
               "  --version    vypíše verzi\n"
               "  --help, -h   vypíše tuto nápovědu\n"
               "Pro skripty a práci bez obrazovky slouží tabulon-cli (tabulon-cli --help).\n",
               stdout);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    tabulon::NastavitAlokator();
    // These two come before the display check and before QApplication, so that they also answer on
    // a machine without a screen.
    if (VolbaBezOkna(argc, argv)) return 0;
    if (argc == 2 && std::strcmp(argv[1], "--cesty") == 0) return VypsatCesty(argc, argv);
    if (DisplejChybi()) {
        std::fputs("Tabulon potřebuje grafické prostředí, ale žádný displej není k dispozici (proměnná DISPLAY není "
                   "nastavena).\nBez obrazovky jej spusťte přes virtuální displej: xvfb-run -a build/app/Tabulon "
                   "[soubor]\n",
                   stderr);
        return 1;
    }
    // The QApplication constructor loads the platform plugin, so this call has to precede it, and
    // its counterpart follows right after. No window can exist yet, so the warning goes to stderr
    // now and is shown in a dialog later.
    const QString varovani = tabulon::OmezitZasuvneModuly();
    if (!varovani.isEmpty()) std::fprintf(stderr, "%s\n", varovani.toUtf8().constData());
    QApplication aplikace(argc, argv);
    tabulon::DokoncitOmezeniZasuvek();
    QApplication::setApplicationName(QStringLiteral("Tabulon"));
    tabulon::NastavitIkonuProgramu();
    tabulon::NacistCeskyPreklad();

    const tabulon::UmisteniProgramu umisteni = tabulon::UmisteniTohotoBehu();
    tabulon::THlavni okno(umisteni.nastaveni, nullptr, umisteni.data, umisteni.moduly);
    // Asked before the window is shown or the event loop starts; the run then ends with exit code
    // 1.
    if (okno.MaSkoncit()) return 1;
    // Read from Qt and not from argv, as QApplication takes out the options it knows: "-platform
    // offscreen a.csv" leaves a.csv at index 1. Further arguments are ignored.
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() > 1) okno.NastavitArgument(argumenty.at(1));
    okno.ObnovitUmisteni();
    // Being set is enough here, even to an empty value, unlike in the display check.
    if (qEnvironmentVariableIsSet("TABULON_ZKOUSKA_STARTU")) ZkouskaStartu(okno);
    okno.show();
    // The zero timer fires once the event loop runs, so the message appears over a window already
    // shown. The text is captured by value.
    if (!varovani.isEmpty()) QTimer::singleShot(0, &okno, [varovani] { tabulon::Varovani(QString(), varovani); });
    // The window is declared after the application object and is therefore destroyed before it, as
    // Qt requires of widgets.
    return QApplication::exec();
}
