// The commands' icons and the program's icon: our own drawings when the desktop's theme lacks a
// name, sharp at twice the scale; the About window in light and dark palettes.

#include <QDirIterator>
#include <cmath>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QToolBar>

#include "Prostredi.h"
#include "Zpravy.h"

using namespace tabulon;
using namespace tabulon::test;

namespace {

// Renders at velikost times pomer device pixels, so size 16 at ratio 2.0 gives a 32 x 32 image,
// the same size as 32 at 1.0. QImage equality also compares the format, so the conversion to one
// fixed format is what lets pictures from different icons be compared with ==.
QImage Obrazek(const QIcon& ikona, int velikost, qreal pomer = 1.0) {
    return ikona.pixmap(QSize(velikost, velikost), pomer).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/// Our drawings by name, as a command's icon shows them at 32 pixels.
QHash<QString, QImage> NaseIkony() {
    QHash<QString, QImage> ikony;
    QDirIterator i(QStringLiteral(":/ikony"), {QStringLiteral("*.svg")}, QDir::Files);
    while (i.hasNext()) {
        i.next();
        // The key is the file name without its folder and last suffix, e.g. "vypis-duplicit" for
        // vypis-duplicit.svg. The tests compare against these keys, so renaming a drawing means
        // changing them too.
        ikony.insert(i.fileInfo().completeBaseName(), Obrazek(QIcon(i.filePath()), 32));
    }
    return ikony;
}

// Finds a drawing by exact pixel equality. An empty string means that none matches, which is how a
// theme's icon or a missing one shows up. Both sides must come from Obrazek at 32 pixels, or the
// sizes differ and nothing can match.
QString Nase(const QHash<QString, QImage>& ikony, const QImage& obrazek) {
    for (auto i = ikony.cbegin(); i != ikony.cend(); ++i)
        if (i.value() == obrazek) return i.key();
    return {};
}

/// Theme lookups fail: no theme, no folders to search.
void BezTematu() {
    // These settings belong to the whole process, not to one window, so they last until something
    // sets them again.
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName(QString());
    QIcon::setFallbackThemeName(QString());
}

/// Relative luminance and contrast ratio as accessibility guidelines define them.
double Jas(const QColor& c) {
    // Turns an sRGB component in the range 0 to 1 into linear light: a straight line near black, a
    // power curve above it. A component of 0.5 becomes about 0.21.
    auto slozka = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * slozka(c.redF()) + 0.7152 * slozka(c.greenF()) + 0.0722 * slozka(c.blueF());
}
double Kontrast(const QColor& a, const QColor& b) {
    // The brighter colour goes on top, so the order of the arguments doesn't matter. Equal colours
    // give 1, black and white give 1.05 / 0.05 = 21.
    const double x = Jas(a), y = Jas(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QPalette TmavaPaleta() {
    QPalette p;
    const QColor okno(53, 53, 53), zaklad(35, 35, 35), text(230, 230, 230);
    // Called without a colour group, setColor sets the active, inactive and disabled groups alike,
    // so disabled text gets the same colour as the rest here.
    p.setColor(QPalette::Window, okno);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, zaklad);
    p.setColor(QPalette::AlternateBase, okno);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, okno);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    return p;
}

/// Saves a picture of the window when TABULON_SNIMKY names a folder, to look at it.
void Snimek(QWidget& okno, const QString& jmeno) {
    const QString slozka = qEnvironmentVariable("TABULON_SNIMKY");
    // The result of save is ignored: the pictures are for looking at, and a folder that can't be
    // written doesn't fail a test.
    if (!slozka.isEmpty()) okno.grab().save(QStringLiteral("%1/%2.png").arg(slozka, jmeno));
}

} // namespace

class TestIkony : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each of its data rows, so a theme left set
    // by a test that failed halfway doesn't reach the next one.
    void init() { BezTematu(); }

