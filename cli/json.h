#pragma once
// JSON output of windows-1250 cells.

#include <string>
#include <string_view>

namespace tabulon::cli {

/// Appends `text` (windows-1250) as a JSON string in UTF-8, quotes included. Control characters,
/// C0 and C1, are written as \u escapes.
void PridatJsonRetezec(std::string& out, std::string_view text);

} // namespace tabulon::cli
