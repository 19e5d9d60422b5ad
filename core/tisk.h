#pragma once
// The table as fixed-width text lines for printing.

#include <string>

#include "tabulka.h"

namespace tabulon {

/// One line per grid row from the field names on, each column (the record numbers first) as a
/// blank and its text fitted to the column's longest record value (padded or cut), every line
/// ended by CR LF.
std::string RadkyTisku(const Tabulka& t);

} // namespace tabulon
