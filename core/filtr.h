#pragma once
// Which records a filter keeps: a text in every field or in one, as a part of a value or the
// whole of it, letter case ignored (by the windows-1250 mapping) or kept, or a regular
// expression (PCRE2, over the value as UTF-8, with Unicode letter cases).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "csv.h"
#include "tabulka.h"

namespace tabulon {

struct VolbyFiltru {
    std::string text;         // windows-1250, a regular expression's too
    std::size_t sloupec = 0;  // 0: every field
    bool celeHodnoty = false;
    bool velikostPismen = false;
    bool regularni = false;
};

/// A filter is used by one thread at a time (a regular expression keeps its match data).
class Filtr {
public:
    explicit Filtr(VolbyFiltru volby);
    ~Filtr();
    Filtr(const Filtr&) = delete;
    Filtr& operator=(const Filtr&) = delete;

    /// Why the regular expression cannot be used, in Czech (UTF-8); empty when it can. A filter
    /// that cannot be used keeps every record.
    const std::string& Chyba() const { return chyba_; }
    /// An empty text (not as a whole value) keeps every record: there is nothing to filter by.
    bool Prazdny() const { return volby_.text.empty() && !volby_.celeHodnoty; }
    /// Whether one value matches.
    bool Hodnota(std::string_view bunka) const;
    /// Whether one value matches, and where: the first match's start and length in characters
    /// (0, 0 when the filter keeps everything).
    bool Najit(std::string_view bunka, std::size_t& od, std::size_t& delka) const;
    /// Values the regular expression could not be tried on (past the engine's limits of time
    /// or depth): they count as not matching.
    std::size_t Nevyhodnoceno() const { return nevyhodnoceno_; }
    /// Whether record r (from 1) matches in the field of the filter, or in any field.
    bool Zaznam(const Tabulka& t, std::size_t r) const;

private:
    struct Vyraz;
    VolbyFiltru volby_;
    std::string mala_;  // the text lower-cased, for matching without letter case
    std::unique_ptr<Vyraz> vyraz_;
    std::string chyba_;
    mutable std::size_t nevyhodnoceno_ = 0;
};

/// The rows (from 1) of the records the filter keeps, in order: four bytes a kept record.
/// `prubeh` may stop the run; then what was found so far is returned.
std::vector<std::uint32_t> Filtrovat(const Tabulka& t, const Filtr& f, const Prubeh& prubeh = {});

/// A value a field has (rovno) or has not, byte for byte: the filter of a field header.
struct PodminkaHodnoty {
    std::size_t sloupec;  // from 1
    std::string hodnota;
    bool rovno = true;
};

/// The rows of the records that meet every condition and match `f` (when given), in order.
/// Rows od..po-1 alone when `po` is given (a part for one of several threads).
std::vector<std::uint32_t> Filtrovat(const Tabulka& t, const Filtr* f, const std::vector<PodminkaHodnoty>& podminky,
                                     const Prubeh& prubeh = {}, std::size_t od = 1, std::size_t po = 0);

/// The rows (from 1) of the records that are the first of their values: of the fields
/// `sloupce` (from 1), or of the whole record when it is empty. Values compare byte for byte.
std::vector<std::uint32_t> BezDuplicit(const Tabulka& t, const std::vector<std::size_t>& sloupce, const Prubeh& prubeh = {});

} // namespace tabulon
