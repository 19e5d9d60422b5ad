// Very long values through the real main window: the grid shows their beginning with a mark,
// the width commands measure that beginning, and editing and saving keep every byte.

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QTableView>
#include <cmath>

#include "EditorBunky.h"
#include "Prostredi.h"

using namespace tabulon;
using test::Precist;
using test::Prostredi;

namespace {

// Printable ASCII that repeats with a period no prefix length divides, so a cut in the wrong
// place shows.
QByteArray Dlouha(qsizetype delka) {
    static const char kVzor[] = "Lorem ipsum dolor sit amet, 0123456789; ";
    QByteArray b(delka, Qt::Uninitialized);
    for (qsizetype i = 0; i < delka; ++i) b[i] = kVzor[i % (sizeof kVzor - 1)];
    return b;
}

QString Zobrazeno(const QByteArray& hodnota) {
    const auto k = static_cast<qsizetype>(kZobrazenychZnaku);
    if (hodnota.size() <= k) return QString::fromLatin1(hodnota);
    return QString::fromLatin1(hodnota.left(k)) + QChar(u'\u2026');
}

int SirkaPole(const QString& cesta, int sloupec, bool zahlavi = true) {
    Prostredi p;
    p.Otevrit(cesta, 0, zahlavi);
    p.Akce("Akce_MaxSirka")->trigger();
    return p.okno->Mrizka()->columnWidth(sloupec);
}

} // namespace

