#include "Rozvrzeni.h"
#include "Fr3.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QRegularExpression>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <algorithm>
#include <limits>
#include <memory>

namespace tabulon::report {

namespace {

// Room for rounding: a band that fits within this counts as fitting.
constexpr double kTolerance = 0.01;

// Line height of the growing memos of a band: a split falls between lines.
double KrokDeleni(const Pas& pas) {
    double krok = 0;
    for (const auto& o : pas.objekty)
        if (const auto* m = dynamic_cast<const Memo*>(o.get()); m && m->viditelny && m->roste)
            krok = std::max(krok, QFontMetricsF(m->pismo).height() + m->radkovani);
    return krok;
}

// What a layout may still spend: pages, and band placements (bands of no height take no room,
// so the pages alone do not bound them).
struct Meze {
    int stranek = kNejviceStranek;
    long long umisteni = 0;
    explicit Meze(long long n)
        : stranek(static_cast<int>(std::clamp<long long>(n, 1, std::numeric_limits<int>::max()))),
          umisteni(static_cast<long long>(stranek) * 200) {}
};

[[noreturn]] void PrilisStranek(const Meze& meze, const Pas* pas) {
    std::string text = "Sestava by měla více než " + QLocale(QLocale::Czech).toString(meze.stranek).toStdString() + " stran";
    if (pas && !pas->jmeno.isEmpty()) text += " (pás „" + TextDoZpravy(pas->jmeno).toStdString() + "“ je příliš vysoký nebo má příliš mnoho záznamů)";
    throw ChybaRozvrzeni(text + "; předloha sestavy je chybná.");
}

// Bands of no height never fill a page; no real page holds this many.
constexpr std::size_t kNejvicePasuNaStranku = 5000;

[[noreturn]] void PrilisPasu(const Pas& pas) {
    throw ChybaRozvrzeni("Na stránce by bylo více než " +
                         QLocale(QLocale::Czech).toString(static_cast<int>(kNejvicePasuNaStranku)).toStdString() +
                         " pásů (pás „" + TextDoZpravy(pas.jmeno).toStdString() +
                         "“ nemá výšku); předloha sestavy je chybná.");
}

[[noreturn]] void NeniMisto(const Pas& pas) {
    throw ChybaRozvrzeni("Na stránce nezbývá pro pás „" + TextDoZpravy(pas.jmeno).toStdString() +
                         "“ žádné místo (hlavička nebo patička stránky je příliš vysoká); předloha sestavy je chybná.");
}

class Sazec {
public:
    Sazec(PripravenaSestava& p, const Stranka& s, Meze& meze, int zaznamStranky = -1)
        : p_(p), s_(s), meze_(meze), prvni_(p.stranky.size()), zaznamStranky_(zaznamStranky) {
        for (const auto& pas : s.pasy) {
            if (!pas->viditelny) continue;
            if (pas->druh == DruhPasu::HlavickaStranky && !hlavicka_) hlavicka_ = pas.get();
            if (pas->druh == DruhPasu::PatickaStranky && !paticka_ && pas->vyska > 0) paticka_ = pas.get();
            if (pas->druh == DruhPasu::NaStrance && !naStrance_) naStrance_ = pas.get();
        }
        nahore_ = s.okrajNahore * kJednotekNaMm;
        dole_ = (s.nekonecna ? std::max(s.Vyska(), Stranka::kNejvyssiNekonecna * kJednotekNaMm) : s.Vyska()) - s.okrajDole * kJednotekNaMm;
        sirkaTisku_ = s.Sirka() - (s.okrajVlevo + s.okrajVpravo) * kJednotekNaMm;
        // A footer taller than the page leaves no room rather than a negative one.
        mez_ = std::max(nahore_, dole_ - (paticka_ ? paticka_->vyska : 0));
    }

