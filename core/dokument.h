#pragma once
// The open document: the table, the file state and the history of changes. Every change of the
// table is a command on the document and a step that can be undone and redone; nothing else
// writes to the table. A view follows the changes through a listener.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "csv.h"
#include "razeni.h"
#include "tabulka.h"

namespace tabulon {

/// A command over the records a filter shows, when it shows none (UTF-8).
inline constexpr const char* kZpravaNicZobrazeno = "Filtr nezobrazuje žádný záznam.";

class Hledac;
struct BlokHodnot;

/// What a change did to the table, for a view to follow (grid indexes: records 1..n, fields 1..m).
struct Zmena {
    enum class Druh {
        Bunka,            ///< cell (sloupec, radek)
        Data,             ///< any cells and record numbers; the shape stayed
        Nazvy,            ///< the field names
        VlozenyRadek,     ///< row `radek` was inserted; the rows below were renumbered
        OdstranenyRadek,  ///< row `radek` was removed; the rows below were renumbered
        VlozenySloupec,   ///< column `sloupec` was inserted
        OdstranenySloupec,
        PresunutySloupec, ///< column `sloupec` moved to position `cil`
        Vse,              ///< a different table (open, close)
        Radky,            ///< rows added or removed at the end, to `radek` rows in all; any cells
        Poradi,           ///< the records took a new order: row 1 + i is the old row 1 + (*poradi)[i]
        Vyber,            ///< other records are shown (a filter set or cleared); the table stayed
    };
    Druh druh;
    std::size_t radek = 0;
    std::size_t sloupec = 0;
    std::size_t cil = 0;
    /// For Poradi, once the order is known (after the change); null before it.
    const std::vector<std::uint32_t>* poradi = nullptr;
};

/// Receives every change of the table: before it (a view announces it) and after it.
class PosluchacDokumentu {
public:
    virtual ~PosluchacDokumentu() = default;
    virtual void PredZmenou(const Zmena&) {}
    virtual void PoZmene(const Zmena&) {}
    /// A step of the history has been made, undone or redone; `vyprazdneno` when the history
    /// had to be emptied for it.
    virtual void PoKroku(bool /*vyprazdneno*/) {}
};

/// Where an undone or redone step happened; 0 means "where the view stands".
struct MistoKroku {
    std::size_t radek = 0;
    std::size_t sloupec = 0;
};

class Dokument {
public:
    /// The cap of the history's memory: a tenth of what the table opened holds, at least 32 MB
    /// and at most 256 MB, so that undo of a large file does not take more than the file.
    static constexpr std::size_t kMezPameti = 256u << 20;
    static constexpr std::size_t kNejmensiMezPameti = 32u << 20;
    static std::size_t MezPametiPro(std::size_t pametTabulky) {
        return std::min(kMezPameti, std::max(kNejmensiMezPameti, pametTabulky / 10));
    }

    Dokument();
    ~Dokument();
    Dokument(const Dokument&) = delete;
    Dokument& operator=(const Dokument&) = delete;

    /// The table; only the document's commands change it.
    const Tabulka& Data() const { return tabulka_; }
    /// Separator of the open file and of the next one to open: '|', TAB or ';'.
    char Oddelovac() const { return oddelovac_; }
    /// The file's first line holds the field names.
    bool JeZahlavi() const { return jeZahlavi_; }
    /// Encoding of the open file and of the next one to open.
    tabulon::Kodovani Kodovani() const { return kodovani_; }
    /// Full path of the open file; empty with no document.
    const std::string& Cesta() const { return cesta_; }
    bool JeOtevren() const { return otevren_; }
    /// The table differs from the state last read or saved (a cell being typed counts).
    bool Zmeneno() const;

    /// Listeners hear of every change in the order they were added (after it, the shown
    /// records already follow it).
    void PridatPosluchace(PosluchacDokumentu* posluchac);
    void OdebratPosluchace(PosluchacDokumentu* posluchac);
    /// Grows with every change of the table: work done on a copy can tell it is out of date.
    std::uint64_t Verze() const { return verze_; }

    // ---- the records shown ----

