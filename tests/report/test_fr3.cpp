// Report templates: the lenient reader, and templates run by the report module's code.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <sys/stat.h>

#include "Fr3.h"
#include "Prevod.h"
#include "RexorJadro.h"
#include "Rozvrzeni.h"
#include "Vykresleni.h"

using namespace tabulon;
using namespace tabulon::report;

namespace {

// Reads report templates from bytes with NacistFr3 and checks the pages, bands and memos that
// result, including odd encodings, character references and broken input. Other tests join a
// template to data in a rexor::Vystup, turn it into a report with VytvoritSestavu and lay it out
// with Pripravit; Texty then lists the texts of one laid-out page in order. The last test saves
// such an output and reads it back, checking file rights and damaged input.
QStringList Texty(const PripravenaSestava& p, int stranka) {
    QStringList t;
    for (const TextNaStrance& s : TextyStranky(p, stranka)) t << s.text;
    return t;
}

// Packs the cells record by record into one byte buffer, with the running end offset of each in
// `konce`; a cell begins where the one before it ends. Jan, Brno, Eva and an empty cell give the
// ends 3, 7, 10, 10. Cells carry no field number, so each record needs as many cells as `pole` has
// names.
rexor::DataSestavy Data(const QStringList& pole, const QList<QStringList>& zaznamy) {
    rexor::DataSestavy d;
    d.pole = pole;
    d.zaznamu = static_cast<int>(zaznamy.size());
    for (const QStringList& z : zaznamy)
        for (const QString& h : z) {
            std::string b;
            NaBajty(h, b);
            d.bajty.append(b.data(), static_cast<qsizetype>(b.size()));
            d.konce.push_back(static_cast<quint32>(d.bajty.size()));
        }
    return d;
}

} // namespace

