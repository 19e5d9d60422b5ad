// UTF-8 documents in the editor: the separator dialog preset from a look at the file, the
// encoding choice, the status panel, saving in the encoding read, and a refused file.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>

#include "Prostredi.h"
#include "dialogs/Nastav_f.h"
#include "dialogs/RadioSkupina.h"

using namespace tabulon;
using test::Precist;
using test::Prostredi;
using test::W;

namespace {
const QByteArray kBom("\xEF\xBB\xBF");
const QByteArray kUtf8 = QStringLiteral("Jméno;Obec\r\nŘehoř;Plzeň\r\nČeněk;Brno\r\n").toUtf8();

// What the separator dialog showed when it came.
struct Videno {
    QString soubor;
    int oddelovac = -1;
    bool zahlavi = false;
    int kodovani = -1;
};

Videno Ukazane(const TNastav& n) {
    return {n.La_Soubor->text(), n.RG_Oddel->Polozka(), n.ChBox_JeZahlavi->isChecked(), n.CB_Kodovani->currentIndex()};
}
} // namespace

class TestKodovani : public QObject {
    Q_OBJECT
private slots:
    void dialogPodleSouboru() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("obce <b>&amp; 1.csv"), kBom + kUtf8);
        Videno videno;
        QStringList vlastnosti, poradi;
        p.scenar.Dialog(QStringLiteral("TNastav"), [&](QDialog& d) {
            auto& n = static_cast<TNastav&>(d);
            videno = Ukazane(n);
            vlastnosti << d.windowTitle() << QString::number(n.La_Soubor->textFormat()) << n.La_Kodovani->text()
                       << n.CB_Kodovani->itemText(0) << n.CB_Kodovani->itemText(1);
            // A screen reader finds the box labelled by the label beside it, with the text it shows.
            for (const auto& [kdo, vztah] :
                 QAccessible::queryAccessibleInterface(n.CB_Kodovani)->relations(QAccessible::Label))
                vlastnosti << kdo->text(QAccessible::Name);
            vlastnosti << n.CB_Kodovani->accessibleName();
            // Tab order: check box, the radio group, the encoding, Ok.
            QWidget* w = n.ChBox_JeZahlavi;
            do {
                if (w->focusPolicy() & Qt::TabFocus) poradi << w->objectName();
                w = w->nextInFocusChain();
            } while (w != n.ChBox_JeZahlavi);
            n.ChBox_JeZahlavi->setChecked(true);
            n.Tl_Ok->click();
            return d.result();
        });
        p.okno->OtevritSNastavenim(cesta);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        // ';' is preset: the current '|' is on no line. The header box keeps its preset.
        QCOMPARE(vlastnosti, (QStringList{"Nastavení", QString::number(Qt::PlainText), "Kódování:", "windows-1250",
                                          "UTF-8", "Kódování:", ""}));
        QCOMPARE(poradi, (QStringList{"ChBox_JeZahlavi", "RG_Oddel0", "RG_Oddel1", "RG_Oddel2", "CB_Kodovani", "Tl_Ok"}));
        QCOMPARE(videno.soubor, QStringLiteral("Soubor: obce <b>&amp; 1.csv"));
        QCOMPARE(videno.oddelovac, 2);
        QVERIFY(!videno.zahlavi);
        QCOMPARE(videno.kodovani, 1);
        QVERIFY(p.okno->JeOtevren());
        QCOMPARE(p.Bunka(1, 1), QStringLiteral("Řehoř"));
        QCOMPARE(p.Bunka(2, 2), QStringLiteral("Brno"));
        QCOMPARE(p.Panel("Panel3")->text(), cesta + QStringLiteral(" (UTF-8)"));
        QCOMPARE(p.okno->Dok().Kodovani(), Kodovani::Utf8Bom);

        // Saved in the encoding read, the mark too; "Uložit jako" the same.
        p.okno->ModelMrizky()->setData(p.okno->ModelMrizky()->index(0, 1), QStringLiteral("Žďár"));
        p.Akce("Akce_Ulozit")->trigger();
        const QByteArray ulozeno = kBom + QStringLiteral("Jméno;Obec\r\nŘehoř;Žďár\r\nČeněk;Brno\r\n").toUtf8();
        QCOMPARE(Precist(cesta), ulozeno);
        p.scenar.Soubor(p.Cesta(QStringLiteral("kopie")));
        p.Akce("Akce_UlozitJako")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(Precist(p.Cesta(QStringLiteral("kopie.csv"))), ulozeno);
        QCOMPARE(p.Panel("Panel3")->text(), cesta + QStringLiteral(" (UTF-8)"));

        // Closed: the next file is looked at afresh; a windows-1250 one keeps '|' and no mark.
        p.Akce("Akce_ZavritDatabazi")->trigger();
        QCOMPARE(p.okno->Dok().Kodovani(), Kodovani::Windows1250);
        const QString druhy = p.Soubor(QStringLiteral("b.csv"), W(QStringLiteral("Čech|Zeman;x\r\ny|z;w\r\n")));
        p.scenar.Dialog(QStringLiteral("TNastav"), [&](QDialog& d) {
            auto& n = static_cast<TNastav&>(d);
            videno = Ukazane(n);
            n.Tl_Ok->click();
            return d.result();
        });
        p.okno->OtevritSNastavenim(druhy);
        QCOMPARE(videno.oddelovac, 2);  // ';' splits as well as '|': the last choice stays
        QCOMPARE(videno.kodovani, 0);
        QVERIFY(!videno.zahlavi);  // "Zavřít" cleared the header flag
        QCOMPARE(p.Panel("Panel3")->text(), druhy);
    }

    void oddelovacPodleSouboru_data() {
        QTest::addColumn<char>("posledni");
        QTest::addColumn<QString>("obsah");
        QTest::addColumn<int>("predvoleno");
        // The last separator on some lines only: the one on every line is preset.
        QTest::newRow("pipe inside a value") << '|' << QStringLiteral("Jméno;Poznámka\r\nAnna;a|b\r\nBořek;c\r\n") << 2;
        QTest::newRow("semicolon inside a value")
            << ';' << QStringLiteral("a\tb\tc\r\nd;e\tf\tg\r\nh\ti\tj\r\n") << 1;
        // Equally good: the last choice stays, as it always has.
        QTest::newRow("tie keeps the last") << ';' << QStringLiteral("a|b;c\r\nd|e;f\r\n") << 2;
        // Nothing found: the last choice stays.
        QTest::newRow("one column") << '\t' << QStringLiteral("Praha\r\nBrno\r\n") << 1;
    }

    void oddelovacPodleSouboru() {
        QFETCH(char, posledni);
        QFETCH(QString, obsah);
        QFETCH(int, predvoleno);
        Prostredi p;
        p.okno->Dok().NastavitCteni(posledni, false);
        const QString cesta = p.Soubor(QStringLiteral("o.csv"), W(obsah));
        int videno = -1;
        p.scenar.Dialog(QStringLiteral("TNastav"), [&](QDialog& d) {
            videno = static_cast<TNastav&>(d).RG_Oddel->Polozka();
            static_cast<TNastav&>(d).Tl_Ok->click();
            return d.result();
        });
        p.okno->OtevritSNastavenim(cesta);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(videno, predvoleno);
    }

    void zavreniKrizkem() {
        // The close box keeps separator and header and takes the encoding found.
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("u.txt"), QStringLiteral("a|ž\r\n").toUtf8());
        p.scenar.Dialog(QStringLiteral("TNastav"), [](QDialog& d) {
            auto& n = static_cast<TNastav&>(d);
            n.RG_Oddel->NastavitPolozku(2);
            n.NastavitUtf8(false);
            n.reject();
            return d.result();
        });
        p.okno->OtevritSNastavenim(cesta);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.okno->Dok().Oddelovac(), '|');
        QCOMPARE(p.Bunka(2, 1), QStringLiteral("ž"));
        QVERIFY(p.Panel("Panel3")->text().endsWith(QStringLiteral(" (UTF-8)")));
    }

    void odmitnutySoubor() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("r.csv"), QStringLiteral("a|b\r\nčaj|Ωmega\r\n").toUtf8());
        p.Nastaveni(0, false);
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("na řádku 2 je znak „Ω“ (U+03A9), který kódování windows-1250 nemá"));
        p.okno->OtevritSNastavenim(cesta);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.scenar.zpravy.last().ikona, Ikona::Chyba);
        QVERIFY(!p.okno->JeOtevren());
        QCOMPARE(p.Panel("Panel3")->text(), QString());
        QVERIFY(!p.Historie("HMenu_Hist")[0]->isVisible());
        // The same file read as windows-1250 opens, its bytes as they are.
        p.scenar.Dialog(QStringLiteral("TNastav"), [](QDialog& d) {
            auto& n = static_cast<TNastav&>(d);
            n.NastavitUtf8(false);
            n.Tl_Ok->click();
            return d.result();
        });
        p.okno->OtevritSNastavenim(cesta);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(p.okno->JeOtevren());
        QCOMPARE(p.Panel("Panel3")->text(), cesta);
    }
};

QTEST_MAIN(TestKodovani)
#include "test_kodovani.moc"
