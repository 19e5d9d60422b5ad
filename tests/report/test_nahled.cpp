// The preview over long printouts: the first page before the whole report is laid out, the
// rest in slices, the last page reachable, and a layout limit told, never thrown out of a slot.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "Dialogy.h"
#include "Nahled.h"
#include "RexorJadro.h"
#include "Rozvrzeni.h"
#include "Vykresleni.h"
#include "Vystup.h"

using namespace tabulon;
using namespace tabulon::report;

namespace {

// Keeps the messages the preview shows.
class Zpravy final : public RozhraniDialogu {
public:
    QMessageBox::StandardButton Zprava(QWidget*, const ZadostZpravy& z) override {
        texty << z.text;
        return QMessageBox::Ok;
    }
    std::optional<QString> Vstup(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString Soubor(QWidget*, const ZadostSouboru&) override { return cil; }
    std::optional<QFont> Pismo(QWidget*, const QFont&) override { return {}; }
    int Spustit(QDialog&) override { return 0; }
    void OtevritAdresu(const QUrl&) override {}
    QStringList texty;
    QString cil;
};

// Print lines made on demand: " <number> radek <number>", cheap for any count.
rexor::RadkyTela Radky(std::size_t pocet) {
    const std::size_t cislo = std::to_string(pocet).size();
    return rexor::RadkyTela::Generovane(pocet, pocet - 1, static_cast<int>(cislo) + 2, [cislo](std::size_t r, std::string& cil) {
        std::string c = std::to_string(r);
        c.resize(cislo, ' ');
        cil += ' ' + c + " radek " + std::to_string(r);
    });
}

QString TextyStrany(const PripravenaSestava& p, int stranka) {
    QStringList t;
    for (const auto& text : TextyStranky(p, stranka)) t << text.text;
    return t.join(QLatin1Char('|'));
}

} // namespace

class TestNahled : public QObject {
    Q_OBJECT
private slots:
    void init() { NastavitDialogy(&zpravy_); }
    void cleanup() {
        NastavitDialogy(nullptr);
        zpravy_.texty.clear();
        zpravy_.cil.clear();
    }

    // 300,000 lines are more pages than a template may have; they are a printout, not a mistake.
    void prvniStrankaPredCelouSestavou() {
        rexor::Vystup v;
        v.titulek = QStringLiteral("Soubor - velky.csv");
        v.radky = Radky(300000);
        const auto sestava = rexor::VytvoritSestavu(v);
        Nahled nahled(*sestava, {}, QStringLiteral("velky"));
        // Page 1 is there while most of the report is still to be laid out.
        QVERIFY(nahled.PocetStranek() >= 1);
        auto* pocet = nahled.findChildren<QLabel*>().front();
        QVERIFY2(pocet->text().contains(QStringLiteral("…")), qPrintable(pocet->text()));
        nahled.show();
        // The rest follows between events, without anyone asking for it.
        const int predtim = nahled.PocetStranek();
        QTRY_VERIFY(nahled.PocetStranek() > predtim);

        for (QAction* a : nahled.findChildren<QAction*>())
            if (a->text() == QStringLiteral("Poslední stránka")) a->trigger();
        QVERIFY2(zpravy_.texty.isEmpty(), qPrintable(zpravy_.texty.join(QLatin1Char('\n'))));
        const int stranek = nahled.PocetStranek();
        QCOMPARE(nahled.AktualniStranka(), stranek - 1);
        QVERIFY2(stranek > kNejviceStranek / 100 && stranek < 300000, qPrintable(QString::number(stranek)));
        QVERIFY2(!pocet->text().contains(QStringLiteral("…")), qPrintable(pocet->text()));

        // Every line once, in order: the last page ends with the last line, and the pages
        // meet without a gap or a repeat.
        PripravenaSestava p;
        PostupnaPriprava(*sestava, p).Pokracovat(std::numeric_limits<long long>::max());
        QCOMPARE(static_cast<int>(p.stranky.size()), stranek);
        const QString posledni = TextyStrany(p, stranek - 1);
        QVERIFY2(posledni.contains(QStringLiteral(" 299999 radek 299999")), qPrintable(posledni));
        QVERIFY2(posledni.contains(QStringLiteral("Strana: %1 z %1").arg(stranek)), qPrintable(posledni));
        long long radku = 0;
        for (int s = 0; s < stranek; ++s) {
            p.stranky[static_cast<std::size_t>(s)].Projit([&radku](const Umisteni& u) { radku += u.zaznam >= 0; });
        }
        QCOMPARE(radku, 300000LL);
    }

