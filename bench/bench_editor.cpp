// Whole-editor figures on a large file: the real main window offscreen, from the open command
// to the table painted, scrolling to the end and back, moving the current cell, saving, and
// the peak memory of the process. Prints figures; it is not a test.
//
//   bench_editor FILE [--snimek IMAGE.png]

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <sys/resource.h>

#include "Hlavni_f.h"
#include "ModelTabulky.h"

namespace {

double Sekundy(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e9; }

void Vykreslit(QWidget& w) {
    QCoreApplication::processEvents();
    w.repaint();
}

long SpickaKiB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabulon"));
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() < 2) {
        std::fprintf(stderr, "usage: bench_editor FILE [--snimek IMAGE.png]\n");
        return 2;
    }
    QTemporaryDir slozka;
    // Saving overwrites the document: work on a copy.
    const QString kopie = slozka.filePath(QStringLiteral("data.csv"));
    if (!QFile::copy(argumenty.at(1), kopie)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(argumenty.at(1)));
        return 1;
    }
    const double velikostMB = static_cast<double>(QFileInfo(kopie).size()) / 1e6;
    const long predOtevrenim = SpickaKiB();

    tabulon::THlavni okno(slozka.path());
    okno.show();
    Vykreslit(okno);

    QElapsedTimer t;
    t.start();
    okno.OtevritSoubor(kopie);
    Vykreslit(*okno.Grid1->viewport());
    const double otevreni = Sekundy(t);

    t.restart();
    okno.Grid1->scrollToBottom();
    okno.Grid1->setCurrentIndex(okno.Model->index(okno.Model->rowCount() - 1, 0));
    Vykreslit(*okno.Grid1->viewport());
    okno.Grid1->scrollToTop();
    okno.Grid1->setCurrentIndex(okno.Model->index(0, 0));
    Vykreslit(*okno.Grid1->viewport());
    const double posun = Sekundy(t);

    constexpr int kKroku = 200;
    t.restart();
    for (int i = 0; i < kKroku; ++i) {
        QTest::keyClick(okno.Grid1, i % 20 < 10 ? Qt::Key_Down : Qt::Key_Right);
        Vykreslit(*okno.Grid1->viewport());
    }
    const double krok = Sekundy(t) / kKroku;

    okno.Dok.zmeneno = true;
    t.restart();
    okno.Akce_UlozitExecute();
    const double ulozeni = Sekundy(t);

    if (const qsizetype i = argumenty.indexOf(QStringLiteral("--snimek")); i > 0 && i + 1 < argumenty.size())
        okno.grab().save(argumenty.at(i + 1));

    const double spickaMB = static_cast<double>(SpickaKiB()) * 1024 / 1e6;
    std::printf("file_mb %.1f\nrecords %d\nfields %d\n", velikostMB, okno.Model->rowCount(), okno.Model->columnCount());
    std::printf("open_to_shown_s %.3f\nscroll_end_and_back_s %.3f\ncell_move_ms %.2f\nsave_s %.3f (%.0f MB/s)\n",
                otevreni, posun, krok * 1000, ulozeni, velikostMB / ulozeni);
    std::printf("peak_rss_mb %.1f (before open %.1f)\nlimit_mb %.1f (1.6 x file + 120)\n", spickaMB,
                static_cast<double>(predOtevrenim) * 1024 / 1e6, 1.6 * velikostMB + 120);
    okno.Dok.zmeneno = false;
    return 0;
}
