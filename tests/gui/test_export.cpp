// The export command and dialog through the real main window.

#include <functional>

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "Prostredi.h"
#include "dialogs/ExportDatabaze_f.h"

using namespace tabulon;
using test::Precist;
using test::Prostredi;
using test::W;

namespace {

QStringList Polozky(const QListWidget* s) {
    QStringList p;
    for (int i = 0; i < s->count(); ++i) p << s->item(i)->text();
    return p;
}

const QByteArray kLide = W(QStringLiteral("Jméno|Obec|PSČ\r\nJan|Brno|60200\r\nEva||11000\r\n"));

using Over = std::function<void(bool, const QString&)>;

/// Scripts the export dialog: `kroky` runs on the shown dialog and names each failed check in `chyby`.
void SkriptExportu(Prostredi& p, QStringList& chyby, std::function<void(TExportDatabaze&, const Over&)> kroky) {
    // The script runs later, inside the trigger of the export command, so the caller's list of
    // failures must still exist then. Failed checks are collected by name because a QVERIFY in the
    // script would leave only the lambda, not the test.
    p.scenar.Dialog(QStringLiteral("TExportDatabaze"), [&chyby, kroky = std::move(kroky)](QDialog& d) {
        auto& e = static_cast<TExportDatabaze&>(d);
        // The scenario takes the place of the modal run and does not show the dialog, so the
        // script does it.
        e.show();
        kroky(e, [&chyby](bool podminka, const QString& co) {
            if (!podminka) chyby << co;
        });
        return d.result();
    });
}

} // namespace

