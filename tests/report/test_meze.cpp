// Templates and layouts at and past their limits: each must end soon with a report or a Czech
// message, within the memory this test allows itself.

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "Fr3.h"
#include "Rozvrzeni.h"
#include "SestavaTisku.h"
#include "Vykresleni.h"

using namespace tabulon;
using namespace tabulon::report;

using Promenne = std::vector<std::pair<QString, QString>>;
Q_DECLARE_METATYPE(Promenne)

#if defined(__SANITIZE_ADDRESS__)
#define TABULON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABULON_ASAN 1
#endif
#endif

namespace {

// A template of one A4 page (10 mm margins) with the given bands.
QByteArray Sablona(const QByteArray& pasy, const QByteArray& stranka = {}) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport><TfrxReportPage Name=\"P\" " + stranka + ">" + pasy +
           "</TfrxReportPage></TfrxReport>";
}

// A band with one growing memo whose text is the value of DS."A".
QByteArray RostouciPas(const char* atributyPasu, const char* atributyMema = "") {
    return QByteArray("<TfrxMasterData Name=\"M\" Top=\"10\" Height=\"20\" Stretched=\"True\" DataSetName=\"DS\" ") +
           atributyPasu + "><TfrxMemoView Name=\"A\" Width=\"300\" Height=\"18\" StretchMode=\"smActualHeight\" " +
           atributyMema + " Text=\"[DS.&#34;A&#34;]\"/></TfrxMasterData>";
}

