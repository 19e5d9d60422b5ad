#pragma once
// Expressions in memo text: data fields, literals, arithmetic, comparisons, IIF, aggregates
// over a data band, system and report variables, and the display formats of their values.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "Sestava.h"

namespace tabulon::report {

struct PripravenaSestava;
struct Umisteni;

/// The value of an expression. Data fields are text; they count as numbers where a number is
/// needed and they read as one, and two such fields add up rather than join.
struct Hodnota {
    enum class Druh { Nic, Cislo, Text, Logicka, Datum } druh = Druh::Nic;
    double cislo = 0;
    QString text;
    bool logicka = false;
    QDateTime datum;
    bool zDat = false;  // a data field's text

    static Hodnota Cislo(double v) { return {Druh::Cislo, v, {}, false, {}}; }
    static Hodnota Text(const QString& t) { return {Druh::Text, 0, t, false, {}}; }
    static Hodnota Logicka(bool b) { return {Druh::Logicka, 0, {}, b, {}}; }
    static Hodnota Datum(const QDateTime& d) { return {Druh::Datum, 0, {}, false, d}; }
};

/// What an expression reads: the report, the record, the page and the placement it is drawn in
/// (its record range for aggregates; may be null).
struct KontextVyrazu {
    const PripravenaSestava& p;
    int zaznam = -1;
    int stranka = 0;
    const Umisteni* umisteni = nullptr;
};

struct UzelVyrazu;

/// An expression read once and evaluated for many records.
class PripravenyVyraz {
public:
    PripravenyVyraz() = default;
    explicit PripravenyVyraz(const QString& vyraz);
    bool Platny() const { return koren_ != nullptr; }
    /// Why the expression does not read, in Czech.
    const QString& Chyba() const { return chyba_; }
    bool Vyhodnotit(const KontextVyrazu& k, Hodnota& vysledek, QString& chyba) const;

private:
    std::shared_ptr<const UzelVyrazu> koren_;
    QString chyba_;
};

/// Evaluates an expression. On failure returns false and `chyba` says why, in Czech.
bool Vyhodnotit(const QString& vyraz, const KontextVyrazu& k, Hodnota& vysledek, QString& chyba);

/// A cell's text as a number by the editor's rules: digits with one decimal comma or full
/// stop, an optional minus; blanks around it are ignored.
std::optional<double> CisloZTextu(const QString& text);

/// A cell's text as a date: d.M.yyyy or yyyy-MM-dd, with or without the time.
std::optional<QDateTime> DatumZTextu(QString text);

/// A value as a number: a number as it is, a text read by the editor's rules; otherwise false
/// and the reason, in Czech.
bool CisloHodnoty(const Hodnota& h, double& v, QString& duvod);

/// A value as text in a display format (Text: numbers in the general format, dates as
/// dd.MM.yyyy). Zero under HideZeros is empty.
QString Formatovat(const Hodnota& h, const FormatHodnoty& format);

/// Splits an inline format off an expression (`expr #n%2,2f`); false when it has none.
bool OddelitFormat(QString& vyraz, FormatHodnoty& format);

} // namespace tabulon::report
