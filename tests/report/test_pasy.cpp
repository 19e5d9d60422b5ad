// Band roles of report templates: data headers and footers, groups, child bands, page header
// and footer rules, columns. Templates from tests/data/sablony run over small tables.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "Fr3.h"
#include "HtmlSestavy.h"
#include "Graf.h"
#include "Nahled.h"
#include "Prevod.h"
#include "RexorJadro.h"
#include "Rozvrzeni.h"
#include "Vykresleni.h"
#include "Vyrazy.h"
#include "Vystup.h"
#include "ZaznamySestavy.h"

using namespace tabulon;
using namespace tabulon::report;
using tabulon::test::Html;

namespace {

// Converts the millimetres of paper sizes and margins to layout units. The PDF test turns units to
// points by 72/96, so a unit is 1/96 inch: a margin of 10 mm is about 37.8 units and a sheet 297
// mm high about 1122.5.
constexpr double kMm = kJednotekNaMm;

QByteArray Sablona(const char* jmeno) {
    // TABULON_SABLONY is joined to the slash by the compiler, so the build must define it as a
    // string literal, without a slash at its end being needed.
    QFile f(QStringLiteral(TABULON_SABLONY "/") + QLatin1String(jmeno));
    // qFatal ends the whole test program. A template that cannot be read thus shows as such and
    // not as a row of odd layout failures.
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", jmeno);
    return f.readAll();
}

// The template with attribute texts replaced; each must occur in it.
QByteArray Upravit(QByteArray sablona, const QList<QPair<QByteArray, QByteArray>>& zmeny) {
    // The changes run in order, each on the result of those before it, so a later text may search
    // for what an earlier one put in. vazbaDat relies on this: it renames the data set to
    // Customers first and then looks for "[Customers.".
    for (const auto& [co, cim] : zmeny) {
        // Without this check a search text that no longer occurs in the template would change
        // nothing, and a test would compare the plain layout under the name of the variant.
        if (!sablona.contains(co)) qFatal("fixture lacks %s", co.constData());
        // QByteArray::replace changes all occurrences, not the first one. A search text must
        // therefore carry enough of its surroundings to reach just the band that is meant.
        sablona.replace(co, cim);
    }
    return sablona;
}

// The result of one run, with the report kept beside its laid out pages because tests look objects
// up in it, check its expressions or lay it out again. It is declared first and so destroyed last.
// There are two lists of warnings: varovani holds those of building the report, p.varovani those
// that come up while pages are prepared and drawn.
struct Beh {
    std::unique_ptr<Sestava> sestava;
    PripravenaSestava p;
    QStringList varovani;
};

// Goes the whole way from template bytes and a table to laid out pages. The values of a record
// must stand in the order of pole. slozkyObrazku gives the folders for pictures in the order they
// are searched; the tests without picture files leave it empty.
Beh Spustit(const QByteArray& sablona, const QStringList& pole, const QList<QStringList>& zaznamy,
           const QStringList& slozkyObrazku = {}) {
    rexor::Vystup v;
    v.druh = rexor::Vystup::Druh::Sablona;
    v.sablona = sablona;
    v.slozkyObrazku = slozkyObrazku;
    v.data.pole = pole;
    test::NastavitZaznamy(v.data, zaznamy);
    Beh b;
    b.sestava = rexor::VytvoritSestavu(v, &b.varovani);
    // The time of the run is a constant, so nothing the layout derives from it can differ from one
    // test run to the next.
    b.p = Pripravit(*b.sestava, QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    return b;
}

// Records "Osoba 1", "Osoba 2", … in towns given as (town, how many).
QList<QStringList> Osoby(const QList<QPair<QString, int>>& obce) {
    // The size of z before the append gives both numbers, and it runs on from town to town. For
    // {Brno, 2}, {Praha, 1} the third record is "Osoba 3", "600000002", "Praha": the name counts
    // from 1, the telephone from 0.
    QList<QStringList> z;
    for (const auto& [obec, pocet] : obce)
        for (int i = 0; i < pocet; ++i)
            z << QStringList{QStringLiteral("Osoba %1").arg(z.size() + 1), QStringLiteral("%1").arg(600000000 + z.size()), obec};
    return z;
}
// The column names in the order Osoby fills them. Tests index the records by these positions: [1]
// is the telephone, [2] the town.
const QStringList kPole{QStringLiteral("Jméno"), QStringLiteral("Telefon"), QStringLiteral("Obec")};

// The bands of a page by name, a run of one band as "Name×n".
QString Poradi(const PripravenaStranka& s) {
    QStringList v;
    int opakovani = 0;
    // Rozbalene gives the runs of records as single placements, so the repeats are counted here in
    // the same way whether the layout stored a run as one entry or as several.
    const std::vector<Umisteni> pasy = s.Rozbalene();
    for (std::size_t i = 0; i < pasy.size(); ++i) {
        ++opakovani;
        // A run goes on while the next placement has the same band, compared by pointer. The bound
        // is tested first, so the last placement closes its run without reading past the end.
        // Placements D, D, F give "D×2 F".
        if (i + 1 < pasy.size() && pasy[i + 1].pas == pasy[i].pas) continue;
        // A count of one is left out, so a band printed once shows by its bare name.
        v << (opakovani > 1 ? QStringLiteral("%1×%2").arg(pasy[i].pas->jmeno).arg(opakovani) : pasy[i].pas->jmeno);
        opakovani = 0;
    }
    return v.join(QLatin1Char(' '));
}
// One string a page, so a single comparison checks the number of pages and the order of bands on
// them together.
QStringList Stranky(const PripravenaSestava& p) {
    QStringList v;
    for (const PripravenaStranka& s : p.stranky) v << Poradi(s);
    return v;
}

// "od-po" of every placement of a band, in order.
QStringList Rozsahy(const PripravenaSestava& p, const QString& pas) {
    // Records are counted from 0 and both ends belong to the range, so "3-3" is one record. A
    // header repeated on a further page is a placement of its own and is listed again.
    QStringList v;
    for (const PripravenaStranka& s : p.stranky)
        s.Projit([&](const Umisteni& u) {
            if (u.pas->jmeno == pas) v << QStringLiteral("%1-%2").arg(u.od).arg(u.po);
        });
    return v;
}

QStringList Texty(const PripravenaSestava& p, const QString& zacatek) {
    // Selects by the beginning of the evaluated text, not by the object's name. The tests give
    // their memos distinct first words so that a prefix picks out one kind of text, in page order.
    QStringList v;
    for (int i = 0; i < static_cast<int>(p.stranky.size()); ++i)
        for (const TextNaStrance& t : TextyStranky(p, i))
            if (t.text.startsWith(zacatek)) v << t.text;
    return v;
}

using Zmeny = QList<QPair<QByteArray, QByteArray>>;
using Obce = QList<QPair<QString, int>>;

} // namespace

// Qt Test runs each private slot as a test; a slot named like another with _data at its end fills
// the table of cases that the other reads with QFETCH. The tests share no state, since each builds
// its own report through Spustit, so they can run alone or in another order.
class TestPasy : public QObject {
    Q_OBJECT
private slots:
    // 25 records of 100 units: nine fit the first page under title, child, page header and
    // column heading.
    void zahlaviAZapati_data() {
        // Values are streamed into a case in the order the columns are added here, with exactly
        // these types; Qt Test stops the run on a value of another type.
        QTest::addColumn<Zmeny>("zmeny");
        QTest::addColumn<QStringList>("stranky");
        // The first page in several cases. The title stands above the page header because the
        // template sets TitleBeforeHeader to True; the case further down that turns it off expects
        // the other order.
        const QString prvni = QStringLiteral("ReportTitle1 Podtitul PageHeader1 Header1 MasterData1×9 PageFooter1");
        QTest::newRow("heading on every page, footer after the last record")
            << Zmeny{} << QStringList{prvni, "PageHeader1 Header1 MasterData1×9 PageFooter1",
                                      "PageHeader1 Header1 MasterData1×7 Footer1 ReportSummary1 PageFooter1"};
        // With no heading on the second page a tenth record fits there, so the 25 records fall 9 +
        // 10 + 6 instead of 9 + 9 + 7.
        QTest::newRow("heading once")
            << Zmeny{{"ReprintOnNewPage=\"True\"", "ReprintOnNewPage=\"False\""}}
            << QStringList{prvni, "PageHeader1 MasterData1×10 PageFooter1",
                           "PageHeader1 MasterData1×6 Footer1 ReportSummary1 PageFooter1"};
        // A hidden heading takes no room either. The first page still ends at nine records, the
        // second gains one, as when the heading prints once.
        QTest::newRow("hidden heading")
            << Zmeny{{"ReprintOnNewPage=\"True\"", "ReprintOnNewPage=\"True\" Visible=\"False\""}}
            << QStringList{"ReportTitle1 Podtitul PageHeader1 MasterData1×9 PageFooter1", "PageHeader1 MasterData1×10 PageFooter1",
                           "PageHeader1 MasterData1×6 Footer1 ReportSummary1 PageFooter1"};
        QTest::newRow("title below the page header")
            << Zmeny{{"TitleBeforeHeader=\"True\"", "TitleBeforeHeader=\"False\""}}
            << QStringList{"PageHeader1 ReportTitle1 Podtitul Header1 MasterData1×9 PageFooter1",
                           "PageHeader1 Header1 MasterData1×9 PageFooter1",
                           "PageHeader1 Header1 MasterData1×7 Footer1 ReportSummary1 PageFooter1"};
        // The closing bracket in the first search text matters. It tells the page header's
        // attribute, the last of its tag, from the page footer's, which PrintOnLastPage follows;
        // without it both bands would change at the first step. The pages still hold 9, 9 and 7
        // records, with or without a footer.
        QTest::newRow("page header not on the first page, footer not on the first and last")
            << Zmeny{{"PrintOnFirstPage=\"True\">", "PrintOnFirstPage=\"False\">"},
                     {"PrintOnFirstPage=\"True\" PrintOnLastPage=\"True\"", "PrintOnFirstPage=\"False\" PrintOnLastPage=\"False\""}}
            << QStringList{"ReportTitle1 Podtitul Header1 MasterData1×9", "PageHeader1 Header1 MasterData1×9 PageFooter1",
                           "PageHeader1 Header1 MasterData1×7 Footer1 ReportSummary1"};
        // Although no records are left, the page that the footer opens counts as a further page of
        // the data band, so Header1 is repeated above the footer there.
        QTest::newRow("footer on a new page, heading repeated above it")
            << Zmeny{{"<TfrxFooter Name=\"Footer1\"", "<TfrxFooter StartNewPage=\"True\" Name=\"Footer1\""}}
            << QStringList{prvni, "PageHeader1 Header1 MasterData1×9 PageFooter1", "PageHeader1 Header1 MasterData1×7 PageFooter1",
                           "PageHeader1 Header1 Footer1 ReportSummary1 PageFooter1"};
        // Taking the Child attribute from the title leaves the band Podtitul in the template with
        // nothing that refers to it. Its room goes unused: the first page still has nine records.
        QTest::newRow("child without its parent is not printed")
            << Zmeny{{" Child=\"Podtitul\"", ""}}
            << QStringList{"ReportTitle1 PageHeader1 Header1 MasterData1×9 PageFooter1",
                           "PageHeader1 Header1 MasterData1×9 PageFooter1",
                           "PageHeader1 Header1 MasterData1×7 Footer1 ReportSummary1 PageFooter1"};
    }
    void zahlaviAZapati() {
        // The aliases Zmeny and Obce are needed here. QFETCH is a macro, and the comma inside
        // QPair<QByteArray, QByteArray> would split its argument in two.
        QFETCH(Zmeny, zmeny);
        QFETCH(QStringList, stranky);
        const Beh b = Spustit(Upravit(Sablona("zahlavi.fr3"), zmeny), kPole, Osoby({{QStringLiteral("Brno"), 25}}));
        QCOMPARE(Stranky(b.p), stranky);
        // A repeated heading sits right under the page header and counts the whole band.
        const Umisteni druha = b.p.stranky[1].Rozbalene()[1];
        // In the cases where the heading is not repeated the second band of page two is
        // MasterData1 and this block is passed over. Where it is repeated, it starts at the top
        // margin of 10 mm plus the 20 units of the page header, and its range covers all 25
        // records, not those of its page.
        if (druha.pas->jmeno == QLatin1String("Header1")) {
            QCOMPARE(druha.y, 10 * kMm + 20);
            QCOMPARE(QString("%1-%2").arg(druha.od).arg(druha.po), QStringLiteral("0-24"));
        }
        // The data footer and the summary have the range of the whole table wherever they print,
        // also in the case where they stand on a page without records.
        QCOMPARE(Rozsahy(b.p, QStringLiteral("Footer1")), QStringList{"0-24"});
        QCOMPARE(Rozsahy(b.p, QStringLiteral("ReportSummary1")), QStringList{"0-24"});
        // The child's text must be drawn once where the expected first page names Podtitul, and
        // not at all in the case without a parent. This ties the drawn text to the placement
        // checked above.
        QCOMPARE(Texty(b.p, QStringLiteral("seřazeno")).size(), stranky[0].contains("Podtitul") ? 1 : 0);
    }

    // With two records there is much room between the last of them and the page footer.
    // PrintAtBottom changes the place of the summary and not its rank, so the order of bands alone
    // would not show it and the position is checked too.
    void souhrnDole() {
        const Beh b = Spustit(Upravit(Sablona("zahlavi.fr3"), {{"PrintAtBottom=\"False\"", "PrintAtBottom=\"True\""}}), kPole,
                              Osoby({{QStringLiteral("Brno"), 2}}));
        QCOMPARE(Stranky(b.p), QStringList{"ReportTitle1 Podtitul PageHeader1 Header1 MasterData1×2 Footer1 ReportSummary1 PageFooter1"});
        const auto pasy = b.p.stranky[0].Rozbalene();
        // The page footer comes last in the order of placements, so the summary is the one before
        // it. The reference points into pasy, which has to outlive it.
        const Umisteni& souhrn = pasy[pasy.size() - 2];
        QCOMPARE(souhrn.y + souhrn.vyska, pasy.back().y);  // right on the page footer
    }

