#pragma once
// Effects of the record and field commands on the table. The editor asks its questions, then
// calls these; each keeps the record-number rules the grid shows.

#include <cstddef>
#include <string>
#include <string_view>

#include "csv.h"
#include "tabulka.h"

namespace tabulon {

/// Messages about a typed number (UTF-8).
inline constexpr const char* kZpravaZadnaHodnota = "Nebyla zadaná žádná hodnota.";
inline constexpr const char* kZpravaNeplatnaHodnota = "Zadali jste neplatnou hodnotu.";
inline constexpr const char* kZpravaMimoRozsah = "Zadali jste hodnotu mimo povolený rozsah.";
/// The message of a failed conversion of text to a 32-bit integer (UTF-8 text in, UTF-8 out).
std::string ZpravaPrevodu(std::string_view text);

/// How a typed record position reads against a table of n records whose current row is r.
struct Pozice {
    enum Stav { Prazdna, Neplatna, Stejna, MimoRozsah, Platna } stav;
    std::size_t radek = 0;  // for Platna
};
Pozice CistPozici(std::string_view text, std::size_t n, std::size_t r);

/// Appends an empty record numbered by its position; returns its row.
std::size_t PridatZaznam(Tabulka& t);
/// Removes the record of row k; the records below take their new positions as numbers.
/// False (nothing removed) when it is the only record.
bool SmazatZaznam(Tabulka& t, std::size_t k);
/// The fields of row r joined by TAB, without a line end.
std::string ZaznamSTabulatory(const Tabulka& t, std::size_t r);

/// Why a text (windows-1250) cannot become a value or a field name of a file whose fields are
/// separated by `oddelovac`: a line end would split the record, the separator the field and
/// 0x1A would end the data when the file is read back. The message (UTF-8) names the first such character; empty when the
/// text can be stored.
std::string ZpravaZakazanehoZnaku(std::string_view text, char oddelovac);

/// A cell a file separated by `oddelovac` cannot hold (see ZpravaZakazanehoZnaku): the first
/// one by rows from row 1 (from row 0, the names, with `sNazvy`); column 0 when there is none.
struct ZakazanaBunka {
    std::size_t c = 0, r = 0;
    std::string zprava;
};
ZakazanaBunka NajitZakazanouBunku(const Tabulka& t, char oddelovac, bool sNazvy);

/// Appends a field with this name and empty values.
void PridatSloupec(Tabulka& t, std::string_view nazev);
/// Removes field column c; false (nothing removed) when it is the only field.
bool OdstranitPole(Tabulka& t, std::size_t c);
/// Every record's value in column c becomes `text`; the name stays.
/// Reports progress by records and stops (Preruseno) when asked to.
void VyplnitSloupec(Tabulka& t, std::size_t c, std::string_view text, const Prubeh& prubeh = {});

/// A value without its leading and trailing bytes of code 32 or less.
std::string_view BezMezer(std::string_view hodnota);
/// A value without one double quote at its start and one at its end.
std::string_view BezUvozovek(std::string_view hodnota);
/// Applies `uprava` to every non-empty record value of column c, or of every field when c is 0.
/// Names and record numbers stay. Returns the number of values that changed.
std::size_t UpravitHodnoty(Tabulka& t, std::size_t c, std::string_view (*uprava)(std::string_view),
                           const Prubeh& prubeh = {});

} // namespace tabulon
