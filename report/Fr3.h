#pragma once
// Reading report templates (.fr3, an XML text) into the report model. The reader is lenient
// as the format's own is: attribute values may be UTF-8 or windows-1250 under the same UTF-8
// declaration, numbers may use a decimal comma. What the engine cannot draw is skipped and
// listed in the warnings.

#include <QByteArray>
#include <QStringList>
#include <memory>

#include "Sestava.h"

namespace tabulon::report {

/// A template that cannot be read at all (not a report, broken markup); the message is Czech.
class ChybaSablony : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The report of a template. Data bands name their data sources (created with a zero count);
/// a data band without one that repeats RowCount times gets a source of its own.
std::unique_ptr<Sestava> NacistFr3(const QByteArray& obsah, QStringList* varovani = nullptr);

/// The data set and field of an expression `DS."Field"`; false for any other expression.
bool RozdelitPoleDat(const QString& vyraz, QString& zdroj, QString& pole);

} // namespace tabulon::report