    // A second list under a long first one moves to the next page whole when kept together.
    void pasPohromade_data() {
        QTest::addColumn<bool>("pohromade");
        QTest::addColumn<QStringList>("stranky");
        // Prvni takes 45 × 20 = 900 units. H with eight records needs 180 more and does not fit,
        // so the whole list moves.
        QTest::newRow("kept together") << true << QStringList{"Prvni×45", "H M×8 F"};
        // After the 900 units H and six records reach 1040, and a seventh would need 1060. The
        // remaining two go to the next page without H, because this header does not ask to be
        // repeated.
        QTest::newRow("split") << false << QStringList{"Prvni×45 H M×6", "M×2 F"};
    }
    void pasPohromade() {
        QFETCH(bool, pohromade);
        QFETCH(QStringList, stranky);
        // Prvni has no data set and prints its 45 rows from RowCount, so it fills the page without
        // using up records. M is the band that reads the table, and KeepTogether is set on it
        // alone.
        const QByteArray sablona =
            "<TfrxReport><TfrxReportPage Name=\"P\">"
            "<TfrxMasterData Name=\"Prvni\" Height=\"20\" Top=\"10\" RowCount=\"45\"/>"
            "<TfrxHeader Name=\"H\" Height=\"20\" Top=\"40\"/>"
            "<TfrxMasterData Name=\"M\" Height=\"20\" Top=\"70\" DataSetName=\"frxUserDataSet1\" KeepTogether=\"" +
            QByteArray(pohromade ? "True" : "False") + "\"/><TfrxFooter Name=\"F\" Height=\"20\" Top=\"100\"/>"
            "</TfrxReportPage></TfrxReport>";
        const Beh b = Spustit(sablona, kPole, Osoby({{QStringLiteral("Brno"), 8}}));
        QCOMPARE(Stranky(b.p), stranky);
    }

    // Without records neither the data band nor its header and footer print, while the title with
    // its child, the page bands and the summary still do.
    void prazdnaDataBezZahlavi() {
        const Beh b = Spustit(Sablona("zahlavi.fr3"), kPole, {});
        QCOMPARE(Stranky(b.p), QStringList{"ReportTitle1 Podtitul PageHeader1 ReportSummary1 PageFooter1"});
        // A range of -1 to -1 stands for no records at all; Rozsahy writes it as "-1--1".
        QCOMPARE(Rozsahy(b.p, QStringLiteral("ReportSummary1")), QStringList{"-1--1"});
    }

    void skupiny_data() {
        QTest::addColumn<Zmeny>("zmeny");
        QTest::addColumn<Obce>("obce");
        QTest::addColumn<QStringList>("stranky");
        QTest::addColumn<QStringList>("rozsahy");  // of the group header, placement by placement
        QTest::addColumn<QStringList>("paticky");  // of the group footer
        // Brno comes twice with Praha between. Grouping compares neighbouring records and does not
        // sort, so these eight records make four groups: 0-2, 3-3, 4-5 and 6-7.
        const Obce kratky{{"Brno", 3}, {"Praha", 1}, {"Brno", 2}, {"Olomouc", 2}};
        QTest::newRow("breaks where the town changes, no sorting")
            << Zmeny{} << kratky
            << QStringList{"PageHeader1 Header1 GroupHeader1 MasterData1×3 GroupFooter1 GroupHeader1 MasterData1 GroupFooter1 "
                           "GroupHeader1 MasterData1×2 GroupFooter1 GroupHeader1 MasterData1×2 GroupFooter1 Footer1 PageFooter1"}
            << QStringList{"0-2", "3-3", "4-5", "6-7"} << QStringList{"0-2", "3-3", "4-5", "6-7"};
        // The group of Praha has the single record 3, so its footer is left out. Its header
        // remains, and the two lists of ranges therefore differ in "3-3".
        QTest::newRow("footer hidden for a single record")
            << Zmeny{{"HideIfSingleDataRecord=\"False\"", "HideIfSingleDataRecord=\"True\""}} << kratky
            << QStringList{"PageHeader1 Header1 GroupHeader1 MasterData1×3 GroupFooter1 GroupHeader1 MasterData1 "
                           "GroupHeader1 MasterData1×2 GroupFooter1 GroupHeader1 MasterData1×2 GroupFooter1 Footer1 PageFooter1"}
            << QStringList{"0-2", "3-3", "4-5", "6-7"} << QStringList{"0-2", "4-5", "6-7"};
        // The column heading stays on the first page, as it is not repeated in this template. The
        // first group does not push an empty page ahead of itself, and the data footer follows the
        // last group.
        QTest::newRow("each group on a new page")
            << Zmeny{{"StartNewPage=\"False\"", "StartNewPage=\"True\""}} << kratky
            << QStringList{"PageHeader1 Header1 GroupHeader1 MasterData1×3 GroupFooter1 PageFooter1",
                           "PageHeader1 GroupHeader1 MasterData1 GroupFooter1 PageFooter1",
                           "PageHeader1 GroupHeader1 MasterData1×2 GroupFooter1 PageFooter1",
                           "PageHeader1 GroupHeader1 MasterData1×2 GroupFooter1 Footer1 PageFooter1"}
            << QStringList{"0-2", "3-3", "4-5", "6-7"} << QStringList{"0-2", "3-3", "4-5", "6-7"};
        // 40 records fill most of the first page; eight more do not fit under them.
        const Obce dlouhy{{"Brno", 40}, {"Praha", 8}};
        // After 40 records and a group footer, the second group's header and five of its records
        // still fit. The other three go on without a header, so the header has one range, 40-47,
        // though the group lies on two pages.
        QTest::newRow("group split over pages")
            << Zmeny{} << dlouhy
            << QStringList{"PageHeader1 Header1 GroupHeader1 MasterData1×40 GroupFooter1 GroupHeader1 MasterData1×5 PageFooter1",
                           "PageHeader1 MasterData1×3 GroupFooter1 Footer1 PageFooter1"}
            << QStringList{"0-39", "40-47"} << QStringList{"0-39", "40-47"};
        // The repeated header is a second placement with the range of its whole group, not of the
        // records left for the page. "40-47" therefore appears twice among the headers and once
        // among the footers.
        QTest::newRow("group header repeated on the next page")
            << Zmeny{{"ReprintOnNewPage=\"False\"", "ReprintOnNewPage=\"True\""}} << dlouhy
            << QStringList{"PageHeader1 Header1 GroupHeader1 MasterData1×40 GroupFooter1 GroupHeader1 MasterData1×5 PageFooter1",
                           "PageHeader1 GroupHeader1 MasterData1×3 GroupFooter1 Footer1 PageFooter1"}
            << QStringList{"0-39", "40-47", "40-47"} << QStringList{"0-39", "40-47"};
        // The header, eight records and footer of Praha move as one block, leaving the place of
        // the five records on the first page empty.
        QTest::newRow("group kept together")
            << Zmeny{{"KeepTogether=\"False\"", "KeepTogether=\"True\""}} << dlouhy
            << QStringList{"PageHeader1 Header1 GroupHeader1 MasterData1×40 GroupFooter1 PageFooter1",
                           "PageHeader1 GroupHeader1 MasterData1×8 GroupFooter1 Footer1 PageFooter1"}
            << QStringList{"0-39", "40-47"} << QStringList{"0-39", "40-47"};
        // A group of 60 records fits on no page, so moving it would gain nothing. It starts where
        // it stands and splits 43 + 17. Its records are 2 to 61, after the two of Brno.
        QTest::newRow("a group longer than a page is not kept together")
            << Zmeny{{"KeepTogether=\"False\"", "KeepTogether=\"True\""}} << Obce{{"Brno", 2}, {"Praha", 60}}
            << QStringList{"PageHeader1 Header1 GroupHeader1 MasterData1×2 GroupFooter1 GroupHeader1 MasterData1×43 PageFooter1",
                           "PageHeader1 MasterData1×17 GroupFooter1 Footer1 PageFooter1"}
            << QStringList{"0-1", "2-61"} << QStringList{"0-1", "2-61"};
    }
    void skupiny() {
        QFETCH(Zmeny, zmeny);
        QFETCH(Obce, obce);
        QFETCH(QStringList, stranky);
        QFETCH(QStringList, rozsahy);
        const Beh b = Spustit(Upravit(Sablona("skupiny.fr3"), zmeny), kPole, Osoby(obce));
        // Checked ahead of the layout, so that a template which did not load as intended shows its
        // message and not a difference in bands.
        QVERIFY2(b.varovani.isEmpty(), qPrintable(b.varovani.join('\n')));
        QCOMPARE(Stranky(b.p), stranky);
        QCOMPARE(Rozsahy(b.p, QStringLiteral("GroupHeader1")), rozsahy);
        // Footers run over their group, the data footer over all records; a footer shows its
        // group's last record.
        QFETCH(QStringList, paticky);
        QCOMPARE(Rozsahy(b.p, QStringLiteral("GroupFooter1")), paticky);
        // The number of records comes from the same Osoby call that fed the run, so the footer's
        // range follows the towns of the case: eight records give "0-7".
        const int zaznamu = static_cast<int>(Osoby(obce).size());
        QCOMPARE(Rozsahy(b.p, QStringLiteral("Footer1")), QStringList{QStringLiteral("0-%1").arg(zaznamu - 1)});
        QStringList obceVHlavickach, obceVPatickach;
        // The part before the hyphen is the group's first record, and column 2 of that record is
        // the town its header must show. For "3-3" in the short table this is record 3, Praha. It
        // works because the cases here all have records; a range of -1 would not split this way.
        for (const QString& r : rozsahy) obceVHlavickach << "Obec: " + Osoby(obce)[r.section('-', 0, 0).toInt()][2];
        // The part after the hyphen is the last record of the group, the one a footer reads.
        for (const QString& r : paticky) obceVPatickach << "konec obce " + Osoby(obce)[r.section('-', 1, 1).toInt()][2];
        QCOMPARE(Texty(b.p, QStringLiteral("Obec: ")), obceVHlavickach);
        QCOMPARE(Texty(b.p, QStringLiteral("konec obce")), obceVPatickach);
    }

    // Laid out a record at a time, groups and columns come out as laid out at once.
    void poKrocich_data() {
        QTest::addColumn<QByteArray>("sablona");
        QTest::addColumn<Obce>("obce");
        // 49 records with repeated headers: a group ends and another starts on the first page, the
        // second crosses to the next page, and a group of one record closes the table. A break, a
        // repeat and the end of data all fall between steps.
        QTest::newRow("groups over pages") << Upravit(Sablona("skupiny.fr3"), {{"ReprintOnNewPage=\"False\"", "ReprintOnNewPage=\"True\""}})
                                           << Obce{{"Brno", 40}, {"Praha", 8}, {"Brno", 1}};
        // Thirty labels are more than the 24 of one sheet, so the steps also pass a change of page
        // in the middle of filling columns.
        QTest::newRow("labels") << Sablona("stitky.fr3") << Obce{{"Brno", 30}};
    }
    void poKrocich() {
        QFETCH(QByteArray, sablona);
        QFETCH(Obce, obce);
        const Beh cela = Spustit(sablona, kPole, Osoby(obce));
        PripravenaSestava po;
        // Both layouts share one report and one time, so the way of stepping is all that can make
        // them differ.
        PostupnaPriprava priprava(*cela.sestava, po, cela.p.cas);
        // Pokracovat returns true once the report is finished; until then the loop calls it again
        // and the state lives in priprava.
        while (!priprava.Pokracovat(1)) {}
        // Must come before the loop. It makes sure that both have the same number of pages, so
        // that index s is valid in both.
        QCOMPARE(Stranky(po), Stranky(cela.p));
        for (std::size_t s = 0; s < po.stranky.size(); ++s) {
            // Compares the stored entries, not the expanded placements: stepping must also gather
            // records into the same runs. It guards the index i as well.
            QCOMPARE(po.stranky[s].pasy.size(), cela.p.stranky[s].pasy.size());
            for (std::size_t i = 0; i < po.stranky[s].pasy.size(); ++i) {
                const Umisteni &a = po.stranky[s].pasy[i], &b = cela.p.stranky[s].pasy[i];
                // Positions are compared with == on purpose, without a tolerance. The two ways
                // must come to the same values exactly, and the count of records in an entry must
                // match too.
                QVERIFY(a.zaznam == b.zaznam && a.pocet == b.pocet && a.y == b.y && a.x == b.x && a.od == b.od && a.po == b.po);
            }
        }
    }

    void vnoreneSkupiny() {
        // Record 3 changes the region from JM to SM while the town stays Znojmo. A break by the
        // town alone would join records 2 to 4, but the expected inner groups are 2-2 and 3-4.
        const QList<QStringList> zaznamy{{"JM", "Brno", "a"}, {"JM", "Brno", "b"}, {"JM", "Znojmo", "c"},
                                         {"SM", "Znojmo", "d"}, {"SM", "Znojmo", "e"}, {"JM", "Brno", "f"}};
        const Beh b = Spustit(Sablona("skupiny-vnorene.fr3"), {"Kraj", "Obec", "Jméno"}, zaznamy);
        QVERIFY2(b.varovani.isEmpty(), qPrintable(b.varovani.join('\n')));
        // A change of the outer value breaks the inner group too, even where its value stays.
        QCOMPARE(Stranky(b.p), QStringList{"Kraj Obec Data×2 KonecObce Obec Data KonecKraje Kraj Obec Data×2 KonecObce KonecKraje "
                                           "Kraj Obec Data KonecKraje"});
        QCOMPARE(Rozsahy(b.p, "Kraj"), (QStringList{"0-2", "3-4", "5-5"}));
        QCOMPARE(Rozsahy(b.p, "Obec"), (QStringList{"0-1", "2-2", "3-4", "5-5"}));
        // Towns of one record, 2-2 and 5-5, have no inner footer, while the outer footer prints
        // for the single record 5 as well. Hiding is a matter of each footer, not of the nesting.
        QCOMPARE(Rozsahy(b.p, "KonecObce"), (QStringList{"0-1", "3-4"}));
        QCOMPARE(Rozsahy(b.p, "KonecKraje"), (QStringList{"0-2", "3-4", "5-5"}));
    }

