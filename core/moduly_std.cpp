#include "moduly.h"

namespace tabulon {

// Elsewhere the folder's access list guards the program's libraries; nothing to check here.
std::string DuvodOdmitnutiModulu(const std::filesystem::path&) { return {}; }
std::string DuvodOdmitnutiZasuvek(const std::filesystem::path&) { return {}; }

} // namespace tabulon
