// The print library through its real entry point: loaded by full path, called from a Qt host
// (this test) and from a host without Qt; PDFs checked with pdftotext and pdfinfo.

#include <QCheckBox>
#include <QGroupBox>
#include <QLibrary>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "../gui/Scenar.h"
#include "JmenoUzivatele.h"
#include "Nahled.h"
#include "Tiskon.h"

using namespace tabulon;

namespace {

QString Spustit(const QString& program, const QStringList& argumenty) {
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray Telo(int radku) {
    QByteArray telo;
    for (int i = 1; i <= radku; ++i) telo += "\x8A\x74\xEC\x70\xE1\x6E " + QByteArray::number(i) + "\r\n";  // "Štěpán i"
    return telo;
}

} // namespace

class TestTiskon : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        knihovna_.setFileName(QStringLiteral(TISKON_KNIHOVNA));
        QVERIFY2(knihovna_.load(), qPrintable(knihovna_.errorString()));
        spustit_ = reinterpret_cast<SpustitNahledFn>(knihovna_.resolve("SpustitNahled"));
        dialogy_ = reinterpret_cast<TiskonNastavitDialogyFn>(knihovna_.resolve("TiskonNastavitDialogy"));
        QVERIFY(spustit_ && dialogy_);
    }

    // A Qt host: the library uses the host's application object.
    void formularVQtHostiteli() {
        QTemporaryDir slozka;
        test::Scenar scenar;
        dialogy_(&scenar);
        QString nadpis, pismo;
        QList<bool> zaskrtnuto;
        int stranek = 0;
        bool povolenoPoChybe = false;
        scenar.Dialog(QStringLiteral("THlavniFR"), [&](QDialog& d) {
            nadpis = d.findChild<QLineEdit*>(QStringLiteral("Ed_Nadpis"))->text();
            auto* panel = d.findChild<QPushButton*>(QStringLiteral("NastavenePismo"));
            pismo = panel->text();
            for (const char* jmeno : {"ChBox_TisknoutNadpis", "ChBox_NadpisTucne", "ChBox_TisknoutZapati", "ChBox_MezeraZaOdstavcem"})
                zaskrtnuto << d.findChild<QCheckBox*>(QString::fromLatin1(jmeno))->isChecked();
            panel->click();  // the font dialog
            d.findChild<QPushButton*>(QStringLiteral("Tl_Nahled"))->click();
            d.findChild<QPushButton*>(QStringLiteral("Tl_ExportPDF"))->click();  // fails: no such folder
            povolenoPoChybe = d.findChild<QGroupBox*>(QStringLiteral("Ram_Nastaveni"))->isEnabled() &&
                              d.findChild<QPushButton*>(QStringLiteral("Tl_ExportPDF"))->isEnabled();
            d.findChild<QPushButton*>(QStringLiteral("Tl_Storno"))->click();
            return d.result();
        });
        QFont vybrane(QStringLiteral("Liberation Sans"), 12);
        scenar.Pismo(vybrane);
        scenar.Dialog(QStringLiteral("Nahled"), [&](QDialog& d) {
            stranek = static_cast<report::Nahled&>(d).PocetStranek();
            return 0;
        });
        scenar.Soubor(slozka.filePath(QStringLiteral("chybi/x.pdf")));
        scenar.Zprava(QStringLiteral("Tiskon"), QStringLiteral("x.pdf"));
        QApplication::setApplicationName(QStringLiteral("Tiskon"));
        spustit_(0, "Seznam - Cen\xEDk", Telo(150).constData());  // windows-1250
        dialogy_(nullptr);
        QVERIFY2(scenar.Chyby().isEmpty(), qPrintable(scenar.Chyby()));
        QCOMPARE(nadpis, QStringLiteral("Seznam - Ceník"));
        QCOMPARE(pismo, QStringLiteral("Courier New"));
        QCOMPARE(zaskrtnuto, (QList<bool>{true, true, true, false}));
        QVERIFY(stranek >= 2);
        QVERIFY(povolenoPoChybe);
        QCOMPARE(scenar.soubory.first().pocatecni, QStringLiteral("Seznam - Ceník.pdf"));
        QVERIFY(scenar.soubory.first().potvrditPrepsani);
    }

    // The editor's title "Soubor - " and a POSIX path: the PDF is proposed as the document's name.
    void nadpisSCestouPosix() {
        QTemporaryDir slozka;
        const QString adresy = slozka.filePath(QStringLiteral("adresy.csv"));
        QFile(adresy).open(QIODevice::WriteOnly);
        test::Scenar scenar;
        dialogy_(&scenar);
        scenar.Dialog(QStringLiteral("THlavniFR"), [](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("Tl_ExportPDF"))->click();
            return 0;
        });
        scenar.Soubor(QString());
        const QByteArray nadpis = "Soubor - " + adresy.toUtf8();  // ASCII: the same in windows-1250
        spustit_(0, nadpis.constData(), "a\r\n");
        dialogy_(nullptr);
        QVERIFY2(scenar.Chyby().isEmpty(), qPrintable(scenar.Chyby()));
        QCOMPARE(scenar.soubory.first().pocatecni, QStringLiteral("adresy.pdf"));
    }

    // tiskon-demo hands its UTF-8 title over in windows-1250; a title the code page cannot
    // hold is refused with the character named.
    void demoPrevadiNadpis_data() {
        QTest::addColumn<QString>("nadpis");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("vystup");
        QTest::newRow("Czech letters") << QStringLiteral("Adresář") << 0 << QStringLiteral("41 64 72 65 73 E1 F8 \n");
        QTest::newRow("outside the code page") << QStringLiteral("Σ") << 2 << QStringLiteral("U+03A3");
    }
    void demoPrevadiNadpis() {
        QFETCH(QString, nadpis);
        QFETCH(int, kod);
        QFETCH(QString, vystup);
        QTemporaryDir slozka;
        const QString telo = slozka.filePath(QStringLiteral("telo.txt"));
        QFile(telo).open(QIODevice::WriteOnly);
        QProcess demo;
        demo.start(QStringLiteral(TISKON_DEMO), {QStringLiteral("--library"), QStringLiteral(FALESNY_TISKON), telo, nadpis});
        QVERIFY(demo.waitForFinished(60000));
        QCOMPARE(demo.exitCode(), kod);
        const QString text = QString::fromUtf8(kod == 0 ? demo.readAllStandardOutput() : demo.readAllStandardError());
        QVERIFY2(kod == 0 ? text == vystup : text.contains(vystup), qPrintable(text));
    }

    // A host without Qt: the library makes the application for the call.
    void pdfZHostiteleBezQt() {
        QTemporaryDir slozka;
        const QString telo = slozka.filePath(QStringLiteral("telo.txt"));
        QFile f(telo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Telo(200));
        f.close();
        const QString datovy = slozka.filePath(QStringLiteral("adresy.csv"));  // an existing file as the title
        QFile(datovy).open(QIODevice::WriteOnly);
        const QString pdf = slozka.filePath(QStringLiteral("vystup.pdf"));
        QProcess host;
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        host.setProcessEnvironment(prostredi);
        // Twice: the library makes and ends its own application object for each call.
        host.start(QStringLiteral(TISKON_HOSTITEL), {QStringLiteral(TISKON_KNIHOVNA), pdf, datovy, telo, QStringLiteral("--dvakrat")});
        QVERIFY(host.waitForFinished(120000));
        QVERIFY2(host.exitCode() == 0, host.readAllStandardOutput() + host.readAllStandardError());

        const QString text = Spustit(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Štěpán 1\n")));
        QVERIFY(text.contains(QStringLiteral("Štěpán 200")));
        QVERIFY(text.contains(QStringLiteral("Strana: 1 z 3")));
        QVERIFY(text.contains(QStringLiteral("Strana: 3 z 3")));
        QVERIFY(text.contains(datovy));  // the heading shows the title as passed
        QVERIFY(QFileInfo(pdf + QStringLiteral(".1")).size() > 1000);
        const QString info = Spustit(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+adresy\\n"))), qPrintable(info));
        // The filter's subject and the user as the author, in the information as well as in XMP.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("\\nSubject:\\s+FastReport PDF export\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("\\nAuthor:\\s+") + QRegularExpression::escape(JmenoUzivatele()) +
                                                  QStringLiteral("\\n"))),
                 qPrintable(info));
        const QString meta = Spustit(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
        QVERIFY2(meta.contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li>") + JmenoUzivatele() + QStringLiteral("</rdf:li>")),
                 qPrintable(meta));
    }

    void volaniZJinehoVlaknaOdmitnuto() {
        QTemporaryDir slozka;
        const QString telo = slozka.filePath(QStringLiteral("telo.txt"));
        QFile f(telo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("a\r\n");
        f.close();
        QProcess host;
        host.start(QStringLiteral(TISKON_HOSTITEL), {QStringLiteral(TISKON_KNIHOVNA), slozka.filePath(QStringLiteral("x.pdf")),
                                                    QStringLiteral("x"), telo, QStringLiteral("--vlakno")});
        QVERIFY(host.waitForFinished(60000));
        QCOMPARE(host.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(host.readAllStandardOutput()), QStringLiteral("navrat\n"));
        QVERIFY(QString::fromUtf8(host.readAllStandardError()).contains(QStringLiteral("hlavního (grafického) vlákna")));
        QVERIFY(!QFileInfo::exists(slozka.filePath(QStringLiteral("x.pdf"))));
    }

private:
    QLibrary knihovna_;
    SpustitNahledFn spustit_ = nullptr;
    TiskonNastavitDialogyFn dialogy_ = nullptr;
};

QTEST_MAIN(TestTiskon)
#include "test_tiskon.moc"