    void stitky_data() {
        QTest::addColumn<Zmeny>("zmeny");
        QTest::addColumn<int>("zaznamu");
        QTest::addColumn<bool>("poRadcich");  // across then down, else down then across
        // Three columns by eight rows make 24: eight labels of 140.31 units take 1122.48, just
        // under the 1122.5 of a sheet 297 mm high.
        QTest::newRow("band of three columns: 24 labels on a sheet") << Zmeny{} << 24 << true;
        QTest::newRow("band of three columns: the 25th on a new sheet") << Zmeny{} << 25 << true;
        // The columns move from the band to the page. The page's ColumnWidth is in millimetres and
        // the band's in units, and 70 mm is 264.567 units, so the labels keep their places and the
        // order of filling changes.
        QTest::newRow("page of three columns: down, then across")
            << Zmeny{{"Columns=\"1\" ColumnWidth=\"210\"", "Columns=\"3\" ColumnWidth=\"70\""},
                     {"Columns=\"3\" ColumnWidth=\"264,567\"", "Columns=\"1\" ColumnWidth=\"0\""}}
            << 25 << false;
    }
    void stitky() {
        QFETCH(Zmeny, zmeny);
        QFETCH(int, zaznamu);
        QFETCH(bool, poRadcich);
        const Beh b = Spustit(Upravit(Sablona("stitky.fr3"), zmeny), kPole, Osoby({{QStringLiteral("Brno"), zaznamu}}));
        QVERIFY2(b.varovani.isEmpty(), qPrintable(b.varovani.join('\n')));
        // Up to 24 records need one sheet; the cases with 25 must open a second with a single
        // label on it.
        QCOMPARE(b.p.stranky.size(), std::size_t(zaznamu > 24 ? 2 : 1));
        const double sirka = 70 * kMm, vyska = 140.31;
        int i = 0;
        for (std::size_t s = 0; s < b.p.stranky.size(); ++s)
            for (const Umisteni& u : b.p.stranky[s].Rozbalene()) {
                // The counter i runs on over the sheets, so the placements must come in the order
                // of records without a gap or a repeat.
                QCOMPARE(u.zaznam, i);
                const int naListu = i % 24;
                // Works out the cell from the place on the sheet. Number 10 is in column 10 % 3 =
                // 1 and row 10 / 3 = 3 when filled across, but in column 10 / 8 = 1 and row 10 % 8
                // = 2 when filled down.
                const int sloupec = poRadcich ? naListu % 3 : naListu / 8, radek = poRadcich ? naListu / 3 : naListu % 8;
                // The tolerance takes up the rounding of the template, which writes the width as
                // 264,567.
                QVERIFY2(qAbs(u.x - sloupec * sirka) < 0.01 && qAbs(u.y - radek * vyska) < 0.01,
                         qPrintable(QStringLiteral("record %1 at %2, %3").arg(i).arg(u.x).arg(u.y)));
                ++i;
            }
        // The loop checks what is there; this checks that nothing is missing after it.
        QCOMPARE(i, zaznamu);
        // Texts are drawn in their column.
        for (const TextNaStrance& t : TextyStranky(b.p, 0))
            if (t.text == QLatin1String("Osoba 2")) QVERIFY(qAbs(t.obdelnik.left() - (poRadcich ? sirka : 0) - 19) < 0.01);
    }

    // Records stacked alike are kept as runs; expanded, they are the placements one record
    // at a time gives: every record in order under the previous band, with its group's range.
    void behyZaznamu() {
        const Beh b = Spustit(Upravit(Sablona("skupiny.fr3"), {{"ReprintOnNewPage=\"False\"", "ReprintOnNewPage=\"True\""}}), kPole,
                              Osoby({{QStringLiteral("Brno"), 40}, {QStringLiteral("Praha"), 8}}));
        QCOMPARE(Stranky(b.p), (QStringList{"PageHeader1 Header1 GroupHeader1 MasterData1×40 GroupFooter1 GroupHeader1 MasterData1×5 PageFooter1",
                                            "PageHeader1 GroupHeader1 MasterData1×3 GroupFooter1 Footer1 PageFooter1"}));
        // A run of records is one entry.
        QCOMPARE(b.p.stranky[0].pasy.size(), std::size_t(8));
        // The first page stores its 53 placements as eight entries, the 40 and the 5 records being
        // one each. The second page has the page header, group header, a run of three, group
        // footer, data footer and page footer.
        QCOMPARE(b.p.stranky[1].pasy.size(), std::size_t(6));
        const double nahore = 10 * kMm;
        int zaznam = 0;
        for (std::size_t s = 0; s < b.p.stranky.size(); ++s) {
            const std::vector<Umisteni> pasy = b.p.stranky[s].Rozbalene();
            // Stops before the last placement: the page footer sits at the bottom of the page and
            // does not follow on from the band above it.
            for (std::size_t i = 0; i + 1 < pasy.size(); ++i) {
                const Umisteni& u = pasy[i];
                QCOMPARE(u.pocet, 1);
                // The first band starts at the top margin and any other where the one before it
                // ends, so a gap or an overlap in expanding a run shows at the first record it
                // touches.
                const double y = i == 0 ? nahore : pasy[i - 1].y + pasy[i - 1].vyska;
                QVERIFY2(qAbs(u.y - y) < 1e-6, qPrintable(QStringLiteral("page %1, band %2 at %3").arg(s).arg(i).arg(u.y)));
                if (u.pas->jmeno != QLatin1String("MasterData1")) continue;
                QCOMPARE(u.zaznam, zaznam);
                QCOMPARE(u.vyska, 20.0);
                // The range of a data placement starts with its group, so from record 40 on it
                // starts at 40.
                QCOMPARE(u.od, zaznam < 40 ? 0 : 40);
                // The range ends with the record itself and grows from one to the next, unlike
                // that of a group header, which covers the whole group at once.
                QCOMPARE(u.po, zaznam);
                ++zaznam;
            }
        }
        QCOMPARE(zaznam, 48);
        const std::vector<Umisteni> prvni = b.p.stranky[0].Rozbalene(), druha = b.p.stranky[1].Rozbalene();
        // The page header takes 26 units, the column heading 22 and the group header 24. These
        // three are the placements 0 to 2, which makes the first record number 3.
        QCOMPARE(prvni[3].y, nahore + 26 + 22 + 24);                // record 0 under page header, header, group
        QCOMPARE(prvni[3 + 39].y, nahore + 26 + 22 + 24 + 39 * 20);  // record 39
        // The first page took 40 + 5 records, so the run on the second begins with record 45.
        // Placements 0 and 1 are the page header and the repeated group header.
        QCOMPARE(druha[2].zaznam, 45);
        QCOMPARE(druha[2].y, nahore + 26 + 24);  // under the repeated group header
        // Each record's texts are drawn in its own place.
        const QStringList jmena = Texty(b.p, QStringLiteral("Osoba "));
        // Drawn texts must come one a record, although the records are stored in three runs.
        QCOMPARE(jmena.size(), 48);
        QCOMPARE(jmena.last(), QStringLiteral("Osoba 48"));
    }

    // A record split over pages breaks the runs around it; its parts continue each other.
    void behyKolemDelenehoZaznamu() {
        const QByteArray sablona =
            "<TfrxReport><TfrxReportPage Name=\"P\" TopMargin=\"10\" BottomMargin=\"10\">"
            "<TfrxMasterData Name=\"M\" Height=\"20\" Top=\"10\" DataSet=\"frxUserDataSet1\" DataSetName=\"frxUserDataSet1\" "
            "Stretched=\"True\" AllowSplit=\"True\"><TfrxMemoView Name=\"T\" Left=\"0\" Top=\"0\" Width=\"300\" Height=\"20\" "
            "StretchMode=\"smActualHeight\" Text=\"[frxUserDataSet1.&#34;Jméno&#34;]\"/></TfrxMasterData>"
            "</TfrxReportPage></TfrxReport>";
        QList<QStringList> zaznamy;
        // The table is 30 records of one line (0 to 29), one of 81 lines (30) and 70 of one line
        // (31 to 100), so the tall record has runs on both sides of it.
        for (int i = 0; i < 30; ++i) zaznamy << QStringList{QStringLiteral("a")};
        zaznamy << QStringList{QStringLiteral("x\n").repeated(80) + QStringLiteral("x")};
        for (int i = 0; i < 70; ++i) zaznamy << QStringList{QStringLiteral("b")};
        const Beh b = Spustit(sablona, {QStringLiteral("Jméno")}, zaznamy);
        QVERIFY2(b.varovani.isEmpty(), qPrintable(b.varovani.join('\n')));
        // The 100 short records alone take 2000 units and a page holds about 1047, so with the
        // tall one two pages cannot be enough.
        QVERIFY(b.p.stranky.size() >= 3);
        int dalsi = 0;
        // Adds up the heights of the parts of record 30 drawn so far. It is kept outside the page
        // loop because the parts lie on different pages.
        double posun = 0;
        for (std::size_t s = 0; s < b.p.stranky.size(); ++s) {
            const std::vector<Umisteni> pasy = b.p.stranky[s].Rozbalene();
            QVERIFY(b.p.stranky[s].pasy.size() <= 3);  // runs, the split record's part, runs
            // Each page starts anew at its top margin, and a part that continues from the page
            // before starts there as well.
            double y = 10 * kMm;
            for (const Umisteni& u : pasy) {
                QVERIFY2(qAbs(u.y - y) < 1e-6, qPrintable(QStringLiteral("page %1, record %2 at %3").arg(s).arg(u.zaznam).arg(u.y)));
                y += u.vyska;
                if (u.zaznam == 30) {
                    // The offset of a part is the height already shown, 0 for the first one. A
                    // line lost or drawn twice at the page break would show as a difference here.
                    QCOMPARE(u.posun, posun);
                    posun += u.vyska;
                    // Set again by each part, which does no harm: whatever the number of parts,
                    // the next whole record must be 31.
                    dalsi = 31;
                    continue;
                }
                // QCOMPARE evaluates its arguments once, so the counter moves by one a record. It
                // reaches 30 before the tall record and is set to 31 by it.
                QCOMPARE(u.zaznam, dalsi++);
                QCOMPARE(u.posun, 0.0);
                QCOMPARE(u.vyska, 20.0);
            }
        }
        QCOMPARE(dalsi, 101);
        // 81 lines must come to more than 800 units in all. This makes sure that the record did
        // grow with its text instead of being cut at the band's height.
        QVERIFY(posun > 80 * 10);
    }

    // A stretching memo in a group footer is measured with its group's total, not the report's.
    void vyskaPaticky() {
        // The memo is 30 units wide, so a digit fits on its line and a long number must wrap and
        // stretch the band. That makes the height show which total was measured.
        const QByteArray sablona =
            "<TfrxReport><TfrxReportPage Name=\"P\" LeftMargin=\"10\" TopMargin=\"10\">"
            "<TfrxGroupHeader Name=\"G\" Height=\"20\" Top=\"10\" Condition=\"frxUserDataSet1.&#34;Obec&#34;\"/>"
            "<TfrxMasterData Name=\"MasterData1\" Height=\"20\" Top=\"40\" DataSet=\"frxUserDataSet1\" DataSetName=\"frxUserDataSet1\"/>"
            "<TfrxGroupFooter Name=\"GF\" Height=\"22\" Top=\"70\" Stretched=\"True\">"
            "<TfrxMemoView Name=\"Soucet\" Left=\"0\" Top=\"0\" Width=\"30\" Height=\"22\" StretchMode=\"smActualHeight\" "
            "Text=\"[SUM(&lt;frxUserDataSet1.&#34;Cena&#34;&gt;,MasterData1)]\"/></TfrxGroupFooter>"
            "</TfrxReportPage></TfrxReport>";
        // The report's total would be 100000002. Measured with it, all three footers would grow;
        // with the totals of their groups, 1, 99999999 and 2, just the middle one does.
        const Beh b = Spustit(sablona, {QStringLiteral("Obec"), QStringLiteral("Cena")},
                              {{"Brno", "1"}, {"Praha", "99999999"}, {"Olomouc", "2"}});
        QVERIFY2(b.varovani.isEmpty(), qPrintable(b.varovani.join('\n')));
        QList<Umisteni> paticky;
        b.p.stranky[0].Projit([&](const Umisteni& u) {
            if (u.pas->jmeno == QLatin1String("GF")) paticky << u;
        });
        QCOMPARE(paticky.size(), 3);
        // One digit fits the memo's line; eight wrap to more lines.
        QCOMPARE(paticky[0].vyska, 22.0);
        QVERIFY(paticky[1].vyska > 22);
        QCOMPARE(paticky[2].vyska, 22.0);
        // Between two footers lie the next group header and one record, 20 units each. The growth
        // of the middle footer must push down what follows it.
        QCOMPARE(paticky[2].y, paticky[1].y + paticky[1].vyska + 20 + 20);
    }

    // A master band's Filter leaves out the records where it is not true, before groups and
    // totals see them; one that gives no truth value is told once and prints no record.
    void filtrPasu_data() {
        QTest::addColumn<QByteArray>("filtr");
        QTest::addColumn<QStringList>("osoby");
        QTest::addColumn<QStringList>("skupiny");
        QTest::addColumn<QStringList>("varovani");
        // Records 1 and 4 are left, and they stand next to each other once the others are gone.
        // They make a single group 0-1: ranges count the records that passed, not those of the
        // table.
        QTest::newRow("a town") << QByteArray("&lt;frxUserDataSet1.&#34;Obec&#34;&gt; = 'Brno'")
                                << QStringList{"Osoba 1", "Osoba 4"} << QStringList{"0-1"} << QStringList();
        // Passes Osoba 1 by its name and Osoba 2, 3 and 5 by their towns. Neighbours then always
        // differ in town, which gives four groups of one record.
        QTest::newRow("several conditions") << QByteArray("(&lt;frxUserDataSet1.&#34;Obec&#34;&gt; &lt;&gt; 'Brno') or (&lt;frxUserDataSet1.&#34;Jméno&#34;&gt; = 'Osoba 1')")
                                            << QStringList{"Osoba 1", "Osoba 2", "Osoba 3", "Osoba 5"} << QStringList{"0-0", "1-1", "2-2", "3-3"}
                                            << QStringList();
        // A condition that is valid but lets nothing through is reported as well, since an empty
        // report would be hard to tell from an empty table.
        QTest::newRow("no record passes") << QByteArray("1 = 2") << QStringList() << QStringList()
                                          << QStringList{QStringLiteral("Pás MasterData1: filtr „1 = 2“ nepropustil žádný záznam.")};
        QTest::newRow("not a truth value") << QByteArray("&lt;frxUserDataSet1.&#34;Obec&#34;&gt;") << QStringList() << QStringList()
                                           << QStringList{QStringLiteral("Pás MasterData1: filtr „<frxUserDataSet1.\"Obec\">“ nelze vyhodnotit "
                                                                         "(záznam 1: výsledek není pravda ani nepravda), takové záznamy se netisknou.")};
    }
    void filtrPasu() {
        QFETCH(QByteArray, filtr);
        QFETCH(QStringList, osoby);
        QFETCH(QStringList, skupiny);
        QFETCH(QStringList, varovani);
        // The filter comes with its quotes and angle brackets already written as XML entities,
        // because it is put into an attribute as it stands.
        const QByteArray sablona = Upravit(Sablona("skupiny.fr3"), {{"DataSetName=\"frxUserDataSet1\" RowCount=\"0\"",
                                                                    "DataSetName=\"frxUserDataSet1\" RowCount=\"0\" Filter=\"" + filtr + "\""}});
        // Brno, Praha, Olomouc, Brno, Praha.
        QList<QStringList> zaznamy;
        for (const char* obec : {"Brno", "Praha", "Olomouc", "Brno", "Praha"})
            zaznamy << QStringList{QStringLiteral("Osoba %1").arg(zaznamy.size() + 1), QStringLiteral("60000000%1").arg(zaznamy.size()), QString::fromUtf8(obec)};
        const Beh b = Spustit(sablona, kPole, zaznamy);
        // The messages are in the list from building the report, so the filter is worked out
        // there, ahead of any layout.
        QCOMPARE(b.varovani, varovani);
        QCOMPARE(Texty(b.p, QStringLiteral("Osoba")), osoby);
        QCOMPARE(Rozsahy(b.p, QStringLiteral("GroupHeader1")), skupiny);
    }

