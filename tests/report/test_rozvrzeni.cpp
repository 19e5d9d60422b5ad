// Layout of the print library's report without painting: pagination, title and footer rules,
// line heights, splitting, expressions and the settings applied before output.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QPainter>
#include <QTest>

#include "../gui/Scenar.h"
#include "HlavniFR_f.h"
#include "Nahled.h"
#include "Prevod.h"
#include "Rozvrzeni.h"
#include "SestavaTisku.h"
#include "Vykresleni.h"

using namespace tabulon;
using namespace tabulon::report;
using namespace tabulon::tiskon;

namespace {

// Report coordinates are counted in the library's own units, so every expected size below is
// written in millimetres and multiplied by this factor.
constexpr double kMm = kJednotekNaMm;
// Full paper height with margins included. The tests subtract margins and footer themselves, so
// their limits do not come from the layout code they check.
const double kVyskaStranky = 297 * kMm;

// The report of the form over n lines "Řádek i", with the given settings.
struct Tisk {
    // The value callback set in the constructor captures this, so a copied or moved Tisk would
    // leave the report reading lines from the old object. Keep the fixture in place, and alive for
    // as long as a prepared report made from it is in use, since placements point back to the
    // bands of this report.
    Sestava sestava;
    QStringList radky;
    VolbyTisku volby;

