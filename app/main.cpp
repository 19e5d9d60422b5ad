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

#include "Hlavni_f.h"
#include "Zpravy.h"

namespace {

// Without a display Qt aborts with an English message; say what to do instead.
bool DisplejChybi() {
#if defined(Q_OS_LINUX)
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

// The executable's folder when it is writable (portable use), else the user's data folder.
QString AdresarProgramu() {
    const QString slozka = QCoreApplication::applicationDirPath();
    if (QFileInfo(slozka).isWritable()) return slozka;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

// For scripts that check the start: accept each dialog that opens, then print the status
// panels and close the window.
void ZkouskaStartu(tabulon::THlavni& okno) {
    auto* casovac = new QTimer(&okno);
    QObject::connect(casovac, &QTimer::timeout, &okno, [&okno] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->accept();
            return;
        }
        if (okno.Zaneprazdneno()) return;
        std::printf("%s | %s\n", okno.Panel1->text().toUtf8().constData(), okno.Panel3->text().toUtf8().constData());
        std::fflush(stdout);
        okno.close();
    });
    casovac->start(300);
}

} // namespace

int main(int argc, char* argv[]) {
    if (DisplejChybi()) {
        std::fputs("Tabulon potřebuje grafické prostředí, ale žádný displej není k dispozici (proměnná DISPLAY není "
                   "nastavena).\nBez obrazovky jej spusťte přes virtuální displej: xvfb-run -a build/app/Tabulon "
                   "[soubor]\n",
                   stderr);
        return 1;
    }
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabulon"));
    tabulon::NastavitIkonuProgramu();
    tabulon::NacistCeskyPreklad();

    tabulon::THlavni okno(AdresarProgramu());
    if (okno.MaSkoncit()) return 1;
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() > 1) okno.NastavitArgument(argumenty.at(1));
    if (qEnvironmentVariableIsSet("TABULON_ZKOUSKA_STARTU")) ZkouskaStartu(okno);
    okno.show();
    return QApplication::exec();
}
