#pragma once
// Read-only reports on the table: repeated and distinct values, value lengths, field names and
// the sums of a field. Texts are windows-1250 with CR LF line ends, as the editor's windows
// show them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv.h"
#include "tabulka.h"

namespace tabulon {

/// Refusals of the listings and sums (UTF-8).
inline constexpr const char* kNeniCoPorovnavat = "Tabulka má jeden záznam, není co porovnávat.";
inline constexpr const char* kNeniCoScitat = "Tabulka má jeden záznam, není co sčítat.";
/// What a whole-number sum shows in place of a total that 64 bits cannot hold (UTF-8).
inline constexpr const char* kSoucetPretekl = "součet přetekl (je větší než 9223372036854775807)";
/// The message when no value of the field repeats (windows-1250, as the field name).
std::string ZpravaBezDuplicit(std::string_view nazev);

/// The longest record value of column c (column 0: the record numbers); 0 without records.
std::size_t MaxDelkaPole(const Tabulka& t, std::size_t c);

/// A listing of one field as the rows it names, in row order: a window makes each line only
/// when it shows it, so a listing of every record costs four bytes a line, not its text.
struct RadkyVypisu {
    enum class Druh {
        Duplicity,    ///< row position, two blanks, the value
        Jedinecne,    ///< the value
        PrekracDelku  ///< record number, two blanks, the value
    };
    Druh druh = Druh::Jedinecne;
    std::size_t sloupec = 1;
    std::vector<std::uint32_t> radky;
    /// Indices into `radky` of the longest lines (at most kNejdelsichRadku), longest first.
    std::vector<std::uint32_t> nejdelsi;
};
inline constexpr std::size_t kNejdelsichRadku = 32;

/// The records whose value in column c occurs more than once (letter case aside).
RadkyVypisu NajitDuplicity(const Tabulka& t, std::size_t c, const Prubeh& prubeh = {});
/// The first record of each value of column c (letter case aside).
RadkyVypisu NajitJedinecne(const Tabulka& t, std::size_t c, const Prubeh& prubeh = {});
/// The records whose value in column c is longer than `limit`.
RadkyVypisu NajitPrekracDelku(const Tabulka& t, std::size_t c, std::uint32_t limit, const Prubeh& prubeh = {});
/// Appends line i of the listing, without its line break. The table must be the one searched,
/// unchanged.
void PridatRadekVypisu(const Tabulka& t, const RadkyVypisu& v, std::size_t i, std::string& s);
/// The whole listing, each line ended by CR LF.
std::string TextVypisu(const Tabulka& t, const RadkyVypisu& v);

/// One line per record whose value in column c occurs more than once (letter case aside):
/// row position, two blanks, the value. Empty when no value repeats.
std::string VypisDuplicit(const Tabulka& t, std::size_t c);
/// Each value of column c once, as and where it first occurs (letter case aside).
std::string VypisJedinecnych(const Tabulka& t, std::size_t c);
/// Each field name, three blanks and its longest value's length. Reports progress by rows;
/// throws Preruseno when it asks to stop.
std::string VypisDelkyPoli(const Tabulka& t, const Prubeh& prubeh = {});
/// Record number, two blanks and the value, for each value of column c longer than `limit`.
std::string VypisPrekracDelku(const Tabulka& t, std::size_t c, std::uint32_t limit);
/// The field names, one per line.
std::string VypisNazvuPoli(const Tabulka& t);

/// A whole number of at most 2147483647 written with digits only (leading zeros allowed).
std::optional<std::int32_t> CistCeleCislo(std::string_view text);
/// A decimal number: an optional minus, digits with at most one decimal comma or full stop, at
/// least one digit. Anything else (plus sign, blanks, exponent) is not a number.
std::optional<double> CistRealneCislo(std::string_view text);
/// A double as the general number format writes it: 15 significant digits, decimal comma,
/// scientific form beyond 15 integer digits and below 0,00001.
std::string FormatObecny(double hodnota);

/// The result text of a sum over column c: the total, then the count of values that are not
/// numbers. Empty values are skipped and not counted. Whole numbers add up in 32 bits and wrap
/// around like the original integer total. Decimal numbers add up exactly (a money total keeps
/// its cents); only values with more digits than an exact total holds are added approximately.
std::string SoucetCelehoCisla(const Tabulka& t, std::size_t c, const Prubeh& prubeh = {});
std::string SoucetRealnehoCisla(const Tabulka& t, std::size_t c, const Prubeh& prubeh = {});
/// The same sums as values: the total as the text shows it, and the count of values that are
/// not numbers. After an overflow `celkem` is empty.
struct Soucet {
    std::string celkem;
    std::size_t chyb = 0;
    bool pretekl = false;
};
/// A whole-number total in 64 bits that remembers an overflow instead of wrapping around.
class CelySoucet {
public:
    explicit CelySoucet(std::int64_t od = 0) : celkem_(od) {}
    void Pridat(std::int32_t hodnota);
    bool Pretekl() const { return pretekl_; }
    /// The total in decimal; empty after an overflow.
    std::string Text() const;

private:
    std::int64_t celkem_;
    bool pretekl_ = false;
};
Soucet SecistCelaCisla(const Tabulka& t, std::size_t c, const Prubeh& prubeh = {});
Soucet SecistRealnaCisla(const Tabulka& t, std::size_t c, const Prubeh& prubeh = {});

} // namespace tabulon