    /// Lays out up to `rozpocet` more records (less what it spends); true when the page
    /// template is done.
    bool Krok(long long& rozpocet) {
        if (faze_ == 0) {
            // The report title comes first, above the first page header unless the page
            // puts it below.
            NovaStranka(false);
            if (!s_.titulPredHlavickou) PridatHlavicku();
            for (const auto& pas : s_.pasy)
                if (pas->viditelny && pas->druh == DruhPasu::TitulSestavy) Umistit(*pas, zaznamStranky_);
            if (s_.titulPredHlavickou && p_.stranky.size() == prvni_ + 1) PridatHlavicku();
            if (p_.stranky.size() == prvni_ + 1) prazdna_ = y_;
            ZacitSloupce();
            faze_ = 1;
        }
        if (faze_ == 1) {
            for (; pas_ < s_.pasy.size(); ++pas_, zaznam_ = 0) {
                const Pas& pas = *s_.pasy[pas_];
                if (!pas.viditelny || pas.druh != DruhPasu::Data) continue;
                const int pocet = Pocet(pas);
                if (pocet <= 0) continue;
                if (zaznam_ == 0 && !zahajen_) Zahajit(pas, pocet);
                for (; zaznam_ < pocet; ++zaznam_) {
                    if (rozpocet <= 0) return false;
                    --rozpocet;
                    Zaznam(pas, zaznam_, pocet);
                }
                Ukoncit(pas, pocet);
            }
            faze_ = 2;
        }
        for (const auto& pas : s_.pasy) {
            if (!pas->viditelny || pas->druh != DruhPasu::Souhrn) continue;
            const int pocet = PrvniPocet();
            const int od = pocet > 0 ? 0 : -1;
            if (pas->dole && !s_.nekonecna) {
                const double h = VyskaPasu(p_, *pas, zaznamStranky_, od, pocet - 1);
                if (h > mez_ - y_ + kTolerance && y_ > prazdna_ + kTolerance) DalsiMisto(pas.get());
                y_ = std::max(y_, mez_ - h);
            }
            Umistit(*pas, zaznamStranky_, od, pocet - 1);
        }
        DokoncitStranku(true);
        return true;
    }

private:
    struct Opakovany {
        const Pas* pas = nullptr;
        int zaznam = -1, od = -1, po = -1;
    };

    int Pocet(const Pas& pas) const {
        const ZdrojDat* zdroj = p_.sestava->NajitZdroj(pas.zdrojDat);
        return zdroj ? zdroj->pocet : 0;
    }
    int PrvniPocet() const {
        for (const auto& pas : s_.pasy)
            if (pas->viditelny && pas->druh == DruhPasu::Data) return Pocet(*pas);
        return 0;
    }
    static bool Tisknout(const Pas* pas) { return pas && pas->viditelny; }

    // A data band begins: its header, and room for the whole band when it keeps together.
    void Zahajit(const Pas& pas, int pocet) {
        zahajen_ = true;
        const std::size_t skupin = pas.skupiny.size();
        zacatky_.assign(skupin, -1);
        hodnoty_.assign(skupin, QString());
        podminky_.clear();
        for (const Pas* hlavicka : pas.skupiny) podminky_.emplace_back(*hlavicka);
        opakovat_.assign(skupin + 1, Opakovany{});
        if (pas.pohromade) Pohromade(Tisknout(pas.hlavicka) ? pas.hlavicka : nullptr, -1, pas, 0, pocet - 1, pas.paticka);
        // The header with the first record (its groups' headers between them).
        if (pas.sHlavickou && Tisknout(pas.hlavicka) && pocet > 0) {
            double vyska = VyskaPasu(p_, *pas.hlavicka, -1, 0, pocet - 1) + VyskaPasu(p_, pas, 0, 0, 0);
            for (const Pas* h : pas.skupiny) vyska += Tisknout(h) ? VyskaPasu(p_, *h, 0, 0, 0) : 0;
            DrzetSpolu(vyska, *pas.hlavicka);
        }
        if (Tisknout(pas.hlavicka)) {
            Umistit(*pas.hlavicka, -1, 0, pocet - 1);
            if (pas.hlavicka->znovuNaStrance) opakovat_[0] = {pas.hlavicka, -1, 0, pocet - 1};
        }
    }

    void Zaznam(const Pas& pas, int zaznam, int pocet) {
        const std::size_t skupin = pas.skupiny.size();
        std::size_t zlom = zaznam == 0 ? 0 : skupin;
        for (std::size_t i = 0; i < skupin && zlom == skupin; ++i)
            if (podminky_[i].Text(p_, zaznam) != hodnoty_[i]) zlom = i;
        if (zaznam > 0) ZavritSkupiny(pas, zlom, zaznam - 1);
        for (std::size_t i = zlom; i < skupin; ++i) OtevritSkupinu(pas, i, zaznam, pocet);
        // The last record with the footer (its groups' footers between them).
        if (pas.sPatickou && zaznam == pocet - 1 && Tisknout(pas.paticka) && pas.sloupcu <= 1) {
            double vyska = VyskaPasu(p_, pas, zaznam, 0, zaznam) + VyskaPasu(p_, *pas.paticka, -1, 0, zaznam);
            for (const Pas* h : pas.skupiny) vyska += Tisknout(h->paticka) ? VyskaPasu(p_, *h->paticka, zaznam, 0, zaznam) : 0;
            DrzetSpolu(vyska, pas);
        }
        UmistitZaznam(pas, zaznam);
        if (pas.patickaPoKazdem && zaznam < pocet - 1 && Tisknout(pas.paticka)) Umistit(*pas.paticka, zaznam, zaznam, zaznam);
    }

