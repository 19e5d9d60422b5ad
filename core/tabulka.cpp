#include "tabulka.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <stdexcept>
#include <utility>

namespace tabulon {
namespace {

// Scratch lists for splitting a row; reused so that a cell write costs no list allocation.
thread_local std::vector<std::string_view> tPracovni;

std::uint32_t ZapsatCislo(std::string_view text) {
    if (text.empty()) return 0;
    std::uint32_t cislo = 0;
    const auto [konec, chyba] = std::from_chars(text.data(), text.data() + text.size(), cislo);
    if (chyba != std::errc() || konec != text.data() + text.size() || text[0] == '0' || cislo == 0)
        throw std::invalid_argument("record number cell takes a decimal number without leading zeros");
    return cislo;
}

} // namespace

// Default names made on demand, in pieces of kKus names that never move once made, so views
// into them stay valid while the table lives. The lock lets const readers share the table.
struct Tabulka::KusyNazvu {
    static constexpr std::uint32_t kKus = 1024;
    struct Kus {
        std::uint32_t konce[kKus];
        std::string text;
    };
    std::mutex zamek;
    std::vector<std::unique_ptr<Kus>> kusy;
};

// Values of a field kept apart. The bytes grow by realloc, which moves a large block by
// remapping its pages, so building them never holds two copies. A value costs a byte of length
// besides its text, with the start of every kSkupina-th value: most field values are short, and
// millions of them each with a 4-byte end would add a quarter to the text they hold.
struct Tabulka::HodnotyPole {
    HodnotyPole() = default;
    ~HodnotyPole() { std::free(bajty); }
    HodnotyPole(const HodnotyPole&) = delete;
    HodnotyPole& operator=(const HodnotyPole&) = delete;

    static constexpr std::uint32_t kSkupina = 16;
    // A length of kDlouha or more is kept in `dlouhe`.
    static constexpr std::uint8_t kDlouha = 255;

    std::size_t Pocet() const { return delky.size(); }
    std::string_view Hodnota(std::size_t i) const {
        const std::size_t prvni = i - i % kSkupina;
        std::size_t zacatek = zacatky[i / kSkupina];
        for (std::size_t j = prvni; j < i; ++j) zacatek += Delka(j);
        return {bajty + zacatek, Delka(i)};
    }
    /// Room for `pocet` values, without touching its pages.
    void Rezervovat(std::size_t pocet) {
        delky.reserve(pocet);
        zacatky.reserve(pocet / kSkupina + 1);
    }
    /// Appends a value; false when the bytes would pass 4 GiB (nothing appended).
    bool Pridat(std::string_view h) {
        if (h.size() > std::numeric_limits<std::uint32_t>::max() - pocet) return false;
        if (pocet + h.size() > kapacita) ZvetsitNa(std::max({kapacita * 2, pocet + h.size(), std::size_t{4096}}));
        if (delky.size() % kSkupina == 0) zacatky.push_back(static_cast<std::uint32_t>(pocet));
        if (h.size() >= kDlouha) dlouhe.emplace_back(static_cast<std::uint32_t>(delky.size()), static_cast<std::uint32_t>(h.size()));
        delky.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(h.size(), kDlouha)));
        if (!h.empty()) std::memcpy(bajty + pocet, h.data(), h.size());
        pocet += h.size();
        return true;
    }
    /// Keeps only the values i with ponechat(i), in order; in place, without allocating.
    template <class P> void Ponechat(P ponechat) {
        std::size_t w = 0, cil = 0, zdroj = 0, d = 0, dw = 0;
        for (std::size_t i = 0; i < delky.size(); ++i) {
            const std::size_t delka = Delka(i, d);
            if (ponechat(i)) {
                if (w % kSkupina == 0) zacatky[w / kSkupina] = static_cast<std::uint32_t>(cil);
                if (delky[i] == kDlouha) dlouhe[dw++] = {static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(delka)};
                if (cil != zdroj && delka > 0) std::memmove(bajty + cil, bajty + zdroj, delka);
                delky[w++] = delky[i];
                cil += delka;
            }
            zdroj += delka;
        }
        delky.resize(w);
        zacatky.resize((w + kSkupina - 1) / kSkupina);
        dlouhe.resize(dw);
        pocet = cil;
    }
    /// Lets go of the room not used.
    void Dotahnout() {
        if (kapacita > pocet && pocet > 0) ZvetsitNa(pocet);
        if (delky.capacity() > delky.size() + delky.size() / 4) delky.shrink_to_fit();
        if (zacatky.capacity() > zacatky.size() + zacatky.size() / 4) zacatky.shrink_to_fit();
        dlouhe.shrink_to_fit();
    }
    std::size_t Pamet() const {
        return sizeof(*this) + kapacita + delky.capacity() + zacatky.capacity() * sizeof(std::uint32_t) +
               dlouhe.capacity() * sizeof(dlouhe[0]);
    }

private:
    std::size_t Delka(std::size_t i) const {
        if (delky[i] < kDlouha) return delky[i];
        const auto d = std::lower_bound(dlouhe.begin(), dlouhe.end(), std::pair<std::uint32_t, std::uint32_t>(static_cast<std::uint32_t>(i), 0));
        return d->second;
    }
    // As Delka, for a walk in order: `d` is the next entry of `dlouhe`.
    std::size_t Delka(std::size_t i, std::size_t& d) const { return delky[i] < kDlouha ? delky[i] : dlouhe[d++].second; }
    void ZvetsitNa(std::size_t nova) {
        void* p = std::realloc(bajty, nova);
        if (!p) throw std::bad_alloc();
        bajty = static_cast<char*>(p);
        kapacita = nova;
    }

    char* bajty = nullptr;
    std::size_t pocet = 0, kapacita = 0;
    std::vector<std::uint8_t> delky;
    std::vector<std::uint32_t> zacatky;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> dlouhe;  // (value, length), by value
};

Tabulka::Radky::Seznam::~Seznam() {
    for (auto& r : v) UvolnitRadek(r);
}

std::vector<Tabulka::Radek>& Tabulka::Radky::Zapis() {
    if (!v_) {
        v_ = std::make_shared<Seznam>();
    } else if (v_.use_count() > 1) {
        auto kopie = std::make_shared<Seznam>();
        SRezervou(kopie->v, v_->v.size());
        for (const Radek& r : v_->v) kopie->v.push_back(KopieRadku(r));
        v_ = std::move(kopie);
    }
    return v_->v;
}

std::shared_ptr<Tabulka::Radky::Seznam> Tabulka::Radky::Novy(std::size_t n) {
    auto seznam = std::make_shared<Seznam>();
    SRezervou(seznam->v, n);
    seznam->v.resize(n);
    return seznam;
}

Tabulka::Tabulka() { Vyprazdnit(); }

Tabulka::~Tabulka() = default;

Tabulka::Tabulka(const Tabulka& jina)
    : radky_(jina.radky_), sloupce_(jina.sloupce_), dalsiFyzPole_(jina.dalsiFyzPole_), identita_(jina.identita_),
      oddelovacBloku_(jina.oddelovacBloku_), bloky_(jina.bloky_), vychozichNazvu_(jina.vychozichNazvu_),
      nastavenyNazev_(jina.nastavenyNazev_), prekryti_(jina.prekryti_),
      kusyNazvu_(jina.vychozichNazvu_ > 0 ? std::make_unique<KusyNazvu>() : nullptr) {}

Tabulka& Tabulka::operator=(const Tabulka& jina) {
    if (this != &jina) {
        Tabulka kopie(jina);
        *this = std::move(kopie);
    }
    return *this;
}

