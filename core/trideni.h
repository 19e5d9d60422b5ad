#pragma once
// Sorting the records by one field, and putting them back into record-number order.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "csv.h"
#include "tabulka.h"

namespace tabulon {

/// Sorts rows prvni..posledni ascending by the bytes of column c (unsigned, shorter first on a
/// common beginning). The order of equal values is the one the editor's quicksort (Hoare
/// partitions around the middle element) has always given, so a file sorts the same way
/// everywhere; only a range the quicksort would split badly again and again is finished by
/// heapsort (TriditOmezene). Whole rows move, record numbers included. Reports progress; when
/// it asks to stop, throws Preruseno with no row moved. Returns the order the rows took, as
/// PreusporadatRadky takes it (so that it can be undone).
std::vector<std::uint32_t> SetriditRadky(Tabulka& t, std::size_t prvni, std::size_t posledni, std::size_t c,
                                         const Prubeh& prubeh = {});

/// Orders the records by record number; rows with an equal number (after deletions in a
/// sorted table) by their current positions compared as text. Numbers longer than the row
/// count's digits are cut to that many leading digits first. Reports progress; when it asks
/// to stop, throws Preruseno with no row moved. Returns the order of rows 1.. as SetriditRadky.
std::vector<std::uint32_t> ObnovitPoradi(Tabulka& t, const Prubeh& prubeh = {});

} // namespace tabulon
