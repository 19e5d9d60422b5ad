#pragma once
// What the platform files of the file layer share with its neutral part.

#include "soubory.h"

namespace tabulon::vnitrni {

bool ProudyPovoleny();
/// The test hook's verdict for a step: 0, or the errno value to fail with.
int Selhat(KrokZapisu krok);
/// Whether a name is one of our temporary files: ".tabulon-*.tmp".
bool JeDocasneJmeno(const std::string& jmeno);

} // namespace tabulon::vnitrni