    void Ukoncit(const Pas& pas, int pocet) {
        ZavritSkupiny(pas, 0, pocet - 1);
        if (Tisknout(pas.paticka)) {
            if (pas.patickaPoKazdem) Umistit(*pas.paticka, pocet - 1, pocet - 1, pocet - 1);
            else Umistit(*pas.paticka, -1, 0, pocet - 1);
        }
        opakovat_.clear();
        zahajen_ = false;
    }

    // A group begins at this record and runs while its value and those of the outer groups
    // stay the same.
    void OtevritSkupinu(const Pas& pas, std::size_t i, int zaznam, int pocet) {
        const Pas& hlavicka = *pas.skupiny[i];
        hodnoty_[i] = podminky_[i].Text(p_, zaznam);
        int konec = zaznam;
        while (konec + 1 < pocet) {
            bool stejne = true;
            for (std::size_t j = 0; j <= i && stejne; ++j)
                stejne = podminky_[j].Text(p_, konec + 1) == hodnoty_[j];
            if (!stejne) break;
            ++konec;
        }
        zacatky_[i] = zaznam;
        if (!hlavicka.viditelny) return;
        if (hlavicka.pohromade) Pohromade(&hlavicka, zaznam, pas, zaznam, konec, hlavicka.paticka);
        Umistit(hlavicka, zaznam, zaznam, konec);
        if (hlavicka.znovuNaStrance) opakovat_[i + 1] = {&hlavicka, zaznam, zaznam, konec};
    }

    // Footers of the groups from the innermost to level `od`, whose last record this is.
    void ZavritSkupiny(const Pas& pas, std::size_t od, int posledni) {
        for (std::size_t i = pas.skupiny.size(); i-- > od;) {
            const Pas* paticka = pas.skupiny[i]->paticka;
            if (Tisknout(paticka) && !(paticka->skrytJediny && zacatky_[i] == posledni))
                Umistit(*paticka, posledni, zacatky_[i], posledni);
            opakovat_[i + 1] = {};
        }
    }

    // What must stay together, `vyska` tall, starts on the next page or column when it would not
    // fit the rest of this one but fits a whole one.
    void DrzetSpolu(double vyska, const Pas& pas) {
        if (vyska <= mez_ - prazdna_ + kTolerance && vyska > mez_ - y_ + kTolerance && y_ > prazdna_ + kTolerance) DalsiMisto(&pas);
    }

    // A band with its header and footer goes to a new page when it does not fit the rest of
    // this one but fits an empty page; measuring stops once it passes a page. Each band is
    // measured over the records it will be placed with: the header and the footer over the
    // whole range, a record from the range's start up to itself.
    void Pohromade(const Pas* hlavicka, int zaznamHlavicky, const Pas& data, int od, int po, const Pas* paticka) {
        const double stranka = mez_ - prazdna_;
        double vyska = hlavicka ? VyskaPasu(p_, *hlavicka, zaznamHlavicky, od, po) : 0;
        if (Tisknout(paticka)) vyska += VyskaPasu(p_, *paticka, zaznamHlavicky < 0 ? -1 : po, od, po);
        const int krok = std::max(1, data.sloupcu);
        for (int z = od; z <= po && vyska <= stranka + kTolerance; z += krok) vyska += VyskaPasu(p_, data, z, od, z);
        DrzetSpolu(vyska, hlavicka ? *hlavicka : data);
    }

