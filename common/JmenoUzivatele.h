#pragma once

#include <QString>

namespace tabulon {

/// Name of the logged-on user, or "---" when the system cannot tell.
QString JmenoUzivatele();

} // namespace tabulon