Tabulka::Tabulka(Tabulka&& jina) noexcept
    : radky_(std::move(jina.radky_)), sloupce_(std::move(jina.sloupce_)),
      dalsiFyzPole_(jina.dalsiFyzPole_), identita_(jina.identita_),
      oddelovacBloku_(jina.oddelovacBloku_), bloky_(std::move(jina.bloky_)),
      vychozichNazvu_(jina.vychozichNazvu_), nastavenyNazev_(std::move(jina.nastavenyNazev_)),
      prekryti_(std::move(jina.prekryti_)), kusyNazvu_(std::move(jina.kusyNazvu_)) {
    // Leave the source a valid empty table without allocating (noexcept).
    jina.radky_.Pustit();
    jina.sloupce_.clear();
    jina.vychozichNazvu_ = 0;
    jina.prekryti_.clear();
}

Tabulka& Tabulka::operator=(Tabulka&& jina) noexcept {
    if (this != &jina) {
        radky_ = std::move(jina.radky_);
        sloupce_ = std::move(jina.sloupce_);
        dalsiFyzPole_ = jina.dalsiFyzPole_;
        identita_ = jina.identita_;
        oddelovacBloku_ = jina.oddelovacBloku_;
        bloky_ = std::move(jina.bloky_);
        vychozichNazvu_ = jina.vychozichNazvu_;
        nastavenyNazev_ = std::move(jina.nastavenyNazev_);
        prekryti_ = std::move(jina.prekryti_);
        kusyNazvu_ = std::move(jina.kusyNazvu_);
        jina.radky_.Pustit();
        jina.sloupce_.clear();
        jina.vychozichNazvu_ = 0;
        jina.prekryti_.clear();
    }
    return *this;
}

void Tabulka::Vyprazdnit() {
    BezDeniku();
    radky_.Nahradit(Radky::Novy(2));
    sloupce_.assign(2, 0);
    dalsiFyzPole_ = 1;
    identita_ = true;
    oddelovacBloku_ = '|';
    bloky_.clear();
    vychozichNazvu_ = 0;
    nastavenyNazev_ = {};
    prekryti_.clear();
    kusyNazvu_.reset();
}

// ---- default field names ----

void Tabulka::NastavitVychoziNazvy(std::size_t pocet) {
    BezDeniku();
    if (PocetFyzPoli(radky_[0]) != 0 || pocet > std::numeric_limits<std::uint32_t>::max())
        throw std::logic_error("default names need an empty names row");
    vychozichNazvu_ = static_cast<std::uint32_t>(pocet);
    nastavenyNazev_ = {};
    kusyNazvu_ = std::make_unique<KusyNazvu>();
}

bool Tabulka::MaVychoziNazev(std::size_t c) const {
    KontrolaSloupce(c);
    return c > 0 && JeVychoziNazev(sloupce_[c]);
}

std::string_view Tabulka::VychoziNazev(std::uint32_t f) const {
    KusyNazvu& k = *kusyNazvu_;
    const std::lock_guard<std::mutex> zamek(k.zamek);
    const std::uint32_t i = f / KusyNazvu::kKus, j = f % KusyNazvu::kKus;
    if (i >= k.kusy.size()) k.kusy.resize(i + 1);
    if (!k.kusy[i]) {
        auto kus = std::make_unique<KusyNazvu::Kus>();
        const std::uint32_t prvni = i * KusyNazvu::kKus;
        const std::uint32_t pocet = std::min(KusyNazvu::kKus, vychozichNazvu_ - prvni);
        kus->text.reserve(static_cast<std::size_t>(pocet) * 16);
        char cislo[16];
        for (std::uint32_t n = 0; n < pocet; ++n) {
            kus->text += "Pole ";
            kus->text.append(cislo, std::to_chars(cislo, cislo + sizeof cislo, prvni + n + 1u).ptr);
            kus->konce[n] = static_cast<std::uint32_t>(kus->text.size());
        }
        k.kusy[i] = std::move(kus);
    }
    const KusyNazvu::Kus& kus = *k.kusy[i];
    const std::uint32_t zacatek = j == 0 ? 0 : kus.konce[j - 1];
    return std::string_view(kus.text).substr(zacatek, kus.konce[j] - zacatek);
}

void Tabulka::OznacitNastaveny(std::uint32_t f) {
    if (!JeVychoziNazev(f)) return;
    if (nastavenyNazev_.empty()) nastavenyNazev_.resize(vychozichNazvu_);
    nastavenyNazev_[f] = true;
}

void Tabulka::UlozitVychoziNazvy() {
    if (vychozichNazvu_ == 0) return;
    std::vector<std::string_view> pole;
    FyzPoleRadku(radky_[0], vychozichNazvu_, pole);
    for (std::uint32_t f = 0; f < vychozichNazvu_; ++f)
        if (JeVychoziNazev(f)) pole[f] = VychoziNazev(f);
    std::vector<Radek>& radky = radky_.Zapis();
    Radek novy = VytvoritBlok(pole, 0);
    UvolnitRadek(radky[0]);
    radky[0] = novy;
    vychozichNazvu_ = 0;
    nastavenyNazev_ = {};
    // The cache stays: views handed out before remain valid.
}

// ---- stored rows ----

std::uint32_t Tabulka::PocetFyzPoli(const Radek& r) const {
    if (JeVlastni(r)) {
        std::uint32_t n;
        std::memcpy(&n, r.data, sizeof n);
        return n;
    }
    if (r.delka == 0) return 0;
    return 1 + static_cast<std::uint32_t>(std::count(r.data, r.data + r.delka, oddelovacBloku_));
}

std::string_view Tabulka::FyzPole(const Radek& r, std::uint32_t index) const {
    if (JeVlastni(r)) {
        std::uint32_t n;
        std::memcpy(&n, r.data, sizeof n);
        if (index >= n) return {};
        const char* konce = r.data + sizeof(std::uint32_t);
        std::uint32_t zacatek = 0, konec;
        if (index > 0) std::memcpy(&zacatek, konce + (index - 1) * sizeof(std::uint32_t), sizeof zacatek);
        std::memcpy(&konec, konce + index * sizeof(std::uint32_t), sizeof konec);
        const char* bajty = konce + n * sizeof(std::uint32_t);
        return {bajty + zacatek, konec - zacatek};
    }
    const char* p = r.data;
    const char* const konec = r.data + r.delka;
    if (r.delka == 0) return {};
    for (std::uint32_t i = 0; i < index; ++i) {
        const void* s = std::memchr(p, oddelovacBloku_, static_cast<std::size_t>(konec - p));
        if (!s) return {};
        p = static_cast<const char*>(s) + 1;
    }
    const void* s = std::memchr(p, oddelovacBloku_, static_cast<std::size_t>(konec - p));
    return {p, static_cast<std::size_t>((s ? static_cast<const char*>(s) : konec) - p)};
}

void Tabulka::FyzPoleRadku(const Radek& r, std::uint32_t minimum, std::vector<std::string_view>& pole) const {
    pole.clear();
    if (JeVlastni(r)) {
        const std::uint32_t n = PocetFyzPoli(r);
        for (std::uint32_t i = 0; i < n; ++i) pole.push_back(FyzPole(r, i));
    } else if (r.delka > 0) {
        const char* p = r.data;
        const char* const konec = r.data + r.delka;
        for (;;) {
            const void* s = std::memchr(p, oddelovacBloku_, static_cast<std::size_t>(konec - p));
            const char* e = s ? static_cast<const char*>(s) : konec;
            pole.emplace_back(p, static_cast<std::size_t>(e - p));
            if (!s) break;
            p = e + 1;
        }
    }
    if (pole.size() < minimum) pole.resize(minimum);
}