class TestFr3 : public QObject {
    Q_OBJECT
private slots:
    // One template with many irregularities at once: a byte order mark, a declared UTF-8 encoding
    // with bytes in the printer's name that are not valid UTF-8, a decimal comma, and elements the
    // report does not use. It must still be read without a warning.
    void ctePredlohuVeSmisenemKodovani() {
        QStringList varovani;
        // The literals are split after \xF8 and \x99 because a hex escape takes in every hex digit
        // that follows, and the next letter, 'e', is one.
        const QByteArray obsah =
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
            "<TfrxReport Version=\"4.12.6\" PrintOptions.Printer=\"P\xF8" "edvolen\xE1\" ScriptText.Text=\"begin&#13;&#10;&#13;&#10;end.\">\r\n"
            "<TfrxDataPage Name=\"Data\"/>\r\n"
            "<TfrxReportPage Name=\"Page1\" PaperWidth=\"297\" PaperHeight=\"210\" LeftMargin=\"10,5\" TopMargin=\"5\">\r\n"
            "<TfrxReportTitle Name=\"T\" Height=\"30.5\" Top=\"10\" Width=\"1050\">\r\n"
            "<TfrxMemoView Name=\"Nadpis\" Align=\"baWidth\" Left=\"9\" Top=\"0\" Width=\"10\" Height=\"30\" "
            "Font.Name=\"Arial\" Font.Height=\"-16\" Font.Style=\"3\" Font.Color=\"255\" Color=\"8421504\" "
            "HAlign=\"haCenter\" VAlign=\"vaCenter\" ParentFont=\"False\" Text=\"P\xC5\x99" "ehled &#34;A&#34;&#13;&#10;&amp; dal\xC5\xA1\xC3\xAD\"/>\r\n"
            "<TfrxMemoView Name=\"Vpravo\" Align=\"baRight\" Left=\"0\" Top=\"0\" Width=\"100\" Height=\"20\" Frame.Typ=\"9\" "
            "Frame.Width=\"2\" Text=\"[Page#]\"/>\r\n"
            "<TfrxPictureView Name=\"Obr\" Left=\"0\" Top=\"0\" Width=\"10\" Height=\"10\"/>\r\n"
            "</TfrxReportTitle>\r\n"
            "<TfrxGroupHeader Name=\"G\" Height=\"20\" Top=\"40\" Condition=\"x\"/>\r\n"
            "<TfrxMasterData Name=\"M\" Height=\"20\" Top=\"60\" Width=\"1050\" DataSetName=\"frxUserDataSet1\" Stretched=\"True\">\r\n"
            "<TfrxMemoView Name=\"D\" Left=\"0\" Top=\"0\" Width=\"300\" Height=\"18\" StretchMode=\"smActualHeight\" Text=\"x\"/>\r\n"
            "</TfrxMasterData>\r\n"
            "<TfrxMasterData Name=\"R\" Height=\"20\" Top=\"80\" Width=\"1050\" RowCount=\"3\"/>\r\n"
            "</TfrxReportPage>\r\n</TfrxReport>\r\n";
        const auto s = NacistFr3(obsah, &varovani);
        // The data page is not counted as a page to print.
        QCOMPARE(s->stranky.size(), std::size_t(1));
        const Stranka& st = *s->stranky[0];
        QCOMPARE(st.sirkaMm, 297.0);
        // The margin is written "10,5": a decimal comma is read like a point. The right margin is
        // missing from the template and comes out as 10.
        QCOMPARE(st.okrajVlevo, 10.5);
        QCOMPARE(st.okrajVpravo, 10.0);
        const auto* nadpis = s->Najit<Memo>(QStringLiteral("Nadpis"));
        QVERIFY(nadpis);
        QCOMPARE(nadpis->text, QStringLiteral("Přehled \"A\"\r\n& další"));
        // baWidth overrides the written Left 9 and Width 10: the memo spans the page between its
        // margins, 297 - 10.5 - 10 = 276.5 mm, converted to layout units.
        QCOMPARE(nadpis->vlevo, 0.0);
        QCOMPARE(nadpis->sirka, (297 - 20.5) * kJednotekNaMm);
        // A negative Font.Height is the size in pixels without its sign. Font.Style 3 is the sum
        // of the bits for bold and italic.
        QCOMPARE(nadpis->pismo.pixelSize(), 16);
        QVERIFY(nadpis->pismo.bold() && nadpis->pismo.italic());
        // Colours keep red in the lowest byte, so 255 is pure red, not blue; 8421504 is hex
        // 808080, an even grey.
        QCOMPARE(nadpis->barva, QColor(255, 0, 0));
        QCOMPARE(nadpis->vypln, QColor(128, 128, 128));
        QCOMPARE(nadpis->zarovnani, Qt::AlignHCenter | Qt::AlignVCenter);
        const auto* vpravo = s->Najit<Memo>(QStringLiteral("Vpravo"));
        // baRight ignores the written Left 0 and puts the memo's 100 units against the right
        // margin.
        QCOMPARE(vpravo->vlevo, nadpis->sirka - 100);
        // Frame.Typ is a sum of bits, one for each side: 9 = 8 + 1 sets the left and bottom lines
        // and leaves the top one off.
        QVERIFY(vpravo->ramecek.vlevo && vpravo->ramecek.dole && !vpravo->ramecek.nahore);
        QCOMPARE(vpravo->ramecek.sirka, 2.0);
        QCOMPARE(vpravo->pismo.family(), QStringLiteral("Arial"));  // inherited Arial 10
        // 10 points at 96 pixels to the inch are 13.3 pixels, kept as 13.
        QCOMPARE(vpravo->pismo.pixelSize(), 13);
        // Growing is written differently for the two kinds: a memo has StretchMode, a band has
        // Stretched.
        QVERIFY(s->Najit<Memo>(QStringLiteral("D"))->roste);
        QVERIFY(s->NajitPas(QStringLiteral("M"))->roste);
        QCOMPARE(s->NajitPas(QStringLiteral("M"))->zdrojDat, QStringLiteral("frxUserDataSet1"));
        // A band with RowCount and no data set still gets a source, found by the name in its
        // zdrojDat, that runs three times.
        QCOMPARE(s->NajitZdroj(s->NajitPas(QStringLiteral("R"))->zdrojDat)->pocet, 3);
        // The group header above the data band is its group.
        QCOMPARE(s->NajitPas(QStringLiteral("M"))->skupiny, std::vector<const Pas*>{s->NajitPas(QStringLiteral("G"))});
        // A picture without data shows nothing; the group's condition reads as an expression.
        QCOMPARE(varovani, QStringList());
    }