    // SUM, AVG, MIN and MAX of one argument run over the band they print with: a group's
    // records in its footer, all records in the data band's footer; outside a data band's
    // company they say why.
    void souhrnBezPasu() {
        // The same function stands in four places: the title, the group footer, the data footer
        // and a memo that sums the field of another data set. No band name is given as a second
        // argument anywhere.
        const QByteArray sablona =
            "<TfrxReport><TfrxReportPage Name=\"P\" LeftMargin=\"10\" TopMargin=\"10\">"
            "<TfrxReportTitle Name=\"T\" Height=\"20\" Top=\"0\"><TfrxMemoView Name=\"Titul\" Width=\"300\" Height=\"20\" "
            "Text=\"titul [SUM(&lt;frxUserDataSet1.&#34;Cena&#34;&gt;)]\"/></TfrxReportTitle>"
            "<TfrxGroupHeader Name=\"G\" Height=\"20\" Top=\"10\" Condition=\"frxUserDataSet1.&#34;Obec&#34;\"/>"
            "<TfrxMasterData Name=\"MasterData1\" Height=\"20\" Top=\"40\" DataSet=\"frxUserDataSet1\" DataSetName=\"frxUserDataSet1\"/>"
            "<TfrxGroupFooter Name=\"GF\" Height=\"22\" Top=\"70\"><TfrxMemoView Name=\"Skupina\" Width=\"300\" Height=\"22\" "
            "Text=\"skupina [Sum(&lt;frxUserDataSet1.&#34;Cena&#34;&gt;)] [MAX(&lt;frxUserDataSet1.&#34;Cena&#34;&gt;)]\"/></TfrxGroupFooter>"
            "<TfrxFooter Name=\"F\" Height=\"22\" Top=\"100\"><TfrxMemoView Name=\"Vse\" Width=\"300\" Height=\"22\" "
            "Text=\"celkem [SUM(&lt;frxUserDataSet1.&#34;Cena&#34;&gt;)] [AVG(&lt;frxUserDataSet1.&#34;Cena&#34;&gt;)]\"/>"
            "<TfrxMemoView Name=\"Jinde\" Top=\"0\" Left=\"400\" Width=\"100\" Height=\"22\" Text=\"[SUM(&lt;Orders.&#34;Ks&#34;&gt;)]\"/></TfrxFooter>"
            "</TfrxReportPage></TfrxReport>";
        const Beh b = Spustit(sablona, {QStringLiteral("Obec"), QStringLiteral("Cena")},
                              {{"Brno", "1"}, {"Brno", "3"}, {"Praha", "10"}});
        // Brno has 1 and 3, so the sum is 4 and the maximum 3. Praha has 10 alone.
        QCOMPARE(Texty(b.p, QStringLiteral("skupina")), (QStringList{QStringLiteral("skupina 4 3"), QStringLiteral("skupina 10 10")}));
        // All records give 14, and the average 14 / 3 is written with 15 significant digits and a
        // decimal comma.
        QCOMPARE(Texty(b.p, QStringLiteral("celkem")), QStringList{QStringLiteral("celkem 14 4,66666666666667")});
        // The title belongs to no data band, so the total is empty and the words around it still
        // print.
        QCOMPARE(Texty(b.p, QStringLiteral("titul")), QStringList{QStringLiteral("titul ")});
        // One message for the title and one for the Orders memo. The texts of the page were asked
        // for three times above, so a message is not repeated with each drawing.
        QCOMPARE(b.p.varovani.size(), 2);
        QVERIFY2(b.p.varovani[0].contains(QStringLiteral("SUM bez datového pásu")), qPrintable(b.p.varovani[0]));
        QVERIFY2(b.p.varovani[1].endsWith(QStringLiteral("(SUM čte datovou sadu „Orders“, pás „MasterData1“ tiskne „frxUserDataSet1“).")),
                 qPrintable(b.p.varovani[1]));
    }

    // Every label of a band of several columns has its child band below it in its column.
    void potomciStitku() {
        // The first change hangs the child on the data band, the second puts the child band right
        // after it. The child is as wide as one column, which is what lets it stand under a single
        // label.
        const Zmeny zmeny{{"RowCount=\"0\" Columns=\"3\"", "RowCount=\"0\" Child=\"Pod\" Columns=\"3\""},
                          {"</TfrxMasterData>",
                           "</TfrxMasterData><TfrxChild Name=\"Pod\" Height=\"30\" Left=\"0\" Top=\"200\" Width=\"264,567\">"
                           "<TfrxMemoView Name=\"Tel\" Left=\"19\" Top=\"0\" Width=\"230\" Height=\"20\" "
                           "Text=\"tel. [frxUserDataSet1.&#34;Telefon&#34;]\"/></TfrxChild>"}};
        const Beh b = Spustit(Upravit(Sablona("stitky.fr3"), zmeny), kPole, Osoby({{QStringLiteral("Brno"), 7}}));
        QVERIFY2(b.varovani.isEmpty(), qPrintable(b.varovani.join('\n')));
        QCOMPARE(b.p.stranky.size(), std::size_t(1));
        // A row is as high as a label and its child together, 140.31 + 30 = 170.31 units.
        const double sirka = 70 * kMm, vyska = 140.31, radek = vyska + 30;
        QList<Umisteni> stitky, deti;
        b.p.stranky[0].Projit([&](const Umisteni& u) { (u.pas->jmeno == QLatin1String("Pod") ? deti : stitky) << u; });
        QCOMPARE(stitky.size(), 7);
        QCOMPARE(deti.size(), 7);
        for (int i = 0; i < 7; ++i) {
            // The integer division gives the row: label 5 is in column 2 of row 1, label 6 alone
            // in row 2.
            const double x = (i % 3) * sirka, y = (i / 3) * radek;
            QCOMPARE(stitky[i].zaznam, i);
            QVERIFY2(qAbs(stitky[i].x - x) < 0.01 && qAbs(stitky[i].y - y) < 0.01,
                     qPrintable(QStringLiteral("label %1 at %2, %3").arg(i).arg(stitky[i].x).arg(stitky[i].y)));
            // The child is looked up by its record and not by its place in the list, so the check
            // does not depend on the order in which labels and children were put down.
            const auto dite = std::find_if(deti.begin(), deti.end(), [i](const Umisteni& u) { return u.zaznam == i; });
            QVERIFY(dite != deti.end());
            QVERIFY2(qAbs(dite->x - x) < 0.01 && qAbs(dite->y - (y + vyska)) < 0.01,
                     qPrintable(QStringLiteral("child of %1 at %2, %3").arg(i).arg(dite->x).arg(dite->y)));
        }
        QStringList telefony;
        for (int i = 0; i < 7; ++i) telefony << QStringLiteral("tel. %1").arg(600000000 + i);
        // The child reads the record of its own label, not that of the last label in the row.
        QCOMPARE(Texty(b.p, QStringLiteral("tel. ")), telefony);

        // A row whose labels fit the page but whose children do not starts on the next page,
        // whole: four rows of 240 units on a page of 1122, the fifth row on the second page.
        Zmeny vysoke = zmeny;
        // Changes the text to be put in by the second pair, so the rest of the template stays as
        // in the first part. Four rows of 240.31 reach 961.24. The labels of a fifth would end at
        // 1101.6, still on the sheet, but their children at 1201.6.
        vysoke[1].second.replace("Name=\"Pod\" Height=\"30\"", "Name=\"Pod\" Height=\"100\"");
        const Beh c = Spustit(Upravit(Sablona("stitky.fr3"), vysoke), kPole, Osoby({{QStringLiteral("Brno"), 20}}));
        QCOMPARE(c.p.stranky.size(), std::size_t(2));
        QList<Umisteni> druha;
        c.p.stranky[1].Projit([&](const Umisteni& u) { druha << u; });
        // Four rows of three hold labels 0 to 11, so eight labels and eight children remain.
        QCOMPARE(druha.size(), 16);  // labels 12..19 with their children
        for (int i = 0; i < 3; ++i) {
            // On the second page each label is followed by its own child, so labels have the even
            // places and children the odd ones. The labels start at 0 because this template has no
            // top margin.
            const Umisteni& stitek = druha[2 * i];
            const Umisteni& dite = druha[2 * i + 1];
            QCOMPARE(stitek.zaznam, 12 + i);
            QVERIFY(qAbs(stitek.x - i * sirka) < 0.01 && qAbs(stitek.y) < 0.01);
            QCOMPARE(dite.pas->jmeno, QStringLiteral("Pod"));
            QVERIFY(qAbs(dite.y - vyska) < 0.01);
        }
    }

    // Objects placed on the page outside any band print on every page at their place, beneath
    // the bands; a memo there reads the first record as a page header does. The older form
    // keeps a memo's text as Memo.Text.
    void objektyNaStrance() {
        const QByteArray sablona = Upravit(Sablona("zahlavi.fr3"), {{"  </TfrxReportPage>",
            "    <TfrxShapeView Name=\"Ramecek\" Left=\"0\" Top=\"0\" Width=\"718\" Height=\"1000\"/>\n"
            "    <TfrxMemoView Name=\"Razitko\" Left=\"500\" Top=\"900\" Width=\"200\" Height=\"20\" "
            "Text=\"Kopie [Page#] pro [frxUserDataSet1.&#34;Jméno&#34;]\"/>\n"
            "    <TfrxMemoView Name=\"Stare\" Left=\"0\" Top=\"950\" Width=\"200\" Height=\"20\" Memo.Text=\"Starý tvar\"/>\n"
            "  </TfrxReportPage>"}});
        const Beh b = Spustit(sablona, kPole, Osoby({{QStringLiteral("Brno"), 25}}));
        QCOMPARE(b.varovani, QStringList());
        QCOMPARE(b.p.stranky.size(), std::size_t{3});
        for (const PripravenaStranka& s : b.p.stranky) {
            // Rozbalene returns its vector by value. Taking a copy of the element keeps it after
            // that temporary is gone.
            const Umisteni prvni = s.Rozbalene().front();
            // The objects outside bands are laid out as one placement of a kind of its own. Being
            // first on the page, it is drawn first and so lies under the bands.
            QCOMPARE(prvni.pas->druh, DruhPasu::NaStrance);
            QCOMPARE(prvni.y, 10 * kMm);
            QCOMPARE(prvni.x, 0.0);
        }
        // The number goes up with the page, but the record stays the first one, although the later
        // pages begin with other records.
        QCOMPARE(Texty(b.p, QStringLiteral("Kopie")),
                 (QStringList{QStringLiteral("Kopie 1 pro Osoba 1"), QStringLiteral("Kopie 2 pro Osoba 1"), QStringLiteral("Kopie 3 pro Osoba 1")}));
        QCOMPARE(Texty(b.p, QStringLiteral("Starý")).size(), 3);
        // The bands are laid out as without the objects.
        const Beh bez = Spustit(Sablona("zahlavi.fr3"), kPole, Osoby({{QStringLiteral("Brno"), 25}}));
        QStringList stranky = Stranky(b.p);
        // The placement for the objects bears the page's name, Page1. With it taken out, what is
        // left must equal the layout of the plain template.
        for (QString& st : stranky) st.remove(QStringLiteral("Page1 "));
        QCOMPARE(stranky, Stranky(bez.p));
    }

    // A group header's ResetPageNumbers starts [Page] and [TotalPages] again on the page it
    // begins; [Page#] and [TotalPages#] count through the report.
    void noveCislovani() {
        // The reset is tried together with a new page for each group, and the page header shows
        // both ways of counting side by side.
        const QByteArray sablona = Upravit(Sablona("skupiny.fr3"), {
            {"StartNewPage=\"False\"", "StartNewPage=\"True\" ResetPageNumbers=\"True\""},
            {"Text=\"Strana [Page#] z [TotalPages#]\"", "Text=\"Strana [Page] z [TotalPages], list [Page#] z [TotalPages#]\""}});
        const Beh b = Spustit(sablona, kPole, Osoby({{QStringLiteral("Brno"), 60}, {QStringLiteral("Praha"), 1}}));
        QCOMPARE(b.varovani, QStringList());
        // Brno's 60 records take two pages and Praha's one a third. [TotalPages] is thus the
        // length of the group's own stretch, 2 and then 1, while the last two numbers run to 3.
        QCOMPARE(Texty(b.p, QStringLiteral("Strana")), (QStringList{QStringLiteral("Strana 1 z 2, list 1 z 3"),
                                                                   QStringLiteral("Strana 2 z 2, list 2 z 3"),
                                                                   QStringLiteral("Strana 1 z 1, list 3 z 3")}));
        // Without the reset both count alike.
        const Beh bez = Spustit(Upravit(Sablona("skupiny.fr3"), {{"Text=\"Strana [Page#] z [TotalPages#]\"", "Text=\"Strana [Page] z [TotalPages]\""}}),
                                kPole, Osoby({{QStringLiteral("Brno"), 60}, {QStringLiteral("Praha"), 1}}));
        // Here the groups also follow on without a new page, so the 61 records take two pages in
        // all.
        QCOMPARE(Texty(bez.p, QStringLiteral("Strana")), (QStringList{QStringLiteral("Strana 1 z 2"), QStringLiteral("Strana 2 z 2")}));
    }