    // A report past its page limit: the pages so far stay, the user reads why in Czech, and
    // nothing escapes the button that asked for the last page.
    void mezStranekJeZprava() {
        rexor::Vystup v;
        v.radky = Radky(400000);
        const auto sestava = rexor::VytvoritSestavu(v);
        sestava->nejviceStranek = 20;
        Nahled nahled(*sestava, {}, QStringLiteral("mez"));
        nahled.show();
        QTRY_COMPARE(zpravy_.texty.size(), 1);
        for (QAction* a : nahled.findChildren<QAction*>())
            if (a->text() == QStringLiteral("Poslední stránka")) a->trigger();
        QCOMPARE(zpravy_.texty.size(), 1);
        QVERIFY2(zpravy_.texty[0].startsWith(QStringLiteral("Sestava by měla více než 20 stran")), qPrintable(zpravy_.texty[0]));
        QCOMPARE(nahled.PocetStranek(), 20);
        QCOMPARE(nahled.AktualniStranka(), 19);
        // Output needs the whole report: it is refused with the same message, not half written.
        zpravy_.cil = QDir::temp().filePath(QStringLiteral("tabulon-mez-%1.pdf").arg(QCoreApplication::applicationPid()));
        nahled.ExportovatPdf();
        QCOMPARE(zpravy_.texty.size(), 2);
        QCOMPARE(zpravy_.texty[1], zpravy_.texty[0]);
        // The same limit reached in the background, after the window showed its first pages.
        zpravy_.texty.clear();
        sestava->nejviceStranek = 900;
        Nahled pozdeji(*sestava, {}, QStringLiteral("mez"));
        QVERIFY(zpravy_.texty.isEmpty());
        pozdeji.show();
        QTRY_COMPARE(zpravy_.texty.size(), 1);
        QVERIFY2(zpravy_.texty[0].startsWith(QStringLiteral("Sestava by měla více než 900 stran")), qPrintable(zpravy_.texty[0]));
        QCOMPARE(pozdeji.PocetStranek(), 900);
        QVERIFY(!QFile::exists(zpravy_.cil));
    }

    // Output of every page tells its progress page by page; stopped, it leaves the file that
    // was there as it was.
    void vystupSeHlasiAPrerusi() {
        rexor::Vystup v;
        v.radky = Radky(2000);
        const auto sestava = rexor::VytvoritSestavu(v);
        const PripravenaSestava p = Pripravit(*sestava);
        const int stranek = static_cast<int>(p.stranky.size());
        QVERIFY(stranek > 5);
        const QString cesta = QDir::temp().filePath(QStringLiteral("tabulon-vystup-%1").arg(QCoreApplication::applicationPid()));
        const std::function<void()> vystupy[] = {
            [&] { ExportovatPdf(p, cesta, {}); },
            [&] { ExportovatHtml(p, cesta, QStringLiteral("t")); },
        };
        for (const auto& vystup : vystupy) {
            QList<QPair<int, int>> hlaseni;
            p.prubehVystupu = [&hlaseni](int hotovo, int celkem) {
                hlaseni.append({hotovo, celkem});
                return true;
            };
            vystup();
            QCOMPARE(hlaseni.size(), stranek);
            QCOMPARE(hlaseni.last(), qMakePair(stranek, stranek));
            QFile puvodni(cesta);
            QVERIFY(puvodni.open(QIODevice::WriteOnly));
            puvodni.write("puvodni");
            puvodni.close();
            p.prubehVystupu = [](int hotovo, int) { return hotovo < 3; };
            QVERIFY_THROWS_EXCEPTION(PrerusenyVystup, vystup());
            QFile zustal(cesta);
            QVERIFY(zustal.open(QIODevice::ReadOnly));
            QCOMPARE(zustal.readAll(), QByteArray("puvodni"));
        }
        p.prubehVystupu = nullptr;
        QFile::remove(cesta);
    }

private:
    Zpravy zpravy_;
};

QTEST_MAIN(TestNahled)
#include "test_nahled.moc"
