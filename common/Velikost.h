#pragma once
// Sizes of dialogs and their buttons: the described pixels are a minimum; a larger font or
// scale makes them grow so that no caption is cut. Dialogs stay non-resizable.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QLayout>
#include <QSize>
#include <QWidget>
#include <algorithm>

namespace tabulon {

/// Fixes a dialog with a layout at its described client size, or larger when its contents
/// need more.
inline void PevnaVelikost(QWidget* okno, QSize popsana) {
    okno->ensurePolished();
    QLayout* l = okno->layout();
    if (l) l->activate();
    okno->setFixedSize(okno->sizeHint().expandedTo(okno->minimumSizeHint()).expandedTo(popsana));
    // Placed at once, not only when first shown: a hidden window gets no resize event.
    if (l) {
        l->invalidate();
        l->activate();
    }
}

/// A button of its described size, or larger when its caption needs more (a margin of about
/// half a line around the text), whatever the style's own preference.
inline void VelikostTlacitka(QAbstractButton* b, int sirka, int vyska) {
    const QFontMetrics m(b->font());
    QString text = b->text();
    text.remove(QLatin1Char('&'));
    b->setFixedSize(QSize(m.horizontalAdvance(text) + m.height(), m.height() + 10).expandedTo(QSize(sirka, vyska)));
}

/// Centres a window on the free area of the screen its parent window is on (the primary
/// screen without a parent), not on the parent itself as Qt places a dialog.
inline void NaStredObrazovky(QWidget* okno) {
    const QWidget* rodic = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
    QScreen* obrazovka = rodic && rodic->screen() ? rodic->screen() : QGuiApplication::primaryScreen();
    if (!obrazovka) return;
    QRect r(QPoint(), okno->frameGeometry().size());
    r.moveCenter(obrazovka->availableGeometry().center());
    okno->move(r.topLeft());
}

} // namespace tabulon
