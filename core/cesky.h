#pragma once
// Counts in Czech messages: digits in groups of three, the form of the word after a count, and
// "v/ve", "z/ze" before it as the count is read aloud.

#include <cstddef>
#include <string>

namespace tabulon {

/// "1 000 000".
std::string CeskyPocet(std::size_t n);
/// `jeden` for 1, `dva` for 2 to 4, `pet` for the others (0 included).
const char* TvarPoctu(std::size_t n, const char* jeden, const char* dva, const char* pet);
/// "ve" before a count read aloud from v, f, dv, tř, čt or st ("ve 3", "ve 100"), else "v".
const char* PredlozkaV(std::size_t n);
/// "ze" before one read from s, z, š, ž, dv, tř or čt ("ze 2", "ze 7"), else "z".
const char* PredlozkaZ(std::size_t n);

} // namespace tabulon
