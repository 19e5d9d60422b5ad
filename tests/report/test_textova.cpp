// The text report of "Tisk": print lines fitted to the page, wrapped lines indented past the
// record number, and the lines kept as bytes.

#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <cstring>
#include <sys/mman.h>

#include "Prevod.h"
#include "RexorJadro.h"
#include "Rozvrzeni.h"
#include "Vykresleni.h"
#include "csv.h"
#include "tabulka.h"

using namespace tabulon;
using namespace tabulon::report;

namespace {

// Print lines of `zaznamu` records whose text is `sirka` characters: " 1  xxxx xxxx ...".
std::string Radky(int zaznamu, int sirka) {
    const int cislo = static_cast<int>(std::to_string(zaznamu).size());
    std::string telo = " #" + std::string(static_cast<std::size_t>(cislo), ' ') + std::string(static_cast<std::size_t>(sirka), 'P') + "\r\n";
    for (int z = 1; z <= zaznamu; ++z) {
        std::string c = std::to_string(z);
        c.resize(static_cast<std::size_t>(cislo), ' ');
        std::string text;
        while (static_cast<int>(text.size()) < sirka) text += "slovo" + std::to_string(z % 10) + ' ';
        text.resize(static_cast<std::size_t>(sirka));
        telo += ' ' + c + ' ' + text + "\r\n";
    }
    return telo;
}

const Memo& DataMemo(const Sestava& s) { return *s.Najit<Memo>(QStringLiteral("Memo")); }

// The data lines of a report as its memo shows them (wrapped pieces joined by '\n'); the
// engine must not wrap them again.
QStringList TextyDat(const PripravenaSestava& p) {
    QStringList texty;
    const Memo& memo = DataMemo(*p.sestava);
    for (int i = 0; i < p.sestava->zdroje.front().pocet; ++i) {
        const QString text = RozvinoutText(p, memo.text, i, 0);
        if (RozdelitText(memo, text).radky.size() != text.count(QLatin1Char('\n')) + 1) return {QStringLiteral("znovu zalomeno: ") + text};
        texty << text;
    }
    return texty;
}

// A text without its blanks and line ends: what wrapping must keep.
QString Znaky(QString text) { return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

double SirkaTextu(const Sestava& s) {
    const Stranka& st = *s.stranky.front();
    return st.Sirka() - (st.okrajVlevo + st.okrajVpravo) * kJednotekNaMm - 2 * kMezeraTextu;
}

} // namespace

class TestTextova : public QObject {
    Q_OBJECT
private slots:
    void teloSeDeliNaRadky_data() {
        QTest::addColumn<QByteArray>("telo");
        QTest::addColumn<QStringList>("radky");
        QTest::addColumn<int>("nejdelsi");
        QTest::newRow("CR LF, final end") << QByteArray("a\r\nbb\r\n") << QStringList{"a", "bb"} << 1;
        QTest::newRow("no final end") << QByteArray("a\r\nbb") << QStringList{"a", "bb"} << 1;
        QTest::newRow("CR and LF alone") << QByteArray("a\rb\nc") << QStringList{"a", "b", "c"} << 0;
        QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\n\n") << QStringList{"", "", "x", ""} << 2;
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"} << 0;
        QTest::newRow("trailing blanks do not count") << QByteArray("ab     \r\nabc\r\n") << QStringList{"ab     ", "abc"} << 1;
        QTest::newRow("windows-1250") << QByteArray("\x8A\xE9\xE8\r\n") << QStringList{QString::fromUtf8("Šéč")} << 0;
        QTest::newRow("empty") << QByteArray() << QStringList{} << 0;
    }
    void teloSeDeliNaRadky() {
        QFETCH(QByteArray, telo);
        QFETCH(QStringList, radky);
        QFETCH(int, nejdelsi);
        const std::string bajty = telo.toStdString();
        for (const rexor::RadkyTela& r : {rexor::RadkyTela::Odkaz(bajty), rexor::RadkyTela::Vlastni(bajty),
                                          rexor::RadkyTela::Vlastni(QByteArray(telo))}) {
            QStringList ziskane;
            for (std::size_t i = 0; i < r.Pocet(); ++i) ziskane << r.Radek(i);
            QCOMPARE(ziskane, radky);
            QCOMPARE(static_cast<int>(r.Nejdelsi()), nejdelsi);
            QVERIFY(r.Radek(r.Pocet()).isEmpty());
        }
    }

