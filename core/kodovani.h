#pragma once
// The windows-1250 code page: conversion to and from Unicode and its letter case mapping.
// Every byte round-trips: the five bytes the code page leaves undefined map to the C1 control
// of the same value.

#include <string>
#include <string_view>

namespace tabulon::cp1250 {

/// Unicode code point of a windows-1250 byte.
char32_t NaUnicode(unsigned char b);
/// windows-1250 byte of a code point, or -1 when the code page cannot represent it.
int ZUnicode(char32_t u);

/// Lower-case byte by the code page's mapping (Č→č, Ř→ř, ...); other bytes unchanged.
unsigned char Mala(unsigned char b);
/// Upper-case byte by the code page's mapping; other bytes unchanged.
unsigned char Velka(unsigned char b);

std::string NaMala(std::string_view text);
std::string NaVelka(std::string_view text);

/// Equal when both texts are equal after lower-casing.
bool StejneBezVelikosti(std::string_view a, std::string_view b);
/// Ordering of the lower-cased bytes (unsigned): negative, zero or positive.
int PorovnatBezVelikosti(std::string_view a, std::string_view b);

/// windows-1250 bytes to UTF-8.
std::string DoUtf8(std::string_view text);
/// A name or value from a file as it may appear in a message: control characters (C0, DEL
/// and the C1 controls of the undefined bytes) become \xNN with two upper-case hex digits, so
/// that no byte of a file can break, hide or rewrite the message. The result stays windows-1250.
std::string BezRidicichZnaku(std::string_view text);
/// The same, converted to UTF-8 (messages of core/ and tabulon-cli are UTF-8).
std::string DoZpravy(std::string_view text);

/// UTF-8 to windows-1250. Returns false for malformed UTF-8 or a character the code page
/// cannot represent; `chybny` then receives that character (or U+FFFD for malformed input).
bool ZUtf8(std::string_view utf8, std::string& vysledek, char32_t* chybny = nullptr);

} // namespace tabulon::cp1250
