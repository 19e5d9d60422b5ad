#pragma once
// Cells as spreadsheets put them on the clipboard: one line per row, values split by TAB.
// Quotes are data here, as in the files, so nothing is unquoted or quoted: a value survives a
// copy and a paste as it was.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csv.h"
#include "tabulka.h"

namespace tabulon {

/// Rows of values read from tab-separated text; the values are views into that text.
struct BlokHodnot {
    /// Every value, row after row.
    std::vector<std::string_view> hodnoty;
    /// Where each row starts in `hodnoty`, and one more entry for the end.
    std::vector<std::size_t> zacatky;

    std::size_t PocetRadku() const { return zacatky.empty() ? 0 : zacatky.size() - 1; }
    std::span<const std::string_view> Radek(std::size_t i) const {
        return std::span<const std::string_view>(hodnoty).subspan(zacatky[i], zacatky[i + 1] - zacatky[i]);
    }
};

/// Splits text into lines at LF (a CR before the LF is dropped; one line end at the very end
/// closes the last line and adds none) and lines into values at TAB. Empty text has no rows; a
/// line end alone is one row of one empty value.
BlokHodnot CistTabulatory(std::string_view text);

/// Cells of fields c1..c2 of records r1..r2 as tab-separated lines, each ended by LF: what
/// spreadsheets read from the clipboard (the platform turns LF into its own line end). A file
/// not separated by TAB may hold a TAB inside a value, which splits it when pasted: `sTabulatorem`
/// tells whether a copied value has one.
std::string ZapsatTabulatory(const Tabulka& t, std::size_t c1, std::size_t r1, std::size_t c2, std::size_t r2,
                             bool* sTabulatorem = nullptr);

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