    // KeepChild keeps a band with its child bands, KeepHeader a data band's header with its
    // first record, KeepFooter its footer with its last: what would be left alone at a page's
    // end moves to the next page with them. The page holds 1047 units.
    void drzetSpolu_data() {
        QTest::addColumn<QByteArray>("pasy");
        QTest::addColumn<QByteArray>("vlastnost");
        QTest::addColumn<QStringList>("bez");
        QTest::addColumn<QStringList>("s");
        // The word KEEP in these band texts marks the spot that the test replaces, once with
        // nothing and once with the attribute.
        const QByteArray data = "<TfrxMasterData Name=\"D\" Top=\"100\" DataSet=\"frxUserDataSet1\" DataSetName=\"frxUserDataSet1\" ";
        // A band with its child takes 150 units. Six pairs end at 900, a seventh D at 950 still
        // fits, but its child would end at 1050. Kept together, that D goes over to the second
        // page.
        QTest::newRow("KeepChild")
            << data + "Height=\"50\" Child=\"C\" KEEP/><TfrxChild Name=\"C\" Height=\"100\" Top=\"200\"/>" << QByteArray("KeepChild")
            << QStringList{"D C D C D C D C D C D C D", "C D C D C D C"} << QStringList{"D C D C D C D C D C D C", "D C D C D C D C"};
        // Ten records end at 1000 and leave no room for a footer of 100. The last record then
        // gives up its place to go with the footer.
        QTest::newRow("KeepFooter")
            << data + "Height=\"100\" KEEP/><TfrxFooter Name=\"F\" Height=\"100\" Top=\"300\"/>" << QByteArray("KeepFooter")
            << QStringList{"D×10", "F"} << QStringList{"D×9", "D F"};
        // A and H end at 1000, so the first record would not fit under its header. Moved to the
        // second page, H leaves room for nine records there and the tenth needs a third page.
        QTest::newRow("KeepHeader")
            << "<TfrxMasterData Name=\"A\" Height=\"900\" Top=\"0\" RowCount=\"1\"/><TfrxHeader Name=\"H\" Height=\"100\" Top=\"50\"/>" + data +
                   "Height=\"100\" KEEP/>" << QByteArray("KeepHeader")
            << QStringList{"A H", "D×10"} << QStringList{"A", "H D×9", "D"};
    }
    void drzetSpolu() {
        QFETCH(QByteArray, pasy);
        QFETCH(QByteArray, vlastnost);
        QFETCH(QStringList, bez);
        QFETCH(QStringList, s);
        const auto spustit = [&](const QByteArray& keep) {
            const QByteArray sablona = "<TfrxReport><TfrxReportPage Name=\"P\" PaperHeight=\"297\" TopMargin=\"10\" BottomMargin=\"10\">" +
                                       QByteArray(pasy).replace("KEEP", keep) + "</TfrxReportPage></TfrxReport>";
            return Stranky(Spustit(sablona, kPole, Osoby({{QStringLiteral("Brno"), 10}})).p);
        };
        // The run without the attribute shows that the bands do come apart by default, so the
        // other result is due to the attribute.
        QCOMPARE(spustit(QByteArray()), bez);
        QCOMPARE(spustit(vlastnost + "=\"True\""), s);
    }

    // FooterAfterEach: the data band's footer follows every record, its totals over that record.
    void patickaPoKazdem() {
        // The telephones are 600000000 plus the record's index, so the expression under SUM gives
        // just the index. A total then tells which records went into it.
        const auto spustit = [&](const QByteArray& vlastnost) {
            const QByteArray sablona =
                "<TfrxReport><TfrxReportPage Name=\"P\" PaperHeight=\"297\" TopMargin=\"10\" BottomMargin=\"10\">"
                "<TfrxMasterData Name=\"D\" Top=\"100\" Height=\"100\" DataSet=\"frxUserDataSet1\" DataSetName=\"frxUserDataSet1\" " +
                vlastnost + "/><TfrxFooter Name=\"F\" Height=\"100\" Top=\"300\"><TfrxMemoView Name=\"Soucet\" Width=\"300\" Height=\"20\" "
                "Text=\"celkem [COUNT(D)] [SUM(&#60;frxUserDataSet1.&#34;Telefon&#34;&#62; - 600000000)]\"/></TfrxFooter>"
                "</TfrxReportPage></TfrxReport>";
            return Spustit(sablona, kPole, Osoby({{QStringLiteral("Brno"), 10}}));
        };
        const Beh bez = spustit({});
        // Ten records of 100 units fill the page and the footer stands alone on the next one.
        QCOMPARE(Stranky(bez.p), (QStringList{"D×10", "F"}));
        // COUNT gives 10 and the indexes 0 to 9 add up to 45.
        QCOMPARE(Texty(bez.p, QStringLiteral("celkem")), QStringList{QStringLiteral("celkem 10 45")});
        const Beh po = spustit("FooterAfterEach=\"True\"");
        QCOMPARE(po.varovani, QStringList());
        // A record with its footer takes 200 units, so five pairs fit on a page.
        QCOMPARE(Stranky(po.p), (QStringList{"D F D F D F D F D F", "D F D F D F D F D F"}));
        QStringList kazdy;
        // The count goes back to 1 for each footer, and the sum is the index of its one record.
        for (int i = 0; i < 10; ++i) kazdy << QStringLiteral("celkem 1 %1").arg(i);
        QCOMPARE(Texty(po.p, QStringLiteral("celkem")), kazdy);
    }

    // A page of a data set prints once for each record: its title, page header and footer and
    // the objects on it read that record; the page numbers may start again for each.
    void strankaZaZaznam() {
        // The data set is named on the page itself, while the band Radky has none and prints two
        // rows by its RowCount. Records thus move on with the page and not with the band.
        const QByteArray sablona =
            "<TfrxReport><TfrxReportPage Name=\"Dopis\" DataSet=\"Customers\" DataSetName=\"Customers\" ResetPageNumbers=\"True\">"
            "<TfrxMemoView Name=\"Adresa\" Left=\"400\" Top=\"0\" Width=\"200\" Height=\"20\" Text=\"pro [Customers.&#34;Obec&#34;]\"/>"
            "<TfrxReportTitle Name=\"Titul\" Height=\"40\" Top=\"0\"><TfrxMemoView Name=\"Osloveni\" Width=\"300\" Height=\"20\" "
            "Text=\"Vážený [Customers.&#34;Jméno&#34;]\"/></TfrxReportTitle>"
            "<TfrxMasterData Name=\"Radky\" Height=\"20\" Top=\"60\" RowCount=\"2\"/>"
            "<TfrxPageFooter Name=\"Pata\" Height=\"20\" Top=\"100\"><TfrxMemoView Name=\"Strana\" Width=\"300\" Height=\"20\" "
            "Text=\"strana [Page] z [TotalPages] ([Customers.&#34;Telefon&#34;])\"/></TfrxPageFooter>"
            "</TfrxReportPage></TfrxReport>";
        const Beh b = Spustit(sablona, kPole, Osoby({{QStringLiteral("Brno"), 2}, {QStringLiteral("Praha"), 1}}));
        QCOMPARE(b.varovani, QStringList());
        // "Dopis" is the placement for the object outside the bands, named after the page, ahead
        // of the title.
        QCOMPARE(Stranky(b.p), (QStringList{"Dopis Titul Radky×2 Pata", "Dopis Titul Radky×2 Pata", "Dopis Titul Radky×2 Pata"}));
        QCOMPARE(Texty(b.p, QStringLiteral("Vážený")), (QStringList{"Vážený Osoba 1", "Vážený Osoba 2", "Vážený Osoba 3"}));
        QCOMPARE(Texty(b.p, QStringLiteral("pro")), (QStringList{"pro Brno", "pro Brno", "pro Praha"}));
        // Each record begins its page numbers anew and needs one page, so all three read 1 of 1.
        // The telephone shows that the page footer reads the record of its page too.
        QCOMPARE(Texty(b.p, QStringLiteral("strana")),
                 (QStringList{"strana 1 z 1 (600000000)", "strana 1 z 1 (600000001)", "strana 1 z 1 (600000002)"}));
        // No record: the page prints once, its fields empty.
        const Beh prazdny = Spustit(sablona, kPole, {});
        QCOMPARE(Texty(prazdny.p, QStringLiteral("Vážený")), QStringList{"Vážený "});
    }

    // EndlessHeight: the page grows with its bands, the footer right below them; a short one
    // keeps its paper's height; the PDF's page has that size.
    void nekonecnaStranka() {
        // The summary asks for the bottom of the page. On a page without a fixed end this must not
        // leave a gap, which the positions below check.
        const auto spustit = [&](int zaznamu) {
            const QByteArray sablona =
                "<TfrxReport><TfrxReportPage Name=\"P\" PaperHeight=\"297\" TopMargin=\"10\" BottomMargin=\"10\" EndlessHeight=\"True\">"
                "<TfrxMasterData Name=\"D\" Top=\"100\" Height=\"20\" DataSet=\"frxUserDataSet1\" DataSetName=\"frxUserDataSet1\"/>"
                "<TfrxReportSummary Name=\"S\" Top=\"200\" Height=\"30\" PrintAtBottom=\"True\"/>"
                "<TfrxPageFooter Name=\"F\" Height=\"40\" Top=\"300\"/></TfrxReportPage></TfrxReport>";
            return Spustit(sablona, kPole, Osoby({{QStringLiteral("Brno"), zaznamu}}));
        };
        const double okraj = 10 * kJednotekNaMm;
        const Beh dlouha = spustit(200);
        QCOMPARE(dlouha.varovani, QStringList());
        QCOMPARE(Stranky(dlouha.p), QStringList{"D×200 S F"});
        const std::vector<Umisteni> pasy = dlouha.p.stranky[0].Rozbalene();
        // 200 records of 20 units take 4000 and the summary 30, so the footer starts 4030 below
        // the top margin.
        QCOMPARE(pasy.back().y, okraj + 200 * 20 + 30);
        // The footer's 40 units and a margin at each end make up the rest, about 4145.6 units in
        // all on a single page.
        QCOMPARE(dlouha.p.stranky[0].Vyska(), okraj + 200 * 20 + 30 + 40 + okraj);
        const Beh kratka = spustit(3);
        QCOMPARE(Stranky(kratka.p), QStringList{"D×3 S F"});
        QCOMPARE(kratka.p.stranky[0].Vyska(), 297 * kJednotekNaMm);
        // The short page keeps the height of its paper, yet its footer still follows the last band
        // and does not go to the bottom of the sheet.
        QCOMPARE(kratka.p.stranky[0].Rozbalene().back().y, okraj + 3 * 20 + 30);

        QTemporaryDir slozka;
        const QString pdf = slozka.filePath(QStringLiteral("dlouha.pdf"));
        ExportovatPdf(dlouha.p, pdf, {});
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset
        // the search. The second number of the box is the height in points.
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                                              .match(QString::fromLatin1(f.readAll()));
        QVERIFY(m.hasMatch());
        // 4145.6 units × 72 / 96 are about 3109 points. The tolerance leaves room for rounding to
        // whole points in the file.
        QVERIFY2(std::abs(m.captured(2).toDouble() - dlouha.p.stranky[0].Vyska() * 72 / 96) < 1.5, qPrintable(m.captured(0)));
    }

    // OutlineText: the PDF's outline has an entry where each such band prints, opening its
    // page; the records beneath their group's.
    void osnovaPdf() {
        // The group's text is a bare field and the data band's one in angle brackets, so both ways
        // of writing an outline expression are tried.
        const QByteArray sablona =
            Upravit(Sablona("skupiny.fr3"), {{"Condition=", "OutlineText=\"frxUserDataSet1.&#34;Obec&#34;\" Condition="},
                                             {"RowCount=\"0\"", "RowCount=\"0\" OutlineText=\"&#60;frxUserDataSet1.&#34;Jméno&#34;&#62;\""}});
        const Beh b = Spustit(sablona, kPole, Osoby({{QStringLiteral("Brno"), 2}, {QStringLiteral("Praha"), 60}}));
        QCOMPARE(b.varovani, QStringList());
        QTemporaryDir slozka;
        const QString pdf = slozka.filePath(QStringLiteral("osnova.pdf"));
        ExportovatPdf(b.p, pdf, {});
        QCOMPARE(b.p.varovani, QStringList());
        QProcess xml;
        // The test needs the pdftohtml program on the machine. If it cannot be started, the wait
        // returns false and the test fails there.
        xml.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-stdout"), QStringLiteral("-i"), pdf});
        QVERIFY(xml.waitForFinished(60000));
        const QString vystup = QString::fromUtf8(xml.readAllStandardOutput());
        // The tool reports a damaged file structure on its error output and may still read the
        // file, so silence is part of the result.
        QCOMPARE(QString::fromUtf8(xml.readAllStandardError()), QString());  // no table to mend
        // The outline as "[item:page ...]", nested.
        QString osnova;
        // One pattern for the three marks that matter: a level opens, a level closes, an item with
        // its page and text. Walking the matches in order writes the tree as one line of text.
        static const QRegularExpression kZnacka(QStringLiteral("<outline>|</outline>|<item page=\"(\\d+)\">([^<]*)</item>"));
        for (auto i = kZnacka.globalMatch(vystup); i.hasNext();) {
            const QRegularExpressionMatch m = i.next();
            if (m.captured(0) == QLatin1String("<outline>")) osnova += QLatin1Char('[');
            else if (m.captured(0) == QLatin1String("</outline>")) osnova += QLatin1Char(']');
            else osnova += QStringLiteral("%1:%2 ").arg(m.captured(2), m.captured(1));
        }
        // The page each record prints on.
        QStringList stranky(63);
        // Projit visits the records of a run one by one, so each of the 62 records sets its own
        // entry. The page numbers count from 1, as in the outline.
        for (int s = 0; s < static_cast<int>(b.p.stranky.size()); ++s)
            b.p.stranky[static_cast<std::size_t>(s)].Projit([&](const Umisteni& u) {
                if (u.pas->jmeno == QLatin1String("MasterData1")) stranky[u.zaznam] = QString::number(s + 1);
            });
        // Brno and its two records are on page 1, and Praha's group starts there as well. The
        // bracket before the records opens the level below their group.
        QString cekano = QStringLiteral("[Brno:1 [Osoba 1:1 Osoba 2:1 ]Praha:1 [");
        for (int i = 2; i < 62; ++i) cekano += QStringLiteral("Osoba %1:%2 ").arg(i + 1).arg(stranky[i]);
        QCOMPARE(osnova, cekano + QStringLiteral("]]"));
        // Makes sure that the data reaches a second page. Otherwise an outline pointing everywhere
        // at page 1 would pass.
        QVERIFY(stranky[61] == QLatin1String("2"));
    }

