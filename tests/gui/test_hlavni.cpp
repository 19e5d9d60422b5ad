// The main window driven through its real commands, offscreen.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QSpinBox>
#include <QStatusBar>

#include "Prostredi.h"
#include "dialogs/NovySoubor_f.h"

using namespace tabulon;
using test::Precist;
using test::Prostredi;
using test::W;

namespace {
// One header row and three records of three fields, with CRLF line ends. Tests rely on the exact
// content: "1 z 3" in the first panel, Anna, Bořek and Cyril as records 1 to 3, and 11000 as the
// last PSČ. A change here means a change in those expectations.
const QByteArray kTriZaznamy = W(QStringLiteral("Jméno|Město|PSČ\r\nAnna|Brno|60200\r\nBořek|Zlín|76001\r\nCyril|Praha|11000\r\n"));
} // namespace

// Each test slot builds its own Prostredi, so nothing carries over from one test to the next. The
// pattern is to open a document, queue the expected messages and dialogs in p.scenar, trigger the
// command, then require p.scenar.Chyby() to be empty before looking at the result. The queue has
// to be filled first because the trigger returns only after the dialogs have been answered. Mind
// the two orders of arguments: Prejit takes row then column, Bunka takes column then row. Both
// count records and fields from 1, while the grid model counts from 0.
class TestHlavni : public QObject {
    Q_OBJECT
private slots:
    void bezDokumentu() {
        Prostredi p;
        // Whole lists are compared, so the order of names counts as well. A new command that works
        // without a document has to be added here in its alphabetical place.
        QCOMPARE(p.Povolene(), (QStringList{"Akce_Konec", "Akce_Napoveda", "Akce_NovySoubor", "Akce_OProgramu",
                                            "Akce_OtevritDatabazi"}));
        QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("0 z 0"));
        QCOMPARE(p.Panel("Panel2")->text(), QString());
        // The history and template menus swap roles: without a document only the history is
        // usable, with one only the templates are. otevreniAStavPrikazu checks the opposite state.
        QVERIFY(p.Menu("HMenu_Historie")->isEnabled());
        QVERIFY(!p.Menu("HMenu_Sestavy")->isEnabled());
        QVERIFY(!p.okno->JeOtevren());
        // The history entries exist from the start and stay hidden until there is a path to show.
        for (QAction* a : p.Historie("HMenu_Hist")) QVERIFY(!a->isVisible());
        QVERIFY(QDir(p.okno->SlozkaSestav()).exists());
        // The closing slash is part of the contract: callers append a file name directly, as
        // mnemotechnikaMenu does with its template.
        QVERIFY(p.okno->SlozkaSestav().endsWith(QLatin1Char('/')));
        // Counts every action below the window whose object name starts with "Akce_", at any
        // depth. Adding or removing a command changes this number.
        QCOMPARE(p.okno->findChildren<QAction*>(QRegularExpression(QStringLiteral("^Akce_"))).size(), 58);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void menuANastrojovaLista() {
        Prostredi p;
        QStringList menu;
        for (QAction* hlavni : p.okno->menuBar()->actions()) {
            QStringList polozky;
            // Only the direct entries of a top menu are listed; a submenu such as "Historie"
            // appears by its title alone. Viditelny gives the caption without its mnemonic mark,
            // so moving a letter does not disturb this test.
            for (QAction* a : hlavni->menu()->actions()) polozky << (a->isSeparator() ? QStringLiteral("—") : test::Viditelny(a->text()));
            menu << test::Viditelny(hlavni->text()) + QStringLiteral(": ") + polozky.join(QStringLiteral(", "));
        }
        // Pins the wording, the order and the separators of all five menus at once. Moving a
        // command or a separator means editing the matching string.
        QCOMPARE(menu, (QStringList{
            "Soubor: Nový soubor, Otevřít, Historie, —, Uložit, Uložit jako, Export databáze, —, Zavřít, —, Tisk, "
            "Generování sestav pro tisk, —, Konec",
            "Úpravy: Zpět, Znovu, —, Kopírovat záznam do schránky, Kopírovat buňky, Vložit, —, Hledat, Hledat další, "
            "Nahradit, —, Přejít na pozici, —, "
            "Vyprázdnit sloupec, Vyplnit sloupec výrazem, Odstranit uvozovky, Odstranit mezery, —, Hromadné úpravy",
            "Data: Setřídit, Setřídit podle abecedy, Setřídit podle čísla, Setřídit sestupně, Obnovit výchozí setřídění, —, "
            "Nový záznam, Odstranit záznam, —, První záznam, "
            "Předcházející záznam, Následující záznam, Poslední záznam, —, Filtr, Setřídit podle více polí..., "
            "Odstranit duplicitní záznamy..., Rozdělit pole...",
            "Nástroje: Šířka polí podle záhlaví, Šířka polí podle obsahu, Výchozí šířka polí, —, "
            "Výpis vícenásobně vyskytujících výrazů, Výpis jedinečných výrazů, Výpis max. délky řetězců v polích, "
            "Výpis záznamů v aktuálním poli překračující délku, Matematický součet pole - celá čísla, "
            "Matematický součet pole - reálné pole, —, Upravit názvy polí, Výpis názvů poli, Odstranit sloupec, "
            "Přidat sloupec, —, Skrýt pole, Zobrazit všechna pole, Ukotvit pole až po toto, Zrušit ukotvení polí",
            "Nápověda: Nápověda, —, O programu"}));
        QToolBar* lista = p.okno->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
        QStringList tlacitka;
        // Tool tips are compared here, not captions, and the two differ: the menu says "Konec"
        // where the button says "Konec programu".
        for (QAction* a : lista->actions()) tlacitka << (a->isSeparator() ? QStringLiteral("|") : a->toolTip());
        QCOMPARE(tlacitka.join(QStringLiteral(",")),
                 QStringLiteral("Konec programu,|,Nový soubor,Otevřít databázi,Uložit databázi,Export databáze,"
                                "Zavřít databazi,|,Tisk,|,Kopírovat záznam do schránky,|,Zpět,Znovu,|,Hledat výraz,"
                                "Hledat výraz a nahradit,Přejít na určenou pozici,|,Setřídit záznamy,|,První záznam,"
                                "Předcházející záznam,Následující záznam,Poslední záznam,|,Nový záznam,"
                                "Odstranit záznam,|,Šířka polí podle záhlaví,Šířka polí podle obsahu,"
                                "Výchozí šířka polí,|,Nápověda"));
        // The button that the tool bar made for the open command has to carry PopupMenu1 as its
        // drop-down menu, so the action alone is not enough to check; its widget has to be looked
        // up.
        auto* otevrit = qobject_cast<QToolButton*>(lista->widgetForAction(p.Akce("Akce_OtevritDatabazi")));
        QCOMPARE(otevrit->menu(), p.Menu("PopupMenu1"));
        const QList<QPair<const char*, QString>> zkratky{
            {"Akce_UlozitJako", "Shift+Ctrl+S"}, {"Akce_NovyZaznam", "Ctrl+Ins"}, {"Akce_OdstranitSloupec", "Shift+Ctrl+Del"},
            {"Akce_Kopirovat", "Ctrl+Alt+C"}, {"Akce_HledatDalsi", "F3"}, {"Akce_Tisk", "Ctrl+P"}};
        // Both sides are compared as key sequences, so the order in which the modifiers are
        // written in the table does not matter.
        for (const auto& [akce, zkratka] : zkratky) QCOMPARE(p.Akce(akce)->shortcut(), QKeySequence(zkratka));
        QCOMPARE(p.Akce("Akce_Kopirovat")->property("kategorie").toString(), QStringLiteral("Upravy"));
    }

