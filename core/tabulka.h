#pragma once
// The table of an open document, as the grid shows it: row 0 holds the field names, column 0
// the record numbers, records are rows 1..n and fields columns 1..m. Cells are windows-1250
// byte strings kept exactly as they were read or written.
//
// Storage is compact because memory per record decides how large a file opens: a row read from
// a file is a slice of the file's own buffer (its fields still joined by the separator), and is
// copied into a block of its own only when one of its cells changes. A row costs 16 bytes
// besides its text. Blocks are never written once made and are shared by copies of the table
// (a reference count, not atomic: tables are used on one thread at a time; a worker that counts
// or frees a whole-table step runs while the window only repaints). The row list itself is
// shared by copies until one of them changes a row; then that copy costs 16 bytes a row, which
// is what an undo step of a change of rows keeps. A file buffer no row refers to
// any more (every row rewritten) can be let go; whatever still holds rows into it holds it too.
// Columns go through a map from grid position to stored field, so dragging, adding and removing
// a column never rewrites the rows. A change of most values of one field (a bulk edit, replace
// all) is kept apart from the rows: the field's new values back to back with a map from row to
// value, 4 bytes a row besides the text, where rewriting every row would copy every row whole.
//
// A file read without a header line names its fields "Pole 1", "Pole 2", ... Those default
// names are not stored: a line of millions of separators would need gigabytes for them. They
// are made on demand and kept, once asked for, until the table is cleared; setting a name
// makes that field's name a stored one.