Tabulka::Radek Tabulka::VytvoritBlok(std::span<const std::string_view> pole, std::uint32_t cislo) {
    std::size_t n = pole.size();
    while (n > 0 && pole[n - 1].empty()) --n;
    if (n == 0) return Radek{nullptr, 0, cislo};
    std::size_t bajtu = 0;
    for (std::size_t i = 0; i < n; ++i) bajtu += pole[i].size();
    if (bajtu > std::numeric_limits<std::uint32_t>::max() || n > std::numeric_limits<std::uint32_t>::max() / 8)
        throw std::length_error("row too long");
    const std::size_t hlavicka = sizeof(std::uint32_t) * (n + 1);
    char* pamet = static_cast<char*>(::operator new(kPocitadlo + hlavicka + bajtu));
    const std::uint32_t jeden = 1;
    std::memcpy(pamet, &jeden, sizeof jeden);
    char* blok = pamet + kPocitadlo;
    const auto pocet = static_cast<std::uint32_t>(n);
    std::memcpy(blok, &pocet, sizeof pocet);
    char* konce = blok + sizeof(std::uint32_t);
    char* bajty = blok + hlavicka;
    std::uint32_t pozice = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!pole[i].empty()) std::memcpy(bajty + pozice, pole[i].data(), pole[i].size());
        pozice += static_cast<std::uint32_t>(pole[i].size());
        std::memcpy(konce + i * sizeof(std::uint32_t), &pozice, sizeof pozice);
    }
    return Radek{blok, kVlastni, cislo};
}

void Tabulka::UvolnitRadek(Radek& r) {
    if (JeVlastni(r)) {
        char* pamet = const_cast<char*>(r.data) - kPocitadlo;
        std::uint32_t odkazu;
        std::memcpy(&odkazu, pamet, sizeof odkazu);
        if (--odkazu == 0) ::operator delete(pamet);
        else std::memcpy(pamet, &odkazu, sizeof odkazu);
    }
    r.data = nullptr;
    r.delka = 0;
}

Tabulka::Radek Tabulka::KopieRadku(const Radek& r) {
    if (JeVlastni(r)) {
        char* pamet = const_cast<char*>(r.data) - kPocitadlo;
        std::uint32_t odkazu;
        std::memcpy(&odkazu, pamet, sizeof odkazu);
        ++odkazu;
        std::memcpy(pamet, &odkazu, sizeof odkazu);
    }
    return r;
}

std::size_t Tabulka::BajtyBloku(const Radek& r) {
    if (!JeVlastni(r)) return 0;
    std::uint32_t n, konec = 0;
    std::memcpy(&n, r.data, sizeof n);
    if (n > 0) std::memcpy(&konec, r.data + n * sizeof(std::uint32_t), sizeof konec);
    return kPocitadlo + sizeof(std::uint32_t) * (n + 1) + konec;
}

// ---- values kept apart ----

std::uint32_t Tabulka::Prekryti::Index(std::size_t r) const {
    if (mapa) return (*mapa)[r];
    return r >= 1 && r <= hodnoty->Pocet() ? static_cast<std::uint32_t>(r - 1) : kBezPrekryti;
}

std::vector<std::uint32_t>& Tabulka::VlastniMapa(Prekryti& p) {
    if (!p.mapa) {
        // Without a map the values are one a record: the table has a row more.
        auto mapa = std::make_shared<std::vector<std::uint32_t>>();
        SRezervou(*mapa, p.hodnoty->Pocet() + 1);
        mapa->resize(p.hodnoty->Pocet() + 1);
        for (std::size_t r = 0; r < mapa->size(); ++r) (*mapa)[r] = p.Index(r);
        p.mapa = std::move(mapa);
    } else if (p.mapa.use_count() > 1) {
        auto mapa = std::make_shared<std::vector<std::uint32_t>>();
        SRezervou(*mapa, p.mapa->size());
        mapa->assign(p.mapa->begin(), p.mapa->end());
        p.mapa = std::move(mapa);
    }
    return *p.mapa;
}

std::string_view Tabulka::HodnotaPole(std::uint32_t f, std::size_t r) const {
    for (const Prekryti& p : prekryti_)
        if (p.pole == f) {
            if (const std::uint32_t i = p.Index(r); i != kBezPrekryti) return p.hodnoty->Hodnota(i);
            break;
        }
    return FyzPole(radky_[r], f);
}

void Tabulka::PoleRadku(std::size_t r, std::uint32_t minimum, std::vector<std::string_view>& pole) const {
    FyzPoleRadku(radky_[r], minimum, pole);
    for (const Prekryti& p : prekryti_)
        if (const std::uint32_t i = p.Index(r); i != kBezPrekryti) {
            if (p.pole >= pole.size()) pole.resize(p.pole + std::size_t{1});
            pole[p.pole] = p.hodnoty->Hodnota(i);
        }
}

bool Tabulka::PrekrytyRadek(std::size_t r) const {
    KontrolaRadku(r);
    for (const Prekryti& p : prekryti_)
        if (p.Index(r) != kBezPrekryti) return true;
    return false;
}

template <class F> void Tabulka::ProKazdouMapu(F f, std::size_t rezerva) {
    // Everything that can fail first, so that f changes every map or none.
    for (Prekryti& p : prekryti_) {
        std::vector<std::uint32_t>& mapa = VlastniMapa(p);
        if (mapa.capacity() < rezerva) mapa.reserve(std::max(rezerva, 2 * mapa.capacity()));
    }
    for (Prekryti& p : prekryti_) f(*p.mapa);
}

void Tabulka::Zhmotnit(std::size_t r) {
    if (!PrekrytyRadek(r)) return;
    std::vector<std::string_view> pole;
    PoleRadku(r, 0, pole);
    std::vector<Radek>& radky = radky_.Zapis();
    ProKazdouMapu([](std::vector<std::uint32_t>&) {});
    Radek novy = VytvoritBlok(pole, radky[r].cislo);
    UvolnitRadek(radky[r]);
    radky[r] = novy;
    ProKazdouMapu([r](std::vector<std::uint32_t>& m) { m[r] = kBezPrekryti; });
}