    // References in attribute values; an '&' that starts none stays as it is, however many.
    void odkazyVAtributech() {
        // The five named references and decimal or hex numbers ending in ';' are decoded, once:
        // "&amp;" gives '&' and is not read again. An unknown name, a number without digits or a
        // missing ';' leaves the text as written. Leading zeros do not matter, and 128512 lies
        // above FFFF, so it takes two QChars. In the last two rows, a reader that searched the
        // rest of the text from each '&' would need time growing with the square of the length.
        const struct {
            QByteArray zapis;
            QString text;
        } pripady[] = {
            {"&#34;&quot;&amp;&lt;&gt;&apos;&#x41;&#X42;", QStringLiteral("\"\"&<>'AB")},
            {"a & b; c &amp", QStringLiteral("a & b; c &amp")},
            {"&&amp;&;&nbsp;&#;&#x;&#65", QStringLiteral("&&&;&nbsp;&#;&#x;&#65")},
            {"&#0000000065;&#353;&#128512;", QStringLiteral("Aš") + QString::fromUcs4(U"\U0001F600", 1)},
            {"[a&amp;b]&x", QStringLiteral("[a&b]&x")},
            {QByteArray("a&b").repeated(400000) + "&amp;&#65;;", QStringLiteral("a&b").repeated(400000) + QStringLiteral("&A;")},
            {QByteArray(400000, '&') + ";", QString(400000, QLatin1Char('&')) + QLatin1Char(';')},
        };
        for (const auto& p : pripady) {
            const auto s = NacistFr3("<TfrxReport><TfrxReportPage Name=\"P\"><TfrxReportTitle Name=\"T\" Height=\"20\">"
                                     "<TfrxMemoView Name=\"M\" Width=\"50\" Height=\"20\" Text=\"" + p.zapis +
                                     "\"/></TfrxReportTitle></TfrxReportPage></TfrxReport>");
            const auto* m = s->Najit<Memo>(QStringLiteral("M"));
            QVERIFY(m);
            // Compared by hand so that a failure prints 60 bytes of the source; the longest row
            // exceeds a million characters.
            QVERIFY2(m->text == p.text, qPrintable(p.zapis.left(60)));
        }
    }