class TestDlouhe : public QObject {
    Q_OBJECT
private slots:
    void zobrazeniAUlozeni_data() {
        QTest::addColumn<qsizetype>("delka");
        const auto k = static_cast<qsizetype>(kZobrazenychZnaku);
        QTest::newRow("short") << qsizetype(12);
        QTest::newRow("as long as shown") << k;
        QTest::newRow("one more") << k + 1;
        QTest::newRow("5 MB") << qsizetype(5'000'000);
    }
    void zobrazeniAUlozeni() {
        // The grid, the header, the status bar and the width by field name show the value's
        // beginning and the mark; the edit role and the saved file hold the value whole.
        QFETCH(qsizetype, delka);
        const QByteArray hodnota = Dlouha(delka);
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), "N|" + hodnota + "\r\na|" + hodnota + "\r\nb|x\r\n");
        p.Otevrit(cesta);
        const QModelIndex bunka = p.okno->ModelMrizky()->index(0, 1);
        QCOMPARE(bunka.data(Qt::DisplayRole).toString(), Zobrazeno(hodnota));
        QCOMPARE(p.okno->ModelMrizky()->headerData(1, Qt::Horizontal).toString(), Zobrazeno(hodnota));
        QCOMPARE(bunka.data(Qt::EditRole).toString().toLatin1(), hodnota);
        p.Prejit(1, 2);
        QCOMPARE(p.Panel("Panel2")->text(), QStringLiteral("2  ") + Zobrazeno(hodnota));
        p.Akce("Akce_MaxSirkaZahlavi")->trigger();
        QCOMPARE(p.okno->Mrizka()->columnWidth(1), QFontMetrics(p.okno->Mrizka()->font()).horizontalAdvance(Zobrazeno(hodnota)) + 5);

        QVERIFY(p.okno->ModelMrizky()->setData(p.okno->ModelMrizky()->index(1, 1), QStringLiteral("y")));
        p.okno->Ulozit();
        QCOMPARE(Precist(cesta), "N|" + hodnota + "\r\na|" + hodnota + "\r\nb|y\r\n");
    }

    void sirkaPodleObsahuDlouhych() {
        // Long values widen their column to their shown part, however long they are; the
        // other columns keep the width of their values.
        const QByteArray dlouha = Dlouha(150'000), obri = Dlouha(5'000'000);
        Prostredi p;
        const QString cesta =
            p.Soubor(QStringLiteral("a.csv"), "K|D|O\r\nkratka hodnota|" + dlouha + "|x\r\ny|z|" + obri + "\r\n");
        p.Otevrit(cesta);
        p.Akce("Akce_MaxSirka")->trigger();
        QTableView* grid = p.okno->Mrizka();
        const int zobrazeno = static_cast<int>(std::ceil(QFontMetricsF(grid->font()).horizontalAdvance(Zobrazeno(dlouha))));
        for (const int c : {1, 2}) {
            QVERIFY2(grid->columnWidth(c) >= zobrazeno + 5, qPrintable(QString::number(grid->columnWidth(c))));
            QVERIFY2(grid->columnWidth(c) <= zobrazeno + 20, qPrintable(QString::number(grid->columnWidth(c))));
        }
        QCOMPARE(grid->columnWidth(0), SirkaPole(p.Soubor(QStringLiteral("b.csv"), "K\r\nkratka hodnota\r\ny\r\n"), 0));
        QVERIFY(!p.okno->Dok().Zmeneno());
    }

    void editaceDlouheBunky_data() {
        QTest::addColumn<QByteArray>("hodnota");
        QTest::addColumn<QList<int>>("klavesy");  // keys with modifiers; a letter key types that letter
        QTest::addColumn<QByteArray>("ocekavano");
        const int konec = (Qt::ControlModifier | Qt::Key_End).toCombined(), zacatek = (Qt::ControlModifier | Qt::Key_Home).toCombined();
        // Beyond what a line editor holds by default: the line editor.
        const QByteArray radek = Dlouha(40'000);
        QTest::newRow("line: confirmed") << radek << QList<int>{Qt::Key_Return} << radek;
        QTest::newRow("line: typed at the end") << radek << QList<int>{Qt::Key_End, Qt::Key_Z, Qt::Key_Return}
                                                << radek + "z";
        QTest::newRow("line: typed at the start") << radek << QList<int>{Qt::Key_Home, Qt::Key_A, Qt::Key_Return}
                                                  << "a" + radek;
        QTest::newRow("line: typed, then Esc") << radek << QList<int>{Qt::Key_End, Qt::Key_Z, Qt::Key_Escape}
                                               << radek;
        // The wrapped editor of a long value.
        const QByteArray dlouha = Dlouha(kDlouhaHodnota + 100'000);
        QTest::newRow("long: confirmed") << dlouha << QList<int>{Qt::Key_Return} << dlouha;
        QTest::newRow("long: typed at the end") << dlouha << QList<int>{konec, Qt::Key_Z, Qt::Key_Return}
                                                << dlouha + "z";
        QTest::newRow("long: typed at the start") << dlouha << QList<int>{zacatek, Qt::Key_A, Qt::Key_Tab}
                                                  << "a" + dlouha;
        QByteArray zvlastni = dlouha;  // characters a text editor may treat as its own
        for (qsizetype i = 0; i < zvlastni.size(); i += 997) zvlastni[i] = "\t\xA0\x9A\x01\x85\x0B"[(i / 997) % 6];
        QTest::newRow("long: tabs, non-breaking spaces, controls") << zvlastni << QList<int>{konec, Qt::Key_Z, Qt::Key_Return}
                                                                   << zvlastni + "z";
        QTest::newRow("long: typed, then Esc") << dlouha << QList<int>{konec, Qt::Key_Z, Qt::Key_Escape} << dlouha;
        QTest::newRow("long: replaced by typing") << dlouha << QList<int>{Qt::Key_Q, Qt::Key_Return}
                                                  << QByteArray("q");
        // Across the editor's own paragraph breaks the keys work on the value's characters.
        for (const int krok : {999, 1000, 1001, 2000}) {
            QList<int> klavesy{zacatek};
            for (int i = 0; i < krok; ++i) klavesy << Qt::Key_Right;
            QTest::addRow("long: Backspace after %d", krok)
                << dlouha << (klavesy + QList<int>{Qt::Key_Backspace, Qt::Key_Tab})
                << QByteArray(dlouha).remove(krok - 1, 1);
            QTest::addRow("long: Delete after %d", krok)
                << dlouha << (klavesy + QList<int>{Qt::Key_Delete, Qt::Key_Tab})
                << QByteArray(dlouha).remove(krok, 1);
            QTest::addRow("long: typed after %d", krok)
                << dlouha << (klavesy + QList<int>{Qt::Key_X, Qt::Key_Tab})
                << QByteArray(dlouha).insert(krok, 'x');
        }
        QList<int> zpet{konec};
        for (int i = 0; i < 1500; ++i) zpet << Qt::Key_Left;
        QTest::newRow("long: typed 1500 back from the end")
            << dlouha << (zpet + QList<int>{Qt::Key_X, Qt::Key_Tab})
            << QByteArray(dlouha).insert(dlouha.size() - 1500, 'x');
        const QByteArray obri = Dlouha(5'000'000);
        QTest::newRow("5 MB: typed at the end") << obri << QList<int>{konec, Qt::Key_Z, Qt::Key_Return} << obri + "z";
    }
    void editaceDlouheBunky() {
        // F2 on a long cell, keys in its editor: the cell and the saved file hold exactly the
        // value with what was typed.
        QFETCH(QByteArray, hodnota);
        QFETCH(QList<int>, klavesy);
        QFETCH(QByteArray, ocekavano);
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), "N|M\r\na|" + hodnota + "\r\nb|c\r\n");
        p.Otevrit(cesta);
        QTableView* grid = p.okno->Mrizka();
        grid->setFocus();
        p.Prejit(1, 2);
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor == grid->indexWidget(grid->currentIndex()));
        for (const int k : klavesy) {
            const auto klavesa = static_cast<Qt::Key>(k & ~Qt::KeyboardModifierMask);
            if (klavesa >= Qt::Key_A && klavesa <= Qt::Key_Z) test::Napsat(editor, QString(QChar(u'a' + (klavesa - Qt::Key_A))));
            else QTest::keyClick(editor, klavesa, Qt::KeyboardModifiers(k & Qt::KeyboardModifierMask));
        }
        QCoreApplication::processEvents();  // Enter closes the editor through the event queue
        QVERIFY(!grid->indexWidget(grid->currentIndex()));
        QVERIFY(QByteArray::fromStdString(std::string(p.okno->Dok().Data().Pole(2, 1))) == ocekavano);
        p.okno->Ulozit();
        QVERIFY(Precist(cesta) == "N|M\r\na|" + ocekavano + "\r\nb|c\r\n");
    }

    void schrankaDlouheBunky() {
        // The wrapped editor's own paragraph breaks never reach the clipboard, and a pasted
        // line break is refused as the line editor's cell refuses it, the value kept.
        const QByteArray hodnota = Dlouha(kDlouhaHodnota + 10'000);
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), "N|M\r\na|" + hodnota + "\r\n"));
        QTableView* grid = p.okno->Mrizka();
        grid->setFocus();
        p.Prejit(1, 2);
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = grid->indexWidget(grid->currentIndex());
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 2500; ++i) QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromLatin1(hodnota.left(2500)));

        QTest::keyClick(editor, Qt::Key_Right);  // the selection's end
        QApplication::clipboard()->setText(QStringLiteral("x\ny"));
        p.scenar.Zprava(QStringLiteral("Upozornění"), QStringLiteral("Obsah buňky zůstal beze změny."));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(QByteArray::fromStdString(std::string(p.okno->Dok().Data().Pole(2, 1))) == hodnota);

        QApplication::clipboard()->setText(QStringLiteral("xy"));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(!grid->indexWidget(grid->currentIndex()));
        QVERIFY(QByteArray::fromStdString(std::string(p.okno->Dok().Data().Pole(2, 1))) == QByteArray(hodnota).insert(2500, "xy"));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }
};

QTEST_MAIN(TestDlouhe)
#include "test_dlouhe.moc"
