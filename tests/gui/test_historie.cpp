// File history in the settings file and the new-file dialog, through the real main window.

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "Prostredi.h"
#include "dialogs/NovySoubor_f.h"
#include "ini.h"
#include "soubory.h"

#include <sys/stat.h>

#include <filesystem>

using namespace tabulon;
using test::Precist;
using test::Prostredi;
using test::W;

namespace {

// Writes a settings file whose history holds the given paths (the rest "none").
void ZapsatHistorii(Prostredi& p, const QStringList& cesty) {
    // Exactly twenty keys are written, Hist1 to Hist20, so a shorter list leaves "none" in the
    // tail and paths past the twentieth are ignored.
    QByteArray obsah = "[Historie]\r\n";
    for (int i = 0; i < 20; ++i)
        obsah += "Hist" + QByteArray::number(i + 1) + "=" + (i < cesty.size() ? W(cesty[i]) : QByteArray("none")) + "\r\n";
    p.Soubor(QStringLiteral("Tabulon.ini"), obsah);
}

// Reads the file on disk again on each call, so a check through it proves what was saved and not
// only what the menus show. The position n counts from 1, like the keys, while the action lists
// count from 0.
QString Klic(Prostredi& p, int n) {
    return NaText(CistIni(NaCestu(p.Cesta(QStringLiteral("Tabulon.ini"))), "Historie", "Hist" + std::to_string(n), "none"));
}

// Hidden actions are skipped, so the size of the result is the number of history entries on show.
// The path comes from the action's data because its text has "&" doubled.
QStringList Polozky(const std::vector<QAction*>& menu) {
    QStringList vysledek;
    for (QAction* a : menu)
        if (a->isVisible()) vysledek << a->data().toString();
    return vysledek;
}

} // namespace

