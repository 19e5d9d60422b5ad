#pragma once
// Records of a test table as the report module gets them from the editor.

#include <QList>
#include <QStringList>
#include <string>

#include "Prevod.h"
#include "RexorJadro.h"

namespace tabulon::test {

/// Sets the records of `data` (cells in windows-1250, each cell's end kept).
inline void NastavitZaznamy(rexor::DataSestavy& data, const QList<QStringList>& zaznamy) {
    data.zaznamu = static_cast<int>(zaznamy.size());
    for (const QStringList& z : zaznamy)
        for (const QString& h : z) {
            std::string b;
            NaBajty(h, b);
            data.bajty.append(b.data(), static_cast<qsizetype>(b.size()));
            data.konce.push_back(static_cast<quint32>(data.bajty.size()));
        }
}

} // namespace tabulon::test