// Each test opens a file, queues the dialog script and the prompts in the order they will come,
// then triggers the command, which returns once the script has ended. Chyby is checked after that:
// it reports prompts that came unexpectedly as well as queued ones that did not come, so the
// queues below also prove that no further message appeared.
class TestExport : public QObject {
    Q_OBJECT
private slots:
    void predbezneKontroly_data() {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<bool>("zahlavi");
        QTest::addColumn<QString>("zprava");
        // A single field with a single record is refused as an empty table, even though the cell
        // holds text.
        QTest::newRow("one field, one record") << QByteArray("cokoli\r\n") << false
                                               << "Tabulka je prázdná. Export dat byl přerušen.";
        QTest::newRow("repeated name") << QByteArray("a|a\r\n1|2\r\n") << true
                                       << "Export dat byl přerušen. Všechna pole musí mít vyplněné záhlaví a současně se "
                                          "výraz záhlaví nesmí opakovat (identifikuje sloupec).";
        // Part of the message is enough, because the scenario only looks for the expected text
        // within the shown one.
        QTest::newRow("empty name") << QByteArray("a|\r\n1|2\r\n") << true << "Export dat byl přerušen.";
    }
    void predbezneKontroly() {
        QFETCH(QByteArray, obsah);
        QFETCH(bool, zahlavi);
        QFETCH(QString, zprava);
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), obsah), 0, zahlavi);
        // Queued after opening, since the separator dialog must be answered first and the queue is
        // strictly in order.
        p.scenar.Zprava(QStringLiteral("Tabulon"), zprava);
        p.Akce("Akce_ExportDat")->trigger();
        QCOMPARE(p.scenar.zpravy.last().ikona, Ikona::Informace);
        QVERIFY(!p.scenar.dialogy.contains(QStringLiteral("TExportDatabaze")));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // Follows one pair of lists through all the buttons. Each step starts from the state the
    // previous one left, so steps cannot be moved or dropped without working out the later
    // expectations again.
    void tlacitkaSeznamu() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("lide.csv"), kLide));
        QStringList chyby;
        SkriptExportu(p, chyby, [](TExportDatabaze& e, const Over& over) {
            over(Polozky(e.SeznamDostupPoli) == QStringList({"Jméno", "Obec", "PSČ"}), "available at start");
            over(e.SeznamDostupPoli->currentRow() == 0, "first selected");
            over(e.Tl_UbratPole->isEnabled() && e.Tl_PoleNahoru->isEnabled(), "all enabled until the first click");
            // Brings the first of the two queued messages, and the lists stay as they were.
            e.Tl_UbratPole->click();  // nothing exported yet
            e.Tl_PridatPole->click();
            over(Polozky(e.SeznamExportPoli) == QStringList({"Jméno"}), "> moves the selected");
            over(e.SeznamDostupPoli->currentRow() == 0, "same index selected");
            // With a single exported field there is nowhere to move it, so both arrows are off.
            over(!e.Tl_PoleNahoru->isEnabled() && !e.Tl_PoleDolu->isEnabled() && e.Tl_UbratPole->isEnabled(), "states");
            // Obec and PSČ are left, so row 1 is PSČ. Once it has moved, row 1 no longer exists
            // and the selection falls back to row 0.
            e.SeznamDostupPoli->setCurrentRow(1);
            e.Tl_PridatPole->click();  // PSČ, the last: the selection moves to the new last
            over(e.SeznamDostupPoli->currentRow() == 0, "last selected");
            e.Tl_VlozitPrazdnePole->click();
            over(Polozky(e.SeznamExportPoli) == QStringList({"Jméno", "PSČ", "Prázdné pole"}), "empty field added");
            over(e.SeznamExportPoli->currentRow() == 2 && e.Tl_PoleNahoru->isEnabled() && !e.Tl_PoleDolu->isEnabled(),
                 "new one selected");
            e.Tl_PoleNahoru->click();
            over(Polozky(e.SeznamExportPoli) == QStringList({"Jméno", "Prázdné pole", "PSČ"}), "up");
            e.SeznamExportPoli->setCurrentRow(0);
            e.Tl_UbratPole->click();  // back to the end of the available list
            over(Polozky(e.SeznamDostupPoli) == QStringList({"Obec", "Jméno"}), "< appends");
            over(e.SeznamExportPoli->currentRow() == 0, "same index");
            // The exported list is now the empty field and PSČ, with the empty field selected.
            e.Tl_UbratPole->click();  // the empty field just goes
            over(Polozky(e.SeznamDostupPoli) == QStringList({"Obec", "Jméno"}), "no empty field among the available");
            // The available list reads Obec, Jméno and PSČ is already exported, yet the result is
            // in the order of the table: the fields are not simply appended.
            e.Tl_PridatVsechnaPole->click();
            over(Polozky(e.SeznamExportPoli) == QStringList({"Jméno", "Obec", "PSČ"}) && e.SeznamDostupPoli->count() == 0,
                 ">> in column order");
            over(!e.Tl_PridatPole->isEnabled() && e.Tl_PoleDolu->isEnabled(), "states after >>");
            // The button before this selected the first row, so Jméno moves from row 0 to row 1
            // and stays selected.
            e.Tl_PoleDolu->click();
            over(Polozky(e.SeznamExportPoli) == QStringList({"Obec", "Jméno", "PSČ"}) &&
                     e.SeznamExportPoli->currentRow() == 1,
                 "down");
            e.Tl_OdebratVsechnaPole->click();
            over(Polozky(e.SeznamDostupPoli) == QStringList({"Jméno", "Obec", "PSČ"}) && e.SeznamExportPoli->count() == 0,
                 "<<");
            over(!e.Tl_OdebratVsechnaPole->isEnabled() && !e.Tl_UbratPole->isEnabled(), "states after <<");
            // With nothing to export the second queued message comes and the dialog stays open, so
            // it still has to be cancelled.
            e.Tl_Export->click();
            e.Tl_Storno->click();
        });
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Není vybrané žádné exportované pole."))
            .Zprava(QStringLiteral("Tabulon"), QStringLiteral("Není vybráno ani jedno pole."));
        p.Akce("Akce_ExportDat")->trigger();
        // Checked apart from the prompts: this list holds the failed steps inside the dialog, the
        // next one the messages around it.
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QStringLiteral(", "))));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void vyberKlavesnici() {
        // Moving a selection with the keys updates the buttons as a click does.
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("lide.csv"), kLide));
        QStringList chyby;
        SkriptExportu(p, chyby, [](TExportDatabaze& e, const Over& over) {
            over(e.Tl_UbratPole->isEnabled() && e.Tl_OdebratVsechnaPole->isEnabled(), "all enabled at start");
            // From row 0 to row 1. This first selection change ends the state in which all buttons
            // are enabled, and as nothing is exported yet, the four buttons of the other list go
            // off.
            QTest::keyClick(e.SeznamDostupPoli, Qt::Key_Down);
            over(e.SeznamDostupPoli->currentRow() == 1, "moved down");
            over(e.Tl_PridatPole->isEnabled() && !e.Tl_UbratPole->isEnabled() && !e.Tl_OdebratVsechnaPole->isEnabled() &&
                     !e.Tl_PoleNahoru->isEnabled() && !e.Tl_PoleDolu->isEnabled(),
                 "available list: states");
            e.Tl_PridatVsechnaPole->click();
            over(!e.Tl_PoleNahoru->isEnabled() && e.Tl_PoleDolu->isEnabled(), "first exported selected");
            // The last of three rows can only move up; one row higher, at row 1, both directions
            // are open.
            QTest::keyClick(e.SeznamExportPoli, Qt::Key_End);
            over(e.SeznamExportPoli->currentRow() == 2 && e.Tl_PoleNahoru->isEnabled() && !e.Tl_PoleDolu->isEnabled(),
                 "last exported");
            QTest::keyClick(e.SeznamExportPoli, Qt::Key_Up);
            over(e.Tl_PoleNahoru->isEnabled() && e.Tl_PoleDolu->isEnabled(), "middle exported");
            e.reject();
        });
        p.Akce("Akce_ExportDat")->trigger();
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QStringLiteral(", "))));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // Four export attempts in one dialog, which stays open after each: overwriting refused,
    // overwriting allowed, a text file, and a cancelled file dialog.
    void exportDoSouboru() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("lide.data.csv"), kLide));
        const QString csv = p.Cesta(QStringLiteral("vystup.csv"));
        // The target must exist already, otherwise the question about overwriting would not come.
        p.Soubor(QStringLiteral("vystup.csv"), "stary");
        p.scenar.Dialog(QStringLiteral("TExportDatabaze"), [](QDialog& d) {
            auto& e = static_cast<TExportDatabaze&>(d);
            e.show();
            e.Tl_PridatPole->click();
            // After the first click the selection stays at index 0, which is now Obec, so two
            // clicks export Jméno and Obec.
            e.Tl_PridatPole->click();
            e.Tl_VlozitPrazdnePole->click();
            e.Tl_Export->click();  // CSV with ';': overwrite No
            e.Tl_Export->click();  // overwrite Yes, quotes Yes
            e.Tl_Export->click();  // text file typed without an extension
            e.Tl_Export->click();  // cancelled
            e.Tl_Storno->click();
            return d.result();
        });
        const QString prepsat = QStringLiteral("Soubor \"%1\" již existuje. Chcete jej přepsat?").arg(csv);
        // The second filter adds .csv to the typed name before the check for an existing file, so
        // "vystup" already asks about vystup.csv. No ends that attempt without the question about
        // quotes. The fourth filter turns "zaloha" into zaloha.txt in the same way, and the empty
        // path at the end is a cancel.
        p.scenar.Soubor(p.Cesta(QStringLiteral("vystup")), 2)
            .Zprava(QStringLiteral("Exportovat databázi do souboru ..."), prepsat, QMessageBox::No)
            .Soubor(csv, 2)
            .Zprava(QStringLiteral("Exportovat databázi do souboru ..."), prepsat, QMessageBox::Yes)
            .Zprava(QStringLiteral("Export do CSV"), QStringLiteral("Chcete výrazy uzavřít uvozovkami?"), QMessageBox::Yes)
            .Zprava(QStringLiteral("Tabulon"), QStringLiteral("Export databáze je dokončený."))
            .Soubor(p.Cesta(QStringLiteral("zaloha")), 4)
            .Zprava(QStringLiteral("Export do CSV"), QStringLiteral("uvozovkami"), QMessageBox::No)
            .Zprava(QStringLiteral("Tabulon"), QStringLiteral("Export databáze je dokončený."))
            .Soubor(QString());
        p.Akce("Akce_ExportDat")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        const ZadostSouboru& z = p.scenar.soubory.first();
        QCOMPARE(z.titulek, QStringLiteral("Exportovat databázi do souboru ..."));
        // Only the last extension is dropped from lide.data.csv.
        QCOMPARE(z.pocatecni, p.Cesta(QStringLiteral("lide.data")));  // beside the document
        // The file dialog is told not to ask about overwriting, since the command asks itself once
        // the extension is complete.
        QVERIFY(z.ulozit && !z.potvrditPrepsani);
        // The order is part of the check, because the format is chosen by the number of the
        // filter, counted from 1.
        QCOMPARE(z.filtr, QStringLiteral("Dokument XML (UTF-8) (*.xml);;Tabulon (oddelovač středník) (*.csv);;"
                                         "Tabulon (oddelovač \"roura\") (*.csv);;Textový soubor (*.txt);;"
                                         "Dokument HTML (tabulka) (*.html)"));
        QCOMPARE(p.scenar.zpravy.at(0).ikona, Ikona::Varovani);  // the overwrite question is of kind 2
        QCOMPARE(p.scenar.zpravy.at(0).vychozi, QMessageBox::No);
        // Names are written without quotes and each field ends with a separator, the last one too.
        // Eva's missing Obec becomes a quoted empty value, while the inserted empty field gets no
        // quotes.
        QCOMPARE(Precist(csv), W(QStringLiteral("Jméno;Obec;Prázdné pole;\r\n\"Jan\";\"Brno\";;\r\n\"Eva\";\"\";;\r\n")));
        // The text file has no line of names and puts tabs only between the fields: three fields,
        // two tabs.
        QCOMPARE(Precist(p.Cesta(QStringLiteral("zaloha.txt"))), QByteArray("Jan\tBrno\t\r\nEva\t\t\r\n"));
    }

    // The same table is exported twice to the same file. A semicolon inside a value splits it only
    // when values are not quoted, so the warning belongs to the first run alone.
    void oddelovacVHodnoteVaruje() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), W(QStringLiteral("Jméno|Obec\r\nJan|Brno\r\nEva|Ústí;Labem\r\n"))));
        p.scenar.Dialog(QStringLiteral("TExportDatabaze"), [](QDialog& d) {
            auto& e = static_cast<TExportDatabaze&>(d);
            e.Tl_PridatVsechnaPole->click();
            e.Tl_Export->click();  // without quotes: done, then the warning
            e.Tl_Export->click();  // with quotes: only done
            e.Tl_Storno->click();
            return d.result();
        });
        const QString csv = p.Cesta(QStringLiteral("b.csv"));
        p.scenar.Soubor(csv, 2)
            .Zprava(QStringLiteral("Export do CSV"), QStringLiteral("uvozovkami"), QMessageBox::No)
            .Zprava(QStringLiteral("Tabulon"), QStringLiteral("Export databáze je dokončený."))
            .Zprava(QStringLiteral("Tabulon"), QStringLiteral("Pozor: hodnota záznamu 2 v poli „Obec“ obsahuje oddělovač "
                                                              "polí (středník „;“)"))
            .Soubor(csv, 2)
            .Zprava(QStringLiteral("Exportovat databázi do souboru ..."), QStringLiteral("již existuje"), QMessageBox::Yes)
            .Zprava(QStringLiteral("Export do CSV"), QStringLiteral("uvozovkami"), QMessageBox::Yes)
            .Zprava(QStringLiteral("Tabulon"), QStringLiteral("Export databáze je dokončený."));
        p.Akce("Akce_ExportDat")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        // Messages by index: 0 quotes, 1 done, 2 warning, 3 overwrite, 4 quotes, 5 done. The total
        // of 6 shows that the quoted run gave no warning.
        QCOMPARE(p.scenar.zpravy.at(2).ikona, Ikona::Varovani);
        QCOMPARE(p.scenar.zpravy.size(), 6);
        // This is what the second run wrote, with Ústí;Labem kept whole by its quotes.
        QCOMPARE(Precist(csv), W(QStringLiteral("Jméno;Obec;\r\n\"Jan\";\"Brno\";\r\n\"Eva\";\"Ústí;Labem\";\r\n")));
    }

    // The field name "2. řádek" is turned into "2._radek", which still starts with a digit, and an
    // XML name may not. The failure message replaces the one about a finished export; if both
    // came, Chyby would report the second.
    void nepovedenyXmlNeniHotovy() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), W(QStringLiteral("2. řádek|b\r\n1|2\r\n"))));
        p.scenar.Dialog(QStringLiteral("TExportDatabaze"), [](QDialog& d) {
            auto& e = static_cast<TExportDatabaze&>(d);
            e.Tl_PridatVsechnaPole->click();
            e.Tl_Export->click();
            e.Tl_Storno->click();
            return d.result();
        });
        p.scenar.Soubor(p.Cesta(QStringLiteral("a.xml")), 1)
            .Zprava(QStringLiteral("Tabulon"), QStringLiteral("XML dokument se nepodařilo vytvořit: \r\nNázev „2._radek“"));
        p.Akce("Akce_ExportDat")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        // A failed export must leave no file behind, not even a partial one.
        QVERIFY(!QFileInfo::exists(p.Cesta(QStringLiteral("a.xml"))));
    }
};

// Creates the QApplication and runs the private slots as tests, with predbezneKontroly once for
// each row of its _data slot. The .moc include after it is needed because a class with Q_OBJECT is
// declared in a .cpp file.
QTEST_MAIN(TestExport)
#include "test_export.moc"