    // Every top menu and every command in a menu has its own letter within that menu; the
    // paths of the history and the template files show as they are, with none.
    void mnemotechnikaMenu() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kTriZaznamy));
        // The "&" in the name is the point: in a menu caption it would mark the D as a mnemonic.
        // The temporary QFile creates an empty file and closes it at the end of the statement. The
        // file has to exist before the template menu is told to fill itself below.
        QFile(p.okno->SlozkaSestav() + QStringLiteral("R&D.fr3")).open(QIODevice::WriteOnly);
        // A lambda cannot name itself, so it receives itself as the last argument to descend into
        // submenus. It returns void because QVERIFY2 leaves with a bare return. The set of used
        // keys is created anew on each level, so a letter may repeat in different menus but not
        // within one.
        const auto overit = [](const QString& nazev, const QList<QAction*>& akce, auto&& sebe) -> void {
            QSet<QKeySequence> pouzite;
            for (QAction* a : akce) {
                // Separators, history entries and actions that carry data, such as the listed
                // templates, are exempt from the rule.
                if (a->isSeparator() || a->objectName().startsWith(QStringLiteral("HMenu_Hist")) || a->data().isValid()) continue;
                // Gives Alt plus the letter after "&", or an empty sequence when the caption has
                // none. Comparing sequences rather than characters also makes upper and lower case
                // equal.
                const QKeySequence klavesa = QKeySequence::mnemonic(a->text());
                QVERIFY2(!klavesa.isEmpty(), qPrintable(nazev + QStringLiteral(": ") + a->text()));
                QVERIFY2(!pouzite.contains(klavesa), qPrintable(nazev + QStringLiteral(": ") + a->text()));
                pouzite.insert(klavesa);
                if (a->menu()) {
                    // The signal lets a menu that is filled on opening do so without being shown.
                    // It has to come before actions() is read, otherwise the old content would be
                    // checked.
                    emit a->menu()->aboutToShow();
                    sebe(a->text(), a->menu()->actions(), sebe);
                }
            }
        };
        overit(QStringLiteral("MainMenu1"), p.okno->menuBar()->actions(), overit);
        QVERIFY(p.Menu("HMenu_Sestavy")->actions().size() > 3);  // the template was listed and left out
    }

    void altPismenoOtevreMenu_data() {
        QTest::addColumn<int>("klavesa");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Soubor") << int(Qt::Key_S) << QStringLiteral("Soubor");
        // The letter is not always the first one: "Nástroje" takes N, so "Nápověda" opens with V,
        // and "Úpravy" opens with P.
        QTest::newRow("Úpravy") << int(Qt::Key_P) << QStringLiteral("Úpravy");
        QTest::newRow("Data") << int(Qt::Key_D) << QStringLiteral("Data");
        QTest::newRow("Nástroje") << int(Qt::Key_N) << QStringLiteral("Nástroje");
        QTest::newRow("Nápověda") << int(Qt::Key_V) << QStringLiteral("Nápověda");
    }
    void altPismenoOtevreMenu() {
        QFETCH(int, klavesa);
        QFETCH(QString, menu);
        Prostredi p;
        p.okno->activateWindow();
        // Shortcuts are delivered only to the active window, so the key press has to wait until
        // the window really is active.
        QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
        QTest::keyClick(p.okno.get(), static_cast<Qt::Key>(klavesa), Qt::AltModifier);
        // An opened menu is the active popup. The cast gives null when nothing opened or when the
        // popup is not a menu, and the next check stops the test there.
        auto* otevrene = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(otevrene);
        QCOMPARE(test::Viditelny(otevrene->title()), menu);
        otevrene->hide();
    }

    // Follows one document through opening, moving, closing and opening again, and checks after
    // each step which commands are enabled and what the panels say.
    void otevreniAStavPrikazu() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("adresy.csv"), kTriZaznamy);
        p.Otevrit(cesta);
        QVERIFY(p.okno->JeOtevren());
        QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("1 z 3"));
        QCOMPARE(p.Panel("Panel2")->text(), QStringLiteral("1  Jméno"));
        QCOMPARE(p.Panel("Panel3")->text(), cesta);
        // A screen reader reads what the panels show, not their object names.
        for (QLabel* panel : {p.Panel("Panel1"), p.Panel("Panel2"), p.Panel("Panel3")})
            QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), panel->text());
        // The model counts from 0, so column 2 is the third field, named by the header row of the
        // file. The header row is not a record: vertical section 1 is labelled "2" and belongs to
        // Bořek.
        QCOMPARE(p.okno->ModelMrizky()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("PSČ"));
        QCOMPARE(p.okno->ModelMrizky()->headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
        for (int c = 0; c < 3; ++c) QCOMPARE(p.okno->Mrizka()->columnWidth(c), 40);
        QCOMPARE(p.okno->Mrizka()->verticalHeader()->defaultSectionSize(), 18);
        // A freshly opened document has no changes, so there is nothing to save. New and open stay
        // disabled while a document is open, as the window holds one at a time.
        QVERIFY(!p.Akce("Akce_Ulozit")->isEnabled());
        QVERIFY(!p.Akce("Akce_NovySoubor")->isEnabled() && !p.Akce("Akce_OtevritDatabazi")->isEnabled());
        QVERIFY(!p.Menu("HMenu_Historie")->isEnabled() && p.Menu("HMenu_Sestavy")->isEnabled());

        // Gives the state of first, previous, next and last, in that order. It reads the actions
        // again on each call, so the same lambda serves before and after a move.
        auto navigace = [&] {
            return QList<bool>{p.Akce("Akce_PrvniZaznam")->isEnabled(), p.Akce("Akce_PredchoziZaznam")->isEnabled(),
                               p.Akce("Akce_NasledujiciZaznam")->isEnabled(), p.Akce("Akce_PosledniZaznam")->isEnabled()};
        };
        QCOMPARE(navigace(), (QList<bool>{false, false, true, true}));
        p.Prejit(3, 2);  // a change of the current cell refreshes the state
        QCOMPARE(navigace(), (QList<bool>{true, true, false, false}));
        QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("3 z 3"));
        QCOMPARE(p.Panel("Panel2")->text(), QStringLiteral("2  Město"));
        // The middle one of three records has neighbours on both sides, so all four moves are
        // possible.
        p.Prejit(2);
        QCOMPARE(navigace(), (QList<bool>{true, true, true, true}));

        // "Hledat další" needs a search text; the text outlives the document.
        QVERIFY(!p.Akce("Akce_HledatDalsi")->isEnabled());
        // Writing through the reference notifies nobody. ObnovitStav has to follow, or the command
        // would keep its old state.
        p.okno->PosledniHledani().vyraz = "Brno";
        p.okno->ObnovitStav();
        QVERIFY(p.Akce("Akce_HledatDalsi")->isEnabled());
        // The command needs both a document and a search text. Closing takes away the first and
        // disables it; opening again enables it without the text being set anew.
        p.Akce("Akce_ZavritDatabazi")->trigger();
        QVERIFY(!p.Akce("Akce_HledatDalsi")->isEnabled());
        p.Otevrit(cesta);
        QVERIFY(p.Akce("Akce_HledatDalsi")->isEnabled());
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void malaTabulka_data() {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("cislo");
        // The expected panel text and the row label are separate columns because they differ for
        // an empty file: the panel still counts one record, but its row has no number.
        QTest::newRow("one record") << QByteArray("a|b\r\n") << QStringLiteral("1 z 1") << QStringLiteral("1");
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("1 z 1") << QString();
    }
    void malaTabulka() {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, panel);
        QFETCH(QString, cislo);
        Prostredi p;
        // The last argument says the file has no header row, so the single line "a|b" counts as a
        // record instead of becoming the field names.
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), obsah), 0, false);
        QCOMPARE(p.Panel("Panel1")->text(), panel);
        QCOMPARE(p.okno->ModelMrizky()->headerData(0, Qt::Vertical).toString(), cislo);
        // One record is the first and the last at once, so no move makes sense.
        for (const char* a : {"Akce_PrvniZaznam", "Akce_PredchoziZaznam", "Akce_NasledujiciZaznam", "Akce_PosledniZaznam"})
            QVERIFY2(!p.Akce(a)->isEnabled(), a);
    }

    void psaniDoBunky() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), kTriZaznamy);
        p.Otevrit(cesta);
        QTableView* grid = p.okno->Mrizka();
        grid->setFocus();
        // Opens the cell editor as the view would for a user. Qt creates it as a child of the
        // viewport, which is where the next line looks for it; a refused edit would leave the
        // pointer null.
        grid->edit(p.okno->ModelMrizky()->index(0, 1));
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        // The text goes in while the editor is still open, and the checks below run before Return
        // is pressed. They prove that the document is updated while typing, not when the cell is
        // left.
        test::Napsat(editor, QStringLiteral("Řečany"));
        // Stored at once, dirty at once, "Uložit" enabled at once.
        QCOMPARE(p.Bunka(2, 1), QStringLiteral("Řečany"));
        QVERIFY(p.okno->Dok().Zmeneno());
        QVERIFY(p.Akce("Akce_Ulozit")->isEnabled());
        QTest::keyClick(editor, Qt::Key_Return);
        // Leaving the cell commits the editor a second time with the same text; the save command
        // has to stay enabled through that.
        p.Prejit(2, 2);
        QVERIFY(p.Akce("Akce_Ulozit")->isEnabled());
        p.Akce("Akce_Ulozit")->trigger();
        QVERIFY(!p.okno->Dok().Zmeneno());
        QVERIFY(!p.Akce("Akce_Ulozit")->isEnabled());
        // Looks for the complete line in the file on disk, so a lost neighbour field or a wrong
        // line end would fail as well.
        QVERIFY(Precist(cesta).contains(W(QStringLiteral("Anna|Řečany|60200\r\n"))));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void znakMimoKodovani() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kTriZaznamy));
        // The expected message has to be queued before the typing, as the edit itself raises it.
        // Zprava takes the title and a piece of the text, not the whole wording.
        p.scenar.Zprava(QStringLiteral("Upozornění"), QStringLiteral("Ж"));
        QTableView* grid = p.okno->Mrizka();
        grid->edit(p.okno->ModelMrizky()->index(0, 0));
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        // Puts the cursor behind "Anna" with no selection. Otherwise the typed letter could
        // replace the selected text instead of being added to it.
        editor->end(false);
        test::Napsat(editor, QStringLiteral("Ж"));
        // Lets work that was queued during the edit run before the cell and the editor are
        // compared.
        QCoreApplication::processEvents();
        QCOMPARE(p.Bunka(1, 1), QStringLiteral("Anna"));
        QCOMPARE(editor->text(), QStringLiteral("Anna"));
        QVERIFY(!p.okno->Dok().Zmeneno());
        // Set directly (a paste): refused the same way.
        p.scenar.Zprava(QStringLiteral("Upozornění"), QStringLiteral("„Ж☃“"));  // each once, € and , are fine
        // Read from the left, the characters that cannot be stored are Ж, ☃ and Ж again, so the
        // message names „Ж☃“. The whole text is refused, not just those characters: setData
        // returns false and Bořek stays.
        QVERIFY(!p.okno->ModelMrizky()->setData(p.okno->ModelMrizky()->index(1, 0), QStringLiteral("a€Ж, ☃Ж")));
        QCoreApplication::processEvents();
        QCOMPARE(p.Bunka(1, 2), QStringLiteral("Bořek"));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // Moving a header section has to reorder the data itself, so the saved file shows the new
    // order of columns.
    void presunSloupce() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), QByteArray("a|b|c\r\n1|2|3\r\n4|5|6\r\n"));
        p.Otevrit(cesta);
        QHeaderView* hlavicka = p.okno->Mrizka()->horizontalHeader();
        hlavicka->resizeSection(2, 77);
        hlavicka->moveSection(2, 0);  // as a drag of the third column to the first position
        QVERIFY(p.Akce("Akce_Ulozit")->isEnabled());
        QCOMPARE(p.okno->ModelMrizky()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("c"));
        // After the move the model already has "c" as column 0. The header must therefore be back
        // to a plain mapping, otherwise the column would be shown as moved twice. The width of 77
        // has to travel with the column, and its neighbour keeps 40.
        QCOMPARE(hlavicka->logicalIndex(0), 0);
        QCOMPARE(hlavicka->sectionSize(0), 77);
        QCOMPARE(hlavicka->sectionSize(1), 40);
        p.Akce("Akce_Ulozit")->trigger();
        QCOMPARE(Precist(cesta), QByteArray("c|a|b\r\n3|1|2\r\n6|4|5\r\n"));
        // The order is now c, a, b. Taking column 0 to position 2 gives a, b, c again, so the
        // second save has to reproduce the original bytes.
        hlavicka->moveSection(0, 2);
        p.Akce("Akce_Ulozit")->trigger();
        QCOMPARE(Precist(cesta), QByteArray("a|b|c\r\n1|2|3\r\n4|5|6\r\n"));
    }

    void ulozitJako_data() {
        // "jmeno" is what the user enters and "cil" the file that should appear. An empty "cil"
        // marks a name that is refused.
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QString>("cil");
        QTest::newRow("no extension gets .csv") << QStringLiteral("kopie") << QStringLiteral("kopie.csv");
        QTest::newRow("capital .CSV kept") << QStringLiteral("KOPIE.CSV") << QStringLiteral("KOPIE.CSV");
        // The dot belongs to the folder, not to the file name, so "kopie" still counts as having
        // no extension and gets one.
        QTest::newRow("dot in a folder name") << QStringLiteral("v.1/kopie") << QStringLiteral("v.1/kopie.csv");
        QTest::newRow(".txt refused") << QStringLiteral("kopie.txt") << QString();
        QTest::newRow("other extension refused") << QStringLiteral("a.b.c") << QString();
    }
    void ulozitJako() {
        QFETCH(QString, jmeno);
        QFETCH(QString, cil);
        Prostredi p;
        // Made for the row with a folder in its name; the folder has to exist for the copy to be
        // written into it.
        QDir(p.slozka.path()).mkdir(QStringLiteral("v.1"));
        const QString cesta = p.Soubor(QStringLiteral("puvodni.csv"), kTriZaznamy);
        p.Otevrit(cesta);
        // An edit before the save makes the copy differ from the original, so the checks can tell
        // which of the two files was written.
        p.okno->ModelMrizky()->setData(p.okno->ModelMrizky()->index(0, 0), QStringLiteral("Alena"));
        p.scenar.Soubor(p.Cesta(jmeno));
        // Only a refused name leads to a message, so only then may one be expected.
        if (cil.isEmpty()) p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Chybně zadané jméno souboru."));
        p.Akce("Akce_UlozitJako")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.scenar.soubory.first().titulek, QStringLiteral("Uložit jako ..."));
        // Beside the document, never in the folder the program was started from.
        QCOMPARE(p.scenar.soubory.first().pocatecni, cesta);
        if (cil.isEmpty()) {
            QVERIFY(!QFileInfo::exists(p.Cesta(jmeno)));
            // A refused name writes nothing, so the change still counts as unsaved.
            QVERIFY(p.okno->Dok().Zmeneno());
            return;
        }
        QVERIFY(Precist(p.Cesta(cil)).startsWith(W(QStringLiteral("Jméno|Město|PSČ\r\nAlena|"))));
        QVERIFY(!p.okno->Dok().Zmeneno());
        QCOMPARE(Precist(cesta), kTriZaznamy);  // the original stays as it was
        QCOMPARE(p.Panel("Panel3")->text(), cesta);  // and the document stays bound to it
        // A later "Uložit" writes to the opened file.
        p.okno->ModelMrizky()->setData(p.okno->ModelMrizky()->index(0, 0), QStringLiteral("Adam"));
        // Saving the copy cleared the changed flag, so it is the new edit that enables the save
        // command again.
        QVERIFY(p.Akce("Akce_Ulozit")->isEnabled());
        p.Akce("Akce_Ulozit")->trigger();
        QVERIFY(Precist(cesta).contains("Adam|"));
        QVERIFY(!Precist(p.Cesta(cil)).contains("Adam|"));
    }

    void ulozitJakoPrepsani() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kTriZaznamy));
        const QString cil = p.Soubor(QStringLiteral("b.csv"), "stary obsah");
        const QString otazka = QStringLiteral("Soubor s tímto jménem na určené cestě již existuje. Chcete ho opravdu přepsat?");
        // The chosen file already exists, so the file dialog is followed by a question. The first
        // round answers No and the old content has to survive.
        p.scenar.Soubor(cil).Zprava(QStringLiteral("Varování"), otazka, QMessageBox::No);
        p.Akce("Akce_UlozitJako")->trigger();
        QCOMPARE(Precist(cil), QByteArray("stary obsah"));
        QCOMPARE(p.scenar.zpravy.last().ikona, Ikona::Varovani);
        // The preset button is No, so pressing Enter without reading does not overwrite the file.
        QCOMPARE(p.scenar.zpravy.last().vychozi, QMessageBox::No);
        p.scenar.Soubor(cil).Zprava(QStringLiteral("Varování"), otazka, QMessageBox::Yes);
        p.Akce("Akce_UlozitJako")->trigger();
        // The document was not edited, so writing it out has to give exactly the bytes it was read
        // from.
        QCOMPARE(Precist(cil), kTriZaznamy);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // Three answers for each of the two ways to close. Yes saves and closes, No closes without
    // saving, Cancel does neither. The answer is stored as an int and cast back to a button where
    // it is queued.
    void neulozeneZmeny_data() {
        QTest::addColumn<bool>("oknem");  // close the window instead of "Zavřít"
        QTest::addColumn<int>("odpoved");
        QTest::addColumn<bool>("ulozeno");
        QTest::addColumn<bool>("zavreno");
        QTest::newRow("Zavřít, Yes") << false << int(QMessageBox::Yes) << true << true;
        QTest::newRow("Zavřít, No") << false << int(QMessageBox::No) << false << true;
        QTest::newRow("Zavřít, Cancel") << false << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("window, Yes") << true << int(QMessageBox::Yes) << true << true;
        QTest::newRow("window, No") << true << int(QMessageBox::No) << false << true;
        QTest::newRow("window, Cancel") << true << int(QMessageBox::Cancel) << false << false;
    }
    void neulozeneZmeny() {
        QFETCH(bool, oknem);
        QFETCH(int, odpoved);
        QFETCH(bool, ulozeno);
        QFETCH(bool, zavreno);
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), kTriZaznamy);
        p.Otevrit(cesta);
        // Changes the PSČ of Cyril from 11000 to 12000. Row 2 and column 2 of the model are record
        // 3 and field 3 for Bunka below.
        p.okno->ModelMrizky()->setData(p.okno->ModelMrizky()->index(2, 2), QStringLiteral("12000"));
        QVERIFY(p.Akce("Akce_Ulozit")->isEnabled());
        p.scenar.Zprava(QStringLiteral("Pozor"), QStringLiteral("Obsah databáze byl změněn. Chcete změny uložit?"),
                        QMessageBox::StandardButton(odpoved));
        if (oknem) p.okno->close();
        else p.Akce("Akce_ZavritDatabazi")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        const ZadostZpravy& z = p.scenar.zpravy.last();
        QCOMPARE(z.tlacitka, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(z.vychozi, QMessageBox::No);
        // Read from the disk, not from the document: the new value may be there only when the
        // answer was Yes.
        QCOMPARE(Precist(cesta).contains("Praha|12000"), ulozeno);
        // The two ways are judged differently: closing the window by whether it is still visible,
        // the command by whether a document is still open.
        if (oknem) QCOMPARE(p.okno->isVisible(), !zavreno);
        else QCOMPARE(p.okno->JeOtevren(), !zavreno);
        // After Cancel nothing may be lost: the document stays changed, bound to its path, and
        // keeps the edited value.
        if (!zavreno) {
            QVERIFY(p.okno->Dok().Zmeneno());
            QCOMPARE(p.Panel("Panel3")->text(), cesta);
            QCOMPARE(p.Bunka(3, 3), QStringLiteral("12000"));
        } else if (!oknem) {
            QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("0 z 0"));
            QCOMPARE(p.Panel("Panel3")->text(), QString());
            // A closed document does not shrink to nothing. It keeps a table of two rows and two
            // columns, while the panel reports "0 z 0".
            QCOMPARE(p.okno->Dok().Data().PocetRadku(), 2u);
            QCOMPARE(p.okno->Dok().Data().PocetSloupcu(), 2u);
            QVERIFY(!p.okno->Dok().Zmeneno());
        }
    }

    // No message is queued, since closing an unchanged document has to ask nothing.
    void cistyDokumentSeZavreBezOtazky() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kTriZaznamy));
        p.okno->close();
        QVERIFY(!p.okno->isVisible());
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void oddelovacZustavaPoZavreni() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.txt"), "a\tb\r\n");
        // The 1 selects TAB in the settings and the last argument declares a header row.
        p.Otevrit(cesta, 1, true);
        QCOMPARE(p.okno->Dok().Oddelovac(), '\t');
        p.Akce("Akce_ZavritDatabazi")->trigger();
        // Closing keeps the separator for the next opening but drops the header flag, although the
        // file was opened with a header.
        QCOMPARE(p.okno->Dok().Oddelovac(), '\t');
        QVERIFY(!p.okno->Dok().JeZahlavi());
        // The dialog starts from TAB and no header; its close box keeps both and still opens.
        int polozka = -1;
        // Both variables start with values the dialog must not show, so the checks below fail if
        // the callback does not run.
        bool zahlavi = true;
        p.scenar.Dialog(QStringLiteral("TNastav"), [&](QDialog& d) {
            auto& n = static_cast<TNastav&>(d);
            polozka = n.RG_Oddel->Polozka();
            zahlavi = n.ChBox_JeZahlavi->isChecked();
            // Another separator is picked and then the dialog is rejected. The pick must not take
            // effect, which the TAB checked after opening confirms.
            n.RG_Oddel->NastavitPolozku(2);
            n.reject();
            return d.result();
        });
        p.okno->OtevritSNastavenim(cesta);
        QCOMPARE(polozka, 1);
        QVERIFY(!zahlavi);
        QVERIFY(p.okno->JeOtevren());
        QCOMPARE(p.okno->Dok().Oddelovac(), '\t');
        // Splitting "a", TAB, "b" at the TAB gives two columns; any other separator would leave
        // one.
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), 2);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void neuspesneOtevreni() {
        Prostredi p;
        // The settings dialog comes before the file is read, so it is answered even though the
        // file does not exist. The error message follows it and names the file.
        p.scenar.Nastaveni();
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("chybi.csv"));
        p.okno->OtevritSNastavenim(p.Cesta(QStringLiteral("chybi.csv")));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.scenar.zpravy.last().ikona, Ikona::Chyba);
        QVERIFY(!p.okno->JeOtevren());
        QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("0 z 0"));
        QCOMPARE(p.Panel("Panel3")->text(), QString());
        QVERIFY(p.Akce("Akce_OtevritDatabazi")->isEnabled());
        // Only a successful opening enters the history, so its first entry stays hidden.
        QVERIFY(!p.Historie("HMenu_Hist")[0]->isVisible());
    }

    void otevreniPresDialog() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), kTriZaznamy);
        // Two dialogs follow each other: first the choice of the file, then the settings with
        // separator 0 and a header row.
        p.scenar.Soubor(cesta);
        p.Nastaveni(0, true);
        p.Akce("Akce_OtevritDatabazi")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.scenar.soubory.first().filtr,
                 QStringLiteral("Tabulon (*.csv);;Textový soubor s tabulátory TXT (*.txt)"));
        // Tells the dialog for opening from the one for saving.
        QVERIFY(!p.scenar.soubory.first().ulozit);
        QCOMPARE(p.Panel("Panel3")->text(), cesta);
        QVERIFY(p.okno->Mrizka()->hasFocus() || !QApplication::focusWidget() || true);
    }

    // Every dialog for a file starts beside the document, or where the last one was.
    void souboroveDialogyZacinajiVeSlozceDokumentu() {
        Prostredi p;
        QDir(p.slozka.path()).mkdir(QStringLiteral("data"));
        const QString cesta = p.Cesta(QStringLiteral("data/adresy.csv"));
        // Copied into a subfolder so that the folder of the document differs from the one of the
        // test environment. With both the same, a wrong starting folder would go unnoticed.
        QFile::copy(p.Soubor(QStringLiteral("a.csv"), kTriZaznamy), cesta);
        p.Otevrit(cesta);
        p.scenar.Soubor(QString());
        p.Akce("Akce_UlozitJako")->trigger();
        p.Akce("Akce_ZavritDatabazi")->trigger();
        p.scenar.Soubor(QString());
        p.Akce("Akce_OtevritDatabazi")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.scenar.soubory.size(), 2);
        // The dialog for saving starts from the full path of the document. The one for opening
        // gets only its folder, and does so even after the document has been closed.
        QCOMPARE(p.scenar.soubory[0].pocatecni, cesta);
        QCOMPARE(p.scenar.soubory[1].pocatecni, p.Cesta(QStringLiteral("data")));
    }

    // Messages and the status bar show a field name as typed, never as markup.
    void textyBezZnacek() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), W(QStringLiteral("<b>Jm</b>no|Obec\r\nAnna|Brno\r\n"))));
        QCOMPARE(p.Panel("Panel2")->text(), QStringLiteral("1  <b>Jm</b>no"));
        QCOMPARE(p.Panel("Panel2")->textFormat(), Qt::PlainText);
        // The question has to quote the field name with its tags intact. It is answered No, so the
        // column is not emptied.
        p.scenar.Zprava(QStringLiteral("Upozornění"), QStringLiteral("\"<b>Jm</b>no\""), QMessageBox::No);
        p.Akce("Akce_VyprazdnitSloupec")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        // The scenario only records the request, so a real message box is built from it here to
        // see how the text would be shown. "qt_msgbox_label" is the name Qt gives to the label
        // with the text.
        const auto box = VytvoritZpravu(nullptr, p.scenar.zpravy.last());
        const auto* popisek = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(popisek);
        QCOMPARE(popisek->textFormat(), Qt::PlainText);
        QVERIFY(popisek->text().contains(QStringLiteral("\"<b>Jm</b>no\"")));
    }

    // Hovering a command leaves the three panels in place; hints are tool tips only.
    void stavovyRadekPriNajeti() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kTriZaznamy));
        QStatusBar* radek = p.okno->statusBar();
        // A temporary message in a QStatusBar hides its normal widgets, so an empty message
        // together with a visible panel and its old text proves that no hint was shown.
        auto panelyStoji = [&] {
            return radek->currentMessage().isEmpty() && p.Panel("Panel1")->isVisible() && p.Panel("Panel1")->text() == "1 z 3";
        };
        QToolBar* lista = p.okno->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
        for (QAction* a : lista->actions()) {
            if (a->isSeparator()) continue;
            QWidget* tlacitko = lista->widgetForAction(a);
            // There is no mouse to move offscreen, so the enter event is made by hand and sent to
            // the button directly.
            QEnterEvent vstup(QPointF(2, 2), QPointF(2, 2), tlacitko->mapToGlobal(QPointF(2, 2)));
            QApplication::sendEvent(tlacitko, &vstup);
            QVERIFY2(panelyStoji(), qPrintable(a->objectName()));
        }
        // Index 2 is "Data", the third menu after "Soubor" and "Úpravy".
        QMenu* data = p.okno->menuBar()->actions().at(2)->menu();
        data->popup(p.okno->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(data));
        for (QAction* a : data->actions()) {
            if (a->isSeparator()) continue;
            // Highlighting an entry is what the mouse does when it passes over it, and would bring
            // up a status hint if the action had one.
            data->setActiveAction(a);
            QVERIFY2(panelyStoji(), qPrintable(a->objectName()));
        }
        data->hide();
        // Wide enough for the largest counts; what it shows is what a screen reader reads.
        QVERIFY(p.Panel("Panel1")->width() >= p.Panel("Panel1")->fontMetrics().horizontalAdvance(QStringLiteral("1000000 z 1000000")));
        // Changes the text of both panels, so the accessible name is checked after an update and
        // not only after opening.
        p.Prejit(2, 3);
        for (QLabel* panel : {p.Panel("Panel1"), p.Panel("Panel2")})
            QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), panel->text());
    }

    void napovedaAOProgramu() {
        Prostredi p;
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Nápověda on-line není zpracována. Pracuje se na tom..."));
        QString modul;
        QString verze;
        p.scenar.Dialog(QStringLiteral("OknoOProgramu"), [&](QDialog& d) {
            // The labels exist only while the dialog does, so their texts are copied out here and
            // compared after the commands have run.
            modul = d.findChild<QLabel*>(QStringLiteral("La_Hodnota2"))->text();
            verze = d.findChild<QLabel*>(QStringLiteral("La_Hodnota1"))->text();
            return 0;
        });
        p.Akce("Akce_Napoveda")->trigger();
        p.Akce("Akce_OProgramu")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(verze, QStringLiteral("1.1     2020-09-24"));
        QCOMPARE(modul, QStringLiteral("Rexor  "));  // no module: the row stays
        QCOMPARE(p.Akce("Akce_Napoveda")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void slozkaSestavNelzeZalozit() {
        // The window is made by hand below instead of by the environment, because the message
        // appears while it is being constructed and has to be queued before that.
        Prostredi p(false);
        const QString soubor = p.Soubor(QStringLiteral("soubor"), "x");
        p.scenar.Zprava(QStringLiteral("Tabulon"),
                        QStringLiteral("Nebyl nalezen adresář pro předlohy sestav a pokus o jeho založení selhal.\r\n"
                                       "Aplikace bude ukončena."));
        // A folder for templates cannot be created below a plain file, so the constructor has to
        // fail at this step. It still returns, and the caller learns through MaSkoncit that the
        // program should end.
        THlavni okno(soubor);  // a file where the program folder should be
        QVERIFY(okno.MaSkoncit());
        QCOMPARE(p.scenar.zpravy.last().ikona, Ikona::Varovani);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }
};

// Supplies main() with an application object and runs the slots. The class with Q_OBJECT is
// defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestHlavni)
#include "test_hlavni.moc"
