// Every way text enters a cell or a field name refuses what the file cannot hold; Esc in the
// cell editor gives back the cell and the changed flag; "Uložit" follows the flag at once.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>

#include "Prostredi.h"
#include "dialogs/HromadneUpravy_f.h"
#include "dialogs/Nahradit_f.h"
#include "dialogs/NazvyPoli_f.h"

using namespace tabulon;
using test::Precist;
using test::Prostredi;
using test::W;

namespace {

// The fixture in the separator of the separator dialog's item.
QByteArray Soubor(int polozka) {
    QByteArray b = W(QStringLiteral("Jméno|Město\r\nAnna|Brno\r\nBořek|Zlín\r\n"));
    b.replace('|', RadioSkupina::Oddelovac(polozka));
    return b;
}

// Opens the fixture with its header line; the first record's first cell is current.
QString Otevrit(Prostredi& p, int polozka) {
    const QString cesta = p.Soubor(QStringLiteral("a.csv"), Soubor(polozka));
    p.Otevrit(cesta, polozka, true);
    return cesta;
}

QLineEdit* OtevritEditor(Prostredi& p, int radek, int sloupec) {
    QTableView* grid = p.okno->Mrizka();
    grid->setFocus();
    p.Prejit(radek, sloupec);
    const QModelIndex bunka = p.okno->ModelMrizky()->index(radek - 1, sloupec - 1);
    grid->edit(bunka);
    // The view's editor of that cell, not an earlier one still waiting for deletion.
    return qobject_cast<QLineEdit*>(grid->indexWidget(bunka));
}

// Each path gets the same table: separator item, the text, the single character the
// one-character boxes get, and the refusal's words (empty: stored).
void Pripady() {
    QTest::addColumn<int>("polozka");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("znak");
    QTest::addColumn<QString>("zprava");
    const QString konec = QStringLiteral("Text nesmí obsahovat konec řádku.");
    QTest::newRow("LF") << 0 << QStringLiteral("a\nb") << QStringLiteral("\n") << konec;
    QTest::newRow("CR") << 2 << QStringLiteral("a\rb") << QStringLiteral("\r") << konec;
    QTest::newRow("pipe in a pipe file") << 0 << QStringLiteral("a|b") << QStringLiteral("|")
                                         << QStringLiteral("oddělovač polí souboru: Svislá čára „|“.");
    QTest::newRow("TAB in a TAB file") << 1 << QStringLiteral("a\tb") << QStringLiteral("\t")
                                       << QStringLiteral("oddělovač polí souboru: Tabulátor.");
    QTest::newRow("semicolon in a semicolon file") << 2 << QStringLiteral("a;b") << QStringLiteral(";")
                                                   << QStringLiteral("oddělovač polí souboru: Středník „;“.");
    QTest::newRow("other separators are text") << 0 << QStringLiteral("a;b\tc") << QStringLiteral(";") << QString();
    QTest::newRow("ordinary text") << 1 << QStringLiteral("Ústí") << QStringLiteral(",") << QString();
}

#define PRIPAD                  \
    QFETCH(int, polozka);       \
    QFETCH(QString, text);      \
    QFETCH(QString, znak);      \
    QFETCH(QString, zprava);    \
    Q_UNUSED(znak);             \
    const bool odmitnout = !zprava.isEmpty()

} // namespace