    void odsazeniZaCislemZaznamu_data() {
        QTest::addColumn<QByteArray>("telo");
        QTest::addColumn<int>("odsazeni");
        QTest::newRow("print lines") << QByteArray(" #   Jan\r\n 1   Jan\r\n 99  Petr\r\n 100 Eva\r\n") << 5;
        QTest::newRow("a record without number") << QByteArray(" # Jan\r\n 1 Jan\r\n   Petr\r\n") << 3;
        QTest::newRow("narrow number column") << QByteArray(" \r\n 7 x\r\n") << 3;
        QTest::newRow("text without a leading blank") << QByteArray(" 1 a\r\nvolny text\r\n") << 0;
        QTest::newRow("digits running into text") << QByteArray(" 12ab\r\n") << 0;
        QTest::newRow("no numbers") << QByteArray(" a\r\n b\r\n") << 0;
    }
    void odsazeniZaCislemZaznamu() {
        QFETCH(QByteArray, telo);
        QFETCH(int, odsazeni);
        QCOMPARE(rexor::OdsazeniPokracovani(rexor::RadkyTela::Vlastni(QByteArray(telo))), odsazeni);
    }

    void zalomeniRadku_data() {
        QTest::addColumn<QString>("radek");
        QTest::addColumn<int>("znaku");
        QTest::addColumn<int>("odsazeni");
        QTest::addColumn<QString>("vysledek");
        QTest::newRow("fits exactly") << "abcd efgh" << 9 << 2 << "abcd efgh";
        QTest::newRow("trailing blanks need no room") << "abcd efgh    " << 9 << 2 << "abcd efgh";
        QTest::newRow("no limit") << " 1 abc" << 0 << 3 << " 1 abc";
        QTest::newRow("at a blank, indented") << " 1 aaaa bbbb cccc" << 10 << 3 << " 1 aaaa\n   bbbb\n   cccc";
        QTest::newRow("blank just past the limit") << " 1 aaaaaa bb" << 9 << 3 << " 1 aaaaaa\n   bb";
        QTest::newRow("a word longer than the line") << " 1 abcdefghijklmno" << 8 << 3 << " 1 abcde\n   fghij\n   klmno";
        QTest::newRow("indent too deep for the line") << "abcdefghij" << 4 << 3 << "abcd\nefgh\nij";
        QTest::newRow("blanks at the break are dropped") << " 1 aaaa     bbbb" << 8 << 3 << " 1 aaaa\n   bbbb";
    }
    void zalomeniRadku() {
        QFETCH(QString, radek);
        QFETCH(int, znaku);
        QFETCH(int, odsazeni);
        QFETCH(QString, vysledek);
        QCOMPARE(rexor::ZalomitRadek(radek, znaku, odsazeni), vysledek);
    }

    // The widest line decides: portrait when it fits, else landscape, else a smaller font down
    // to 7 points, and only then wrapping.
    void strankaAPismoPodleNejsirsihoRadku_data() {
        QTest::addColumn<int>("sirka");
        QTest::addColumn<bool>("nasirku");
        QTest::addColumn<int>("pixelu");
        QTest::addColumn<bool>("zalamuje");
        // A4 less 7 mm margins holds 94 characters of 13 px in portrait, 136 in landscape,
        // 161 of 11 px and 197 of 9 px.
        QTest::newRow("fits portrait") << 80 << false << 13 << false;
        QTest::newRow("landscape") << 120 << true << 13 << false;
        QTest::newRow("landscape, smaller font") << 150 << true << 11 << false;
        QTest::newRow("wrapped at 7 points") << 260 << true << 9 << true;
    }
    void strankaAPismoPodleNejsirsihoRadku() {
        QFETCH(int, sirka);
        QFETCH(bool, nasirku);
        QFETCH(int, pixelu);
        QFETCH(bool, zalamuje);
        const std::string telo = Radky(30, sirka);
        const rexor::RadkyTela radky = rexor::RadkyTela::Odkaz(telo);
        const auto s = rexor::VytvoritTextovouSestavu(QStringLiteral("Soubor - a.csv"), radky);
        QCOMPARE(s->stranky.front()->nasirku, nasirku);
        QCOMPARE(DataMemo(*s).pismo.pixelSize(), pixelu);
        const PripravenaSestava p = Pripravit(*s);
        const QStringList texty = TextyDat(p);
        QCOMPARE(texty.size(), 31);
        const QFontMetricsF metriky(DataMemo(*s).pismo);
        bool zalomeno = false;
        for (int i = 0; i < texty.size(); ++i) {
            const QStringList kusy = texty[i].split(QLatin1Char('\n'));
            zalomeno = zalomeno || kusy.size() > 1;
            for (int k = 0; k < kusy.size(); ++k) {
                QVERIFY2(metriky.horizontalAdvance(kusy[k]) <= SirkaTextu(*s), qPrintable(kusy[k]));
                // A continuation starts past the record number column (" 30 ").
                if (k > 0) QVERIFY2(kusy[k].startsWith(QLatin1String("    ")) && kusy[k][4] != QLatin1Char(' '), qPrintable(kusy[k]));
            }
            // Nothing is lost: the pieces hold the line's words.
            QCOMPARE(Znaky(texty[i]), Znaky(radky.Radek(static_cast<std::size_t>(i))));
        }
        QCOMPARE(zalomeno, zalamuje);
    }