    /// True while only some records are shown (a filter). The document keeps which ones as the
    /// table changes: a record added or put back is shown, one removed goes, records that move
    /// stay shown; commands over many records then work on the shown ones.
    bool Filtrovano() const { return filtrovano_; }
    /// The records shown: all without a filter.
    std::size_t PocetZobrazenych() const { return filtrovano_ ? zobrazene_.size() : tabulka_.PocetRadku() - 1; }
    /// Row of the i-th record shown (i from 0).
    std::size_t ZobrazenyRadek(std::size_t i) const { return filtrovano_ ? zobrazene_[i] : i + 1; }
    /// Position (from 0) of row r among the records shown; kNeni when it is not shown.
    std::size_t PoziceRadku(std::size_t r) const;
    static constexpr std::size_t kNeni = static_cast<std::size_t>(-1);
    /// Shows only rows `radky` (ascending, records only): four bytes a record shown.
    void Zobrazit(std::vector<std::uint32_t> radky);
    /// Shows every record again.
    void ZobrazitVse();
    /// The records shown as a table of their own, its rows shared with the document's: what
    /// the listings, sums, the export and printing read. The whole table without a filter;
    /// Chyba (kZpravaNicZobrazeno) when the filter shows none.
    Tabulka ZobrazenaData() const;

    // ---- the file ----

    /// Separator and header flag for the next file to open.
    void NastavitCteni(char oddelovac, bool jeZahlavi);
    /// Encoding for the next file to open; reading a UTF-8 file finds out whether it has the mark.
    void NastavitKodovani(tabulon::Kodovani kodovani) { kodovani_ = kodovani; }
    /// Reads a file with the separator and header flag set. The table is replaced only once the
    /// whole file was read; a failure throws and leaves the document as it was.
    void Otevrit(const std::filesystem::path& cesta, const Prubeh& prubeh = {});
    /// Opens a table made elsewhere (a new file just written from it, in windows-1250).
    void OtevritTabulku(const std::filesystem::path& cesta, Tabulka tabulka);
    /// Writes the table atomically; the current state becomes the saved one. The path of the
    /// document stays (a copy saved elsewhere is still this document).
    void Ulozit(const std::filesystem::path& cesta, const Prubeh& prubeh = {});
    /// Back to the empty state; the separator is kept for the next open, the encoding is not.
    void Zavrit();
    /// Whether the file on disk is still the one read or last saved: its size and, as a time
    /// may be kept or be too coarse, its bytes. A file whose time alone changed counts as the same
    /// and is taken as such.
    enum class StavSouboru { Stejny, Zmeneny, Odstraneny };
    StavSouboru ZkontrolovatSoubor();
    /// The file as read or last saved, and a signature kept from before (a recovered table
    /// compares with the file its unsaved changes were made on, not with the file found now).
    const PodpisSouboru& Podpis() const { return podpis_; }
    void NastavitPodpis(const PodpisSouboru& podpis) { podpis_ = podpis; }
    /// Re-reads the file with the document's separator, header flag and encoding: a step that
    /// cannot be undone (the history is emptied). The table stays when it fails.
    void NacistZnovu(const Prubeh& prubeh = {});

    // ---- typing into a cell: one step per edit, however many keys ----

    /// An editor opened on cell (c, r): what is written there until DokoncitUpravu is one step.
    void ZahajitUpravu(std::size_t c, std::size_t r);
    /// Writes typed text; outside an edit of this cell it is a step of its own.
    void PsatDoBunky(std::size_t c, std::size_t r, std::string_view text);
    /// The editor closed: the edit becomes a step when the cell differs from its start.
    void DokoncitUpravu();
    /// The document counts as changed until it is saved, though no step changed it (a command
    /// that was refused, where the described rule still marks the document).
    void OznacitZmeneno() { ulozeno_ = -1; }
    /// A cell edit as one step (a paste, a script).
    void UpravitBunku(std::size_t c, std::size_t r, std::string_view text);

    // ---- commands; each is one step ----