void Tabulka::PrepsatPole(std::size_t c,
                          const std::function<bool(std::size_t, std::string_view, std::string&)>& uprava) {
    KontrolaSloupce(c);
    if (c == 0) throw std::invalid_argument("column 0 holds record numbers");
    const std::uint32_t f = sloupce_[c];
    const std::size_t n = radky_.size();
    // The values, in pieces of under 4 GiB. While the values left alone cost less than a map of
    // rows to values would, every record's value goes in, changed or not, and no map is needed;
    // past that only the changed ones are kept, with a map. Reserving for every record costs
    // address space only: pages count once written.
    std::vector<std::shared_ptr<HodnotyPole>> kusy{std::make_shared<HodnotyPole>()};
    kusy[0]->Rezervovat(n);
    std::vector<bool> zmeneno(n);
    std::size_t k = 0, cenaStejnych = 0;
    bool vse = true;
    const auto pridat = [&](std::string_view h) {
        if (kusy.back()->Pridat(h)) return;
        kusy.push_back(std::make_shared<HodnotyPole>());
        if (!kusy.back()->Pridat(h)) throw std::length_error("value too long");
    };
    std::string nova;
    for (std::size_t r = 1; r < n; ++r) {
        const std::string_view x = HodnotaPole(f, r);
        nova.clear();
        const bool zmena = uprava(r, x, nova) && nova != x;
        if (zmena) {
            zmeneno[r] = true;
            ++k;
            pridat(nova);
            continue;
        }
        if (!vse) continue;
        cenaStejnych += x.size() + 1;
        if (cenaStejnych <= n * sizeof(std::uint32_t)) {
            pridat(x);
            continue;
        }
        // Only the changed values from here on: the ones left alone so far go.
        std::size_t q = 1;
        for (auto& kus : kusy)
            kus->Ponechat([&](std::size_t) { return zmeneno[q++]; });
        vse = false;
    }
    // Record r's value in kusy, in order: every record's while `vse`, else the changed ones'.
    const auto proHodnoty = [&](auto udelat) {
        std::size_t kus = 0, j = 0;
        for (std::size_t r = 1; r < n; ++r) {
            if (!vse && !zmeneno[r]) continue;
            while (j >= kusy[kus]->Pocet()) ++kus, j = 0;
            udelat(r, kusy[kus]->Hodnota(j++));
        }
    };
    // A few values go into their rows, each row a block of its own as a cell edit makes it;
    // kept apart they would cost a value or a map entry for every row.
    if (k == 0) return;
    if (kusy.size() > 1 || k * 8 < n)
        return proHodnoty([&](std::size_t r, std::string_view h) {
            if (zmeneno[r]) NastavitBunku(c, r, h);
        });

    HodnotyPole& nove = *kusy[0];
    // Every record a value: record r holds value r - 1, and there is no map.
    std::shared_ptr<std::vector<std::uint32_t>> mapa;
    if (!vse) {
        mapa = std::make_shared<std::vector<std::uint32_t>>();
        SRezervou(*mapa, n);
        mapa->assign(n, kBezPrekryti);
        for (std::uint32_t r = 1, j = 0; r < n; ++r)
            if (zmeneno[r]) (*mapa)[r] = j++;
    }
    // The values kept apart before and left alone now move to the new ones, which replace them.
    auto stare = std::find_if(prekryti_.begin(), prekryti_.end(), [f](const Prekryti& p) { return p.pole == f; });
    if (stare != prekryti_.end() && mapa) {
        for (std::size_t r = 1; r < n; ++r) {
            const std::uint32_t i = stare->Index(r);
            if ((*mapa)[r] != kBezPrekryti || i == kBezPrekryti) continue;
            if (!nove.Pridat(stare->hodnoty->Hodnota(i))) {
                // Past 4 GiB: the new values go into their rows after all.
                for (std::size_t q = 1; q < n; ++q)
                    if (const std::uint32_t id = (*mapa)[q]; id < k) NastavitBunku(c, q, nove.Hodnota(id));
                return;
            }
            (*mapa)[r] = static_cast<std::uint32_t>(nove.Pocet() - 1);
        }
    }
    nove.Dotahnout();
    if (stare == prekryti_.end()) {
        prekryti_.reserve(prekryti_.size() + 1);  // recorded below as added: it must be
        stare = prekryti_.end();
    }
    if (denik_) {
        MistoVDeniku(1);
        denik_->prekryti_.push_back(stare == prekryti_.end() ? Prekryti{} : *stare);
        denik_->zaznamy_.push_back(Denik::Zaznam{Radek{}, static_cast<std::uint32_t>(denik_->prekryti_.size() - 1),
                                                 Denik::Zaznam::kPrekryti,
                                                 static_cast<std::uint32_t>(stare - prekryti_.begin())});
    }
    if (stare == prekryti_.end()) {
        prekryti_.push_back(Prekryti{f, std::move(kusy[0]), std::move(mapa)});
    } else {
        stare->hodnoty = std::move(kusy[0]);
        stare->mapa = std::move(mapa);
    }
}

// ---- the journal of a change ----

Tabulka::Denik::~Denik() {
    for (Zaznam& z : zaznamy_)
        if (z.druh == Zaznam::kRadek) UvolnitRadek(z.radek);
    for (auto& p : pocty_)
        for (Radek& r : p.radky) UvolnitRadek(r);
}

std::size_t Tabulka::Denik::Pamet(const Tabulka& tabulka) const {
    std::size_t bajtu = sizeof(*this) + zaznamy_.capacity() * sizeof(Zaznam);
    for (const Zaznam& z : zaznamy_)
        if (z.druh == Zaznam::kRadek) bajtu += BajtyBloku(z.radek);
    for (const Prekryti& p : prekryti_)
        if (p.hodnoty) {
            bool sdilene = false;
            for (const Prekryti& q : tabulka.prekryti_) sdilene = sdilene || q.hodnoty == p.hodnoty;
            if (!sdilene) bajtu += p.hodnoty->Pamet() + (p.mapa ? p.mapa->capacity() * sizeof(std::uint32_t) : 0);
        }
    for (const auto& p : pocty_) {
        bajtu += p.radky.capacity() * sizeof(Radek);
        for (const Radek& r : p.radky) bajtu += BajtyBloku(r);
        for (const auto& m : p.mapy) bajtu += m.capacity() * sizeof(std::uint32_t);
    }
    for (const auto& b : bloky_)
        if (std::find(tabulka.bloky_.begin(), tabulka.bloky_.end(), b) == tabulka.bloky_.end()) bajtu += b->size();
    return bajtu;
}

std::size_t Tabulka::Denik::PocetPoPouziti(std::size_t nyni) const {
    // Undoing ends with the first change of the count, redoing with the last.
    const auto jePocet = [](const Zaznam& z) { return z.druh == Zaznam::kPocet; };
    if (!zpet_) {
        const auto z = std::find_if(zaznamy_.begin(), zaznamy_.end(), jePocet);
        return z == zaznamy_.end() ? nyni : z->r;
    }
    const auto z = std::find_if(zaznamy_.rbegin(), zaznamy_.rend(), jePocet);
    return z == zaznamy_.rend() ? nyni : z->r;
}

void Tabulka::BezDeniku() const {
    if (denik_) throw std::logic_error("a journal cannot record this change");
}

void Tabulka::ZahajitDenik(Denik& denik) {
    BezDeniku();
    denik.bloky_ = bloky_;  // rows put back may point into buffers the table lets go meanwhile
    denik_ = &denik;
}

void Tabulka::UkoncitDenik() {
    if (!denik_) return;
    // The room reserved ahead would otherwise stay with the undo step.
    auto& z = denik_->zaznamy_;
    if (z.capacity() > z.size() + z.size() / 8) z.shrink_to_fit();
    // Only the file buffers the rows it kept point into: a buffer held for nothing would stay
    // with the undo step after the table let it go.
    const auto vBloku = [](const Radek& r, const Buffer& b) {
        return !JeVlastni(r) && r.delka > 0 && r.data >= b.data() && r.data + r.delka <= b.data() + b.size();
    };
    std::erase_if(denik_->bloky_, [&](const std::shared_ptr<const Buffer>& b) {
        for (const Denik::Zaznam& e : z)
            if (e.druh == Denik::Zaznam::kRadek && vBloku(e.radek, *b)) return false;
        for (const Denik::Pocet& p : denik_->pocty_)
            for (const Radek& r : p.radky)
                if (vBloku(r, *b)) return false;
        return true;
    });
    denik_ = nullptr;
}

void Tabulka::MistoVDeniku(std::size_t kolik) {
    if (!denik_) return;
    auto& z = denik_->zaznamy_;
    if (z.capacity() - z.size() < kolik) z.reserve(std::max(z.size() + kolik, 2 * z.capacity()));
}

void Tabulka::OdlozitRadek(std::size_t r, Radek& radek) {
    if (!denik_) return UvolnitRadek(radek);
    Denik::Zaznam z{radek, static_cast<std::uint32_t>(r), Denik::Zaznam::kRadek, 0};
    denik_->zaznamy_.push_back(z);  // the share moves into the journal
    radek = Radek{};
}

void Tabulka::PustitHodnotu(std::size_t index, std::size_t r) {
    std::uint32_t& i = VlastniMapa(prekryti_[index])[r];
    if (denik_)
        denik_->zaznamy_.push_back(Denik::Zaznam{Radek{nullptr, i, 0}, static_cast<std::uint32_t>(r), Denik::Zaznam::kMapa,
                                                 static_cast<std::uint32_t>(index)});
    i = kBezPrekryti;
}

