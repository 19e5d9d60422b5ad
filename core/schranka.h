#pragma once
// Cells as spreadsheets put them on the clipboard: one line per row, values split by TAB, a
// value that holds a TAB, a line break or a leading quote put in quotes with its quotes doubled.
// The files know no quoting: only the clipboard's text is quoted and unquoted.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csv.h"
#include "tabulka.h"

namespace tabulon {

/// Rows of values read from tab-separated text; the values are views into that text, or into
/// `rozbalene` for values that were quoted.
struct BlokHodnot {
    /// Every value, row after row.
    std::vector<std::string_view> hodnoty;
    /// Where each row starts in `hodnoty`, and one more entry for the end.
    std::vector<std::size_t> zacatky;
    /// The quoted values without their quotes; shared, so a copy of the block stays valid.
    std::shared_ptr<const std::string> rozbalene;

    std::size_t PocetRadku() const { return zacatky.empty() ? 0 : zacatky.size() - 1; }
    std::span<const std::string_view> Radek(std::size_t i) const {
        return std::span<const std::string_view>(hodnoty).subspan(zacatky[i], zacatky[i + 1] - zacatky[i]);
    }
};

/// Splits text into lines at LF or CR LF (one line end at the very end closes the last line and
/// adds none) and lines into values at TAB. A value that starts with a quote and ends with the
/// quote before a TAB, a line end or the end of the text is unquoted: TABs and line ends inside
/// belong to it, a doubled quote is one quote. Empty text has no rows; a line end alone is one
/// row of one empty value.
BlokHodnot CistTabulatory(std::string_view text);

/// Cells of fields c1..c2 of records r1..r2 as tab-separated lines, each ended by LF: what
/// spreadsheets read from the clipboard (the platform turns LF into its own line end). A value
/// that starts with a quote or holds a TAB, CR or LF is quoted, so it pastes back as it was.
std::string ZapsatTabulatory(const Tabulka& t, std::size_t c1, std::size_t r1, std::size_t c2, std::size_t r2);

/// Why the block cannot go into a file separated by `oddelovac` (ZpravaZakazanehoZnaku of the
/// first value that has such a character); empty when every value can be stored.
std::string ZpravaBloku(const BlokHodnot& blok, char oddelovac);

/// Writes the block with its first value at field c of record r, overwriting cells. Rows past
/// the last record become new records numbered by their position, as "Nový záznam" numbers
/// them; values past the last field are left out. Returns how many were left out.
std::size_t VlozitBlok(Tabulka& t, std::size_t c, std::size_t r, const BlokHodnot& blok, const Prubeh& prubeh = {});

/// How many values of the block fall past the last field of a table of `sloupcu` grid columns
/// when pasted at field c.
std::size_t PocetVynechanych(const BlokHodnot& blok, std::size_t c, std::size_t sloupcu);

} // namespace tabulon
