#pragma once
// Exporting the table's records: the chosen fields in the chosen order, with inserted empty
// fields, as an XML document, a CSV file with ';' or '|', a text file with TABs or an HTML
// table. Field names and items are windows-1250 like the table.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chyby.h"
#include "csv.h"
#include "tabulka.h"

namespace tabulon {

/// A file type of the export: its label (UTF-8) and extension with the dot.
struct TypExportu {
    const char* popis;
    const char* pripona;
};
/// Types 1..5 at indexes 0..4: XML, CSV with ';', CSV with '|', text with TAB, HTML.
extern const TypExportu kTypyExportu[5];

/// The item that stands for an inserted empty field, "Prázdné pole" (windows-1250).
const std::string& PrazdnePole();

/// Messages of the export (UTF-8).
inline constexpr const char* kZpravaPrazdnaTabulka = "Tabulka je prázdná. Export dat byl přerušen.";
inline constexpr const char* kZpravaZahlavi =
    "Export dat byl přerušen. Všechna pole musí mít vyplněné záhlaví a současně se výraz záhlaví nesmí opakovat "
    "(identifikuje sloupec).";
inline constexpr const char* kZpravaHotovo = "Export databáze je dokončený.";
inline constexpr const char* kZpravaXml = "XML dokument se nepodařilo vytvořit: ";

/// One field and one record: the shape of the empty state, never exported.
bool JePrazdnaTabulka(const Tabulka& t);
/// Every field has a name and no name occurs twice (bytes compared exactly).
bool KontrolaZahlavi(const Tabulka& t);
/// Field names to grid columns, made in one read of the names row (a wide table would cost a
/// walk of the names per lookup otherwise). Valid while the names do not change.
class IndexNazvu {
public:
    explicit IndexNazvu(const Tabulka& t);
    /// The first column of that name; 0 when no field has it.
    std::size_t Sloupec(std::string_view nazev) const;

private:
    std::unordered_map<std::string_view, std::size_t> sloupce_;
};

/// Grid column of an exported item: 0 for an inserted empty field or a name no field has,
/// otherwise the first field of that name.
std::size_t IndexSloupce(const Tabulka& t, std::string_view polozka);
std::vector<std::size_t> ExportovaneSloupce(const Tabulka& t, const std::vector<std::string>& polozky);
/// The target path with the type's extension: added when there is none, put in place of the
/// last one when it differs in more than letter case.
std::string DoplnitPriponu(std::string_view cesta, std::string_view pripona);

/// What an export writes: items (the header texts), their columns, and for the text formats
/// whether values are put in double quotes.
struct ZadaniExportu {
    std::vector<std::string> polozky;
    std::vector<std::size_t> sloupce;
    bool uvozovky = false;
};

/// An XML export that cannot be made; the message is the reason (UTF-8).
class ChybaXml : public Chyba {
public:
    using Chyba::Chyba;
};

/// The first exported value holding the export's separator: record (1-based position) and
/// item index; zaznam 0 when there is none.
struct OddelovacVHodnote {
    std::size_t zaznam = 0;
    std::size_t polozka = 0;
};

/// With quotes every value (not an inserted empty field) is put in double quotes and a double
/// quote inside it is doubled. Without quotes values go out unchanged and `nalez`, when given,
/// receives the first one that holds the separator.
void ExportTXT(const Tabulka& t, const ZadaniExportu& z, char oddelovac, const VystupBajtu& vystup,
               const Prubeh& prubeh = {}, OddelovacVHodnote* nalez = nullptr);
/// The warning shown after the completion message for such a value (UTF-8).
std::string ZpravaOddelovace(const ZadaniExportu& z, const OddelovacVHodnote& nalez, char oddelovac);
/// Throws ChybaXml, before writing anything, for an item whose element name is not an XML name
/// or a value with a character XML cannot hold.
void ExportXML(const Tabulka& t, const ZadaniExportu& z, const VystupBajtu& vystup, const Prubeh& prubeh = {});
/// `titulek` is the target file's name (UTF-8); `web` the maker's web address (UTF-8).
void ExportHTML(const Tabulka& t, const ZadaniExportu& z, std::string_view titulek, std::string_view web,
                const VystupBajtu& vystup, const Prubeh& prubeh = {});

/// The kinds of export, numbered as the export dialog lists its file types.
enum class DruhExportu { Xml = 1, CsvStrednik = 2, CsvRoura = 3, Txt = 4, Html = 5 };
/// The separator of a text kind (CsvStrednik, CsvRoura, Txt); 0 for the others.
char OddelovacExportu(DruhExportu druh);

/// Writes the kind to the path atomically; nothing is left there when it fails. Returns the
/// first value holding the separator of a text export without quotes.
OddelovacVHodnote Exportovat(const Tabulka& t, const ZadaniExportu& z, DruhExportu druh, const std::filesystem::path& cesta,
                             std::string_view web, const Prubeh& prubeh = {});

} // namespace tabulon
