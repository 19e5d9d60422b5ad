#pragma once
// The work of the report module, linked into the module and into tabulon-cli: the text report,
// a template run over a table, the last output kept for repeating, and the preview.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "Sestava.h"
#include "TextovaSestava.h"

struct RexorTabulka;

namespace tabulon {
class Tabulka;
}

namespace tabulon::rexor {

/// Name of the template's data set that holds the table.
inline constexpr char kZdrojDat[] = "frxUserDataSet1";

/// A copy of the table a template runs over: field names and windows-1250 cell bytes.
struct DataSestavy {
    QStringList pole;
    int zaznamu = 0;
    QByteArray bajty;
    /// Cell ends in bajty: as wide as the bytes' own size, so a table past 4 GiB reads right.
    using Konec = quint64;
    std::vector<Konec> konce;  // end of cell (zaznam * pole + sloupec) in bajty
    QString Bunka(int zaznam, int sloupec) const;
    /// Copies the grid: names from row `radekNazvu`, records from row `prvniZaznam` on.
    static DataSestavy ZTabulky(const RexorTabulka& t, int radekNazvu, int prvniZaznam);
    /// Copies a table directly: the field names and every record.
    static DataSestavy ZTabulky(const Tabulka& t);
};

/// What was last shown: enough to build the same report again.
struct Vystup {
    enum class Druh { Text, Sablona } druh = Druh::Text;
    QString titulek;       // text report: the title; template: the output's name
    RadkyTela radky;       // text report
    QByteArray sablona;    // template: its bytes
    DataSestavy data;      // template: the table
    /// Template: where the pictures its paths name are looked for, in order (the data file's
    /// folder, the template's).
    QStringList slozkyObrazku;
};

/// The report of a text output: the lines under the title, fixed pitch, page numbers, fitted
/// to the page.
std::unique_ptr<report::Sestava> VytvoritSestavu(const Vystup& vystup, QStringList* varovani = nullptr);

/// Where the last output is kept (in the user's cache folder).
QString CestaPoslednihoVystupu();
/// Keeps the output for OpakovanyVystupSestav; a failure only loses the repeat.
void UlozitVystup(const Vystup& vystup);
/// The same in steps, so a long body is written between the preview's events. The output
/// must outlive it; what is not finished is discarded and the previous output stays.
class UkladaniVystupu {
public:
    explicit UkladaniVystupu(const Vystup& vystup);
    ~UkladaniVystupu();
    UkladaniVystupu(const UkladaniVystupu&) = delete;
    UkladaniVystupu& operator=(const UkladaniVystupu&) = delete;
    /// Writes for about `ms` milliseconds (all when negative); true when done or failed.
    bool Pokracovat(qint64 ms);
    /// Lines written so far and in all.
    std::size_t Hotovo() const { return radek_; }
    std::size_t Celkem() const;

private:
    struct Soubor;
    const Vystup& vystup_;
    std::unique_ptr<Soubor> soubor_;
    std::size_t radek_ = 0;
};
/// The kept output; false when there is none or it cannot be read.
bool NacistVystup(Vystup& vystup);

/// The preview window over the report; returns when it is closed. Warnings found while it
/// draws are offered unless they are among those `ukazana` (already shown).
/// With `ukladani`, the output is kept meanwhile, finished after the window is closed.
void ZobrazitNahled(report::Sestava& sestava, const QString& nazev, const QStringList& ukazana = {},
                    UkladaniVystupu* ukladani = nullptr);

/// The text output of the table as the editor prints it: its print lines under "Soubor - " and
/// the file's name. The lines are made from the table as they are needed: it must outlive the
/// output.
Vystup TiskTabulky(const Tabulka& t, const QString& nazevSouboru);

/// The version label of the module.
const char* Oznaceni();

} // namespace tabulon::rexor