    // The sample address list: landscape in 9 points, a record a line; the page setup's
    // portrait then takes 7 points and wraps, and the title and page numbers follow the page.
    void ukazkaAdresNaSirkuANaVysku() {
        const Tabulka t = NacistSoubor(NaCestu(QStringLiteral(TABULON_ADRESY)), '|', true);
        const rexor::Vystup v = rexor::TiskTabulky(t, QStringLiteral("adresy.csv"));
        const auto s = rexor::VytvoritSestavu(v);
        const Stranka& stranka = *s->stranky.front();
        QVERIFY(stranka.nasirku);
        QCOMPARE(DataMemo(*s).pismo.pixelSize(), PismoJednotky(QStringLiteral("Courier New"), 9).pixelSize());
        PripravenaSestava p = Pripravit(*s);
        QStringList texty = TextyDat(p);
        QCOMPARE(texty.size(), static_cast<int>(t.PocetRadku()));
        for (const QString& text : texty) QVERIFY2(!text.contains(QLatin1Char('\n')), qPrintable(text));
        const double tisknutelna = stranka.Sirka() - (stranka.okrajVlevo + stranka.okrajVpravo) * kJednotekNaMm;
        QCOMPARE(s->Najit<Memo>(QStringLiteral("Nadpis"))->sirka, tisknutelna);
        const Memo& strany = *s->Najit<Memo>(QStringLiteral("Strankovani"));
        QCOMPARE(strany.vlevo + strany.sirka, tisknutelna);

        // As the preview's page setup leaves it: portrait chosen by the user.
        s->stranky.front()->nasirku = false;
        s->poZmeneStranky(*s);
        QVERIFY(!s->stranky.front()->nasirku);
        QCOMPARE(DataMemo(*s).pismo.pixelSize(), PismoJednotky(QStringLiteral("Courier New"), 7).pixelSize());
        p = Pripravit(*s);
        texty = TextyDat(p);
        QCOMPARE(texty.size(), static_cast<int>(t.PocetRadku()));
        const QString cislo = QStringLiteral("    ");  // " 50 ": the record number column
        int zalomenych = 0;
        for (int i = 0; i < texty.size(); ++i) {
            const QStringList kusy = texty[i].split(QLatin1Char('\n'));
            if (kusy.size() > 1) ++zalomenych;
            for (int k = 1; k < kusy.size(); ++k)
                QVERIFY2(kusy[k].startsWith(cislo) && kusy[k][cislo.size()] != QLatin1Char(' '), qPrintable(kusy[k]));
            QCOMPARE(Znaky(texty[i]), Znaky(v.radky.Radek(static_cast<std::size_t>(i))));
        }
        QVERIFY(zalomenych > 0);
        // A wrapped record takes the height of its lines.
        const QFontMetricsF metriky(DataMemo(*s).pismo);
        const Pas& data = *s->NajitPas(QStringLiteral("MasterData1"));
        for (int i = 0; i < texty.size(); ++i)
            QVERIFY(VyskaPasu(p, data, i) >= (texty[i].count(QLatin1Char('\n')) + 1) * metriky.height() - 0.01);
    }