QString Chyba(const QByteArray& obsah) {
    try {
        NacistFr3(obsah);
    } catch (const ChybaSablony& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Every page drawn into a small image, and the texts on it.
QStringList Vykreslit(const PripravenaSestava& p) {
    QStringList texty;
    QImage obraz(80, 110, QImage::Format_ARGB32_Premultiplied);
    for (int s = 0; s < static_cast<int>(p.stranky.size()); ++s) {
        obraz.fill(Qt::white);
        QPainter malir(&obraz);
        malir.scale(0.1, 0.1);
        VykreslitStranku(malir, p, s);
        for (const TextNaStrance& t : TextyStranky(p, s)) texty << t.text;
    }
    return texty;
}

// A picture object's PropData: the property Data holding the class name and the PNG.
QByteArray PropDataPng(const QByteArray& png) {
    const QByteArray trida = "TPngObject";
    QByteArray data = char(trida.size()) + trida + png;
    QByteArray b = QByteArray("\x04") + "Data" + '\x0A';
    for (int i = 0; i < 4; ++i) b += char((data.size() >> (8 * i)) & 0xFF);
    return (b + data).toHex().toUpper();
}

// A large PNG of two halves (small as a file: the colours repeat).
QByteArray VelkyObrazek(QRgb vlevo, QRgb vpravo, int strana = 3000) {
    QImage obraz(strana, strana, QImage::Format_RGB32);
    obraz.fill(vpravo);
    QPainter(&obraz).fillRect(0, 0, strana / 2, strana, QColor(vlevo));
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    obraz.save(&b, "PNG");
    return png;
}

QByteArray ObjektObrazku(const QByteArray& jmeno, const QByteArray& atributy, const QByteArray& propData) {
    return "<TfrxPictureView Name=\"" + jmeno + "\" " + atributy + " Picture.PropData=\"" + propData + "\"/>";
}

// Runs f on a thread with a stack of 1 MB, the main thread's of a Windows program.
template <typename F>
void NaMalemZasobniku(F&& f) {
    pthread_attr_t atributy;
    pthread_attr_init(&atributy);
    pthread_attr_setstacksize(&atributy, 1 << 20);
    pthread_t vlakno;
    auto spustit = [](void* u) -> void* {
        (*static_cast<std::remove_reference_t<F>*>(u))();
        return nullptr;
    };
    if (pthread_create(&vlakno, &atributy, spustit, &f) != 0) qFatal("no thread");
    pthread_join(vlakno, nullptr);
    pthread_attr_destroy(&atributy);
}

// Variables V0 … V<n-1>, each `predpona` before the next; the last one holds `konec`.
Promenne Retez(int n, const QString& predpona, const QString& konec) {
    Promenne v;
    for (int i = 0; i + 1 < n; ++i) v.emplace_back(QStringLiteral("V%1").arg(i), predpona + QStringLiteral("<V%1>").arg(i + 1));
    v.emplace_back(QStringLiteral("V%1").arg(n - 1), konec);
    return v;
}

} // namespace

class TestMeze : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
#ifndef TABULON_ASAN
        // A template that fills memory fails the test instead of the machine.
        const rlimit mez{3ull << 30, 3ull << 30};
        setrlimit(RLIMIT_DATA, &mez);
#endif
    }

    // One picture in many objects is decoded once, shared, at the largest size it is drawn at
    // on the PDF (600 dots an inch, 6.25 pixels a unit), never above its own 3000 × 3000.
    void obrazekJednouVeVelikostiKresby_data() {
        QTest::addColumn<QByteArrayList>("atributy");
        QTest::addColumn<QSize>("velikost");
        QTest::addColumn<QSizeF>("kresba");  // of the first object
        QTest::newRow("40 copies of an inch") << QByteArrayList(40, "Width=\"96\" Height=\"96\"") << QSize(600, 600) << QSizeF(96, 96);
        QTest::newRow("aspect kept in a wide box") << QByteArrayList{"Width=\"96\" Height=\"48\""} << QSize(300, 300) << QSizeF(48, 48);
        QTest::newRow("the largest of two boxes")
            << QByteArrayList{"Width=\"96\" Height=\"96\"", "Width=\"192\" Height=\"48\" KeepAspectRatio=\"False\""}
            << QSize(1200, 600) << QSizeF(96, 96);
        QTest::newRow("unstretched: its own pixels")
            << QByteArrayList{"Width=\"96\" Height=\"96\" Stretched=\"False\"", "Width=\"96\" Height=\"96\""}
            << QSize(3000, 3000) << QSizeF(3000, 3000);
        QTest::newRow("larger than the picture") << QByteArrayList{"Width=\"700\" Height=\"700\""} << QSize(3000, 3000) << QSizeF(700, 700);
    }
    void obrazekJednouVeVelikostiKresby() {
        QFETCH(QByteArrayList, atributy);
        QFETCH(QSize, velikost);
        QFETCH(QSizeF, kresba);
        const QByteArray data = PropDataPng(VelkyObrazek(qRgb(255, 0, 0), qRgb(0, 0, 255)));
        QByteArray objekty;
        for (int i = 0; i < atributy.size(); ++i) objekty += ObjektObrazku("O" + QByteArray::number(i), atributy[i], data);
        QStringList varovani;
        ObrazkyPredlohy obrazky;
        const auto s = NacistFr3(Sablona("<TfrxReportTitle Name=\"T\" Height=\"700\">" + objekty + "</TfrxReportTitle>"),
                                 &varovani, &obrazky);
        QVERIFY2(varovani.isEmpty(), qPrintable(varovani.join(QLatin1Char('\n'))));
        QCOMPARE(obrazky.Dekodovani(), 1);
        QCOMPARE(obrazky.Bajtu(), qint64(velikost.width()) * velikost.height() * 4);
        const Obrazek& prvni = *s->Najit<Obrazek>(QStringLiteral("O0"));
        QCOMPARE(prvni.obraz.size(), velikost);
        QCOMPARE(prvni.velikost, QSize(3000, 3000));
        for (qsizetype i = 1; i < atributy.size(); ++i)
            QCOMPARE(s->Najit<Obrazek>(QStringLiteral("O%1").arg(i))->obraz.cacheKey(), prvni.obraz.cacheKey());
        // Drawn where and as large as the picture at its own size would be: red left, blue right.
        const QRectF obdelnik = ObdelnikObrazku(prvni, QRectF(0, 0, prvni.sirka, prvni.vyska));
        QCOMPARE(obdelnik.size(), kresba);
        QImage stranka(qCeil(kresba.width()) + 1, qCeil(kresba.height()) + 1, QImage::Format_RGB32);
        stranka.fill(Qt::white);
        QPainter(&stranka).drawImage(obdelnik, prvni.obraz);
        QCOMPARE(stranka.pixel(QPointF(kresba.width() / 4, kresba.height() / 2).toPoint()), qRgb(255, 0, 0));
        QCOMPARE(stranka.pixel(QPointF(kresba.width() * 3 / 4, kresba.height() / 2).toPoint()), qRgb(0, 0, 255));
    }

    // Distinct pictures past the bound: those that come later stay empty, one warning names them.
    void obrazkyNadMez() {
        QByteArray objekty;
        const QRgb barvy[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
        for (int i = 0; i < 4; ++i)
            objekty += ObjektObrazku("Obr" + QByteArray::number(i + 1), "Width=\"600\" Height=\"600\"",
                                     PropDataPng(VelkyObrazek(barvy[i], qRgb(0, 0, 0))));
        // The first picture again: it costs nothing more and is shown.
        objekty += ObjektObrazku("Kopie", "Width=\"600\" Height=\"600\"", PropDataPng(VelkyObrazek(barvy[0], qRgb(0, 0, 0))));
        QStringList varovani;
        constexpr qint64 kMez = 80LL * 1024 * 1024;  // two pictures of 36 MB
        ObrazkyPredlohy obrazky(kMez);
        const auto s = NacistFr3(Sablona("<TfrxReportTitle Name=\"T\" Height=\"700\">" + objekty + "</TfrxReportTitle>"),
                                 &varovani, &obrazky);
        QCOMPARE(varovani, QStringList{QStringLiteral(
                               "Obrázky objektů Obr3, Obr4 se nezobrazí: všechny obrázky předlohy by v paměti zabraly víc než 80 MB.")});
        QCOMPARE(obrazky.Bajtu(), 2 * qint64(3000) * 3000 * 4);
        QCOMPARE(obrazky.Dekodovani(), 2);  // the header tells the size: nothing is decoded in vain
        for (const char* jmeno : {"Obr1", "Obr2", "Kopie"}) QVERIFY(!s->Najit<Obrazek>(QLatin1String(jmeno))->obraz.isNull());
        for (const char* jmeno : {"Obr3", "Obr4"}) QVERIFY(s->Najit<Obrazek>(QLatin1String(jmeno))->obraz.isNull());
    }

    // Picture files past the limits: too large a file, a picture past the bound of memory (its
    // header tells, nothing is decoded), a FIFO that would never end; each told by the object.
    void obrazkyZeSouboruNadMez() {
        QTemporaryDir slozka;
        QFile velky(slozka.filePath(QStringLiteral("velky.png")));
        QVERIFY(velky.open(QIODevice::WriteOnly) && velky.resize(qint64(kNejvetsiSablona) + 1));
        velky.close();
        QVERIFY(QImage::fromData(VelkyObrazek(qRgb(255, 0, 0), qRgb(0, 0, 255))).save(slozka.filePath(QStringLiteral("siroky.png"))));
        QVERIFY(mkfifo(QFile::encodeName(slozka.filePath(QStringLiteral("roura.png"))).constData(), 0600) == 0);
        ObrazkyZeSouboru obrazky({slozka.path()}, 16LL * 1024 * 1024);  // 3000 × 3000 would take 34 MB
        Obrazek o;
        o.jmeno = QStringLiteral("Foto");
        o.sirka = o.vyska = 3000;
        o.roztahnout = false;
        QStringList varovani;
        for (const char* soubor : {"velky.png", "siroky.png", "roura.png", "siroky.png"}) {
            obrazky.Nacist(o, QLatin1String(soubor), [&](const QString& v) { varovani << v; });
            QVERIFY(o.obraz.isNull());
        }
        QCOMPARE(varovani, (QStringList{QStringLiteral("Objekt Foto: soubor obrázku „velky.png“ je větší než 64 MB."),
                                        QStringLiteral("Objekt Foto: obrázek „siroky.png“ by v paměti zabral víc než 16 MB, nezobrazí se."),
                                        QStringLiteral("Objekt Foto: obrázek „roura.png“ není obyčejný soubor.")}));
        QCOMPARE(obrazky.Dekodovani(), 0);
    }

    void chybnePredlohy_data() {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("zprava");
        QByteArray hluboko = "<TfrxReport>";
        for (int i = 0; i < 300000; ++i) hluboko += "<a>";
        QTest::newRow("nested 300,000 deep") << hluboko << "vnořená příliš hluboko (více než 64 úrovní)";
        QByteArray objekty;
        for (int i = 0; i < 100000; ++i) objekty += "<TfrxMemoView Name=\"m\" Width=\"5\" Height=\"5\"/>";
        QTest::newRow("100,000 objects") << Sablona("<TfrxReportTitle Name=\"T\" Height=\"20\">" + objekty + "</TfrxReportTitle>")
                                         << "příliš mnoho prvků (více než 20000)";
        QTest::newRow("paper of no size") << Sablona({}, "PaperWidth=\"0\"") << "nepřípustný rozměr papíru 0 × 297 mm";
        QTest::newRow("paper of a kilometre") << Sablona({}, "PaperHeight=\"1e6\"") << "rozměr papíru 210 × 1e+06 mm";
        QTest::newRow("margins wider than the paper") << Sablona({}, "LeftMargin=\"150\" RightMargin=\"60\"")
                                                      << "Okraje stránky „P“ předlohy sestavy nenechávají";
        QTest::newRow("control bytes in a name") << QByteArray("<TfrxReport a\x01\x7f=x>") << "atributu „a\\x01\\x7f“";
    }
    void chybnePredlohy() {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, zprava);
        QElapsedTimer cas;
        cas.start();
        const QString chyba = Chyba(obsah);
        QVERIFY2(chyba.contains(zprava), qPrintable(chyba));
        QVERIFY2(cas.elapsed() < 20000, "the reader took too long");
    }

    // Long chains of operators and of variables are read and evaluated on a small stack: they
    // give their value, or a Czech message naming the memo, never a crash.
    void hlubokeVyrazy_data() {
        QTest::addColumn<Promenne>("promenne");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chyba");  // the warning's end; empty when none
        const QString a = QStringLiteral("A");
        const QString kruh = QStringLiteral("(proměnné „A“ se odkazují v kruhu).");
        QTest::newRow("unary minus signs ending in itself") << Promenne{{a, QString(990, QLatin1Char('-')) + QStringLiteral("[A]")}}
                                                            << QString() << QStringLiteral("patří jen do funkce Format).");
        QTest::newRow("unary minus signs naming itself") << Promenne{{a, QString(990, QLatin1Char('-')) + a}} << QString() << kruh;
        QTest::newRow("not naming itself") << Promenne{{a, QStringLiteral("not ").repeated(300) + a}} << QString() << kruh;
        QTest::newRow("binary operators naming itself") << Promenne{{a, a + QStringLiteral("+1").repeated(490)}} << QString() << kruh;
        QTest::newRow("binary operators after itself") << Promenne{{a, QStringLiteral("1*").repeated(490) + a}} << QString() << kruh;
        QTest::newRow("999 minus signs") << Promenne{{a, QString(999, QLatin1Char('-')) + QStringLiteral("<B>")}, {QStringLiteral("B"), QStringLiteral("2")}}
                                         << QStringLiteral("-2") << QString();
        QTest::newRow("900 additions") << Promenne{{a, QStringLiteral("1") + QStringLiteral("+1").repeated(900)}} << QStringLiteral("901") << QString();
        QTest::newRow("31 parentheses") << Promenne{{a, QString(31, QLatin1Char('(')) + QStringLiteral("1") + QString(31, QLatin1Char(')'))}}
                                        << QStringLiteral("1") << QString();
        QTest::newRow("31 functions") << Promenne{{a, QStringLiteral("Trim(").repeated(31) + QStringLiteral("'x'") + QString(31, QLatin1Char(')'))}}
                                      << QStringLiteral("x") << QString();
        QTest::newRow("32 parentheses") << Promenne{{a, QString(32, QLatin1Char('(')) + QStringLiteral("1") + QString(32, QLatin1Char(')'))}}
                                        << QString() << QStringLiteral("(proměnná „A“: výraz je příliš dlouhý nebo vnořený).");
        QTest::newRow("too many unary minus signs") << Promenne{{a, QString(5000, QLatin1Char('-')) + QStringLiteral("1")}} << QString()
                                                    << QStringLiteral("(proměnná „A“: výraz je příliš dlouhý nebo vnořený).");
        Promenne retez{{a, QStringLiteral("<V0>")}};
        for (auto& v : Retez(20000, {}, QStringLiteral("3"))) retez.push_back(v);
        QTest::newRow("a chain of 20000 variables") << retez << QStringLiteral("3") << QString();
        retez = {{a, QStringLiteral("<V0>")}};
        for (auto& v : Retez(100, QString(998, QLatin1Char('-')), QStringLiteral("3"))) retez.push_back(v);
        QTest::newRow("100 variables of 998 minus signs") << retez << QStringLiteral("3") << QString();
        retez = {{a, QStringLiteral("<V0>")}};
        for (auto& v : Retez(1000, QString(998, QLatin1Char('-')), QStringLiteral("3"))) retez.push_back(v);
        QTest::newRow("1000 variables of 998 minus signs") << retez << QString() << QStringLiteral("se vnořuje příliš hluboko).");
    }
    void hlubokeVyrazy() {
        QFETCH(Promenne, promenne);
        QFETCH(QString, text);
        QFETCH(QString, chyba);
        const auto s = NacistFr3(Sablona({}));
        s->promenne = promenne;
        const PripravenaSestava p = Pripravit(*s);
        Memo memo;
        memo.jmeno = QStringLiteral("Pokus");
        QString vysledek;
        NaMalemZasobniku([&] { vysledek = RozvinoutText(p, QStringLiteral("[A]"), -1, 0, &memo); });
        QCOMPARE(vysledek, text);
        if (chyba.isEmpty()) {
            QCOMPARE(p.varovani, QStringList());
        } else {
            QCOMPARE(p.varovani.size(), 1);
            QVERIFY2(p.varovani[0].startsWith(QStringLiteral("Objekt Pokus: výraz A nelze vyhodnotit ")), qPrintable(p.varovani[0]));
            QVERIFY2(p.varovani[0].endsWith(chyba), qPrintable(p.varovani[0]));
        }
    }

    // Many long variables, each used: the trees kept of them stay within their bound.
    void mnohoDlouhychPromennych() {
#ifdef TABULON_ASAN
        QSKIP("the sanitizer holds freed memory back");
#endif
        const auto s = NacistFr3(Sablona({}));
        QString text;
        for (int i = 0; i < 6000; ++i) {
            s->promenne.emplace_back(QStringLiteral("V%1").arg(i), QString(998, QLatin1Char('-')) + QStringLiteral("1"));
            text += QStringLiteral("[V%1]").arg(i);
        }
        const PripravenaSestava p = Pripravit(*s);
        rusage pred{}, po{};
        getrusage(RUSAGE_SELF, &pred);
        QCOMPARE(RozvinoutText(p, text, -1, 0, nullptr), QStringLiteral("1").repeated(6000));
        getrusage(RUSAGE_SELF, &po);
        // Kept whole, the 6,000,000 nodes would take some 900 MB.
        QVERIFY2(po.ru_maxrss - pred.ru_maxrss < 300 * 1024, qPrintable(QString::number(po.ru_maxrss - pred.ru_maxrss)));
    }

    // Sizes no report means are made drawable: no NaN, nothing negative, fonts and pens capped.
    void nesmyslneRozmery() {
        QStringList varovani;
        const auto s = NacistFr3(Sablona("<TfrxReportTitle Name=\"T\" Height=\"-30\"><TfrxMemoView Name=\"A\" Left=\"nan\" "
                                         "Width=\"-5\" Height=\"inf\" Font.Height=\"-1e12\" ParentFont=\"False\" "
                                         "Frame.Typ=\"15\" Frame.Width=\"1e9\" Text=\"Velké\"/>"
                                         "<Tfrx\x02X Name=\"a&#10;\x1b\"/></TfrxReportTitle>",
                                         "PaperWidth=\"NaN\" TopMargin=\"-8\""),
                                 &varovani);
        const Stranka& st = *s->stranky[0];
        QCOMPARE(st.sirkaMm, 210.0);
        QCOMPARE(st.okrajNahore, 0.0);
        QCOMPARE(s->NajitPas(QStringLiteral("T"))->vyska, 0.0);
        const auto* m = s->Najit<Memo>(QStringLiteral("A"));
        QCOMPARE(m->vlevo, 0.0);
        QCOMPARE(m->sirka, 0.0);
        QCOMPARE(m->vyska, 0.0);
        QCOMPARE(m->pismo.pixelSize(), 1000);
        QCOMPARE(m->ramecek.sirka, 100.0);
        QCOMPARE(varovani, QStringList{QStringLiteral("Objekt a\\n\\x1b (Tfrx\\x02X) se přeskakuje.")});
        m = nullptr;
        const PripravenaSestava p = Pripravit(*s);
        QCOMPARE(p.stranky.size(), std::size_t(1));
        Vykreslit(p);
    }

    // A template must be a regular file of sane size; nothing blocks or fills memory.
    void souborySablon() {
        QTemporaryDir slozka;
        const QString fifo = slozka.filePath(QStringLiteral("roura.fr3"));
        QCOMPARE(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        QFile velky(slozka.filePath(QStringLiteral("velky.fr3")));
        QVERIFY(velky.open(QIODevice::WriteOnly) && velky.resize(qint64(kNejvetsiSablona) + 1));
        velky.close();
        const struct {
            QString cesta;
            const char* zprava;
        } pripady[] = {
            {QStringLiteral("/dev/zero"), "„/dev/zero“ nelze načíst: není to obyčejný soubor."},
            {fifo, "roura.fr3“ nelze načíst: není to obyčejný soubor."},
            {slozka.path(), "není to obyčejný soubor"},
            {velky.fileName(), "velky.fr3“ nelze načíst: je větší než 64 MB."},
            {slozka.filePath(QStringLiteral("neni.fr3")), "neni.fr3“ nelze otevřít"},
        };
        for (const auto& pripad : pripady) {
            QString chyba;
            try {
                NacistSouborSablony(pripad.cesta);
            } catch (const ChybaSablony& e) {
                chyba = QString::fromUtf8(e.what());
            }
            QVERIFY2(chyba.contains(QString::fromUtf8(pripad.zprava)), qPrintable(pripad.cesta + QStringLiteral(": ") + chyba));
        }
        QFile f(slozka.filePath(QStringLiteral("dobra.fr3")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(Sablona({})) > 0);
        f.close();
        QCOMPARE(NacistSouborSablony(f.fileName()), Sablona({}));
    }

    // A text taller than the page goes on over the following pages, each line once; without
    // AllowSplit it is cut at the page's end.
    void textVyssiNezStranka() {
        QStringList radky;
        for (int i = 0; i < 400; ++i) radky << QStringLiteral("řádek %1").arg(i);
        for (const bool delit : {true, false}) {
            const auto s = NacistFr3(Sablona(RostouciPas(delit ? "AllowSplit=\"True\"" : "")));
            s->NajitZdroj(QStringLiteral("DS"))->pocet = 1;
            s->hodnota = [&radky](const QString&, int z) { return z == 0 ? QVariant(radky.join(QLatin1Char('\n'))) : QVariant(); };
            const PripravenaSestava p = Pripravit(*s);
            const QStringList texty = Vykreslit(p);
            if (delit) {
                QVERIFY2(p.stranky.size() >= 5 && p.stranky.size() <= 10, qPrintable(QString::number(p.stranky.size())));
                QCOMPARE(texty.join(QLatin1Char('\n')), radky.join(QLatin1Char('\n')));
            } else {
                QCOMPARE(p.stranky.size(), std::size_t(1));
                QVERIFY(radky.join(QLatin1Char('\n')).startsWith(texty.join(QLatin1Char('\n'))));
            }
        }
    }

    // What would need more pages than the limit fails at once with a Czech message.
    void limitStranek_data() {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<int>("zaznamu");
        QTest::addColumn<QString>("zprava");
        const QString stran = QStringLiteral("Sestava by měla více než 1\u00A0000 stran (pás „M“");
        QTest::newRow("band 1e12 high, split") << Sablona(RostouciPas("AllowSplit=\"True\"", "Top=\"1e12\"")) << 1 << stran;
        QTest::newRow("band 1e12 high") << Sablona("<TfrxMasterData Name=\"M\" Height=\"1e12\" AllowSplit=\"True\" RowCount=\"1\"/>") << 0
                                        << stran;
        QTest::newRow("RowCount 2e9") << Sablona("<TfrxMasterData Name=\"M\" Height=\"20\" RowCount=\"2000000000\"/>") << 0 << stran;
        // Bands of no height fill no page: the page's own cap ends them at once.
        QTest::newRow("RowCount 2e9, no height")
            << Sablona("<TfrxMasterData Name=\"M&#1;\" Height=\"0\" RowCount=\"2000000000\"/>") << 0
            << QStringLiteral("Na stránce by bylo více než 5\u00A0000 pásů (pás „M\\x01“ nemá výšku)");
        // A footer taller than the page leaves no room for any record.
        for (const char* deleni : {"False", "True"})
            QTest::newRow(qPrintable(QStringLiteral("footer taller than the page, split ") + QLatin1String(deleni)))
                << Sablona(QByteArray("<TfrxPageFooter Name=\"F\" Height=\"5000\"/><TfrxMasterData Name=\"M\" Height=\"20\" AllowSplit=\"") +
                           deleni + "\" RowCount=\"2000000000\"/>")
                << 0 << QStringLiteral("Na stránce nezbývá pro pás „M“ žádné místo");
        QTest::newRow("font taller than the page") << Sablona(RostouciPas("AllowSplit=\"True\"", "Font.Height=\"-1000\" ParentFont=\"False\""))
                                                   << 3000 << stran;
    }
    void limitStranek() {
        QFETCH(QByteArray, obsah);
        QFETCH(int, zaznamu);
        QFETCH(QString, zprava);
        const auto s = NacistFr3(obsah);
        if (zaznamu > 0) s->NajitZdroj(QStringLiteral("DS"))->pocet = zaznamu;
        s->hodnota = [](const QString&, int) { return QVariant(QStringLiteral("Ž")); };
        QElapsedTimer cas;
        cas.start();
        QString chyba;
        try {
            Pripravit(*s, QDateTime::currentDateTime(), 1000);
        } catch (const ChybaRozvrzeni& e) {
            chyba = QString::fromUtf8(e.what());
        }
        QVERIFY2(chyba.startsWith(zprava), qPrintable(chyba));
        QVERIFY2(cas.elapsed() < 30000, "the layout took too long");
    }

    // The default limit holds on the whole: 2e9 records end in bounded time and memory.
    void vychoziLimit() {
        const auto s = NacistFr3(Sablona("<TfrxMasterData Name=\"M\" Height=\"20\" RowCount=\"2000000000\"/>"));
        PripravenaSestava p;
        PostupnaPriprava priprava(*s, p);
        QVERIFY_THROWS_EXCEPTION(ChybaRozvrzeni, priprava.Pokracovat(std::numeric_limits<long long>::max()));
        QCOMPARE(p.stranky.size(), std::size_t(kNejviceStranek));
        QVERIFY(priprava.Hotovo());
    }

    // One value of a long text without a break: laying out and drawing every page grows with
    // the text, not with its square (the pages of a split memo do not wrap it again).
    void dlouhaHodnotaLinearne() {
        auto zmerit = [](int delka) {
            report::Sestava sestava;
            tiskon::VytvoritSestavu(sestava);
            tiskon::VolbyTisku volby;
            volby.pismo = tiskon::VychoziPismo();
            tiskon::NastavitSestavu(sestava, volby);
            sestava.NajitZdroj(QString::fromLatin1(tiskon::kZdrojDat))->pocet = 1;
            QString text;
            sestava.hodnota = [&text](const QString&, int z) { return z == 0 ? QVariant(text) : QVariant(); };
            qint64 nejlepsi = std::numeric_limits<qint64>::max();
            for (int pokus = 0; pokus < 2; ++pokus) {
                // A text not wrapped before, so no run finds it kept.
                text = QString(delka, QLatin1Char(pokus ? 'x' : 'y'));
                QElapsedTimer cas;
                cas.start();
                const PripravenaSestava p = Pripravit(sestava);
                Vykreslit(p);
                nejlepsi = std::min(nejlepsi, cas.nsecsElapsed());
            }
            return double(nejlepsi);
        };
        zmerit(20000);  // fonts warm
        const double maly = zmerit(100000), velky = zmerit(400000);
        qInfo("100 KB: %.0f ms, 400 KB: %.0f ms", maly / 1e6, velky / 1e6);
        // Four times the text: linear work takes about four times as long, quadratic sixteen.
        QVERIFY2(velky < 9 * maly, qPrintable(QStringLiteral("%1 ms vs %2 ms").arg(maly / 1e6).arg(velky / 1e6)));
    }
};

QTEST_MAIN(TestMeze)
#include "test_meze.moc"
