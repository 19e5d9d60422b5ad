// Barcodes and two-dimensional codes as they are drawn: each kind rendered to a picture and read
// back with zbarimg, the values a kind cannot take, and the HTML export's vectors.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "Fr3.h"
#include "HtmlSestavy.h"
#include "Rozvrzeni.h"
#include "Vykresleni.h"
#include "Vystup.h"

using namespace tabulon::report;
using tabulon::test::Html;

namespace {

// A template with one code in its title, on a page without margins.
std::unique_ptr<Sestava> Kod(const QByteArray& objekt, QStringList* varovani = nullptr) {
    return NacistFr3("<TfrxReport><TfrxReportPage Name=\"P\" LeftMargin=\"0\" TopMargin=\"0\">"
                     "<TfrxReportTitle Name=\"T\" Height=\"400\">" + objekt + "</TfrxReportTitle></TfrxReportPage></TfrxReport>",
                     varovani);
}

QByteArray Atribut(const char* jmeno, const QString& hodnota) {
    return ' ' + QByteArray(jmeno) + "=\"" + hodnota.toHtmlEscaped().toUtf8() + '"';
}

// The area 0..400 × 0..400 of the first page drawn four times finer, on white.
QImage Obraz(const PripravenaSestava& p) {
    QImage obraz(1600, 1600, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter malir(&obraz);
    malir.scale(4, 4);
    VykreslitStranku(malir, p, 0);
    return obraz;
}

bool Inkoust(QRgb b) { return qGray(b) < 128; }

// The bounding box of the ink.
QRect Potisknuto(const QImage& obraz) {
    QRect r;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (Inkoust(obraz.pixel(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

// What zbarimg reads in a picture: "KIND:data", one a line.
QString Precist(const QImage& obraz) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("kod.png"));
    if (!obraz.save(cesta)) return QStringLiteral("(neuloženo)");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("-Supca.enable"), QStringLiteral("-Supce.enable"), cesta});
    zbar.waitForFinished(60000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// The readable texts of the codes of the first page.
QStringList TextyKodu(const PripravenaSestava& p) {
    QStringList v;
    ProObjektyStranky(p, 0, [&](const ObjektNaStrance& o) {
        if (const auto* k = dynamic_cast<const CarovyKod*>(o.objekt)) v << Zakodovat(*k, o.text).text;
    });
    return v;
}

} // namespace

class TestKody : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()) QFAIL("zbarimg (zbar-tools) is not installed");
    }

