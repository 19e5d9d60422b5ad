// The preview's page and close glyphs in the palette's button text colour, light or dark.

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "Nahled.h"
#include "Rozvrzeni.h"

using namespace tabulon::report;

namespace {

// Checks the colour of toolbar glyphs by rendering them and reading their pixels. Each data row
// sets an application palette, builds a preview and looks up its commands by their visible text.
// Every icon found is rendered enabled, disabled, at double scale and after a switch to the other
// palette, and the pixels are compared with the palette's button text colour. The palette is state
// shared by the whole application, so each pass of the loop puts the row's palette back before the
// next command.
QPalette TmavaPaleta() {
    QPalette p;
    const QColor okno(53, 53, 53), text(230, 230, 230);
    p.setColor(QPalette::Window, okno);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, okno);
    p.setColor(QPalette::ButtonText, text);
    // Must follow the call above: setting a role without a group fills all groups and would
    // overwrite this grey.
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    return p;
}

// What is wrong with a glyph: pixels of another colour than `barva`, or too few drawn.
QString Odchylka(const QImage& obraz, const QColor& barva) {
    // An empty result means the glyph passed; the first pixel of a wrong colour ends the scan.
    int kresba = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            // Mostly transparent pixels, such as soft edges, count neither as drawn nor as wrong.
            if (c.alpha() < 128) continue;
            ++kresba;
            // The three channel differences are summed: 8 + 8 + 8 = 24 still passes, 25 does not.
            if (std::abs(c.red() - barva.red()) + std::abs(c.green() - barva.green()) + std::abs(c.blue() - barva.blue()) > 24)
                return QStringLiteral("%1 at %2,%3, not %4").arg(c.name(), QString::number(x), QString::number(y), barva.name());
        }
    // Catches a blank icon, which has no wrong pixel. For 16 x 16 the limit is 256 / 10 = 25, so
    // 24 drawn pixels fail.
    return kresba < obraz.width() * obraz.height() / 10 ? QStringLiteral("only %1 pixels drawn").arg(kresba) : QString();
}

} // namespace

class TestZnacky : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void barvaZPalety_data() {
        QTest::addColumn<bool>("tmava");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void barvaZPalety() {
        QFETCH(bool, tmava);
        const QPalette svetla = QApplication::style()->standardPalette();
        // Set before the preview is built, so its icons start out under the row's palette.
        QApplication::setPalette(tmava ? TmavaPaleta() : svetla);
        Sestava s;
        s.PridatStranku(QStringLiteral("P"));
        Nahled nahled(s, {}, QStringLiteral("x"));
        QStringList chyby;
        for (const char* text : {"První stránka", "Předchozí stránka", "Další stránka", "Poslední stránka", "Zavřít"}) {
            const QString nazev = QString::fromUtf8(text);
            QAction* akce = nullptr;
            for (QAction* a : nahled.findChildren<QAction*>())
                if (a->text() == nazev) akce = a;
            if (!akce) {
                chyby << nazev + QStringLiteral(": no such command");
                continue;
            }
            const QPalette& p = QApplication::palette();
            const QString normalni = Odchylka(akce->icon().pixmap(16, 16).toImage(), p.color(QPalette::Active, QPalette::ButtonText));
            if (!normalni.isEmpty()) chyby << nazev + QStringLiteral(": ") + normalni;
            // In the dark row an undimmed glyph fails here: 230 against 120 differs by 330 in sum.
            const QString vypnuta =
                Odchylka(akce->icon().pixmap(QSize(16, 16), QIcon::Disabled).toImage(), p.color(QPalette::Disabled, QPalette::ButtonText));
            if (!vypnuta.isEmpty()) chyby << nazev + QStringLiteral(" disabled: ") + vypnuta;
            // Drawn for the device's pixels on a screen at twice the scale.
            if (akce->icon().pixmap(QSize(16, 16), 2.0).size() != QSize(32, 32)) chyby << nazev + QStringLiteral(": blurred at 200 %");
            // A change of the palette changes the glyph with it.
            QApplication::setPalette(tmava ? svetla : TmavaPaleta());
            QCoreApplication::processEvents();
            // The expected colour is read anew, because `p` was taken before the switch.
            const QString poZmene =
                Odchylka(akce->icon().pixmap(16, 16).toImage(), QApplication::palette().color(QPalette::Active, QPalette::ButtonText));
            if (!poZmene.isEmpty()) chyby << nazev + QStringLiteral(" after the palette changed: ") + poZmene;
            QApplication::setPalette(tmava ? TmavaPaleta() : svetla);
            QCoreApplication::processEvents();  // widgets take a new palette through an event
        }
        // Faults are gathered over all commands, so one run reports them together.
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestZnacky)
#include "test_znacky.moc"
