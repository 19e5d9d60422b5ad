// Another program's changes to the open file, through the real main window: the question when
// the file changes, is replaced or deleted, and the check just before "Uložit" writes.

#include <QDir>
#include <QFile>
#include <QTest>

#include "Prostredi.h"

using namespace tabulon;
using test::Precist;
using test::Prostredi;

namespace {

const QByteArray kPuvodni = "Jmeno|Mesto\r\nAnna|Brno\r\nBorek|Zlin\r\n";

void Zapsat(const QString& cesta, const QByteArray& obsah) {
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(obsah);
}

// Opens the file in an active window, as the user has it in front of them.
void Otevrit(Prostredi& p, const QString& cesta) {
    p.Otevrit(cesta);
    p.okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
}

// Lets the watcher tell the window and the window ask.
void Pockat() {
    for (int i = 0; i < 20; ++i) QTest::qWait(25);
}

// A file gone is told once it has stayed away a moment.
void PockatNaOdstraneni() {
    for (int i = 0; i < 70; ++i) QTest::qWait(25);
}

} // namespace

class TestZmenaSouboru : public QObject {
    Q_OBJECT
private slots:
    void nacistZnovu() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), kPuvodni);
        Otevrit(p, cesta);
        p.Prejit(2, 2);
        p.okno->Dok().UpravitBunku(1, 1, "Alena");
        p.scenar.Zprava(QStringLiteral("Soubor byl změněn"), QStringLiteral("byl změněn jiným programem"), QMessageBox::Yes);
        Zapsat(cesta, "Jmeno|Mesto\r\nAnna|Brno\r\nBorek|Olomouc\r\nCyril|Praha\r\n");
        Pockat();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(p.scenar.zpravy.last().text.contains(QStringLiteral("neuložené změny tabulky se ztratí")));
        QCOMPARE(p.Bunka(2, 2), QStringLiteral("Olomouc"));
        QCOMPARE(p.Bunka(1, 1), QStringLiteral("Anna"));
        QCOMPARE(p.okno->AktualniRadek(), 2);  // the current cell stays
        QCOMPARE(p.okno->AktualniSloupec(), 2);
        QVERIFY(!p.okno->Dok().Zmeneno());
        QVERIFY(!p.Akce("Akce_Zpet")->isEnabled());
        // Touched without a change: nothing to say.
        QFile::setPermissions(cesta, QFile::permissions(cesta));
        {
            QFile f(cesta);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
        }
        Pockat();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.scenar.zpravy.size(), 1);
    }

    void ponechatAPrepsatPriUlozeni() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), kPuvodni);
        Otevrit(p, cesta);
        const QByteArray jiny = "Jmeno|Mesto\r\nJiny|Program\r\n";
        // Replaced by a rename: still noticed, and the new file is watched.
        p.scenar.Zprava(QStringLiteral("Soubor byl změněn"), QStringLiteral("byl změněn jiným programem"), QMessageBox::No);
        Zapsat(p.Cesta(QStringLiteral("novy.tmp")), jiny);
        QVERIFY(QFile::remove(cesta));
        QVERIFY(QFile::rename(p.Cesta(QStringLiteral("novy.tmp")), cesta));
        Pockat();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.Bunka(1, 1), QStringLiteral("Anna"));  // kept
        QVERIFY(p.okno->Dok().Zmeneno());               // it differs from the file now
        // "Uložit" asks; No keeps both.
        p.scenar.Zprava(QStringLiteral("Uložit"), QStringLiteral("mezitím změnil jiný program. Přepsat jeho změny?"), QMessageBox::No);
        p.Akce("Akce_Ulozit")->trigger();
        QCOMPARE(Precist(cesta), jiny);
        QVERIFY(p.okno->Dok().Zmeneno());
        // Closing with "save" and No to the overwrite keeps the window open.
        p.scenar.Zprava(QStringLiteral("Pozor"), QStringLiteral("Chcete změny uložit?"), QMessageBox::Yes)
            .Zprava(QStringLiteral("Uložit"), QStringLiteral("Přepsat jeho změny?"), QMessageBox::No);
        p.Akce("Akce_ZavritDatabazi")->trigger();
        QVERIFY(p.okno->JeOtevren());
        p.scenar.Zprava(QStringLiteral("Uložit"), QStringLiteral("Přepsat jeho změny?"), QMessageBox::Yes);
        p.Akce("Akce_Ulozit")->trigger();
        QCOMPARE(Precist(cesta), kPuvodni);
        QVERIFY(!p.okno->Dok().Zmeneno());
        // Our own save is no other program's change.
        Pockat();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void odstranenySoubor() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), kPuvodni);
        Otevrit(p, cesta);
        // Removed and at once written anew, as some programs save: one question, no removal.
        p.scenar.Zprava(QStringLiteral("Soubor byl změněn"), QStringLiteral("byl změněn jiným programem"), QMessageBox::No);
        QVERIFY(QFile::remove(cesta));
        QTest::qWait(300);
        Zapsat(cesta, kPuvodni + "Cyril|Praha\r\n");
        PockatNaOdstraneni();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.scenar.zpravy.size(), 1);
        p.scenar.zpravy.clear();
        Zapsat(cesta, kPuvodni);  // as it was: nothing to say
        Pockat();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        p.scenar.Zprava(QString(), QStringLiteral("odstranil jiný program"));
        QVERIFY(QFile::remove(cesta));
        PockatNaOdstraneni();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(p.Akce("Akce_Ulozit")->isEnabled());
        // Other files of the folder come and go: nothing to say, and nothing said twice.
        Zapsat(p.Cesta(QStringLiteral("jiny.csv")), "x\r\n");
        QVERIFY(QFile::remove(p.Cesta(QStringLiteral("jiny.csv"))));
        Pockat();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.scenar.zpravy.size(), 1);
        // Another program writes it anew: told as a change.
        p.scenar.Zprava(QStringLiteral("Soubor byl změněn"), QStringLiteral("byl změněn jiným programem"), QMessageBox::Yes);
        Zapsat(cesta, "Jmeno|Mesto\r\nNovy|Soubor\r\n");
        Pockat();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.Bunka(1, 1), QStringLiteral("Novy"));
        QVERIFY(!p.okno->Dok().Zmeneno());
        // Deleted again, and "Uložit" writes it back.
        p.scenar.Zprava(QString(), QStringLiteral("odstranil jiný program"));
        QVERIFY(QFile::remove(cesta));
        PockatNaOdstraneni();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        p.scenar.Zprava(QStringLiteral("Uložit"), QStringLiteral("Uložit ho znovu?"), QMessageBox::Yes);
        p.Akce("Akce_Ulozit")->trigger();
        QCOMPARE(Precist(cesta), QByteArray("Jmeno|Mesto\r\nNovy|Soubor\r\n"));
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        // Watched again: a change after the save is noticed.
        p.scenar.Zprava(QStringLiteral("Soubor byl změněn"), QStringLiteral("byl změněn jiným programem"), QMessageBox::No);
        Zapsat(cesta, "x|y\r\n");
        Pockat();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    // The removal is timed from the file's latest going: it came back meanwhile, then is
    // written anew, while the window was behind another.
    void odstraneniPoNavratu() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), kPuvodni);
        Otevrit(p, cesta);
        QVERIFY(QFile::remove(cesta));
        QTest::qWait(400);  // seen gone once
        QWidget jine;
        jine.show();
        jine.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&jine));
        QTest::qWait(1200);
        Zapsat(cesta, kPuvodni);  // back, as it was
        QTest::qWait(300);
        QVERIFY(QFile::remove(cesta));
        p.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
        QTest::qWait(100);
        Zapsat(cesta, "Jmeno|Mesto\r\nJiny|Program\r\n");
        p.scenar.Zprava(QStringLiteral("Soubor byl změněn"), QStringLiteral("byl změněn jiným programem"), QMessageBox::No);
        PockatNaOdstraneni();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(p.scenar.zpravy.size(), 1);
    }

    // The file's folder removed with it and made again: the file's return is still heard.
    void odstranenaSlozka() {
        Prostredi p;
        QVERIFY(QDir().mkpath(p.Cesta(QStringLiteral("d/e"))));
        const QString cesta = p.Cesta(QStringLiteral("d/e/a.csv"));
        Zapsat(cesta, kPuvodni);
        Otevrit(p, cesta);
        p.scenar.Zprava(QString(), QStringLiteral("odstranil jiný program"));
        QVERIFY(QDir(p.Cesta(QStringLiteral("d"))).removeRecursively());
        PockatNaOdstraneni();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(QDir().mkpath(p.Cesta(QStringLiteral("d/e"))));
        Pockat();
        p.scenar.Zprava(QStringLiteral("Soubor byl změněn"), QStringLiteral("byl změněn jiným programem"), QMessageBox::No);
        Zapsat(cesta, "x|y\r\n");
        Pockat();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }
};

QTEST_MAIN(TestZmenaSouboru)
#include "test_zmena_souboru.moc"
