// Find, find-next, replace all and the bulk edits through the real main window.

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "Prostredi.h"
#include "dialogs/Hledat_f.h"
#include "dialogs/HromadneUpravy_f.h"
#include "dialogs/Nahradit_f.h"
#include "soubory.h"

using namespace tabulon;
using test::Precist;
using test::Prostredi;
using test::W;

namespace {

// The second column holds the search text in three forms: PRAHA in record 2, "Praha 5" in record 3
// and praha in record 5. Plzeň in record 4 has an accent for the searches that depend on it. The
// record numbers expected below follow from this order.
const QByteArray kMesta = W(QStringLiteral("Jméno|Město\r\nAnna|Brno\r\nBořek|PRAHA\r\nCyril|Praha 5\r\nDana|Plzeň\r\n"
                                           "Eva|praha\r\n"));

// Replaces the search text as typed.
void Napsat(QComboBox* box, const QString& text) {
    // Clearing first keeps an earlier text from staying in front of the typed one. With an empty
    // text the box is simply emptied.
    box->lineEdit()->clear();
    test::Napsat(box->lineEdit(), text);
}

} // namespace

// The dialogs are driven from callbacks queued in p.scenar, which run while the command is open
// and press its real buttons. QVERIFY cannot be used inside them, as it returns without a value,
// so failed conditions are collected as text and reported at the end. Messages are queued in the
// order in which the clicks raise them, so a click added in a callback may need a message added at
// the matching place in the chain.
class TestHledani : public QObject {
    Q_OBJECT
private slots:
    void hledaniKrokZaKrokem() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kMesta));
        // Record 2, field 2: the starting point decides both the preselected column and where the
        // first search begins.
        p.Prejit(2, 2);
        p.scenar.Dialog(QStringLiteral("THledat"), [&p](QDialog& d) {
            auto& h = static_cast<THledat&>(d);
            QStringList chyby;
            // Notes a failed condition and goes on, so one run lists everything that went wrong.
            auto over = [&chyby](bool podminka, const char* co) {
                if (!podminka) chyby << QString::fromLatin1(co);
            };
            // The size expanded to 371 by 159 equals the size itself only when neither side is
            // smaller, so this is a check for a minimum.
            over(h.windowTitle() == QStringLiteral("Hledat") && h.size().expandedTo(QSize(371, 159)) == h.size(),
                 "title and size");
            over(!h.Tl_Hledat->isEnabled() && h.Tl_Hledat->text() == QStringLiteral("Hledat"), "idle at start");
            over(h.OdAktualniPozice->isChecked() && !h.CeleVyrazy->isChecked(), "defaults");
            // The box counts from 0, so index 1 is field 2, the current one.
            over(h.Sloupec->currentIndex() == 1 && h.Sloupec->count() == 2, "current field preselected");
            over(h.Retezec->currentText().isEmpty() && h.Tl_Navrat->isEnabled(), "empty text");
            Napsat(h.Retezec, QStringLiteral("praha"));
            over(h.Tl_Hledat->isEnabled(), "ready after typing");
            // The search ignores case and accepts a part of the cell. PRAHA in record 2 is passed
            // over because the search begins behind the current record, and "Praha 5" in record 3
            // is the first hit.
            h.Tl_Hledat->click();  // from the record after row 2
            over(p.okno->AktualniRadek() == 3 && p.okno->AktualniSloupec() == 2, "Praha 5 found");
            over(h.Tl_Hledat->text() == QStringLiteral("Hledat další"), "continuing");
            h.Tl_Hledat->click();
            over(p.okno->AktualniRadek() == 5, "praha found");
            // Record 5 is the last one, so the dialog asks whether to go on from the beginning.
            // The first queued answer is No, the next click gets Yes.
            h.Tl_Hledat->click();  // on the last record: wrap question, No
            over(p.okno->AktualniRadek() == 5, "No keeps the row");
            h.Tl_Hledat->click();  // Yes: from the first record
            over(p.okno->AktualniRadek() == 2, "PRAHA found after wrapping");
            h.CeleVyrazy->setChecked(true);
            // From record 2 the next cell with the text is "Praha 5", but it is not equal to it as
            // a whole, so the search goes on to record 5.
            h.Tl_Hledat->click();  // whole cells: Praha 5 is skipped
            over(p.okno->AktualniRadek() == 5, "whole cell");
            // Returns to record 2, where the dialog was opened, and the button offers a new search
            // again.
            h.Tl_Navrat->click();
            over(p.okno->AktualniRadek() == 2 && h.Tl_Hledat->text() == QStringLiteral("Hledat"), "back to the start");
            // Typed without the accent: case is ignored but accents are not, so "plzen" does not
            // match Plzeň.
            Napsat(h.Retezec, QStringLiteral("plzen"));
            h.OdZacatku->setChecked(true);
            h.CeleVyrazy->setChecked(false);
            h.Tl_Hledat->click();  // not found: the last record, idle
            over(p.okno->AktualniRadek() == 5 && !h.Tl_Hledat->isEnabled(), "not found");
            over(h.Retezec->itemText(0) == QStringLiteral("plzen") && h.Retezec->itemText(1) == QStringLiteral("praha"),
                 "history");
            h.Tl_Navrat->click();
            // The return button has made the search available again, so a click with an empty text
            // gets as far as its own message.
            Napsat(h.Retezec, QString());
            h.Tl_Hledat->click();
            h.Tl_Storno->click();
            if (!chyby.isEmpty()) qWarning("%s", qPrintable(chyby.join(QStringLiteral(", "))));
            // The normal result is replaced by -1 when a condition failed, so the failure gets out
            // of the callback.
            return chyby.isEmpty() ? d.result() : -1;
        });
        // The wording here is "v hledání"; the command for find-next asks the same with "ve
        // vyhledávání". The two texts have to be kept apart.
        const QString zaKonec =
            QStringLiteral("Nacházíte se na posledním záznamu, chcete pokračovat v hledání od počátku databáze?");
        p.scenar.Zprava(QStringLiteral("Hledat"), zaKonec, QMessageBox::No)
            .Zprava(QStringLiteral("Hledat"), zaKonec, QMessageBox::Yes)
            .Zprava(QStringLiteral("Tabulon"), QStringLiteral("Hledaný výraz: plzen nebyl nalezen."))
            .Zprava(QStringLiteral("Tabulon"), QStringLiteral("Není zadaný hledaný výraz ..."));
        p.Akce("Akce_Hledat")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.scenar.dialogy.last(), QStringLiteral("THledat"));
        // The last press that searched is the last search.
        QCOMPARE(p.okno->PosledniHledani().vyraz, std::string("plzen"));
        // The stored column counts from 1, unlike the index in the box.
        QCOMPARE(p.okno->PosledniHledani().sloupec, 2);
        QVERIFY(!p.okno->PosledniHledani().celeVyrazy);
        QVERIFY(!p.okno->Dok().Zmeneno());
        // The history is in the settings file, most recent first, "none" for the rest.
        const QByteArray ini = Precist(p.okno->CestaNastaveni());
        // The unused places are written out as "none", up to number 20, and lines end with CRLF.
        QVERIFY2(ini.contains("[Hledani]\r\nPolozka1=plzen\r\nPolozka2=praha\r\nPolozka3=none\r\n"), ini.constData());
        QVERIFY(ini.contains("Polozka20=none"));
    }

    void shodaNaAktualnimZaznamu() {
        // The match is the record already current: the row does not move, yet "Hledat další"
        // becomes available at once.
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kMesta));
        p.Prejit(2, 2);
        QVERIFY(!p.Akce("Akce_HledatDalsi")->isEnabled());
        bool povoleno = false;
        p.scenar.Dialog(QStringLiteral("THledat"), [&](QDialog& d) {
            auto& h = static_cast<THledat&>(d);
            Napsat(h.Retezec, QStringLiteral("praha"));
            h.OdZacatku->setChecked(true);
            h.Tl_Hledat->click();
            // Has to be read while the dialog is still open; after it closes, a general refresh
            // could hide a missing one.
            povoleno = p.okno->AktualniRadek() == 2 && p.Akce("Akce_HledatDalsi")->isEnabled();
            h.reject();
            return d.result();
        });
        p.Akce("Akce_Hledat")->trigger();
        QVERIFY(povoleno);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // Both dialogs derive from HledaciDialog and share the text box with its history, so one test
    // covers them with the same steps.
    void textOpustenyJdeDoHistorie_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("akce");
        QTest::newRow("find") << "THledat" << "Akce_Hledat";
        QTest::newRow("replace") << "TNahradit" << "Akce_HledatNahradit";
    }
    void textOpustenyJdeDoHistorie() {
        QFETCH(QString, dialog);
        QFETCH(QString, akce);
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kMesta));
        QString prvni;
        p.scenar.Dialog(dialog, [&](QDialog& d) {
            auto& h = static_cast<HledaciDialog&>(d);
            // Focus changes need a visible and active window. Without these two lines the box
            // would not get the focus, and leaving it could not be noticed.
            d.show();
            QApplication::setActiveWindow(&d);
            h.Retezec->setFocus();
            Napsat(h.Retezec, QStringLiteral("Plzeň"));
            h.Sloupec->setFocus(Qt::TabFocusReason);  // the text box is left, nothing pressed
            prvni = h.Retezec->itemText(0);
            h.reject();  // Esc: the history is saved as the dialog closes
            return d.result();
        });
        // The temporary byte array lives until the end of the statement, so the pointer stays
        // valid during the whole command.
        p.Akce(akce.toLatin1().constData())->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(prvni, QStringLiteral("Plzeň"));
        const QByteArray ini = Precist(p.okno->CestaNastaveni());
        // The accented text is stored as the bytes that W gives, followed by "none" for the free
        // places.
        QVERIFY2(ini.contains("[Hledani]\r\nPolozka1=" + W(QStringLiteral("Plzeň")) + "\r\nPolozka2=none\r\n"),
                 ini.constData());
    }

    void volbaZHistorie() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kMesta));
        QStringList chyby;
        p.scenar.Dialog(QStringLiteral("THledat"), [&](QDialog& d) {
            auto& h = static_cast<THledat&>(d);
            auto over = [&chyby](bool podminka, const char* co) {
                if (!podminka) chyby << QString::fromLatin1(co);
            };
            d.show();
            h.Sloupec->setCurrentIndex(1);
            Napsat(h.Retezec, QStringLiteral("plzen"));
            // A failed search leaves the button disabled until something changes.
            h.Tl_Hledat->click();  // not found: idle
            over(!h.Tl_Hledat->isEnabled() && h.Retezec->currentText() == QStringLiteral("plzen"), "idle");
            // The same text chosen from the list is a change: ready again.
            h.Retezec->showPopup();
            QAbstractItemView* seznam = h.Retezec->view();
            seznam->setCurrentIndex(seznam->model()->index(0, 0));
            // Chooses the first entry with Return. The text in the box stays the same, so a
            // reaction to changed text alone would not enable the button; the choice itself has to
            // count.
            QTest::keyClick(seznam, Qt::Key_Return);
            over(h.Tl_Hledat->isEnabled() && h.Tl_Hledat->text() == QStringLiteral("Hledat"), "chosen entry: ready");
            h.Tl_Navrat->click();
            // Starting from the first record makes the next hit certain: PRAHA in record 2.
            h.OdZacatku->setChecked(true);
            Napsat(h.Retezec, QStringLiteral("praha"));
            h.Tl_Hledat->click();  // from the first record: PRAHA
            over(p.okno->AktualniRadek() == 2 && h.Tl_Hledat->text() == QStringLiteral("Hledat další"), "found");
            // Enter on a text of the list presses "Hledat další"; it does not start anew from the first.
            QTest::keyClick(h.Retezec, Qt::Key_Return);
            // Going on from record 2 leads to record 3. A search started anew from the beginning
            // would end on record 2 again, so the row tells the two apart.
            over(p.okno->AktualniRadek() == 3 && h.Tl_Hledat->text() == QStringLiteral("Hledat další"),
                 "Enter continues");
            h.reject();
            return d.result();
        });
        // Only the first search fails, so a single message is expected. It is queued after the
        // callback but before the trigger, which is what matters.
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Hledaný výraz: plzen nebyl nalezen."));
        p.Akce("Akce_Hledat")->trigger();
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QStringLiteral(", "))));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void hledatDalsiMeziDokumenty() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kMesta));
        // The search text is kept as bytes in the encoding of the document, so accented letters
        // have to go through W.
        p.okno->PosledniHledani().vyraz = W(QStringLiteral("plzeň")).toStdString();
        p.okno->PosledniHledani().sloupec = 2;
        p.okno->ObnovitStav();
        QVERIFY(p.Akce("Akce_HledatDalsi")->isEnabled());
        // The document opens on record 1, so the search reaches Plzeň in record 4.
        p.Akce("Akce_HledatDalsi")->trigger();
        QCOMPARE(p.okno->AktualniRadek(), 4);
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Hledaný výraz: plzeň nebyl nalezen."));
        p.Akce("Akce_HledatDalsi")->trigger();  // from the record after: not found, ends on the last
        // Only record 5 is left to search. A failed search ends on the last record, which is why
        // the next press brings the question about starting over.
        QCOMPARE(p.okno->AktualniRadek(), 5);
        p.scenar.Zprava(QStringLiteral("Hledat"),
                        QStringLiteral("Nacházíte se na posledním záznamu, chcete pokračovat ve vyhledávání od počátku "
                                       "databáze?"),
                        QMessageBox::Yes);
        p.Akce("Akce_HledatDalsi")->trigger();
        QCOMPARE(p.okno->AktualniRadek(), 4);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));

        // Another document: the same column number; past its last column nothing is found.
        p.Akce("Akce_ZavritDatabazi")->trigger();
        // Two records without a header and one column only, while the search remembers column 2.
        // That must end as not found, on the last record, and not read past the row.
        p.Otevrit(p.Soubor(QStringLiteral("b.csv"), QByteArray("jen jedno\r\nx\r\n")), 0, false);
        QVERIFY(p.Akce("Akce_HledatDalsi")->isEnabled());
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Hledaný výraz: plzeň nebyl nalezen."));
        p.Akce("Akce_HledatDalsi")->trigger();
        QCOMPARE(p.okno->AktualniRadek(), 2);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void jedenZaznamSeZeptaNaZacatek() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), QByteArray("Praha\r\n")), 0, false);
        p.okno->PosledniHledani().vyraz = "praha";
        p.okno->PosledniHledani().sloupec = 1;
        // The only record is also the last, so the question comes on the first press. After Yes
        // the search starts with that record and finds it, so the row stays 1.
        p.scenar.Zprava(QStringLiteral("Hledat"), QStringLiteral("ve vyhledávání"), QMessageBox::Yes);
        p.okno->ObnovitStav();  // the search set here enables "Hledat další"
        p.Akce("Akce_HledatDalsi")->trigger();
        QCOMPARE(p.okno->AktualniRadek(), 1);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void historieVNastaveni() {
        Prostredi p;
        // The settings file is replaced by one with prepared content before the dialog that reads
        // it is opened.
        QFile::remove(p.okno->CestaNastaveni());
        const QByteArray puvodni = "[Hledani]\r\nPolozka1=none\r\nPolozka2=Brno\r\nPolozka3=brno\r\n";
        p.Soubor(QStringLiteral("Tabulon.ini"), puvodni);
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), kMesta));
        p.scenar.Dialog(QStringLiteral("THledat"), [](QDialog& d) {
            auto& h = static_cast<THledat&>(d);
            // Of the three stored entries "none" is only a filler and is dropped. "Brno" and
            // "brno" differ in case and both stay, which gives two.
            const bool ok = h.Retezec->count() == 2 && h.Retezec->itemText(0) == QStringLiteral("Brno");
            h.reject();
            return ok ? d.result() : -1;
        });
        p.Akce("Akce_Hledat")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));

        // An empty history writes nothing.
        Prostredi q;
        q.Otevrit(q.Soubor(QStringLiteral("a.csv"), kMesta));
        // Compared byte by byte with the state after the dialog, so rewriting the file with
        // fillers would be noticed too.
        const QByteArray pred = Precist(q.okno->CestaNastaveni());
        q.scenar.Dialog(QStringLiteral("TNahradit"), [](QDialog& d) {
            d.reject();
            return d.result();
        });
        q.Akce("Akce_HledatNahradit")->trigger();
        QCOMPARE(Precist(q.okno->CestaNastaveni()), pred);

        // A settings file that cannot be written is reported; the dialog still closes.
        Prostredi r;
        r.Otevrit(r.Soubor(QStringLiteral("a.csv"), kMesta));
        r.scenar.Dialog(QStringLiteral("THledat"), [](QDialog& d) {
            auto& h = static_cast<THledat&>(d);
            // Puts something into the history; without an entry nothing would be written and the
            // error could not occur.
            h.PridatDoSeznamu(QStringLiteral("x"));
            h.reject();
            return d.result();
        });
        r.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Tabulon.ini“ nelze uložit: chyba vstupu nebo výstupu."));
        // Makes only the renaming step of the write fail with an input/output error; the other
        // steps get 0 and go through.
        NastavitHakZapisu([](KrokZapisu krok) { return krok == KrokZapisu::Prejmenovani ? EIO : 0; });
        r.Akce("Akce_Hledat")->trigger();
        // The hook is global, so it has to be removed or later writes would fail as well.
        NastavitHakZapisu(nullptr);
        QCOMPARE(r.scenar.zpravy.last().ikona, Ikona::Chyba);
        QVERIFY2(r.scenar.Chyby().isEmpty(), qPrintable(r.scenar.Chyby()));
    }

    void nahraditVse() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), kMesta);
        p.Otevrit(cesta);
        // Record 4 and the first field, while the replacing takes place in the second. The row
        // must still be 4 after each run.
        p.Prejit(4, 1);
        p.scenar.Dialog(QStringLiteral("TNahradit"), [&p](QDialog& d) {
            auto& n = static_cast<TNahradit&>(d);
            QStringList chyby;
            auto over = [&chyby](bool podminka, const char* co) {
                if (!podminka) chyby << QString::fromLatin1(co);
            };
            over(n.size().expandedTo(QSize(371, 136)) == n.size() && !n.Tl_NahraditVse->isEnabled(), "start");
            over(n.Sloupec->currentIndex() == 0, "current field");
            n.Sloupec->setCurrentIndex(1);
            Napsat(n.Retezec, QStringLiteral("PRAHA"));
            over(n.Tl_NahraditVse->isEnabled(), "enabled by the text");
            // Blanks around the replacement are cut off before it is used, and the box then shows
            // the trimmed text.
            n.Nahrada->setText(QStringLiteral("  Brno  "));
            // PRAHA, "Praha 5" and praha make three records. The answer No changes nothing, but
            // the button stays disabled until an input changes.
            n.Tl_NahraditVse->click();  // 3 found, No
            over(n.Nahrada->text() == QStringLiteral("Brno"), "trimmed into the box");
            over(!n.Tl_NahraditVse->isEnabled() && p.okno->AktualniRadek() == 4, "after No");
            n.Nahrada->setText(QStringLiteral("Ústí"));
            over(n.Tl_NahraditVse->isEnabled(), "enabled by the replacement");
            n.Tl_NahraditVse->click();  // Yes
            over(!n.Tl_NahraditVse->isEnabled() && p.okno->AktualniRadek() == 4, "after the run");
            n.CeleVyrazy->setChecked(true);
            Napsat(n.Retezec, QString());
            // Whole cells with an empty search text mean looking for empty fields. The column has
            // none, so the run ends with a message and no count question.
            n.Nahrada->setText(QStringLiteral("   "));
            n.Tl_NahraditVse->click();  // empty search: Yes; blanks are no empty replacement; none empty
            n.Tl_Storno->click();
            if (!chyby.isEmpty()) qWarning("%s", qPrintable(chyby.join(QStringLiteral(", "))));
            return chyby.isEmpty() ? d.result() : -1;
        });
        // Five messages for three clicks: the count with No, then the count with Yes and the
        // result, then the question about empty fields and the message that none was found.
        p.scenar.Zprava(QStringLiteral("Výsledek hledání"),
                        QStringLiteral("Bylo nalezeno 3 záznamů. Opravdu chcete v těchto záznamech provést náhradu textu?."),
                        QMessageBox::No)
            .Zprava(QStringLiteral("Výsledek hledání"), QStringLiteral("Bylo nalezeno 3 záznamů."), QMessageBox::Yes)
            .Zprava(QStringLiteral("Zpráva"), QStringLiteral("Bylo provedeno: 3 náhrad textu."))
            .Zprava(QStringLiteral("Není zadán hledaný výraz."), QStringLiteral("Opravdu chcete vyhledávat pouze prázdná pole?"),
                    QMessageBox::Yes)
            .Zprava(QStringLiteral("Výsledek hledání"),
                    QStringLiteral("Nebyl nalezen ani jeden záznam, který vyhovuje zadání."));
        p.Akce("Akce_HledatNahradit")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        // In "Praha 5" only the found part is replaced, which gives "Ústí 5". The Brno of record 1
        // was there before; the refused first run wrote nothing.
        QCOMPARE(p.Sloupec(2), (QStringList{"Brno", "Ústí", "Ústí 5", "Plzeň", "Ústí"}));
        QCOMPARE(p.Sloupec(1), (QStringList{"Anna", "Bořek", "Cyril", "Dana", "Eva"}));
        QVERIFY(p.okno->Dok().Zmeneno() && p.Akce("Akce_Ulozit")->isEnabled());
        QVERIFY(p.okno->PosledniHledani().vyraz.empty());  // replace leaves the last search alone
    }

    void nahraditPrazdnymTextem() {
        Prostredi p;
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), QByteArray("N\r\nAnna a Jana\r\n\r\nxx\r\n")));
        p.scenar.Dialog(QStringLiteral("TNahradit"), [](QDialog& d) {
            auto& n = static_cast<TNahradit&>(d);
            Napsat(n.Retezec, QStringLiteral("an"));
            // No to this question leaves the button enabled, so the next click asks again. This
            // differs from No to the count question in nahraditVse, which disables it.
            n.Tl_NahraditVse->click();  // empty replacement: No
            n.Tl_NahraditVse->click();  // Yes, then the count question
            n.Tl_Storno->click();
            return d.result();
        });
        p.scenar.Zprava(QStringLiteral("Není zadán žádný text pro náhradu"),
                        QStringLiteral("Opravdu chcete nalezené výrazy pouze odstranit?"), QMessageBox::No)
            .Zprava(QStringLiteral("Není zadán žádný text pro náhradu"), QString(), QMessageBox::Yes)
            .Zprava(QStringLiteral("Výsledek hledání"), QStringLiteral("Bylo nalezeno 1 záznamů."), QMessageBox::Yes)
            .Zprava(QStringLiteral("Zpráva"), QStringLiteral("Bylo provedeno: 1 náhrad textu."));
        p.Akce("Akce_HledatNahradit")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        // "an" matches the "An" of Anna without regard to case, which leaves "na". Only the first
        // match in a cell is removed, so Jana keeps hers. The empty record and "xx" stay as they
        // were.
        QCOMPARE(p.Sloupec(1), (QStringList{"na a Jana", "", "xx"}));
    }

    void hromadneUpravy() {
        Prostredi p;
        // Three records: a whole number, one decimal place and empty fields, so each operation
        // below also meets an empty cell.
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), QByteArray("Kod|Cena\r\nab|12\r\nabcd|12,5\r\n|\r\n")));
        p.Prejit(1, 2);
        p.scenar.Dialog(QStringLiteral("THromadneUpravy"), [&p](QDialog& d) {
            auto& h = static_cast<THromadneUpravy&>(d);
            QStringList chyby;
            auto over = [&chyby](bool podminka, const char* co) {
                if (!podminka) chyby << QString::fromLatin1(co);
            };
            over(h.size().expandedTo(QSize(371, 381)) == h.size() && h.PageControl1->count() == 7, "shape");
            over(h.PageControl1->currentIndex() == 0 && !h.Tl_Ok->isEnabled(), "start");
            // The target is preset to the current field. The source starts with no choice, which
            // the check on the copy page depends on.
            over(h.Sloupec->currentIndex() == 1 && h.ZdrojSloupec->currentIndex() == -1, "columns");
            over(!h.PresnaPozice1->isEnabled() && h.Zepredu1->isChecked() && h.Zezadu2->isChecked(), "defaults");
            over(h.Ed_PocetGenerovanychZnaku->text() == QStringLiteral("4") && h.Ed_Oddelovac->text() == ",", "values");
            // The number boxes are read by the captions above them.
            auto jmeno = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
            over(jmeno(h.PocetZnaku) == QStringLiteral("Počet znaků") && jmeno(h.Ed_PocetMist) == QStringLiteral("Počet míst"),
                 "accessible names");
            // The number boxes: letters beep and are dropped; 1.5 stays in the box only.
            h.PocetZnaku->clear();
            test::Napsat(h.PocetZnaku, QStringLiteral("x1.5"));
            // The "x" is dropped while typing. The text "1.5" stays visible, but the number behind
            // the box takes only the 1.
            over(h.PocetZnaku->text() == QStringLiteral("1.5") && h.PocetZnakuPosuv1->value() == 1, "1.5");
            h.PocetZnaku->setText(QStringLiteral("3"));
            over(h.PocetZnakuPosuv1->value() == 3 && h.Tl_Ok->isEnabled(), "3");
            h.PocetZnaku->setText(QString());
            // The text box and the arrows hold the value together. Emptying the box leaves the 3
            // in place, so one step up gives 4 and writes it back to the box.
            over(h.PocetZnakuPosuv1->value() == 3, "an empty box keeps the value");
            h.PocetZnakuPosuv1->stepUp();
            over(h.PocetZnaku->text() == QStringLiteral("4"), "arrows write the box");
            h.Pozice1->click();
            over(h.PresnaPozice1->isEnabled(), "position box enabled");

            // Page 6: fill up decimals in "Cena".
            h.ZobrazitStranu(StranaUprav::DoplnitDesetinna);
            over(!h.Tl_Ok->isEnabled(), "page switch disables Ok");
            // Changing an input enables the button again after the page switch, so the click
            // reaches the check for a missing separator.
            h.Ed_Oddelovac->clear();
            h.Tl_Ok->click();  // no separator
            h.Ed_Oddelovac->setText(QStringLiteral(","));
            // Fills up to two decimals: 12 becomes "12,00", "12,5" becomes "12,50" and the empty
            // cell ",00".
            h.Tl_Ok->click();
            over(!h.Tl_Ok->isEnabled(), "Ok disabled after the run");

            // Page 3: append, with the checks.
            h.ZobrazitStranu(StranaUprav::Zkopirovat);
            // Setting an index from code does not emit activated, so the signal is sent by hand to
            // stand for a choice by the user.
            emit h.Sloupec->activated(1);  // a choice of the target enables "Ok"
            h.Tl_Ok->click();  // no source
            h.ZdrojSloupec->setCurrentIndex(1);
            emit h.ZdrojSloupec->activated(1);
            // Source and target are both index 1 now, which is refused before anything is written.
            h.Tl_Ok->click();  // the same column
            over(h.Tl_Ok->isEnabled(), "a failed check leaves Ok enabled");
            h.ZdrojSloupec->setCurrentIndex(0);
            // Appends "Kod" to the target, so "12,00" and "ab" give "12,00ab". This has to run
            // before the next page, which overwrites "Kod".
            h.Tl_Ok->click();

            // Page 4: codes that do not fit, then that do.
            h.ZobrazitStranu(StranaUprav::AutomatickeCislo);
            h.Sloupec->setCurrentIndex(0);
            // Three codes from 8 are 8, 9 and 10, and the last does not fit into one digit. The
            // run is refused as a whole; with two digits and the prefix it gives K08, K09 and K10.
            h.Ed_PocetGenerovanychZnaku->setText(QStringLiteral("1"));
            h.Ed_ZahajitGenerovani->setText(QStringLiteral("8"));
            h.Tl_Ok->click();
            h.Ed_Prefix->setText(QStringLiteral("K"));
            h.Ed_PocetGenerovanychZnaku->setText(QStringLiteral("2"));
            h.Tl_Ok->click();

            // Page 2: insert needs a text.
            h.ZobrazitStranu(StranaUprav::Vlozit);
            h.Zezadu3->click();
            h.Tl_Ok->click();
            over(p.okno->AktualniSloupec() == 2, "the current cell stays");
            h.Tl_Storno->click();
            if (!chyby.isEmpty()) qWarning("%s", qPrintable(chyby.join(QStringLiteral(", "))));
            return chyby.isEmpty() ? d.result() : -1;
        });
        // The messages follow the order of the steps above, one for each refused click. The
        // successful runs show none.
        p.scenar.Zprava(QStringLiteral("Zpráva"), QStringLiteral("Není zadaný oddělovací znak desetinných míst."))
            .Zprava(QStringLiteral("Zpráva"), QStringLiteral("Nebyl vybrán sloupec, ze kterého se mají řetězce kopírovat."))
            .Zprava(QStringLiteral("Zpráva"), QStringLiteral("Cílový sloupec je shodný se zdrojovým. Vyberte jiný sloupec."))
            .Zprava(QStringLiteral("Tabulon"),
                    QStringLiteral("Nastavený počet znaků generované části kódu neumožňuje provést požadovaný počet cyklů!"))
            .Zprava(QStringLiteral("Zpráva"), QStringLiteral("Nebyl zadán žádný text."));
        p.Akce("Akce_HromadneUpravy")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.Sloupec(1), (QStringList{"K08", "K09", "K10"}));
        // Shows the filled decimals and the appended codes together. The third cell had nothing to
        // append and stays ",00".
        QCOMPARE(p.Sloupec(2), (QStringList{"12,00ab", "12,50abcd", ",00"}));
        // Row 0 is the header, and the numbering of the column must not touch it.
        QCOMPARE(p.Bunka(1, 0), QStringLiteral("Kod"));
        QVERIFY(p.okno->Dok().Zmeneno() && p.Akce("Akce_Ulozit")->isEnabled());
    }
};

QTEST_MAIN(TestHledani)
#include "test_hledani.moc"