    explicit Tisk(int pocet) {
        VytvoritSestavu(sestava);
        for (int i = 0; i < pocet; ++i) radky << QStringLiteral("Řádek %1").arg(i + 1);
        volby.pismo = VychoziPismo();
        volby.nadpis = QStringLiteral("Seznam");
        // Records count from zero, so record 0 yields "Řádek 1". Any other variable name gives an
        // invalid QVariant, which the expression test relies on, and value() turns an index out of
        // range into an empty string instead of failing.
        sestava.hodnota = [this](const QString& promenna, int zaznam) -> QVariant {
            if (promenna.compare(QLatin1String("element"), Qt::CaseInsensitive) != 0) return {};
            return radky.value(zaznam);
        };
    }
    // Settings and record count are applied again on each call, so a test may change volby or
    // radky and simply prepare once more. The time is fixed to make the footer text predictable;
    // its one-digit hour and second show that 8:05:09 pads the seconds but not the hour. The
    // report:: prefix is needed because this method hides the library function of the same name.
    PripravenaSestava Pripravit() {
        NastavitSestavu(sestava, volby);
        sestava.NajitZdroj(QString::fromLatin1(kZdrojDat))->pocet = static_cast<int>(radky.size());
        return report::Pripravit(sestava, QDateTime(QDate(2026, 12, 15), QTime(8, 5, 9)));
    }
};

// Returns copies of the placements in the order Projit visits them, which the tests take as the
// order down the page. The name must match exactly, letter case included.
QList<Umisteni> Pasy(const PripravenaStranka& s, const QString& jmeno) {
    QList<Umisteni> vysledek;
    s.Projit([&](const Umisteni& u) {
        if (u.pas->jmeno == jmeno) vysledek << u;
    });
    return vysledek;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data only supplies rows to the slot
// of the same name, which then runs once per row. A failed QVERIFY or QCOMPARE returns from the
// slot at once, so later lines may rely on what was checked before them.
class TestRozvrzeni : public QObject {
    Q_OBJECT
private slots:
    void strankovani_data() {
        QTest::addColumn<bool>("nadpis");
        QTest::addColumn<bool>("zapati");
        QTest::addColumn<bool>("mezera");
        QTest::newRow("default") << true << true << false;
        QTest::newRow("gap after each line: 6 mm") << true << true << true;
        QTest::newRow("no footer: data fill the page") << true << false << false;
        QTest::newRow("no heading") << false << true << false;
    }
    // Recomputes the position of every line independently of the layout code and compares it page
    // by page, for 500 records under each combination of settings.
    void strankovani() {
        QFETCH(bool, nadpis);
        QFETCH(bool, zapati);
        QFETCH(bool, mezera);
        Tisk t(500);
        t.volby.tisknoutNadpis = nadpis;
        t.volby.tisknoutZapati = zapati;
        t.volby.mezeraZaOdstavcem = mezera;
        const PripravenaSestava p = t.Pripravit();
        const double radek = mezera ? 6 * kMm : 4 * kMm;
        const double nahore = 7 * kMm;
        // Lower limit for data, measured from the top edge of the paper: 297 - 7 - 7 = 283 mm with
        // the footer, 290 mm without it.
        const double mez = kVyskaStranky - 7 * kMm - (zapati ? 7 * kMm : 0);
        // Runs on across pages, so a record lost, repeated or moved at a page break shows up as a
        // wrong number.
        int zaznam = 0;
        for (std::size_t i = 0; i < p.stranky.size(); ++i) {
            const PripravenaStranka& s = p.stranky[i];
            const auto titul = Pasy(s, QStringLiteral("ReportTitle1"));
            QCOMPARE(titul.size(), (nadpis && i == 0) ? 1 : 0);
            // Data start right below the heading, whose height is taken from its placement because
            // it depends on the font. On pages without a heading they start at the top margin.
            double y = nahore + (titul.isEmpty() ? 0 : titul.first().vyska);
            const auto data = Pasy(s, QStringLiteral("MasterData1"));
            for (const Umisteni& u : data) {
                QCOMPARE(u.zaznam, zaznam++);
                QVERIFY(qAbs(u.y - y) < 1e-6);
                QVERIFY(qAbs(u.vyska - radek) < 1e-4);
                // Adds the real height rather than the expected one, so tiny rounding differences
                // do not pile up over a page and break the tight check of y.
                y += u.vyska;
            }
            QVERIFY(y <= mez + 0.01);
            // One more line must not have fitted. With 4 mm lines and no heading, 69 lines end at
            // 7 + 276 = 283 mm and the next would reach 287 mm. The last page is exempt because it
            // may be partly empty.
            if (i + 1 < p.stranky.size()) QVERIFY(y + radek > mez);  // the page is full
            const auto paticka = Pasy(s, QStringLiteral("PageFooter1"));
            QCOMPARE(paticka.size(), zapati ? 1 : 0);
            // The footer stands at the lower limit on the last page too, however few lines are
            // above it.
            if (zapati) QVERIFY(qAbs(paticka.first().y - mez) < 1e-3);
        }
        QCOMPARE(zaznam, 500);
        if (zapati) {
            const int posledni = static_cast<int>(p.stranky.size()) - 1;
            QStringList texty;
            for (const TextNaStrance& t : TextyStranky(p, posledni)) texty << t.text;
            // On the last page the page number equals the page count, and a single arg() call
            // fills both %1 marks.
            QVERIFY(texty.contains(QStringLiteral("Strana: %1 z %1").arg(posledni + 1)));
            QVERIFY(texty.contains(QStringLiteral("15.12.2026 8:05:09")));
            QVERIFY(texty.contains(QStringLiteral("Řádek 500")));
        }
    }

    // Preparing in small steps must give the same result as preparing at once. The time is taken
    // over from the first run, and both runs use the same report object.
    void postupnaPripravaDaStejneStranky() {
        Tisk t(700);
        const PripravenaSestava cela = t.Pripravit();
        PripravenaSestava po;
        PostupnaPriprava priprava(t.sestava, po, cela.cas);
        int hotovych = 0;
        // The body runs only while work remains; the call that finishes the last page ends the
        // loop, so the full page count is checked after it.
        while (!priprava.Pokracovat(7)) {
            // Finished pages never change and already carry their footer.
            QVERIFY(priprava.HotovychStranek() >= hotovych);
            hotovych = priprava.HotovychStranek();
            // Strictly less, because at least one page is still open while preparation goes on.
            QVERIFY(hotovych < static_cast<int>(po.stranky.size()));
            // The guard keeps hotovych - 1 from becoming a huge unsigned index when no page is
            // finished yet.
            if (hotovych > 0) QCOMPARE(Pasy(po.stranky[static_cast<std::size_t>(hotovych - 1)], "PageFooter1").size(), 1);
        }
        QCOMPARE(priprava.HotovychStranek(), static_cast<int>(cela.stranky.size()));
        QCOMPARE(po.stranky.size(), cela.stranky.size());
        for (std::size_t i = 0; i < po.stranky.size(); ++i) {
            QCOMPARE(po.stranky[i].pasy.size(), cela.stranky[i].pasy.size());
            for (std::size_t j = 0; j < po.stranky[i].pasy.size(); ++j) {
                const Umisteni &a = po.stranky[i].pasy[j], &b = cela.stranky[i].pasy[j];
                // Heights and positions are compared exactly, without tolerance, so both ways must
                // do the same arithmetic in the same order. Bands can be compared by address
                // because both results point into t.sestava.
                QVERIFY(a.pas == b.pas && a.zaznam == b.zaznam && a.pocet == b.pocet && a.y == b.y && a.vyska == b.vyska);
            }
        }
    }

    void stranekPodleVyskyRadku() {
        // 4 mm lines: (297 - 14 - 7) mm holds 69 lines a page, the first page less the heading.
        Tisk t(1000);
        // Without the heading all pages have the same capacity, which the page count below needs.
        t.volby.tisknoutNadpis = false;
        const PripravenaSestava p = t.Pripravit();
        QCOMPARE(Pasy(p.stranky[0], QStringLiteral("MasterData1")).size(), 69);
        // Division rounded up: 1068 / 69 gives 15, that is 14 full pages with 966 lines and 34
        // lines on the last.
        QCOMPARE(int(p.stranky.size()), (1000 + 68) / 69);
    }

    // A report without records still yields one page with its heading and footer.
    void prazdneTelo() {
        Tisk t(0);
        const PripravenaSestava p = t.Pripravit();
        QCOMPARE(int(p.stranky.size()), 1);
        QCOMPARE(Pasy(p.stranky[0], QStringLiteral("MasterData1")).size(), 0);
        QStringList texty;
        for (const TextNaStrance& x : TextyStranky(p, 0)) texty << x.text;
        // Compares the whole list, so an extra text or a changed order fails as well.
        QCOMPARE(texty, (QStringList{QStringLiteral("Seznam"), QStringLiteral("15.12.2026 8:05:09"), QStringLiteral("Strana: 1 z 1")}));
    }

    // The prepared pages are ignored here; what counts is the font that applying the settings
    // leaves in the report's memos.
    void tucnyNadpisJenKdyzJeZaskrtnuto() {
        Tisk t(1);
        t.Pripravit();
        QVERIFY(t.sestava.Najit<Memo>(QStringLiteral("Nadpis"))->pismo.bold());
        t.volby.nadpisTucne = false;
        t.Pripravit();
        QVERIFY(!t.sestava.Najit<Memo>(QStringLiteral("Nadpis"))->pismo.bold());
        // Bold belongs to the heading's own copy of the font and must not leak back into the
        // chosen settings.
        QVERIFY(!t.volby.pismo.bold());
        QCOMPARE(t.sestava.Najit<Memo>(QStringLiteral("Memo"))->pismo.family(), QStringLiteral("Courier New"));
        QCOMPARE(t.sestava.Najit<Memo>(QStringLiteral("Memo"))->pismo.pixelSize(), 13);
    }

    void dlouhyRadekSeZalomiARozdeli() {
        Tisk t(3);
        // Index 1 is the second line, so ordinary lines stand both before and after the split one.
        t.radky[1] = QString(QStringLiteral("slovo ")).repeated(3000);  // far taller than a page
        const PripravenaSestava p = t.Pripravit();
        QVERIFY(p.stranky.size() >= 3);
        double celkem = 0;
        // Offset into the wrapped text at which the next part has to begin; it grows by the height
        // of each part already placed.
        double posun = 0;
        for (const PripravenaStranka& s : p.stranky)
            for (const Umisteni& u : Pasy(s, QStringLiteral("MasterData1")))
                if (u.zaznam == 1) {
                    QVERIFY(qAbs(u.posun - posun) < 1e-6);  // each part continues the last
                    posun += u.vyska;
                    celkem += u.vyska;
                }
        Memo& memo = *t.sestava.Najit<Memo>(QStringLiteral("Memo"));
        const RadkyTextu radky = RozdelitText(memo, t.radky[1]);
        QVERIFY(radky.radky.size() > 100);
        // The parts together are as tall as the text wrapped in one piece, so nothing is dropped
        // or printed twice at the page breaks.
        QVERIFY(qAbs(celkem - radky.Vyska()) < 1e-4);
    }

    void promennaBezOhleduNaVelikost() {
        Tisk t(2);
        // The replaced text has to survive Pripravit, which applies the settings again but is
        // expected to leave this expression alone.
        t.sestava.Najit<Memo>(QStringLiteral("Memo"))->text = QStringLiteral("> [ELEMENT] <");
        const PripravenaSestava p = t.Pripravit();
        QStringList texty;
        for (const TextNaStrance& x : TextyStranky(p, 0)) texty << x.text;
        QVERIFY(texty.contains(QStringLiteral("> Řádek 2 <")));
        // An unknown variable expands to nothing, while the text around it stays.
        QCOMPARE(RozvinoutText(p, QStringLiteral("[neznámá]x"), 0, 0), QStringLiteral("x"));
    }

    void hodnotaFormulare() {
        // The form's callback reads this shared list, so it is filled before the callback is asked
        // for values.
        SeznamRadku = {QStringLiteral("a"), QStringLiteral("b")};
        THlavniFR formular;
        QCOMPARE(formular.frxReport1GetValue(QStringLiteral("Element"), 1).toString(), QStringLiteral("b"));
        QCOMPARE(formular.frxReport1GetValue(QStringLiteral("ELEMENT"), 0).toString(), QStringLiteral("a"));
        // The name is matched as a whole; a longer name that merely begins with it gives no value.
        QVERIFY(!formular.frxReport1GetValue(QStringLiteral("elementy"), 0).isValid());
    }

    void nazevZCesty_data() {
        QTemporaryDir slozka;
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("vysledek");
        QTest::newRow("drive path kept from the drive letter") << QStringLiteral("Soubor - C:\\Data\\adresy.csv")
                                                                << QStringLiteral("C:\\Data\\adresy.csv");
        QTest::newRow("network path from its backslashes") << QStringLiteral("Tisk \\\\server\\sdílené\\a.csv")
                                                            << QStringLiteral("\\\\server\\sdílené\\a.csv");
        // The drive letter wins although the backslashes of the network path come first.
        QTest::newRow("drive inside a network path") << QStringLiteral("x \\\\srv\\c:\\y") << QStringLiteral("c:\\y");
        QTest::newRow("no path: unchanged") << QStringLiteral("Ceník 2020") << QStringLiteral("Ceník 2020");
        QTest::newRow("empty") << QString() << QString();
    }
    void nazevZCesty() {
        QFETCH(QString, vstup);
        QFETCH(QString, vysledek);
        std::string bajty;
        // NazevZCesty works on bytes, so the text is converted there and back, and the comparison
        // is made on QString to keep failure messages readable.
        QVERIFY(NaBajty(vstup, bajty));
        QCOMPARE(NaText(NazevZCesty(bajty)), vysledek);
    }

    // For a file that exists, the folder and the last extension are removed; "archiv.2020.csv"
    // keeps its inner ".2020", and the dot in the folder "v.1" is not taken for the start of an
    // extension.
    void nazevZCestyExistujicihoSouboru() {
        QTemporaryDir slozka;
        QDir(slozka.path()).mkdir(QStringLiteral("v.1"));
        const struct {
            QString soubor, vysledek;
        } pripady[] = {{QStringLiteral("adresy.csv"), QStringLiteral("adresy")},
                       {QStringLiteral("archiv.2020.csv"), QStringLiteral("archiv.2020")},
                       {QStringLiteral("v.1/README"), QStringLiteral("README")}};
        // The files must really exist for the name to be shortened. They stay in the folder until
        // the test ends, and the titles below use adresy.csv again.
        for (const auto& p : pripady) {
            QFile f(slozka.filePath(p.soubor));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            std::string bajty;
            QVERIFY(NaBajty(f.fileName(), bajty));
            QCOMPARE(NaText(NazevZCesty(bajty)), p.vysledek);
        }
        // A POSIX path after a blank, as the editor's print title holds it.
        const QString adresy = slozka.filePath(QStringLiteral("adresy.csv"));
        // The path counts only after a blank and only if it names an existing file, so a missing
        // blank or an extra "x" leaves the title whole. The slash in "1/2" does not stop the
        // search for a later path.
        const struct {
            QString nadpis, vysledek;
        } nadpisy[] = {{QStringLiteral("Soubor - ") + adresy, QStringLiteral("adresy")},
                       {QStringLiteral("Soubor -") + adresy, QStringLiteral("Soubor -") + adresy},
                       {QStringLiteral("Soubor - ") + adresy + QStringLiteral("x"), QStringLiteral("Soubor - ") + adresy + QStringLiteral("x")},
                       {QStringLiteral("Tržby 1/2 ") + adresy, QStringLiteral("adresy")},
                       {QStringLiteral("Tržby 1/2"), QStringLiteral("Tržby 1/2")}};
        for (const auto& n : nadpisy) {
            std::string bajty;
            QVERIFY(NaBajty(n.nadpis, bajty));
            QCOMPARE(NaText(NazevZCesty(bajty)), n.vysledek);
        }
        // A folder is not a file: the text stays.
        std::string slozkaBajty;
        NaBajty(slozka.path(), slozkaBajty);
        QCOMPARE(NazevZCesty(slozkaBajty), slozkaBajty);
    }

    void nahledHledaniAExport() {
        Tisk t(500);
        t.radky[299] = QStringLiteral("<b>Jedinečný & řádek</b>");
        // Called for its effect on t.sestava: settings and record count must be in place before
        // the preview is built from that report.
        t.Pripravit();
        test::Scenar scenar;
        Nahled nahled(t.sestava, {QStringLiteral("Výpis"), QStringLiteral("já"), {}}, QStringLiteral("vypis"));
        QVERIFY(nahled.PocetStranek() >= 7);
        // The page counter has room for six-digit page numbers however few pages there are.
        nahled.show();
        QCoreApplication::processEvents();
        // Never shown; it only supplies the width that a counter for six-digit numbers needs in
        // the current style and font.
        QSpinBox sestimistne;
        sestimistne.setRange(1, 999999);
        const auto* cislo = nahled.findChild<QSpinBox*>();
        QVERIFY(cislo->width() >= sestimistne.sizeHint().width());
        for (const QLabel* l : nahled.findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral(" z ")))
                QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(QStringLiteral(" z 999999… ")));
        nahled.hide();
        // A page past the end is clamped to the last one. Going back to page 0 afterwards gives
        // the search a known start.
        nahled.ZobrazitStranku(1000);
        QCOMPARE(nahled.AktualniStranka(), nahled.PocetStranek() - 1);
        nahled.ZobrazitStranku(0);
        QVERIFY(nahled.Najit(QStringLiteral("JEDINEČNÝ"), false));
        QCOMPARE(nahled.AktualniStranka(), 4);  // line 300: 69 lines a page, the first less the heading
        // The second argument turns on matching of letter case, and the line holds the word only
        // with a capital J.
        QVERIFY(!nahled.Najit(QStringLiteral("jedinečný"), true));

        QTemporaryDir slozka;
        // The target path has to be handed over before the export, which asks for a file name.
        scenar.Soubor(slozka.filePath(QStringLiteral("vypis.html")));
        nahled.ExportovatHtml();
        QVERIFY2(scenar.Chyby().isEmpty(), qPrintable(scenar.Chyby()));
        QCOMPARE(scenar.soubory.last().pocatecni, QStringLiteral("vypis.html"));
        QFile html(slozka.filePath(QStringLiteral("vypis.html")));
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QString obsah = QString::fromUtf8(html.readAll());
        // Markup characters in the data must arrive as text, not as tags of the exported page.
        QVERIFY(obsah.contains(QStringLiteral("&lt;b&gt;Jedinečný &amp; řádek&lt;/b&gt;")));
        QVERIFY(obsah.contains(QStringLiteral("Řádek 500")));
        QCOMPARE(obsah.count(QStringLiteral("class=\"stranka\"")), nahled.PocetStranek());
    }

