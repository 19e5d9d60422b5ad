#pragma once
// The subcommands of tabulon-cli. Each returns the process exit code.

#include "argumenty.h"

namespace tabulon::cli {

int PrikazDump(Argumenty& args);
int PrikazCopy(Argumenty& args);
int PrikazSort(Argumenty& args);
int PrikazList(Argumenty& args);
int PrikazSum(Argumenty& args);

} // namespace tabulon::cli