    // Every kind zbar reads, with check digits computed, given or left out, turned, in a data
    // field's value and as UTF-8 in a QR code.
    void ctene_data() {
        QTest::addColumn<QByteArray>("objekt");
        QTest::addColumn<QString>("cteno");
        const auto kod = [](const char* nazev, const char* druh, const QString& text, const char* cteno, const QByteArray& dalsi = {}) {
            QTest::newRow(nazev) << QByteArray("<TfrxBarCodeView Name=\"K\" Left=\"20\" Top=\"20\" Width=\"300\" Height=\"100\"" +
                                               Atribut("BarType", QLatin1String(druh)) + Atribut("Text", text) + dalsi + "/>")
                                 << QString::fromUtf8(cteno);
        };
        const QByteArray bez = " CalcCheckSum=\"False\"";
        kod("Code 39", "bcCode39", "TABULON-39", "CODE-39:TABULON-39", bez);
        kod("Code 39 with its check digit", "bcCode39", "12345678", "CODE-39:12345678-");
        kod("Code 39 extended, lower case", "bcCode39Extended", "Abc", "CODE-39:A+B+C", bez);
        kod("Code 93", "bcCode93", "CODE93", "CODE-93:CODE93");
        kod("Code 93 extended", "bcCode93Extended", "Kod93 abc", "CODE-93:Kod93 abc");
        kod("Code 128 A", "bcCode128A", "TABULON", "CODE-128:TABULON");
        kod("Code 128 B", "bcCode128B", "Tabulon 1.1", "CODE-128:Tabulon 1.1");
        kod("Code 128 C", "bcCode128C", "12345678", "CODE-128:12345678");
        kod("EAN-128 with application identifiers", "bcCodeEAN128A", "(01)12345678901231", "CODE-128:0112345678901231");
        kod("EAN-128 without them", "bcCodeEAN128B", "12345678", "CODE-128:12345678");
        kod("EAN-8 computes its check digit", "bcCodeEAN8", "1234567", "EAN-8:12345670");
        kod("EAN-8 computes it again", "bcCodeEAN8", "12345678", "EAN-8:12345670");
        kod("EAN-8 keeps a right one", "bcCodeEAN8", "12345670", "EAN-8:12345670", bez);
        kod("EAN-13", "bcCodeEAN13", "123456789012", "EAN-13:1234567890128");
        kod("EAN-13 padded with zeros (a UPC-A)", "bcCodeEAN13", "12345678", "UPC-A:000123456784");
        kod("UPC-A", "bcCodeUPC_A", "12345678901", "UPC-A:123456789012");
        kod("UPC-E0", "bcCodeUPC_E0", "0123456", "UPC-E:01234565");
        kod("Codabar", "bcCodeCodabar", "40156", "Codabar:A40156B", bez);
        kod("Codabar with its start and stop", "bcCodeCodabar", "C31117013206375D", "Codabar:C31117013206375D", bez);
        kod("2 of 5 interleaved", "bcCode_2_5_interleaved", "12345670", "I2/5:12345670", bez);
        kod("2 of 5 interleaved with a check digit", "bcCode_2_5_interleaved", "1234567", "I2/5:12345670");
        kod("turned by 90°", "bcCodeEAN13", "590123412345", "EAN-13:5901234123457", " Rotation=\"90\" Width=\"100\" Height=\"300\"");
        kod("turned by 180°", "bcCode128", "180", "CODE-128:180", " Rotation=\"180\"");
        kod("without its text", "bcCode128", "bez textu", "CODE-128:bez textu", " ShowText=\"False\"");
        kod("an expression in its text", "bcCode128", "[IntToStr(6 * 7)]", "CODE-128:42");
        kod("an expression", "bcCode39", "", "CODE-39:84", " CalcCheckSum=\"False\" Expression=\"IntToStr(2 * 42)\"");
        const auto kod2 = [](const char* nazev, const QString& text, const char* cteno, const QByteArray& dalsi = {}) {
            QTest::newRow(nazev) << QByteArray("<TfrxBarcode2DView Name=\"K\" Left=\"20\" Top=\"20\" Width=\"200\" Height=\"200\" BarType=\"bcCodeQR\"" +
                                               (text.isNull() ? QByteArray() : Atribut("Text", text)) + dalsi + "/>")
                                 << QString::fromUtf8(cteno);
        };
        kod2("QR", "Tabulon 12345", "QR-Code:Tabulon 12345");
        kod2("QR in UTF-8", "Žluťoučký kůň úpěl ďábelské ódy", "QR-Code:Žluťoučký kůň úpěl ďábelské ódy");
        kod2("QR of the highest error correction", "H", "QR-Code:H", " BarProperties.ErrorLevels=\"ecH\"");
        kod2("QR from hexadecimal UTF-16", QString(), "QR-Code:12345678", " HexData=\"31003200330034003500360037003800\"");
        kod2("QR turned", "otočený", "QR-Code:otočený", " Rotation=\"270\"");
    }
    void ctene() {
        QFETCH(QByteArray, objekt);
        QFETCH(QString, cteno);
        QStringList varovani;
        const auto s = Kod(objekt, &varovani);
        QCOMPARE(varovani, QStringList());
        const PripravenaSestava p = Pripravit(*s);
        const QImage obraz = Obraz(p);
        QCOMPARE(Precist(obraz), cteno);
        QCOMPARE(p.varovani, QStringList());
        // Within the object's rectangle, its width filled but for a trailing space (its height when turned across).
        const QRect inkoust = Potisknuto(obraz);
        const CarovyKod& k = *s->Najit<CarovyKod>(QStringLiteral("K"));
        const QRectF r(4 * k.vlevo, 4 * k.nahore, 4 * k.sirka, 4 * k.vyska);
        QVERIFY2(r.adjusted(-40, -2, 40, 2).contains(inkoust), qPrintable(QStringLiteral("%1,%2 %3×%4").arg(inkoust.x()).arg(inkoust.y()).arg(inkoust.width()).arg(inkoust.height())));
        if (!k.dvourozmerny) {
            const bool napric = k.otoceni == 90 || k.otoceni == 270;
            QVERIFY2(napric ? inkoust.height() >= r.height() * 0.97 : inkoust.width() >= r.width() * 0.97,
                     qPrintable(QStringLiteral("%1 %2").arg(inkoust.width()).arg(r.width())));
        }
    }

