#pragma once
// Helpers on 8-bit windows-1250 strings: fixed-width layout, character checks, diacritics
// folding and line splitting. Positions are 1-based; one character is one byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

/// Alignment for DoplnMezery and DoplnNuly.
enum Zarovnani : int { VlevoZarovnani = 0, NaStredZarovnani = 1, VpravoZarovnani = 2 };

/// n copies of ch; empty when n <= 0.
std::string OpakujZnak(char ch, int n);
/// Text fitted to w characters with blanks: cut to its first w characters when longer,
/// otherwise padded left (a=0), centred with the odd blank on the right (a=1) or right (a=2).
std::string DoplnMezery(std::string_view text, int w, int a);
/// As DoplnMezery with '0' as the filler.
std::string DoplnNuly(std::string_view text, int w, int a);
/// 1-based position of the last ch in text; 0 when there is none.
std::size_t PosledniPozice(char ch, std::string_view text);
/// Text with every `z` replaced by `na`.
std::string NahradZnak(std::string_view text, char z, char na);
/// True when every byte is '0'..'9' (true for an empty text).
bool JenCislice(std::string_view text);
/// True when every byte is a digit, ',' or '-' (true for an empty text; '.' is refused).
bool JenCiselneZnaky(std::string_view text);
/// Text with the accented Czech, Slovak, German and Hungarian letters of the fixed table folded
/// to plain letters; every other byte unchanged.
std::string BezDiakritiky(std::string_view text);
/// Text without the leading and trailing bytes of code 32 or less (blanks, control characters).
std::string_view Orezat(std::string_view text);
/// Reads a text of decimal digits only (leading zeros allowed). False for an empty text or any
/// other character; a value beyond 64 bits saturates, so it is simply "too large".
bool CistCislo(std::string_view text, std::uint64_t& hodnota);
/// Fills `seznam` with the fields of `radek`: k separators give exactly k + 1 strings.
void RozdelRadek(std::string_view radek, char oddelovac, std::vector<std::string>& seznam);

} // namespace tabulon
