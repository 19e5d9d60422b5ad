#pragma once
// The settings file codec, compatible with files written by the Windows profile routines: raw
// 8-bit bytes (no escaping), section and key names matched ignoring letter case, a value is the
// text after the first '=' with surrounding blanks removed. Writing a key keeps every other
// line byte for byte and replaces the file atomically.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

class IniSoubor {
public:
    IniSoubor() = default;
    /// Parses the bytes of a settings file.
    static IniSoubor ZBajtu(std::string_view bajty);
    /// Loads a settings file; a missing one reads as empty. One that exists but cannot be read
    /// throws ChybaSouboru, so that nobody writes over it.
    static IniSoubor Nacist(const std::filesystem::path& cesta);

    /// Value of a key; `vychozi` when the section or the key is missing.
    std::string Cist(std::string_view sekce, std::string_view klic, std::string_view vychozi) const;
    /// Sets a key, creating the section when missing; other lines stay as they were.
    /// Names and values cannot hold line breaks (Chyba with a Czech message).
    void Zapsat(std::string_view sekce, std::string_view klic, std::string_view hodnota);

    /// The file's bytes: untouched lines as read, new and changed lines with CR LF.
    std::string Bajty() const;
    /// Writes the file atomically; throws ChybaSouboru with the file's path when it cannot.
    void Ulozit(const std::filesystem::path& cesta) const;

private:
    struct Radek {
        std::string text;   // without the line end
        std::string konec;  // "\r\n", "\n" or "" for a last line without one
    };
    // Index of the first line of the section's body (after its header), or npos.
    std::size_t NajitSekci(std::string_view sekce, std::size_t& konecSekce) const;
    std::vector<Radek> radky_;
};

/// Reads one key of the settings file at `cesta`.
std::string CistIni(const std::filesystem::path& cesta, std::string_view sekce, std::string_view klic,
                    std::string_view vychozi);
/// Writes one key of the settings file at `cesta`, as the profile routines do.
void ZapsatIni(const std::filesystem::path& cesta, std::string_view sekce, std::string_view klic,
               std::string_view hodnota);

} // namespace tabulon