#include <cstddef>
#include <cstdint>
#include <functional>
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
    /// Every stored byte of row r's values in one view: joined by the file's separator for a row
    /// as read, back to back for an edited one; it may hold fields no column shows. A scan for a
    /// byte can pass over a whole row without splitting it, unless PrekrytyRadek(r): then some
    /// of the row's values are kept apart and not in the view.
    std::string_view BajtyRadku(std::size_t r) const;
    /// True when a value of row r is kept apart from the row (a rewrite of a whole field).
    bool PrekrytyRadek(std::size_t r) const;
    /// Replaces columns 1..C-1 of row r by `pole` (missing ones become empty).
    void NastavitRadek(std::size_t r, std::span<const std::string_view> pole);

    /// Rewrites field column c >= 1 of every record: `uprava(r, value, nova)` returning true
    /// puts `nova` (cleared before each call) in place of the value. Records are visited in
    /// order; nothing is written until all were, so an exception leaves the table unchanged.
    /// Most values changed are kept apart from the rows; a few are written into them.
    void PrepsatPole(std::size_t c, const std::function<bool(std::size_t r, std::string_view hodnota, std::string& nova)>& uprava);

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

    struct HodnotyPole;
    /// A row taken out of the table, or the names row with its default-name state: holds a
    /// share of the row's text, to be put back as it was (an undo step keeps these).
    class KusRadku {
    public:
        KusRadku() = default;
        ~KusRadku();
        KusRadku(KusRadku&& jiny) noexcept;
        KusRadku& operator=(KusRadku&& jiny) noexcept;
        KusRadku(const KusRadku&) = delete;
        KusRadku& operator=(const KusRadku&) = delete;
        /// Bytes of the piece: its text when it has a block of its own.
        std::size_t Pamet() const;

    private:
        friend class Tabulka;
        struct Radek {
            const char* data = nullptr;
            std::uint32_t delka = 0;
            std::uint32_t cislo = 0;
        } radek_;
        std::uint32_t vychozichNazvu_ = 0;
        std::vector<bool> nastavenyNazev_;
        // Names row: the stored fields there were; names of fields added since are not its own.
        std::uint32_t poli_ = 0;
        // The file buffer a row slice points into: the table may have let go of it meanwhile.
        std::shared_ptr<const Buffer> blok_;
        // The row's values kept apart, by the values they belong to: put back into the same
        // maps, so that the row is stored exactly as before.
        struct Prekryta {
            std::uint32_t pole;
            std::shared_ptr<const HodnotyPole> hodnoty;
            std::uint32_t index;
        };
        std::vector<Prekryta> prekryte_;
    };
    /// Removes row r >= 1 and hands it out whole, record number included.
    KusRadku VyjmoutRadek(std::size_t r);
    /// Inserts a row taken out of this table (or a copy of it) before row r >= 1.
    void VratitRadek(std::size_t r, KusRadku radek);
    /// The names row as it stands, default names included.
    KusRadku KopieNazvu() const;
    /// Puts back names taken by KopieNazvu.
    void VratitNazvy(const KusRadku& nazvy);

    /// The stored field behind column c >= 1; it stays the same through drags and removals.
    std::uint32_t UlozenePole(std::size_t c) const;
    /// Puts a removed column back at position c >= 1 with the cells it had.
    void VratitSloupec(std::size_t c, std::uint32_t ulozene);

    /// Bytes this table holds besides `jina` (another state of the same document): its row list,
    /// the blocks `jina` does not refer to and the file buffers `jina` no longer holds. Each
    /// block is counted once, however many rows share it.
    std::size_t PametMimo(const Tabulka& jina) const;
    /// Bytes of the values of column c kept apart from the rows (of every column for c = 0).
    std::size_t PametHodnotMimo(std::size_t c) const;
    /// Lets go of the file buffers no row refers to any more, so that after a change that
    /// rewrote every row only what still needs a buffer (an undo step) keeps it.
    void PustitNepouziteBloky();

    /// What a change of record cells replaced (see below).
    class Denik;
    /// Records the changes of cells, record numbers and the row count into `denik` until
    /// UkoncitDenik. Meanwhile nothing else may change the table (std::logic_error): no rows
    /// moved, inserted or removed one by one, no columns, no names.
    void ZahajitDenik(Denik& denik);
    void UkoncitDenik();
    /// Puts row r >= 1 as stored into `denik`: applied after changes of that row's cells alone,
    /// it puts the row back exactly, values kept apart included (and applied again, the change).
    void ZachytitRadek(std::size_t r, Denik& denik) const;
    /// Undoes what `denik` recorded (the table must be as the change left it); applied again,
    /// redoes it.
    void Pouzit(Denik& denik);

    /// True when the cells of row r (r >= 1 or the name row) are all empty.
    bool RadekPrazdny(std::size_t r) const;

    /// Gives the stored fields 0 .. pocet-1 their default names ("Pole " and the stored field's
    /// number + 1) until a name is set; the names row must be empty.
    void NastavitVychoziNazvy(std::size_t pocet);
    /// True when column c >= 1 still has its default name, not a set one.
    bool MaVychoziNazev(std::size_t c) const;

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
    // An own block is preceded by its reference count.
    static constexpr std::size_t kPocitadlo = sizeof(std::uint32_t);

    static bool JeVlastni(const Radek& r) { return (r.delka & kVlastni) != 0; }
    /// Room for `n` items and a quarter more: pages never written cost no memory, and records
    /// added later (a paste, new records) then grow the list without a copy of it beside.
    template <class T> static void SRezervou(std::vector<T>& v, std::size_t n) {
        if (v.capacity() < n) v.reserve(n + n / 4);
    }
    std::uint32_t PocetFyzPoli(const Radek& r) const;
    std::string_view FyzPole(const Radek& r, std::uint32_t index) const;
    /// Stored fields of row r up to at least `minimum` fields.
    void FyzPoleRadku(const Radek& r, std::uint32_t minimum, std::vector<std::string_view>& pole) const;
    /// A new block holding `pole` (trailing empty fields dropped).
    static Radek VytvoritBlok(std::span<const std::string_view> pole, std::uint32_t cislo);
    static void UvolnitRadek(Radek& r);
    /// A new share of the row (blocks are shared, not copied).
    static Radek KopieRadku(const Radek& r);
    /// Bytes of the row's own block; 0 for a slice of a file buffer.
    static std::size_t BajtyBloku(const Radek& r);
    /// Sets or clears bits of an own block's reference count (marks for PametMimo).
    static void OznacitBlok(const Radek& r, std::uint32_t znacka, bool nastavit);
    static bool MaZnacku(const Radek& r, std::uint32_t znacka);
    /// The file buffer row slice r points into; null for an own block or an empty row.
    std::shared_ptr<const Buffer> BlokRadku(const Radek& r) const;
    /// Takes a buffer back that a row piece held (the table may have let go of it).
    void PrevzitBlok(const std::shared_ptr<const Buffer>& blok);
    void KontrolaRadku(std::size_t r) const;
    void KontrolaSloupce(std::size_t c) const;
    void PrepocitatIdentitu();
    bool JeVychoziNazev(std::uint32_t f) const {
        return f < vychozichNazvu_ && (f >= nastavenyNazev_.size() || !nastavenyNazev_[f]);
    }
    /// The default name of stored field f; the view lives as long as the table's names cache.
    std::string_view VychoziNazev(std::uint32_t f) const;
    void OznacitNastaveny(std::uint32_t f);
    /// Stores every default name in the names row (before a whole-row operation on it).
    void UlozitVychoziNazvy();

    /// Value of stored field f in row r, a value kept apart included.
    std::string_view HodnotaPole(std::uint32_t f, std::size_t r) const;
    /// Stored fields of row r as FyzPoleRadku, with the values kept apart in their places.
    void PoleRadku(std::size_t r, std::uint32_t minimum, std::vector<std::string_view>& pole) const;
    /// Puts the values of row r kept apart into the row itself.
    void Zhmotnit(std::size_t r);
    /// Throws std::logic_error while a journal records: the change is not one it can record.
    void BezDeniku() const;
    /// Record number of row r becomes `cislo`.
    void ZmenitCislo(std::size_t r, std::uint32_t cislo);
    /// Room in the journal for `kolik` more entries, so that recording never fails.
    void MistoVDeniku(std::size_t kolik);
    /// The share of a row that leaves the table: into the journal, or let go.
    void OdlozitRadek(std::size_t r, Radek& radek);
    /// Sets map entry r of prekryti_[index] to kBezPrekryti, recording the value it had.
    void PustitHodnotu(std::size_t index, std::size_t r);
    /// Row count to `pocet`: the rows dropped go to `ulozene` (and their map entries to
    /// `mapy`), the rows added come from them (empty where they hold none).
    void ZmenitPocet(std::size_t pocet, std::vector<Radek>& ulozene, std::vector<std::vector<std::uint32_t>>& mapy);
    /// Calls f(map) for every field's map of rows to values kept apart, after making each the
    /// table's own and giving it room for `rezerva` rows, so f need not allocate.
    template <class F> void ProKazdouMapu(F f, std::size_t rezerva = 0);

    // The values of a field kept apart: value i is bajty[konce[i-1] .. konce[i]). Never changed
    // once made, so table copies share them.
    struct Prekryti {
        std::uint32_t pole = 0;  // the stored field
        std::shared_ptr<const HodnotyPole> hodnoty;
        // Row -> value index, kBezPrekryti where the row holds its own value. Shared by copies
        // until one of them changes it. None while record k holds value k - 1, every record a
        // value (a rewrite of the whole field), until the rows change.
        std::shared_ptr<std::vector<std::uint32_t>> mapa;
        std::uint32_t Index(std::size_t r) const;
    };
    /// The map of `p` for this table to change: made when there is none, copied when shared.
    std::vector<std::uint32_t>& VlastniMapa(Prekryti& p);
    static constexpr std::uint32_t kBezPrekryti = 0xFFFFFFFFu;

    // The row list, shared by copies of the table until one of them changes a row: a copy kept
    // for undo costs nothing until then. Each list holds one share of every own block in it.
    class Radky {
    public:
        std::size_t size() const { return v_ ? v_->v.size() : 0; }
        std::size_t capacity() const { return v_ ? v_->v.capacity() : 0; }
        const Radek& operator[](std::size_t i) const { return v_->v[i]; }
        const Radek* begin() const { return v_ ? v_->v.data() : nullptr; }
        const Radek* end() const { return v_ ? v_->v.data() + v_->v.size() : nullptr; }
        bool SdiliS(const Radky& jine) const { return v_ && v_ == jine.v_; }
        /// The list to change, copied first when another table shares it.
        std::vector<Radek>& Zapis();
        /// An empty list, without allocating.
        void Pustit() noexcept { v_.reset(); }

        // A list holds one share of every own block in it.
        struct Seznam {
            std::vector<Radek> v;
            Seznam() = default;
            Seznam(const Seznam&) = delete;
            Seznam& operator=(const Seznam&) = delete;
            ~Seznam();
        };
        /// A new list of `n` empty rows to fill with shares of their own; one given up lets its
        /// shares go. Nahradit puts it in place without failing.
        static std::shared_ptr<Seznam> Novy(std::size_t n);
        void Nahradit(std::shared_ptr<Seznam> novy) noexcept { v_ = std::move(novy); }

    private:
        std::shared_ptr<Seznam> v_;
    };
    Radky radky_;
    // sloupce_[c] is the stored field index of grid column c >= 1; sloupce_[0] is unused.
    std::vector<std::uint32_t> sloupce_;
    std::uint32_t dalsiFyzPole_ = 0;
    // Grid column c is stored field c - 1 for every column: lets the writer copy rows whole.
    bool identita_ = true;
    char oddelovacBloku_ = '|';
    std::vector<std::shared_ptr<const Buffer>> bloky_;
    // Stored fields below vychozichNazvu_ whose bit is clear (or beyond the list) have their
    // default name; the list stays empty until a name is set.
    std::uint32_t vychozichNazvu_ = 0;
    std::vector<bool> nastavenyNazev_;
    // The fields with values kept apart, few (one per whole-field rewrite kept).
    std::vector<Prekryti> prekryti_;
    Denik* denik_ = nullptr;  // not copied: a copy records nothing
    struct KusyNazvu;
    mutable std::unique_ptr<KusyNazvu> kusyNazvu_;
};

