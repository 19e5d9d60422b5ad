#pragma once
// Where the program's own libraries are, and a check before one is loaded: code another user
// could replace must not run in the program.

#include <filesystem>
#include <string>
#include <vector>

namespace tabulon {

/// The folder of the running executable; empty when it cannot be told.
std::filesystem::path SlozkaProgramu();

/// The file name of tabulon-cli's print library on this platform.
extern const char* const kKnihovnaTisku;
/// Loads a library by its full path and finds a function in it; null (and `chyba` set, Czech)
/// when it cannot. The library stays loaded until the process ends.
void* NajitFunkciKnihovny(const std::filesystem::path& cesta, const char* funkce, std::string& chyba);

/// Folders that may hold the program's libraries, in search order: beside the executable (a
/// build tree, a portable folder), then the private library folder of an installation, given
/// relative to the executable's folder when the program was built. Never a data folder.
std::vector<std::filesystem::path> SlozkyModulu(const std::filesystem::path& slozkaProgramu);

/// The library `jmeno` in the first of those folders that has it; beside the executable when
/// none has (so a message names where it was expected).
std::filesystem::path NajitModul(const std::filesystem::path& slozkaProgramu, const std::string& jmeno);

/// True when the executable runs from an installation: its private library folder exists.
bool JeInstalace(const std::filesystem::path& slozkaProgramu);

/// Why the library at `cesta` must not be loaded, as a Czech sentence naming the file or the
/// folder; empty when it may be loaded. Refused: a file or a folder (of the path as given and
/// of the file it leads to) that users other than its owner may write, sticky or not.
std::string DuvodOdmitnutiModulu(const std::filesystem::path& cesta);

/// Why Qt must not load its plugins from beside the executable, as a Czech sentence naming the
/// folder; empty when it may. Refused: a program folder (as given or as it resolves) or a
/// folder in it that users other than its owner may write, sticky or not: Qt looks for
/// plugins in every such folder.
std::string DuvodOdmitnutiZasuvek(const std::filesystem::path& slozkaProgramu);

} // namespace tabulon
