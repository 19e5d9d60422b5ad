// Undo and redo through the real window: Ctrl+Z and Ctrl+Y after a typed edit, a sort, a bulk
// edit and a column removal; the commands' texts and enabled states; the changed flag.

#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include "Prostredi.h"
#include "dialogs/HromadneUpravy_f.h"

using namespace tabulon;
using test::Precist;
using test::Prostredi;
using test::W;

namespace {

// Drives undo and redo in a real main window. Each test builds its own Prostredi, so no history
// passes from one to the next, and opens the same table of three records and two fields. It
// changes the table through commands, keys, a dialog or the document itself, then compares cells,
// current position, command texts and enabled states before and after stepping back and forth.
// Answers to dialogs are queued in p.scenar before the command that raises them, and
// scenar.Chyby() must be empty at the end.
const QByteArray kSoubor = W(QStringLiteral("Jméno|Obec\r\nCyril|Zlín\r\nAnna|Brno\r\nBořek|Aš\r\n"));

// Leaves the focus in the grid, where Klavesa sends its keys, and returns the path so that a test
// can compare the file on disk later. It does not wait for the window to become active; a test
// that opens a cell editor waits for that itself.
QString Otevrit(Prostredi& p) {
    const QString cesta = p.Soubor(QStringLiteral("a.csv"), kSoubor);
    p.Otevrit(cesta);
    p.okno->activateWindow();
    p.okno->Mrizka()->setFocus();
    return cesta;
}

// Ctrl is the default modifier, so Klavesa(p, Qt::Key_Z) is Ctrl+Z; a bare key such as F2 must
// pass Qt::NoModifier. Going through the keyboard tests the shortcut together with the command
// behind it.
void Klavesa(Prostredi& p, Qt::Key klavesa, Qt::KeyboardModifiers modifikatory = Qt::ControlModifier) {
    QTest::keyClick(p.okno->Mrizka(), klavesa, modifikatory);
}

} // namespace

