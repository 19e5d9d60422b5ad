#pragma once
// Charts of templates: the chart's stored description read, and its series drawn as shapes
// that the page, the PDF and the HTML export draw alike.

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QStringList>
#include <functional>
#include <vector>

#include "Sestava.h"

namespace tabulon::report {

struct PripravenaSestava;
struct Umisteni;

/// Reads a chart's PropData: the chart (a Delphi component stream: its title and its series,
/// child components of the kinds bar, horizontal bar, line, area, point and pie) and its
/// SeriesData (where each series takes its values). False when the data do not read; what the
/// engine leaves out is told through `varovat`.
bool CistGraf(const QString& propData, Graf& g, const std::function<void(const QString&)>& varovat);

/// A shape of a drawn chart: a filled rectangle or path with its outline, or a text in a box.
struct TvarGrafu {
    enum class Druh { Obdelnik, Cesta, Text } druh = Druh::Obdelnik;
    QRectF obdelnik;
    QPainterPath cesta;
    QColor vypln, tah;  // invalid: none
    QString text;
    QFont pismo;
    Qt::Alignment zarovnani = Qt::AlignCenter;
};

/// The chart's shapes in `r` for the placement: its series' values read from their records.
std::vector<TvarGrafu> NakreslitGraf(const PripravenaSestava& p, const Graf& g, const QRectF& r, const Umisteni& u, int stranka);

} // namespace tabulon::report
