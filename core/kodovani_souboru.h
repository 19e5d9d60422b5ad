#pragma once
// The encodings a document file may come in. The table always holds windows-1250 bytes: a UTF-8
// file is converted once when read and once when written, so every command works unchanged.

#include <cstddef>
#include <filesystem>
#include <string>

#include "soubory.h"

namespace tabulon {

enum class Kodovani {
    Windows1250,  ///< bytes as they are
    Utf8,
    Utf8Bom,      ///< UTF-8 that starts with the byte-order mark EF BB BF
};

inline bool JeUtf8(Kodovani k) { return k != Kodovani::Windows1250; }

/// The byte-order mark of UTF-8.
inline constexpr char kBomUtf8[] = "\xEF\xBB\xBF";

/// Converts a UTF-8 file's bytes to windows-1250 in place (the result is never longer), up to the
/// first 0x1A, where the reader stops too. A leading byte-order mark is dropped and `kodovani`
/// becomes Utf8Bom, else Utf8. A character windows-1250 cannot hold or malformed UTF-8 refuses
/// the whole file: ChybaSouboru naming the character (or the bytes) and its line. `cesta` names
/// the file in that message.
void PrevestZUtf8(Buffer& data, Kodovani& kodovani, const std::filesystem::path& cesta);

/// True when no byte has its high bit set.
bool JeAscii(const char* data, std::size_t delka);
/// Writes windows-1250 bytes as UTF-8 to `cil`, which has room for 3 × delka bytes; returns the
/// bytes written.
std::size_t PrevestDoUtf8(const char* data, std::size_t delka, char* cil);
/// Appends windows-1250 bytes to `utf8` as UTF-8.
void PridatJakoUtf8(std::string& utf8, const char* data, std::size_t delka);

} // namespace tabulon
