#pragma once
// Checks a library before the program loads it: code another user could replace must not run
// in the program.

#include <filesystem>
#include <string>

namespace tabulon {

/// Why the library at `cesta` must not be loaded, as a Czech sentence naming the file or the
/// folder; empty when it may be loaded. Refused: a file or a folder (of the path as given and
/// of the file it leads to) that users other than its owner may write, sticky or not.
std::string DuvodOdmitnutiModulu(const std::filesystem::path& cesta);

} // namespace tabulon
