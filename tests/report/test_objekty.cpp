// Objects of a template as they are painted: pictures, shapes, lines and what memos show;
// checked on a page rendered at one pixel a report unit, and on PDF and HTML output.

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <map>

#include "Fr3.h"
#include "HtmlSestavy.h"
#include "PdfInformace.h"
#include "Rozvrzeni.h"
#include "Vykresleni.h"
#include "Vystup.h"

using namespace tabulon::report;
using tabulon::test::Html;

namespace {

// Loads a template from the test data and hands the importer's warnings back through `varovani`. A
// missing file ends the whole run with qFatal, so callers need no check for it.
std::unique_ptr<Sestava> Sablona(const char* jmeno, QStringList* varovani) {
    QFile f(QStringLiteral(TABULON_TEST_DATA "/sablony/") + QLatin1String(jmeno));
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", jmeno);
    return NacistFr3(f.readAll(), varovani);
}

// Paints one prepared page into an image sized by the page's template, a pixel to a report unit,
// so the tests can use template coordinates as pixel coordinates. The size is rounded up: a page
// 377.95 wide gets 378 columns and its last strip isn't cut off.
QImage Vykreslit(const PripravenaSestava& p, int stranka = 0) {
    const Stranka& s = *p.stranky[static_cast<std::size_t>(stranka)].vzor;
    QImage obraz(qCeil(s.Sirka()), qCeil(s.Vyska()), QImage::Format_RGB32);
    // A new QImage holds undefined pixels; the tests read untouched paper as white, so it has to
    // be filled before painting.
    obraz.fill(Qt::white);
    QPainter malir(&obraz);
    VykreslitStranku(malir, p, stranka);
    return obraz;
}

// Ink is a pixel whose channels add up to less than 600 of 765. Yellow (510) and pure red (255)
// count, while a light grey of 200, 200, 200 makes exactly 600 and doesn't, so the palest edges of
// smoothed letters are ignored.
bool Inkoust(QRgb b) { return qRed(b) + qGreen(b) + qBlue(b) < 600; }

// The bounding box of what is painted within an area; empty when nothing is.
QRect Potisknuto(const QImage& obraz, const QRect& oblast) {
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. QRect's
    // right() and bottom() are the last column and row inside, hence the inclusive loops. The area
    // has to lie within the image.
    QRect r;
    for (int y = oblast.top(); y <= oblast.bottom(); ++y)
        for (int x = oblast.left(); x <= oblast.right(); ++x)
            if (Inkoust(obraz.pixel(x, y))) r |= QRect(x, y, 1, 1);
    // With no ink the null rectangle comes back: its height is 0 and its right() is -1, so a test
    // that compares edges should first know there is ink.
    return r;
}

// The colours the tests tell apart. Jina takes everything between them, such as the blended pixels
// at the edge of a smoothed shape.
enum class Barva { Bila, Cerna, Cervena, Modra, Zelena, Zluta, Jina };

// Sorts a pixel into coarse bands that don't overlap, so the order of the tests doesn't matter.
// Between the bands there are gaps on purpose of strictness: a mid grey of 128 in each channel is
// neither white nor black but Jina, and fails a comparison with either. Green is looser than the
// rest: a green channel of 192 is enough.
Barva Odstin(QRgb b) {
    const int r = qRed(b), g = qGreen(b), m = qBlue(b);
    if (r > 200 && g > 200 && m > 200) return Barva::Bila;
    if (r < 80 && g < 80 && m < 80) return Barva::Cerna;
    if (r > 200 && g > 200 && m < 80) return Barva::Zluta;
    if (r > 200 && g < 80 && m < 80) return Barva::Cervena;
    if (r < 80 && g < 80 && m > 200) return Barva::Modra;
    if (r < 80 && g > 150 && m < 80) return Barva::Zelena;
    return Barva::Jina;
}

// Runs a command line tool and returns what it printed, after waiting up to a minute. The exit
// code isn't looked at: a tool that doesn't start gives empty text, which the caller's check on
// the output has to catch. What the tool complains about goes to `chyby`, replacing the text of an
// earlier run.
QString Spustit(const QString& program, const QStringList& argumenty, QString* chyby = nullptr) {
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished(60000);
    if (chyby) *chyby = QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every object the cross-reference table names starts where the table says.
void KontrolovatOdkazy(const QByteArray& pdf) {
    // A reader of PDF starts from the end, so the last startxref counts. The 10 added below is the
    // length of the word with its line break.
    const qsizetype start = pdf.lastIndexOf("startxref\n");
    QVERIFY(start > 0);
    const qsizetype tabulka = pdf.mid(start + 10, pdf.indexOf('\n', start + 10) - start - 10).toLongLong();
    QVERIFY2(pdf.mid(tabulka, 5) == "xref\n", "startxref points past the table");
    // Steps over "xref" with its line break (5 bytes) and over the section's header to the first
    // entry. The header is "0 N", and its second number is how many entries follow: three objects
    // give "0 4", as entry 0 is counted too.
    qsizetype i = pdf.indexOf('\n', tabulka + 5) + 1;
    const int zaznamu = pdf.mid(tabulka + 5, i - tabulka - 6).split(' ').value(1).toInt();
    // Without a minimum the loop below could pass by checking nothing; more than 3 means entry 0
    // and at least three others.
    QVERIFY(zaznamu > 3);
    // The format fixes an entry at 20 bytes: a ten digit offset, a space, a five digit generation,
    // a space, the kind and a two byte line end. The section starts at 0, so the counter is also
    // the object's number.
    for (int c = 0; c < zaznamu; ++c, i += 20) {
        // The kind stands at byte 17. Entries marked free, as number 0 is, have no object to look
        // for.
        if (pdf[i + 17] != 'n') continue;
        const qsizetype misto = pdf.mid(i, 10).toLongLong();
        // The number is part of what is compared, so an offset that leads to a different object
        // fails as well as one that leads nowhere.
        QVERIFY2(pdf.mid(misto).startsWith(QByteArray::number(c) + " 0 obj"), qPrintable(QStringLiteral("object %1").arg(c)));
    }
}

// The value pdfinfo gives for a key, exactly as it reads it.
QString PolozkaPdfinfo(const QString& info, const QString& klic) {
    // Goes line by line and wants the key at the start of one, followed by its colon, so the same
    // word inside another value isn't taken for it.
    for (const QString& radek : info.split(QLatin1Char('\n'))) {
        if (!radek.startsWith(klic + QLatin1Char(':'))) continue;
        // Skips only the spaces that pdfinfo pads its columns with. The rest isn't trimmed, so a
        // stray character at the end of the value shows up in the comparison.
        qsizetype i = klic.size() + 1;
        while (i < radek.size() && radek[i] == QLatin1Char(' ')) ++i;
        return radek.mid(i);
    }
    // A missing key has to differ from a key with an empty value, which gives an empty string.
    return QStringLiteral("(none)");
}

// A PDF of the given objects (numbered from 1) as Qt lays one out, the trailer naming `info`.
QByteArray PdfZObjektu(const QByteArrayList& objekty, int info) {
    // The second line is a comment of bytes above 127, by which programs see that the file is
    // binary.
    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\n";
    QList<qsizetype> mista;
    for (qsizetype i = 0; i < objekty.size(); ++i) {
        // The offset is taken before the object is written, so it points at the first digit of its
        // number, as the table requires.
        mista << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objekty[i] + "\nendobj\n";
    }
    const qsizetype tabulka = pdf.size();
    // Entry 0 is the head of the list of free objects and belongs to every table, hence one entry
    // more than there are objects, here and in /Size.
    pdf += "xref\n0 " + QByteArray::number(objekty.size() + 1) + "\n0000000000 65535 f \n";
    // Ten digits and ten more characters keep each entry at the 20 bytes that KontrolovatOdkazy
    // steps by.
    for (const qsizetype m : mista) pdf += QByteArray::number(m).rightJustified(10, '0') + " 00000 n \n";
    // The root is fixed at object 2, so callers have to pass the catalogue second. `info` is free,
    // which lets a test name the wrong object.
    pdf += "trailer\n<<\n/Size " + QByteArray::number(objekty.size() + 1) + " \n/Info " + QByteArray::number(info) +
           " 0 R\n/Root 2 0 R\n>>\nstartxref\n" + QByteArray::number(tabulka) + " \n%%EOF\n";
    return pdf;
}

} // namespace

// Templates come from fixture files, from XML in the test or from a model built in code. Each that
// is laid out goes through Pripravit, and the result is judged as pixels, as HTML text or as a
// PDF. The PDF tests run pdfimages, pdftoppm, pdfinfo and pdftotext, which have to be installed.
class TestObjekty : public QObject {
    Q_OBJECT
private slots:
    // The warnings are compared as a whole list in order, so one warning too many fails just like
    // one missing.
    void obrazky() {
        QStringList varovani;
        const auto s = Sablona("obrazky.fr3", &varovani);
        QCOMPARE(varovani, (QStringList{QStringLiteral("Objekt Metafile: obrázek typu TMetafile nelze zobrazit."),
                                        QStringLiteral("Objekt Poskozeny: data obrázku nelze přečíst."),
                                        QStringLiteral("Objekt Odkaz: průhledná barva obrázku se nepoužije.")}));
        // PNG and JPEG as files; the JPEG and the bitmap with their length first, the JPEG after another property.
        QCOMPARE(s->Najit<Obrazek>(QStringLiteral("Roztazeny"))->obraz.size(), QSize(4, 2));
        QCOMPARE(s->Najit<Obrazek>(QStringLiteral("Vlastni"))->obraz.size(), QSize(16, 16));
        // The size proves that the data was decoded: the loader had to step over the length
        // written before the bitmap.
        QCOMPARE(s->Najit<Obrazek>(QStringLiteral("Bitmapa"))->obraz.size(), QSize(2, 2));

        // Kept in a variable because the same prepared report is painted here and exported to PDF
        // below.
        const PripravenaSestava p = Pripravit(*s);
        const QImage obraz = Vykreslit(p);
        const struct {
            QPoint bod;
            Barva barva;
        } body[] = {
            {{20, 20}, Barva::Cervena}, {{60, 20}, Barva::Modra},  // stretched over 80 × 40, aspect ignored
            {{150, 10}, Barva::Bila}, {{125, 50}, Barva::Cervena}, {{175, 50}, Barva::Modra},  // 100 × 50, centred
            {{150, 90}, Barva::Bila}, {{100, 50}, Barva::Cerna}, {{150, 100}, Barva::Cerna},  // its frame over it
            {{228, 8}, Barva::Zelena}, {{240, 30}, Barva::Zluta},  // its own 16 × 16 pixels on its fill
            {{20, 140}, Barva::Zluta}, {{39, 159}, Barva::Zluta},  // 2 × 2 scaled to the square
        };
        // The message carries the point, since the loop alone wouldn't tell which row of the table
        // failed.
        for (const auto& b : body)
            QVERIFY2(Odstin(obraz.pixel(b.bod)) == b.barva, qPrintable(QStringLiteral("%1,%2").arg(b.bod.x()).arg(b.bod.y())));

        // The folder and the PDF in it are deleted when the test function ends, also when a check
        // returns early.
        QTemporaryDir slozka;
        const QString pdf = slozka.filePath(QStringLiteral("obrazky.pdf"));
        ExportovatPdf(p, pdf, {});
        // pdfimages prints two lines of heading before its list, which mid(2) drops; each line
        // left is one image in the file.
        const QStringList obrazky = Spustit(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        // A soft mask would be listed on a line of its own, so four also says that no image got an
        // extra one.
        QCOMPARE(obrazky.size(), 4);
    }

    // An unknown shape is told to the user and still drawn, as a rectangle: the second warning
    // here and the black point at 250, 180 below belong together.
    void tvaryACary() {
        QStringList varovani;
        const auto s = Sablona("tvary.fr3", &varovani);
        QCOMPARE(varovani, (QStringList{QStringLiteral("Objekt Sikma: šipky čáry se nekreslí."),
                                        QStringLiteral("Objekt Hvezda: tvar skStar není znám, kreslí se obdélník.")}));
        const QImage obraz = Vykreslit(Pripravit(*s));
        // Where a shape could pass for a rectangle, a point near the corner of its box has to stay
        // white: 82, 12 for the ellipse, 272, 12 for the diamond. The double frame is read across
        // three neighbouring columns, stroke, gap, stroke.
        const struct {
            QPoint bod;
            Barva barva;
        } body[] = {
            {{40, 30}, Barva::Cervena}, {{10, 30}, Barva::Cerna},       // filled rectangle and its frame
            {{110, 30}, Barva::Modra}, {{82, 12}, Barva::Bila},         // ellipse: not its corners
            {{151, 11}, Barva::Bila}, {{180, 10}, Barva::Cerna},        // rounded corner, straight edge
            {{240, 30}, Barva::Cerna}, {{230, 20}, Barva::Bila},        // bottom left to top right only
            {{290, 30}, Barva::Zelena}, {{272, 12}, Barva::Bila},       // diamond
            {{230, 110}, Barva::Cervena}, {{60, 125}, Barva::Cerna},    // vertical line, rising diagonal
            {{60, 100}, Barva::Bila}, {{60, 150}, Barva::Bila},
            {{150, 180}, Barva::Cerna}, {{151, 180}, Barva::Bila}, {{152, 180}, Barva::Cerna},  // double frame
            {{250, 180}, Barva::Cerna},                                  // unknown shape: a rectangle
        };
        for (const auto& b : body)
            QVERIFY2(Odstin(obraz.pixel(b.bod)) == b.barva, qPrintable(QStringLiteral("%1,%2").arg(b.bod.x()).arg(b.bod.y())));
        // A dashed line has gaps, a solid one none.
        int tmavych = 0;
        // Samples 196 columns along the line. A solid line would darken all of them, so fewer than
        // 170 asks for at least 27 light ones, and more than 40 asks that the line was drawn at
        // all.
        for (int x = 12; x < 208; ++x) tmavych += Inkoust(obraz.pixel(x, 70));
        QVERIFY2(tmavych > 40 && tmavych < 170, qPrintable(QString::number(tmavych)));
    }

    // A gradient runs from its begin colour to its end colour across or down its rectangle,
    // white to grey where the template leaves them out; from the middle out in the centred
    // styles. The HTML export draws the same stops.
    void prechody() {
        // The page's margins are zero, so the Left and Top of each gradient are its pixel
        // coordinates. Colours are decimal numbers with blue in the highest byte: 16711680 is
        // 0xFF0000 and means blue, 255 is red, and 65535 is 0x00FFFF, yellow.
        QStringList varovani;
        const auto s = NacistFr3(
            "<TfrxReport><TfrxReportPage Name=\"P\" LeftMargin=\"0\" TopMargin=\"0\">"
            "<TfrxPageHeader Name=\"H\" Height=\"300\" Top=\"0\">"
            "<TfrxGradientView Name=\"Dolu\" Left=\"0\" Top=\"0\" Width=\"100\" Height=\"100\" BeginColor=\"16711680\" EndColor=\"255\" Style=\"gsVertical\"/>"
            "<TfrxGradientView Name=\"Napric\" Left=\"200\" Top=\"0\" Width=\"100\" Height=\"100\" Style=\"gsHorizontal\"/>"
            "<TfrxGradientView Name=\"Stred\" Left=\"0\" Top=\"150\" Width=\"100\" Height=\"100\" EndColor=\"0\" Style=\"gsVertCenter\"/>"
            "<TfrxGradientView Name=\"Koule\" Left=\"200\" Top=\"150\" Width=\"100\" Height=\"100\" BeginColor=\"65535\" EndColor=\"16711680\" Style=\"gsElliptic\"/>"
            "</TfrxPageHeader></TfrxReportPage></TfrxReport>",
            &varovani);
        QCOMPARE(varovani, QStringList());
        // This one names neither colour, so it shows both defaults in the model before any
        // painting.
        const auto* napric = s->Najit<Prechod>(QStringLiteral("Napric"));
        QVERIFY(napric);
        QCOMPARE(napric->zacatek, QColor(Qt::white));
        QCOMPARE(napric->konec, QColor(128, 128, 128));
        const PripravenaSestava p = Pripravit(*s);
        const QImage obraz = Vykreslit(p);
        // Blue at the top to red at the bottom (the format's colours are BGR).
        QCOMPARE(Odstin(obraz.pixel(50, 2)), Barva::Modra);
        // The points are a little inside the edge, where the colour is nearly pure: the middle of
        // row 97 is 97.5 % of the way, about 249 red and 6 blue, well within what Odstin calls
        // red.
        QCOMPARE(Odstin(obraz.pixel(50, 97)), Barva::Cervena);
        // White at the left to grey at the right.
        QCOMPARE(Odstin(obraz.pixel(202, 50)), Barva::Bila);
        // Odstin has no name for grey, so the channel is compared itself. At 97.5 % of the way
        // from 255 to 128 it is about 131, and the tolerance of 12 covers that and rounding.
        QVERIFY(qAbs(qRed(obraz.pixel(297, 50)) - 128) < 12);
        // Black at the top and bottom, white in the middle.
        QCOMPARE(Odstin(obraz.pixel(50, 152)), Barva::Cerna);
        // The object covers rows 150 to 250. It gives only its end colour, black, so the white
        // found in the middle is the default begin colour: a centred style begins there and ends
        // at both edges.
        QCOMPARE(Odstin(obraz.pixel(50, 200)), Barva::Bila);
        QCOMPARE(Odstin(obraz.pixel(50, 248)), Barva::Cerna);
        // Yellow in the centre, blue at the edge.
        QCOMPARE(Odstin(obraz.pixel(250, 200)), Barva::Zluta);
        // Two rows below the top the ellipse is 95 % of the way to its end colour: about 13 red,
        // 13 green and 242 blue, which still counts as blue.
        QCOMPARE(Odstin(obraz.pixel(250, 152)), Barva::Modra);
        const QString html = Html(p);
        // Two plain gradients and the centred one are linear; only the elliptic one is radial.
        QCOMPARE(html.count(QStringLiteral("<linearGradient")), 3);
        QCOMPARE(html.count(QStringLiteral("<radialGradient")), 1);
        QVERIFY(html.contains(QStringLiteral("stop-color=\"#0000ff\"")));
        QVERIFY(html.contains(QStringLiteral("stop-color=\"#ff0000\"")));
    }

    // A memo of HTML tags prints its text without them (a value's too): <br> breaks the line,
    // entities are decoded, and what only looks like a tag stays.
    void znackyHtml() {
        QStringList varovani;
        // The text is encoded twice. Reading the XML turns &#60; into an angle bracket and
        // &#38;amp; into &amp;, and only the memo then turns that into a single ampersand. The
        // expression yields a 2 in italic tags, so the tags have to be taken out after the value
        // is put in, not before.
        const auto s = NacistFr3(
            "<TfrxReport><TfrxReportPage Name=\"P\"><TfrxPageHeader Name=\"H\" Height=\"100\">"
            "<TfrxMemoView Name=\"M\" Width=\"600\" Height=\"100\" AllowHTMLTags=\"True\" "
            "Text=\"&#60;b&#62;Tučně&#60;/b&#62; a&#60;BR/&#62;dál &#38;amp; [IIF(1=1, '&#60;i&#62;2&#60;/i&#62;', '')] "
            "&#60;font color=&#34;#ff0000&#34;&#62;x&#60;/font&#62; a &#60; b &#62; c &#60;sub&#62;1&#60;/sub&#62;\"/>"
            "</TfrxPageHeader></TfrxReportPage></TfrxReport>",
            &varovani);
        QCOMPARE(varovani, QStringList());
        const PripravenaSestava p = Pripravit(*s);
        const std::vector<TextNaStrance> texty = TextyStranky(p, 0);
        // A failed comparison leaves the test here, so the index below isn't used on an empty
        // list.
        QCOMPARE(texty.size(), std::size_t{1});
        QCOMPARE(texty[0].text, QStringLiteral("Tučně a\ndál & 2 x a < b > c 1"));
    }

    // The styles the tags give, as "start:style" from the start of each stretch.
    void rozborHtml_data() {
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("useky");
        // The inputs are UTF-8, for the Czech letters. An empty last column means that the text
        // has no styled stretch at all, which isn't the same as one stretch without a style,
        // written "0:".
        const auto radek = [](const char* nazev, const char* vstup, const char* text, const char* useky) {
            QTest::newRow(nazev) << QString::fromUtf8(vstup) << QString::fromUtf8(text) << QString::fromLatin1(useky);
        };
        radek("plain", "a < b > c &amp; d", "a < b > c & d", "");
        // The stretches start at positions in the text without tags: plain from 0, bold from 1
        // where "bc" starts, plain again from 3 at "d".
        radek("bold inside", "a<b>bc</b>d", "abcd", "0: 1:b 3:");
        // The bold is closed while the italic inside it is still open. The italic goes on alone,
        // so "y" is "1:i". The tags match whatever their case.
        radek("nested and overlapping", "<B><i>x</b>y</I>z", "xyz", "0:bi 1:i 2:");
        // <strike> and <s> give the same style, so "c" and "d" share the stretch from 2 and no new
        // one starts at 3.
        radek("strong, em, strike, underline", "<strong>a</strong><em>b</em><strike>c</strike><s>d</s><u>e</u>", "abcde",
              "0:b 1:i 2:s 4:u");
        // The text ends inside the superscript, so its closing tag adds no empty stretch after
        // position 5.
        radek("sub and sup", "H<sub>2</sub>O m<sup>2</sup>", "H2O m2", "0: 1:_ 2: 5:^");
        // Closing the inner font brings back the outer colour, not the memo's own: red again from
        // 2, and no colour from 3. Colours come in the web's notation and as names such as clBlue.
        radek("font colours nested", "<font color=\"#ff0000\">r<font color=clBlue>m</font>r</font>k", "rmrk",
              "0:#ff0000 1:#0000ff 2:#ff0000 3:");
        // The inner tag changes nothing that is drawn, so both letters stay in one stretch.
        radek("font without a colour keeps the outer", "<font color=red>a<font face=Arial>b</font></font>", "ab", "0:#ff0000");
        // The stray closing tag is dropped from the text and leaves the styles as they are.
        radek("a closing tag without its opening", "</b>a<b>b", "ab", "0: 1:b");
        // Decimal 269 and hexadecimal 10D are the same letter. The bracket that &lt; gives is text
        // and isn't read again as the start of a tag.
        radek("br and entities", "a<br>b<BR/>c&nbsp;&#269;&#x10D;&lt;", "a\nb\nc\u00a0čč<", "");
        // What isn't known is kept as it was written, tag or entity; so is the reference to
        // control character 1.
        radek("unknown tags and entities stay", "<table>&copy;&#1;", "<table>&copy;&#1;", "");
    }
    void rozborHtml() {
        QFETCH(QString, vstup);
        QFETCH(QString, text);
        QFETCH(QString, useky);
        const TextHtml t = RozebratHtml(vstup);
        QCOMPARE(t.text, text);
        QStringList popis;
        // Writes the stretches in a fixed order of letters, b i s u, then the position and the
        // colour, so that a row of the table has just one way to spell a style.
        for (const UsekHtml& u : t.useky) {
            QString s;
            if (u.styl.tucne) s += QLatin1Char('b');
            if (u.styl.kurziva) s += QLatin1Char('i');
            if (u.styl.preskrtnuto) s += QLatin1Char('s');
            if (u.styl.podtrzeno) s += QLatin1Char('u');
            // Zero is the normal line, above zero a superscript and below it a subscript.
            if (u.styl.poloha) s += QLatin1Char(u.styl.poloha > 0 ? '^' : '_');
            // An invalid colour means that no tag set one and the memo's own is used, so nothing
            // is written.
            if (u.styl.barva.isValid()) s += u.styl.barva.name();
            popis << QStringLiteral("%1:%2").arg(u.od).arg(s);
        }
        QCOMPARE(popis.join(QLatin1Char(' ')), useky);
    }

    // The styles drawn: a colour where the tag gives it, bold wider than plain (and wrapped so it
    // stays within the memo), a superscript above the line; the HTML export spans the same.
    void stylyHtml() {
        // The memos stand 50 units apart, each in a band of its own, so the ink of one can be
        // measured without that of its neighbours.
        const auto s = NacistFr3(
            "<TfrxReport><TfrxReportPage Name=\"P\" LeftMargin=\"0\" TopMargin=\"0\"><TfrxPageHeader Name=\"H\" Height=\"300\">"
            "<TfrxMemoView Name=\"Barvy\" Width=\"400\" Height=\"40\" AllowHTMLTags=\"True\" Font.Height=\"-24\" ParentFont=\"False\" "
            "Text=\"&#60;font color=&#34;#ff0000&#34;&#62;HHHH&#60;/font&#62;HHHH\"/>"
            "<TfrxMemoView Name=\"Prosty\" Top=\"50\" Width=\"400\" Height=\"40\" AllowHTMLTags=\"True\" Font.Height=\"-24\" ParentFont=\"False\" "
            "Text=\"WWWW\"/>"
            "<TfrxMemoView Name=\"Tucny\" Top=\"100\" Width=\"400\" Height=\"40\" AllowHTMLTags=\"True\" Font.Height=\"-24\" ParentFont=\"False\" "
            "Text=\"&#60;b&#62;WWWW&#60;/b&#62;\"/>"
            "<TfrxMemoView Name=\"Mocnina\" Top=\"150\" Width=\"400\" Height=\"40\" AllowHTMLTags=\"True\" Font.Height=\"-24\" ParentFont=\"False\" "
            "Text=\"x&#60;sup&#62;x&#60;/sup&#62;\"/>"
            "<TfrxMemoView Name=\"Zalomeny\" Top=\"200\" Width=\"60\" Height=\"20\" StretchMode=\"smActualHeight\" "
            "AllowHTMLTags=\"True\" Font.Height=\"-13\" ParentFont=\"False\" Text=\"&#60;b&#62;mmmm mmmm&#60;/b&#62;\"/>"
            "</TfrxPageHeader></TfrxReportPage></TfrxReport>");
        // Just wide enough for the plain text: the bold one wraps.
        Memo& zalomeny = *s->Najit<Memo>(QStringLiteral("Zalomeny"));
        // The width is measured at run time because letter widths depend on the fonts installed.
        // It is the plain text with the padding on both sides and 1 to spare, and it has to be set
        // before Pripravit lays the report out.
        zalomeny.sirka = QFontMetricsF(zalomeny.pismo).horizontalAdvance(QStringLiteral("mmmm mmmm")) + 2 * zalomeny.mezeraX + 1;
        const PripravenaSestava p = Pripravit(*s);
        const QImage obraz = Vykreslit(p);
        const QRect barvy = Potisknuto(obraz, QRect(0, 0, 400, 40));
        // The ink of each half of the four and four letters: red, then black.
        const auto odstiny = [&](int od, int po) {
            // Reading a colour that wasn't met gives 0 from the map, so the checks can ask for one
            // directly. Blended pixels are counted under Jina and disturb neither red nor black.
            std::map<Barva, int> pocet;
            for (int y = barvy.top(); y <= barvy.bottom(); ++y)
                for (int x = od; x < po; ++x)
                    if (Inkoust(obraz.pixel(x, y))) ++pocet[Odstin(obraz.pixel(x, y))];
            return pocet;
        };
        // Eight equal letters put the middle of the ink in the gap between the fourth and the
        // fifth.
        const int pulka = barvy.left() + barvy.width() / 2;
        // The upper bound is left out of the range, so the two halves don't share a column.
        QVERIFY(odstiny(barvy.left(), pulka)[Barva::Cervena] > 50 && odstiny(barvy.left(), pulka)[Barva::Cerna] == 0);
        // right() is the last inked column itself, hence the 1 added to take it in.
        QVERIFY(odstiny(pulka, barvy.right() + 1)[Barva::Cerna] > 50 && odstiny(pulka, barvy.right() + 1)[Barva::Cervena] == 0);
        // Counts the ink in one memo's band, 40 rows from the given one.
        const auto inkoustu = [&](int y) {
            int n = 0;
            for (int i = y; i < y + 40; ++i)
                for (int x = 0; x < 400; ++x) n += Inkoust(obraz.pixel(x, i));
            return n;
        };
        // Bold has to bring a quarter more ink, a margin that the smoothing of the edges can't
        // make up by itself.
        QVERIFY2(inkoustu(100) > inkoustu(50) * 5 / 4, qPrintable(QStringLiteral("%1 %2").arg(inkoustu(100)).arg(inkoustu(50))));
        // Column 14 parts the base letter from its superscript, so each gets a box of its own.
        const QRect zaklad = Potisknuto(obraz, QRect(0, 150, 14, 40)), mocnina = Potisknuto(obraz, QRect(14, 150, 40, 40));
        QVERIFY(!zaklad.isEmpty() && !mocnina.isEmpty());
        // A superscript is both higher and smaller: it starts above the base letter and is less
        // tall.
        QVERIFY(mocnina.top() < zaklad.top() && mocnina.height() < zaklad.height());
        // The area is much larger than the memo, so text that ran out on the right would be found.
        // Ink taller than 20 can't be a single line of a font 13 high, so the text has wrapped.
        const QRect tucneZalomeny = Potisknuto(obraz, QRect(0, 200, 300, 100));
        QVERIFY2(tucneZalomeny.right() < zalomeny.sirka && tucneZalomeny.height() > 20, qPrintable(QString::number(tucneZalomeny.right())));

        const QString obsah = Html(p);
        // Only the coloured stretch gets a span; the letters after it follow bare, in the memo's
        // own style.
        QVERIFY(obsah.contains(QStringLiteral("<span style=\"color:#ff0000\">HHHH</span>HHHH")));
        QVERIFY(obsah.contains(QStringLiteral("<span style=\"font-weight:bold\">WWWW</span>")));
        QVERIFY(obsah.contains(QStringLiteral("x<span style=\"vertical-align:super;font-size:67%\">x</span>")));
    }

    // A memo's conditional look: its fill and font where the condition holds (here every other
    // line), its own look elsewhere; a condition that fails is told once.
    void podmineneVzhledy() {
        QStringList varovani;
        // The band prints three lines of 20, numbered from 1, so the condition is 1, 0, 1 and the
        // first and third lines are red. Their middles are at 10, 30 and 50. The second memo's
        // condition is a text, which has no truth value.
        const auto s = NacistFr3(
            "<TfrxReport><TfrxReportPage Name=\"P\" LeftMargin=\"0\" TopMargin=\"0\">"
            "<TfrxMasterData Name=\"D\" Height=\"20\" Top=\"0\" RowCount=\"3\">"
            "<TfrxMemoView Name=\"Radek\" Left=\"0\" Top=\"0\" Width=\"100\" Height=\"20\" Text=\"\" "
            "Highlight.Condition=\"&#60;Line#&#62; mod 2\" Highlight.Color=\"255\" Highlight.Font.Style=\"1\"/>"
            "<TfrxMemoView Name=\"Spatny\" Left=\"200\" Top=\"0\" Width=\"100\" Height=\"20\" Text=\"\" "
            "Highlight.Condition=\"'a'\" Highlight.Color=\"255\"/>"
            "</TfrxMasterData></TfrxReportPage></TfrxReport>",
            &varovani);
        QCOMPARE(varovani, QStringList());
        const auto* radek = s->Najit<Memo>(QStringLiteral("Radek"));
        QVERIFY(radek && radek->zvyrazneny);
        // The template asks for bold only in the highlight, so it has to be in that font and not
        // leak into the memo's own.
        QVERIFY(radek->zvyrazneny->pismo.bold());
        QVERIFY(!radek->pismo.bold());
        const PripravenaSestava p = Pripravit(*s);
        const QImage obraz = Vykreslit(p);
        QCOMPARE(Odstin(obraz.pixel(50, 10)), Barva::Cervena);
        QCOMPARE(Odstin(obraz.pixel(50, 30)), Barva::Bila);
        QCOMPARE(Odstin(obraz.pixel(50, 50)), Barva::Cervena);
        // Where the condition can't be evaluated the memo keeps its own look, here white.
        QCOMPARE(Odstin(obraz.pixel(250, 10)), Barva::Bila);
        // Three lines were evaluated and one message came. It is found among the warnings of the
        // prepared report, not of the import, because the condition fails only when it is
        // evaluated.
        QCOMPARE(p.varovani, QStringList{QStringLiteral("Objekt Spatny: podmíněný vzhled ('a') nelze vyhodnotit (podmínka nemá logickou hodnotu).")});
    }

    // Text turned by another angle than a right one runs over the memo's diagonal, unwrapped:
    // at 45° from the bottom left up to the top right, in the PDF and the HTML alike.
    void sikmyText() {
        const auto s = NacistFr3(
            "<TfrxReport><TfrxReportPage Name=\"P\" LeftMargin=\"0\" TopMargin=\"0\"><TfrxReportTitle Name=\"T\" Height=\"200\">"
            "<TfrxMemoView Name=\"Sikmy\" Width=\"120\" Height=\"120\" Rotation=\"45\" HAlign=\"haCenter\" VAlign=\"vaCenter\" "
            "Font.Height=\"-16\" ParentFont=\"False\" Text=\"HHHHHHHH HHHHHHHH\"/></TfrxReportTitle></TfrxReportPage></TfrxReport>");
        const PripravenaSestava p = Pripravit(*s);
        const QImage obraz = Vykreslit(p);
        const QRect text = Potisknuto(obraz, QRect(0, 0, 120, 120));
        // One line of a font 16 high would be wide and low, or narrow and tall if turned by a
        // right angle. Only a long line on the slant fills more than 90 of the 120 units both
        // ways.
        QVERIFY2(text.width() > 90 && text.height() > 90, qPrintable(QStringLiteral("%1×%2").arg(text.width()).arg(text.height())));
        // The rising diagonal is where x and y add up to 120, as at 20, 100 and 100, 20, the
        // middles of these two windows.
        QVERIFY(!Potisknuto(obraz, QRect(10, 90, 20, 20)).isEmpty() && !Potisknuto(obraz, QRect(90, 10, 20, 20)).isEmpty());
        // The other two corners stay empty, which tells a turn to the left from one to the right.
        QVERIFY(Potisknuto(obraz, QRect(0, 0, 25, 25)).isEmpty() && Potisknuto(obraz, QRect(95, 95, 25, 25)).isEmpty());
        // CSS turns clockwise for a positive angle, so the template's 45° anticlockwise comes out
        // negative.
        QVERIFY(Html(p).contains(QStringLiteral("transform:rotate(-45deg);")));
    }

    // A table object: its cells are memos at their column's and row's places, a cell spanning
    // columns or rows over all of them; the cells under a span are left out.
    void tabulka() {
        QStringList varovani;
        const auto s = NacistFr3(
            "<TfrxReport><TfrxReportPage Name=\"P\" LeftMargin=\"0\" TopMargin=\"0\"><TfrxReportTitle Name=\"T\" Height=\"200\">"
            "<TfrxTableObject Name=\"Tab\" Left=\"10\" Top=\"5\">"
            "<TfrxTableColumn Name=\"S1\" Width=\"50\"/><TfrxTableColumn Name=\"S2\" Width=\"70\"/><TfrxTableColumn Name=\"S3\" Width=\"30\"/>"
            "<TfrxTableRow Name=\"R1\" Height=\"20\"><TfrxTableCell Name=\"A\" ColSpan=\"2\" Text=\"a\"/><TfrxTableCell Name=\"B\" RowSpan=\"2\" Text=\"b\"/></TfrxTableRow>"
            "<TfrxTableRow Name=\"R2\" Height=\"25\"><TfrxTableCell Name=\"C\" Text=\"c\"/><TfrxTableCell Name=\"D\" Text=\"[1+1]\"/><TfrxTableCell Name=\"Pod\" Text=\"x\"/></TfrxTableRow>"
            "</TfrxTableObject></TfrxReportTitle></TfrxReportPage></TfrxReport>",
            &varovani);
        QCOMPARE(varovani, QStringList());
        QStringList bunky;
        // Collects each object with its place on the page, in the order it is drawn.
        ProObjektyStranky(Pripravit(*s), 0, [&](const ObjektNaStrance& o) {
            const QRectF& r = o.obdelnik;
            bunky << QStringLiteral("%1 %2,%3 %4×%5").arg(o.text).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        });
        // "a" spans two columns, 50 + 70 = 120. "b" is only the second cell of its row but comes
        // after that span, so it starts at 10 + 120 = 130, and it covers both rows, 20 + 25 = 45.
        // The second row starts at 5 + 20 = 25. The cell named Pod falls under "b" and doesn't
        // appear.
        QCOMPARE(bunky, (QStringList{"a 10,5 120×20", "b 130,5 30×45", "c 10,25 50×25", "2 60,25 70×25"}));
    }

    // The page's first frame has its width in the PDF too, not a hairline.
    void prvniRamecekPdf() {
        const auto s = NacistFr3(
            "<TfrxReport><TfrxReportPage Name=\"P\" LeftMargin=\"0\" TopMargin=\"0\"><TfrxReportTitle Name=\"T\" Height=\"200\">"
            "<TfrxMemoView Name=\"Prvni\" Left=\"10.5\" Top=\"10.5\" Width=\"100\" Height=\"50\" Frame.Typ=\"15\" "
            "Text=\"a\"/></TfrxReportTitle></TfrxReportPage></TfrxReport>");
        QTemporaryDir slozka;
        const QString pdf = slozka.filePath(QStringLiteral("ramecek.pdf"));
        ExportovatPdf(Pripravit(*s), pdf, {});
        // At 96 dots an inch a pixel is again one report unit. With -singlefile no page number is
        // added to the name, so the picture is found as ramecek.png.
        Spustit(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                             pdf, slozka.filePath(QStringLiteral("ramecek"))});
        const QImage obraz(slozka.filePath(QStringLiteral("ramecek.png")));
        // The first sign that pdftoppm didn't run or wrote nothing.
        QVERIFY(!obraz.isNull());
        // The middle of the left edge, and below it a point on the top edge.
        QCOMPARE(Odstin(obraz.pixel(10, 35)), Barva::Cerna);
        QCOMPARE(Odstin(obraz.pixel(60, 10)), Barva::Cerna);
    }