void Tabulka::ZmenitPocet(std::size_t pocet, std::vector<Radek>& ulozene, std::vector<std::vector<std::uint32_t>>& mapy) {
    std::vector<Radek>& radky = radky_.Zapis();
    ProKazdouMapu([](std::vector<std::uint32_t>&) {});
    const std::size_t n = radky.size();
    if (pocet < n) {
        mapy.resize(prekryti_.size());
        for (std::size_t m = 0; m < prekryti_.size(); ++m) mapy[m].assign(prekryti_[m].mapa->begin() + pocet, prekryti_[m].mapa->end());
        ulozene.assign(radky.begin() + pocet, radky.end());  // the shares move
        radky.resize(pocet);
        ProKazdouMapu([pocet](std::vector<std::uint32_t>& m) { m.resize(pocet); });
        return;
    }
    SRezervou(radky, pocet);
    ProKazdouMapu([](std::vector<std::uint32_t>&) {}, pocet);
    ulozene.resize(pocet - n);
    radky.insert(radky.end(), ulozene.begin(), ulozene.end());
    ulozene.clear();
    for (std::size_t m = 0; m < prekryti_.size(); ++m) {
        std::vector<std::uint32_t>& mapa = *prekryti_[m].mapa;
        if (m < mapy.size()) mapa.insert(mapa.end(), mapy[m].begin(), mapy[m].end());
        mapa.resize(pocet, kBezPrekryti);
    }
    mapy.clear();
}

void Tabulka::ZachytitRadek(std::size_t r, Denik& denik) const {
    KontrolaRadku(r);
    if (r == 0) throw std::invalid_argument("row 0 holds the field names");
    if (auto blok = BlokRadku(radky_[r])) denik.bloky_ = {std::move(blok)};
    denik.zaznamy_.reserve(1 + prekryti_.size());
    const auto radek = static_cast<std::uint32_t>(r);
    denik.zaznamy_.push_back(Denik::Zaznam{KopieRadku(radky_[r]), radek, Denik::Zaznam::kRadek, 0});
    for (std::size_t m = 0; m < prekryti_.size(); ++m)
        denik.zaznamy_.push_back(Denik::Zaznam{Radek{nullptr, prekryti_[m].Index(r), 0}, radek, Denik::Zaznam::kMapa,
                                               static_cast<std::uint32_t>(m)});
}

void Tabulka::Pouzit(Denik& d) {
    BezDeniku();
    // What can fail comes first, so that an undo fails whole or not at all: then the entries
    // only swap (a change of the row count, which only a paste records, aside).
    for (const auto& b : d.bloky_) PrevzitBlok(b);
    bool radky = false;
    std::size_t pridanych = 0;
    for (const Denik::Zaznam& z : d.zaznamy_) {
        radky = radky || z.druh == Denik::Zaznam::kRadek;
        pridanych += z.druh == Denik::Zaznam::kPrekryti;
    }
    if (radky) radky_.Zapis();
    ProKazdouMapu([](std::vector<std::uint32_t>&) {});
    for (Prekryti& p : d.prekryti_)
        if (p.hodnoty) VlastniMapa(p);
    prekryti_.reserve(prekryti_.size() + pridanych);
    const auto pouzit = [&](Denik::Zaznam& z) {
        switch (z.druh) {
        case Denik::Zaznam::kRadek: std::swap(radky_.Zapis()[z.r], z.radek); break;
        case Denik::Zaznam::kMapa: {
            std::swap(VlastniMapa(prekryti_[z.index])[z.r], z.radek.delka);
            break;
        }
        case Denik::Zaznam::kPrekryti: {
            Prekryti& bokem = d.prekryti_[z.r];
            if (!bokem.hodnoty) {  // the change added it
                bokem = std::move(prekryti_[z.index]);
                prekryti_.erase(prekryti_.begin() + z.index);
            } else if (z.index == prekryti_.size()) {
                prekryti_.push_back(std::move(bokem));
                bokem = {};
            } else {
                std::swap(prekryti_[z.index], bokem);
            }
            break;
        }
        case Denik::Zaznam::kPocet: {
            Denik::Pocet& p = d.pocty_[z.index];
            const auto pred = static_cast<std::uint32_t>(radky_.size());
            ZmenitPocet(z.r, p.radky, p.mapy);
            z.r = pred;
            break;
        }
        }
    };
    if (!d.zpet_) std::for_each(d.zaznamy_.rbegin(), d.zaznamy_.rend(), pouzit);
    else std::for_each(d.zaznamy_.begin(), d.zaznamy_.end(), pouzit);
    d.zpet_ = !d.zpet_;
}

// ---- pieces kept by undo steps ----

Tabulka::KusRadku::~KusRadku() {
    Tabulka::Radek r{radek_.data, radek_.delka, radek_.cislo};
    UvolnitRadek(r);
}

Tabulka::KusRadku::KusRadku(KusRadku&& jiny) noexcept
    : radek_(std::exchange(jiny.radek_, {})), vychozichNazvu_(jiny.vychozichNazvu_),
      nastavenyNazev_(std::move(jiny.nastavenyNazev_)), poli_(jiny.poli_), blok_(std::move(jiny.blok_)),
      prekryte_(std::move(jiny.prekryte_)) {}

Tabulka::KusRadku& Tabulka::KusRadku::operator=(KusRadku&& jiny) noexcept {
    if (this != &jiny) {
        Tabulka::Radek r{radek_.data, radek_.delka, radek_.cislo};
        UvolnitRadek(r);
        radek_ = std::exchange(jiny.radek_, {});
        vychozichNazvu_ = jiny.vychozichNazvu_;
        nastavenyNazev_ = std::move(jiny.nastavenyNazev_);
        poli_ = jiny.poli_;
        blok_ = std::move(jiny.blok_);
        prekryte_ = std::move(jiny.prekryte_);
    }
    return *this;
}

std::size_t Tabulka::KusRadku::Pamet() const {
    return sizeof(KusRadku) + nastavenyNazev_.capacity() / 8 +
           BajtyBloku(Tabulka::Radek{radek_.data, radek_.delka, radek_.cislo});
}

Tabulka::KusRadku Tabulka::VyjmoutRadek(std::size_t r) {
    BezDeniku();
    KontrolaRadku(r);
    if (r == 0) throw std::invalid_argument("row 0 holds the field names");
    if (radky_.size() <= 2) throw std::logic_error("the table keeps at least one record row");
    std::vector<Radek>& radky = radky_.Zapis();
    ProKazdouMapu([](std::vector<std::uint32_t>&) {});
    KusRadku kus;
    for (const Prekryti& p : prekryti_)
        if (const std::uint32_t i = p.Index(r); i != kBezPrekryti) kus.prekryte_.push_back({p.pole, p.hodnoty, i});
    const Radek& radek = radky[r];
    kus.blok_ = BlokRadku(radek);
    kus.radek_ = {radek.data, radek.delka, radek.cislo};
    radky.erase(radky.begin() + static_cast<std::ptrdiff_t>(r));
    ProKazdouMapu([r](std::vector<std::uint32_t>& m) { m.erase(m.begin() + static_cast<std::ptrdiff_t>(r)); });
    return kus;
}

void Tabulka::VratitRadek(std::size_t r, KusRadku kus) {
    BezDeniku();
    if (r > radky_.size() || r == 0) throw std::out_of_range("row index out of range");
    std::vector<Radek>& radky = radky_.Zapis();
    if (radky.size() == radky.capacity()) radky.reserve(2 * radky.size());
    ProKazdouMapu([](std::vector<std::uint32_t>&) {}, radky.size() + 1);
    PrevzitBlok(kus.blok_);
    radky.insert(radky.begin() + static_cast<std::ptrdiff_t>(r), Radek{kus.radek_.data, kus.radek_.delka, kus.radek_.cislo});
    kus.radek_ = {};
    ProKazdouMapu([r](std::vector<std::uint32_t>& m) { m.insert(m.begin() + static_cast<std::ptrdiff_t>(r), kBezPrekryti); });
    // Values kept apart go back into their maps; values the table no longer keeps apart (the
    // table changed meanwhile) into the row.
    std::vector<std::string_view> pole;
    for (const KusRadku::Prekryta& k : kus.prekryte_) {
        const auto p = std::find_if(prekryti_.begin(), prekryti_.end(), [&](const Prekryti& q) { return q.hodnoty == k.hodnoty; });
        if (p != prekryti_.end()) {
            (*p->mapa)[r] = k.index;
            continue;
        }
        if (pole.empty()) PoleRadku(r, 0, pole);
        if (k.pole >= pole.size()) pole.resize(k.pole + std::size_t{1});
        pole[k.pole] = k.hodnoty->Hodnota(k.index);
    }
    if (pole.empty()) return;
    Radek novy = VytvoritBlok(pole, radky[r].cislo);
    UvolnitRadek(radky[r]);
    radky[r] = novy;
}