    /// Appends an empty record numbered by its position; returns its row.
    std::size_t NovyZaznam();
    /// Removes record row r and renumbers the rows below; false (nothing done) for the only one.
    bool OdstranitZaznam(std::size_t r);
    /// Appends a field with this name.
    void PridatSloupec(std::string_view nazev);
    /// Removes field column c; false (nothing done) for the only one.
    bool OdstranitSloupec(std::size_t c);
    /// A column drag: field z moves to position na.
    void PresunoutSloupec(std::size_t z, std::size_t na);
    void VyprazdnitSloupec(std::size_t c, const Prubeh& prubeh = {});
    void VyplnitSloupec(std::size_t c, std::string_view text, const Prubeh& prubeh = {});
    /// Trimming or quote stripping over column c, or every column for c = 0.
    void UpravitHodnoty(std::size_t c, std::string_view (*uprava)(std::string_view), std::string_view nazevUpravy,
                        const Prubeh& prubeh = {});
    void Setridit(std::size_t c, const Prubeh& prubeh = {});
    /// A stable sort by field column c in one of the orders, ascending or descending; remembered
    /// as the document's last order kind (Setridit remembers bytes).
    void Seradit(std::size_t c, DruhRazeni druh, bool sestupne, const Prubeh& prubeh = {});
    /// The order kind of the last sort since the file was opened; bytes when none yet.
    DruhRazeni PosledniRazeni() const { return posledniRazeni_; }
    /// Back to record-number order; as described, this does not count as a change.
    void ObnovitPoradi(const Prubeh& prubeh = {});
    /// The field names editor: all names (windows-1250) and the header flag.
    void ZmenitNazvy(const std::vector<std::string>& nazvy, bool jeZahlavi);
    /// Replaces in field column c; no step when nothing matched.
    std::size_t NahraditVse(const Hledac& hledac, std::size_t c, std::string_view nahrada, const Prubeh& prubeh = {});
    /// A stable sort by several keys (the first decides first), as one step.
    struct KlicRazeni {
        std::size_t sloupec;
        DruhRazeni druh;
        bool sestupne;
    };
    void Seradit(const std::vector<KlicRazeni>& klice, const Prubeh& prubeh = {});
    /// Removes the records the filter shows that repeat an earlier shown one: in fields `sloupce`
    /// (from 1), or whole when it is empty. One step; the rows below the first removed one are
    /// renumbered as after deleting records. Returns how many went.
    std::size_t OdstranitDuplicity(const std::vector<std::size_t>& sloupce, const Prubeh& prubeh = {});
    /// How many records OdstranitDuplicity would remove.
    std::size_t PocetDuplicit(const std::vector<std::size_t>& sloupce, const Prubeh& prubeh = {}) const;
    /// Splits field c at `oddelovac` into new fields right of it (RozdelitPole) as one step of
    /// the whole table. Returns the new fields (0: none), or -1 over the limit; then no step.
    /// Throws Chyba when a piece would hold the file's separator.
    std::size_t RozdelitPole(std::size_t c, std::string_view oddelovac, const Prubeh& prubeh = {});
    /// Any change of the whole table that keeps its shape, as one step named `nazev` (UTF-8);
    /// `sloupec` is the field it concerns (0: all). With a filter it sees the records shown
    /// alone, as a table of their own.
    void ZmenitTabulku(std::string nazev, std::size_t sloupec, const std::function<void(Tabulka&)>& zmena,
                       const Prubeh& prubeh = {});
    /// Pastes a block of windows-1250 values at field c, record r (VlozitBlok) as one step;
    /// returns how many values past the last field were left out. A block the file cannot hold
    /// (ZpravaBloku) throws Chyba with that message and changes nothing; so does an empty one.
    std::size_t Vlozit(std::size_t c, std::size_t r, const BlokHodnot& blok, const Prubeh& prubeh = {});

    // ---- the history ----

    bool MuzeZpet() const { return pozice_ > 0; }
    bool MuzeZnovu() const { return pozice_ < kroky_.size(); }
    /// The names (UTF-8) of the steps Zpet and Znovu would take; empty when there is none.
    std::string NazevZpet() const;
    std::string NazevZnovu() const;
    /// Undoes the last step; returns where it happened.
    MistoKroku Zpet();
    MistoKroku Znovu();
    /// Memory the history holds, by its own estimate.
    std::size_t PametHistorie() const { return pamet_; }
    std::size_t PocetKroku() const { return kroky_.size(); }
    /// A cap of its own instead of the one the table sets.
    void NastavitMezPameti(std::size_t bajtu) { mez_ = pevnaMez_ = bajtu; }
    std::size_t MezPameti() const { return mez_; }
    /// True once per document, right after a change that was too large for the history: the
    /// history was emptied and that change cannot be undone.
    bool VzitUpozorneni();

    /// The name of a field for step names: UTF-8, control characters shown as codes.
    std::string NazevPole(std::size_t c) const;

