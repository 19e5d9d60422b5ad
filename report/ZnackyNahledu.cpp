/*
 * Draws small icons from geometry instead of image files. IkonaZnacky wraps an icon engine in a
 * QIcon; Qt then asks the engine either to paint directly or for a pixmap, and both ways end in
 * paint. The colour is looked up at each painting, never stored.
 */
#include "ZnackyNahledu.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace tabulon::report {

namespace {

class KreslenaZnacka final : public QIconEngine {
public:
    KreslenaZnacka(Znacka znacka, const QWidget* vzor) : znacka_(znacka), vzor_(vzor) {}

    QIconEngine* clone() const override { return new KreslenaZnacka(znacka_, vzor_); }

    void paint(QPainter* malir, const QRect& obdelnik, QIcon::Mode rezim, QIcon::State) override {
        // The widget is watched through a QPointer, which turns null when the widget is destroyed;
        // the application's palette then takes over.
        const QPalette paleta = vzor_ ? vzor_->palette() : QGuiApplication::palette();
        const QColor barva = paleta.color(rezim == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        malir->save();
        malir->setRenderHint(QPainter::Antialiasing);
        // Drawn on a 16 × 16 grid, scaled to the square in the middle of the rectangle.
        const int strana = std::min(obdelnik.width(), obdelnik.height());
        // In a rectangle of 24 × 16 the side is 16 and the glyph moves 4 to the right.
        malir->translate(obdelnik.x() + (obdelnik.width() - strana) / 2.0, obdelnik.y() + (obdelnik.height() - strana) / 2.0);
        malir->scale(strana / 16.0, strana / 16.0);
        // The base is upright at x = zaklad and the tip at x = spicka, so a tip of 12 with a base
        // at 5 points right.
        auto trojuhelnik = [&](double spicka, double zaklad) {
            QPainterPath cesta;
            cesta.moveTo(zaklad, 3);
            cesta.lineTo(zaklad, 13);
            cesta.lineTo(spicka, 8);
            cesta.closeSubpath();
            malir->fillPath(cesta, barva);
        };
        switch (znacka_) {
        case Znacka::PrvniStranka:
            malir->fillRect(QRectF(3, 3, 2, 10), barva);
            trojuhelnik(6, 12);
            break;
        case Znacka::PredchoziStranka: trojuhelnik(4, 11); break;
        case Znacka::DalsiStranka: trojuhelnik(12, 5); break;
        case Znacka::PosledniStranka:
            trojuhelnik(10, 4);
            malir->fillRect(QRectF(11, 3, 2, 10), barva);
            break;
        case Znacka::Zavrit:
            malir->setPen(QPen(barva, 2, Qt::SolidLine, Qt::RoundCap));
            malir->drawLine(QPointF(4, 4), QPointF(12, 12));
            malir->drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        }
        malir->restore();
    }

    QPixmap pixmap(const QSize& velikost, QIcon::Mode rezim, QIcon::State stav) override {
        return scaledPixmap(velikost, rezim, stav, 1.0);
    }

    // Drawn anew for the device's pixels (`velikost` counts them), so the glyph stays sharp on a
    // scaled screen.
    QPixmap scaledPixmap(const QSize& velikost, QIcon::Mode rezim, QIcon::State stav, qreal meritko) override {
        QPixmap obraz(velikost);
        obraz.fill(Qt::transparent);
        {
            QPainter malir(&obraz);
            paint(&malir, QRect(QPoint(0, 0), obraz.size()), rezim, stav);
        }
        // Set only after painting: with the ratio set earlier, the painter would scale a rectangle
        // already given in device pixels once more.
        obraz.setDevicePixelRatio(meritko);
        return obraz;
    }

private:
    Znacka znacka_;
    QPointer<const QWidget> vzor_;
};

} // namespace

// The QIcon takes ownership of the engine.
QIcon IkonaZnacky(Znacka znacka, const QWidget* vzor) { return QIcon(new KreslenaZnacka(znacka, vzor)); }

} // namespace tabulon::report