    // A record of a data band of several columns goes beside the previous one while the row
    // has room, its child bands below it in its column; the row is as tall as its tallest
    // column.
    void UmistitZaznam(const Pas& pas, int zaznam) {
        // A record's expressions count from its innermost group's first record ([Line], a
        // running total) up to itself.
        const int od = pas.skupiny.empty() ? 0 : std::max(0, zacatky_[pas.skupiny.size() - 1]);
        if (pas.sloupcu <= 1) {
            Umistit(pas, zaznam, od, zaznam);
            return;
        }
        const double krok = pas.sirkaSloupce > 0 ? pas.sirkaSloupce + pas.mezeraSloupcu : sirkaTisku_ / pas.sloupcu;
        if (radekPas_ == &pas && sloupec_ > 0 && sloupec_ < pas.sloupcu) {
            const double dolni = y_;
            y_ = radekY_;
            int hloubka = 0;
            for (const Pas* q = &pas; Tisknout(q) && ++hloubka <= 101; q = q->potomek) {
                double h = VyskaPasu(p_, *q, zaznam, od, zaznam);
                if (std::isnan(h) || h < 0) h = 0;
                // What passes the page end is cut there, as the row cannot move.
                Pridat(*q, zaznam, std::min(h, std::max(0.0, mez_ - y_)), 0, od, zaznam, x_ + sloupec_ * krok);
            }
            y_ = std::max(dolni, y_);
            ++sloupec_;
            return;
        }
        sloupec_ = 0;
        // A label with its children starts its row where they fit together: split up, the
        // row's other labels would lose their places on the sheet.
        if (Tisknout(pas.potomek)) {
            double stoh = 0;
            int hloubka = 0;
            for (const Pas* q = &pas; Tisknout(q) && ++hloubka <= 101; q = q->potomek) {
                const double h = VyskaPasu(p_, *q, zaznam, od, zaznam);
                if (!std::isnan(h) && h > 0) stoh += h;
            }
            if (stoh > mez_ - y_ + kTolerance && y_ > prazdna_ + kTolerance && stoh <= mez_ - prazdna_ + kTolerance)
                DalsiMisto(&pas);
        }
        UmistitPas(pas, zaznam, od, zaznam);
        radekPas_ = &pas;
        radekY_ = posledniY_;
        const std::size_t stranka = p_.stranky.size(), sloupecStranky = sloupecStranky_;
        UmistitPotomky(pas, zaznam, od, zaznam);
        // Children that went on to the next page or column leave no row to join there.
        sloupec_ = stranka == p_.stranky.size() && sloupecStranky == sloupecStranky_ ? 1 : pas.sloupcu;
    }

    // The footer goes on a page as the page is finished, so a finished page is whole.
    void DokoncitStranku(bool posledni) {
        if (p_.stranky.size() <= prvni_) return;
        const bool prvni = p_.stranky.size() == prvni_ + 1;
        PripravenaStranka& stranka = p_.stranky.back();
        double paticka = mez_;
        if (s_.nekonecna) {
            // The page ends below the lowest band, the footer right under it.
            double dno = nahore_;
            for (const Umisteni& u : stranka.pasy) dno = std::max(dno, u.y + u.pocet * u.vyska - u.posun);
            paticka = std::min(mez_, dno);
            stranka.vyska = std::max(s_.Vyska(), paticka + (paticka_ ? paticka_->vyska : 0) + s_.okrajDole * kJednotekNaMm);
        }
        if (paticka_ && !(prvni && !paticka_->naPrvniStrance) && !(posledni && !paticka_->naPosledniStrance))
            stranka.pasy.push_back({paticka_, zaznamStranky_, 1, paticka, paticka_->vyska, 0});
        // A finished page keeps no spare room: a long report holds many thousands of them.
        p_.stranky.back().pasy.shrink_to_fit();
    }

    // The page header with its children; then, on a new page within a data band, the headers
    // printed again on every page, outer first.
    void PridatHlavicku(bool opakovat = false) {
        const bool prvni = p_.stranky.size() == prvni_ + 1;
        if (hlavicka_ && (!prvni || hlavicka_->naPrvniStrance))
            for (const Pas* q = hlavicka_; Tisknout(q); q = q->potomek)
                Pridat(*q, zaznamStranky_, std::min(VyskaPasu(p_, *q, zaznamStranky_), std::max(0.0, mez_ - y_)), 0);
        if (!opakovat) return;
        for (const Opakovany& o : opakovat_)
            if (o.pas)
                Pridat(*o.pas, o.zaznam, std::min(VyskaPasu(p_, *o.pas, o.zaznam, o.od, o.po), std::max(0.0, mez_ - y_)), 0,
                       o.od, o.po);
    }

    void NovaStranka(bool sHlavickou = true, const Pas* pas = nullptr) {
        if (static_cast<long long>(p_.stranky.size()) >= meze_.stranek) PrilisStranek(meze_, pas);
        DokoncitStranku(false);
        p_.stranky.push_back({&s_, {}});
        if (p_.stranky.size() == prvni_ + 1 && s_.noveCislovani) ZacitCislovani();
        if (naStrance_) p_.stranky.back().pasy.push_back({naStrance_, zaznamStranky_, 1, nahore_, naStrance_->vyska, 0});
        pasuNaStrance_ = 0;
        y_ = nahore_;
        x_ = 0;
        sloupecStranky_ = 0;
        sloupec_ = 0;
        if (sHlavickou) PridatHlavicku(true);
        prazdna_ = y_;
        horniSloupcu_ = y_;
    }

