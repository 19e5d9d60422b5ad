#pragma once
// Stable sorts of the records by one field in three orders: bytes, Czech alphabetical order and
// number order, ascending or descending. Each value gets one sort key, built once; the sort
// compares only keys, so the rules of an order never run inside it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "csv.h"
#include "tabulka.h"

namespace tabulon {

enum class DruhRazeni { Bajty, Cesky, Cisla };

/// Appends the Czech collation key of a windows-1250 value to `klic`. Keys compare as unsigned
/// bytes, a key that is the beginning of another first. Three levels: letters (case and the
/// diacritics other than č, ř, š, ž ignored; "ch" one letter after h; ß as ss; blanks and
/// punctuation before digits before letters), then diacritics (none first), then case (lower
/// first). Different values always get different keys.
void PridatCeskyKlic(std::string_view text, std::string& klic);
std::string CeskyKlic(std::string_view text);

/// Appends the number-order key: values CistRealneCislo reads, by value, before all other
/// values, which follow in byte order. Numerically equal values get equal keys.
void PridatCiselnyKlic(std::string_view text, std::string& klic);

/// Sorts rows prvni..posledni by column c in the given order, ascending or descending. Stable:
/// rows with equal keys keep their relative order in both directions. Reports progress while
/// building the keys and between the parts of the sort; when it asks to stop, throws Preruseno
/// with no row moved. Returns the order the rows took, as PreusporadatRadky takes it.
std::vector<std::uint32_t> SeraditRadky(Tabulka& t, std::size_t prvni, std::size_t posledni, std::size_t c,
                                        DruhRazeni druh, bool sestupne, const Prubeh& prubeh = {});

} // namespace tabulon
