// Copy and paste of cells through the real window and the real clipboard: a range copied as
// tab-separated lines, quoted as spreadsheets quote, a paste that overwrites, adds records and is
// cut at the last field, the refusals, one undo step, and the cell editor's own Ctrl+C and Ctrl+V.

#include <QClipboard>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

#include "Prostredi.h"

using namespace tabulon;
using test::Precist;
using test::Prostredi;
using test::W;

namespace {

const QByteArray kSoubor = W(QStringLiteral("Jméno|Obec|Pozn\r\nCyril|Zlín|\"a\"\r\nAnna|Brno|\r\nBořek|Aš|x\r\n"));

void Otevrit(Prostredi& p) {
    p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kSoubor));
    p.okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
    p.okno->Mrizka()->setFocus();
}

void Klavesa(Prostredi& p, Qt::Key klavesa) { QTest::keyClick(p.okno->Mrizka(), klavesa, Qt::ControlModifier); }

/// Selects cells (fields c1..c2, records r1..r2, 1-based) as a drag would, the first one current.
void Vybrat(Prostredi& p, int c1, int r1, int c2, int r2) {
    QItemSelectionModel* vyber = p.okno->Mrizka()->selectionModel();
    const QModelIndex prvni = p.okno->ModelMrizky()->index(r1 - 1, c1 - 1);
    vyber->setCurrentIndex(prvni, QItemSelectionModel::ClearAndSelect);
    vyber->select(QItemSelection(prvni, p.okno->ModelMrizky()->index(r2 - 1, c2 - 1)), QItemSelectionModel::Select);
}

QString Schranka() { return QGuiApplication::clipboard()->text(); }

/// The selected cells' bounding box as "c1,r1-c2,r2" (1-based) and the count of cells.
QString Vyber(Prostredi& p) {
    const QModelIndexList bunky = p.okno->Mrizka()->selectionModel()->selectedIndexes();
    int r1 = 1 << 30, r2 = -1, c1 = 1 << 30, c2 = -1;
    for (const QModelIndex& i : bunky) {
        r1 = std::min(r1, i.row() + 1);
        r2 = std::max(r2, i.row() + 1);
        c1 = std::min(c1, i.column() + 1);
        c2 = std::max(c2, i.column() + 1);
    }
    return QStringLiteral("%1,%2-%3,%4 (%5)").arg(c1).arg(r1).arg(c2).arg(r2).arg(bunky.size());
}

QStringList Cisla(Prostredi& p) {
    QStringList c;
    for (int r = 1; r <= p.okno->ModelMrizky()->rowCount(); ++r)
        c << p.okno->ModelMrizky()->headerData(r - 1, Qt::Vertical).toString();
    return c;
}

} // namespace

