#pragma once
// Output of a prepared report: PDF, HTML and the printer.

#include <QIODevice>
#include <QString>
#include <exception>

#include "Rozvrzeni.h"
#include "soubory.h"

class QPrinter;
class QPagedPaintDevice;

namespace tabulon::report {

/// Qt's writers draw into a device: this one hands the bytes to the file layer's atomic writer.
/// Its errors cannot pass through Qt's code, so the first is kept and raised by Dokoncit.
class ZapisDoSouboru final : public QIODevice {
public:
    explicit ZapisDoSouboru(const QString& cesta, AtomickyZapis::Prava prava = AtomickyZapis::Prava::Zachovat);
    bool isSequential() const override { return true; }
    /// Raises the first write error, else puts the file in place.
    void Dokoncit();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 delka) override;

private:
    AtomickyZapis zapis_;
    std::exception_ptr chyba_;
};

struct NastaveniPdf {
    QString titulek;
    QString autor;
    QString predmet;
};

/// Writes a PDF through the atomic writer; throws std::runtime_error (ChybaSouboru for the file)
/// with a Czech message on failure.
/// Title, author and subject go into the document information and the XMP metadata
/// (dc:title, dc:creator, dc:description); the program is the creator.
void ExportovatPdf(const PripravenaSestava& p, const QString& cesta, const NastaveniPdf& nastaveni);
/// Writes the report as one HTML file (atomically), page by page: each page a block of its
/// objects placed as the page draws them, texts with the page's line breaks, lines and shapes
/// as SVG, each distinct picture once in the style sheet.
void ExportovatHtml(const PripravenaSestava& p, const QString& cesta, const QString& titulek);
/// Draws pages `od` ... `po` (from 0) on a printer or another paged device.
void VykreslitNaZarizeni(const PripravenaSestava& p, QPagedPaintDevice& zarizeni, int od, int po);

/// The XMP packet with title, author and subject.
QByteArray XmpMetadata(const NastaveniPdf& nastaveni);

} // namespace tabulon::report