Tabulka::KusRadku Tabulka::KopieNazvu() const {
    KusRadku kus;
    const Radek r = KopieRadku(radky_[0]);
    kus.radek_ = {r.data, r.delka, r.cislo};
    kus.vychozichNazvu_ = vychozichNazvu_;
    kus.nastavenyNazev_ = nastavenyNazev_;
    kus.poli_ = dalsiFyzPole_;
    kus.blok_ = BlokRadku(r);
    return kus;
}

void Tabulka::VratitNazvy(const KusRadku& nazvy) {
    BezDeniku();
    std::vector<Radek>& radky = radky_.Zapis();
    PrevzitBlok(nazvy.blok_);
    const Radek kus{nazvy.radek_.data, nazvy.radek_.delka, nazvy.radek_.cislo};
    // Fields added after the copy keep the names they have now (an undo of the names must not
    // take the name of a field added later, which its own redo brings back).
    Radek novy;
    if (PocetFyzPoli(radky[0]) > nazvy.poli_) {
        std::vector<std::string_view> pole, nyni;
        FyzPoleRadku(kus, nazvy.poli_, pole);
        pole.resize(nazvy.poli_);
        FyzPoleRadku(radky[0], 0, nyni);
        pole.insert(pole.end(), nyni.begin() + nazvy.poli_, nyni.end());
        novy = VytvoritBlok(pole, 0);
    } else {
        novy = KopieRadku(kus);
    }
    UvolnitRadek(radky[0]);
    radky[0] = novy;
    vychozichNazvu_ = nazvy.vychozichNazvu_;
    nastavenyNazev_ = nazvy.nastavenyNazev_;
    // Views handed out from the cache stay valid: it is only ever added to.
    if (vychozichNazvu_ > 0 && !kusyNazvu_) kusyNazvu_ = std::make_unique<KusyNazvu>();
}

std::uint32_t Tabulka::UlozenePole(std::size_t c) const {
    KontrolaSloupce(c);
    if (c == 0) throw std::invalid_argument("column 0 holds record numbers");
    return sloupce_[c];
}

void Tabulka::VratitSloupec(std::size_t c, std::uint32_t ulozene) {
    BezDeniku();
    if (c == 0 || c > sloupce_.size()) throw std::out_of_range("column index out of range");
    if (ulozene >= dalsiFyzPole_ || std::find(sloupce_.begin() + 1, sloupce_.end(), ulozene) != sloupce_.end())
        throw std::invalid_argument("not a removed column of this table");
    sloupce_.insert(sloupce_.begin() + static_cast<std::ptrdiff_t>(c), ulozene);
    PrepocitatIdentitu();
}

// The two top bits of a reference count serve as marks while PametMimo runs: a count never
// comes near 2^30 (each share is a row of some table or an undo step).
namespace {
constexpr std::uint32_t kVJine = 0x80000000u;
constexpr std::uint32_t kZapocten = 0x40000000u;
} // namespace

void Tabulka::OznacitBlok(const Radek& r, std::uint32_t znacka, bool nastavit) {
    if (!JeVlastni(r)) return;
    char* pamet = const_cast<char*>(r.data) - kPocitadlo;
    std::uint32_t odkazu;
    std::memcpy(&odkazu, pamet, sizeof odkazu);
    odkazu = nastavit ? (odkazu | znacka) : (odkazu & ~znacka);
    std::memcpy(pamet, &odkazu, sizeof odkazu);
}

bool Tabulka::MaZnacku(const Radek& r, std::uint32_t znacka) {
    if (!JeVlastni(r)) return false;
    std::uint32_t odkazu;
    std::memcpy(&odkazu, r.data - kPocitadlo, sizeof odkazu);
    return (odkazu & znacka) != 0;
}

std::size_t Tabulka::PametMimo(const Tabulka& jina) const {
    std::size_t bajtu = sizeof(Tabulka) + sloupce_.capacity() * sizeof(std::uint32_t) + nastavenyNazev_.capacity() / 8;
    if (!radky_.SdiliS(jina.radky_)) {
        bajtu += radky_.capacity() * sizeof(Radek);
        // Linear and without allocating: mark what the other table holds, count the unmarked
        // blocks once each, then take every mark off again.
        for (const Radek& r : jina.radky_) OznacitBlok(r, kVJine, true);
        for (const Radek& r : radky_)
            if (JeVlastni(r) && !MaZnacku(r, kVJine | kZapocten)) {
                bajtu += BajtyBloku(r);
                OznacitBlok(r, kZapocten, true);
            }
        for (const Radek& r : radky_) OznacitBlok(r, kZapocten, false);
        for (const Radek& r : jina.radky_) OznacitBlok(r, kVJine, false);
    }
    for (const auto& b : bloky_)
        if (std::find(jina.bloky_.begin(), jina.bloky_.end(), b) == jina.bloky_.end()) bajtu += b->size();
    bajtu += prekryti_.capacity() * sizeof(Prekryti);
    for (const Prekryti& p : prekryti_) {
        bool hodnoty = false, mapa = !p.mapa;  // no map: nothing to count
        for (const Prekryti& q : jina.prekryti_) {
            hodnoty = hodnoty || q.hodnoty == p.hodnoty;
            mapa = mapa || q.mapa == p.mapa;
        }
        if (!hodnoty) bajtu += p.hodnoty->Pamet();
        if (!mapa) bajtu += p.mapa->capacity() * sizeof(std::uint32_t);
    }
    return bajtu;
}

std::size_t Tabulka::PametHodnotMimo(std::size_t c) const {
    KontrolaSloupce(c);
    std::size_t bajtu = 0;
    for (const Prekryti& p : prekryti_)
        if (c == 0 || p.pole == sloupce_[c])
            bajtu += p.hodnoty->Pamet() + (p.mapa ? p.mapa->capacity() * sizeof(std::uint32_t) : 0);
    return bajtu;
}

std::shared_ptr<const Buffer> Tabulka::BlokRadku(const Radek& r) const {
    if (JeVlastni(r) || r.delka == 0) return nullptr;
    for (const auto& b : bloky_)
        if (r.data >= b->data() && r.data + r.delka <= b->data() + b->size()) return b;
    return nullptr;
}

void Tabulka::PrevzitBlok(const std::shared_ptr<const Buffer>& blok) {
    if (blok && std::find(bloky_.begin(), bloky_.end(), blok) == bloky_.end()) bloky_.push_back(blok);
}

void Tabulka::PustitNepouziteBloky() {
    if (bloky_.empty()) return;
    std::vector<bool> pouzit(bloky_.size());
    std::size_t zbyva = bloky_.size();
    for (const Radek& r : radky_) {
        if (JeVlastni(r) || r.delka == 0) continue;
        for (std::size_t i = 0; i < bloky_.size(); ++i)
            if (!pouzit[i] && r.data >= bloky_[i]->data() && r.data + r.delka <= bloky_[i]->data() + bloky_[i]->size()) {
                pouzit[i] = true;
                --zbyva;
            }
        if (zbyva == 0) return;
    }
    for (std::size_t i = bloky_.size(); i-- > 0;)
        if (!pouzit[i]) bloky_.erase(bloky_.begin() + static_cast<std::ptrdiff_t>(i));
}