class TestSchranka : public QObject {
    Q_OBJECT
private slots:
    void prikazyVMenu() {
        Prostredi p;
        QAction* kopirovat = p.Akce("Akce_KopirovatBunky");
        QAction* vlozit = p.Akce("Akce_Vlozit");
        QCOMPARE(kopirovat->shortcut(), QKeySequence(QKeySequence::Copy));
        QCOMPARE(vlozit->shortcut(), QKeySequence(QKeySequence::Paste));
        QCOMPARE(kopirovat->property("kategorie").toString(), QStringLiteral("Upravy"));
        QMenu* upravy = p.okno->menuBar()->actions().at(1)->menu();
        const int poradi = static_cast<int>(upravy->actions().indexOf(p.Akce("Akce_Kopirovat")));
        QCOMPARE(upravy->actions().at(poradi + 1), kopirovat);
        QCOMPARE(upravy->actions().at(poradi + 2), vlozit);
        // Nothing to copy from or paste into without a document.
        QVERIFY(!kopirovat->isEnabled() && !vlozit->isEnabled());
        Otevrit(p);
        QVERIFY(kopirovat->isEnabled() && vlozit->isEnabled());
        p.Akce("Akce_ZavritDatabazi")->trigger();
        QVERIFY(!kopirovat->isEnabled() && !vlozit->isEnabled());
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // Ctrl+C on the grid copies the whole range, not the view's one current cell.
    void kopirovaniRozsahu() {
        Prostredi p;
        Otevrit(p);
        QGuiApplication::clipboard()->clear();
        Vybrat(p, 2, 1, 3, 3);
        Klavesa(p, Qt::Key_C);
        QCOMPARE(Schranka(), QStringLiteral("Zlín\t\"\"\"a\"\"\"\nBrno\t\nAš\tx\n"));  // "a" quoted as spreadsheets do
        // The current cell alone when nothing else is selected: an arrow key leaves only it.
        QTest::keyClick(p.okno->Mrizka(), Qt::Key_Down);
        Klavesa(p, Qt::Key_C);
        QCOMPARE(Schranka(), QStringLiteral("Brno\n"));
        p.okno->Mrizka()->clearSelection();
        Klavesa(p, Qt::Key_C);
        QCOMPARE(Schranka(), QStringLiteral("Brno\n"));
        // Selected from the bottom right up: the same box.
        p.okno->Mrizka()->selectionModel()->setCurrentIndex(p.okno->ModelMrizky()->index(2, 2), QItemSelectionModel::ClearAndSelect);
        p.okno->Mrizka()->selectionModel()->select(QItemSelection(p.okno->ModelMrizky()->index(1, 0), p.okno->ModelMrizky()->index(2, 2)),
                                                QItemSelectionModel::Select);
        Klavesa(p, Qt::Key_C);
        QCOMPARE(Schranka(), QStringLiteral("Anna\tBrno\t\nBořek\tAš\tx\n"));
        // The record copy stays as it was: one record, no line end.
        QTest::keyClick(p.okno->Mrizka(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(Schranka(), QStringLiteral("Bořek\tAš\tx"));
        QCOMPARE(p.okno->Dok().PocetKroku(), std::size_t(0));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void vlozeniPrepiseAPridaZaznamy() {
        Prostredi p;
        Otevrit(p);
        QGuiApplication::clipboard()->setText(QStringLiteral("Plzeň\t1 €\r\nKolín\t\r\nÚstí\t\"3\" ks\r\n"));
        p.Prejit(2, 2);
        Klavesa(p, Qt::Key_V);
        QCOMPARE(p.Sloupec(2), (QStringList{QStringLiteral("Zlín"), QStringLiteral("Plzeň"), QStringLiteral("Kolín"),
                                            QStringLiteral("Ústí")}));
        QCOMPARE(p.Sloupec(3), (QStringList{"\"a\"", QStringLiteral("1 €"), "", "\"3\" ks"}));
        QCOMPARE(p.Sloupec(1), (QStringList{"Cyril", "Anna", QStringLiteral("Bořek"), ""}));
        QCOMPARE(Cisla(p), (QStringList{"1", "2", "3", "4"}));  // the new record numbered as "Nový záznam" does
        QCOMPARE(Vyber(p), QStringLiteral("2,2-3,4 (6)"));
        QCOMPARE(p.okno->AktualniRadek(), 2);
        QCOMPARE(p.okno->AktualniSloupec(), 2);
        QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("2 z 4"));
        QVERIFY(p.Akce("Akce_Ulozit")->isEnabled());
        QCOMPARE(test::Viditelny(p.Akce("Akce_Zpet")->text()), QStringLiteral("Zpět: Vložit ze schránky do pole Obec od záznamu 2"));

        // One Ctrl+Z takes the whole paste back, the added record too.
        Klavesa(p, Qt::Key_Z);
        QCOMPARE(p.okno->ModelMrizky()->rowCount(), 3);
        QCOMPARE(p.Sloupec(2), (QStringList{QStringLiteral("Zlín"), "Brno", QStringLiteral("Aš")}));
        QCOMPARE(p.Sloupec(3), (QStringList{"\"a\"", "", "x"}));
        QVERIFY(!p.Akce("Akce_Ulozit")->isEnabled());
        Klavesa(p, Qt::Key_Y);
        QCOMPARE(p.okno->ModelMrizky()->rowCount(), 4);
        p.Akce("Akce_Ulozit")->trigger();
        QCOMPARE(Precist(p.Cesta(QStringLiteral("a.csv"))),
                 W(QStringLiteral("Jméno|Obec|Pozn\r\nCyril|Zlín|\"a\"\r\nAnna|Plzeň|1 €\r\nBořek|Kolín|\r\n|Ústí|\"3\" ks\r\n")));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void prilisSirokeVlozeniHlasiPocet_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("1") << QStringLiteral("a\tb\tc\n") << QStringLiteral(": 1 hodnota byla vynechána.");
        QTest::newRow("3") << QStringLiteral("a\tb\tc\td\ne\tf\tg\n") << QStringLiteral(": 3 hodnoty byly vynechány.");
        QTest::newRow("5") << QStringLiteral("a\tb\tc\td\te\tf\tg\n") << QStringLiteral(": 5 hodnot bylo vynecháno.");
    }
    void prilisSirokeVlozeniHlasiPocet() {
        QFETCH(QString, text);
        QFETCH(QString, zprava);
        Prostredi p;
        Otevrit(p);
        QGuiApplication::clipboard()->setText(text);
        p.Prejit(2, 2);
        p.scenar.Zprava(QStringLiteral("Tabulon"), zprava);
        Klavesa(p, Qt::Key_V);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.Bunka(1, 2), QStringLiteral("Anna"));
        QCOMPARE(p.Bunka(2, 2), QStringLiteral("a"));
        QCOMPARE(p.Bunka(3, 2), QStringLiteral("b"));
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), 3);
        QVERIFY(Vyber(p).startsWith(QStringLiteral("2,2-3,")));
        QCOMPARE(p.okno->Dok().PocetKroku(), std::size_t(1));
    }

