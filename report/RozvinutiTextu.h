#pragma once
// A memo's text with its expressions replaced, a group's condition, and the check of a
// template's expressions before anything is drawn. Above the expressions and the laid-out
// report, below the layout, which measures the texts it places.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "Priprava.h"
#include "TextHtml.h"
#include "Vyrazy.h"

namespace tabulon::report {

/// A group header's condition, read once for a layout. A bare data field goes to the value
/// request as it is; any other expression is evaluated for the record. One that cannot be
/// evaluated is told once in `p.varovani` and keeps its last value, so the group stops breaking.
class PodminkaSkupiny {
public:
    explicit PodminkaSkupiny(const Pas& hlavicka);
    /// The condition's value for a record, as text.
    QString Text(const PripravenaSestava& p, int zaznam);
    /// Why the condition does not read, in Czech; empty when it does.
    QString Chyba() const { return pole_.isEmpty() && !selhala_ && !vyraz_.Platny() ? vyraz_.Chyba() : QString(); }

private:
    const Pas* pas_;
    QString pole_;
    PripravenyVyraz vyraz_;
    bool selhala_ = false;
    QString posledni_;
};

/// A memo's text with its expressions replaced. With the memo, its display format applies and
/// what cannot be evaluated is reported in `p.varovani`; aggregates run over the records of
/// the placement, else over all records of their band.
QString RozvinoutText(const PripravenaSestava& p, const QString& text, int zaznam, int stranka,
                      const Memo* memo = nullptr, const Umisteni* umisteni = nullptr);

/// A memo's text of HTML tags with its expressions replaced: the plain text RozvinoutText
/// gives, with the styles of its stretches.
TextHtml RozvinoutHtml(const PripravenaSestava& p, const Memo& memo, int zaznam, int stranka, const Umisteni* umisteni);

/// Expands every memo of the report once (a data band's for its first record) and returns
/// what could not be evaluated, so it can be told before anything is drawn.
QStringList ProveritVyrazy(const Sestava& sestava, const QDateTime& cas);

} // namespace tabulon::report