// ---- cells ----

void Tabulka::KontrolaRadku(std::size_t r) const {
    if (r >= radky_.size()) throw std::out_of_range("row index out of range");
}

void Tabulka::KontrolaSloupce(std::size_t c) const {
    if (c >= sloupce_.size()) throw std::out_of_range("column index out of range");
}

std::string_view Tabulka::Pole(std::size_t c, std::size_t r) const {
    KontrolaRadku(r);
    KontrolaSloupce(c);
    if (c == 0) throw std::invalid_argument("column 0 holds record numbers: use Bunka");
    if (r == 0 && JeVychoziNazev(sloupce_[c])) return VychoziNazev(sloupce_[c]);
    return HodnotaPole(sloupce_[c], r);
}

std::string Tabulka::Bunka(std::size_t c, std::size_t r) const {
    if (c == 0) {
        KontrolaRadku(r);
        const std::uint32_t n = radky_[r].cislo;
        return n == 0 ? std::string() : std::to_string(n);
    }
    return std::string(Pole(c, r));
}

void Tabulka::NastavitBunku(std::size_t c, std::size_t r, std::string_view text) {
    KontrolaRadku(r);
    KontrolaSloupce(c);
    if (c == 0) {
        const std::uint32_t n = ZapsatCislo(text);
        if (r == 0 && n != 0) throw std::invalid_argument("cell (0, 0) stays empty");
        if (radky_[r].cislo != n) ZmenitCislo(r, n);
        return;
    }
    if (r == 0) BezDeniku();
    const std::uint32_t f = sloupce_[c];
    if (r == 0) OznacitNastaveny(f);
    // A value kept apart: the row takes the new one and the map lets go of it.
    std::size_t mapa = prekryti_.size();
    for (std::size_t m = 0; m < prekryti_.size(); ++m) {
        Prekryti& p = prekryti_[m];
        if (p.pole != f) continue;
        if (const std::uint32_t i = p.Index(r); i != kBezPrekryti) {
            if (p.hodnoty->Hodnota(i) == text) return;
            VlastniMapa(p);
            mapa = m;
        }
        break;
    }
    MistoVDeniku(2);
    const std::uint32_t n = PocetFyzPoli(radky_[r]);
    auto& pole = tPracovni;
    if (f < n || !text.empty()) {
        FyzPoleRadku(radky_[r], f + 1, pole);
        if (pole[f] != text) {
            pole[f] = text;
            // Build before freeing: `text` may point into this row.
            Radek& radek = radky_.Zapis()[r];
            Radek novy = VytvoritBlok(pole, radek.cislo);
            OdlozitRadek(r, radek);
            radek = novy;
        }
    }
    if (mapa < prekryti_.size()) PustitHodnotu(mapa, r);
}

void Tabulka::ZmenitCislo(std::size_t r, std::uint32_t cislo) {
    MistoVDeniku(1);
    Radek& radek = radky_.Zapis()[r];
    if (denik_) {
        Radek stary = KopieRadku(radek);
        OdlozitRadek(r, stary);
    }
    radek.cislo = cislo;
}

std::uint32_t Tabulka::CisloZaznamu(std::size_t r) const {
    KontrolaRadku(r);
    return radky_[r].cislo;
}

void Tabulka::NastavitCisloZaznamu(std::size_t r, std::uint32_t cislo) {
    KontrolaRadku(r);
    if (r == 0 && cislo != 0) throw std::invalid_argument("cell (0, 0) stays empty");
    if (radky_[r].cislo != cislo) ZmenitCislo(r, cislo);
}

void Tabulka::NacistRadek(std::size_t r, std::vector<std::string_view>& pole) const {
    KontrolaRadku(r);
    const std::size_t pocet = sloupce_.size() - 1;
    if (identita_) {
        PoleRadku(r, static_cast<std::uint32_t>(pocet), pole);
        pole.resize(pocet);
    } else {
        auto& fyz = tPracovni;
        PoleRadku(r, 0, fyz);
        pole.assign(pocet, std::string_view());
        for (std::size_t c = 1; c <= pocet; ++c)
            if (sloupce_[c] < fyz.size()) pole[c - 1] = fyz[sloupce_[c]];
    }
    if (r == 0 && vychozichNazvu_ > 0)
        for (std::size_t c = 1; c <= pocet; ++c)
            if (JeVychoziNazev(sloupce_[c])) pole[c - 1] = VychoziNazev(sloupce_[c]);
}

std::string_view Tabulka::BajtyRadku(std::size_t r) const {
    KontrolaRadku(r);
    const Radek& radek = radky_[r];
    if (!JeVlastni(radek)) return {radek.data, radek.delka};
    // [count][ends...][bytes]: the last end is the length of all the bytes.
    std::uint32_t n;
    std::memcpy(&n, radek.data, sizeof n);
    if (n == 0) return {};
    const char* konce = radek.data + sizeof(std::uint32_t);
    std::uint32_t bajtu;
    std::memcpy(&bajtu, konce + (n - 1) * sizeof(std::uint32_t), sizeof bajtu);
    return {konce + n * sizeof(std::uint32_t), bajtu};
}

void Tabulka::NastavitRadek(std::size_t r, std::span<const std::string_view> pole) {
    KontrolaRadku(r);
    std::uint32_t nejvic = 0;
    for (std::size_t c = 1; c < sloupce_.size(); ++c) nejvic = std::max(nejvic, sloupce_[c] + 1);
    std::vector<std::string_view> fyz(nejvic);
    for (std::size_t c = 1; c < sloupce_.size() && c - 1 < pole.size(); ++c) fyz[sloupce_[c]] = pole[c - 1];
    if (r == 0) BezDeniku();
    std::vector<Radek>& radky = radky_.Zapis();
    ProKazdouMapu([](std::vector<std::uint32_t>&) {});
    MistoVDeniku(1 + prekryti_.size());
    Radek novy = VytvoritBlok(fyz, radky[r].cislo);
    OdlozitRadek(r, radky[r]);
    radky[r] = novy;
    for (std::size_t m = 0; m < prekryti_.size(); ++m)
        if (prekryti_[m].Index(r) != kBezPrekryti) PustitHodnotu(m, r);
    if (r == 0) {  // every reachable field now has a set name
        vychozichNazvu_ = 0;
        nastavenyNazev_ = {};
    }
}

bool Tabulka::RadekPrazdny(std::size_t r) const {
    KontrolaRadku(r);
    auto& fyz = tPracovni;  // one pass over the row, not one per column
    PoleRadku(r, 0, fyz);
    for (std::size_t c = 1; c < sloupce_.size(); ++c) {
        if (sloupce_[c] < fyz.size() && !fyz[sloupce_[c]].empty()) return false;
        if (r == 0 && JeVychoziNazev(sloupce_[c])) return false;
    }
    return true;
}

// ---- rows ----

void Tabulka::NastavitPocetRadku(std::size_t pocet) {
    if (pocet < 2) throw std::invalid_argument("the table keeps at least 2 rows");
    if (pocet == radky_.size()) return;
    if (denik_) {
        MistoVDeniku(1);
        denik_->pocty_.emplace_back();
        Denik::Pocet& p = denik_->pocty_.back();
        const auto pred = static_cast<std::uint32_t>(radky_.size());
        ZmenitPocet(pocet, p.radky, p.mapy);
        denik_->zaznamy_.push_back(
            Denik::Zaznam{Radek{}, pred, Denik::Zaznam::kPocet, static_cast<std::uint32_t>(denik_->pocty_.size() - 1)});
        return;
    }
    std::vector<Radek>& radky = radky_.Zapis();
    SRezervou(radky, pocet);
    ProKazdouMapu([](std::vector<std::uint32_t>&) {}, pocet);
    for (std::size_t r = pocet; r < radky.size(); ++r) UvolnitRadek(radky[r]);
    radky.resize(pocet, Radek{});
    ProKazdouMapu([pocet](std::vector<std::uint32_t>& m) { m.resize(pocet, kBezPrekryti); });
}

