#pragma once
// A guess at how a file is written, from its first 64 KB: the separator, the encoding and whether
// the first line looks like field names. It only presets choices; the user decides.

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "kodovani_souboru.h"

namespace tabulon {

struct Detekce {
    /// '|', TAB or ';'; 0 when none of them splits the lines consistently.
    char oddelovac = 0;
    Kodovani kodovani = Kodovani::Windows1250;
    /// A hint: line 1 looks like field names.
    bool zahlavi = false;
    /// The hint holds and is sure enough to preset the choice: besides, in at least one column
    /// the lines below line 1 hold numbers (on at least half of them) and empty cells only,
    /// where line 1 holds a text (a name over values of another kind).
    bool zahlaviJiste = false;
    /// The non-blank complete lines examined.
    std::size_t radku = 0;
    /// Lines that hold each separator at least once: '|', TAB, ';'.
    std::size_t radkuSOddelovacem[3] = {0, 0, 0};
    /// For each separator: its most frequent non-zero count per line and the lines that have it.
    std::size_t obvyklyPocet[3] = {0, 0, 0};
    std::size_t radkuSObvyklym[3] = {0, 0, 0};

    /// How many examined lines hold this separator at least once.
    std::size_t RadkuS(char oddelovac) const;
    /// True when this separator splits the lines exactly as well as the one found (the one found
    /// included): the guess has no reason to prefer its own.
    bool StejneDobry(char oddelovac) const;
};

/// The bytes examined.
inline constexpr std::size_t kVzorekDetekce = 64 * 1024;

/// Examines the start of a file. `celySoubor`: the bytes are the whole file, so its last line is
/// complete; otherwise a last line without its line end and a UTF-8 sequence cut at the end are
/// left out. Only the first kVzorekDetekce bytes are looked at.
Detekce Detekovat(std::string_view zacatek, bool celySoubor);
/// Reads the first kVzorekDetekce bytes of a file and examines them; fails as reading does.
Detekce DetekovatSoubor(const std::filesystem::path& cesta);

} // namespace tabulon
