// The dialogs as a user drives them: what closing the separator dialog opens, changes made by
// the keyboard or a screen reader, the column removal during an edit, tab order, focus and
// where the dialogs appear.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include "Prostredi.h"
#include "dialogs/Hledat_f.h"
#include "dialogs/HromadneUpravy_f.h"
#include "dialogs/NazvyPoli_f.h"

using namespace tabulon;
using test::Prostredi;
using test::W;

namespace {

// Shows a dialog the seam runs and makes it the active window, as exec would.
void Ukazat(QDialog& d) {
    d.show();
    QApplication::setActiveWindow(&d);
    QCoreApplication::processEvents();
}

} // namespace

class TestDialogy : public QObject {
    Q_OBJECT
private slots:
    // The separator dialog: its header preset, and what the file opens with when the dialog
    // is closed with Esc instead of "Ok" — what it showed, never the choices it did not show.
    void nastaveniPredvolbaAZavreni_data() {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("polozka");  // shown: 0 '|', 1 TAB, 2 ';'
        QTest::addColumn<bool>("zahlavi");  // shown
        QTest::addColumn<int>("poli");      // fields of the opened table
        QTest::addColumn<int>("zaznamu");
        const QByteArray cisla = W(QStringLiteral("Jméno;Věk\r\nAda;30\r\nEva;41\r\n"));
        const QByteArray texty = W(QStringLiteral("Jméno;Obec\r\nAda;Brno\r\nEva;Ústí\r\n"));
        QTest::newRow("Esc: the guessed separator shown is used") << texty << false << 2 << false << 2 << 3;
        QTest::newRow("Esc: the sure header shown is used") << cisla << false << 2 << true << 2 << 2;
        QTest::newRow("Ok: names over numbers preset as a header") << cisla << true << 2 << true << 2 << 2;
        QTest::newRow("Ok: names over texts keep no header") << texty << true << 2 << false << 2 << 3;
        QTest::newRow("Esc: the previous separator where it is as good")
            << QByteArray("a|b;c\r\nd|e;f\r\n") << false << 0 << false << 2 << 2;
    }
    void nastaveniPredvolbaAZavreni() {
        QFETCH(QByteArray, obsah);
        QFETCH(bool, ok);
        QFETCH(int, polozka);
        QFETCH(bool, zahlavi);
        QFETCH(int, poli);
        QFETCH(int, zaznamu);
        Prostredi p;
        int videnaPolozka = -1;
        bool videnoZahlavi = !zahlavi;
        p.scenar.Dialog(QStringLiteral("TNastav"), [&](QDialog& d) {
            auto& n = static_cast<TNastav&>(d);
            Ukazat(d);
            videnaPolozka = n.RG_Oddel->Polozka();
            videnoZahlavi = n.ChBox_JeZahlavi->isChecked();
            if (ok)
                n.Tl_Ok->click();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
            return d.result();
        });
        p.okno->OtevritSNastavenim(p.Soubor(QStringLiteral("a.csv"), obsah));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(videnaPolozka, polozka);
        QCOMPARE(videnoZahlavi, zahlavi);
        QCOMPARE(p.okno->Dok().Oddelovac(), RadioSkupina::Oddelovac(polozka));
        QCOMPARE(p.okno->Dok().JeZahlavi(), zahlavi);
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), poli);
        QCOMPARE(p.okno->ModelMrizky()->rowCount(), zaznamu);
    }

    // The field names editor's check box enables "Ok" however its state changes.
    void nazvyPoliZaskrtnutiBezMysi_data() {
        QTest::addColumn<int>("zpusob");
        QTest::newRow("space key") << 0;
        QTest::newRow("screen reader's toggle") << 1;
        QTest::newRow("screen reader's press") << 2;
    }
    void nazvyPoliZaskrtnutiBezMysi() {
        QFETCH(int, zpusob);
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), "A|B\r\n1|2\r\n"));
        bool predtim = true, zmeneno = false, povoleno = false;
        p.scenar.Dialog(QStringLiteral("TNazvyPoli"), [&](QDialog& d) {
            auto& n = static_cast<TNazvyPoli&>(d);
            Ukazat(d);
            predtim = n.Tl_Ok->isEnabled();
            const bool puvodne = n.ChB_JeZahlavi->isChecked();
            if (zpusob == 0) {
                n.ChB_JeZahlavi->setFocus();
                QTest::keyClick(n.ChB_JeZahlavi, Qt::Key_Space);
            } else {
                QAccessibleInterface* rozhrani = QAccessible::queryAccessibleInterface(n.ChB_JeZahlavi);
                QAccessibleActionInterface* akce = rozhrani ? rozhrani->actionInterface() : nullptr;
                if (!akce) return -1;
                akce->doAction(zpusob == 1 ? QAccessibleActionInterface::toggleAction()
                                           : QAccessibleActionInterface::pressAction());
                QTest::qWait(300);  // a press is an animated click
            }
            zmeneno = n.ChB_JeZahlavi->isChecked() != puvodne;
            povoleno = n.Tl_Ok->isEnabled();
            n.Tl_Storno->click();
            return d.result();
        });
        p.Akce("Akce_NazvyPoli")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(!predtim);
        QVERIFY(zmeneno);
        QVERIFY(povoleno);
    }

    // "Odstranit sloupec" while a cell is being edited does nothing, even though the question's
    // box takes the focus and so closes the editor.
    void odstraneniSloupceBehemEditace() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), "A|B|C\r\n1|2|3\r\n"));
        p.okno->activateWindow();
        QApplication::setActiveWindow(p.okno.get());
        p.Prejit(1, 2);
        p.okno->Mrizka()->setFocus();
        p.okno->Mrizka()->edit(p.okno->Mrizka()->currentIndex());
        QCoreApplication::processEvents();
        QVERIFY(p.okno->Edituje());
        QDialog box(p.okno.get());
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Opravdu chcete odstranit aktuální sloupec \"B\"?"),
                        QMessageBox::Yes, [&box] { Ukazat(box); });
        p.Akce("Akce_OdstranitSloupec")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), 3);
        QCOMPARE(p.okno->ModelMrizky()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
    }

    // The find dialog's tab order: the group "Hledání zahájit" comes after "Co hledat".
    void hledaniPoradiTabulatoru() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), "A|B\r\n1|2\r\n"));
        QStringList poradi;
        p.scenar.Dialog(QStringLiteral("THledat"), [&](QDialog& d) {
            auto& h = static_cast<THledat&>(d);
            // The named controls the Tab key can reach, along the chain from the first one.
            QWidget* w = h.Sloupec;
            do {
                if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !w->objectName().isEmpty() && d.isAncestorOf(w))
                    poradi << w->objectName();
                w = w->nextInFocusChain();
            } while (w != h.Sloupec);
            h.Tl_Storno->click();
            return d.result();
        });
        p.Akce("Akce_Hledat")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(poradi, (QStringList{"Sloupec", "Retezec", "OdZacatku", "OdAktualniPozice", "CeleVyrazy", "Tl_Hledat",
                                      "Tl_Navrat", "Tl_Storno"}));
    }

    // "Od pozice (zadat)" chosen with the arrow keys moves the focus into its box, as a click does.
    void hromadneUpravyOdPoziceSipkami_data() {
        QTest::addColumn<int>("stranka");
        QTest::addColumn<bool>("mys");
        QTest::newRow("Smazat, arrow keys") << 0 << false;
        QTest::newRow("Vložit, arrow keys") << 2 << false;
        QTest::newRow("Smazat, mouse") << 0 << true;
    }
    void hromadneUpravyOdPoziceSipkami() {
        QFETCH(int, stranka);
        QFETCH(bool, mys);
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), "A|B\r\n1|2\r\n"));
        QString fokus, ocekavany;
        bool zvoleno = false;
        p.scenar.Dialog(QStringLiteral("THromadneUpravy"), [&](QDialog& d) {
            auto& h = static_cast<THromadneUpravy&>(d);
            h.PageControl1->setCurrentIndex(stranka);
            Ukazat(d);
            QRadioButton* prvni = stranka == 0 ? h.Zepredu1 : h.Zepredu3;
            QRadioButton* pozice = stranka == 0 ? h.Pozice1 : h.Pozice3;
            ocekavany = (stranka == 0 ? h.PresnaPozice1 : h.PresnaPozice3)->objectName();
            if (mys) {
                QTest::mouseClick(pozice, Qt::LeftButton, {}, QPoint(8, pozice->height() / 2));
            } else {
                prvni->setFocus();
                QTest::keyClick(prvni, Qt::Key_Down);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            }
            QCoreApplication::processEvents();
            zvoleno = pozice->isChecked();
            fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            h.Tl_Storno->click();
            return d.result();
        });
        p.Akce("Akce_HromadneUpravy")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(zvoleno);
        QCOMPARE(fokus, ocekavany);
    }

    // Find, replace, bulk edits and export open in the middle of the screen, wherever the main
    // window is.
    void dialogyUprostredObrazovky_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("akce");
        QTest::newRow("find") << QStringLiteral("THledat") << QStringLiteral("Akce_Hledat");
        QTest::newRow("replace") << QStringLiteral("TNahradit") << QStringLiteral("Akce_HledatNahradit");
        QTest::newRow("bulk edits") << QStringLiteral("THromadneUpravy") << QStringLiteral("Akce_HromadneUpravy");
        QTest::newRow("export") << QStringLiteral("TExportDatabaze") << QStringLiteral("Akce_ExportDat");
    }
    void dialogyUprostredObrazovky() {
        QFETCH(QString, dialog);
        QFETCH(QString, akce);
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), "A|B\r\n1|2\r\n"));
        const QRect plocha = p.okno->screen()->availableGeometry();
        p.okno->setGeometry(plocha.left() + 10, plocha.top() + 10, 500, 400);
        QCoreApplication::processEvents();
        QVERIFY((p.okno->geometry().center() - plocha.center()).manhattanLength() > 100);
        QPoint stred;
        p.scenar.Dialog(dialog, [&](QDialog& d) {
            Ukazat(d);
            stred = d.geometry().center();
            d.reject();
            return d.result();
        });
        p.Akce(akce.toLatin1().constData())->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY2((stred - plocha.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2 against %3,%4").arg(stred.x()).arg(stred.y()).arg(plocha.center().x()).arg(plocha.center().y())));
    }
};

QTEST_MAIN(TestDialogy)
#include "test_dialogy.moc"