    void vyplnRamecekAZarovnani() {
        // Built without the fixture: with zero margins, one report unit falls on one pixel of the
        // image, so the coordinates below can be checked directly as pixels.
        Sestava s;
        Stranka& stranka = s.PridatStranku(QStringLiteral("P"));
        stranka.okrajVlevo = stranka.okrajNahore = 0;
        Pas& pas = stranka.Pridat(QStringLiteral("T"), DruhPasu::TitulSestavy, 100);
        Memo& m = pas.Pridat<Memo>(QStringLiteral("M"));
        m.vlevo = 10;
        m.nahore = 10;
        m.sirka = 200;
        m.vyska = 50;
        m.vypln = QColor(255, 255, 0);
        // Only the left and bottom sides get a line.
        m.ramecek.vlevo = m.ramecek.dole = true;
        m.ramecek.barva = QColor(255, 0, 0);
        m.ramecek.sirka = 2;
        m.text = QStringLiteral("X");
        m.pismo = PismoJednotky(QStringLiteral("Liberation Sans"), 10);
        m.zarovnani = Qt::AlignRight | Qt::AlignBottom;
        Cara& cara = pas.Pridat<Cara>(QStringLiteral("C"));
        cara.vlevo = 0;
        cara.nahore = 80;
        cara.sirka = 300;
        cara.tloustka = 2;
        cara.barva = QColor(0, 0, 255);
        QCOMPARE(s.Najit<Cara>(QStringLiteral("c")), &cara);  // names ignore letter case
        const PripravenaSestava p = report::Pripravit(s);
        QImage obrazek(400, 200, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it needs a known background before painting.
        obrazek.fill(Qt::white);
        {
            // The block ends the painter before any pixel is read.
            QPainter malir(&obrazek);
            VykreslitStranku(malir, p, 0);
        }
        // The memo covers 10 to 210 across and 10 to 60 down. This point lies inside it, away from
        // both frame lines and from the text in the corner.
        QCOMPARE(obrazek.pixelColor(100, 30), QColor(255, 255, 0));  // fill
        QCOMPARE(obrazek.pixelColor(10, 30), QColor(255, 0, 0));     // left frame line
        QCOMPARE(obrazek.pixelColor(150, 80), QColor(0, 0, 255));    // the line object
        // The text stands at the bottom right corner.
        bool vpravoDole = false, vlevoNahore = false;
        // The scan keeps two pixels inside the memo, clear of the frame, and stops well above the
        // blue line at 80, which would otherwise pass the colour test as text.
        for (int x = 12; x < 208; ++x)
            for (int y = 12; y < 58; ++y) {
                const QColor c = obrazek.pixelColor(x, y);
                // Dark means low red and green, which neither the yellow fill nor the red frame
                // has. The conditional picks which flag to set, so a dark pixel anywhere outside
                // the bottom right corner counts as misplaced, not just one at the top left.
                if (c.red() < 100 && c.green() < 100) (x > 180 && y > 40 ? vpravoDole : vlevoNahore) = true;
            }
        QVERIFY(vpravoDole);
        QVERIFY(!vlevoNahore);
    }

    void rozdeleniTela_data() {
        QTest::addColumn<QByteArray>("telo");
        QTest::addColumn<QStringList>("radky");
        // Empty input gives an empty list, not a list with one empty line.
        QTest::newRow("empty") << QByteArray("") << QStringList{};
        // CR LF counts as one line end, while a lone CR or LF also ends a line.
        QTest::newRow("CR LF, CR and LF") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("final line end adds nothing") << QByteArray("a\r\n") << QStringList{"a"};
        // Four line ends give four entries: only the piece after the final line end is dropped,
        // not the empty lines before it.
        QTest::newRow("empty lines stay") << QByteArray("\r\n\r\nx\r\n\r\n") << QStringList{"", "", "x", ""};
        QTest::newRow("windows-1250") << QByteArray("\x8A\xE1\x9E") << QStringList{QStringLiteral("Šáž")};
    }
    void rozdeleniTela() {
        QFETCH(QByteArray, telo);
        QFETCH(QStringList, radky);
        // The body is passed as a zero-terminated string, so a test row cannot carry a zero byte
        // inside its text.
        QCOMPARE(RozdelitTelo(telo.constData()), radky);
    }
};

// With the widgets module linked, this macro creates the QApplication that the preview, the form
// and the font measurements need.
QTEST_MAIN(TestRozvrzeni)
#include "test_rozvrzeni.moc"
