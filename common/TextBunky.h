#pragma once
// What the editor's dialogs share about a document's text: typed text as a cell can hold it,
// and the phrase commands over many records add while a filter shows some of them.

#include <QString>
#include <string>

namespace tabulon {

class Dokument;

/// Text for a cell or a field name as windows-1250 bytes in `bajty`. Returns why it cannot be
/// stored in a file separated by `oddelovac` (characters the code page lacks, a line end, the
/// separator), or an empty text when it can.
QString ZpravaNeulozitelnehoTextu(const QString& text, char oddelovac, std::string& bajty);
/// The same check; false after telling the user why the text cannot be stored.
bool TextDoBunky(const QString& text, char oddelovac, std::string& bajty);

/// " v 1 204 zobrazených záznamech" while a filter shows some records, else empty: what commands
/// over many records add to their question or result.
QString VZobrazenychZaznamech(const Dokument& dokument);
/// "1 204 z 1 000 000 záznamů": the records a filter shows of all of them.
QString ZobrazenoZ(const Dokument& dokument);

/// A count as Czech writes it, its digits in groups of three: "1 000 000" (CeskyPocet).
QString TextPoctu(std::size_t n);
/// The form of a word after a count: `jeden` for 1, `dva` for 2 to 4, `pet` for the rest
/// ("záznam", "záznamy", "záznamů").
QString TvarPoctu(std::size_t n, const QString& jeden, const QString& dva, const QString& pet);

} // namespace tabulon