class TestZpet : public QObject {
    Q_OBJECT
private slots:
    // Follows the two commands through their states: no file, file just opened, one step made,
    // undone, redone, and file closed.
    void prikazyVMenuANaListe() {
        Prostredi p;
        QAction* zpet = p.Akce("Akce_Zpet");
        QAction* znovu = p.Akce("Akce_Znovu");
        QCOMPARE(zpet->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        // The lists are compared in order, so Ctrl+Y must stay the first shortcut, which is the
        // one a menu shows.
        QCOMPARE(znovu->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                         QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
        // Menu and commands are found by position: the second menu of the bar must begin with
        // undo, redo and a separator. A command inserted above them breaks these checks.
        QMenu* upravy = p.okno->menuBar()->actions().at(1)->menu();
        QCOMPARE(upravy->actions().at(0), zpet);
        QCOMPARE(upravy->actions().at(1), znovu);
        QVERIFY(upravy->actions().at(2)->isSeparator());
        QVERIFY(p.okno->findChild<QToolBar*>(QStringLiteral("ToolBar1"))->actions().contains(zpet));
        QVERIFY(!zpet->isEnabled() && !znovu->isEnabled());

        Otevrit(p);
        QVERIFY(!zpet->isEnabled() && !znovu->isEnabled());
        QCOMPARE(zpet->text(), QStringLiteral("&Zpět"));
        p.Prejit(2, 2);
        p.Akce("Akce_OdstranitZaznam")->trigger();
        QVERIFY(zpet->isEnabled() && !znovu->isEnabled());
        // The text carries the number the record had when it was removed. The menu text has an
        // accelerator mark, the tooltip has none.
        QCOMPARE(zpet->text(), QStringLiteral("&Zpět: Odstranit záznam 2"));
        QCOMPARE(zpet->toolTip(), QStringLiteral("Zpět: Odstranit záznam 2"));
        // The removal was the single step, so undoing it leaves nothing further to undo and one
        // step to redo.
        Klavesa(p, Qt::Key_Z);
        QCOMPARE(p.Sloupec(1), (QStringList{"Cyril", "Anna", QStringLiteral("Bořek")}));
        QCOMPARE(p.okno->AktualniRadek(), 2);  // where the record came back
        QVERIFY(!zpet->isEnabled() && znovu->isEnabled());
        QCOMPARE(znovu->text(), QStringLiteral("Z&novu: Odstranit záznam 2"));
        // Undoing back to the state that was opened clears the changed flag, so there is nothing
        // to save.
        QVERIFY(!p.okno->Dok().Zmeneno() && !p.Akce("Akce_Ulozit")->isEnabled());
        // Redo by its second shortcut, Ctrl+Shift+Z.
        Klavesa(p, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(p.Sloupec(1), (QStringList{"Cyril", QStringLiteral("Bořek")}));
        QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("2 z 2"));
        QVERIFY(p.okno->Dok().Zmeneno() && p.Akce("Akce_Ulozit")->isEnabled());

        // A field name with '&' shows as it is, not as an accelerator.
        p.okno->Dok().ZmenitNazvy({"A&B", "Obec"}, true);
        // The document was changed directly, not by a command of the window, so the test refreshes
        // the window's state before it reads the command's text.
        p.okno->ObnovitStav();
        QCOMPARE(zpet->text(), QStringLiteral("&Zpět: Upravit názvy polí"));
        p.okno->Dok().Setridit(1);
        p.okno->ObnovitStav();
        // Qt takes a single '&' in an action's text as the accelerator mark, so field A&B must be
        // written A&&B there. The tooltip is compared with the plain name.
        QCOMPARE(zpet->text(), QStringLiteral("&Zpět: Setřídit podle pole A&&B"));
        QCOMPARE(zpet->toolTip(), QStringLiteral("Zpět: Setřídit podle pole A&B"));

        // Closing empties the history.
        p.okno->Dok().Ulozit(NaCestu(p.Cesta(QStringLiteral("b.csv"))));
        // The save just before leaves no unsaved changes; with some, closing would ask a question
        // that has no scripted answer here.
        p.Akce("Akce_ZavritDatabazi")->trigger();
        QVERIFY(!zpet->isEnabled() && !znovu->isEnabled());
        QCOMPARE(zpet->text(), QStringLiteral("&Zpět"));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void upravaBunky() {
        Prostredi p;
        const QString cesta = Otevrit(p);
        QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
        p.Prejit(2, 2);
        Klavesa(p, Qt::Key_F2, Qt::NoModifier);
        // Prejit and Bunka count records and fields from 1, the model counts from 0: record 2,
        // field 2 is index (1, 1). The cast gives null when F2 opened no line editor.
        auto* editor = qobject_cast<QLineEdit*>(p.okno->Mrizka()->indexWidget(p.okno->ModelMrizky()->index(1, 1)));
        QVERIFY(editor);
        // While typing, Ctrl+Z is the editor's own: the window's commands are off.
        QVERIFY(!p.Akce("Akce_Zpet")->isEnabled());
        editor->selectAll();
        test::Napsat(editor, QStringLiteral("Ostrava"));
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p.Bunka(2, 2), QStringLiteral("Brno"));  // the typing taken back, by the editor
        // Typing and the editor's own undo leave the document's history alone; a step appears once
        // the edit is finished.
        QCOMPARE(p.okno->Dok().PocetKroku(), std::size_t(0));
        test::Napsat(editor, QStringLiteral("Ostrava"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the view closes its editor after the key
        QCOMPARE(p.Bunka(2, 2), QStringLiteral("Ostrava"));
        // Seven keys typed, one step.
        QCOMPARE(p.okno->Dok().PocetKroku(), std::size_t(1));
        QCOMPARE(test::Viditelny(p.Akce("Akce_Zpet")->text()), QStringLiteral("Zpět: Upravit pole Obec záznamu 2"));
        // Moves away first, so that the position checks below prove that undo itself returns to
        // the changed cell.
        p.Prejit(1, 1);
        Klavesa(p, Qt::Key_Z);
        QCOMPARE(p.Bunka(2, 2), QStringLiteral("Brno"));
        QCOMPARE(p.okno->AktualniRadek(), 2);
        QCOMPARE(p.okno->AktualniSloupec(), 2);
        QVERIFY(!p.Akce("Akce_Ulozit")->isEnabled());
        Klavesa(p, Qt::Key_Y);
        QCOMPARE(p.Bunka(2, 2), QStringLiteral("Ostrava"));

        // Saved, then undone: the file's state is gone from the table, so it counts as changed.
        Klavesa(p, Qt::Key_S);
        QCOMPARE(Precist(cesta), W(QStringLiteral("Jméno|Obec\r\nCyril|Zlín\r\nAnna|Ostrava\r\nBořek|Aš\r\n")));
        QVERIFY(!p.Akce("Akce_Ulozit")->isEnabled());
        // The save moved the unchanged point to the state after the edit. Undo now leads away from
        // it and enables saving, and redo leads back to it and disables saving again.
        Klavesa(p, Qt::Key_Z);
        QVERIFY(p.Akce("Akce_Ulozit")->isEnabled());
        Klavesa(p, Qt::Key_Y);
        QVERIFY(!p.Akce("Akce_Ulozit")->isEnabled());

        // Esc takes the cell back and leaves no step.
        Klavesa(p, Qt::Key_F2, Qt::NoModifier);
        // The first editor was closed by Return, so the old pointer must not be reused; the new
        // one is looked up at the current cell.
        editor = qobject_cast<QLineEdit*>(p.okno->Mrizka()->indexWidget(p.okno->Mrizka()->currentIndex()));
        QVERIFY(editor);
        test::Napsat(editor, QStringLiteral("xyz"));
        // An unfinished edit already counts as a change, before any step exists for it.
        QVERIFY(p.Akce("Akce_Ulozit")->isEnabled());
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(p.Bunka(2, 2), QStringLiteral("Ostrava"));
        // The step on top is still the earlier edit to Ostrava.
        QCOMPARE(test::Viditelny(p.Akce("Akce_Zpet")->text()), QStringLiteral("Zpět: Upravit pole Obec záznamu 2"));
        QVERIFY(!p.Akce("Akce_Ulozit")->isEnabled());
        QVERIFY(p.Akce("Akce_Zpet")->isEnabled());
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void setriditASirky() {
        Prostredi p;
        Otevrit(p);
        // Two different widths, so that the checks below can tell which column received which.
        p.okno->Mrizka()->setColumnWidth(0, 77);
        p.okno->Mrizka()->setColumnWidth(1, 55);
        p.Prejit(3, 2);
        p.Akce("Akce_Setridit")->trigger();
        QCOMPARE(p.Sloupec(2), (QStringList{QStringLiteral("Aš"), "Brno", QStringLiteral("Zlín")}));
        // Column 0 gives the records' numbers, which travel with them: Aš came from record 3, Brno
        // from 2 and Zlín from 1.
        QCOMPARE(p.Sloupec(0), (QStringList{"3", "2", "1"}));
        QCOMPARE(test::Viditelny(p.Akce("Akce_Zpet")->text()), QStringLiteral("Zpět: Setřídit podle pole Obec"));
        // Leaves field 2, so that the check after the undo shows the current field being set back.
        p.Prejit(1, 1);
        Klavesa(p, Qt::Key_Z);
        QCOMPARE(p.Sloupec(2), (QStringList{QStringLiteral("Zlín"), "Brno", QStringLiteral("Aš")}));
        QCOMPARE(p.Sloupec(0), (QStringList{"1", "2", "3"}));
        QCOMPARE(p.okno->AktualniSloupec(), 2);  // the field sorted by
        QVERIFY(!p.okno->Dok().Zmeneno());

        // A removed column comes back with its width; the other keeps its own.
        p.Prejit(1, 1);
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Opravdu chcete odstranit aktuální sloupec \"Jméno\"?"),
                        QMessageBox::Yes);
        p.Akce("Akce_OdstranitSloupec")->trigger();
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), 1);
        // Obec has moved to column 0 after the removal, so this changes its width from 55 to 66
        // between the removal and its undo.
        p.okno->Mrizka()->setColumnWidth(0, 66);
        Klavesa(p, Qt::Key_Z);
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), 2);
        QCOMPARE(p.okno->ModelMrizky()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Jméno"));
        QCOMPARE(p.Sloupec(1), (QStringList{"Cyril", "Anna", QStringLiteral("Bořek")}));
        // Jméno returns with the 77 it had when removed. Obec is column 1 again and keeps the
        // later 66; putting back all widths from before the removal would give 55.
        QCOMPARE(p.okno->Mrizka()->columnWidth(0), 77);
        QCOMPARE(p.okno->Mrizka()->columnWidth(1), 66);
        QCOMPARE(p.okno->AktualniSloupec(), 1);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void hromadnaUprava() {
        Prostredi p;
        const QString cesta = Otevrit(p);
        p.Prejit(1, 2);
        // The callback works in the open dialog. Each Tl_Ok applies one edit and leaves the dialog
        // open for the next, and Tl_Storno then closes it without taking back what was applied.
        p.scenar.Dialog(QStringLiteral("THromadneUpravy"), [](QDialog& d) {
            auto& h = static_cast<THromadneUpravy&>(d);
            h.ZobrazitStranu(StranaUprav::Vlozit);
            h.PridatRetezec->setText(QStringLiteral("město "));
            h.Tl_Ok->click();
            h.ZobrazitStranu(StranaUprav::Zkratit);
            h.Delka->setText(QStringLiteral("9"));
            h.Tl_Ok->click();
            h.Tl_Storno->click();
            return d.result();
        });
        p.Akce("Akce_HromadneUpravy")->trigger();
        // Inserting gives "město Zlín", 10 characters, which cutting to 9 turns into "město Zlí".
        // "město Aš" has 8 and stays whole.
        QCOMPARE(p.Sloupec(2), (QStringList{QStringLiteral("město Zlí"), QStringLiteral("město Brn"),
                                             QStringLiteral("město Aš")}));
        QCOMPARE(test::Viditelny(p.Akce("Akce_Zpet")->text()), QStringLiteral("Zpět: Hromadná úprava pole Obec: Zkrátit"));
        // Two edits made in one visit to the dialog are two steps, so the first undo takes back
        // the cutting alone.
        Klavesa(p, Qt::Key_Z);
        QCOMPARE(p.Sloupec(2), (QStringList{QStringLiteral("město Zlín"), QStringLiteral("město Brno"),
                                             QStringLiteral("město Aš")}));
        QCOMPARE(test::Viditelny(p.Akce("Akce_Zpet")->text()), QStringLiteral("Zpět: Hromadná úprava pole Obec: Vložit"));
        Klavesa(p, Qt::Key_Z);
        QVERIFY(!p.Akce("Akce_Zpet")->isEnabled());
        QVERIFY(!p.Akce("Akce_Ulozit")->isEnabled());
        p.okno->Dok().Ulozit(NaCestu(p.Cesta(QStringLiteral("b.csv"))));
        QCOMPARE(Precist(p.Cesta(QStringLiteral("b.csv"))), kSoubor);
        // Saving the undone state must keep the steps ahead of it: both edits can still be redone.
        Klavesa(p, Qt::Key_Y);
        Klavesa(p, Qt::Key_Y);
        QCOMPARE(p.Sloupec(2).at(0), QStringLiteral("město Zlí"));
        // The save went to b.csv, so the opened file still has its first content.
        QCOMPARE(Precist(cesta), kSoubor);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }
};

QTEST_MAIN(TestZpet)
#include "test_zpet.moc"
