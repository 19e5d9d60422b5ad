#pragma once
// The list of recently opened files kept in the settings file.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ini.h"

namespace tabulon {

inline constexpr std::size_t kPocetHistorie = 20;
/// Text of an empty history slot, as stored in the settings file.
inline constexpr std::string_view kPrazdnaPolozka = "none";
/// Section of the settings file that holds the file history.
inline constexpr std::string_view kSekceHistorie = "Historie";

/// Entry 0 is the most recent file; an empty slot holds "none".
using SeznamHistorie = std::array<std::string, kPocetHistorie>;

/// Puts `cesta` at the head. An entry equal ignoring letter case (windows-1250 mapping; the last
/// one when several match) moves to the head and takes the new spelling; a new path drops the
/// twentieth entry. Returns false, changing nothing, when `cesta` is empty, already first or
/// holds a line break (which the settings file cannot store).
bool AktualizovatHistorii(SeznamHistorie& historie, std::string_view cesta);

/// Keys "Hist1" ... "Hist20" of the history section; missing ones read as "none".
SeznamHistorie NacistHistorii(const IniSoubor& ini);
/// Writes all twenty keys in order.
void ZapsatHistorii(const SeznamHistorie& historie, IniSoubor& ini);

/// Section of the settings file that holds the search history of find and replace.
inline constexpr std::string_view kSekceHledani = "Hledani";

/// Search texts, the most recent first, at most twenty, none differing only in letter case.
using SeznamHledani = std::vector<std::string>;

/// Puts `text` first. An entry equal ignoring letter case (the first one) moves up and takes
/// the new spelling, the entries below it keep their places; a new text drops the twentieth.
/// A text holding a line break is left out.
void PridatDoSeznamu(SeznamHledani& seznam, std::string_view text);
/// Keys "Polozka1" ... "Polozka20" of the search section, without empty and "none" values.
SeznamHledani NacistHledani(const IniSoubor& ini);
/// Writes all twenty keys, "none" for the places the list does not fill.
void ZapsatHledani(const SeznamHledani& seznam, IniSoubor& ini);

} // namespace tabulon
