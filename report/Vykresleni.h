#pragma once
// Draws a prepared page: the one paint routine of the preview, the printer and PDF.

#include <QRectF>
#include <QStringList>

#include "Rozvrzeni.h"

class QPainter;

namespace tabulon::report {

/// Draws page `stranka` in report units: the caller scales the painter (device dpi / 96).
void VykreslitStranku(QPainter& malir, const PripravenaSestava& p, int stranka);

/// A text shown on a page with its rectangle in report units (find, HTML export).
struct TextNaStrance {
    QRectF obdelnik;
    QString text;
    const Memo* memo = nullptr;
};
/// The texts of a page, top to bottom, as they are drawn.
std::vector<TextNaStrance> TextyStranky(const PripravenaSestava& p, int stranka);

} // namespace tabulon::report