    // A frame's shadow: a strip of its width right of and below the object, offset by it.
    void stinRamecku() {
        const auto s = NacistFr3(
            "<TfrxReport><TfrxReportPage Name=\"P\" LeftMargin=\"0\" TopMargin=\"0\"><TfrxReportTitle Name=\"T\" Height=\"200\">"
            "<TfrxMemoView Name=\"Stin\" Left=\"10\" Top=\"10\" Width=\"100\" Height=\"50\" Frame.Typ=\"15\" Frame.DropShadow=\"True\" "
            "Frame.ShadowWidth=\"6\" Frame.ShadowColor=\"255\" Text=\"\"/></TfrxReportTitle></TfrxReportPage></TfrxReport>");
        const QImage obraz = Vykreslit(Pripravit(*s));
        // The memo covers 10 to 110 across and 10 to 60 down. With a width of 6 the right strip
        // runs from 110 to 116 and starts 6 lower, at 16, so 113, 12 is white and 113, 40 is red.
        // In the same way the lower strip starts at column 16. The point inside is white: the
        // shadow isn't painted under the memo.
        const struct {
            QPoint bod;
            Barva barva;
        } body[] = {{{113, 40}, Barva::Cervena}, {{113, 12}, Barva::Bila}, {{60, 63}, Barva::Cervena},
                    {{12, 63}, Barva::Bila},    {{50, 35}, Barva::Bila},   {{117, 40}, Barva::Bila}};
        for (const auto& b : body)
            QVERIFY2(Odstin(obraz.pixel(b.bod)) == b.barva, qPrintable(QStringLiteral("%1,%2").arg(b.bod.x()).arg(b.bod.y())));
        // The HTML draws the same two strips, one element each.
        QCOMPARE(Html(Pripravit(*s)).count(QStringLiteral("background:#ff0000")), 2);
    }

