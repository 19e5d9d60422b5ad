#pragma once
// Functions of expressions beyond IIF and the aggregates: texts, numbers, dates and their
// formats, by the names templates use (any case).

#include <QDateTime>
#include <QString>
#include <vector>

#include "Vyrazy.h"

namespace tabulon::report {

struct FunkceVyrazu;

/// The function of that name, or nullptr when there is none.
const FunkceVyrazu* NajitFunkci(const QString& jmeno);

/// Calls the function with its arguments' values; `cas` is the report's time (Now, Date).
/// On failure returns false and `chyba` says why, in Czech.
bool VolatFunkci(const FunkceVyrazu& f, const QString& jmeno, const std::vector<Hodnota>& argumenty,
                 const QDateTime& cas, Hodnota& vysledek, QString& chyba);

} // namespace tabulon::report