    void vlastniIkonyBezTematu() {
        Prostredi p;
        const QHash<QString, QImage> nase = NaseIkony();
        QVERIFY(nase.contains(QStringLiteral("tabulon")));
        auto* lista = p.okno->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
        QVERIFY(lista);
        QStringList naListe;
        for (QAction* a : lista->actions())
            if (!a->isSeparator()) naListe << a->objectName();
        // The count leaves separators out. Adding a command to the toolbar or removing one means
        // changing this number.
        QCOMPARE(naListe.size(), 24);

        QHash<QString, QString> pouzite;  // drawing -> command
        // Problems are collected instead of failing at the first, so one run names each command
        // that needs attention.
        QStringList chyby;
        for (QAction* a : p.okno->findChildren<QAction*>()) {
            if (!a->objectName().startsWith(QStringLiteral("Akce_"))) continue;
            const QString jmeno = a->objectName();
            const QImage obrazek = Obrazek(a->icon(), 32);
            const QString nakres = Nase(nase, obrazek);
            if (a->icon().isNull() || nakres.isEmpty()) {
                chyby << jmeno + QStringLiteral(": not one of our drawings");
                // The checks below need a recognised drawing, so a command without one gets this
                // single message.
                continue;
            }
            if (nakres == QStringLiteral("tabulon")) chyby << jmeno + QStringLiteral(": the program's icon");
            if (pouzite.contains(nakres)) chyby << jmeno + QStringLiteral(" looks like ") + pouzite[nakres];
            // A second command with the same drawing replaces the first here. The first would then
            // be missing from the values, but chyby already holds the clash and stops the test
            // before the values are searched.
            pouzite.insert(nakres, jmeno);
            // Drawn anew at twice the scale, not a small bitmap enlarged.
            const QImage dvojnasobek = Obrazek(a->icon(), 16, 2.0);
            // Size 16 at ratio 2.0 must equal size 32 at 1.0 pixel for pixel. An enlarged 16-pixel
            // bitmap would have the right size but blurred or blocky edges.
            if (dvojnasobek.size() != QSize(32, 32) || dvojnasobek != obrazek)
                chyby << jmeno + QStringLiteral(": not sharp at 200 %");
            // Not a blank or nearly blank picture either.
            int kresba = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) kresba += qAlpha(obrazek.pixel(x, y)) > 128;
            // At least 60 of the 1024 pixels must be more than half opaque, about 6 % of the area.
            if (kresba < 60) chyby << jmeno + QStringLiteral(": almost empty");
        }
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
        for (const QString& a : naListe) QVERIFY2(pouzite.values().contains(a), qPrintable(a));
        // Every drawing in the resources is used.
        QStringList nepouzite = nase.keys();
        // The program's icon is no command's drawing, as checked above, so it would be reported as
        // unused.
        nepouzite.removeAll(QStringLiteral("tabulon"));
        for (const QString& n : pouzite.keys()) nepouzite.removeAll(n);
        QVERIFY2(nepouzite.isEmpty(), qPrintable(nepouzite.join(QLatin1Char(' '))));
        QCOMPARE(Obrazek(p.okno->windowIcon(), 32), Obrazek(IkonaProgramu(), 32));
    }

    // The desktop's theme wins where it has the name; ours fill the rest.
    void temaMaPrednost() {
        QTemporaryDir koren;
        QDir(koren.path()).mkpath(QStringLiteral("zkouska/16x16/actions"));
        QFile popis(koren.filePath(QStringLiteral("zkouska/index.theme")));
        QVERIFY(popis.open(QIODevice::WriteOnly));
        // A minimal theme description: the folder has to be listed under Directories and have a
        // section of its own with its size before Qt looks into it.
        popis.write("[Icon Theme]\nName=zkouska\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        popis.close();
        QImage cervena(16, 16, QImage::Format_ARGB32);
        cervena.fill(Qt::red);
        QVERIFY(cervena.save(koren.filePath(QStringLiteral("zkouska/16x16/actions/document-open.png"))));
        QIcon::setThemeSearchPaths({koren.path()});
        // The theme is set before Prostredi creates the window, so the commands get their icons
        // with it active.
        QIcon::setThemeName(QStringLiteral("zkouska"));

        Prostredi p;
        const QHash<QString, QImage> nase = NaseIkony();
        const QIcon otevrit = p.Akce("Akce_OtevritDatabazi")->icon();
        QCOMPARE(otevrit.name(), QStringLiteral("document-open"));
        // The middle pixel of the 16 x 16 picture is enough, as the theme's icon is red all over.
        QCOMPARE(otevrit.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
        // The theme holds nothing but document-open, so these two commands must fall back to our
        // drawings.
        QCOMPARE(Nase(nase, Obrazek(p.Akce("Akce_Ulozit")->icon(), 32)), QStringLiteral("ulozit"));
        QCOMPARE(Nase(nase, Obrazek(p.Akce("Akce_VypisDuplicit")->icon(), 32)), QStringLiteral("vypis-duplicit"));
        BezTematu();
    }

    void oknoOProgramu_data() {
        QTest::addColumn<bool>("tmava");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void oknoOProgramu() {
        QFETCH(bool, tmava);
        const QPalette puvodni = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // The style is set first because the light palette is taken from it. With Fusion fixed,
        // the desktop's own style has no say in the colours.
        QApplication::setPalette(tmava ? TmavaPaleta() : QApplication::style()->standardPalette());
        NastavitIkonuProgramu();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("tabulon"));

        auto okno = VytvoritOknoOProgramu(QStringLiteral("1.1     2020-09-24"), QStringLiteral("Rexor  2.0"), 2026);
        okno->show();
        QCoreApplication::processEvents();
        QCOMPARE(Obrazek(okno->windowIcon(), 32), Obrazek(IkonaProgramu(), 32));
        const auto* ikona = okno->findChild<QLabel*>(QStringLiteral("Im_Ikona"));
        QVERIFY(ikona);
        QVERIFY(!ikona->pixmap().isNull());

        // The background is the palette's, painted as such, and every text reads on it.
        const QColor pozadi = okno->palette().color(okno->backgroundRole());
        QCOMPARE(pozadi, QApplication::palette().color(QPalette::Base));
        if (tmava) QVERIFY(pozadi.lightness() < 64);
        const QImage snimek = okno->grab().toImage();
        // Sampled 4 pixels in from the bottom right corner, away from the text and the very edge.
        // This checks what was really painted, where the check above sees just the palette.
        QCOMPARE(snimek.pixelColor(snimek.width() - 4, snimek.height() - 4), pozadi);
        QStringList chyby;
        for (const QLabel* l : okno->findChildren<QLabel*>()) {
            if (l->text().isEmpty()) continue;
            const QColor barva = l->palette().color(l->foregroundRole());
            // Normal-sized text needs a ratio of at least 4.5. The dark palette's text, 230 on a
            // base of 35, comes to about 12.6.
            if (Kontrast(barva, pozadi) < 4.5)
                chyby << QStringLiteral("%1: %2 on %3").arg(l->objectName(), barva.name(), pozadi.name());
        }
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
        Snimek(*okno, QStringLiteral("OknoOProgramu-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        okno.reset();

        if (tmava) {
            Prostredi p;
            p.Otevrit(p.Soubor(QStringLiteral("a.csv"), W(QStringLiteral("Jméno|Město\r\nAnna|Brno\r\n"))));
            Snimek(*p.okno, QStringLiteral("Hlavni-tmava"));
        }
        // The palette is shared by the whole application, so the original is put back for what
        // runs next.
        QApplication::setPalette(puvodni);
    }
};

QTEST_MAIN(TestIkony)
#include "test_ikony.moc"
