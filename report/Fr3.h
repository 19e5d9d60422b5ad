#pragma once
// Reading report templates (.fr3, an XML text) into the report model. The reader is lenient
// as the format's own is: attribute values may be UTF-8 or windows-1250 under the same UTF-8
// declaration, numbers may use a decimal comma. What the engine cannot draw is skipped and
// listed in the warnings.

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "ObrazkyPredlohy.h"
#include "Sestava.h"

namespace tabulon::report {

/// A template that cannot be read at all (not a report, broken markup); the message is Czech.
class ChybaSablony : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The report of a template. Data bands name their data sources (created with a zero count);
/// a data band without one that repeats RowCount times gets a source of its own. Pictures
/// are decoded through `obrazky` (by default one with the usual bound on their memory).
std::unique_ptr<Sestava> NacistFr3(const QByteArray& obsah, QStringList* varovani = nullptr, ObrazkyPredlohy* obrazky = nullptr);

/// Templates larger than this are refused before they are read.
inline constexpr std::uintmax_t kNejvetsiSablona = 64u * 1024 * 1024;

/// The bytes of a template file: a regular file of at most kNejvetsiSablona bytes, else
/// ChybaSablony with a Czech message naming the file.
QByteArray NacistSouborSablony(const QString& cesta);

/// A name or value from a template made fit for a message: control characters escaped
/// (\n, \x01), cut after 80 characters.
QString TextDoZpravy(const QString& text);

/// The data set and field of an expression `DS."Field"`; false for any other expression.
bool RozdelitPoleDat(const QString& vyraz, QString& zdroj, QString& pole);

} // namespace tabulon::report
