#pragma once
// The subcommands of tabulon-cli. Each returns the process exit code.

#include <cstddef>
#include <string>

#include "argumenty.h"
#include "export.h"
#include "tabulka.h"

namespace tabulon::cli {

int PrikazDump(Argumenty& args);
int PrikazCopy(Argumenty& args);
/// Prints the guess at a file's separator, encoding and header line as JSON.
int PrikazDetect(Argumenty& args);
int PrikazSort(Argumenty& args);
int PrikazList(Argumenty& args);
int PrikazSum(Argumenty& args);
int PrikazReplace(Argumenty& args);
int PrikazFilter(Argumenty& args);
int PrikazDedupe(Argumenty& args);
int PrikazSplit(Argumenty& args);
/// Tab-separated text (a spreadsheet's copy) into the table from a cell on, as the editor pastes.
int PrikazPaste(Argumenty& args);
int PrikazBulk(Argumenty& args);
int PrikazExport(Argumenty& args);
/// Loads the print library beside the executable and runs its command.
int PrikazPrint(Argumenty& args);

/// The column of --field: a number 1..m, or else a field name (the first that matches).
std::size_t NajitPole(const Tabulka& t, const std::string& pole);
/// The same with the names already indexed, for many lookups in one table.
std::size_t NajitPole(const Tabulka& t, const IndexNazvu& index, const std::string& pole);

} // namespace tabulon::cli