    // The page's columns begin below what is already on the page.
    void ZacitSloupce() { horniSloupcu_ = y_; }

    // The next column of a page of several, else a new page.
    void DalsiMisto(const Pas* pas) {
        if (sloupecStranky_ + 1 < s_.sloupce.size()) {
            x_ = s_.sloupce[++sloupecStranky_];
            y_ = prazdna_ = horniSloupcu_;
            sloupec_ = 0;
            return;
        }
        NovaStranka(true, pas);
    }

    void Pridat(const Pas& pas, int zaznam, double vyska, double posun, int od = -1, int po = -1, double x = -1) {
        if (--meze_.umisteni < 0) PrilisStranek(meze_, &pas);
        if (++pasuNaStrance_ > kNejvicePasuNaStranku) PrilisPasu(pas);
        if (x < 0) x = x_;
        posledniY_ = y_;
        std::vector<Umisteni>& pasy = p_.stranky.back().pasy;
        // The next record right below the previous one, alike in all but its record, joins
        // its run. The run's placements are computed from its top, and so is what follows.
        if (!pasy.empty() && zaznam >= 0 && posun == 0) {
            Umisteni& b = pasy.back();
            if (b.pas == &pas && b.posun == 0 && b.zaznam >= 0 && b.zaznam + b.pocet == zaznam && b.vyska == vyska &&
                b.x == x && b.od == od && b.po - b.zaznam == po - zaznam && b.pocet < std::numeric_limits<int>::max() &&
                b.y + b.pocet * b.vyska == y_) {
                ++b.pocet;
                y_ = b.y + b.pocet * b.vyska;
                return;
            }
        }
        Umisteni u{&pas, zaznam, 1, y_, vyska, posun, od, po};
        u.x = x;
        pasy.push_back(u);
        y_ += vyska;
    }

    // A band and the chain of its children, for the same record.
    void Umistit(const Pas& pas, int zaznam, int od = -1, int po = -1) {
        sloupec_ = 0;
        if (pas.sPotomky && Tisknout(pas.potomek)) {
            double vyska = VyskaPasu(p_, pas, zaznam, od, po);
            int hloubka = 0;
            for (const Pas* q = pas.potomek; Tisknout(q) && ++hloubka <= 100; q = q->potomek) vyska += VyskaPasu(p_, *q, zaznam, od, po);
            DrzetSpolu(vyska, pas);
        }
        UmistitPas(pas, zaznam, od, po);
        UmistitPotomky(pas, zaznam, od, po);
    }

    void UmistitPotomky(const Pas& pas, int zaznam, int od, int po) {
        int hloubka = 0;
        for (const Pas* q = pas.potomek; Tisknout(q) && ++hloubka <= 100; q = q->potomek) UmistitPas(*q, zaznam, od, po);
    }

    // The page being filled starts the page numbers again.
    void ZacitCislovani() {
        const int stranka = static_cast<int>(p_.stranky.size()) - 1;
        if (stranka > p_.zacatkyCislovani.back()) p_.zacatkyCislovani.push_back(stranka);
    }

    void UmistitPas(const Pas& pas, int zaznam, int od, int po) {
        // The first group or record stays under its band's header.
        const bool prvniVPasu = zaznam == 0 && (pas.druh == DruhPasu::HlavickaSkupiny || pas.druh == DruhPasu::Data);
        if (pas.naNovouStranku && !prvniVPasu && y_ > prazdna_ + kTolerance) NovaStranka(true, &pas);
        double h = VyskaPasu(p_, pas, zaznam, od, po);
        if (std::isnan(h) || h < 0) h = 0;
        // The numbers start again on the page the band begins on.
        if (h <= mez_ - y_ + kTolerance) {
            if (pas.noveCislovani) ZacitCislovani();
            Pridat(pas, zaznam, h, 0, od, po);
            return;
        }
        if (pas.lzeDelit) {
            if (pas.noveCislovani) ZacitCislovani();
            const double krok = KrokDeleni(pas);
            // A band that needs more pages than are left fails now, not after filling them.
            const double naStranku = mez_ - nahore_;
            if (naStranku > kTolerance &&
                h / naStranku > static_cast<double>(meze_.stranek) - static_cast<double>(p_.stranky.size()) + 1)
                PrilisStranek(meze_, &pas);
            double posun = 0;
            while (h - posun > mez_ - y_ + kTolerance) {
                if (y_ == prazdna_ && mez_ - y_ <= kTolerance) NeniMisto(pas);  // no room on any page
                double kus = mez_ - y_;
                if (krok > 0) kus = std::floor((kus + kTolerance) / krok) * krok;
                // Not even one line fits an empty page: what fits is placed and the rest goes
                // on, so every page takes its share.
                if (kus <= 0 && y_ == prazdna_) kus = mez_ - y_;
                if (kus > 0) {
                    Pridat(pas, zaznam, kus, posun, od, po);
                    // A share lost in rounding against a huge offset would repeat the page.
                    if (posun + kus <= posun) PrilisStranek(meze_, &pas);
                    posun += kus;
                }
                DalsiMisto(&pas);
            }
            Pridat(pas, zaznam, h - posun, posun, od, po);
            return;
        }
        if (y_ > prazdna_ + kTolerance) DalsiMisto(&pas);
        if (mez_ - y_ <= kTolerance) NeniMisto(pas);
        if (pas.noveCislovani) ZacitCislovani();
        // Taller than a whole page and not splittable: it is cut at the page end.
        Pridat(pas, zaznam, std::min(h, mez_ - y_), 0, od, po);
    }