class TestVstupy : public QObject {
    Q_OBJECT
private slots:
    void vlozeniDoBunky_data() { Pripady(); }
    void vlozeniDoBunky() {
        PRIPAD;
        Prostredi p;
        const QString cesta = Otevrit(p, polozka);
        QLineEdit* editor = OtevritEditor(p, 1, 2);
        QVERIFY(editor);
        QGuiApplication::clipboard()->setText(text);
        if (odmitnout) p.scenar.Zprava(QStringLiteral("Upozornění"), zprava + QStringLiteral("\r\nObsah buňky zůstal beze změny."));
        editor->end(false);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.Bunka(2, 1), odmitnout ? QStringLiteral("Brno") : QStringLiteral("Brno") + text);
        QCOMPARE(p.okno->Dok().Zmeneno(), !odmitnout);
        QCOMPARE(p.Akce("Akce_Ulozit")->isEnabled(), !odmitnout);
        if (!odmitnout) return;
        QCOMPARE(Precist(cesta), Soubor(polozka));
    }

    void psaniOddelovace() {
        // Typed (a line end cannot be typed: Enter ends the edit, Tab moves on).
        for (int polozka : {0, 2}) {
            Prostredi p;
            Otevrit(p, polozka);
            QLineEdit* editor = OtevritEditor(p, 2, 1);
            QVERIFY(editor);
            editor->end(false);
            p.scenar.Zprava(QStringLiteral("Upozornění"), QStringLiteral("oddělovač polí souboru"));
            test::Napsat(editor, QStringLiteral("x") + QChar::fromLatin1(RadioSkupina::Oddelovac(polozka)) +
                                     QStringLiteral("y"));
            QCoreApplication::processEvents();
            QCOMPARE(editor->text(), QStringLiteral("Bořekxy"));
            QTest::keyClick(editor, Qt::Key_Return);
            QCOMPARE(p.Bunka(1, 2), QStringLiteral("Bořekxy"));
            QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        }
    }

    void vyplnitSloupec_data() { Pripady(); }
    void vyplnitSloupec() {
        PRIPAD;
        Prostredi p;
        Otevrit(p, polozka);
        p.Prejit(1, 2);
        p.scenar.Zprava(QStringLiteral("Upozornění"), QStringLiteral("Opravdu chcete vložit"), QMessageBox::Yes)
            .Vstup(QStringLiteral("Výraz"), QString(), text);
        if (odmitnout) p.scenar.Zprava(QStringLiteral("Upozornění"), zprava);
        p.Akce("Akce_VyplnitSloupecVyrazem")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.Sloupec(2), odmitnout ? (QStringList{"Brno", "Zlín"}) : (QStringList{text, text}));
        QCOMPARE(p.okno->Dok().Zmeneno(), !odmitnout);
    }

    void pridatSloupec_data() { Pripady(); }
    void pridatSloupec() {
        PRIPAD;
        Prostredi p;
        Otevrit(p, polozka);
        p.scenar.Vstup(QStringLiteral("Založit nový slopupec ..."), QString(), text);
        if (odmitnout) p.scenar.Zprava(QStringLiteral("Upozornění"), zprava);
        p.Akce("Akce_PridatSloupec")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), odmitnout ? 2 : 3);
        if (!odmitnout) QCOMPARE(p.Bunka(3, 0), text);
        QCOMPARE(p.okno->Dok().Zmeneno(), !odmitnout);
    }

    void nazvyPoli_data() { Pripady(); }
    void nazvyPoli() {
        PRIPAD;
        Prostredi p;
        Otevrit(p, polozka);
        p.scenar.Dialog(QStringLiteral("TNazvyPoli"), [&](QDialog& d) {
            auto& n = static_cast<TNazvyPoli&>(d);
            n.Nazvy->item(0, 2)->setText(QStringLiteral("Osoba"));
            n.Nazvy->item(1, 2)->setText(text);
            n.Tl_Ok->click();
            // A refused name stays open and current for mending.
            if (odmitnout && (d.result() != QDialog::Rejected || n.Grid1->currentIndex().row() != 1)) return -1;
            if (odmitnout) n.Tl_Storno->click();
            return d.result();
        });
        if (odmitnout) p.scenar.Zprava(QStringLiteral("Upozornění"), zprava);
        p.Akce("Akce_NazvyPoli")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.Bunka(1, 0), odmitnout ? QStringLiteral("Jméno") : QStringLiteral("Osoba"));
        QCOMPARE(p.Bunka(2, 0), odmitnout ? QStringLiteral("Město") : text);
        QCOMPARE(p.okno->Dok().Zmeneno(), !odmitnout);
    }

    void nahradit_data() { Pripady(); }
    void nahradit() {
        PRIPAD;
        Prostredi p;
        Otevrit(p, polozka);
        p.Prejit(1, 2);
        p.scenar.Dialog(QStringLiteral("TNahradit"), [&](QDialog& d) {
            auto& n = static_cast<TNahradit&>(d);
            n.Retezec->lineEdit()->clear();
            test::Napsat(n.Retezec->lineEdit(), QStringLiteral("Brno"));
            n.Nahrada->setText(text);
            n.Tl_NahraditVse->click();
            n.Tl_Storno->click();
            return d.result();
        });
        if (odmitnout) {
            p.scenar.Zprava(QStringLiteral("Upozornění"), zprava);
        } else {
            p.scenar.Zprava(QStringLiteral("Výsledek hledání"), QStringLiteral("Bylo nalezeno 1 záznamů."), QMessageBox::Yes)
                .Zprava(QStringLiteral("Zpráva"), QStringLiteral("Bylo provedeno: 1 náhrad textu."));
        }
        p.Akce("Akce_HledatNahradit")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.Sloupec(2), (QStringList{odmitnout ? QStringLiteral("Brno") : text, QStringLiteral("Zlín")}));
        QCOMPARE(p.okno->Dok().Zmeneno(), !odmitnout);
    }

    void hromadneUpravy_data() { Pripady(); }
    void hromadneUpravy() {
        PRIPAD;
        // Every box of the bulk edits whose text goes into the cells: page and what it adds.
        struct Box {
            int stranka;
            QLineEdit* THromadneUpravy::*box;
            bool jedenZnak;
        };
        const Box boxy[] = {{2, &THromadneUpravy::PridatRetezec, false},
                            {4, &THromadneUpravy::Ed_Prefix, false},
                            {6, &THromadneUpravy::Ed_Oddelovac, true},
                            {6, &THromadneUpravy::Ed_DoplnitZnak, true}};
        for (const Box& b : boxy) {
            Prostredi p;
            Otevrit(p, polozka);
            p.Prejit(1, 2);
            const QString vstup = b.jedenZnak ? znak : text;
            p.scenar.Dialog(QStringLiteral("THromadneUpravy"), [&](QDialog& d) {
                auto& h = static_cast<THromadneUpravy&>(d);
                h.PageControl1->setCurrentIndex(b.stranka);
                (h.*b.box)->setText(vstup);
                h.Tl_Ok->setEnabled(true);
                h.Tl_Ok->click();
                h.Tl_Storno->click();
                return d.result();
            });
            if (odmitnout) p.scenar.Zprava(QStringLiteral("Upozornění"), zprava);
            p.Akce("Akce_HromadneUpravy")->trigger();
            const QString popis = QStringLiteral("page %1: ").arg(b.stranka);
            QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(popis + p.scenar.Chyby()));
            QVERIFY2((p.Sloupec(2) == QStringList{"Brno", "Zlín"}) == odmitnout, qPrintable(popis + p.Sloupec(2).join('/')));
            if (!odmitnout) QVERIFY2(p.Sloupec(2).join(QString()).contains(vstup), qPrintable(popis));
            QCOMPARE(p.okno->Dok().Zmeneno(), !odmitnout);
        }
    }

    void escVraciBunkuIPriznak_data() {
        QTest::addColumn<bool>("zmenenoPred");  // the document had changed before the edit
        QTest::addColumn<bool>("vlozit");       // a paste instead of typing
        QTest::newRow("clean, typed") << false << false;
        QTest::newRow("clean, pasted") << false << true;
        QTest::newRow("changed, typed") << true << false;
    }
    void escVraciBunkuIPriznak() {
        QFETCH(bool, zmenenoPred);
        QFETCH(bool, vlozit);
        Prostredi p;
        const QString cesta = Otevrit(p, 0);
        if (zmenenoPred) QVERIFY(p.okno->ModelMrizky()->setData(p.okno->ModelMrizky()->index(1, 1), QStringLiteral("Olomouc")));
        // Started by a typed key, which replaces the text: the value before that key comes back.
        QTableView* grid = p.okno->Mrizka();
        grid->setFocus();
        p.Prejit(1, 1);
        QTest::keyClick(grid, Qt::Key_X);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        QVERIFY(editor);
        if (vlozit) {
            QGuiApplication::clipboard()->setText(QStringLiteral("Řehoř"));
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        } else {
            test::Napsat(editor, QStringLiteral("yz"));
        }
        QVERIFY(p.Bunka(1, 1) != QStringLiteral("Anna"));  // stored as typed
        QVERIFY(p.okno->Dok().Zmeneno() && p.Akce("Akce_Ulozit")->isEnabled());
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!p.okno->Edituje());
        QCOMPARE(p.Bunka(1, 1), QStringLiteral("Anna"));
        QCOMPARE(p.okno->Dok().Zmeneno(), zmenenoPred);
        QCOMPARE(p.Akce("Akce_Ulozit")->isEnabled(), zmenenoPred);
        QCOMPARE(p.Bunka(2, 2), zmenenoPred ? QStringLiteral("Olomouc") : QStringLiteral("Zlín"));
        QCOMPARE(Precist(cesta), Soubor(0));

        // Enter keeps the edit.
        editor = OtevritEditor(p, 2, 1);
        QVERIFY(editor);
        editor->end(false);
        test::Napsat(editor, QStringLiteral("!"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(p.Bunka(1, 2), QStringLiteral("Bořek!"));
        QVERIFY(p.okno->Dok().Zmeneno());
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void escPoUlozeniVRozepsaneBunce() {
        // Saved with the editor open: Esc takes the text back out, so the table differs from the file.
        Prostredi p;
        const QString cesta = Otevrit(p, 0);
        QLineEdit* editor = OtevritEditor(p, 1, 1);
        QVERIFY(editor);
        editor->end(false);
        test::Napsat(editor, QStringLiteral("x"));
        p.Akce("Akce_Ulozit")->trigger();
        QVERIFY(Precist(cesta).contains("Annax|"));
        QVERIFY(!p.okno->Dok().Zmeneno());
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(p.Bunka(1, 1), QStringLiteral("Anna"));
        QVERIFY(p.okno->Dok().Zmeneno() && p.Akce("Akce_Ulozit")->isEnabled());
    }

    void ulozitHnedPoUprave() {
        Prostredi p;
        const QString cesta = Otevrit(p, 0);
        QVERIFY(!p.Akce("Akce_Ulozit")->isEnabled());
        p.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
        QLineEdit* editor = OtevritEditor(p, 1, 2);
        QVERIFY(editor);
        editor->selectAll();
        test::Napsat(editor, QStringLiteral("Řečany"));
        QVERIFY(p.Akce("Akce_Ulozit")->isEnabled());  // while the editor is still open
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(p.okno->Mrizka(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Precist(cesta), W(QStringLiteral("Jméno|Město\r\nAnna|Řečany\r\nBořek|Zlín\r\n")));
        QVERIFY(!p.okno->Dok().Zmeneno());
        QVERIFY(!p.Akce("Akce_Ulozit")->isEnabled());
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }
};

QTEST_MAIN(TestVstupy)
#include "test_vstupy.moc"