    // A cross-tab over the table: a row a town, a column a category, each cell the sum of its
    // records' amounts (checked against sums made here), the totals of rows, columns and all;
    // COUNT, and a table wider than the page in parts with their headers. Memory holds cells.
    void krizovaTabulka() {
        // Packs the cross-tab's settings as the template keeps them: a name with its length before
        // it, a tag byte, the length of the markup in four bytes, then the markup, all written as
        // capital hexadecimal digits. The argument names the function for the cells.
        const auto propData = [](const QByteArray& funkce) {
            const QByteArray znacky = "<cross><cellmemos><TfrxMemoView Left=\"0\" Top=\"0\" Width=\"60\" Height=\"20\" Text=\"0\" "
                                      "DisplayFormat.Kind=\"fkNumeric\" DisplayFormat.FormatStr=\"%2.2n\"/></cellmemos>"
                                      "<columntotalmemos><TfrxMemoView Tag=\"300\" Width=\"60\" Height=\"20\" Text=\"Součet\"/></columntotalmemos>"
                                      "<cellfunctions><item " + funkce + "/></cellfunctions><columnsort><item 1/></columnsort></cross>";
            QByteArray b;
            b += char(5);
            b += "Memos";
            b += char(0x0A);
            // The lowest byte goes first. A length of 300, hexadecimal 012C, becomes 2C 01 00 00.
            for (int i = 0; i < 4; ++i) b += char((znacky.size() >> (8 * i)) & 0xFF);
            return (b + znacky).toHex().toUpper();
        };
        // The cross-tab stands on the page beside the title, outside the bands, and names its data
        // set itself. The function and the field for columns are what the cases below vary.
        const auto sablona = [&](const QByteArray& funkce, const QByteArray& sloupce) {
            return "<TfrxReport><TfrxReportPage Name=\"P\" LeftMargin=\"10\" RightMargin=\"10\" TopMargin=\"10\" BottomMargin=\"10\">"
                   "<TfrxReportTitle Name=\"T\" Height=\"20\" Top=\"0\"><TfrxMemoView Name=\"Nadpis\" Width=\"300\" Height=\"20\" Text=\"Tržby\"/>"
                   "</TfrxReportTitle><TfrxDBCrossView Name=\"Kriz\" Left=\"0\" Top=\"40\" Width=\"200\" Height=\"100\" "
                   "DataSet=\"Prodeje\" DataSetName=\"Prodeje\" RowFields.Text=\"Obec\" ColumnFields.Text=\"" + sloupce +
                   "\" CellFields.Text=\"Částka\" PropData=\"" + propData(funkce) + "\"/></TfrxReportPage></TfrxReport>";
        };
        // Records: towns × categories with amounts i * 10,5; Praha has no category C.
        const QStringList pole{QStringLiteral("Obec"), QStringLiteral("Kategorie"), QStringLiteral("Částka")};
        QList<QStringList> zaznamy;
        std::map<std::pair<QString, QString>, double> soucty;
        std::map<std::pair<QString, QString>, int> pocty;
        const QStringList obce{QStringLiteral("Brno"), QStringLiteral("Praha"), QStringLiteral("Ústí")};
        // The town goes by i % 3 and the category by (i / 3) % 3, so the nine pairs take turns.
        // Leaving out Praha with C drops i = 7, 16, 25, 34, 43 and 52, and 54 records remain.
        for (int i = 0; i < 60; ++i) {
            const QString obec = obce[i % 3], kategorie = QString(QLatin1Char('A' + (i / 3) % 3));
            if (obec == QLatin1String("Praha") && kategorie == QLatin1String("C")) continue;
            zaznamy << QStringList{obec, kategorie, QString::number(i * 10.5, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))};
            // The sums are gathered in the same pass that makes the records, without any help from
            // the report, so they are an independent check.
            soucty[{obec, kategorie}] += i * 10.5;
            ++pocty[{obec, kategorie}];
        }
        // The same form as the cells' %2.2n gives: two decimals, with the Czech decimal comma and
        // thousands separator.
        const auto cislo = [](double v) { return QLocale(QLocale::Czech).toString(v, 'f', 2); };
        // Builds the printed table again from the positions of its texts. Cells with the same page
        // and rounded top make a row, and their rounded left edge orders them in it. The sorted
        // maps give the rows in reading order. The title's memo is left out by its name.
        const auto mrizka = [](const PripravenaSestava& p) {
            QStringList radky;
            for (int s = 0; s < static_cast<int>(p.stranky.size()); ++s) {
                std::map<std::pair<int, int>, std::map<int, QString>> podle;
                ProObjektyStranky(p, s, [&](const ObjektNaStrance& o) {
                    if (o.memo && o.memo->jmeno != QLatin1String("Nadpis")) podle[{s, qRound(o.obdelnik.top())}][qRound(o.obdelnik.left())] = o.text;
                });
                for (const auto& [misto, bunky] : podle) {
                    QStringList t;
                    for (const auto& [x, text] : bunky) t << text;
                    radky << t.join(QLatin1String(" | "));
                }
            }
            return radky;
        };
        const Beh soucet = Spustit(sablona("1", "Kategorie"), pole, zaznamy);
        QCOMPARE(soucet.varovani, QStringList());
        // Columns sorted descending, as the template asks; the totals last.
        QStringList cekano{QStringLiteral("C | B | A | Součet")};
        double celkem = 0;
        std::map<QString, double> zaKategorii;
        for (const QString& obec : obce) {
            QStringList r{obec};
            double radek = 0;
            for (const QString& kat : {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}) {
                const auto i = soucty.find({obec, kat});
                // A pair without records must print as an empty cell and not as zero, which would
                // claim a sum.
                r << (i == soucty.end() ? QString() : cislo(i->second));
                // The comma makes both additions one statement, so both depend on the condition.
                if (i != soucty.end()) radek += i->second, zaKategorii[kat] += i->second;
            }
            r << cislo(radek);
            celkem += radek;
            cekano << r.join(QLatin1String(" | "));
        }
        cekano << QStringLiteral("Celkem | %1 | %2 | %3 | %4").arg(cislo(zaKategorii["C"]), cislo(zaKategorii["B"]), cislo(zaKategorii["A"]), cislo(celkem));
        QCOMPARE(mrizka(soucet.p), cekano);

        // Two levels of rows: the totals of the whole, no subtotals, and that is said.
        const Beh urovne = Spustit(Upravit(sablona("1", "Kategorie"), {{"RowFields.Text=\"Obec\"", "RowFields.Text=\"Obec&#13;&#10;Kategorie\""}}),
                                   pole, zaznamy);
        QCOMPARE(urovne.varovani, QStringList{QStringLiteral("Křížová tabulka Kriz: mezisoučty vnořených úrovní se netisknou, jen celkové součty.")});
        // The totals at the bottom do not change when the rows are divided further, so the last
        // row is the same as before.
        QCOMPARE(mrizka(urovne.p).last(), cekano.last());

        const Beh pocet = Spustit(sablona("5", "Kategorie"), pole, zaznamy);
        // Row 2 is Praha, after the headings and Brno. It has seven records each in B and A, so
        // the expected row is an empty C, 7, 7 and a total of 14.
        QCOMPARE(mrizka(pocet.p).at(2), QStringLiteral("Praha |  | %1 | %2 | %3")
                                            .arg(pocty[{QStringLiteral("Praha"), QStringLiteral("B")}])
                                            .arg(pocty[{QStringLiteral("Praha"), QStringLiteral("A")}])
                                            .arg(pocty[{QStringLiteral("Praha"), QStringLiteral("A")}] + pocty[{QStringLiteral("Praha"), QStringLiteral("B")}]));

        // A column a record's amount: wider than the page, in parts, each with its headers and
        // the row headers; the row of totals closes each part.
        const Beh siroka = Spustit(sablona("1", "Částka"), pole, zaznamy);
        // The amounts are all different, so there are 54 columns. At 60 units each they take 3240
        // units, several times the width of the page.
        const QStringList radky = mrizka(siroka.p);
        // A row that begins neither with the word for the total nor with a town is a row of column
        // headings. Their number is the number of parts.
        const qsizetype hlavicek = std::count_if(radky.begin(), radky.end(), [&](const QString& r) {
            return !r.startsWith(QLatin1String("Celkem")) && std::none_of(obce.begin(), obce.end(), [&](const QString& o) { return r.startsWith(o); });
        });
        QVERIFY2(hlavicek >= 3, qPrintable(radky.join(QLatin1Char('\n'))));
        // As many rows of totals as rows of headings means that no part is left open.
        QCOMPARE(std::count_if(radky.begin(), radky.end(), [](const QString& r) { return r.startsWith(QLatin1String("Celkem")); }), hlavicek);
        // The total of all comes at the far right of the last part.
        QVERIFY(radky.last().endsWith(cislo(celkem)));
    }