    PripravenaSestava& p_;
    const Stranka& s_;
    Meze& meze_;
    std::size_t prvni_;  // first page of this page template
    // The record a page of a data set prints for, read by its bands other than data bands.
    const int zaznamStranky_;
    const Pas* hlavicka_ = nullptr;
    const Pas* paticka_ = nullptr;
    const Pas* naStrance_ = nullptr;  // the objects placed on the page outside any band
    double nahore_ = 0, dole_ = 0, mez_ = 0, y_ = 0, prazdna_ = 0, sirkaTisku_ = 0;
    int faze_ = 0;  // 0 not started, 1 data bands, 2 done
    std::size_t pas_ = 0;
    int zaznam_ = 0;
    // The data band under way: its groups' first records and values, the headers
    // printed again on a new page (its own header first).
    bool zahajen_ = false;
    std::vector<int> zacatky_;
    std::vector<QString> hodnoty_;
    std::vector<PodminkaSkupiny> podminky_;
    std::vector<Opakovany> opakovat_;
    // A row of a band of several columns: its top and the column of the next record.
    const Pas* radekPas_ = nullptr;
    double radekY_ = 0;
    int sloupec_ = 0;
    // The top of the band placed last, and the placements on the page (runs count each).
    double posledniY_ = 0;
    std::size_t pasuNaStrance_ = 0;
    // The page's columns: the current one, its left edge and the columns' top.
    std::size_t sloupecStranky_ = 0;
    double x_ = 0, horniSloupcu_ = 0;
};

// Character advances of the last font measured: summing them is far cheaper than shaping a
// line, and shaping only matters for lines close to the memo's width.
class SirkyZnaku {
public:
    /// The sum of the advances, or a sum beyond `mez` as soon as it passes it; -1 for a
    /// character outside the table.
    double Odhad(const QFont& pismo, const QString& text, double mez) {
        // Plain values, not a QFont: this outlives a Qt application the print library made.
        if (pismo.family() != rodina_ || pismo.pixelSize() != velikost_ || pismo.weight() != vaha_ ||
            pismo.italic() != kurziva_) {
            rodina_ = pismo.family();
            velikost_ = pismo.pixelSize();
            vaha_ = pismo.weight();
            kurziva_ = pismo.italic();
            sirky_.fill(-1);
        }
        const QFontMetricsF metriky(pismo);
        double soucet = 0;
        for (const QChar z : text) {
            const char16_t k = z.unicode();
            if (k >= sirky_.size()) return -1;
            if (sirky_[k] < 0) sirky_[k] = metriky.horizontalAdvance(z);
            soucet += sirky_[k];
            if (soucet > mez) return soucet;
        }
        return soucet;
    }

private:
    QString rodina_;
    int velikost_ = -1;
    int vaha_ = -1;
    bool kurziva_ = false;
    std::array<double, 0x180> sirky_{};  // Latin-1 and Latin Extended-A hold windows-1250
};

// True when one line of text fits the width. Kerning only narrows a line, so a sum of
// advances within the width fits; a fixed-pitch sum is exact; else the line is shaped.
bool VejdeSe(const Memo& memo, const QFontMetricsF& metriky, const QString& radek, double sirka) {
    thread_local SirkyZnaku sirky;
    // The sum stops soon past twice the width, which no kerning brings back.
    const double odhad = sirky.Odhad(memo.pismo, radek, 2 * sirka);
    if (odhad >= 0 && odhad <= sirka) return true;
    if (odhad > 2 * sirka || (odhad >= 0 && QFontInfo(memo.pismo).fixedPitch())) return false;
    return metriky.horizontalAdvance(radek) <= sirka;
}

// Texts of at least this many characters are wrapped once and kept.
constexpr qsizetype kDlouhyText = 2048;

// The last long texts wrapped: a memo split over many pages is drawn page by page, and each
// page would wrap the whole text again. Keyed by what the lines depend on; plain values, as
// this outlives a Qt application the print library made.
class PametRadku {
public:
    const RadkyTextu* Najit(const QString& pismo, double sirka, bool zalamovat, const QString& text) const {
        for (const Zaznam& z : zaznamy_) {
            if (z.sirka != sirka || z.zalamovat != zalamovat || z.text.size() != text.size()) continue;
            if ((z.text.constData() == text.constData() || z.text == text) && z.pismo == pismo) return &z.radky;
        }
        return nullptr;
    }
    void Pridat(const QString& pismo, double sirka, bool zalamovat, const QString& text, const RadkyTextu& radky) {
        zaznamy_[dalsi_] = {pismo, sirka, zalamovat, text, radky};
        dalsi_ = (dalsi_ + 1) % zaznamy_.size();
    }

private:
    struct Zaznam {
        QString pismo;
        double sirka = -1;
        bool zalamovat = false;
        QString text;
        RadkyTextu radky;
    };
    std::array<Zaznam, 8> zaznamy_{};
    std::size_t dalsi_ = 0;
};

RadkyTextu Zalomit(const Memo& memo, const QString& text);
void ZalomitOdstavec(const QFont& pismo, const QString& odstavec, double sirka, QStringList& radky);

// A memo whose tags make some of its text bold is wrapped as if all were: no bold stretch
// then passes the memo's edge.
Memo SirokePismo(const Memo& memo) {
    Memo m = memo;
    m.pismo.setBold(true);
    return m;
}

} // namespace

RadkyTextu RozdelitText(const Memo& memo, const QString& text) {
    if (memo.tucneZnacky && !memo.pismo.bold()) return RozdelitText(SirokePismo(memo), text);
    if (text.size() < kDlouhyText) return Zalomit(memo, text);
    thread_local PametRadku pamet;
    const QString pismo = memo.pismo.key() + QLatin1Char('/') + QString::number(memo.radkovani);
    const double sirka = memo.sirka - 2 * memo.mezeraX;
    if (const RadkyTextu* r = pamet.Najit(pismo, sirka, memo.zalamovat, text)) return *r;
    RadkyTextu r = Zalomit(memo, text);
    pamet.Pridat(pismo, sirka, memo.zalamovat, text, r);
    return r;
}

namespace {

RadkyTextu Zalomit(const Memo& memo, const QString& text) {
    const QFontMetricsF metriky(memo.pismo);
    RadkyTextu r;
    r.vyskaRadku = std::max(1.0, metriky.height() + memo.radkovani);
    r.ascent = metriky.ascent();
    const double sirka = std::max(1.0, memo.sirka - 2 * memo.mezeraX);
    for (const QString& odstavec : text.split(QLatin1Char('\n'))) {
        QString radek = odstavec;
        if (radek.endsWith(QLatin1Char('\r'))) radek.chop(1);
        // Most lines fit: measuring them is much cheaper than a text layout.
        if (!memo.zalamovat || VejdeSe(memo, metriky, radek, sirka)) {
            r.radky << radek;
            continue;
        }
        ZalomitOdstavec(memo.pismo, radek, sirka, r.radky);
    }
    return r;
}

// A text layout looks for a word's end from each line to the end of its text, so a long
// paragraph without blanks costs the square of its length. It is laid out in pieces instead:
// the lines of a piece are kept except its last, which may end only because the piece does,
// and the next piece starts there.
void ZalomitOdstavec(const QFont& pismo, const QString& odstavec, double sirka, QStringList& radky) {
    QTextOption volby;
    volby.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qsizetype zacatek = 0, kus = 4096;
    while (zacatek < odstavec.size()) {
        const bool posledni = odstavec.size() - zacatek <= kus;
        const QString cast = odstavec.mid(zacatek, posledni ? -1 : kus);
        QTextLayout sazba(cast, pismo);
        sazba.setTextOption(volby);
        sazba.beginLayout();
        std::vector<std::pair<qsizetype, qsizetype>> useky;
        for (QTextLine l = sazba.createLine(); l.isValid(); l = sazba.createLine()) {
            l.setLineWidth(sirka);
            useky.emplace_back(l.textStart(), l.textLength());
        }
        sazba.endLayout();
        if (posledni) {
            for (const auto& [od, delka] : useky) radky << cast.mid(od, delka);
            return;
        }
        if (useky.size() < 2) {
            kus *= 2;  // a line longer than the piece: a larger one
            continue;
        }
        useky.pop_back();
        for (const auto& [od, delka] : useky) radky << cast.mid(od, delka);
        zacatek += useky.back().first + useky.back().second;
    }
}

} // namespace

double VyskaTextu(const Memo& memo, const QString& text) {
    if (memo.tucneZnacky && !memo.pismo.bold()) return VyskaTextu(SirokePismo(memo), text);
    if (!text.contains(QLatin1Char('\n'))) {
        const QFontMetricsF metriky(memo.pismo);
        if (!memo.zalamovat || VejdeSe(memo, metriky, text, std::max(1.0, memo.sirka - 2 * memo.mezeraX)))
            return std::max(1.0, metriky.height() + memo.radkovani) + 2 * memo.mezeraY;
    }
    return RozdelitText(memo, text).Vyska() + 2 * memo.mezeraY;
}

double VyskaPasu(const PripravenaSestava& p, const Pas& pas, int zaznam, int od, int po) {
    if (!pas.roste) return pas.vyska;
    // The band as placed, so that its fields read the record and its aggregates run over the
    // records its drawing will.
    Umisteni u;
    u.pas = &pas;
    u.zaznam = zaznam;
    u.od = od;
    u.po = po;
    double dolni = 0;
    bool nejaky = false;
    for (const auto& o : pas.objekty) {
        if (!o->viditelny) continue;
        nejaky = true;
        double vyska = o->vyska;
        if (const auto* m = dynamic_cast<const Memo*>(o.get()); m && m->roste)
            vyska = std::max(vyska, VyskaTextu(*m, RozvinoutText(p, m->text, zaznam, 0, m, &u)));
        dolni = std::max(dolni, o->nahore + vyska);
    }
    return nejaky ? dolni : pas.vyska;
}

struct PostupnaPriprava::Stav {
    explicit Stav(long long nejviceStranek) : meze(nejviceStranek) {}
    Meze meze;
    std::size_t vzor = 0;
    int zaznam = 0;  // of a page template printed for each record
    std::unique_ptr<Sazec> sazec;
};

PostupnaPriprava::PostupnaPriprava(const Sestava& sestava, PripravenaSestava& cil, const QDateTime& cas,
                                   int nejviceStranek)
    : sestava_(sestava), cil_(cil),
      stav_(std::make_unique<Stav>(sestava.nejviceStranek > 0 ? sestava.nejviceStranek : nejviceStranek)) {
    cil_ = PripravenaSestava{};
    cil_.sestava = &sestava;
    cil_.cas = cas;
}

PostupnaPriprava::~PostupnaPriprava() = default;

bool PostupnaPriprava::Hotovo() const { return stav_->vzor >= sestava_.stranky.size(); }

int PostupnaPriprava::HotovychStranek() const {
    const int stranek = static_cast<int>(cil_.stranky.size());
    return Hotovo() ? stranek : std::max(0, stranek - 1);
}

bool PostupnaPriprava::Pokracovat(long long zaznamu) {
    try {
        while (!Hotovo()) {
            const Stranka& vzor = *sestava_.stranky[stav_->vzor];
            // A page of a data set prints once for each record, and once when there is none.
            const ZdrojDat* zdroj = vzor.zdrojDat.isEmpty() ? nullptr : sestava_.NajitZdroj(vzor.zdrojDat);
            const int pocet = zdroj ? zdroj->pocet : 0;
            if (!stav_->sazec) stav_->sazec = std::make_unique<Sazec>(cil_, vzor, stav_->meze, pocet > 0 ? stav_->zaznam : -1);
            if (!stav_->sazec->Krok(zaznamu)) return false;
            stav_->sazec.reset();
            if (++stav_->zaznam < pocet) {
                // Each record's pages count as a record laid out.
                if (--zaznamu <= 0) return false;
                continue;
            }
            stav_->zaznam = 0;
            ++stav_->vzor;
        }
    } catch (const ChybaRozvrzeni&) {
        stav_->sazec.reset();
        stav_->vzor = sestava_.stranky.size();
        throw;
    }
    return true;
}

PripravenaSestava Pripravit(const Sestava& sestava, const QDateTime& cas, int nejviceStranek) {
    PripravenaSestava p;
    PostupnaPriprava(sestava, p, cas, nejviceStranek).Pokracovat(std::numeric_limits<long long>::max());
    return p;
}

} // namespace tabulon::report
