#pragma once
// Barcodes and two-dimensional codes: a value encoded through the zint library into bars and
// modules, drawn as rectangles so that they print sharp.

#include <QRectF>
#include <QTransform>
#include <QString>
#include <vector>

#include "Sestava.h"

namespace tabulon::report {

/// A value encoded: its bars or modules in module units, with the text to show under it.
struct KodovanyKod {
    QString chyba;  // why the value cannot be encoded, in Czech; empty when it can
    double sirka = 0, vyska = 0;  // in modules
    std::vector<QRectF> pruhy;
    QString text;  // readable text (check digits included), empty when none
};

/// Encodes a value as the code's kind asks; the same value is encoded once.
KodovanyKod Zakodovat(const CarovyKod& kod, const QString& hodnota);

/// The zint symbology of a template's BarType (bcCode39, bcCodeQR, ...); 0 when unknown.
/// `jmeno` gets the kind's name for messages.
int SymbologieKodu(const QString& druh, QString& jmeno);

/// Calls f(rectangle) for each bar of an encoded code drawn in `r`, in the code's own frame:
/// `natoceni` turns and moves that frame onto the page. `textR` gets where its text goes
/// (empty when none is shown).
struct KresbaKodu {
    QTransform natoceni;
    std::vector<QRectF> pruhy;
    QRectF textR;
};
KresbaKodu NakreslitKod(const CarovyKod& kod, const KodovanyKod& z, const QRectF& r);

} // namespace tabulon::report