    // A chart of the table: a bar a record (its height its amount), a line of fixed values, a
    // pie of the same records; its title and legend; the HTML draws the same shapes as SVG.
    void graf() {
        // A Delphi component stream as the format keeps a chart: short strings, tagged values.
        const auto kratky = [](const QByteArray& s) { return char(s.size()) + s; };
        // A text is a tag byte, its length in four bytes from the lowest and its UTF-16 units. The
        // length counts units, not bytes, so "Plán" gives 4 followed by 8 bytes. The units are
        // copied as they lie in memory, so the machine has to store the lower byte first.
        const auto text = [&](const QString& s) {
            const QByteArray u(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
            QByteArray b("\x12");
            for (int i = 0; i < 4; ++i) b += char((s.size() >> (8 * i)) & 0xFF);
            return b + u;
        };
        const auto delka4 = [](const QByteArray& b) {
            QByteArray d;
            for (int i = 0; i < 4; ++i) d += char((b.size() >> (8 * i)) & 0xFF);
            return d;
        };
        // Writes the chart component with its title, then the series as its children, then a
        // second value with the data for them in the same order. The zero bytes that close a list,
        // the properties and the children are given as characters, since a string literal "\x00"
        // is empty and would append nothing.
        const auto propData = [&](const QByteArray& rady, const QByteArray& data) {
            const QByteArray graf = "TPF0" + kratky("TChart") + kratky("Chart") + kratky("Title.Text.Strings") + '\x01' + text(QStringLiteral("Tržby")) +
                                    '\x00' + '\x00' + rady + '\x00';
            return (kratky("Chart") + '\x0A' + delka4(graf) + graf + kratky("SeriesData") + '\x01' + data + '\x00').toHex().toUpper();
        };
        // A series is a component of the given class with its title as its one property. The two
        // zero bytes end its properties and its list of children.
        const auto rada = [&](const QByteArray& trida, const QString& nazev) {
            return kratky(trida) + kratky("Series") + kratky("Title") + text(nazev) + '\x00' + '\x00';
        };
        // One item of the series data: a mark for its start, pairs of name and text, and a zero
        // byte after the last pair.
        const auto polozka = [&](const QList<QPair<QByteArray, QString>>& v) {
            QByteArray b("\x01");
            for (const auto& [k, h] : v) b += kratky(k) + text(h);
            return b + '\x00';
        };
        const QByteArray zDat = polozka({{"DataSetName", QStringLiteral("Prodeje")}, {"XSource", QStringLiteral("Prodeje.\"Obec\"")},
                                         {"YSource", QStringLiteral("Prodeje.\"Částka\"")}});
        // The chart is in the title. The data band below has no height and is there to make
        // Prodeje the table of the report.
        const auto sablona = [&](const QByteArray& pd) {
            return "<TfrxReport><TfrxReportPage Name=\"P\" LeftMargin=\"0\" TopMargin=\"0\"><TfrxReportTitle Name=\"T\" Height=\"320\">"
                   "<TfrxChartView Name=\"Graf1\" Width=\"500\" Height=\"300\" PropData=\"" + pd + "\"/></TfrxReportTitle>"
                   "<TfrxMasterData Name=\"D\" Height=\"0\" Top=\"400\" DataSet=\"Prodeje\" DataSetName=\"Prodeje\"/></TfrxReportPage></TfrxReport>";
        };
        const QStringList pole{QStringLiteral("Obec"), QStringLiteral("Částka")};
        const QList<QStringList> zaznamy{{QStringLiteral("Brno"), QStringLiteral("100")}, {QStringLiteral("Praha"), QStringLiteral("300")},
                                         {QStringLiteral("Ostrava"), QStringLiteral("150,5")}};
        // The items of the series data match the series by position: the bars read the records and
        // the line its three fixed values.
        const Beh b = Spustit(sablona(propData(rada("TBarSeries", QStringLiteral("Částky")) + rada("TLineSeries", QStringLiteral("Plán")),
                                               zDat + polozka({{"DataType", QStringLiteral("dtFixedData")}, {"XValues", QStringLiteral("a;b;c")},
                                                               {"YValues", QStringLiteral("50;60;70")}}))),
                              pole, zaznamy);
        QCOMPARE(b.varovani, QStringList());
        const Graf& g = *b.sestava->Najit<Graf>(QStringLiteral("Graf1"));
        QCOMPARE(g.titulek, QStringLiteral("Tržby"));
        QCOMPARE(g.rady.size(), std::size_t{2});
        const std::vector<Umisteni> pasy = b.p.stranky[0].Rozbalene();
        const std::vector<TvarGrafu> tvary = NakreslitGraf(b.p, g, QRectF(0, 0, 500, 300), pasy[0], 0);
        std::vector<double> vysky;
        QStringList texty;
        int car = 0;
        for (const TvarGrafu& t : tvary) {
            // Picks out the bars among the rectangles: filled and outlined, and wider than 20
            // units, so that small boxes and the areas without a fill are not counted.
            if (t.druh == TvarGrafu::Druh::Obdelnik && t.vypln.isValid() && t.tah.isValid() && t.obdelnik.width() > 20) vysky.push_back(t.obdelnik.height());
            if (t.druh == TvarGrafu::Druh::Text) texty << t.text;
            // A line through three points is a path of three elements, one move and two lines.
            if (t.druh == TvarGrafu::Druh::Cesta) car += t.cesta.elementCount() == 3;
        }
        QCOMPARE(vysky.size(), std::size_t{3});
        // The heights are compared with each other because the scale depends on the axis. 300 /
        // 100 gives 3 and 150.5 / 100 gives 1.505, which also needs bars that start at zero.
        QVERIFY(std::abs(vysky[1] / vysky[0] - 3.0) < 0.01 && std::abs(vysky[2] / vysky[0] - 1.505) < 0.01);
        for (const char* t : {"Tržby", "Částky", "Plán", "Brno", "Praha", "Ostrava"}) QVERIFY2(texty.contains(QString::fromUtf8(t)), t);
        QCOMPARE(car, 1);

        const Beh kolac = Spustit(sablona(propData(rada("TPieSeries", QStringLiteral("Podíl")), zDat)), pole, zaznamy);
        int vysecu = 0;
        for (const TvarGrafu& t : NakreslitGraf(kolac.p, *kolac.sestava->Najit<Graf>(QStringLiteral("Graf1")), QRectF(0, 0, 500, 300), pasy[0], 0))
            vysecu += t.druh == TvarGrafu::Druh::Cesta;
        // In the pie the paths are its sectors, one for each of the three records.
        QCOMPARE(vysecu, 3);

        const QString obsah = Html(b.p);
        QVERIFY(obsah.contains(QStringLiteral(">Tržby</text>")) && obsah.contains(QStringLiteral(">Ostrava</text>")));
        // The HTML must have at least the path of the line, and five rectangles, the three bars
        // among them.
        QVERIFY(obsah.count(QStringLiteral("<path ")) >= 1 && obsah.count(QStringLiteral("<rect ")) >= 5);
        // Values near the largest number leave no axis: the chart is drawn without one, at once.
        const Beh obri = Spustit(sablona(propData(rada("TBarSeries", QStringLiteral("Obří")),
                                                  polozka({{"DataType", QStringLiteral("dtFixedData")}, {"XValues", QStringLiteral("a;b")},
                                                           {"YValues", QStringLiteral("16") + QString(307, QLatin1Char('0')) + QStringLiteral(";1")}}))),
                                 pole, zaznamy);
        // The value is 16 and 307 zeros, 1.6e308, where a double ends at about 1.8e308. A step or
        // an end of the axis above it can overflow to infinity, so the drawing has to come to an
        // end and return shapes even so.
        QVERIFY(!NakreslitGraf(obri.p, *obri.sestava->Najit<Graf>(QStringLiteral("Graf1")), QRectF(0, 0, 500, 300), pasy[0], 0).empty());
        // A series filled by the script is told.
        const Beh prazdny = Spustit(sablona(propData(rada("TBarSeries", QStringLiteral("Nic")), {})), pole, zaznamy);
        // The series has a name but no item of data. The message comes with building the report,
        // before anything is drawn.
        QCOMPARE(prazdny.varovani, QStringList{QStringLiteral("Graf Graf1: řada Nic nemá odkud brát hodnoty (plní ji skript), zůstane prázdná.")});
    }

    // A page for a dot-matrix printer prints as fixed-pitch text; a dialog page is passed over.
    void jehlickovaStranka() {
        // The sizes fit a character grid: 9,6 units is 96 / 10, the width of one character at ten
        // to the inch.
        const QByteArray sablona =
            "<TfrxReport><TfrxDialogPage Name=\"Dotaz\"/>"
            "<TfrxDMPPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\" LeftMargin=\"0\" TopMargin=\"0\">"
            "<TfrxMasterData Name=\"MasterData1\" Height=\"18,1052\" Top=\"20\" DataSet=\"Zakaznici\" DataSetName=\"Zakaznici\">"
            "<TfrxDMPMemoView Name=\"Jmeno\" Left=\"9,6\" Top=\"0\" Width=\"240\" Height=\"18,1052\" FontStyle=\"1\" "
            "Memo.Text=\"[Zakaznici.&#34;Jméno&#34;]\"/></TfrxMasterData></TfrxDMPPage></TfrxReport>";
        const Beh b = Spustit(sablona, kPole, Osoby({{QStringLiteral("Brno"), 3}}));
        QCOMPARE(b.varovani, (QStringList{QStringLiteral("Dialogová stránka Dotaz se přeskakuje (dialogy předlohy se nezobrazují)."),
                                          QStringLiteral("Stránka Page1 je pro jehličkovou tiskárnu; tiskne se jako text pevné šířky (10 znaků na palec).")}));
        QCOMPARE(Texty(b.p, QStringLiteral("Osoba")).size(), 3);
        const auto* memo = b.sestava->Najit<Memo>(QStringLiteral("Jmeno"));
        QVERIFY(memo);
        // FontStyle 1 must give bold and leave italic off, so both are checked.
        QVERIFY(memo->pismo.bold());
        QVERIFY(!memo->pismo.italic());
        QCOMPARE(memo->pismo.family(), QStringLiteral("Courier New"));
        // A character of Courier New is 0.6 of the font size wide, and 0.6 × 16 = 9.6 units, the
        // step of the grid.
        QCOMPARE(memo->pismo.pixelSize(), 16);
    }

    // A template made for another program names its data set as that did: the set of its first
    // master data band is the table whatever its name, fields match by name, else without case
    // and diacritics; what the table cannot feed prints empty and is named once.
    void vazbaDat() {
        const Obce obce{{QStringLiteral("Brno"), 2}, {QStringLiteral("Praha"), 1}};
        const QByteArray puvodni = Sablona("skupiny.fr3");
        const Beh vzor = Spustit(puvodni, kPole, Osoby(obce));
        QCOMPARE(vzor.varovani, QStringList());
        // The result with the known name of the data set is the model for the renamed templates
        // below.
        const QStringList osoby = Texty(vzor.p, QStringLiteral("Osoba"));
        QCOMPARE(osoby.size(), 3);
        // One of the names has a blank in it, which must neither end the name early in a condition
        // nor in a field of a text.
        for (const QByteArray& jmeno : {QByteArray("Customers"), QByteArray("frxDBDataset1"), QByteArray("Moje adresy")}) {
            const Beh b = Spustit(Upravit(puvodni, {{"frxUserDataSet1", jmeno}}), kPole, Osoby(obce));
            QCOMPARE(b.varovani, QStringList());
            QCOMPARE(Texty(b.p, QStringLiteral("Osoba")), osoby);
            QCOMPARE(Rozsahy(b.p, QStringLiteral("GroupHeader1")), Rozsahy(vzor.p, QStringLiteral("GroupHeader1")));
        }
        // Fields by another case and without diacritics; one the table lacks (read twice), one
        // of another data set, a second master band on that set and a detail band of a third.
        const QByteArray jina = Upravit(puvodni, {
            {"frxUserDataSet1", "Customers"},
            {"[Customers.&#34;Jméno&#34;]", "[Customers.&#34;JMENO&#34;][Customers.&#34;Email&#34;]"},
            {"[Customers.&#34;Telefon&#34;]", "[customers.&#34;telefon&#34;][Orders.&#34;Cislo&#34;][Customers.&#34;Email&#34;]"},
            {"  </TfrxReportPage>", "    <TfrxMasterData Name=\"Objednavky\" Height=\"20\" Left=\"0\" Top=\"300\" Width=\"718\" "
                                  "DataSet=\"Orders\" DataSetName=\"Orders\"/>\n"
                                  "    <TfrxDetailData Name=\"Polozky\" Height=\"20\" Left=\"0\" Top=\"330\" Width=\"718\" "
                                  "DataSet=\"Items\" DataSetName=\"Items\"/>\n  </TfrxReportPage>"}});
        const Beh b = Spustit(jina, kPole, Osoby(obce));
        // Email and Orders are each read in more than one place and still told once. The detail
        // band is named first, as it is dropped while the template is read, before the data is
        // bound.
        QCOMPARE(b.varovani, (QStringList{QStringLiteral("Pás Polozky (TfrxDetailData) s datovou sadou „Items“ se přeskakuje."),
                                          QStringLiteral("Pás Objednavky: datová sada „Orders“ není tabulkou sestavy, pás se netiskne."),
                                          QStringLiteral("Pole „Email“ v tabulce není."),
                                          QStringLiteral("Datová sada „Orders“ není tabulkou sestavy, její pole zůstanou prázdná.")}));
        QCOMPARE(Texty(b.p, QStringLiteral("Osoba")), osoby);
        // The telephone is found through a reference written in small letters, and the empty
        // fields after it leave its text as it was.
        QCOMPARE(Texty(b.p, QStringLiteral("60000000")).size(), 3);
        // The second master band prints nothing at all, not even empty rows.
        QCOMPARE(Rozsahy(b.p, QStringLiteral("Objednavky")), QStringList());
        // What could not be bound was told when the report was built, so the layout has nothing to
        // add.
        QCOMPARE(b.p.varovani, QStringList());
    }

    // A picture whose file a data field or a file link names: looked for in the data file's
    // folder, then in the template's; only files of this computer; each failure told once per
    // object and kind; a file drawn again is decoded once.
    void obrazkyZeSouboru() {
        QTemporaryDir koren;
        QVERIFY(QDir(koren.path()).mkpath(QStringLiteral("data/obr")) && QDir(koren.path()).mkpath(QStringLiteral("sablony")));
        const QString data = koren.filePath(QStringLiteral("data")), sablony = koren.filePath(QStringLiteral("sablony"));
        // QVERIFY leaves just this lambda when it fails. The failure is recorded, but the test
        // goes on after the call.
        const auto ulozit = [](const QString& cesta, QColor barva) {
            QImage obraz(8, 4, QImage::Format_RGB32);
            obraz.fill(barva);
            QVERIFY(obraz.save(cesta, "PNG"));
        };
        // Every picture has a colour of its own, so a pixel of what was drawn tells which file it
        // came from.
        ulozit(data + QStringLiteral("/a.png"), Qt::red);
        ulozit(data + QStringLiteral("/obr/b.png"), Qt::blue);
        ulozit(sablony + QStringLiteral("/c.png"), Qt::green);
        ulozit(sablony + QStringLiteral("/logo.png"), Qt::yellow);
        QFile text(data + QStringLiteral("/text.png"));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("no picture") > 0);
        // Closing the file writes out its contents before the report reads it.
        text.close();
        const QByteArray sablona =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport><TfrxReportPage Name=\"Page1\">"
            "<TfrxReportTitle Name=\"Titul\" Height=\"20\" Top=\"0\" Width=\"700\">"
            "<TfrxPictureView Name=\"Logo\" Left=\"0\" Top=\"0\" Width=\"16\" Height=\"8\" FileLink=\"logo.png\"/></TfrxReportTitle>"
            "<TfrxMasterData Name=\"Radky\" Height=\"20\" Top=\"40\" Width=\"700\" DataSet=\"Customers\" DataSetName=\"Customers\">"
            "<TfrxMemoView Name=\"Nazev\" Left=\"40\" Top=\"0\" Width=\"300\" Height=\"20\" Text=\"[Customers.&#34;Obrazek&#34;]\"/>"
            "<TfrxPictureView Name=\"Foto\" Left=\"0\" Top=\"0\" Width=\"16\" Height=\"8\" DataField=\"Obrazek\" DataSetName=\"Customers\"/>"
            "</TfrxMasterData></TfrxReportPage></TfrxReport>";
        // In turn: a file in the data folder, one in a folder below it written with a backslash,
        // one that is in the template's folder alone, no name, a file that does not exist, a web
        // address, a network share, a file that is no picture, a full path, a file address, and
        // the first name again.
        const QStringList hodnoty{QStringLiteral("a.png"), QStringLiteral("obr\\b.png"), QStringLiteral("c.png"), QString(),
                                  QStringLiteral("chybi.png"), QStringLiteral("http://example.com/a.png"),
                                  QStringLiteral("\\\\server\\share\\a.png"), QStringLiteral("text.png"),
                                  data + QStringLiteral("/obr/b.png"), QStringLiteral("file://") + data + QStringLiteral("/a.png"),
                                  QStringLiteral("a.png")};
        QList<QStringList> zaznamy;
        for (const QString& h : hodnoty) zaznamy << QStringList{h};
        // The data folder stands before the template's folder, which makes it the first to be
        // searched.
        const Beh b = Spustit(sablona, {QStringLiteral("Obrazek")}, zaznamy, {data, sablony});
        QCOMPARE(b.varovani, QStringList());
        // What each drawn copy shows: the colour of its picture and the file it came from.
        QStringList ukazano;
        ProObjektyStranky(b.p, 0, [&](const ObjektNaStrance& o) {
            const auto* obr = dynamic_cast<const Obrazek*>(o.objekt);
            if (!obr) return;
            // A picture that was not loaded is null and has no pixel to read, so it gets a dash
            // below.
            const QRgb bod = obr->obraz.isNull() ? 0 : obr->obraz.pixel(0, 0);
            ukazano << (obr->obraz.isNull() ? QStringLiteral("-")
                                            : QStringLiteral("%1 %2").arg(QColor(bod).name(), QDir(koren.path()).relativeFilePath(obr->soubor)));
        });
        // The logo of the title comes first, then the eleven records. The five dashes are the
        // empty name and the four that cannot be shown; the record's own text prints in any case.
        QCOMPARE(ukazano, (QStringList{"#ffff00 sablony/logo.png", "#ff0000 data/a.png", "#0000ff data/obr/b.png",
                                        "#00ff00 sablony/c.png", "-", "-", "-", "-", "-", "#0000ff data/obr/b.png",
                                        "#ff0000 data/a.png", "#ff0000 data/a.png"}));
        const QString hledano = TextDoZpravy(data + QStringLiteral(", ") + sablony);
        // Three messages for four failures. The network share is refused on the same ground as the
        // web address, and that was already told for this object. An empty name is no failure and
        // gives no message.
        QCOMPARE(b.p.varovani,
                 (QStringList{QStringLiteral("Objekt Foto: soubor obrázku „chybi.png“ nebyl nalezen (hledán ve složkách %1).").arg(hledano),
                              QStringLiteral("Objekt Foto: obrázek „http://example.com/a.png“ není soubor na tomto počítači; čtou se jen místní soubory."),
                              QStringLiteral("Objekt Foto: soubor „text.png“ není obrázek, který lze zobrazit.")}));
        // Four files for seven pictures shown: the first is used by three records and the blue one
        // by two, by different spellings of the path.
        QCOMPARE(b.sestava->obrazkyZeSouboru->Dekodovani(), 4);
        // The HTML export holds each file's picture once and shows it where the page does.
        const QString obsah = Html(b.p);
        QCOMPARE(obsah.count(QStringLiteral("data:image/png")), 4);
        // Seven boxes: the logo and the six records whose picture was found.
        QCOMPARE(obsah.count(QStringLiteral("<div class=\"o")), 7);
    }

