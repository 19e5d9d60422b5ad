#pragma once
// The document file format: one record per line, fields split by one separator byte, an
// optional header line with the field names, windows-1250 bytes taken as they are.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "kodovani_souboru.h"
#include "soubory.h"
#include "tabulka.h"

namespace tabulon {

/// Progress of a long read or write: bytes or rows done out of the total. Returning false
/// cancels the run, which then throws Preruseno and leaves nothing half done.
using Prubeh = std::function<bool(std::uint64_t hotovo, std::uint64_t celkem)>;
/// Calls `prubeh` when there is one; throws Preruseno when it asks to stop.
void HlasitPrubeh(const Prubeh& prubeh, std::uint64_t hotovo, std::uint64_t celkem);

/// The three separators a document may use: '|', TAB and ';'.
bool JePlatnyOddelovac(char oddelovac);

/// Reads a table from a file's bytes. Line ends are LF or CR LF, every CR is dropped, 0x1A ends
/// the data; a blank line (only bytes 0x00-0x20) takes a row with empty cells and no number.
/// Without the header flag every field gets the default name "Pole c". A file whose only line
/// is its header line gives the field names and one empty record without a number.
Tabulka NacistCsv(Buffer data, char oddelovac, bool jeZahlavi, const Prubeh& prubeh = {});
/// Reads a file; throws ChybaSouboru (Czech message) when it cannot be read.
Tabulka NacistSoubor(const std::filesystem::path& cesta, char oddelovac, bool jeZahlavi,
                     const Prubeh& prubeh = {});
/// Reads a file in an encoding: a UTF-8 one is converted first (PrevestZUtf8), and `kodovani`
/// tells afterwards whether it had a byte-order mark. With `otisk`, that receives OtiskBajtu of
/// the bytes read.
Tabulka NacistSoubor(const std::filesystem::path& cesta, char oddelovac, bool jeZahlavi, Kodovani& kodovani,
                     const Prubeh& prubeh = {}, std::uint64_t* otisk = nullptr);

/// Receives the written bytes in chunks.
using VystupBajtu = std::function<void(const char* data, std::size_t delka)>;

/// Collects output into chunks of about a megabyte; pieces larger than a chunk go straight out.
class DavkaVystupu {
public:
    explicit DavkaVystupu(const VystupBajtu& vystup) : vystup_(vystup) {}
    void Pridat(const char* data, std::size_t delka);
    /// `pocet` copies of one byte.
    void Pridat(char c, std::size_t pocet);
    DavkaVystupu& operator<<(std::string_view s) {
        Pridat(s.data(), s.size());
        return *this;
    }
    DavkaVystupu& operator<<(char c) {
        Pridat(c, 1);
        return *this;
    }
    /// Hands over what is collected; call at the end.
    void Odeslat();

private:
    static constexpr std::size_t kVelikost = 1u << 20;
    const VystupBajtu& vystup_;
    std::vector<char> buffer_;
};

/// Writes rows from 0 (with the header flag) or 1 to the last: columns 1..C-1 joined by the
/// separator, CR LF after every line; column 0 is never written.
void ZapsatCsv(const Tabulka& tabulka, char oddelovac, bool jeZahlavi, const VystupBajtu& vystup,
               const Prubeh& prubeh = {});
/// The same in an encoding: UTF-8 converts each chunk, Utf8Bom puts the mark first.
void ZapsatCsv(const Tabulka& tabulka, char oddelovac, bool jeZahlavi, Kodovani kodovani, const VystupBajtu& vystup,
               const Prubeh& prubeh = {});
/// Saves atomically: a failed save leaves the old file as it was.
void UlozitSoubor(const Tabulka& tabulka, const std::filesystem::path& cesta, char oddelovac,
                  bool jeZahlavi, const Prubeh& prubeh = {});
void UlozitSoubor(const Tabulka& tabulka, const std::filesystem::path& cesta, char oddelovac, bool jeZahlavi,
                  Kodovani kodovani, const Prubeh& prubeh = {});

/// Bytes of a new file with `pocetPoli` fields: the default names as the header line (with the
/// flag) and one empty record, a line of pocetPoli - 1 separators; CR LF after each line.
std::string ObsahNovehoSouboru(std::size_t pocetPoli, char oddelovac, bool jeZahlavi);
/// Writes that content, replacing any file at `cesta`.
void VytvoritNovySoubor(const std::filesystem::path& cesta, std::size_t pocetPoli, char oddelovac, bool jeZahlavi);
/// The table a new file opens as: what reading its content gives, with `pocetPoli` fields
/// whatever the separator (a record line of TABs alone reads as blank, so one field).
Tabulka TabulkaNovehoSouboru(std::size_t pocetPoli, char oddelovac, bool jeZahlavi);

/// The default field name: "Pole " and the column number.
std::string VychoziNazevPole(std::size_t c);

} // namespace tabulon
