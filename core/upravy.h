#pragma once
// The bulk edits: one operation over one field of every record. Each has a form for one value
// (x is the cell's text, positions are 1-based) and a form for the whole column.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "csv.h"
#include "tabulka.h"

namespace tabulon {

/// Refusals of the bulk edits (UTF-8).
inline constexpr const char* kZpravaBezTextu = "Nebyl zadán žádný text.";
inline constexpr const char* kZpravaBezZdroje = "Nebyl vybrán sloupec, ze kterého se mají řetězce kopírovat.";
inline constexpr const char* kZpravaStejnySloupec = "Cílový sloupec je shodný se zdrojovým. Vyberte jiný sloupec.";
inline constexpr const char* kZpravaKodySeNevejdou =
    "Nastavený počet znaků generované části kódu neumožňuje provést požadovaný počet cyklů!";
inline constexpr const char* kZpravaBezOddelovace = "Není zadaný oddělovací znak desetinných míst.";
inline constexpr const char* kZpravaBezZnaku = "Není zadaný znak desetinných míst.";

/// Where characters are deleted or a text is inserted.
enum class Misto { Zepredu, Zezadu, Pozice };

/// Deletes n characters from the front, from the back, or from position p (a shorter text
/// than p stays as it is).
std::string SmazatZnaky(std::string_view x, Misto misto, std::size_t n, std::size_t p);
/// Keeps the first (or the last) l characters; l = 0 empties.
std::string Zkratit(std::string_view x, bool ponechatPredni, std::size_t l);
/// Inserts the text at the front, at the end, or so that it begins at position p (at the end
/// when p is past it).
std::string VlozitText(std::string_view x, Misto misto, std::string_view text, std::size_t p);
/// Fills the decimal places after the first separator s up to d with f; adds s and d times f
/// when there is no separator; never cuts.
std::string DoplnitDesetinna(std::string_view x, char s, std::size_t d, char f);
/// Prefix and the number with leading zeros to exactly w digits.
std::string Kod(std::string_view prefix, std::size_t w, std::uint64_t cislo);
/// True when the last of `zaznamu` numbers from s fits in w digits.
bool KodySeVejdou(std::size_t zaznamu, std::size_t w, std::uint64_t s);

// The column forms report progress by records and stop (Preruseno) when asked to.
void SmazatZnaky(Tabulka& t, std::size_t c, Misto misto, std::size_t n, std::size_t p, const Prubeh& prubeh = {});
void Zkratit(Tabulka& t, std::size_t c, bool ponechatPredni, std::size_t l, const Prubeh& prubeh = {});
void VlozitText(Tabulka& t, std::size_t c, Misto misto, std::string_view text, std::size_t p, const Prubeh& prubeh = {});
/// Each cell of column c gets the same record's value of column `zdroj` appended.
void PripojitSloupec(Tabulka& t, std::size_t c, std::size_t zdroj, const Prubeh& prubeh = {});
/// Record k gets the code of number s + k - 1.
void GenerovatKody(Tabulka& t, std::size_t c, std::string_view prefix, std::size_t w, std::uint64_t s, const Prubeh& prubeh = {});
/// Record k gets the number s + k - 1.
void Cislovat(Tabulka& t, std::size_t c, std::uint64_t s, const Prubeh& prubeh = {});
void DoplnitDesetinna(Tabulka& t, std::size_t c, char s, std::size_t d, char f, const Prubeh& prubeh = {});

/// Splits field c >= 1 at each occurrence of `oddelovac` (not empty): the first piece stays in
/// it, the others go into new fields right of it, as many as the value of most pieces needs,
/// named after it with their number ("Obec 2"). Returns the number of new fields (0: no value
/// holds the text), or -1 when a value would need more than `nejvice`; in both the table is
/// left alone.
std::size_t RozdelitPole(Tabulka& t, std::size_t c, std::string_view oddelovac, std::size_t nejvice = 1000);

} // namespace tabulon