    // One template holds the cases for clipping, alignment, turning, padding, line spacing, frames
    // and growth, so each check reads its own part of a single picture. An unknown frame style is
    // told once and drawn solid.
    void memo() {
        QStringList varovani;
        const auto s = Sablona("memo.fr3", &varovani);
        QCOMPARE(varovani, (QStringList{QStringLiteral("Objekt Sikmy: styl rámečku fsWavy není znám, kreslí se plnou čarou.")}));
        const PripravenaSestava p = Pripravit(*s);
        const QImage obraz = Vykreslit(p);

        // Clipped text stays in its rectangle; unclipped runs on below it.
        QVERIFY(!Potisknuto(obraz, QRect(10, 10, 60, 18)).isEmpty());
        QVERIFY(Potisknuto(obraz, QRect(5, 29, 70, 35)).isEmpty());
        // The same strip below the unclipped memo, so the emptiness of the first isn't just a lack
        // of text.
        QVERIFY(!Potisknuto(obraz, QRect(95, 29, 70, 35)).isEmpty());

        // Justified: every line but the paragraph's last reaches the right padding.
        const Memo& blok = *s->Najit<Memo>(QStringLiteral("Blok"));
        // Gives the number of lines and their spacing, from which the place of each in the picture
        // is worked out below.
        const RadkyTextu radky = RozdelitText(blok, blok.text);
        QVERIFY(radky.radky.size() >= 3);
        // The last line has to be clearly short, or its ragged end couldn't be told from a
        // justified one.
        QVERIFY(QFontMetricsF(blok.pismo).horizontalAdvance(radky.radky.last()) < 160 - 40);
        // Finds the last inked column of one line. The strip starts 2 below the line's top and is
        // 4 lower than the line, so the letters of the lines above and below stay out of it.
        auto pravyOkraj = [&](int levy, qsizetype radek) {
            const int y = qRound(70 + blok.mezeraY + radek * radky.vyskaRadku);
            return Potisknuto(obraz, QRect(levy, y + 2, 160, qFloor(radky.vyskaRadku) - 4)).right();
        };
        // The right edge of the text: the memo's left at 10, its width of 160, less the padding of
        // 2.
        const int konecTextu = 10 + 160 - 2;
        // Leaves out the last line, which is checked after the loop.
        for (qsizetype i = 0; i + 1 < radky.radky.size(); ++i) {
            // Allows 2 columns, as a letter's ink may end a little before its advance does.
            QVERIFY2(pravyOkraj(10, i) >= konecTextu - 2, qPrintable(QString::number(i)));
            QVERIFY(pravyOkraj(10, i) <= konecTextu);
        }
        QVERIFY(pravyOkraj(10, radky.radky.size() - 1) < konecTextu - 20);
        QVERIFY(pravyOkraj(200, 0) < 200 + 160 - 4);  // the same text left aligned stays ragged

        // A box more than twice as tall as wide means that the text runs down or up the page.
        const QRect otoceny = Potisknuto(obraz, QRect(10, 160, 30, 120));
        QVERIFY2(otoceny.height() > 2 * otoceny.width(), qPrintable(QStringLiteral("%1×%2").arg(otoceny.width()).arg(otoceny.height())));

        // Turned anticlockwise by 90°, an L lies on its stem with its foot rising on the right;
        // by 270° its stem is on top and its foot hangs on the left; by 180° its foot is on top.
        auto radekInkoustu = [&obraz](const QRect& okno, int y) {
            int n = 0;
            for (int x = okno.left(); x <= okno.right(); ++x) n += Inkoust(obraz.pixel(x, y));
            return n;
        };
        const QRect l90 = Potisknuto(obraz, QRect(60, 160, 60, 60)), l270 = Potisknuto(obraz, QRect(125, 160, 60, 60));
        QVERIFY(!l90.isEmpty() && !l270.isEmpty());
        // Reads one row inside the box, because the outermost row may be only the faint edge of a
        // stroke.
        QVERIFY(radekInkoustu(l90, l90.bottom() - 1) > 2 * radekInkoustu(l90, l90.top() + 1));
        QVERIFY(radekInkoustu(l270, l270.top() + 1) > 2 * radekInkoustu(l270, l270.bottom() - 1));
        const QRect l180 = Potisknuto(obraz, QRect(0, 290, 55, 60));
        QVERIFY(!l180.isEmpty());
        QVERIFY(radekInkoustu(l180, l180.top() + 1) > 2 * radekInkoustu(l180, l180.bottom() - 1));
        QVERIFY(l180.height() > l180.width());  // upright, not lying

        // The memo stands at 200, 160, so its padding of 20 across and 15 down lets ink start at
        // 220, 175 at the earliest.
        const QRect mezery = Potisknuto(obraz, QRect(200, 160, 150, 60));
        QVERIFY(mezery.left() >= 220 && mezery.top() >= 175);

        const Memo& radkovani = *s->Najit<Memo>(QStringLiteral("Radkovani"));
        // The extra spacing of 10 is added to every line, the last one too; the 2 is added once
        // for the whole text.
        QCOMPARE(VyskaTextu(radkovani, QStringLiteral("a\nb")), 2 * (QFontMetricsF(radkovani.pismo).height() + 10) + 2);

        // A double frame: two strokes with a gap.
        QCOMPARE(Odstin(obraz.pixel(60, 320)), Barva::Cerna);
        QCOMPARE(Odstin(obraz.pixel(61, 320)), Barva::Bila);
        QCOMPARE(Odstin(obraz.pixel(62, 320)), Barva::Cerna);

        QVERIFY(Potisknuto(obraz, QRect(280, 300, 80, 20)).right() > 320);  // the width follows the text

        // The memos of a row reach the tallest: frames end level.
        std::map<QString, QRectF> obdelniky;
        // Keyed by the memo's name, so of a memo that is printed more than once the last rectangle
        // stays.
        for (int i = 0; i < static_cast<int>(p.stranky.size()); ++i)
            for (const TextNaStrance& t : TextyStranky(p, i)) obdelniky[t.memo->jmeno] = t.obdelnik;
        // The tall memo has to have grown, or level frames would prove nothing.
        QVERIFY(obdelniky[QStringLiteral("Vysoky")].height() > 60);
        QCOMPARE(obdelniky[QStringLiteral("Dorovnany")].height(), obdelniky[QStringLiteral("Vysoky")].height());
        // The height of a memo that isn't set to follow the others stays as it was in the
        // template.
        QCOMPARE(obdelniky[QStringLiteral("Pevny")].height(), 20.0);
    }

