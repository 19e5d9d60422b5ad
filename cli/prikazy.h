#pragma once
// The subcommands of tabulon-cli. Each returns the process exit code.

#include "argumenty.h"

namespace tabulon::cli {

int PrikazDump(Argumenty& args);
int PrikazCopy(Argumenty& args);

} // namespace tabulon::cli