/// What a change of record cells replaced, recorded while it ran: the rows and values it
/// replaced, the row count it changed. Applying it swaps those with the table's, so it
/// undoes the change, and applying it again redoes it. It costs what the change replaced,
/// where a copy of the table kept for undo would cost 16 bytes for every row.
class Tabulka::Denik {
public:
    Denik() = default;
    ~Denik();
    Denik(const Denik&) = delete;
    Denik& operator=(const Denik&) = delete;
    bool Prazdny() const { return zaznamy_.empty(); }
    /// Bytes of the entries, of the blocks and values they hold and of the file buffers
    /// `tabulka` (the table it belongs to) no longer holds.
    std::size_t Pamet(const Tabulka& tabulka) const;
    /// The row count the table will have once this is applied to a table of `nyni` rows.
    std::size_t PocetPoPouziti(std::size_t nyni) const;

private:
    friend class Tabulka;
    // An entry is small because a change of many rows records one for each: a row (its other
    // share), a map value, or (rarely, kept beside) a field's values kept apart or a row count.
    struct Zaznam {
        enum Druh : std::uint32_t { kRadek, kMapa, kPrekryti, kPocet };
        Radek radek;          // kRadek: the other row; kMapa: delka holds the other value index
        std::uint32_t r = 0;  // kRadek, kMapa: the row; kPocet: the other row count
        std::uint32_t druh : 2;
        std::uint32_t index : 30;  // kMapa, kPrekryti: position in prekryti_; kPocet: in pocty
    };
    struct Pocet {
        std::vector<Radek> radky;
        std::vector<std::vector<std::uint32_t>> mapy;
    };
    std::vector<Zaznam> zaznamy_;
    // What entries of the rare kinds point to: a field's values kept apart, a row count's rows.
    std::vector<Prekryti> prekryti_;
    std::vector<Pocet> pocty_;
    std::vector<std::shared_ptr<const Buffer>> bloky_;
    bool zpet_ = false;  // applied once: the next application goes forward
};

} // namespace tabulon
