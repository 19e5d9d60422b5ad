#pragma once
// Cross-tabs made into bands: the pivot of a data source's records, laid out by the engine's
// own bands, so that it breaks across pages with its headers repeated.

#include <QStringList>

#include "Sestava.h"

namespace tabulon::report {

/// Computes each cross-tab of the report over its source's records (as many as the source
/// counts, read through the value request) and puts its bands on its page: a header band of
/// its column headers (printed again on each page), a data band of its rows and a footer of
/// the column totals. A cross-tab wider than the page goes on in parts, one below the other.
/// Memory grows with its cells, not with the records. Call once, with the counts set.
void RozvinoutKrizoveTabulky(Sestava& sestava, QStringList& varovani);

} // namespace tabulon::report