    // A single value the file cannot hold refuses the whole paste with the cell editor's message.
    void odmitnuteVlozeni_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("outside windows-1250") << QStringLiteral("a\tb\nc\t☺\n") << QStringLiteral("Znaky „☺“ nelze");
        QTest::newRow("separator") << QStringLiteral("a\tb\nc\td|e\n") << QStringLiteral("oddělovač polí souboru: Svislá čára");
        QTest::newRow("lone CR") << QStringLiteral("a\rb\n") << QStringLiteral("konec řádku");
        // A spreadsheet's cell with a TAB and a line break: one value, which no file can hold.
        QTest::newRow("quoted line break") << QStringLiteral("x\t\"a\tb\nc\"\n") << QStringLiteral("konec řádku");
    }
    void odmitnuteVlozeni() {
        QFETCH(QString, text);
        QFETCH(QString, zprava);
        Prostredi p;
        Otevrit(p);
        QGuiApplication::clipboard()->setText(text);
        p.Prejit(2, 3);
        p.scenar.Zprava(QStringLiteral("Upozornění"), zprava);
        Klavesa(p, Qt::Key_V);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(p.scenar.zpravy.last().text.endsWith(QStringLiteral("Nic nebylo vloženo.")));
        QCOMPARE(p.okno->ModelMrizky()->rowCount(), 3);
        QCOMPARE(p.Sloupec(2), (QStringList{QStringLiteral("Zlín"), "Brno", QStringLiteral("Aš")}));
        QCOMPARE(p.Sloupec(1), (QStringList{"Cyril", "Anna", QStringLiteral("Bořek")}));
        QCOMPARE(p.okno->Dok().PocetKroku(), std::size_t(0));
        QVERIFY(!p.okno->Dok().Zmeneno());
    }

    // In the open cell editor Ctrl+C and Ctrl+V are the line editor's: its text, not the cells.
    void editorMaSvojeKopirovaniAVlozeni() {
        Prostredi p;
        Otevrit(p);
        p.Prejit(2, 2);
        QTest::keyClick(p.okno->Mrizka(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(p.okno->Mrizka()->indexWidget(p.okno->ModelMrizky()->index(1, 1)));
        QVERIFY(editor);
        QVERIFY(!p.Akce("Akce_KopirovatBunky")->isEnabled() && !p.Akce("Akce_Vlozit")->isEnabled());
        editor->setSelection(1, 2);
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Schranka(), QStringLiteral("rn"));
        QGuiApplication::clipboard()->setText(QStringLiteral("Ná"));
        editor->setCursorPosition(0);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editor->text(), QStringLiteral("NáBrno"));
        QCOMPARE(p.Bunka(1, 2), QStringLiteral("Anna"));  // no cell pasted into
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(p.Bunka(2, 2), QStringLiteral("Brno"));
        QVERIFY(p.Akce("Akce_KopirovatBunky")->isEnabled() && p.Akce("Akce_Vlozit")->isEnabled());
        QCOMPARE(p.okno->Dok().PocetKroku(), std::size_t(0));
    }

    // A TAB inside a value of a '|' file is copied quoted, as spreadsheets write it, and pastes
    // back into one cell; a spreadsheet's quoted cell with a TAB is one cell too.
    void hodnotaSTabulatoremTamAZpet() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("t.csv"), "a|b\tc|\r\n"), 0, false);
        p.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
        p.okno->Mrizka()->setFocus();
        p.Prejit(1, 2);
        Klavesa(p, Qt::Key_C);
        QCOMPARE(Schranka(), QStringLiteral("\"b\tc\"\n"));
        p.Prejit(1, 1);
        Klavesa(p, Qt::Key_V);
        QCOMPARE(p.Bunka(1, 1), QStringLiteral("b\tc"));
        QCOMPARE(p.Bunka(2, 1), QStringLiteral("b\tc"));
        QCOMPARE(p.Bunka(3, 1), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("\"Praha\tKarlín\"\t\"\"\"x\"\" y\"\r\n"));
        p.Prejit(1, 2);
        Klavesa(p, Qt::Key_V);
        QCOMPARE(p.Bunka(2, 1), QStringLiteral("Praha\tKarlín"));
        QCOMPARE(p.Bunka(3, 1), QStringLiteral("\"x\" y"));
        QCOMPARE(p.okno->ModelMrizky()->rowCount(), 1);
        p.Akce("Akce_Ulozit")->trigger();
        QCOMPARE(Precist(p.Cesta(QStringLiteral("t.csv"))), W(QStringLiteral("b\tc|Praha\tKarlín|\"x\" y\r\n")));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // What the window copies pastes back the same, quotes and empty cells included.
    void kopieAVlozeniTamAZpet() {
        Prostredi p;
        Otevrit(p);
        Vybrat(p, 1, 1, 3, 3);
        Klavesa(p, Qt::Key_C);
        p.Prejit(3, 1);
        Klavesa(p, Qt::Key_V);
        QCOMPARE(p.okno->ModelMrizky()->rowCount(), 5);
        QCOMPARE(p.Sloupec(3), (QStringList{"\"a\"", "", "\"a\"", "", "x"}));
        QCOMPARE(p.Sloupec(1), (QStringList{"Cyril", "Anna", "Cyril", "Anna", QStringLiteral("Bořek")}));
        QCOMPARE(Cisla(p), (QStringList{"1", "2", "3", "4", "5"}));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }
};

QTEST_MAIN(TestSchranka)
#include "test_schranka.moc"