    class Krok;

private:
    void Oznamit(const Zmena& zmena, const std::function<void()>& provest);
    /// A table read or made becomes the document's, bound to `cesta`, with an empty history.
    void PrevzitTabulku(const std::filesystem::path& cesta, Tabulka tabulka);
    /// Tells the listeners before and after a change; after it, the records shown follow it.
    void Pred(const Zmena& zmena);
    void Po(const Zmena& zmena);
    void SledovatZobrazene(const Zmena& zmena);
    void HotovyKrok(bool vyprazdneno);
    /// Runs a change of cells over the records shown: on a table of them, the values written
    /// back (of field `sloupec`, or of every field for 0).
    void NaZobrazenych(std::size_t sloupec, const std::function<void(Tabulka&)>& zmena);
    /// With `prubeh`, the steps it lets go are freed on a worker while the caller keeps reporting.
    void Pridat(std::unique_ptr<Krok> krok, const Prubeh& prubeh = {});
    void VyprazdnitHistorii();
    /// Lets the oldest step go, into `pryc`.
    void PustitNejstarsi(std::vector<std::unique_ptr<Krok>>& pryc);
    /// Before a change whose step will keep about `bajtu`: lets the oldest steps go until it fits
    /// under the cap. They would go once the step is made, and meanwhile stand beside the work
    /// that makes it. A step over the cap leaves the history alone (it clears it once made).
    void UdelatMisto(std::size_t bajtu, const Prubeh& prubeh);
    /// Runs `provest`, a change of cells announced as `zmena`, recording what it replaces. When it
    /// throws, everything recorded is put back before the view hears of the end; with `priChybe`,
    /// that runs first, still recorded, the view hears of the end, then of the putting back.
    std::unique_ptr<Tabulka::Denik> Zaznamenat(const Zmena& zmena, const std::function<void()>& provest,
                                               const std::function<void(Tabulka::Denik&)>& priChybe);
    /// A whole-table change kept as what it replaced.
    void ZmenaCeleTabulky(std::string nazev, std::size_t sloupec, bool meni, const std::function<void(Tabulka&)>& zmena,
                          const Prubeh& prubeh = {});
    /// A change of the record order alone, kept as that order; `zmena` returns it.
    void ZmenaPoradi(std::string nazev, std::size_t sloupec, bool meni,
                     const std::function<std::vector<std::uint32_t>(Tabulka&)>& zmena, const Prubeh& prubeh);
    /// The step of a whole-table change: its memory is counted on a worker while the caller
    /// keeps reporting, as that walks every row.
    std::unique_ptr<Krok> KrokCeleTabulky(std::unique_ptr<Tabulka::Denik> denik, std::size_t sloupec, const Prubeh& prubeh);

    Tabulka tabulka_;
    char oddelovac_ = '|';
    bool jeZahlavi_ = false;
    tabulon::Kodovani kodovani_ = tabulon::Kodovani::Windows1250;
    std::string cesta_;
    bool otevren_ = false;
    DruhRazeni posledniRazeni_ = DruhRazeni::Bajty;
    std::vector<PosluchacDokumentu*> posluchaci_;
    PodpisSouboru podpis_;  // the file as read or last saved
    std::uint64_t verze_ = 0;
    std::size_t radkuPredZmenou_ = 0;
    bool filtrovano_ = false;
    std::vector<std::uint32_t> zobrazene_;

    std::deque<std::unique_ptr<Krok>> kroky_;
    std::size_t pozice_ = 0;   // steps applied
    long long ulozeno_ = 0;    // pozice_ of the saved state; -1 when it can no longer be reached
    std::size_t pamet_ = 0;
    std::size_t mez_ = kNejmensiMezPameti;
    std::size_t pevnaMez_ = 0;  // set by NastavitMezPameti; 0 while the table sets the cap
    bool upozornit_ = false;
    bool upozorneno_ = false;

    struct Uprava {
        bool aktivni = false;
        std::size_t c = 0, r = 0;
        std::string puvodni;
        // The record's row as stored when the edit began, to put back exactly.
        std::shared_ptr<Tabulka::Denik> radek;
    } uprava_;

    friend class KrokDeniku;
    friend class KrokPoradi;
    friend class KrokBunky;
    friend class KrokRadku;
    friend class KrokSloupce;
    friend class KrokNazvu;
    friend class KrokSlozeny;
};

} // namespace tabulon