    // The title, the author and the subject of each row go into the PDF and have to be read back
    // unchanged by pdfinfo; an empty one has to leave no key.
    void pdfAutorATvurce_data() {
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<QString>("autor");
        QTest::addColumn<QString>("predmet");
        QTest::newRow("Czech") << QStringLiteral("Výpis") << QStringLiteral("Jiří Žlutý") << QStringLiteral("Rexor");
        QTest::newRow("none") << QStringLiteral("Výpis") << QString() << QString();
        // Brackets and the backslash have a meaning in a PDF's literal strings.
        QTest::newRow("brackets and backslash") << QStringLiteral("Výpis") << QStringLiteral("a (b) \\ c") << QString();
        // In UTF-16 these titles hold the bytes of a line break and a creator key, of a carriage
        // return, and of brackets and backslashes that a literal string must escape.
        QTest::newRow("creator key in the title")
            << QString::fromUtf16(u"\u0A2F\u4372\u6561\u746F\u7220x") << QStringLiteral("Jiří") << QStringLiteral("P");
        // Here the author holds awkward bytes as well, so the title isn't the only field put to
        // the test.
        QTest::newRow("carriage return bytes")
            << QString::fromUtf16(u"\u0D0A\u0A0D\u0D0D") << QString::fromUtf16(u"\u0A2F\u4372\u6561\u746F\u7220") << QString();
        QTest::newRow("escaped bytes") << QString::fromUtf16(u"\u5C28\u2929\u285C") << QStringLiteral("Jan")
                                       << QString::fromUtf16(u"\u0A2F\u4175\u7468\u6F72\u2058");
    }
    void pdfAutorATvurce() {
        QFETCH(QString, titulek);
        QFETCH(QString, autor);
        QFETCH(QString, predmet);
        Sestava s;
        Stranka& st = s.PridatStranku(QStringLiteral("P"));
        Pas& pas = st.Pridat(QStringLiteral("D"), DruhPasu::Data, 300);
        pas.zdrojDat = QStringLiteral("z");
        // The band finds its source by name: the same "z" as in zdrojDat above. A count is enough,
        // as the memo prints only the line number.
        s.PridatZdroj(QStringLiteral("z")).pocet = 12;
        Memo& m = pas.Pridat<Memo>(QStringLiteral("M"));
        m.sirka = 300;
        m.vyska = 20;
        m.text = QStringLiteral("Záznam [Line]");
        m.pismo = PismoJednotky(QStringLiteral("Liberation Sans"), 10);
        QTemporaryDir slozka;
        const QString pdf = slozka.filePath(QStringLiteral("a.pdf"));
        ExportovatPdf(Pripravit(s), pdf, {titulek, autor, predmet});

        QString chyby;
        const QString info = Spustit(QStringLiteral("pdfinfo"), {pdf}, &chyby);
        // pdfinfo complains on its error output about a file it has to repair, so empty output
        // there means that the structure was read as it stands.
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby));
        // The leading line break ties the key to the start of a line; the word inside a title
        // wouldn't match.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("\nCreator:\\s+Tabulon \\d+\\.\\d+\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Producer:\\s+Qt "))), qPrintable(info));
        // Twelve bands of 300 units at three to a page.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\n"))), qPrintable(info));
        const std::pair<QString, QString> polozky[] = {
            {QStringLiteral("Title"), titulek}, {QStringLiteral("Author"), autor}, {QStringLiteral("Subject"), predmet}};
        for (const auto& [klic, text] : polozky) {
            // An empty field is left out of the file altogether, not written as an empty string.
            if (text.isEmpty()) QVERIFY2(!info.contains(klic + QLatin1Char(':')), qPrintable(info));
            else QCOMPARE(PolozkaPdfinfo(info, klic), text);
        }
        // The dash sends the text to the standard output. Finding the twelfth record says that the
        // text can be read back and that the pages to the last are there.
        QVERIFY(Spustit(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &chyby).contains(QStringLiteral("Záznam 12")));
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Writing the information anew changes its length and so moves what comes after it; the
        // table has to follow.
        KontrolovatOdkazy(f.readAll());
    }

    // The information object is found by reading tokens, whatever its strings hold and however
    // the bytes come; a document of another shape is refused rather than left without it.
    void pdfInformaceZTokenu_data() {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<bool>("prijato");
        // The title is made to mislead a search by bytes: it holds a key, the marks that end a
        // dictionary and an object, an escaped bracket and a nested pair. The doubled backslash
        // before its end is one escaped backslash, so the bracket after it does close the string.
        // The percent sign in the producer is text too, not a comment.
        const QByteArray informace = "<<\n/Title (\xFE\xFF\x0A/Creator \\) >> endobj (a) \\\\)\n/Creator (Qt)\n/Producer (Qt % 6)\n>>";
        const QByteArray katalog = "<<\n/Type /Catalog\n/Pages 3 0 R\n>>";
        // An array broken over lines and a hexadecimal string, whose single angle bracket mustn't
        // be taken for the start of a dictionary.
        const QByteArray stranky = "<<\n/Type /Pages\n/Kids [\n]\n/Count 0\n/Name <414243>\n>>";
        // The one shape that is accepted: object 1 is a plain dictionary and the trailer names it
        // as the information.
        QTest::newRow("Qt's shape") << PdfZObjektu({informace, katalog, stranky}, 1) << true;
        QTest::newRow("the trailer names another object") << PdfZObjektu({informace, katalog, stranky}, 3) << false;
        QTest::newRow("first object a stream")
            << PdfZObjektu({"<<\n/Length 1\n>>\nstream\nx\nendstream", katalog, stranky}, 1) << false;
        QTest::newRow("first object not a dictionary") << PdfZObjektu({"[1 2]", katalog, stranky}, 1) << false;
    }
    void pdfInformaceZTokenu() {
        QFETCH(QByteArray, pdf);
        QFETCH(bool, prijato);
        QBuffer cil;
        cil.open(QIODevice::WriteOnly);
        PdfSInformacemi zapis(cil, {QStringLiteral("Nový"), QStringLiteral("Jiří"), QStringLiteral("Předmět"), {}, 0});
        // One byte a time puts a boundary inside every token, so the reader has to carry its state
        // from one write to the next.
        for (const char b : pdf) QCOMPARE(zapis.write(&b, 1), qint64(1));
        if (!prijato) {
            // The writes above went through; the refusal comes only when the document is finished.
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, zapis.Dokoncit());
            return;
        }
        QVERIFY(zapis.Dokoncit());
        const QByteArray vysledek = cil.data();
        // The expected form of a string: the byte order mark, then each UTF-16 unit with its high
        // byte first, in hexadecimal. "Nový" becomes FEFF004E006F007600FD. Nothing needs escaping
        // in this form.
        auto hex = [](const QString& t) {
            QByteArray b = "\xFE\xFF";
            for (const QChar z : t) b += char(z.unicode() >> 8), b += char(z.unicode() & 0xFF);
            return "<" + b.toHex().toUpper() + ">";
        };
        // The three texts are replaced, while the creator and the producer are carried over just
        // as they stood.
        QVERIFY2(vysledek.contains("1 0 obj\n<<\n/Title " + hex(QStringLiteral("Nový")) + "\n/Author " + hex(QStringLiteral("Jiří")) +
                                   "\n/Subject " + hex(QStringLiteral("Předmět")) + "\n/Creator (Qt)\n/Producer (Qt % 6)\n>>\nendobj\n"),
                 vysledek.constData());
        QVERIFY(!vysledek.contains("/Creator \\("));
        // A failed check in the helper returns only from the helper; the test is still marked as
        // failed.
        KontrolovatOdkazy(vysledek);
        // An outline that names a page the document lacks is left out; the rest is as without it.
        QBuffer bezOsnovy;
        bezOsnovy.open(QIODevice::WriteOnly);
        // The page tree of the sample has no pages, so the outline's single entry has nothing to
        // point to.
        PdfSInformacemi sOsnovou(bezOsnovy, {QStringLiteral("Nový"), QStringLiteral("Jiří"), QStringLiteral("Předmět"),
                                              {{QStringLiteral("Kapitola"), 0, 0, 100}}, 1});
        // The whole document in one write this time, and compared with what came of single bytes:
        // the size of the pieces mustn't matter.
        QCOMPARE(sOsnovou.write(pdf), qint64(pdf.size()));
        // False says that the outline is missing. It isn't an exception, since the document itself
        // is complete.
        QVERIFY(!sOsnovou.Dokoncit());
        QCOMPARE(bezOsnovy.data(), vysledek);
    }

    void htmlMaRadkyJakoStranka() {
        Sestava s;
        Stranka& st = s.PridatStranku(QStringLiteral("P"));
        Pas& pas = st.Pridat(QStringLiteral("T"), DruhPasu::TitulSestavy, 200);
        Memo& m = pas.Pridat<Memo>(QStringLiteral("M"));
        m.sirka = 120;
        m.vyska = 200;
        m.text = QStringLiteral("Tento text se do šířky mema nevejde na jeden řádek & musí se zalomit.\nDruhý odstavec");
        m.pismo = PismoJednotky(QStringLiteral("Liberation Sans"), 10);
        // Split by the same function as the page, so the browser gets finished lines and has no
        // wrapping of its own to do.
        const RadkyTextu rozdeleny = RozdelitText(m, m.text);
        const QStringList radky = rozdeleny.radky;
        // Two paragraphs alone would give two lines; four prove that the first was wrapped.
        QVERIFY(radky.size() >= 4);
        const QString html = Html(Pripravit(s));
        // The lines as on the page, spaced as there.
        QVERIFY2(html.contains(QStringLiteral("line-height:%1px;text-align:left\">").arg(std::round(rozdeleny.vyskaRadku * 100) / 100) +
                               radky.join(QLatin1Char('\n')).toHtmlEscaped() + QStringLiteral("</div>")),
                 qPrintable(html));
    }

    void htmlMaObjektyJakoStranka() {
        QStringList varovani;
        const auto s = Sablona("faktura.fr3", &varovani);
        QVERIFY2(varovani.isEmpty(), qPrintable(varovani.join(QLatin1Char('\n'))));
        const PripravenaSestava p = Pripravit(*s);
        // Several pages are needed for the counts below to say that something is repeated on each.
        QVERIFY(p.stranky.size() >= 4);
        const QString html = Html(p);
        const auto stranky = static_cast<qsizetype>(p.stranky.size());
        QCOMPARE(html.count(QStringLiteral("class=\"stranka\"")), stranky);
        // The logo of every page header is written once and shown on each page, stretched.
        QCOMPARE(html.count(QStringLiteral("data:image/png;base64,")), 1);
        QCOMPARE(html.count(QStringLiteral("<div class=\"o1\" style=\"left:0px;top:0px;width:80px;height:40px;"
                                           "background-size:80px 40px;background-position:0px 0px\"></div>")), stranky);
        QVERIFY(html.indexOf(QStringLiteral(".o1{")) < html.indexOf(QStringLiteral("</style>")));

        // Fill and frame first, centred on the memo's edges; then the text, placed as drawn.
        const Memo& m = *s->Najit<Memo>(QStringLiteral("Adresa"));
        // The text as it is printed, with its values filled in, since that is what the placing
        // depends on.
        const RadkyTextu radky = RozdelitText(m, QStringLiteral("Firma <s.r.o.> & spol."));
        // The memo is 150 × 40 at 100, 0 and its frame 2 wide, half of it outside: left 99, top
        // -1, width 152, height 42.
        const QString ramecek = QStringLiteral(
            "<div class=\"r\" style=\"left:99px;top:-1px;width:152px;height:42px;background:#ffff00;border-left:2px dashed "
            "#ff0000;border-top:2px dashed #ff0000;border-right:2px dashed #ff0000;border-bottom:2px dashed #ff0000;\"></div>\n");
        // The inner element's top is the offset that the memo's vertical alignment gives, from the
        // same function the painting uses, rounded to hundredths.
        const QString text = QStringLiteral("<div class=\"m\" style=\"left:100px;top:0px;width:150px;height:40px;padding:0 5px;"
                                            "font-family:'Liberation Sans';font-size:13px;line-height:%1px;color:#0000ff;"
                                            "font-style:italic;overflow:hidden;text-align:right\"><div style=\"top:%2px\">"
                                            "Firma &lt;s.r.o.&gt; &amp; spol.</div></div>\n")
                                 .arg(std::round(radky.vyskaRadku * 100) / 100)
                                 .arg(std::round(ZacatekTextu(m, QRectF(0, 0, 150, 40), radky) * 100) / 100);
        // The two strings are searched as one, so nothing may stand between a frame and its text.
        QCOMPARE(html.count(ramecek + text), stranky);
        // The rising diagonal and the filled ellipse, in the template's order.
        const qsizetype cara = html.indexOf(QStringLiteral("<line x1=\"260\" y1=\"40\" x2=\"300\" y2=\"0\" stroke=\"#000000\" stroke-width=\"2\"/>"));
        const qsizetype elipsa = html.indexOf(QStringLiteral("<ellipse cx=\"330\" cy=\"20\" rx=\"20\" ry=\"20\" fill=\"#00c000\" stroke=\"#000000\" stroke-width=\"1\"/>"));
        // The count above has shown that the frame and the text are there, so no -1 of a failed
        // search can slip through this chain.
        QVERIFY2(html.indexOf(ramecek) < html.indexOf(text) && html.indexOf(text) < cara && cara < elipsa && elipsa > 0,
                 qPrintable(html.left(4000)));
        // One drawing for the line and one for the ellipse on each page, as large as the page: 100
        // mm are 377.95 units at 96 an inch.
        QCOMPARE(html.count(QStringLiteral("<svg width=\"377.95\" height=\"377.95\"")), 2 * stranky);
        QVERIFY(html.contains(QStringLiteral(">Řádek 40</div>")));
    }

    void htmlMemaJakoStranka() {
        QStringList varovani;
        const auto s = Sablona("memo.fr3", &varovani);
        // A family name with each character that needs care: the apostrophe and the backslash end
        // or escape a CSS string, the quote and the bracket matter in the attribute around it.
        s->Najit<Memo>(QStringLiteral("Mezery"))->pismo.setFamily(QStringLiteral("Na'zev \"<b>\\"));
        const QString html = Html(Pripravit(*s));
        // The turned memo is written as an unturned box about the same centre: 30 × 120 at 10, 160
        // has its centre at 25, 220, so a box of 120 × 30 starts at 25 - 60 = -35 and 220 - 15 =
        // 205.
        const QString casti[] = {
            // Turned about the centre of a 30 × 120 memo at 10, 160.
            QStringLiteral("left:-35px;top:205px;width:120px;height:30px;transform:rotate(-90deg);"),
            QStringLiteral("transform:rotate(-270deg);"),
            // A justified memo spreads all but its last line.
            QStringLiteral("<p class=\"j\">Každý"),
            QStringLiteral("border-left:3px double #000000;"),
            // Padding and the name escaped for CSS, then for the attribute.
            QStringLiteral("padding:0 20px;font-family:'Na\\'zev &quot;&lt;b&gt;\\\\';"),
            QStringLiteral("<div style=\"top:15px\">Text</div>"),
        };
        for (const QString& c : casti) QVERIFY2(html.contains(c), qPrintable(c));
        // One element for each line of the justified memo but its last.
        QCOMPARE(html.count(QStringLiteral("<p class=\"j\">")), RozdelitText(*s->Najit<Memo>(QStringLiteral("Blok")),
                                                                   s->Najit<Memo>(QStringLiteral("Blok"))->text).radky.size() - 1);
    }

    void htmlDeliMemoPoRadcich() {
        Sestava s;
        Stranka& st = s.PridatStranku(QStringLiteral("P"));
        Pas& pas = st.Pridat(QStringLiteral("T"), DruhPasu::TitulSestavy, 20);
        // Both are needed: the band has to grow with its memo, and then be allowed to go on over
        // the page's end.
        pas.roste = pas.lzeDelit = true;
        Memo& m = pas.Pridat<Memo>(QStringLiteral("M"));
        m.sirka = 120;
        m.vyska = 20;
        m.roste = true;
        m.mezeraY = 3;
        m.zarovnani = Qt::AlignJustify | Qt::AlignTop;
        m.pismo = PismoJednotky(QStringLiteral("Liberation Sans"), 10);
        // Short enough to keep its paragraphs when justified.
        for (int i = 1; i <= 200; ++i) m.text += QStringLiteral("slovo%1 ").arg(i);
        // A second paragraph of one line, which is therefore its own last line and stays ragged.
        m.text += QStringLiteral("\nkonec");
        // The 200 numbered words take 1692 characters and the last paragraph 7 more.
        QVERIFY(m.text.size() < 2048);
        const PripravenaSestava p = Pripravit(s);
        QVERIFY(p.stranky.size() >= 2);
        const QString html = Html(p);
        // Every line once, in order, each page its own share; only the two paragraphs' last
        // lines stay ragged.
        const QStringList radky = RozdelitText(m, m.text).radky;
        // Each search starts where the last line was found, so the lines have to come in order.
        // The words are numbered, so no line can be mistaken for another.
        qsizetype od = 0;
        for (const QString& r : radky) {
            od = html.indexOf(QLatin1Char('>') + r + QStringLiteral("</p>"), od);
            QVERIFY2(od > 0, qPrintable(r));
        }
        // The last line on a page isn't the last of its paragraph when the memo goes on, and has
        // to be spread like the others.
        QCOMPARE(html.count(QStringLiteral("<p class=\"j\">")), radky.size() - 2);
        QCOMPARE(html.count(QStringLiteral("<p>")), 2);
        // The last line but one of the whole text is the end of the first paragraph, as the second
        // has only one line.
        QVERIFY(html.contains(QStringLiteral("<p>") + radky[radky.size() - 2] + QStringLiteral("</p>")));
    }
};

// Measuring fonts and painting text need an application object, which this main function creates
// before the first test.
QTEST_MAIN(TestObjekty)
#include "test_objekty.moc"
