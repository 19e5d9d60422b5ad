#pragma once
// The report "Náhled a tisk" of the print library: a heading, one memo per text line and a
// footer with date, time and page numbers, and the settings the form applies before output.

#include <QFont>
#include <QStringList>
#include <string>

#include "Sestava.h"

namespace tabulon::tiskon {

/// Name of the data source with one record per line.
inline constexpr char kZdrojDat[] = "frxUserDataSet1";
/// Line height of the data memo: 4 mm, or 6 mm with a gap after each line.
inline constexpr double kVyskaRadku = 15.1181102362205;
inline constexpr double kVyskaRadkuSMezerou = 22.67718;
/// Footer height when shown (7 mm).
inline constexpr double kVyskaZapati = 26.45671;

/// What the form's controls say.
struct VolbyTisku {
    QFont pismo;
    bool nadpisTucne = true;
    QString nadpis;
    bool mezeraZaOdstavcem = false;
    bool tisknoutNadpis = true;
    bool tisknoutZapati = true;
};

/// The default font: Courier New, 13 px (10 points).
QFont VychoziPismo();
/// Builds the report with its page, bands and memos.
void VytvoritSestavu(report::Sestava& sestava);
/// Applies the settings; objects missing from the report are skipped.
void NastavitSestavu(report::Sestava& sestava, const VolbyTisku& volby);

/// The path a title may hold: from a network path's backslashes, a drive letter, or a slash
/// after a blank that starts the path of an existing file; else the title unchanged.
std::string CestaVNadpisu(const std::string& text);
/// The document name from a title that may hold a path (see CestaVNadpisu): an existing file
/// gives its name without folder and extension.
std::string NazevZCesty(const std::string& text);
/// Splits a body at CR LF, CR or LF; a final line end makes no extra line.
QStringList RozdelitTelo(const char* telo);

} // namespace tabulon::tiskon