    // Any expression as a group's condition: the group breaks where its text changes. One that
    // cannot be evaluated is told once by the band's name and the group stops breaking.
    void podminkySkupin_data() {
        QTest::addColumn<QByteArray>("podminka");
        QTest::addColumn<QStringList>("skupiny");
        QTest::addColumn<QStringList>("varovani");
        QTest::addColumn<QStringList>("priNacteni");
        // Makes a row from plain values. An empty message becomes an empty list, since a list with
        // one empty string would not equal a list of no warnings.
        const auto radek = [](const char* nazev, const char* podminka, const QStringList& skupiny, const QString& varovani = {},
                              const QStringList& priNacteni = {}) {
            QTest::newRow(nazev) << QByteArray(podminka) << skupiny << (varovani.isEmpty() ? QStringList() : QStringList{varovani})
                                 << priNacteni;
        };
        // Towns: Brno, Brno, BRNO, Brno-venkov, Praha, Praha.
        radek("bare field", "frxUserDataSet1.&#34;Obec&#34;", {"0-1", "2-2", "3-3", "4-5"});
        // The brackets must not change the result. Brno, BRNO and Brno-venkov are three different
        // texts, so the letters' case and the ending both break the group.
        radek("field in square brackets", "[&lt;frxUserDataSet1.&#34;Obec&#34;&gt;]", {"0-1", "2-2", "3-3", "4-5"});
        // A data set's name may hold blanks: read as a field at load time as in the layout.
        radek("field of another data set", "Moje data.&#34;Obec&#34;", {"0-5"}, {},
              {QStringLiteral("Datová sada „Moje data“ není tabulkou sestavy, její pole zůstanou prázdná.")});
        // In capitals the first three records are alike, and the group breaks at Brno-venkov.
        radek("UpperCase", "UpperCase(&lt;frxUserDataSet1.&#34;Obec&#34;&gt;)", {"0-2", "3-3", "4-5"});
        // The first four capital letters are BRNO for four records and PRAH for the last two.
        radek("Copy of UpperCase", "Copy(UpperCase(&lt;frxUserDataSet1.&#34;Obec&#34;&gt;),1,4)", {"0-3", "4-5"});
        // The names are all different, so the joined text changes with each record.
        radek("two fields joined", "&lt;frxUserDataSet1.&#34;Obec&#34;&gt; + &lt;frxUserDataSet1.&#34;Jméno&#34;&gt;",
              {"0-0", "1-1", "2-2", "3-3", "4-4", "5-5"});
        // The condition gives a truth value. Brno and BRNO have four letters, which is not more
        // than 4, so the value turns at Brno-venkov and stays the same for Praha.
        radek("comparison", "Length(&lt;frxUserDataSet1.&#34;Obec&#34;&gt;) &gt; 4", {"0-2", "3-5"});
        // A failure on record 0 leaves no value to compare, and all six records form a single
        // group.
        radek("fails on the first record", "StrToInt(&lt;frxUserDataSet1.&#34;Obec&#34;&gt;)", {"0-5"},
              "Pás GroupHeader1: podmínku skupiny „StrToInt(<frxUserDataSet1.\"Obec\">)“ nelze vyhodnotit "
              "(funkce StrToInt: „Brno“ není celé číslo), skupina se nedělí.");
        // The first three values work: records 0-1, 2 and 3 are told apart. At Praha the division
        // fails, no further break is made, and the group begun at record 3 takes in 4 and 5. It
        // also shows that IIF works out the chosen branch alone, or 1 / 0 would fail on the first
        // record.
        radek("fails later: no break from there", "IIF(&lt;frxUserDataSet1.&#34;Obec&#34;&gt; = 'Praha', 1 / 0, &lt;frxUserDataSet1.&#34;Obec&#34;&gt;)",
              {"0-1", "2-2", "3-5"},
              "Pás GroupHeader1: podmínku skupiny „IIF(<frxUserDataSet1.\"Obec\"> = 'Praha', 1 / 0, <frxUserDataSet1.\"Obec\">)“ "
              "nelze vyhodnotit (dělení nulou), skupina se nedělí.");
        // A function that does not exist is treated as a failed evaluation, not as an error in
        // reading the template.
        radek("unknown function", "Zkratit(&lt;frxUserDataSet1.&#34;Obec&#34;&gt;)", {"0-5"},
              "Pás GroupHeader1: podmínku skupiny „Zkratit(<frxUserDataSet1.\"Obec\">)“ nelze vyhodnotit "
              "(neznámá funkce „Zkratit“), skupina se nedělí.");
    }
    void podminkySkupin() {
        QFETCH(QByteArray, podminka);
        QFETCH(QStringList, skupiny);
        QFETCH(QStringList, varovani);
        QFETCH(QStringList, priNacteni);
        // The search text includes the bare condition of the template, so the first case puts the
        // same text back.
        const QByteArray sablona = Upravit(Sablona("skupiny.fr3"), {{"Condition=\"frxUserDataSet1.&#34;Obec&#34;\"", "Condition=\"" + podminka + "\""}});
        const Obce obce{{QStringLiteral("Brno"), 2}, {QStringLiteral("BRNO"), 1}, {QStringLiteral("Brno-venkov"), 1}, {QStringLiteral("Praha"), 2}};
        const Beh b = Spustit(sablona, kPole, Osoby(obce));
        // Two lists are told apart: what was known when the report was built, here a data set that
        // is not the table, and below what came up in the layout.
        QCOMPARE(b.varovani, priNacteni);
        QCOMPARE(Rozsahy(b.p, QStringLiteral("GroupHeader1")), skupiny);
        QCOMPARE(b.p.varovani, varovani);
        // The check before the preview tries the first record only.
        const bool prvniSelze = skupiny.size() == 1;
        QCOMPARE(ProveritVyrazy(*b.sestava, b.p.cas), prvniSelze ? varovani : QStringList());
    }

    // Fields in the page header, a data header and the title's child read the first record; in
    // footers there is none. With no records they are empty.
    void prvniZaznamVHlavickach() {
        // One field each in the page header, in the data header inside a function, and in the data
        // footer, so that all three kinds of band are tried in one run.
        const QByteArray sablona = Upravit(Sablona("skupiny.fr3"), {
            {"Text=\"Adresy podle obcí\"", "Text=\"Adresy od [frxUserDataSet1.&#34;Obec&#34;]\""},
            {"Text=\"Jméno\"", "Text=\"Jméno: [UpperCase(&lt;frxUserDataSet1.&#34;Jméno&#34;&gt;)]\""},
            {"Text=\"Konec seznamu\"", "Text=\"Konec seznamu [frxUserDataSet1.&#34;Obec&#34;]\""},
        });
        const Beh b = Spustit(sablona, kPole, Osoby({{QStringLiteral("Brno"), 40}, {QStringLiteral("Praha"), 30}}));
        QVERIFY(b.p.stranky.size() > 1);
        // Later pages begin with other records, and the last of them lie in Praha, yet the page
        // header keeps to the first record of the report.
        QCOMPARE(Texty(b.p, QStringLiteral("Adresy")), QStringList(static_cast<qsizetype>(b.p.stranky.size()), QStringLiteral("Adresy od Brno")));
        QCOMPARE(Texty(b.p, QStringLiteral("Jméno:")), QStringList{QStringLiteral("Jméno: OSOBA 1")});
        // The footer's field is empty and no warning follows. The blank at the end is the
        // template's own, before the field.
        QCOMPARE(Texty(b.p, QStringLiteral("Konec seznamu")), QStringList{QStringLiteral("Konec seznamu ")});
        QCOMPARE(b.p.varovani, QStringList());
        // The check before the preview has to agree with the layout: no record in the footer is no
        // fault there either.
        QCOMPARE(ProveritVyrazy(*b.sestava, b.p.cas), QStringList());

        const Beh prazdny = Spustit(sablona, kPole, {});
        // An empty table still prints a page, with the words around the field.
        QCOMPARE(Texty(prazdny.p, QStringLiteral("Adresy")), QStringList{QStringLiteral("Adresy od ")});

        // The title's child band prints with the title.
        const Beh titul = Spustit(Upravit(Sablona("zahlavi.fr3"), {{"Text=\"seřazeno podle jména\"", "Text=\"od [frxUserDataSet1.&#34;Jméno&#34;]\""}}),
                                  kPole, Osoby({{QStringLiteral("Brno"), 3}}));
        QCOMPARE(Texty(titul.p, QStringLiteral("od ")), QStringList{QStringLiteral("od Osoba 1")});
    }

    // The check before the preview expands group bands for a record, as the layout does.
    void proveritSkupiny() {
        // The header's memo fails on the town as a number and the footer's on a letter for the
        // start of the copy. One fault in each kind of group band shows whether both are tried.
        const QByteArray sablona = Upravit(Sablona("skupiny.fr3"), {
            {"Text=\"Obec: [frxUserDataSet1.&#34;Obec&#34;]\"", "Text=\"[StrToInt(&lt;frxUserDataSet1.&#34;Obec&#34;&gt;)]\""},
            {"Text=\"konec obce [frxUserDataSet1.&#34;Obec&#34;]\"", "Text=\"[Copy(&lt;frxUserDataSet1.&#34;Obec&#34;&gt;, 'a', 1)]\""},
        });
        const Beh b = Spustit(sablona, kPole, Osoby({{QStringLiteral("Brno"), 2}}));
        // There are two records but one message an object, named after the memos Obec and
        // KonecObce.
        QCOMPARE(ProveritVyrazy(*b.sestava, b.p.cas), (QStringList{
            "Objekt Obec: výraz StrToInt(<frxUserDataSet1.\"Obec\">) nelze vyhodnotit (funkce StrToInt: „Brno“ není celé číslo).",
            "Objekt KonecObce: výraz Copy(<frxUserDataSet1.\"Obec\">, 'a', 1) nelze vyhodnotit (funkce Copy: „a“ není číslo).",
        }));
    }

    void varovaniPasu() {
        // Each band has one flaw. Two footers follow the band M, which can have one, so F2 belongs
        // to nothing; a group footer stands ahead of all data and a group header after it; A and B
        // name each other as children.
        const QByteArray sablona =
            "<TfrxReport><TfrxReportPage Name=\"P\" EndlessWidth=\"True\" MirrorMode=\"0\">"
            "<TfrxGroupFooter Name=\"SamotnaPaticka\" Height=\"20\" Top=\"10\"/>"
            "<TfrxMasterData Name=\"Svisly\" Height=\"5000\" Top=\"20\" Vertical=\"True\" DataSetName=\"frxUserDataSet1\"/>"
            "<TfrxMasterData Name=\"M\" Height=\"20\" Top=\"30\" DataSetName=\"frxUserDataSet1\" Child=\"Nikdo\"/>"
            "<TfrxFooter Name=\"F1\" Height=\"20\" Top=\"50\" Filter=\"x&gt;1\"/>"
            "<TfrxFooter Name=\"F2\" Height=\"20\" Top=\"60\"/>"
            "<TfrxChild Name=\"A\" Height=\"20\" Top=\"70\" Child=\"B\"/>"
            "<TfrxChild Name=\"B\" Height=\"20\" Top=\"80\" Child=\"A\"/>"
            "<TfrxChild Name=\"Sirotek\" Height=\"20\" Top=\"90\"/>"
            "<TfrxGroupHeader Name=\"PosledniSkupina\" Height=\"20\" Top=\"100\" Condition=\"Copy(&lt;frxUserDataSet1.&#34;Obec&#34;&gt;,1\"/>"
            "</TfrxReportPage></TfrxReport>";
        QStringList varovani;
        // Reading the template is enough to find all of these, so nothing is laid out here and no
        // table is given.
        NacistFr3(sablona, &varovani);
        // The order counts as well. The page and the bands' own properties come first, then the
        // bands that belong nowhere, then the links to children. The circle is cut where B names
        // A: A is then left without a parent and is told again, while B still has one and is not.
        // MirrorMode with the value 0 gives no message.
        QCOMPARE(varovani, (QStringList{
                               "Stránka P: vlastnost EndlessWidth=„True“ se nepoužívá.",
                               "Pás Svisly je svislý; svislé pásy se netisknou.",
                               "Pás F1: vlastnost Filter=„x>1“ se nepoužívá.",  // a data band's own filters
                               "Pás PosledniSkupina: podmínku skupiny „Copy(<frxUserDataSet1.\"Obec\">,1“ nelze vyhodnotit (chybí „)“ za argumenty funkce Copy), skupina se nedělí.",
                               "Pás SamotnaPaticka nepatří k žádnému datovému pásu a netiskne se.",
                               "Pás F2 nepatří k žádnému datovému pásu a netiskne se.",
                               "Pás PosledniSkupina nepatří k žádnému datovému pásu a netiskne se.",
                               "Pás M: podřízený pás Nikdo nebyl nalezen.",
                               "Pás B: podřízené pásy tvoří kruh, pás A se netiskne.",
                               "Pás A není podřízen žádnému pásu a netiskne se.",
                               "Pás Sirotek není podřízen žádnému pásu a netiskne se.",
                           }));
    }

    // An expression that fails only on a later record is not among the warnings shown before
    // the preview; the preview offers it once its page is drawn.
    void varovaniPriKresleni() {
        const QByteArray sablona =
            "<TfrxReport><TfrxReportPage Name=\"P\">"
            "<TfrxMasterData Name=\"M\" Height=\"100\" Top=\"10\" DataSetName=\"frxUserDataSet1\">"
            "<TfrxMemoView Name=\"Dvojnasobek\" Width=\"200\" Height=\"20\" Text=\"[&lt;frxUserDataSet1.&#34;Telefon&#34;&gt; * 2]\"/>"
            "</TfrxMasterData></TfrxReportPage></TfrxReport>";
        // 40 records of 100 units go ten to a page, so record 35, spoilt on the next line, lies on
        // the fourth and last page.
        QList<QStringList> zaznamy = Osoby({{QStringLiteral("Brno"), 40}});
        zaznamy[35][1] = QStringLiteral("neznámé");
        Beh b = Spustit(sablona, kPole, zaznamy);
        // The check tries the first record, whose telephone is a number, and so finds nothing.
        const QStringList predem = ProveritVyrazy(*b.sestava, QDateTime::currentDateTime());
        QVERIFY2(predem.isEmpty(), qPrintable(predem.join(QLatin1Char('\n'))));
        Nahled nahled(*b.sestava, {}, QStringLiteral("sestava"));
        // Tells the preview what the user has already been shown, so that it offers the warnings
        // that are new.
        nahled.ZnamaVarovani(predem);
        auto* upozorneni = nahled.findChild<QAction*>(QStringLiteral("Upozorneni"));
        QVERIFY(upozorneni);
        nahled.show();
        // Lets the first page be drawn before the check that there is no notice yet. Without it
        // the action would be hidden merely because nothing had been drawn.
        QCoreApplication::processEvents();
        QVERIFY(!upozorneni->isVisible());
        // Pages are counted from 0. Going to the last one makes the preview draw the spoilt
        // record.
        nahled.ZobrazitStranku(nahled.PocetStranek() - 1);
        // Drawing happens later, in the event loop, so the condition is tried again until it holds
        // or the time runs out.
        QTRY_VERIFY(upozorneni->isVisible());
        QCOMPARE(upozorneni->text(), QStringLiteral("Upozornění (1)"));
        // The message names the object and the value that is not a number, and the one spoilt
        // record gives it once.
        QCOMPARE(nahled.NovaVarovani(),
                 QStringList{"Objekt Dvojnasobek: výraz <frxUserDataSet1.\"Telefon\"> * 2 nelze vyhodnotit („neznámé“ není číslo)."});
    }
};

// Makes main with the application object that the preview window needs. The test class is declared
// in a source file, so the moc output for it has to be included after it.
QTEST_MAIN(TestPasy)
#include "test_pasy.moc"