    // Lines made on demand read as the same body held whole; the kept output holds them all,
    // a byte 0 among them included, and brings them back for a repeat.
    void radkyNaZadost() {
        QStandardPaths::setTestModeEnabled(true);
        static const char kTelo[] = " #  A\r\n 1  x\0y\r\n 2  \r\n 10 zz\r\n";
        const std::string telo(kTelo, sizeof kTelo - 1);
        const rexor::RadkyTela cele = rexor::RadkyTela::Odkaz(telo);
        rexor::Vystup v;
        v.titulek = QStringLiteral("Soubor - n.csv");
        v.radky = rexor::RadkyTela::Generovane(cele.Pocet(), cele.Nejdelsi(), 4, [&cele](std::size_t r, std::string& cil) {
            cil.append(cele.Bajty(r));
        });
        QCOMPARE(v.radky.Pocet(), std::size_t(4));
        QCOMPARE(rexor::OdsazeniPokracovani(v.radky), rexor::OdsazeniPokracovani(cele));
        for (std::size_t r = 0; r < cele.Pocet(); ++r) QCOMPARE(v.radky.Radek(r), cele.Radek(r));
        QCOMPARE(cele.Radek(1), QStringLiteral(" 1  x¤y"));
        rexor::UlozitVystup(v);
        rexor::Vystup w;
        QVERIFY(rexor::NacistVystup(w));
        QCOMPARE(w.radky.Telo(), std::string_view(telo));
        QCOMPARE(w.radky.Radek(3), QStringLiteral(" 10 zz"));
        QFile::remove(rexor::CestaPoslednihoVystupu());
    }

    // Cell ends past 4 GiB: the bytes are a sparse mapping, so only the pages written cost memory.
    void bunkyZa4GiB() {
        static_assert(sizeof(rexor::DataSestavy::Konec) >= sizeof(qsizetype), "cell ends as wide as the bytes' size");
        constexpr std::size_t kVelikost = (std::size_t(1) << 32) + (std::size_t(1) << 20);
        void* pamet = mmap(nullptr, kVelikost, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (pamet == MAP_FAILED) QSKIP("no address space for a sparse 4 GiB mapping");
        char* b = static_cast<char*>(pamet);
        const std::size_t za = std::size_t(1) << 32;
        std::memcpy(b, "ab", 2);
        std::memcpy(b + za + 10, "Brno", 4);
        std::memcpy(b + za + 14, "Zl\0in", 5);
        rexor::DataSestavy d;
        d.pole = QStringList{QStringLiteral("Obec")};
        d.zaznamu = 4;
        d.bajty = QByteArray::fromRawData(b, static_cast<qsizetype>(kVelikost));
        d.konce = {2, za + 10, za + 14, za + 19};
        QCOMPARE(d.Bunka(0, 0), QStringLiteral("ab"));
        QCOMPARE(d.Bunka(2, 0), QStringLiteral("Brno"));
        QCOMPARE(d.Bunka(3, 0), QStringLiteral("Zl¤in"));
        QVERIFY(d.Bunka(4, 0).isEmpty());
        d.bajty.clear();
        munmap(pamet, kVelikost);
    }

    // The kept output brings the same lines back for a repeat.
    void textovyVystupSeUchova() {
        QStandardPaths::setTestModeEnabled(true);
        rexor::Vystup v;
        v.titulek = QStringLiteral("Soubor - ň.csv");
        const std::string telo = " #  Jméno\r\n 1  Žluťoučký\r\n 2  \r\n";
        std::string bajty;
        NaBajty(QString::fromStdString(telo), bajty);
        v.radky = rexor::RadkyTela::Odkaz(bajty);
        rexor::UlozitVystup(v);
        rexor::Vystup w;
        QVERIFY(rexor::NacistVystup(w));
        QCOMPARE(w.druh, rexor::Vystup::Druh::Text);
        QCOMPARE(w.titulek, v.titulek);
        QCOMPARE(w.radky.Telo(), v.radky.Telo());
        QCOMPARE(w.radky.Radek(1), QStringLiteral(" 1  Žluťoučký"));
        QFile::remove(rexor::CestaPoslednihoVystupu());
    }
};

QTEST_MAIN(TestTextova)
#include "test_textova.moc"
