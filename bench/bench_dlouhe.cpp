// The editor next to one very long value: a small file whose one cell holds millions of
// characters, opened in the real main window offscreen. Times opening to the painted grid,
// moving the current cell around the long cell, F2 on it (editor open and painted), Enter,
// and "Šířka polí podle obsahu". Prints figures; it is not a test.
//
//   bench_dlouhe [CHARACTERS ...] [--snimek IMAGE.png]     (default 1000000 5000000)

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <string>

#include "Dialogy.h"
#include "Hlavni_f.h"
#include "ModelTabulky.h"

namespace {

double Ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

void Vykreslit(QWidget& w) {
    QCoreApplication::processEvents();
    w.repaint();
}

// Five records of three fields; record 3 holds `delka` characters in field 2.
QByteArray Soubor(int delka) {
    std::string dlouhy(static_cast<std::size_t>(delka), 'x');
    for (std::size_t i = 0; i < dlouhy.size(); ++i) dlouhy[i] = "abcdefgh ijklmnopqrstuvwxyz0123456789"[i % 37];
    QByteArray s;
    for (int r = 1; r <= 5; ++r) {
        s += "zaznam " + QByteArray::number(r) + "|";
        s += r == 3 ? QByteArray::fromStdString(dlouhy) : QByteArray("kratka hodnota");
        s += "|konec " + QByteArray::number(r) + "\r\n";
    }
    return s;
}

// Answers every prompt at once; the commands timed here ask nothing.
class BezDialogu final : public tabulon::RozhraniDialogu {
public:
    QMessageBox::StandardButton Zprava(QWidget*, const tabulon::ZadostZpravy&) override { return QMessageBox::Yes; }
    std::optional<QString> Vstup(QWidget*, const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString Soubor(QWidget*, const tabulon::ZadostSouboru&) override { return {}; }
    std::optional<QFont> Pismo(QWidget*, const QFont&) override { return std::nullopt; }
    int Spustit(QDialog&) override { return QDialog::Rejected; }
    void OtevritAdresu(const QUrl&) override {}
};

void Merit(int delka, const QString& snimek) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("dlouhe.csv"));
    {
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly) || f.write(Soubor(delka)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(cesta));
            return;
        }
    }
    tabulon::THlavni okno(slozka.path());
    okno.resize(1000, 600);
    okno.show();
    Vykreslit(okno);
    QTableView& grid = *okno.Mrizka();

    QElapsedTimer t;
    t.start();
    okno.OtevritSoubor(cesta);
    Vykreslit(*grid.viewport());
    const double otevreni = Ms(t);

    // Around the long cell (model row 2, column 1): in, out and back, every step painted.
    grid.setFocus();
    grid.setCurrentIndex(okno.ModelMrizky()->index(1, 0));
    Vykreslit(*grid.viewport());
    const Qt::Key kroky[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up,
                             Qt::Key_Down, Qt::Key_Down, Qt::Key_Up,   Qt::Key_Left, Qt::Key_Right};
    double soucet = 0, nejdele = 0;
    for (const Qt::Key k : kroky) {
        t.restart();
        QTest::keyClick(&grid, k);
        Vykreslit(*grid.viewport());
        const double ms = Ms(t);
        soucet += ms;
        nejdele = std::max(nejdele, ms);
    }
    const auto kroku = static_cast<double>(std::size(kroky));
    const double prumer = soucet / kroku;

    t.restart();
    okno.findChild<QAction*>(QStringLiteral("Akce_MaxSirka"))->trigger();
    Vykreslit(*grid.viewport());
    const double sirka = Ms(t);
    const int sirkaSloupce = grid.columnWidth(1);

    // Moving next to the long cell once it is wide.
    double nejdelePoSirce = 0;
    grid.setCurrentIndex(okno.ModelMrizky()->index(1, 0));
    for (const Qt::Key k : kroky) {
        t.restart();
        QTest::keyClick(&grid, k);
        Vykreslit(*grid.viewport());
        nejdelePoSirce = std::max(nejdelePoSirce, Ms(t));
    }

    // F2 on the long cell: the editor open and painted.
    grid.setCurrentIndex(okno.ModelMrizky()->index(2, 1));
    Vykreslit(*grid.viewport());
    t.restart();
    QTest::keyClick(&grid, Qt::Key_F2);
    const QPointer<QWidget> editor = grid.indexWidget(grid.currentIndex());
    if (editor) Vykreslit(*editor);
    const double f2 = Ms(t);
    const bool otevreno = editor && editor->isVisible();

    // Ctrl+End, a key typed at the end of the value and Enter: the edit stored and the editor closed.
    double psani = 0;
    if (editor) {
        t.restart();
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        if (editor) QTest::keyClick(editor, Qt::Key_Z);
        Vykreslit(*grid.viewport());
        psani = Ms(t);
    }
    t.restart();
    if (editor) QTest::keyClick(editor, Qt::Key_Return);
    Vykreslit(*grid.viewport());
    const double enter = Ms(t);
    const std::size_t ulozeno = okno.Dok().Data().Pole(2, 3).size();

    // Again, a key typed and Esc: the value put back.
    grid.setCurrentIndex(okno.ModelMrizky()->index(2, 1));
    QTest::keyClick(&grid, Qt::Key_F2);
    double esc = 0;
    if (const QPointer<QWidget> znovu = grid.indexWidget(grid.currentIndex())) {
        QTest::keyClick(znovu, Qt::Key_Home, Qt::ControlModifier);
        if (znovu) QTest::keyClick(znovu, Qt::Key_Q);
        t.restart();
        if (znovu) QTest::keyClick(znovu, Qt::Key_Escape);
        Vykreslit(*grid.viewport());
        esc = Ms(t);
    }

    // Across the wide column to its end and back, painted at each end.
    t.restart();
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    Vykreslit(*grid.viewport());
    grid.horizontalScrollBar()->setValue(0);
    Vykreslit(*grid.viewport());
    const double posun = Ms(t);

    t.restart();
    okno.findChild<QAction*>(QStringLiteral("Akce_MinSirka"))->trigger();
    Vykreslit(*grid.viewport());
    const double vychozi = Ms(t);

    std::printf("value_chars %d\n", delka);
    std::printf("  open_to_painted_ms   %9.1f\n", otevreni);
    std::printf("  cell_move_mean_ms    %9.1f  (max %.1f, %d moves)\n", prumer, nejdele,
                static_cast<int>(kroku));
    std::printf("  f2_editor_shown_ms   %9.1f  (%s)\n", f2, otevreno ? "open" : "not open");
    std::printf("  ctrl_end_typed_ms    %9.1f\n", psani);
    std::printf("  enter_committed_ms   %9.1f  (cell %zu bytes, typed value %d)\n", enter, ulozeno, delka + 1);
    std::printf("  esc_reverted_ms      %9.1f\n", esc);
    std::printf("  scroll_wide_column_ms %8.1f\n", posun);
    std::printf("  default_widths_ms    %9.1f\n", vychozi);
    std::printf("  widths_by_content_ms %9.1f  (column %d px)\n", sirka, sirkaSloupce);
    std::printf("  cell_move_wide_max_ms %8.1f\n", nejdelePoSirce);
    std::fflush(stdout);
    if (!snimek.isEmpty()) {
        grid.setCurrentIndex(okno.ModelMrizky()->index(2, 1));
        Vykreslit(okno);
        okno.grab().save(snimek);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabulon"));
    BezDialogu bezDialogu;
    tabulon::NastavitDialogy(&bezDialogu);
    QStringList argumenty = QCoreApplication::arguments();
    argumenty.removeFirst();
    QString snimek;
    if (const qsizetype i = argumenty.indexOf(QStringLiteral("--snimek")); i >= 0 && i + 1 < argumenty.size()) {
        snimek = argumenty.at(i + 1);
        argumenty.remove(i, 2);
    }
    if (argumenty.isEmpty()) argumenty = {QStringLiteral("1000000"), QStringLiteral("5000000")};
    for (const QString& a : argumenty) Merit(a.toInt(), a == argumenty.last() ? snimek : QString());
    return 0;
}
