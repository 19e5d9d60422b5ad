// The table model under Qt's model checker, and the real program started with a file.

#include <QAbstractItemModelTester>
#include <QProcess>
#include <QSignalSpy>

#include "Prostredi.h"
#include "Prace.h"
#include "csv.h"

#include <QProgressBar>

#include <cstring>

using namespace tabulon;

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void modelTabulky() {
        Dokument d;
        d.OtevritTabulku("a.csv", NacistCsv([] {
            const std::string_view bajty = "a|b|c\r\n1|2|3\r\n\r\n4|5\r\n";
            Buffer b(bajty.size());
            std::memcpy(b.data(), bajty.data(), bajty.size());
            return b;
        }(), '|', true));
        ModelTabulky model(d);
        QAbstractItemModelTester kontrola(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("b"));
        QCOMPARE(model.headerData(1, Qt::Vertical).toString(), QString());  // blank line: no number
        QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
        QCOMPARE(model.data(model.index(2, 2)).toString(), QString());
        QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);

        QSignalSpy upraveno(&model, &ModelTabulky::upraveno);
        QVERIFY(model.setData(model.index(0, 0), QStringLiteral("Žluť")));
        QVERIFY(model.setData(model.index(0, 0), QStringLiteral("Žluť")));  // same text: no change
        QCOMPARE(upraveno.count(), 1);
        QCOMPARE(d.Data().Pole(1, 1), test::W(QStringLiteral("Žluť")).toStdString());
        // The separator is the document's as it is at the time of the edit.
        QSignalSpy odmitnuto(&model, &ModelTabulky::odmitnuto);
        QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("x|y")));
        QCOMPARE(odmitnuto.count(), 1);
        QCOMPARE(d.Data().Pole(2, 1), "2");
        d.NastavitCteni(';', true);
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral("x|y")));
        QCOMPARE(upraveno.count(), 2);

        // Every kind of change and its undo and redo reach the model in a form the tester accepts.
        d.PresunoutSloupec(1, 3);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("a"));
        d.NovyZaznam();
        QCOMPARE(model.rowCount(), 4);
        d.OdstranitZaznam(1);
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
        d.PridatSloupec("d");
        d.OdstranitSloupec(1);
        d.Setridit(1);
        d.ZmenitNazvy({"x", "y", "z"}, false);
        while (d.MuzeZpet()) d.Zpet();
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("a"));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("1"));
        while (d.MuzeZnovu()) d.Znovu();
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("x"));
        QCOMPARE(model.rowCount(), 3);
        d.Zavrit();
        QCOMPARE(model.rowCount(), 1);
    }

    void dlouhaPrace() {
        bool bezi = false;
        QProgressBar ukazatel;
        ukazatel.hide();
        {
            DlouhaPrace prace(bezi, &ukazatel);
            QVERIFY(bezi);
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            prace.Hlasit(1, 2);
            QVERIFY(ukazatel.isHidden());  // not in the first half second
            QTest::qSleep(550);
            prace.Hlasit(1, 4);
            QVERIFY(!ukazatel.isHidden());
            QCOMPARE(ukazatel.value(), 250);
        }
        QVERIFY(!bezi);
        QVERIFY(ukazatel.isHidden());
        QVERIFY(!QApplication::overrideCursor());
    }

    void spusteniSeSouborem_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("vystup");
        const QString vzor = QStringLiteral(TABULON_EXAMPLES "/adresy.csv");
        QTest::newRow("existing file") << vzor << QStringLiteral("1 z 51 | ") + vzor;
        QTest::newRow("missing file: no document, no message") << QStringLiteral("/nikde/x.csv") << QStringLiteral("0 z 0 | ");
    }
    void spusteniSeSouborem() {
        QFETCH(QString, argument);
        QFETCH(QString, vystup);
        QProcess program;
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        prostredi.insert(QStringLiteral("TABULON_ZKOUSKA_STARTU"), QStringLiteral("1"));
        program.setProcessEnvironment(prostredi);
        program.start(QStringLiteral(TABULON_EXE), {argument});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), vystup.trimmed());
    }
};

QTEST_MAIN(TestProgram)
#include "test_program.moc"
