#pragma once
// The table as fixed-width text lines for printing.

#include <cstddef>
#include <string>
#include <vector>

#include "csv.h"
#include "tabulka.h"

namespace tabulon {

/// What a cell's byte 0 prints as: the lines travel as zero-terminated texts, where the byte
/// would end the whole printout. windows-1250 0xA4 is the currency sign "¤".
inline constexpr char kZnakNul = '\xA4';

/// The column widths of the print lines, measured once over the whole table.
struct SirkyTisku {
    std::vector<std::size_t> sirky;  // per grid column, the record numbers first
    std::size_t delka = 0;           // bytes of a line without its CR LF
    std::size_t nejdelsi = 0;        // a row whose line is the longest with trailing blanks left out
};

/// Measures the columns: each the longest record value (the names do not count). `prubeh`
/// may stop the pass (Preruseno).
SirkyTisku ZmeritTisk(const Tabulka& t, const Prubeh& prubeh = {});

/// Appends the print line of grid row `r` (without its CR LF) to `cil`.
void PridatRadekTisku(const Tabulka& t, const SirkyTisku& s, std::size_t r, std::string& cil);

/// One line per grid row from the field names on, each column (the record numbers first) as a
/// blank and its text fitted to the column's longest record value (padded or cut), every line
/// ended by CR LF. A byte 0 of a cell prints as kZnakNul.
std::string RadkyTisku(const Tabulka& t, const Prubeh& prubeh = {});

} // namespace tabulon
