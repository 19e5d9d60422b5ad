// Recovery of unsaved changes through the real main window: written after a change, removed
// after a save and after "Ne", offered at the next start after a kill, a torn file left alone.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>

#include "Prostredi.h"
#include "csv.h"
#include "obnova.h"

using namespace tabulon;
using test::Precist;
using test::Prostredi;
using test::W;

namespace {

const QByteArray kAdresy = W(QStringLiteral("Jméno|Město\r\nAnna|Brno\r\nBořek|Zlín\r\n"));

QStringList Obnovy(const Prostredi& p) {
    return QDir(p.Cesta(QStringLiteral("Obnova"))).entryList({QStringLiteral("*.obnova")}, QDir::Files);
}

// The recovery is written a few seconds after a change.
bool PockatNaObnovu(const Prostredi& p) {
    for (int i = 0; i < 100 && Obnovy(p).isEmpty(); ++i) QTest::qWait(50);
    return !Obnovy(p).isEmpty();
}

void Otevrit(Prostredi& p, const QString& cesta) {
    p.Otevrit(cesta);
    p.okno->Dok().UpravitBunku(1, 1, "Alena");
}

} // namespace

class TestObnova : public QObject {
    Q_OBJECT
private slots:
    void zapsanaAOdstranena() {
        Prostredi p;
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), kAdresy);
        Otevrit(p, cesta);
        QVERIFY(PockatNaObnovu(p));
        const QString soubor = p.Cesta(QStringLiteral("Obnova/")) + Obnovy(p).first();
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(soubor).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);
        QCOMPARE(stat(QFile::encodeName(p.Cesta(QStringLiteral("Obnova"))).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
        ObnovaDokumentu o;
        const Tabulka t = CistObnovu(NaCestu(soubor), o);
        QCOMPARE(NaText(t.Pole(1, 1)), QStringLiteral("Alena"));
        QCOMPARE(QString::fromStdString(o.cesta), cesta);
        QCOMPARE(Precist(cesta), kAdresy);  // the file itself untouched
        // Saved: nothing to recover.
        p.okno->Ulozit();
        QVERIFY(Obnovy(p).isEmpty());
        // Changed again, then closed with "Ne": gone as well.
        p.okno->Dok().UpravitBunku(1, 2, "Bohdan");
        QVERIFY(PockatNaObnovu(p));
        p.scenar.Zprava(QStringLiteral("Pozor"), QStringLiteral("Chcete změny uložit?"), QMessageBox::No);
        p.Akce("Akce_ZavritDatabazi")->trigger();
        QVERIFY(Obnovy(p).isEmpty());
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
    }

    void vypnuta() {
        Prostredi p(false);
        QFile ini(p.Cesta(QStringLiteral("Tabulon.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Obnova]\r\nZapnuto=0\r\n");
        ini.close();
        // One left from before is still offered; recovered, it goes, as it would not be kept
        // up to date and a later start would offer an older state.
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), kAdresy);
        QVERIFY(QDir().mkpath(p.Cesta(QStringLiteral("Obnova"))));
        ZapsatObnovu(NaCestu(p.Cesta(QStringLiteral("Obnova/1-a.obnova"))), NacistSoubor(NaCestu(cesta), '|', true),
                     {cesta.toStdString(), '|', true, Kodovani::Windows1250, std::nullopt});
        p.scenar.Zprava(QStringLiteral("Obnova"), QStringLiteral("Obnovit neuložené změny souboru ") + cesta, QMessageBox::Yes);
        p.Spustit();
        QTest::qWait(50);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(p.okno->JeOtevren());
        QVERIFY(Obnovy(p).isEmpty());
        p.okno->Dok().UpravitBunku(1, 1, "Alena");
        QTest::qWait(3500);
        QVERIFY(Obnovy(p).isEmpty());
    }

    // A program killed with unsaved changes: the next start offers them.
    void poZabitiNabidnuta() {
        Prostredi p(false);
        const QString cesta = p.Soubor(QStringLiteral("a.csv"), kAdresy);
        QProcess pomocnik;
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        pomocnik.setProcessEnvironment(prostredi);
        pomocnik.start(QStringLiteral(TABULON_OBNOVA_POMOCNIK), {p.slozka.path(), cesta});
        QVERIFY(pomocnik.waitForStarted());
        QVERIFY2(pomocnik.waitForReadyRead(15000), pomocnik.readAllStandardError().constData());
        QCOMPARE(pomocnik.readAllStandardOutput(), QByteArray("zapsano\n"));
        pomocnik.kill();  // SIGKILL: no clean-up of any kind
        QVERIFY(pomocnik.waitForFinished());
        QCOMPARE(Obnovy(p).size(), 1);

        // "Později" leaves it, "Obnovit" opens the table as changed and bound to its file.
        const QString otazka = QStringLiteral("Tabulon nebyl řádně ukončen. Obnovit neuložené změny souboru ") + cesta;
        p.scenar.Zprava(QStringLiteral("Obnova"), otazka, QMessageBox::Cancel);
        p.Spustit();
        QTest::qWait(50);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(!p.okno->JeOtevren());
        QCOMPARE(Obnovy(p).size(), 1);
        p.okno.reset();
        // Another program changes the file before the next start: the changes recovered were
        // made on the file before, so "Uložit" asks before it writes over this one.
        const QByteArray jiny = W(QStringLiteral("Jméno|Město\r\nJiný|Program\r\n"));
        {
            QFile f(cesta);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(jiny);
        }
        p.scenar.Zprava(QStringLiteral("Obnova"), otazka, QMessageBox::Yes);
        p.Spustit();
        QTest::qWait(50);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(p.okno->JeOtevren());
        QCOMPARE(p.Bunka(1, 1), QStringLiteral("Obnovená"));
        QCOMPARE(p.okno->CestaDokumentu(), cesta);
        QVERIFY(p.okno->Dok().Zmeneno());
        QCOMPARE(Precist(cesta), jiny);  // nothing written there until "Uložit"
        // The recovered file is this program's now: it is held by its lock.
        QCOMPARE(Obnovy(p).size(), 1);
        QVERIFY(QFileInfo::exists(p.Cesta(QStringLiteral("Obnova/")) + QFileInfo(Obnovy(p).first()).completeBaseName() +
                                  QStringLiteral(".lock")));
        p.scenar.Zprava(QStringLiteral("Uložit"), QStringLiteral("mezitím změnil jiný program. Přepsat jeho změny?"), QMessageBox::Yes);
        p.Akce("Akce_Ulozit")->trigger();
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QVERIFY(Precist(cesta).startsWith(W(QStringLiteral("Jméno|Město\r\nObnovená|Brno"))));
        QVERIFY(Obnovy(p).isEmpty());
    }

    // "Zahodit" removes it; a file that is not whole is told and left where it is.
    void zahoditANecitelna() {
        Prostredi p(false);
        QVERIFY(QDir().mkpath(p.Cesta(QStringLiteral("Obnova"))));
        const Tabulka t = NacistSoubor(NaCestu(p.Soubor(QStringLiteral("zdroj.csv"), kAdresy)), '|', true);
        ZapsatObnovu(NaCestu(p.Cesta(QStringLiteral("Obnova/1-a.obnova"))), t, {"/x/a.csv", '|', true, Kodovani::Windows1250, std::nullopt});
        QTest::qWait(20);  // the torn one is the newer
        QFile poskozena(p.Cesta(QStringLiteral("Obnova/2-b.obnova")));
        QVERIFY(poskozena.open(QIODevice::WriteOnly));
        poskozena.write("Tabulon obnova 1\ncesta=/x/b.csv\n");
        poskozena.close();
        p.scenar.Zprava(QString(), QStringLiteral("nelze použít: není celý"))
            .Zprava(QStringLiteral("Obnova"), QStringLiteral("souboru /x/a.csv?"), QMessageBox::No);
        p.Spustit();
        QTest::qWait(50);
        QVERIFY2(p.scenar.Chyby().isEmpty(), qPrintable(p.scenar.Chyby()));
        QCOMPARE(Obnovy(p), QStringList{QStringLiteral("2-b.obnova")});
    }
};

QTEST_MAIN(TestObnova)
#include "test_obnova.moc"