void Tabulka::VlozitRadek(std::size_t r) {
    BezDeniku();
    if (r > radky_.size() || r == 0) throw std::out_of_range("row index out of range");
    std::vector<Radek>& radky = radky_.Zapis();
    if (radky.size() == radky.capacity()) radky.reserve(2 * radky.size());
    ProKazdouMapu([](std::vector<std::uint32_t>&) {}, radky.size() + 1);
    radky.insert(radky.begin() + static_cast<std::ptrdiff_t>(r), Radek{});
    ProKazdouMapu([r](std::vector<std::uint32_t>& m) { m.insert(m.begin() + static_cast<std::ptrdiff_t>(r), kBezPrekryti); });
}

void Tabulka::OdstranitRadek(std::size_t r) {
    BezDeniku();
    KontrolaRadku(r);
    if (r == 0) throw std::invalid_argument("row 0 holds the field names");
    if (radky_.size() <= 2) throw std::logic_error("the table keeps at least one record row");
    std::vector<Radek>& radky = radky_.Zapis();
    ProKazdouMapu([r](std::vector<std::uint32_t>& m) { m.erase(m.begin() + static_cast<std::ptrdiff_t>(r)); });
    UvolnitRadek(radky[r]);
    radky.erase(radky.begin() + static_cast<std::ptrdiff_t>(r));
}

void Tabulka::VymenitRadky(std::size_t a, std::size_t b) {
    BezDeniku();
    KontrolaRadku(a);
    KontrolaRadku(b);
    if (a == 0 || b == 0) UlozitVychoziNazvy();
    // The names row keeps no values apart: a record moving there takes its own along.
    if (a == 0) Zhmotnit(b);
    if (b == 0) Zhmotnit(a);
    if (a == b) return;
    std::vector<Radek>& radky = radky_.Zapis();
    ProKazdouMapu([a, b](std::vector<std::uint32_t>& m) { std::swap(m[a], m[b]); });
    std::swap(radky[a], radky[b]);
}

void Tabulka::PresunoutRadek(std::size_t z, std::size_t na) {
    BezDeniku();
    KontrolaRadku(z);
    KontrolaRadku(na);
    if (z == 0 || na == 0) UlozitVychoziNazvy();
    if (na == 0) Zhmotnit(z);
    if (z == 0 && na > 0) Zhmotnit(1);
    const auto presun = [z, na](auto& v) {
        auto zacatek = v.begin();
        if (z < na) std::rotate(zacatek + z, zacatek + z + 1, zacatek + na + 1);
        else if (z > na) std::rotate(zacatek + na, zacatek + z, zacatek + z + 1);
    };
    if (z == na) return;
    std::vector<Radek>& radky = radky_.Zapis();
    ProKazdouMapu(presun);
    presun(radky);
}

void Tabulka::KopirovatRadek(std::size_t z, std::size_t na) {
    BezDeniku();
    KontrolaRadku(z);
    KontrolaRadku(na);
    if (z == na) return;
    if (z == 0 || na == 0) UlozitVychoziNazvy();
    if (na == 0) Zhmotnit(z);
    std::vector<Radek>& radky = radky_.Zapis();
    ProKazdouMapu([](std::vector<std::uint32_t>&) {});
    Radek kopie = KopieRadku(radky[z]);
    UvolnitRadek(radky[na]);
    radky[na] = kopie;
    ProKazdouMapu([z, na](std::vector<std::uint32_t>& m) { m[na] = m[z]; });
}

void Tabulka::PreusporadatRadky(std::size_t prvni, std::span<const std::uint32_t> poradi) {
    BezDeniku();
    if (prvni > radky_.size() || poradi.size() > radky_.size() - prvni)
        throw std::out_of_range("row range out of range");
    if (prvni == 0 && !poradi.empty()) UlozitVychoziNazvy();
    std::vector<bool> videno(poradi.size());
    for (const std::uint32_t i : poradi) {
        if (i >= poradi.size() || videno[i]) throw std::invalid_argument("not a permutation");
        videno[i] = true;
    }
    if (prvni == 0 && !poradi.empty()) Zhmotnit(poradi[0]);
    // Gathered into new lists, the maps with their rows (in place it would take several times
    // as long: every move a jump). All are made before any is put in place, so a failure leaves
    // the table as it was. The list before may be kept by an undo step; if not, letting it go
    // takes its shares back.
    const std::size_t n = radky_.size();
    const auto zdroj = [&](std::size_t i) { return i >= prvni && i - prvni < poradi.size() ? prvni + poradi[i - prvni] : i; };
    std::vector<std::shared_ptr<std::vector<std::uint32_t>>> mapy(prekryti_.size());
    for (std::size_t m = 0; m < prekryti_.size(); ++m) {
        mapy[m] = std::make_shared<std::vector<std::uint32_t>>();
        SRezervou(*mapy[m], n);
        mapy[m]->resize(n);
        for (std::size_t i = 0; i < n; ++i) (*mapy[m])[i] = prekryti_[m].Index(zdroj(i));
    }
    auto nove = Radky::Novy(n);
    for (std::size_t i = 0; i < n; ++i) nove->v[i] = KopieRadku(radky_[zdroj(i)]);
    radky_.Nahradit(std::move(nove));
    for (std::size_t m = 0; m < prekryti_.size(); ++m) prekryti_[m].mapa = std::move(mapy[m]);
}

// ---- columns ----

void Tabulka::PrepocitatIdentitu() {
    identita_ = true;
    for (std::size_t c = 1; c < sloupce_.size(); ++c)
        if (sloupce_[c] != c - 1) {
            identita_ = false;
            return;
        }
}

void Tabulka::NastavitPocetSloupcu(std::size_t pocet) {
    BezDeniku();
    if (pocet < 2) throw std::invalid_argument("the table keeps at least 2 columns");
    if (pocet < sloupce_.size()) sloupce_.resize(pocet);
    while (sloupce_.size() < pocet) sloupce_.push_back(dalsiFyzPole_++);
    PrepocitatIdentitu();
}

void Tabulka::VlozitSloupec(std::size_t c) {
    BezDeniku();
    if (c == 0 || c > sloupce_.size()) throw std::out_of_range("column index out of range");
    sloupce_.insert(sloupce_.begin() + static_cast<std::ptrdiff_t>(c), dalsiFyzPole_++);
    PrepocitatIdentitu();
}

void Tabulka::OdstranitSloupec(std::size_t c) {
    BezDeniku();
    KontrolaSloupce(c);
    if (c == 0) throw std::invalid_argument("column 0 holds record numbers");
    if (sloupce_.size() <= 2) throw std::logic_error("the table keeps at least one field");
    // The stored field stays in rows read from the file until they are rewritten; it is never
    // reachable again because new columns take fresh field indexes.
    sloupce_.erase(sloupce_.begin() + static_cast<std::ptrdiff_t>(c));
    PrepocitatIdentitu();
}

void Tabulka::PresunoutSloupec(std::size_t z, std::size_t na) {
    BezDeniku();
    KontrolaSloupce(z);
    KontrolaSloupce(na);
    if (z == 0 || na == 0) throw std::invalid_argument("column 0 cannot be moved");
    auto zacatek = sloupce_.begin();
    if (z < na) std::rotate(zacatek + z, zacatek + z + 1, zacatek + na + 1);
    else if (z > na) std::rotate(zacatek + na, zacatek + z, zacatek + z + 1);
    PrepocitatIdentitu();
}

} // namespace tabulon
