#include "dokument.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <stdexcept>
#include <utility>

#include "chyby.h"
#include "filtr.h"
#include "hledani.h"
#include "kodovani.h"
#include "schranka.h"
#include "trideni.h"
#include "upravy.h"
#include "zaznamy.h"

namespace tabulon {

namespace {

// Work that walks or frees every row of a large table and cannot stop half way: it runs on a
// worker while this thread keeps reporting, so the window repaints. The rows it touches are no
// longer the table's, or only their reference counts are, which the window never reads.
void NaPozadi(const Prubeh& prubeh, const std::function<void()>& prace) {
    if (!prubeh) return prace();
    auto hotovo = std::async(std::launch::async, prace);
    while (hotovo.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) prubeh(0, 0);
    hotovo.get();
}

} // namespace

// One entry of the history. Zpet and Znovu are called strictly in turn, starting with Zpet,
// because a step is added with its change already made; steps that swap or hand over data depend
// on that alternation. The returned place is row first, then column.
class Dokument::Krok {
public:
    virtual ~Krok() = default;
    virtual MistoKroku Zpet(Dokument& d) = 0;
    virtual MistoKroku Znovu(Dokument& d) = 0;
    /// Bytes the step holds.
    virtual std::size_t Pamet() const = 0;

    std::string nazev;
    /// Counts as a change of the document (restoring the record order does not).
    bool meni = true;
    // The size as Pridat counted it into pamet_. Pamet() can give another figure later, for
    // instance once an undone new record sits in the step, so this stored value is what must be
    // subtracted when the step goes.
    std::size_t pamet = 0;
};

// A change of cells kept as what it replaced: undoing swaps that back in, redoing swaps the
// change in again. Rows it left alone cost nothing.
class KrokDeniku final : public Dokument::Krok {
public:
    KrokDeniku(std::unique_ptr<Tabulka::Denik> denik, const Tabulka& nyni, std::size_t sloupec)
        : denik_(std::move(denik)), sloupec_(sloupec), pametDeniku_(denik_->Pamet(nyni)) {}
    MistoKroku Zpet(Dokument& d) override { return Pouzit(d); }
    MistoKroku Znovu(Dokument& d) override { return Pouzit(d); }
    // What the change replaced is counted here, when it left the table, even if an older step
    // holds it too: counted once, never missed.
    std::size_t Pamet() const override { return sizeof(*this) + nazev.capacity() + pametDeniku_; }

private:
    MistoKroku Pouzit(Dokument& d) {
        // A paste may have added records: the view learns the other row count.
        const std::size_t pocet = denik_->PocetPoPouziti(d.tabulka_.PocetRadku());
        const Zmena zmena = pocet == d.tabulka_.PocetRadku() ? Zmena{Zmena::Druh::Data} : Zmena{Zmena::Druh::Radky, pocet};
        d.Oznamit(zmena, [&] { d.tabulka_.Pouzit(*denik_); });
        return {0, sloupec_};
    }
    std::unique_ptr<Tabulka::Denik> denik_;
    std::size_t sloupec_;
    std::size_t pametDeniku_;
};

// A new order of the records kept as the order itself, 4 bytes a record: undoing puts every
// row back where it came from.
class KrokPoradi final : public Dokument::Krok {
public:
    KrokPoradi(std::vector<std::uint32_t> poradi, std::size_t sloupec) : poradi_(std::move(poradi)), sloupec_(sloupec) {}
    MistoKroku Zpet(Dokument& d) override {
        std::vector<std::uint32_t> zpet(poradi_.size());
        for (std::size_t i = 0; i < poradi_.size(); ++i) zpet[poradi_[i]] = static_cast<std::uint32_t>(i);
        return Presunout(d, zpet);
    }
    MistoKroku Znovu(Dokument& d) override { return Presunout(d, poradi_); }
    std::size_t Pamet() const override {
        return sizeof(*this) + nazev.capacity() + poradi_.capacity() * sizeof(std::uint32_t);
    }

private:
    MistoKroku Presunout(Dokument& d, const std::vector<std::uint32_t>& poradi) {
        d.Pred({Zmena::Druh::Poradi});
        d.tabulka_.PreusporadatRadky(1, poradi);
        Zmena zmena{Zmena::Druh::Poradi};
        zmena.poradi = &poradi;
        d.Po(zmena);
        return {0, sloupec_};
    }
    std::vector<std::uint32_t> poradi_;
    std::size_t sloupec_;
};

// A cell edit. A record's row is put back exactly as it was stored (a value kept apart stays
// so), which the steps recorded before it rely on; a field name is written back.
class KrokBunky final : public Dokument::Krok {
public:
    KrokBunky(std::size_t c, std::size_t r, std::string puvodni, std::string nova, std::shared_ptr<Tabulka::Denik> radek,
              const Tabulka& nyni)
        : c_(c), r_(r), puvodni_(radek ? std::string() : std::move(puvodni)), nova_(radek ? std::string() : std::move(nova)),
          radek_(std::move(radek)), pametRadku_(radek_ ? radek_->Pamet(nyni) : 0) {}
    MistoKroku Zpet(Dokument& d) override { return Zapsat(d, puvodni_); }
    MistoKroku Znovu(Dokument& d) override { return Zapsat(d, nova_); }
    std::size_t Pamet() const override {
        return sizeof(*this) + nazev.capacity() + puvodni_.capacity() + nova_.capacity() + pametRadku_;
    }

private:
    MistoKroku Zapsat(Dokument& d, const std::string& text) {
        d.Oznamit({Zmena::Druh::Bunka, r_, c_}, [&] {
            if (radek_) d.tabulka_.Pouzit(*radek_);
            else d.tabulka_.NastavitBunku(c_, r_, text);
        });
        return {r_, c_};
    }
    std::size_t c_, r_;
    std::string puvodni_, nova_;
    std::shared_ptr<Tabulka::Denik> radek_;
    std::size_t pametRadku_;
};

// A record added at the end, or a record removed with the rows below renumbered.
class KrokRadku final : public Dokument::Krok {
public:
    // `odstranen` chooses the direction: for a removal undo inserts and redo takes out, for a new
    // record the other way round. Renumbering belongs to removals alone.
    KrokRadku(bool odstranen, std::size_t r) : odstranen_(odstranen), r_(r) {}
    MistoKroku Zpet(Dokument& d) override { return odstranen_ ? Vlozit(d) : Vyjmout(d); }
    MistoKroku Znovu(Dokument& d) override { return odstranen_ ? Vyjmout(d) : Vlozit(d); }
    std::size_t Pamet() const override {
        return sizeof(*this) + nazev.capacity() + kus_.Pamet() + cisla_.capacity() * sizeof(std::uint32_t);
    }
    /// The numbers rows r+1.. had before the removal, unless each was its own position.
    void UlozitCisla(const Tabulka& t) {
        // Must run before the row is removed, while the old numbers are still in the table. One
        // number that differs from its position is enough to save them all; otherwise cisla_ stays
        // empty and Vlozit rebuilds the numbers from positions. Example: numbers 4, 1, 3, 2 in
        // rows 1 to 4 and r_ = 2 give cisla_ = {3, 2}.
        for (std::size_t i = r_ + 1; i < t.PocetRadku(); ++i)
            if (t.CisloZaznamu(i) != i) {
                cisla_.reserve(t.PocetRadku() - r_ - 1);
                for (std::size_t j = r_ + 1; j < t.PocetRadku(); ++j) cisla_.push_back(t.CisloZaznamu(j));
                return;
            }
    }
    // The row while it is out of the table: filled by a removal, moved back by Vlozit, so the step
    // and the table never both own it.
    Tabulka::KusRadku kus_;

private:
    MistoKroku Vyjmout(Dokument& d) {
        Tabulka& t = d.tabulka_;
        d.Oznamit({Zmena::Druh::OdstranenyRadek, r_}, [&] {
            kus_ = t.VyjmoutRadek(r_);
            // The rows below moved up by one and take their new positions as numbers; rows above
            // r_ keep theirs.
            if (odstranen_)
                for (std::size_t i = r_; i < t.PocetRadku(); ++i) t.NastavitCisloZaznamu(i, static_cast<std::uint32_t>(i));
        });
        // Read after the removal, so taking out the last row points at the new last one: of 5
        // rows, removing row 4 leaves 4 and gives min(4, 3) = 3.
        return {std::min(r_, t.PocetRadku() - 1), 0};
    }
    MistoKroku Vlozit(Dokument& d) {
        Tabulka& t = d.tabulka_;
        d.Oznamit({Zmena::Druh::VlozenyRadek, r_}, [&] {
            t.VratitRadek(r_, std::move(kus_));
            // The row is back, so the rows that followed it start at r_ + 1 again and cisla_[0]
            // belongs to that row. With r_ = 2, row 3 takes cisla_[0] and row 4 takes cisla_[1].
            if (odstranen_)
                for (std::size_t i = r_ + 1; i < t.PocetRadku(); ++i)
                    t.NastavitCisloZaznamu(i, cisla_.empty() ? static_cast<std::uint32_t>(i) : cisla_[i - r_ - 1]);
        });
        return {r_, 0};
    }
    bool odstranen_;
    std::size_t r_;
    std::vector<std::uint32_t> cisla_;
};

// A column added, removed or moved. The step keeps only positions and the value of UlozenePole, no
// cell texts, which is why Pamet counts just the object and its name.
class KrokSloupce final : public Dokument::Krok {
public:
    enum class Druh { Novy, Odstraneny, Presun };
    KrokSloupce(Druh druh, std::size_t z, std::size_t na, std::uint32_t ulozene)
        : druh_(druh), z_(z), na_(na), ulozene_(ulozene) {}
    MistoKroku Zpet(Dokument& d) override {
        switch (druh_) {
        case Druh::Novy: return Odstranit(d);
        case Druh::Odstraneny: return Vratit(d);
        // Undoing a move is the same move with its ends exchanged: a column taken from 2 to 5 goes
        // from 5 back to 2.
        case Druh::Presun: return Presunout(d, na_, z_);
        }
        return {};
    }
    MistoKroku Znovu(Dokument& d) override {
        switch (druh_) {
        case Druh::Novy: return Vratit(d);
        case Druh::Odstraneny: return Odstranit(d);
        case Druh::Presun: return Presunout(d, z_, na_);
        }
        return {};
    }
    std::size_t Pamet() const override { return sizeof(*this) + nazev.capacity(); }

private:
    MistoKroku Odstranit(Dokument& d) {
        d.Oznamit({Zmena::Druh::OdstranenySloupec, 0, z_}, [&] { d.tabulka_.OdstranitSloupec(z_); });
        // Removing the last column leaves z_ one past the end, so the place falls back to the new
        // last column.
        return {0, std::min(z_, d.tabulka_.PocetSloupcu() - 1)};
    }
    MistoKroku Vratit(Dokument& d) {
        // ulozene_ is the value UlozenePole gave while the column was in the table; VratitSloupec
        // needs it to bring back that same column at z_.
        d.Oznamit({Zmena::Druh::VlozenySloupec, 0, z_}, [&] { d.tabulka_.VratitSloupec(z_, ulozene_); });
        return {0, z_};
    }
    MistoKroku Presunout(Dokument& d, std::size_t z, std::size_t na) {
        d.Oznamit({Zmena::Druh::PresunutySloupec, 0, z, na}, [&] { d.tabulka_.PresunoutSloupec(z, na); });
        return {0, na};
    }
    Druh druh_;
    std::size_t z_, na_;
    std::uint32_t ulozene_;
};

// Field names and the header flag travel together, because one ZmenitNazvy call sets both and
// undoing only one would leave a state the document never had.
class KrokNazvu final : public Dokument::Krok {
public:
    KrokNazvu(Tabulka::KusRadku puvodni, bool zahlaviPuvodni, Tabulka::KusRadku nove, bool zahlaviNove)
        : puvodni_(std::move(puvodni)), nove_(std::move(nove)), zahlaviPuvodni_(zahlaviPuvodni),
          zahlaviNove_(zahlaviNove) {}
    MistoKroku Zpet(Dokument& d) override { return Vratit(d, puvodni_, zahlaviPuvodni_); }
    MistoKroku Znovu(Dokument& d) override { return Vratit(d, nove_, zahlaviNove_); }
    std::size_t Pamet() const override { return sizeof(*this) + nazev.capacity() + puvodni_.Pamet() + nove_.Pamet(); }

private:
    // Takes the names by const reference: the step keeps both copies for further undo and redo.
    static MistoKroku Vratit(Dokument& d, const Tabulka::KusRadku& nazvy, bool zahlavi) {
        d.Oznamit({Zmena::Druh::Nazvy}, [&] {
            d.tabulka_.VratitNazvy(nazvy);
            d.jeZahlavi_ = zahlavi;
        });
        return {};
    }
    Tabulka::KusRadku puvodni_, nove_;
    bool zahlaviPuvodni_, zahlaviNove_;
};

// Steps made as one: undone from the last, redone from the first.
class KrokSlozeny final : public Dokument::Krok {
public:
    explicit KrokSlozeny(std::vector<std::unique_ptr<Dokument::Krok>> casti) : casti_(std::move(casti)) {}
    MistoKroku Zpet(Dokument& d) override {
        MistoKroku m;
        for (auto i = casti_.rbegin(); i != casti_.rend(); ++i) m = (*i)->Zpet(d);
        return m;
    }
    MistoKroku Znovu(Dokument& d) override {
        MistoKroku m;
        for (auto& k : casti_) m = k->Znovu(d);
        return m;
    }
    std::size_t Pamet() const override {
        std::size_t p = sizeof(*this) + nazev.capacity();
        for (const auto& k : casti_) p += k->Pamet();
        return p;
    }

private:
    std::vector<std::unique_ptr<Dokument::Krok>> casti_;
};

// Constructor and destructor are defined here because Krok is complete only in this source, and
// destroying the unique_ptr steps needs the complete type.
Dokument::Dokument() = default;
Dokument::~Dokument() = default;

void Dokument::Oznamit(const Zmena& zmena, const std::function<void()>& provest) {
    Pred(zmena);
    provest();
    Po(zmena);
}

void Dokument::PridatPosluchace(PosluchacDokumentu* posluchac) {
    if (std::find(posluchaci_.begin(), posluchaci_.end(), posluchac) == posluchaci_.end()) posluchaci_.push_back(posluchac);
}

void Dokument::OdebratPosluchace(PosluchacDokumentu* posluchac) {
    posluchaci_.erase(std::remove(posluchaci_.begin(), posluchaci_.end(), posluchac), posluchaci_.end());
}

void Dokument::Pred(const Zmena& zmena) {
    ++verze_;
    radkuPredZmenou_ = tabulka_.PocetRadku();
    // A copy of the list: a listener may go away while it hears of the change.
    for (PosluchacDokumentu* p : std::vector<PosluchacDokumentu*>(posluchaci_)) p->PredZmenou(zmena);
}

void Dokument::Po(const Zmena& zmena) {
    SledovatZobrazene(zmena);
    ++verze_;
    for (PosluchacDokumentu* p : std::vector<PosluchacDokumentu*>(posluchaci_)) p->PoZmene(zmena);
}

void Dokument::HotovyKrok(bool vyprazdneno) {
    for (PosluchacDokumentu* p : std::vector<PosluchacDokumentu*>(posluchaci_)) p->PoKroku(vyprazdneno);
}

// ---- the records shown ----

std::size_t Dokument::PoziceRadku(std::size_t r) const {
    if (r < 1 || r >= tabulka_.PocetRadku()) return kNeni;
    if (!filtrovano_) return r - 1;
    const auto i = std::lower_bound(zobrazene_.begin(), zobrazene_.end(), r);
    return i != zobrazene_.end() && *i == r ? static_cast<std::size_t>(i - zobrazene_.begin()) : kNeni;
}

void Dokument::Zobrazit(std::vector<std::uint32_t> radky) {
    DokoncitUpravu();  // a cell being typed becomes its step first, as before any change the view sees
    Pred({Zmena::Druh::Vyber});
    zobrazene_ = std::move(radky);
    zobrazene_.shrink_to_fit();
    filtrovano_ = true;
    Po({Zmena::Druh::Vyber});
}

void Dokument::ZobrazitVse() {
    if (!filtrovano_) return;
    DokoncitUpravu();
    Pred({Zmena::Druh::Vyber});
    std::vector<std::uint32_t>().swap(zobrazene_);
    filtrovano_ = false;
    Po({Zmena::Druh::Vyber});
}

void Dokument::SledovatZobrazene(const Zmena& z) {
    if (!filtrovano_) return;
    auto& v = zobrazene_;
    switch (z.druh) {
    case Zmena::Druh::VlozenyRadek: {
        // A record added or put back is shown, whether it matches or not.
        auto i = std::lower_bound(v.begin(), v.end(), z.radek);
        for (auto j = i; j != v.end(); ++j) ++*j;
        v.insert(i, static_cast<std::uint32_t>(z.radek));
        break;
    }
    case Zmena::Druh::OdstranenyRadek: {
        auto i = std::lower_bound(v.begin(), v.end(), z.radek);
        if (i != v.end() && *i == z.radek) i = v.erase(i);
        for (; i != v.end(); ++i) --*i;
        break;
    }
    case Zmena::Druh::Radky: {
        while (!v.empty() && v.back() >= z.radek) v.pop_back();
        // Rows added at the end (a paste, an undone removal) are shown.
        for (std::size_t r = radkuPredZmenou_; r < z.radek; ++r) v.push_back(static_cast<std::uint32_t>(r));
        break;
    }
    case Zmena::Druh::Poradi: {
        if (!z.poradi) break;
        // The same records stay shown wherever they went.
        std::vector<bool> byl(tabulka_.PocetRadku(), false);
        for (std::uint32_t r : v) byl[r] = true;
        v.clear();
        for (std::size_t i = 0; i < z.poradi->size(); ++i)
            if (byl[1 + (*z.poradi)[i]]) v.push_back(static_cast<std::uint32_t>(i + 1));
        break;
    }
    case Zmena::Druh::Vse:
        std::vector<std::uint32_t>().swap(v);
        filtrovano_ = false;
        break;
    default: break;
    }
}

Tabulka Dokument::ZobrazenaData() const {
    if (filtrovano_ && zobrazene_.empty()) throw Chyba(kZpravaNicZobrazeno);
    Tabulka t(tabulka_);
    if (!filtrovano_) return t;
    // The shown rows first, in order, then the rest, which is cut off.
    std::vector<std::uint32_t> poradi;
    poradi.reserve(tabulka_.PocetRadku() - 1);
    for (std::uint32_t r : zobrazene_) poradi.push_back(r - 1);
    std::size_t j = 0;
    for (std::uint32_t r = 1; r < tabulka_.PocetRadku(); ++r) {
        if (j < zobrazene_.size() && zobrazene_[j] == r) ++j;
        else poradi.push_back(r - 1);
    }
    t.PreusporadatRadky(1, poradi);
    t.NastavitPocetRadku(zobrazene_.size() + 1);
    return t;
}

void Dokument::NaZobrazenych(std::size_t sloupec, const std::function<void(Tabulka&)>& zmena) {
    if (!filtrovano_) return zmena(tabulka_);
    if (zobrazene_.empty()) return;
    Tabulka pod = ZobrazenaData();
    zmena(pod);
    if (pod.PocetRadku() != zobrazene_.size() + 1 || pod.PocetSloupcu() != tabulka_.PocetSloupcu())
        throw std::logic_error("a change of the shown records changed the table's shape");
    const std::size_t od = sloupec ? sloupec : 1, po = sloupec ? sloupec + 1 : tabulka_.PocetSloupcu();
    for (std::size_t c = od; c < po; ++c) {
        std::size_t i = 0;
        tabulka_.PrepsatPole(c, [&](std::size_t r, std::string_view x, std::string& nova) {
            if (i >= zobrazene_.size() || zobrazene_[i] != r) return false;
            const std::string_view h = pod.Pole(c, ++i);
            if (h == x) return false;
            nova = h;
            return true;
        });
    }
}

bool Dokument::Zmeneno() const {
    // Typing goes into the table before there is a step for it, so the running edit is compared
    // with its original text here.
    if (uprava_.aktivni && tabulka_.Pole(uprava_.c, uprava_.r) != uprava_.puvodni) return true;
    if (ulozeno_ < 0) return true;
    const auto ulozeno = static_cast<std::size_t>(ulozeno_);
    // The steps between the saved and the current position are what separates the two states,
    // whichever comes first. Saved at 3 and undone to 1, steps 1 and 2 are checked; if neither has
    // `meni`, the document counts as unchanged.
    const std::size_t od = std::min(ulozeno, pozice_), po = std::max(ulozeno, pozice_);
    for (std::size_t i = od; i < po; ++i)
        if (kroky_[i]->meni) return true;
    return false;
}

std::string Dokument::NazevPole(std::size_t c) const { return cp1250::DoZpravy(tabulka_.Pole(c, 0)); }

// A record is named as its row header shows it: by its number, or by its position when it has
// none (a blank line).
static std::string NazevZaznamu(const Tabulka& t, std::size_t r) {
    // Number 0 means the record has none.
    const std::uint32_t cislo = t.CisloZaznamu(r);
    return std::to_string(cislo ? cislo : r);
}

// ---- the file ----

void Dokument::NastavitCteni(char oddelovac, bool jeZahlavi) {
    oddelovac_ = oddelovac;
    jeZahlavi_ = jeZahlavi;
}

void Dokument::Otevrit(const std::filesystem::path& cesta, const Prubeh& prubeh) {
    tabulon::Kodovani kodovani = kodovani_;
    // Size and time before the bytes are read: a change while they are read shows later.
    PodpisSouboru podpis = tabulon::StavSouboru(cesta);
    Tabulka t = NacistSoubor(cesta, oddelovac_, jeZahlavi_, kodovani, prubeh, &podpis.otisk);
    PrevzitTabulku(cesta, std::move(t));
    podpis_ = podpis;
    kodovani_ = kodovani;
}

Dokument::StavSouboru Dokument::ZkontrolovatSoubor() {
    if (!otevren_ || cesta_.empty()) return StavSouboru::Stejny;
    const PodpisSouboru ted = tabulon::StavSouboru(cesta_);
    if (!ted.existuje) return StavSouboru::Odstraneny;
    if (ted.velikost != podpis_.velikost) return StavSouboru::Zmeneny;
    // The same size: the bytes decide, whatever the time says.
    const PodpisSouboru cely = PodepsatSoubor(cesta_);
    if (!cely.existuje) return StavSouboru::Odstraneny;
    if (cely.otisk != podpis_.otisk || cely.velikost != podpis_.velikost) return StavSouboru::Zmeneny;
    podpis_ = cely;  // touched without a change: the new time is the file's
    return StavSouboru::Stejny;
}

void Dokument::NacistZnovu(const Prubeh& prubeh) {
    // The table read is the saved state; no step leads back from it.
    Otevrit(std::filesystem::path(cesta_), prubeh);
}

void Dokument::OtevritTabulku(const std::filesystem::path& cesta, Tabulka tabulka) {
    PrevzitTabulku(cesta, std::move(tabulka));
    podpis_ = PodepsatSoubor(cesta);  // the new file just written from this table
}

void Dokument::PrevzitTabulku(const std::filesystem::path& cesta, Tabulka tabulka) {
    uprava_ = {};
    VyprazdnitHistorii();
    upozorneno_ = upozornit_ = false;
    Oznamit({Zmena::Druh::Vse}, [&] { tabulka_ = std::move(tabulka); });
    if (!pevnaMez_) mez_ = MezPametiPro(tabulka_.PametMimo(Tabulka()));
    kodovani_ = tabulon::Kodovani::Windows1250;
    cesta_ = cesta.string();
    otevren_ = true;
    posledniRazeni_ = DruhRazeni::Bajty;
}

void Dokument::Ulozit(const std::filesystem::path& cesta, const Prubeh& prubeh) {
    // The table holds the typed text already. A failed save leaves the edit going as it was.
    UlozitSoubor(tabulka_, cesta, oddelovac_, jeZahlavi_, kodovani_, prubeh);
    // The file written is the one to compare with from now on (a copy elsewhere is not).
    if (cesta.string() == cesta_) podpis_ = PodepsatSoubor(cesta);
    const Uprava rozpracovana = uprava_;
    DokoncitUpravu();
    ulozeno_ = static_cast<long long>(pozice_);
    // Typing goes on in the same editor: what follows is a new edit from the saved text.
    if (rozpracovana.aktivni) ZahajitUpravu(rozpracovana.c, rozpracovana.r);
}

void Dokument::Zavrit() {
    uprava_ = {};
    VyprazdnitHistorii();
    upozorneno_ = upozornit_ = false;
    Oznamit({Zmena::Druh::Vse}, [&] { tabulka_.Vyprazdnit(); });
    cesta_.clear();
    podpis_ = {};
    otevren_ = false;
    jeZahlavi_ = false;
    kodovani_ = tabulon::Kodovani::Windows1250;
    posledniRazeni_ = DruhRazeni::Bajty;
}

// ---- cells ----

void Dokument::ZahajitUpravu(std::size_t c, std::size_t r) {
    DokoncitUpravu();
    uprava_ = {true, c, r, std::string(tabulka_.Pole(c, r)), nullptr};
    if (r > 0) {
        uprava_.radek = std::make_shared<Tabulka::Denik>();
        tabulka_.ZachytitRadek(r, *uprava_.radek);
    }
}

// Called for text as it is typed. While the edit runs on this cell it only updates the table and
// adds no step; for any other cell it becomes a complete edit with its own step.
void Dokument::PsatDoBunky(std::size_t c, std::size_t r, std::string_view text) {
    if (!uprava_.aktivni || uprava_.c != c || uprava_.r != r) return UpravitBunku(c, r, text);
    if (tabulka_.Pole(c, r) == text) return;
    Oznamit({Zmena::Druh::Bunka, r, c}, [&] { tabulka_.NastavitBunku(c, r, text); });
}

void Dokument::DokoncitUpravu() {
    if (!uprava_.aktivni) return;
    uprava_.aktivni = false;
    const std::size_t c = uprava_.c, r = uprava_.r;
    const std::string_view nova = tabulka_.Pole(c, r);
    if (nova == uprava_.puvodni) {
        // Typed and typed back: the row goes back to how it was stored, which the steps
        // before rely on (a value kept apart stays so).
        if (uprava_.radek) tabulka_.Pouzit(*uprava_.radek);
        uprava_.radek.reset();
        return;
    }
    auto krok = std::make_unique<KrokBunky>(c, r, std::move(uprava_.puvodni), std::string(nova), std::move(uprava_.radek),
                                            tabulka_);
    krok->nazev = "Upravit pole " + NazevPole(c) + " záznamu " + NazevZaznamu(tabulka_, r);
    Pridat(std::move(krok));
}

// Changes a cell in one go. An edit is opened and closed around the write so that DokoncitUpravu
// builds the step; an equal text returns before that and leaves the history alone.
void Dokument::UpravitBunku(std::size_t c, std::size_t r, std::string_view text) {
    DokoncitUpravu();
    if (tabulka_.Pole(c, r) == text) return;
    ZahajitUpravu(c, r);
    Oznamit({Zmena::Druh::Bunka, r, c}, [&] { tabulka_.NastavitBunku(c, r, text); });
    DokoncitUpravu();
}

// ---- records and fields ----

std::size_t Dokument::NovyZaznam() {
    DokoncitUpravu();
    // The count before the addition is the index of the new last row.
    const std::size_t r = tabulka_.PocetRadku();
    Oznamit({Zmena::Druh::VlozenyRadek, r}, [&] { tabulon::PridatZaznam(tabulka_); });
    // The step starts with an empty kus_; the first undo fills it.
    auto krok = std::make_unique<KrokRadku>(false, r);
    krok->nazev = "Nový záznam " + std::to_string(r);
    Pridat(std::move(krok));
    return r;
}

bool Dokument::OdstranitZaznam(std::size_t r) {
    DokoncitUpravu();
    // Row 0 holds the field names, so two rows mean a single record, and that one has to stay.
    if (tabulka_.PocetRadku() <= 2) return false;
    tabulka_.CisloZaznamu(r);  // range check before anything is announced
    if (r == 0) return false;
    auto krok = std::make_unique<KrokRadku>(true, r);
    // The numbers and the name are taken while row r is still in place; after the removal r is the
    // following record.
    krok->UlozitCisla(tabulka_);
    krok->nazev = "Odstranit záznam " + NazevZaznamu(tabulka_, r);
    Oznamit({Zmena::Druh::OdstranenyRadek, r}, [&] {
        krok->kus_ = tabulka_.VyjmoutRadek(r);
        for (std::size_t i = r; i < tabulka_.PocetRadku(); ++i) tabulka_.NastavitCisloZaznamu(i, static_cast<std::uint32_t>(i));
    });
    Pridat(std::move(krok));
    return true;
}

void Dokument::PridatSloupec(std::string_view nazev) {
    DokoncitUpravu();
    const std::size_t c = tabulka_.PocetSloupcu();
    Oznamit({Zmena::Druh::VlozenySloupec, 0, c}, [&] { tabulon::PridatSloupec(tabulka_, nazev); });
    // UlozenePole(c) is read after the column exists, so that a redo can bring back the same one.
    auto krok = std::make_unique<KrokSloupce>(KrokSloupce::Druh::Novy, c, c, tabulka_.UlozenePole(c));
    krok->nazev = "Přidat sloupec " + NazevPole(c);
    Pridat(std::move(krok));
}

bool Dokument::OdstranitSloupec(std::size_t c) {
    DokoncitUpravu();
    // Column 0 is not a field and cannot go, and at least one field must remain beside it.
    if (tabulka_.PocetSloupcu() <= 2 || c == 0) return false;
    const std::uint32_t ulozene = tabulka_.UlozenePole(c);
    auto krok = std::make_unique<KrokSloupce>(KrokSloupce::Druh::Odstraneny, c, c, ulozene);
    krok->nazev = "Odstranit sloupec " + NazevPole(c);
    Oznamit({Zmena::Druh::OdstranenySloupec, 0, c}, [&] { tabulka_.OdstranitSloupec(c); });
    Pridat(std::move(krok));
    return true;
}

void Dokument::PresunoutSloupec(std::size_t z, std::size_t na) {
    DokoncitUpravu();
    if (z == na) return;
    tabulka_.UlozenePole(z);  // range checks
    tabulka_.UlozenePole(na);
    Oznamit({Zmena::Druh::PresunutySloupec, 0, z, na}, [&] { tabulka_.PresunoutSloupec(z, na); });
    auto krok = std::make_unique<KrokSloupce>(KrokSloupce::Druh::Presun, z, na, 0);
    // The column is already at its new place, so its name is read at `na`.
    krok->nazev = "Přesunout sloupec " + NazevPole(na);
    Pridat(std::move(krok));
}

std::unique_ptr<Tabulka::Denik> Dokument::Zaznamenat(const Zmena& zmena, const std::function<void()>& provest,
                                                     const std::function<void(Tabulka::Denik&)>& priChybe) {
    auto denik = std::make_unique<Tabulka::Denik>();
    Pred(zmena);
    tabulka_.ZahajitDenik(*denik);
    try {
        provest();
    } catch (...) {
        // Cancelled or failed half way: what it replaced goes back, and the table is the one
        // before, whole.
        if (!priChybe) {
            tabulka_.UkoncitDenik();
            tabulka_.Pouzit(*denik);
            Po(zmena);
            throw;
        }
        priChybe(*denik);
        tabulka_.UkoncitDenik();
        Po(zmena);
        Oznamit({Zmena::Druh::Radky, denik->PocetPoPouziti(tabulka_.PocetRadku())}, [&] { tabulka_.Pouzit(*denik); });
        throw;
    }
    tabulka_.UkoncitDenik();
    Po(zmena);
    return denik;
}

void Dokument::ZmenaCeleTabulky(std::string nazev, std::size_t sloupec, bool meni,
                                const std::function<void(Tabulka&)>& zmena, const Prubeh& prubeh) {
    DokoncitUpravu();
    if (filtrovano_ && zobrazene_.empty()) return;  // no record to change: no step
    // Rewriting a field kept apart keeps its values so far in the step.
    UdelatMisto(tabulka_.PametHodnotMimo(sloupec), prubeh);
    auto denik = Zaznamenat({Zmena::Druh::Data}, [&] { NaZobrazenych(sloupec, zmena); }, {});
    auto krok = KrokCeleTabulky(std::move(denik), sloupec, prubeh);
    krok->nazev = std::move(nazev);
    krok->meni = meni;
    Pridat(std::move(krok), prubeh);
}

std::unique_ptr<Dokument::Krok> Dokument::KrokCeleTabulky(std::unique_ptr<Tabulka::Denik> denik, std::size_t sloupec,
                                                          const Prubeh& prubeh) {
    std::unique_ptr<Krok> krok;
    NaPozadi(prubeh, [&] {
        tabulka_.PustitNepouziteBloky();  // the step then counts a file buffer only it still needs
        krok = std::make_unique<KrokDeniku>(std::move(denik), tabulka_, sloupec);
    });
    return krok;
}

void Dokument::ZmenitTabulku(std::string nazev, std::size_t sloupec, const std::function<void(Tabulka&)>& zmena,
                             const Prubeh& prubeh) {
    ZmenaCeleTabulky(std::move(nazev), sloupec, true, zmena, prubeh);
}

void Dokument::VyprazdnitSloupec(std::size_t c, const Prubeh& prubeh) {
    ZmenaCeleTabulky("Vyprázdnit sloupec " + NazevPole(c), c, true,
                     [&](Tabulka& t) { tabulon::VyplnitSloupec(t, c, {}, prubeh); }, prubeh);
}

void Dokument::VyplnitSloupec(std::size_t c, std::string_view text, const Prubeh& prubeh) {
    ZmenaCeleTabulky("Vyplnit sloupec " + NazevPole(c) + " výrazem", c, true,
                     [&](Tabulka& t) { tabulon::VyplnitSloupec(t, c, text, prubeh); }, prubeh);
}

void Dokument::UpravitHodnoty(std::size_t c, std::string_view (*uprava)(std::string_view), std::string_view nazevUpravy,
                              const Prubeh& prubeh) {
    std::string nazev(nazevUpravy);
    if (c != 0) nazev += " v poli " + NazevPole(c);
    ZmenaCeleTabulky(
        std::move(nazev), c, true, [&](Tabulka& t) { tabulon::UpravitHodnoty(t, c, uprava, prubeh); }, prubeh);
}

void Dokument::ZmenaPoradi(std::string nazev, std::size_t sloupec, bool meni,
                           const std::function<std::vector<std::uint32_t>(Tabulka&)>& zmena, const Prubeh& prubeh) {
    DokoncitUpravu();
    UdelatMisto(sizeof(std::uint32_t) * (tabulka_.PocetRadku() - 1), prubeh);
    std::vector<std::uint32_t> poradi;
    Pred({Zmena::Druh::Poradi});
    try {
        poradi = zmena(tabulka_);
    } catch (...) {
        // A sort that stops has moved no row: nothing to put back.
        Po({Zmena::Druh::Poradi});
        throw;
    }
    Zmena po{Zmena::Druh::Poradi};
    po.poradi = &poradi;
    Po(po);
    auto krok = std::make_unique<KrokPoradi>(std::move(poradi), sloupec);
    krok->nazev = std::move(nazev);
    krok->meni = meni;
    Pridat(std::move(krok), prubeh);
}

void Dokument::Setridit(std::size_t c, const Prubeh& prubeh) {
    ZmenaPoradi("Setřídit podle pole " + NazevPole(c), c, true,
                [&](Tabulka& t) { return SetriditRadky(t, 1, t.PocetRadku() - 1, c, prubeh); }, prubeh);
    posledniRazeni_ = DruhRazeni::Bajty;
}

void Dokument::Seradit(std::size_t c, DruhRazeni druh, bool sestupne, const Prubeh& prubeh) {
    std::string nazev = sestupne ? "Setřídit sestupně" : "Setřídit";
    nazev += druh == DruhRazeni::Cesky   ? " podle abecedy pole "
             : druh == DruhRazeni::Cisla ? " podle čísla pole "
                                         : " podle pole ";
    ZmenaPoradi(
        std::move(nazev) + NazevPole(c), c, true,
        [&](Tabulka& t) { return SeraditRadky(t, 1, t.PocetRadku() - 1, c, druh, sestupne, prubeh); }, prubeh);
    posledniRazeni_ = druh;
}

void Dokument::Seradit(const std::vector<KlicRazeni>& klice, const Prubeh& prubeh) {
    if (klice.empty()) return;
    if (klice.size() == 1) return Seradit(klice[0].sloupec, klice[0].druh, klice[0].sestupne, prubeh);
    std::string nazev = "Setřídit podle polí";
    for (std::size_t i = 0; i < klice.size(); ++i) nazev += (i ? ", " : " ") + NazevPole(klice[i].sloupec);
    // Stable sorts from the last key to the first give the order of all keys at once; the
    // orders they took, composed, are the step's.
    ZmenaPoradi(
        std::move(nazev), klice[0].sloupec, true,
        [&](Tabulka& t) {
            const std::size_t n = t.PocetRadku() - 1;
            std::vector<std::uint32_t> celkem(n);
            for (std::size_t i = 0; i < n; ++i) celkem[i] = static_cast<std::uint32_t>(i);
            const auto dilci = [&](std::size_t k) -> Prubeh {
                if (!prubeh) return {};
                return [&, k](std::uint64_t hotovo, std::uint64_t vse) {
                    const std::uint64_t dil = vse ? vse : 1;
                    return prubeh((klice.size() - 1 - k) * dil + hotovo, klice.size() * dil);
                };
            };
            for (std::size_t k = klice.size(); k-- > 0;) {
                std::vector<std::uint32_t> p;
                try {
                    p = SeraditRadky(t, 1, n, klice[k].sloupec, klice[k].druh, klice[k].sestupne, dilci(k));
                } catch (...) {
                    // The sorts done so far are put back: a stop leaves the table as it was.
                    std::vector<std::uint32_t> zpet(n);
                    for (std::size_t i = 0; i < n; ++i) zpet[celkem[i]] = static_cast<std::uint32_t>(i);
                    t.PreusporadatRadky(1, zpet);
                    throw;
                }
                std::vector<std::uint32_t> nove(n);
                for (std::size_t i = 0; i < n; ++i) nove[i] = celkem[p[i]];
                celkem.swap(nove);
            }
            return celkem;
        },
        prubeh);
    posledniRazeni_ = klice[0].druh;
}

namespace {

// The rows (from 1) of the shown records that repeat an earlier shown one.
std::vector<std::uint32_t> Duplicitni(const Dokument& d, const std::vector<std::size_t>& sloupce, const Prubeh& prubeh) {
    if (d.PocetZobrazenych() == 0) return {};
    const Tabulka t = d.ZobrazenaData();
    bool zastaveno = false;
    const Prubeh hlasit = [&](std::uint64_t hotovo, std::uint64_t celkem) {
        if (prubeh && !prubeh(hotovo, celkem)) zastaveno = true;
        return !zastaveno;
    };
    const std::vector<std::uint32_t> prvni = BezDuplicit(t, sloupce, hlasit);
    if (zastaveno) throw Preruseno();
    std::vector<std::uint32_t> pryc;
    std::size_t j = 0;
    for (std::size_t i = 1; i < t.PocetRadku(); ++i) {
        if (j < prvni.size() && prvni[j] == i) ++j;
        else pryc.push_back(static_cast<std::uint32_t>(d.ZobrazenyRadek(i - 1)));
    }
    return pryc;
}

} // namespace

std::size_t Dokument::PocetDuplicit(const std::vector<std::size_t>& sloupce, const Prubeh& prubeh) const {
    return Duplicitni(*this, sloupce, prubeh).size();
}

std::size_t Dokument::OdstranitDuplicity(const std::vector<std::size_t>& sloupce, const Prubeh& prubeh) {
    DokoncitUpravu();
    const std::vector<std::uint32_t> pryc = Duplicitni(*this, sloupce, prubeh);
    if (pryc.empty()) return 0;
    const std::size_t n = tabulka_.PocetRadku() - 1;
    // The records that stay move up in order, the others to the end, which is then cut off:
    // an order step and a step of the row count, undone as one.
    std::vector<std::uint32_t> poradi;
    poradi.reserve(n);
    {
        std::size_t j = 0;
        for (std::uint32_t r = 1; r <= n; ++r) {
            if (j < pryc.size() && pryc[j] == r) ++j;
            else poradi.push_back(r - 1);
        }
        for (std::uint32_t r : pryc) poradi.push_back(r - 1);
    }
    const std::size_t zustava = n - pryc.size();
    UdelatMisto(sizeof(std::uint32_t) * n, prubeh);
    Pred({Zmena::Druh::Poradi});
    tabulka_.PreusporadatRadky(1, poradi);
    Zmena poZmene{Zmena::Druh::Poradi};
    poZmene.poradi = &poradi;
    Po(poZmene);
    std::vector<std::unique_ptr<Krok>> casti;
    casti.push_back(std::make_unique<KrokPoradi>(std::move(poradi), 0));
    const std::size_t prvniPryc = pryc.front();
    auto denik = Zaznamenat({Zmena::Druh::Radky, zustava + 1}, [&] {
        tabulka_.NastavitPocetRadku(zustava + 1);
        // As after deleting records one by one: the rows from the first gone are numbered by
        // their positions.
        for (std::size_t r = prvniPryc; r <= zustava; ++r) tabulka_.NastavitCisloZaznamu(r, static_cast<std::uint32_t>(r));
    }, {});
    casti.push_back(KrokCeleTabulky(std::move(denik), 0, prubeh));
    auto krok = std::make_unique<KrokSlozeny>(std::move(casti));
    krok->nazev = "Odstranit duplicitní záznamy";
    Pridat(std::move(krok), prubeh);
    return pryc.size();
}

std::size_t Dokument::RozdelitPole(std::size_t c, std::string_view oddelovac, const Prubeh& prubeh) {
    DokoncitUpravu();
    Tabulka rozdelena(tabulka_);
    const std::size_t novych = tabulon::RozdelitPole(rozdelena, c, oddelovac);
    if (novych == 0 || novych == static_cast<std::size_t>(-1)) return novych;
    for (std::size_t k = 1; k <= novych; ++k)
        for (std::size_t r = 0; r < rozdelena.PocetRadku(); ++r)
            if (std::string zprava = ZpravaZakazanehoZnaku(rozdelena.Pole(c + k, r), oddelovac_); !zprava.empty())
                throw Chyba(zprava);
    // The last chance to stop: from here on the table changes, and a stop would leave half a step.
    HlasitPrubeh(prubeh, 1, 2);
    // New empty fields first, each a step of its own kind, then their values as one change.
    std::vector<std::unique_ptr<Krok>> casti;
    for (std::size_t k = 1; k <= novych; ++k) {
        Oznamit({Zmena::Druh::VlozenySloupec, 0, c + k}, [&] {
            tabulka_.VlozitSloupec(c + k);
            tabulka_.NastavitBunku(c + k, 0, rozdelena.Pole(c + k, 0));
        });
        casti.push_back(std::make_unique<KrokSloupce>(KrokSloupce::Druh::Novy, c + k, c + k, tabulka_.UlozenePole(c + k)));
    }
    auto denik = Zaznamenat({Zmena::Druh::Data}, [&] {
        for (std::size_t k = 0; k <= novych; ++k)
            tabulka_.PrepsatPole(c + k, [&](std::size_t r, std::string_view x, std::string& nova) {
                const std::string_view h = rozdelena.Pole(c + k, r);
                if (h == x) return false;
                nova = h;
                return true;
            });
    }, {});
    casti.push_back(KrokCeleTabulky(std::move(denik), c, prubeh));
    auto krok = std::make_unique<KrokSlozeny>(std::move(casti));
    krok->nazev = "Rozdělit pole " + NazevPole(c);
    Pridat(std::move(krok), prubeh);
    return novych;
}

void Dokument::ObnovitPoradi(const Prubeh& prubeh) {
    ZmenaPoradi(
        "Obnovit výchozí setřídění", 0, false, [&](Tabulka& t) { return tabulon::ObnovitPoradi(t, prubeh); }, prubeh);
}

void Dokument::ZmenitNazvy(const std::vector<std::string>& nazvy, bool jeZahlavi) {
    DokoncitUpravu();
    Tabulka::KusRadku puvodni = tabulka_.KopieNazvu();
    const bool zahlaviPuvodni = jeZahlavi_;
    Oznamit({Zmena::Druh::Nazvy}, [&] {
        // nazvy[0] goes to column 1. Surplus names are ignored and fields without a new name keep
        // theirs: with 4 columns, at most three names are used.
        for (std::size_t i = 0; i < nazvy.size() && i + 1 < tabulka_.PocetSloupcu(); ++i)
            tabulka_.NastavitBunku(i + 1, 0, nazvy[i]);
        jeZahlavi_ = jeZahlavi;
    });
    auto krok = std::make_unique<KrokNazvu>(std::move(puvodni), zahlaviPuvodni, tabulka_.KopieNazvu(), jeZahlavi);
    krok->nazev = "Upravit názvy polí";
    Pridat(std::move(krok));
}

std::size_t Dokument::Vlozit(std::size_t c, std::size_t r, const BlokHodnot& blok, const Prubeh& prubeh) {
    DokoncitUpravu();
    if (c < 1 || c >= tabulka_.PocetSloupcu() || r < 1 || r >= tabulka_.PocetRadku())
        throw std::out_of_range("paste outside the records");
    if (std::string zprava = ZpravaBloku(blok, oddelovac_); !zprava.empty()) throw Chyba(zprava);
    if (blok.PocetRadku() == 0) return 0;
    const std::size_t radku = std::max(tabulka_.PocetRadku(), r + blok.PocetRadku());
    const Zmena zmena = radku == tabulka_.PocetRadku() ? Zmena{Zmena::Druh::Data} : Zmena{Zmena::Druh::Radky, radku};
    std::size_t vynechano = 0;
    // On a failure the view is told of the rows it was promised, then of the table as before.
    auto denik = Zaznamenat(
        zmena, [&] { vynechano = VlozitBlok(tabulka_, c, r, blok, prubeh); },
        [&](Tabulka::Denik&) { tabulka_.NastavitPocetRadku(radku); });
    auto krok = KrokCeleTabulky(std::move(denik), c, prubeh);
    krok->nazev = "Vložit ze schránky do pole " + NazevPole(c) + " od záznamu " + NazevZaznamu(tabulka_, r);
    Pridat(std::move(krok), prubeh);
    return vynechano;
}

std::size_t Dokument::NahraditVse(const Hledac& hledac, std::size_t c, std::string_view nahrada, const Prubeh& prubeh) {
    DokoncitUpravu();
    if (filtrovano_ && zobrazene_.empty()) return 0;
    std::size_t pocet = 0;
    auto denik = Zaznamenat(
        {Zmena::Druh::Data},
        [&] { NaZobrazenych(c, [&](Tabulka& t) { pocet = tabulon::NahraditVse(t, hledac, c, nahrada, prubeh); }); }, {});
    if (pocet == 0) return 0;
    auto krok = KrokCeleTabulky(std::move(denik), c, prubeh);
    krok->nazev = "Nahradit vše v poli " + NazevPole(c);
    Pridat(std::move(krok), prubeh);
    return pocet;
}

// ---- the history ----

void Dokument::VyprazdnitHistorii() {
    kroky_.clear();
    pozice_ = 0;
    ulozeno_ = 0;
    pamet_ = 0;
}

namespace {

// Steps let go are freed at the end of the scope, on a worker when there is progress to report.
struct UvolnitKroky {
    std::vector<std::unique_ptr<Dokument::Krok>> kroky;
    const Prubeh& prubeh;
    ~UvolnitKroky() {
        if (kroky.empty()) return;
        try {
            NaPozadi(prubeh, [this] { kroky.clear(); });
        } catch (...) {
            kroky.clear();
        }
    }
};

} // namespace

void Dokument::PustitNejstarsi(std::vector<std::unique_ptr<Krok>>& pryc) {
    const Krok& nejstarsi = *kroky_.front();
    if (ulozeno_ > 0) --ulozeno_;
    else if (ulozeno_ == 0 && nejstarsi.meni) ulozeno_ = -1;
    pamet_ -= nejstarsi.pamet;
    pryc.push_back(std::move(kroky_.front()));
    kroky_.pop_front();
    --pozice_;
}

void Dokument::UdelatMisto(std::size_t bajtu, const Prubeh& prubeh) {
    // A step over the cap clears the history once made; until then the history stays.
    if (bajtu > mez_) return;
    UvolnitKroky uvolnit{{}, prubeh};
    while (pozice_ > 0 && pamet_ + bajtu > mez_) PustitNejstarsi(uvolnit.kroky);
}

void Dokument::Pridat(std::unique_ptr<Krok> krok, const Prubeh& prubeh) {
    UvolnitKroky uvolnit{{}, prubeh};
    std::vector<std::unique_ptr<Krok>>& pryc = uvolnit.kroky;
    if (ulozeno_ > static_cast<long long>(pozice_)) {
        // The saved state is among the steps about to go: this state still counts as it when
        // only steps that do not count as changes lie between.
        bool neutralni = true;
        for (std::size_t i = pozice_; i < static_cast<std::size_t>(ulozeno_); ++i) neutralni = neutralni && !kroky_[i]->meni;
        ulozeno_ = neutralni ? static_cast<long long>(pozice_) : -1;
    }
    while (kroky_.size() > pozice_) {
        pamet_ -= kroky_.back()->pamet;
        pryc.push_back(std::move(kroky_.back()));
        kroky_.pop_back();
    }
    krok->pamet = krok->Pamet();
    if (krok->pamet > mez_) {
        // Not kept, and the steps before it no longer lead to this state.
        const bool zmeneno = krok->meni || Zmeneno();
        for (auto& k : kroky_) pryc.push_back(std::move(k));
        pryc.push_back(std::move(krok));
        VyprazdnitHistorii();
        ulozeno_ = zmeneno ? -1 : 0;
        if (!upozorneno_) upozornit_ = upozorneno_ = true;
        HotovyKrok(true);
        return;
    }
    pamet_ += krok->pamet;
    kroky_.push_back(std::move(krok));
    ++pozice_;
    while (pamet_ > mez_ && kroky_.size() > 1) PustitNejstarsi(pryc);
    HotovyKrok(false);
}

// pozice_ counts the steps done, so the step to undo is at pozice_ - 1 and the one to redo at
// pozice_.
std::string Dokument::NazevZpet() const { return MuzeZpet() ? kroky_[pozice_ - 1]->nazev : std::string(); }

std::string Dokument::NazevZnovu() const { return MuzeZnovu() ? kroky_[pozice_]->nazev : std::string(); }

MistoKroku Dokument::Zpet() {
    DokoncitUpravu();
    if (!MuzeZpet()) return {};
    Krok& krok = *kroky_[pozice_ - 1];
    const MistoKroku misto = krok.Zpet(*this);
    --pozice_;
    HotovyKrok(false);
    return misto;
}

MistoKroku Dokument::Znovu() {
    DokoncitUpravu();
    if (!MuzeZnovu()) return {};
    Krok& krok = *kroky_[pozice_];
    const MistoKroku misto = krok.Znovu(*this);
    ++pozice_;
    HotovyKrok(false);
    return misto;
}

// Reading the warning clears it, so the caller gets true once.
bool Dokument::VzitUpozorneni() { return std::exchange(upozornit_, false); }

} // namespace tabulon
