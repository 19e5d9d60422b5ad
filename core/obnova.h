#pragma once
// Recovery files: a document's unsaved table with what it takes to open it again as it was
// (its file, separator, header flag and encoding). Written atomically and readable by the
// owner only; a file that is not whole is refused, never taken for a table.

#include <filesystem>
#include <optional>
#include <string>

#include "kodovani_souboru.h"
#include "soubory.h"
#include "tabulka.h"

namespace tabulon {

struct ObnovaDokumentu {
    std::string cesta;  // the document's file (UTF-8)
    char oddelovac = '|';
    bool jeZahlavi = false;
    Kodovani kodovani = Kodovani::Windows1250;
    // The file as the document last read or saved it: what "Uložit" compares with after the
    // recovery, so a change made to the file meanwhile is still told. None in older files.
    std::optional<PodpisSouboru> podpis;
};

/// Writes the table (windows-1250, as the document's separator and header flag write it) and
/// its description. A failure throws ChybaSouboru and leaves an earlier file as it was.
void ZapsatObnovu(const std::filesystem::path& soubor, const Tabulka& t, const ObnovaDokumentu& o);
/// Reads a recovery file back; throws Chyba (Czech) when it cannot be read or is not whole.
Tabulka CistObnovu(const std::filesystem::path& soubor, ObnovaDokumentu& o);

} // namespace tabulon