    // Each row is beyond what the lenient reader may repair: nothing at all, another root element,
    // an end inside an attribute value, a report without a page, and an end tag with nothing open.
    void chybnePredlohy_data() {
        QTest::addColumn<QByteArray>("obsah");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a report") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>");
        QTest::newRow("cut off") << QByteArray("<TfrxReport><TfrxReportPage Name=\"P\" PaperWidth=\"2");
        QTest::newRow("no page") << QByteArray("<TfrxReport Version=\"4\"></TfrxReport>");
        QTest::newRow("stray end tag") << QByteArray("</TfrxReport>");
    }
    void chybnePredlohy() {
        QFETCH(QByteArray, obsah);
        // The exception must be ChybaSablony; returning an empty report or throwing another type
        // fails the row.
        QVERIFY_THROWS_EXCEPTION(ChybaSablony, NacistFr3(obsah));
    }

    void vestavenaPredlohaBezi() {
        QFile f(QStringLiteral(TABULON_PREDLOHA));
        QVERIFY(f.open(QIODevice::ReadOnly));
        rexor::Vystup v;
        v.druh = rexor::Vystup::Druh::Sablona;
        v.titulek = QStringLiteral("adresy");
        v.sablona = f.readAll();
        v.data = Data({QStringLiteral("Jméno")}, {{QStringLiteral("Jan")}, {QStringLiteral("Eva")}});
        QStringList varovani;
        const auto s = rexor::VytvoritSestavu(v, &varovani);
        QVERIFY2(varovani.isEmpty(), qPrintable(varovani.join(QLatin1Char('\n'))));
        // The time is passed in, not read from the clock, so the printed date can be compared
        // exactly.
        const PripravenaSestava p = Pripravit(*s, QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
        QCOMPARE(p.stranky.size(), std::size_t(1));
        const QStringList texty = Texty(p, 0);
        QVERIFY2(texty.contains(QStringLiteral("Report")), qPrintable(texty.join(QLatin1Char('|'))));
        QVERIFY(texty.contains(QStringLiteral("15.12.2026 9:30:00")));
        QVERIFY(texty.contains(QStringLiteral("Strana 1 z 1")));
        QVERIFY(s->Najit<Memo>(QStringLiteral("Memo5"))->zarovnani & Qt::AlignRight);

        // The title comes above the first page header; the header's bottom rule and the
        // footer's top rule (a memo of no height) are drawn.
        const auto pasy = p.stranky[0].Rozbalene();
        QCOMPARE(pasy[0].pas->jmeno, QStringLiteral("ReportTitle1"));
        QCOMPARE(pasy[1].pas->jmeno, QStringLiteral("PageHeader1"));
        // One pixel for each layout unit and no scaling of the painter, so the bands' y values can
        // be used directly as pixel rows.
        QImage obraz(qRound(s->stranky[0]->Sirka()), qRound(s->stranky[0]->Vyska()), QImage::Format_RGB32);
        obraz.fill(Qt::white);
        {
            // The inner block ends the painter before the image's pixels are read.
            QPainter malir(&obraz);
            VykreslitStranku(malir, p, 0);
        }
        // Looks at the middle column of the image, one row to each side as well, since a thin line
        // may be rounded to a neighbouring row. The page is filled with white, 255, so a grey
        // below 128 is a drawn line.
        auto caraNa = [&obraz](double y) {
            for (int dy = -1; dy <= 1; ++dy)
                if (qGray(obraz.pixel(obraz.width() / 2, qRound(y) + dy)) < 128) return true;
            return false;
        };
        QVERIFY(caraNa(pasy[1].y + pasy[1].vyska));
        const Umisteni& paticka = pasy.back();
        QCOMPARE(paticka.pas->jmeno, QStringLiteral("PageFooter1"));
        QVERIFY(caraNa(paticka.y));
    }

    void hodnotyPoliDat() {
        // Memo A takes its value by DataField, written "obec" though the field is "Obec", so the
        // case of names does not matter. Memo B mixes plain text with bracketed expressions, among
        // them a number format put on a text, which leaves Jan as it is.
        const QByteArray sablona =
            "<TfrxReport><TfrxReportPage Name=\"P\" PaperWidth=\"210\" PaperHeight=\"297\">"
            "<TfrxMasterData Name=\"M\" Height=\"20\" Top=\"10\" Width=\"700\" DataSet=\"frxUserDataSet1\" DataSetName=\"frxUserDataSet1\">"
            "<TfrxMemoView Name=\"A\" Width=\"300\" Height=\"18\" DataField=\"obec\" DataSetName=\"frxUserDataSet1\"/>"
            "<TfrxMemoView Name=\"B\" Left=\"300\" Width=\"300\" Height=\"18\" Text=\"[Line#]: [frxUserDataSet1.&#34;Jméno&#34; #n%2.2f] [&lt;frxUserDataSet1.&#34;Obec&#34;&gt;] [Jiny.&#34;X&#34;] [neznamy]\"/>"
            "</TfrxMasterData></TfrxReportPage></TfrxReport>";
        rexor::Vystup v;
        v.druh = rexor::Vystup::Druh::Sablona;
        v.sablona = sablona;
        v.data = Data({QStringLiteral("Jméno"), QStringLiteral("Obec")},
                      {{QStringLiteral("Jan"), QStringLiteral("Brno")}, {QStringLiteral("Eva"), QString()}});
        const auto s = rexor::VytvoritSestavu(v);
        const QStringList texty = Texty(Pripravit(*s), 0);
        // Eva's empty town draws nothing; unknown data sets and names give empty texts.
        QCOMPARE(texty, (QStringList{"Brno", "1: Jan Brno  ", "2: Eva   "}));
    }

    void posledniVystup() {
        // Test mode moves Qt's standard paths to a place of their own, so the user's real last
        // output is neither read nor overwritten. It must be set before the path is first asked
        // for.
        QStandardPaths::setTestModeEnabled(true);
        // A file left by an earlier run would make the check for a missing one fail.
        QFile::remove(rexor::CestaPoslednihoVystupu());
        rexor::Vystup v;
        QVERIFY(!rexor::NacistVystup(v));
        v.druh = rexor::Vystup::Druh::Sablona;
        v.titulek = QStringLiteral("název");
        v.sablona = "<TfrxReport/>";
        v.data = Data({QStringLiteral("A"), QStringLiteral("B")}, {{QStringLiteral("1"), QStringLiteral("ž")}});
        // It holds the whole table: owner only, also where an older version left wider rights.
        const auto cesta = NaCestu(rexor::CestaPoslednihoVystupu());
        std::filesystem::create_directories(cesta.parent_path());
        std::filesystem::permissions(cesta.parent_path(), std::filesystem::perms(0755));
        // The temporary QFile closes at the end of the statement and leaves an empty file. With
        // the wide rights set on it and its folder, the save has to narrow existing rights, not
        // merely create new files correctly.
        QVERIFY(QFile(rexor::CestaPoslednihoVystupu()).open(QIODevice::WriteOnly));
        std::filesystem::permissions(cesta, std::filesystem::perms(0644));
        rexor::UlozitVystup(v);
        QCOMPARE(static_cast<int>(std::filesystem::status(cesta).permissions()), 0600);
        QCOMPARE(static_cast<int>(std::filesystem::status(cesta.parent_path()).permissions()), 0700);
        rexor::Vystup w;
        QVERIFY(rexor::NacistVystup(w));
        QCOMPARE(w.titulek, v.titulek);
        QCOMPARE(w.sablona, v.sablona);
        // Record and field count from 0 here. The letter is outside ASCII, so the cell's encoding
        // must survive the round trip too.
        QCOMPARE(w.data.Bunka(0, 1), QStringLiteral("ž"));
        // A damaged file reads as none.
        QFile f(rexor::CestaPoslednihoVystupu());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Three bytes off the end leave the beginning intact, so the reader must notice that the
        // data stops short and not return a partial table.
        f.resize(f.size() - 3);
        f.close();
        QVERIFY(!rexor::NacistVystup(w));
        // A FIFO in its place reads as none at once instead of waiting for a writer.
        QVERIFY(QFile::remove(rexor::CestaPoslednihoVystupu()));
        // Opening a FIFO for reading normally blocks until something opens it for writing, so a
        // plain open would hang the test here rather than fail it.
        QCOMPARE(mkfifo(cesta.c_str(), 0600), 0);
        QVERIFY(!rexor::NacistVystup(w));
        QVERIFY(QFile::remove(rexor::CestaPoslednihoVystupu()));
    }
};

// The form with a GUI application object is needed, because fonts and text drawn into a QImage
// depend on one.
QTEST_MAIN(TestFr3)
#include "test_fr3.moc"