    // Kinds zbar does not read: drawn across their rectangle with their text, each bar whole.
    void necteneDruhy_data() {
        QTest::addColumn<QByteArray>("druh");
        QTest::addColumn<QString>("text");
        QTest::newRow("2 of 5 industrial") << QByteArray("bcCode_2_5_industrial") << QStringLiteral("123456784");
        QTest::newRow("2 of 5 matrix") << QByteArray("bcCode_2_5_matrix") << QStringLiteral("123456784");
        QTest::newRow("MSI") << QByteArray("bcCodeMSI") << QStringLiteral("123456782");
        QTest::newRow("PostNet") << QByteArray("bcCodePostNet") << QStringLiteral("12345678");
        QTest::newRow("UPC-E1") << QByteArray("bcCodeUPC_E1") << QStringLiteral("11234562");
        QTest::newRow("UPC supplement of 2") << QByteArray("bcCodeUPC_Supp2") << QStringLiteral("12");
        QTest::newRow("UPC supplement of 5") << QByteArray("bcCodeUPC_Supp5") << QStringLiteral("12345");
    }
    void necteneDruhy() {
        QFETCH(QByteArray, druh);
        QFETCH(QString, text);
        const QString hodnota = text.size() == 9 ? text.left(8) : text;
        const auto s = Kod("<TfrxBarCodeView Name=\"K\" Left=\"20\" Top=\"20\" Width=\"300\" Height=\"100\" BarType=\"" + druh +
                           "\"" + Atribut("Text", hodnota) + "/>");
        const PripravenaSestava p = Pripravit(*s);
        QCOMPARE(p.varovani, QStringList());
        const QImage obraz = Obraz(p);
        // A scan line through the bars: at least as many bars as the value has characters.
        int pruhu = 0;
        for (int x = 1; x < obraz.width(); ++x) pruhu += Inkoust(obraz.pixel(x, 4 * 20 + 40)) && !Inkoust(obraz.pixel(x - 1, 4 * 20 + 40));
        QVERIFY2(pruhu >= hodnota.size(), qPrintable(QString::number(pruhu)));
        const QRect inkoust = Potisknuto(obraz);
        QVERIFY(inkoust.left() >= 80 - 2 && inkoust.right() <= 80 + 1200 + 2 && inkoust.width() >= 1200 - 8);
        QCOMPARE(TextyKodu(p), QStringList{text});
    }

    // A value a kind cannot take prints no code and is told once for the object; an empty
    // value prints nothing and says nothing; an unknown kind is told as the template is read.
    void chybneHodnoty() {
        QStringList varovani;
        const auto s = NacistFr3(
            "<TfrxReport><TfrxReportPage Name=\"P\" LeftMargin=\"0\" TopMargin=\"0\"><TfrxMasterData Name=\"D\" Height=\"120\" RowCount=\"3\">"
            "<TfrxBarCodeView Name=\"Ean\" Left=\"20\" Top=\"10\" Width=\"300\" Height=\"100\" BarType=\"bcCodeEAN13\" "
            "Expression=\"IIF(&#60;Line&#62; = 2, '', 'x' + IntToStr(&#60;Line&#62;))\"/>"
            "<TfrxBarCodeView Name=\"Jiny\" Left=\"400\" Top=\"10\" Width=\"100\" Height=\"100\" BarType=\"bcCodeTelepen\" Text=\"1\"/>"
            "</TfrxMasterData></TfrxReportPage></TfrxReport>",
            &varovani);
        QCOMPARE(varovani, QStringList{QStringLiteral("Objekt Jiny: druh kódu bcCodeTelepen není znám, kód se netiskne.")});
        const PripravenaSestava p = Pripravit(*s);
        QVERIFY(Potisknuto(Obraz(p)).isEmpty());
        QCOMPARE(p.varovani.size(), 1);
        QVERIFY2(p.varovani[0].startsWith(QStringLiteral("Objekt Ean: hodnotu „x1“ nelze zakódovat jako EAN-13, kód se u ní netiskne (")),
                 qPrintable(p.varovani[0]));
    }

    // The HTML export draws the code as the page does: a rectangle a bar, turned in its frame.
    void html() {
        const auto s = Kod("<TfrxBarCodeView Name=\"K\" Left=\"20\" Top=\"20\" Width=\"100\" Height=\"300\" BarType=\"bcCodeEAN8\" "
                           "Text=\"1234567\" Rotation=\"90\" Color=\"16777215\" Frame.Typ=\"15\"/>");
        const PripravenaSestava p = Pripravit(*s);
        const QString obsah = Html(p);
        const KodovanyKod z = Zakodovat(*s->Najit<CarovyKod>(QStringLiteral("K")), QStringLiteral("1234567"));
        QCOMPARE(obsah.count(QStringLiteral("<rect ")), static_cast<qsizetype>(z.pruhy.size()));
        QVERIFY(obsah.contains(QRegularExpression(QStringLiteral("<g transform=\"matrix\\(0 -1 1 0 [0-9.]+ [0-9.]+\\)\" fill=\"#000000\">"))));
        QVERIFY(obsah.contains(QStringLiteral(">12345670</text>")));
        QVERIFY(obsah.contains(QStringLiteral("background:#ffffff")));
    }
};

QTEST_MAIN(TestKody)
#include "test_kody.moc"
