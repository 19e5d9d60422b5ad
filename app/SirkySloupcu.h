#pragma once
// Column widths from the texts they show, measured as the grid paints its cells.

#include <string_view>
#include <vector>

#include "csv.h"

class QTableView;

namespace tabulon {

class Tabulka;

/// Pixels the width commands add to a measured text width; by content, the cell margins when wider.
constexpr int kOkrajSirky = 5;

/// For every field column 1..m of `t` (model column c - 1 of `grid`): the width that shows its
/// widest record value whole (a value longer than the grid shows by its shown part); kOkrajSirky for a column without a non-empty value. One pass over
/// the table: windows-1250 has one byte a character, so a table of 256 advances estimates each
/// value and only the few widest estimates of a column are measured exactly.
std::vector<int> SirkyPodleObsahu(const QTableView& grid, const Tabulka& t, const Prubeh& prubeh = {});

} // namespace tabulon
