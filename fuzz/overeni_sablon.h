#pragma once
// Checks shared by the fuzz targets of templates and their expressions.

#include <QString>
#include <cstdlib>

namespace tabulon::fuzz {

inline void Over(bool podminka) {
    if (!podminka) std::abort();
}

/// Texts a template shows never carry control characters.
inline bool BezRidicichZnaku(const QString& text) {
    for (const QChar z : text)
        if (z.unicode() < 0x20 || (z.unicode() >= 0x7F && z.unicode() < 0xA0)) return false;
    return true;
}

} // namespace tabulon::fuzz
