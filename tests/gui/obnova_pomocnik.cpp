// A second program for the recovery test: the real main window in its own process, a file
// opened and a cell changed; it says so once the recovery file is written and then waits to be
// killed.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "Hlavni_f.h"

int main(int argc, char* argv[]) {
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabulon"));
    if (argc != 3) return 2;
    tabulon::THlavni okno(QString::fromLocal8Bit(argv[1]));
    okno.show();
    okno.Dok().NastavitCteni('|', true);
    if (!okno.OtevritSoubor(QString::fromLocal8Bit(argv[2]))) return 3;
    okno.Dok().UpravitBunku(1, 1, "Obnoven\xe1");  // windows-1250
    auto* cekani = new QTimer(&okno);
    QObject::connect(cekani, &QTimer::timeout, &okno, [&] {
        const QDir obnova(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Obnova"));
        if (obnova.entryList({QStringLiteral("*.obnova")}, QDir::Files).isEmpty()) return;
        std::printf("zapsano\n");
        std::fflush(stdout);
        cekani->stop();
    });
    cekani->start(50);
    return QApplication::exec();
}
