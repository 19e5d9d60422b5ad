#pragma once
// Output of a prepared report: PDF, HTML and the printer.

#include <QString>

#include "Rozvrzeni.h"

class QPrinter;
class QPagedPaintDevice;

namespace tabulon::report {

struct NastaveniPdf {
    QString titulek;
    QString autor;
    QString predmet;
};

/// Writes a PDF (atomically); throws std::runtime_error with a Czech message on failure.
/// The author goes into the XMP metadata as dc:creator.
void ExportovatPdf(const PripravenaSestava& p, const QString& cesta, const NastaveniPdf& nastaveni);
/// Writes the pages' texts as one HTML file, each page a block of positioned texts.
void ExportovatHtml(const PripravenaSestava& p, const QString& cesta, const QString& titulek);
/// Draws pages `od` ... `po` (from 0) on a printer or another paged device.
void VykreslitNaZarizeni(const PripravenaSestava& p, QPagedPaintDevice& zarizeni, int od, int po);

/// The XMP packet with title, author and subject.
QByteArray XmpMetadata(const NastaveniPdf& nastaveni);

} // namespace tabulon::report
