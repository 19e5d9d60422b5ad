#pragma once
// The table of an open document, as the grid shows it: row 0 holds the field names, column 0
// the record numbers, records are rows 1..n and fields columns 1..m. Cells are windows-1250
// byte strings kept exactly as they were read or written.
//
// Storage is compact because memory per record decides how large a file opens: a row read from
// a file is a slice of the file's own buffer (its fields still joined by the separator), and is
// copied into a block of its own only when one of its cells changes. A row costs 16 bytes
// besides its text. Columns go through a map from grid position to stored field, so dragging,
// adding and removing a column never rewrites the rows.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "soubory.h"

namespace tabulon {

class Tabulka {
public:
    /// The empty state: 2 columns, 2 rows, every cell empty.
    Tabulka();
    ~Tabulka();
    Tabulka(const Tabulka& jina);
    Tabulka& operator=(const Tabulka& jina);
    Tabulka(Tabulka&& jina) noexcept;
    Tabulka& operator=(Tabulka&& jina) noexcept;

    /// Grid row count: the field-name row plus the records.
    std::size_t PocetRadku() const { return radky_.size(); }
    /// Grid column count: the record-number column plus the fields.
    std::size_t PocetSloupcu() const { return sloupce_.size(); }

    /// Cell (c, r) for c >= 1: a field value (r >= 1) or a field name (r = 0). The view is valid
    /// until this row or the table's shape changes.
    std::string_view Pole(std::size_t c, std::size_t r) const;
    /// Any cell; column 0 gives the record number as decimal text ("" for none).
    std::string Bunka(std::size_t c, std::size_t r) const;
    /// Writes any cell. Column 0 takes only "" or a record number in decimal without leading
    /// zeros (std::invalid_argument otherwise); cell (0, 0) stays empty.
    void NastavitBunku(std::size_t c, std::size_t r, std::string_view text);

    /// Record number of row r; 0 when its number cell is empty.
    std::uint32_t CisloZaznamu(std::size_t r) const;
    void NastavitCisloZaznamu(std::size_t r, std::uint32_t cislo);

    /// All cells of columns 1..C-1 of row r, in grid order, into `pole` (views as for Pole).
    void NacistRadek(std::size_t r, std::vector<std::string_view>& pole) const;
    /// Replaces columns 1..C-1 of row r by `pole` (missing ones become empty).
    void NastavitRadek(std::size_t r, std::span<const std::string_view> pole);

    /// Grows with empty rows or drops rows at the end; at least 2.
    void NastavitPocetRadku(std::size_t pocet);
    /// Grows with empty columns or drops columns at the end; at least 2.
    void NastavitPocetSloupcu(std::size_t pocet);

    /// Inserts an empty row before row r (r may be the row count).
    void VlozitRadek(std::size_t r);
    /// Removes row r >= 1; the rows below move up. The table keeps at least 2 rows.
    void OdstranitRadek(std::size_t r);
    /// Exchanges two whole rows, column 0 included.
    void VymenitRadky(std::size_t a, std::size_t b);
    /// Moves a whole row to another position; the rows between shift by one.
    void PresunoutRadek(std::size_t z, std::size_t na);
    /// Row `na` becomes a copy of row `z`, column 0 included.
    void KopirovatRadek(std::size_t z, std::size_t na);
    /// Reorders rows prvni.. prvni+poradi.size()-1: the i-th of them becomes the old row
    /// prvni + poradi[i]. `poradi` must be a permutation of 0..size-1.
    void PreusporadatRadky(std::size_t prvni, std::span<const std::uint32_t> poradi);

    /// Inserts an empty column before column c >= 1 (c may be the column count).
    void VlozitSloupec(std::size_t c);
    /// Removes column c >= 1 with all its cells. The table keeps at least 2 columns.
    void OdstranitSloupec(std::size_t c);
    /// Moves a column with all its cells, the name included (a column drag).
    void PresunoutSloupec(std::size_t z, std::size_t na);

    /// Back to the empty state.
    void Vyprazdnit();

    /// True when the cells of row r (r >= 1 or the name row) are all empty.
    bool RadekPrazdny(std::size_t r) const;

private:
    friend class CteniCsv;
    friend class ZapisCsv;

    // A row: either a slice of a shared file buffer whose fields are joined by oddelovacBloku_
    // (kVlastni clear), or a block of its own (kVlastni set): [count][ends...][bytes].
    struct Radek {
        const char* data = nullptr;
        std::uint32_t delka = 0;
        std::uint32_t cislo = 0;
    };
    static constexpr std::uint32_t kVlastni = 0x80000000u;

    static bool JeVlastni(const Radek& r) { return (r.delka & kVlastni) != 0; }
    std::uint32_t PocetFyzPoli(const Radek& r) const;
    std::string_view FyzPole(const Radek& r, std::uint32_t index) const;
    /// Stored fields of row r up to at least `minimum` fields.
    void FyzPoleRadku(const Radek& r, std::uint32_t minimum, std::vector<std::string_view>& pole) const;
    /// A new block holding `pole` (trailing empty fields dropped).
    static Radek VytvoritBlok(std::span<const std::string_view> pole, std::uint32_t cislo);
    static void UvolnitRadek(Radek& r);
    Radek KopieRadku(const Radek& r) const;
    void KontrolaRadku(std::size_t r) const;
    void KontrolaSloupce(std::size_t c) const;
    void PrepocitatIdentitu();

    std::vector<Radek> radky_;
    // sloupce_[c] is the stored field index of grid column c >= 1; sloupce_[0] is unused.
    std::vector<std::uint32_t> sloupce_;
    std::uint32_t dalsiFyzPole_ = 0;
    // Grid column c is stored field c - 1 for every column: lets the writer copy rows whole.
    bool identita_ = true;
    char oddelovacBloku_ = '|';
    std::vector<std::shared_ptr<const Buffer>> bloky_;
};

} // namespace tabulon
