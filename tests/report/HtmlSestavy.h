#pragma once
// The HTML export of a prepared report, as a test reads it back.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include "Vystup.h"

namespace tabulon::test {

inline QString Html(const report::PripravenaSestava& p) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("a.html"));
    report::ExportovatHtml(p, cesta, QStringLiteral("T"));
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) qFatal("no HTML written");
    return QString::fromUtf8(f.readAll());
}

} // namespace tabulon::test