// Checks the file history from two sides, the actions of both menus and the HistN keys on disk,
// and then the new-file dialog. Each test builds its own Prostredi, so no history passes from one
// test to the next. Prostredi p(false) leaves the start to the test, which first prepares the
// settings file and then calls Spustit. Expected dialogs, file choices and messages are queued on
// p.scenar before the action that raises them, and an empty Chyby() afterwards means the run
// matched the script.
class TestHistorie : public QObject {
    Q_OBJECT
private slots:
    void novyZaznamVyradiDvacaty() {
        Prostredi p(false);
        QStringList cesty;
        for (int i = 1; i <= 20; ++i) cesty << QStringLiteral("/data/f%1.csv").arg(i);
        ZapsatHistorii(p, cesty);
        // The start has to come after the settings file is written, because the menus take their
        // paths from it here.
        p.Spustit();
        QCOMPARE(Polozky(p.Historie("HMenu_Hist")), cesty);
        QCOMPARE(Polozky(p.Historie("PMenu_Hist")), cesty);
        const QString novy = p.Soubor(QStringLiteral("novy.csv"), "a\r\n");
        p.Otevrit(novy);
        // With twenty entries already stored, the new path takes position 1 and the others shift
        // down by one: f1 goes to 2, f19 goes to 20 and f20 drops out.
        QCOMPARE(Klic(p, 1), novy);
        QCOMPARE(Klic(p, 2), QStringLiteral("/data/f1.csv"));
        QCOMPARE(Klic(p, 20), QStringLiteral("/data/f19.csv"));
        QCOMPARE(Polozky(p.Historie("PMenu_Hist")).first(), novy);
        QCOMPARE(Polozky(p.Historie("HMenu_Hist")).size(), 20);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void presunNaZacatek_data() {
        QTest::addColumn<int>("pozice");
        // The position counts from 1, hence the "pozice - 1" where it indexes the list.
        QTest::newRow("third") << 3;
        QTest::newRow("fifteenth") << 15;
    }
    void presunNaZacatek() {
        QFETCH(int, pozice);
        Prostredi p(false);
        QStringList cesty;
        // These files really exist, since one of them is opened below.
        for (int i = 1; i <= 20; ++i) cesty << p.Soubor(QStringLiteral("f%1.csv").arg(i), "a\r\n");
        ZapsatHistorii(p, cesty);
        p.Spustit();
        p.Otevrit(cesty[pozice - 1]);
        QStringList ocekavano = cesty;
        // For position 3 the order f1, f2, f3, f4 becomes f3, f1, f2, f4: entries before the old
        // position shift by one, those after it stay, and nothing is duplicated or lost.
        ocekavano.move(pozice - 1, 0);
        QCOMPARE(Polozky(p.Historie("HMenu_Hist")), ocekavano);
        for (int i = 1; i <= 20; ++i) QCOMPARE(Klic(p, i), ocekavano[i - 1]);
    }

    // Opening the file that already stands first changes nothing in the history, so the settings
    // file must not be rewritten. The modification time is the evidence.
    void prvniSeNezapisuje() {
        Prostredi p(false);
        const QString prvni = p.Soubor(QStringLiteral("a.csv"), "a\r\n");
        ZapsatHistorii(p, {prvni, QStringLiteral("/x/b.csv")});
        QFile ini(p.Cesta(QStringLiteral("Tabulon.ini")));
        // A time three days back makes any rewrite visible. With a fresh time, a write within the
        // same clock tick could go unnoticed.
        const QDateTime stare = QDateTime::currentDateTime().addDays(-3);
        // Qt sets file times only on an open file, and ReadWrite, unlike WriteOnly alone, does not
        // truncate, so the history written above survives.
        ini.open(QIODevice::ReadWrite);
        ini.setFileTime(stare, QFileDevice::FileModificationTime);
        ini.close();
        p.Spustit();
        p.Otevrit(prvni);
        QCOMPARE(QFileInfo(ini.fileName()).lastModified(), stare);
    }

    void velikostPismenNerozhoduje() {
        Prostredi p(false);
        const QString cesta = p.Soubor(QStringLiteral("čísla.csv"), "1\r\n");
        // Only the lower-case file is created; this spelling exists just as a history entry. Č and
        // Í make the comparison go beyond ASCII letters.
        const QString jinak = p.Cesta(QStringLiteral("ČÍSLA.csv"));
        ZapsatHistorii(p, {QStringLiteral("/x/a.csv"), jinak, QStringLiteral("/x/b.csv")});
        p.Spustit();
        p.Otevrit(cesta);
        // Three entries, not four: the stored spelling is recognised as the same file, moved to
        // the front and replaced by the spelling just opened.
        QCOMPARE(Polozky(p.Historie("HMenu_Hist")), (QStringList{cesta, QStringLiteral("/x/a.csv"), QStringLiteral("/x/b.csv")}));
    }

    void chybejiciSoubor_data() {
        QTest::addColumn<QString>("hodnota");
        QTest::newRow("missing file") << QStringLiteral("/nikde/není.csv");
        QTest::newRow("empty value written by hand") << QString();
    }
    void chybejiciSoubor() {
        QFETCH(QString, hodnota);
        Prostredi p(false);
        // Only Hist1 is present, so the second action must stay hidden for an absent key just as
        // it does for "none". An empty value is different from both: it counts as an entry and is
        // shown.
        p.Soubor(QStringLiteral("Tabulon.ini"), "[Historie]\r\nHist1=" + W(hodnota) + "\r\n");
        p.Spustit();
        QVERIFY(p.Historie("HMenu_Hist")[0]->isVisible());
        QVERIFY(!p.Historie("HMenu_Hist")[1]->isVisible());
        QCOMPARE(p.Historie("HMenu_Hist")[0]->data().toString(), hodnota);
        p.scenar.Zprava(QStringLiteral("Upozornění"), QStringLiteral("Soubor ") + hodnota + QStringLiteral(" neexistuje nebo je poškozený."));
        // The menu checks above use HMenu_Hist, the click goes through PMenu_Hist, so both menus
        // are covered.
        p.Historie("PMenu_Hist")[0]->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(!p.okno->JeOtevren());
        // A failed open does not remove the entry or change it.
        QCOMPARE(Klic(p, 1), hodnota);
    }

    void klikOtevreSNastavenim() {
        Prostredi p(false);
        const QString a = p.Soubor(QStringLiteral("a&b.csv"), "x|y\r\n");
        const QString b = p.Soubor(QStringLiteral("b.csv"), "x|y\r\n");
        ZapsatHistorii(p, {b, a});
        p.Spustit();
        // Qt takes a single "&" in an action's text as a mnemonic mark, so "a&b.csv" has to appear
        // as "a&&b.csv". The click below must still open the path with one "&".
        QCOMPARE(p.Historie("HMenu_Hist")[1]->text(), QString(a).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // Prepares the answer for the settings dialog, so it has to precede the trigger.
        p.Nastaveni(0, false);
        p.Historie("HMenu_Hist")[1]->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.Panel("Panel3")->text(), a);
        QCOMPARE(Klic(p, 1), a);
        QCOMPARE(Klic(p, 2), b);
    }

    void bezSouboruNastaveni() {
        Prostredi p;
        QVERIFY(Polozky(p.Historie("HMenu_Hist")).isEmpty());
        QVERIFY(Polozky(p.Historie("PMenu_Hist")).isEmpty());
        QVERIFY(!QFileInfo::exists(p.Cesta(QStringLiteral("Tabulon.ini"))));
    }

    void nastaveniNelzeZapsat() {
        Prostredi p;
        const QString ini = p.Soubor(QStringLiteral("Tabulon.ini"), "[Historie]\r\nHist1=none\r\n");
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), "x|y\r\n");
        p.Nastaveni(0, false);
        // The expected text is a fragment that starts inside the quoted path, so the folder in
        // front of it need not be spelled out.
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("Tabulon.ini“ nelze uložit: chyba vstupu nebo výstupu."));
        // Returning 0 lets a step go on; only the rename step fails, with EIO. The old settings
        // file is therefore still in place when the save breaks off.
        NastavitHakZapisu([](KrokZapisu krok) { return krok == KrokZapisu::Prejmenovani ? EIO : 0; });
        p.okno->OtevritSNastavenim(cesta);
        // The hook is set outside p and would outlive this test. It is cleared before the first
        // check because a failed QVERIFY returns from the function at once.
        NastavitHakZapisu(nullptr);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        // The open is complete and consistent; the menus already show the path.
        QVERIFY(p.okno->JeOtevren());
        QCOMPARE(p.Panel("Panel1")->text(), QStringLiteral("1 z 1"));
        QCOMPARE(p.Panel("Panel3")->text(), cesta);
        QCOMPARE(p.Historie("HMenu_Hist")[0]->data().toString(), cesta);
        QCOMPARE(Precist(ini), QByteArray("[Historie]\r\nHist1=none\r\n"));
    }

    // A settings file that exists but cannot be read: told once at the start, histories empty,
    // and nothing in this run writes over it. A FIFO must not hang the start.
    void nastaveniNelzePrecist_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("folder") << false;
        QTest::newRow("FIFO") << true;
    }
    void nastaveniNelzePrecist() {
        QFETCH(bool, fifo);
        Prostredi p(false);
        const QString ini = p.Cesta(QStringLiteral("Tabulon.ini"));
        // mkfifo takes a byte string, so the path goes through QFile's own file-name encoding.
        if (fifo) QCOMPARE(mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
        else QVERIFY(QDir(p.slozka.path()).mkdir(QStringLiteral("Tabulon.ini")));
        p.scenar.Zprava(QStringLiteral("Tabulon"),
                        QStringLiteral("Soubor „%1“ nelze otevřít: %2.\r\nHistorie souborů a hledání zůstane v tomto "
                                       "spuštění prázdná a soubor nastavení se nezmění.")
                            .arg(ini, fifo ? QStringLiteral("není to obyčejný soubor")
                                           : QStringLiteral("je to složka, ne soubor")));
        // The message appears during the start, which is why it is queued above this call.
        p.Spustit();
        QVERIFY(Polozky(p.Historie("HMenu_Hist")).isEmpty());
        // Opening a file would write the history; it must not, nor say anything more.
        p.Otevrit(p.Soubor(QStringLiteral("a.csv"), "x|y\r\n"), 0, false);
        p.Otevrit(p.Soubor(QStringLiteral("b.csv"), "x|y\r\n"), 0, false);
        QVERIFY(p.okno->JeOtevren());
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        // One message after the start and two opens: neither open repeated the warning.
        QCOMPARE(p.scenar.zpravy.size(), 1);
        QCOMPARE(QFileInfo(ini).isDir(), !fifo);
        // Saving by rename would put a regular file in place of the FIFO, so its surviving type
        // shows that nothing was written.
        QCOMPARE(std::filesystem::is_fifo(NaCestu(ini)), fifo);
    }

    // A FIFO chosen as the file to open is refused at once instead of waiting for a writer.
    void fifoSeNeotevre() {
        Prostredi p;
        const QString fifo = p.Cesta(QStringLiteral("data.csv"));
        // Nothing ever opens the writing end, so a plain blocking open for reading would hang the
        // test.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        p.Nastaveni(0, false);
        p.scenar.Zprava(QStringLiteral("Tabulon"),
                        QStringLiteral("Soubor „%1“ nelze otevřít: není to obyčejný soubor.").arg(fifo));
        p.okno->OtevritSNastavenim(fifo);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(!p.okno->JeOtevren());
        QVERIFY(Polozky(p.Historie("HMenu_Hist")).isEmpty());
    }

    void zalomeniDoHistorieNepatri() {
        Prostredi p;
        // The settings file keeps one entry per line, so a path with a line break cannot be stored
        // as a HistN value. The file still opens, but is left out of the menus and no settings
        // file is created.
        const QString cesta = p.Soubor(QStringLiteral("a\nb.csv"), "x|y\r\n");
        p.Otevrit(cesta, 0, false);
        QVERIFY(p.okno->JeOtevren());
        QVERIFY(Polozky(p.Historie("HMenu_Hist")).isEmpty());
        QVERIFY(!QFileInfo::exists(p.Cesta(QStringLiteral("Tabulon.ini"))));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // The new-file dialog: choose a file, set the fields, confirm.
    void novySoubor_data() {
        QTest::addColumn<int>("poli");
        QTest::addColumn<bool>("zahlavi");
        // The item number picks the separator: 0 is "|", 1 is TAB and 2 is ";".
        QTest::addColumn<int>("polozka");
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("prvniNazev");
        QTest::addColumn<QString>("cislo");  // a line of separators is not blank; an empty line is
        QTest::newRow("3 fields, header, ;") << 3 << true << 2 << QByteArray("Pole 1;Pole 2;Pole 3\r\n;;\r\n") << QStringLiteral("Pole 1") << QStringLiteral("1");
        QTest::newRow("1 field, no header") << 1 << false << 0 << QByteArray("\r\n") << QStringLiteral("Pole 1") << QString();
        QByteArray sto;
        // The separator goes before every name but the first, so 100 names have 99 bars between
        // them, the same number as in the empty record below.
        for (int i = 1; i <= 100; ++i) sto += (i > 1 ? "|" : "") + QByteArray("Pole ") + QByteArray::number(i);
        QTest::newRow("100 fields, header") << 100 << true << 0 << (sto + "\r\n" + QByteArray(99, '|') + "\r\n") << QStringLiteral("Pole 1") << QStringLiteral("1");
        // A line of TABs only reads back as blank: the document still opens with every field.
        QTest::newRow("5 fields, TAB, no header") << 5 << false << 1 << QByteArray("\t\t\t\t\r\n") << QStringLiteral("Pole 1") << QString();
        QTest::newRow("5 fields, TAB, header") << 5 << true << 1 << QByteArray("Pole 1\tPole 2\tPole 3\tPole 4\tPole 5\r\n\t\t\t\t\r\n") << QStringLiteral("Pole 1") << QString();
    }
    void novySoubor() {
        QFETCH(int, poli);
        QFETCH(bool, zahlavi);
        QFETCH(int, polozka);
        QFETCH(QByteArray, obsah);
        QFETCH(QString, prvniNazev);
        QFETCH(QString, cislo);
        Prostredi p;
        // The old content is there to prove that the file is replaced as a whole and not appended
        // to.
        const QString cesta = p.Soubor(QStringLiteral("novy.csv"), "starý obsah, který zmizí");
        // Both flags start at the value that fails the checks below, so the test cannot pass if
        // the dialog callback never runs.
        bool okPredVyberem = true;
        bool prijato = false;
        p.scenar.Dialog(QStringLiteral("TNovySoubor"), [&](QDialog& d) {
            auto& n = static_cast<TNovySoubor&>(d);
            okPredVyberem = n.Tl_Ok->isEnabled();
            // This click asks for a file and receives the path queued after this callback; both
            // are in place before the action is triggered.
            n.Tl_Soubor->click();
            n.UpDown_PocetSloupcu->setValue(poli);
            n.ChBox_JeZahlavi->setChecked(zahlavi);
            n.RG_Oddel->NastavitPolozku(polozka);
            n.Tl_Ok->click();
            prijato = d.result() == QDialog::Accepted;
            return d.result();
        });
        p.scenar.Soubor(cesta);
        p.Akce("Akce_NovySoubor")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        const ZadostSouboru& z = p.scenar.soubory.first();
        QVERIFY(z.ulozit && z.potvrditPrepsani && z.potvrditVytvoreni);
        QCOMPARE(z.vychoziPripona, QStringLiteral("csv"));
        QVERIFY(!okPredVyberem);
        QVERIFY(prijato);
        QCOMPARE(Precist(cesta), obsah);
        QVERIFY(p.okno->JeOtevren());  // opened without the separator dialog
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), poli);
        QCOMPARE(p.okno->ModelMrizky()->rowCount(), 1);
        QCOMPARE(p.okno->ModelMrizky()->headerData(0, Qt::Horizontal).toString(), prvniNazev);
        QCOMPARE(p.okno->ModelMrizky()->headerData(0, Qt::Vertical).toString(), cislo);
        QCOMPARE(p.okno->Dok().Oddelovac(), RadioSkupina::Oddelovac(polozka));
        QCOMPARE(p.okno->Dok().JeZahlavi(), zahlavi);
        QCOMPARE(p.Panel("Panel3")->text(), cesta);
        // The last column is named too, even without a header line, so the names are then
        // generated from the column number.
        QCOMPARE(p.okno->ModelMrizky()->headerData(poli - 1, Qt::Horizontal).toString(), QStringLiteral("Pole %1").arg(poli));
        // The first save keeps the fields: it writes what the new file holds.
        p.okno->Ulozit();
        QCOMPARE(Precist(cesta), obsah);
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), poli);
    }

    void novySouborStornoAChyba() {
        Prostredi p;
        // A known starting state that differs from both choices made in the dialog, so a setting
        // leaking through Storno would show.
        p.okno->Dok().NastavitCteni(';', false);
        // Storno after choosing a file: nothing written, the settings unchanged.
        p.scenar.Dialog(QStringLiteral("TNovySoubor"), [](QDialog& d) {
            auto& n = static_cast<TNovySoubor&>(d);
            n.Tl_Soubor->click();
            n.RG_Oddel->NastavitPolozku(1);
            n.ChBox_JeZahlavi->setChecked(true);
            n.Tl_Storno->click();
            return d.result();
        });
        p.scenar.Soubor(p.Cesta(QStringLiteral("x.csv")));
        p.Akce("Akce_NovySoubor")->trigger();
        QCOMPARE(p.okno->Dok().Oddelovac(), ';');
        QVERIFY(!p.okno->Dok().JeZahlavi());
        QVERIFY(!QFileInfo::exists(p.Cesta(QStringLiteral("x.csv"))));

        // A file that cannot be written: the error, the dialog stays open, the choices are taken.
        bool otevren = false;
        p.scenar.Dialog(QStringLiteral("TNovySoubor"), [&](QDialog& d) {
            auto& n = static_cast<TNovySoubor&>(d);
            n.Tl_Soubor->click();
            n.RG_Oddel->NastavitPolozku(1);
            n.Tl_Ok->click();
            // Read inside the callback, right after the click on OK: the result must not be
            // Accepted when the write fails.
            otevren = d.result() != QDialog::Accepted;
            return d.result();
        });
        // The folder "chybi" is never created, so the file cannot be written there.
        p.scenar.Soubor(p.Cesta(QStringLiteral("chybi/x.csv")));
        p.scenar.Zprava(QStringLiteral("Tabulon"), QStringLiteral("x.csv"));
        p.Akce("Akce_NovySoubor")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(otevren);
        QVERIFY(!p.okno->JeOtevren());
        // Unlike Storno, a confirmed dialog passes its separator on to the document even though no
        // file came of it.
        QCOMPARE(p.okno->Dok().Oddelovac(), '\t');

        // The next open presets TAB.
        int polozka = -1;
        p.scenar.Dialog(QStringLiteral("TNastav"), [&](QDialog& d) {
            // The callback only reads the preset item and changes nothing, so the two columns
            // checked at the end come from the TAB carried over.
            polozka = static_cast<TNastav&>(d).RG_Oddel->Polozka();
            return 0;
        });
        p.okno->OtevritSNastavenim(p.Soubor(QStringLiteral("t.txt"), "a\tb\r\n"));
        QCOMPARE(polozka, 1);
        QCOMPARE(p.okno->ModelMrizky()->columnCount(), 2);
    }
};

// Supplies main() with the Qt application object the widgets need. The moc file is included after
// it because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestHistorie)
#include "test_historie.moc"
