#pragma once
// The edges between windows-1250 bytes and Qt's Unicode text, and between QString and paths.

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace tabulon {

/// windows-1250 bytes as Qt text.
QString NaText(std::string_view bajty);
/// Qt text as windows-1250 bytes. Returns false when some characters cannot be represented;
/// `chybne` then lists each of them once, in the order they first occur.
bool NaBajty(const QString& text, std::string& bajty, QString* chybne = nullptr);
/// The message for typed characters that windows-1250 cannot store.
QString TextNepodporovanychZnaku(const QString& chybne);
/// A file path given as Qt text.
std::filesystem::path NaCestu(const QString& cesta);
/// The message of an exception raised by core/ (UTF-8) as Qt text.
QString TextChyby(const std::exception& chyba);

} // namespace tabulon
