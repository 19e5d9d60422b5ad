#pragma once
// Finding and replacing a text in one field: the letter case is ignored by the windows-1250
// mapping, nothing else is folded; a cell matches as a whole or by containing the text.

#include <cstddef>
#include <string>
#include <string_view>

#include "csv.h"
#include "tabulka.h"

namespace tabulon {

class Hledac {
public:
    Hledac(std::string_view text, bool celeVyrazy);
    /// Position of the text in the cell (0 for a whole-cell match), or npos. An empty text
    /// matches only an empty cell as a whole and is found in no cell as a part.
    std::size_t Pozice(std::string_view bunka) const;
    bool Shoduje(std::string_view bunka) const { return Pozice(bunka) != std::string_view::npos; }
    std::size_t Delka() const { return mala_.size(); }
    bool CeleVyrazy() const { return cele_; }

private:
    std::string mala_;
    bool cele_;
};

/// The first record from row `od` down whose cell in column c matches; 0 when none does.
/// A column past the last one reads as empty in every record.
std::size_t NajitRadek(const Tabulka& t, const Hledac& hledac, std::size_t c, std::size_t od);

/// Number of records whose cell in column c matches. `prubeh` hears of the first half of a
/// replace run (this pass, then NahraditVse); its answer is not asked for: a run is not cut short.
std::size_t SpocitatShody(const Tabulka& t, const Hledac& hledac, std::size_t c, const Prubeh& prubeh = {});
/// The cell with the match replaced: the whole cell, or the first occurrence with the letters
/// around it kept as they were.
std::string Nahradit(std::string_view bunka, std::size_t pozice, const Hledac& hledac, std::string_view nahrada);
/// Replaces in every matching cell of column c; returns how many cells it changed.
std::size_t NahraditVse(Tabulka& t, const Hledac& hledac, std::size_t c, std::string_view nahrada,
                        const Prubeh& prubeh = {});

} // namespace tabulon
