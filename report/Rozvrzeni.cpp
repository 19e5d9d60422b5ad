#include "Rozvrzeni.h"
#include "Fr3.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace tabulon::report {

namespace {

// Room for rounding: a band that fits within this counts as fitting.
constexpr double kTolerance = 0.01;

QString Promenna(const PripravenaSestava& p, const QString& nazev, int zaznam, int stranka) {
    if (nazev.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0) return p.cas.date().toString(QStringLiteral("dd.MM.yyyy"));
    if (nazev.compare(QLatin1String("Time"), Qt::CaseInsensitive) == 0) return p.cas.time().toString(QStringLiteral("H:mm:ss"));
    auto je = [&nazev](const char* a, const char* b) {
        return nazev.compare(QLatin1String(a), Qt::CaseInsensitive) == 0 ||
               nazev.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
    };
    // Pages are never renumbered, so the logical and the physical numbers agree.
    if (je("Page#", "Page")) return QString::number(stranka + 1);
    if (je("TotalPages#", "TotalPages")) return QString::number(p.stranky.size());
    if (zaznam >= 0 && je("Line", "Line#")) return QString::number(zaznam + 1);
    if (p.sestava->hodnota) {
        const QVariant v = p.sestava->hodnota(nazev, zaznam);
        if (v.isValid()) return v.toString();
    }
    return {};
}

// Line height of the growing memos of a band: a split falls between lines.
double KrokDeleni(const Pas& pas) {
    double krok = 0;
    for (const auto& o : pas.objekty)
        if (const auto* m = dynamic_cast<const Memo*>(o.get()); m && m->viditelny && m->roste)
            krok = std::max(krok, QFontMetricsF(m->pismo).height());
    return krok;
}

// What a layout may still spend: pages, and band placements (bands of no height take no room,
// so the pages alone do not bound them).
struct Meze {
    int stranek = kNejviceStranek;
    long long umisteni = 0;
    explicit Meze(int n) : stranek(std::max(1, n)), umisteni(static_cast<long long>(stranek) * 200) {}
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
    Sazec(PripravenaSestava& p, const Stranka& s, Meze& meze) : p_(p), s_(s), meze_(meze), prvni_(p.stranky.size()) {
        for (const auto& pas : s.pasy) {
            if (!pas->viditelny) continue;
            if (pas->druh == DruhPasu::HlavickaStranky && !hlavicka_) hlavicka_ = pas.get();
            if (pas->druh == DruhPasu::PatickaStranky && !paticka_ && pas->vyska > 0) paticka_ = pas.get();
        }
        nahore_ = s.okrajNahore * kJednotekNaMm;
        dole_ = s.Vyska() - s.okrajDole * kJednotekNaMm;
        // A footer taller than the page leaves no room rather than a negative one.
        mez_ = std::max(nahore_, dole_ - (paticka_ ? paticka_->vyska : 0));
    }

    /// Lays out up to `rozpocet` more records (less what it spends); true when the page
    /// template is done.
    bool Krok(long long& rozpocet) {
        if (faze_ == 0) {
            // The report title comes first, above the first page header.
            NovaStranka(false);
            for (const auto& pas : s_.pasy)
                if (pas->viditelny && pas->druh == DruhPasu::TitulSestavy) Umistit(*pas, -1);
            if (p_.stranky.size() == prvni_ + 1) {
                PridatHlavicku();
                prazdna_ = y_;
            }
            faze_ = 1;
        }
        if (faze_ == 1) {
            for (; pas_ < s_.pasy.size(); ++pas_, zaznam_ = 0) {
                const Pas& pas = *s_.pasy[pas_];
                if (!pas.viditelny || pas.druh != DruhPasu::Data) continue;
                const ZdrojDat* zdroj = p_.sestava->NajitZdroj(pas.zdrojDat);
                const int pocet = zdroj ? zdroj->pocet : 0;
                for (; zaznam_ < pocet; ++zaznam_) {
                    if (rozpocet <= 0) return false;
                    --rozpocet;
                    Umistit(pas, zaznam_);
                }
            }
            faze_ = 2;
        }
        for (const auto& pas : s_.pasy)
            if (pas->viditelny && pas->druh == DruhPasu::Souhrn) Umistit(*pas, -1);
        DokoncitStranku();
        return true;
    }

private:
    // The footer goes on a page as the page is finished, so a finished page is whole.
    void DokoncitStranku() {
        if (paticka_ && p_.stranky.size() > prvni_) p_.stranky.back().pasy.push_back({paticka_, -1, mez_, paticka_->vyska, 0});
        // A finished page keeps no spare room: a long report holds many thousands of them.
        if (p_.stranky.size() > prvni_) p_.stranky.back().pasy.shrink_to_fit();
    }

    void PridatHlavicku() {
        if (!hlavicka_) return;
        const double h = VyskaPasu(p_, *hlavicka_, -1);
        Pridat(*hlavicka_, -1, std::min(h, mez_ - y_), 0);
    }

    void NovaStranka(bool sHlavickou = true, const Pas* pas = nullptr) {
        if (static_cast<long long>(p_.stranky.size()) >= meze_.stranek) PrilisStranek(meze_, pas);
        DokoncitStranku();
        p_.stranky.push_back({&s_, {}});
        y_ = nahore_;
        if (sHlavickou) PridatHlavicku();
        prazdna_ = y_;
    }

    void Pridat(const Pas& pas, int zaznam, double vyska, double posun) {
        if (--meze_.umisteni < 0) PrilisStranek(meze_, &pas);
        if (p_.stranky.back().pasy.size() >= kNejvicePasuNaStranku) PrilisPasu(pas);
        p_.stranky.back().pasy.push_back({&pas, zaznam, y_, vyska, posun});
        y_ += vyska;
    }

    void Umistit(const Pas& pas, int zaznam) {
        double h = VyskaPasu(p_, pas, zaznam);
        if (std::isnan(h) || h < 0) h = 0;
        if (h <= mez_ - y_ + kTolerance) {
            Pridat(pas, zaznam, h, 0);
            return;
        }
        if (pas.lzeDelit) {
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
                    Pridat(pas, zaznam, kus, posun);
                    // A share lost in rounding against a huge offset would repeat the page.
                    if (posun + kus <= posun) PrilisStranek(meze_, &pas);
                    posun += kus;
                }
                NovaStranka(true, &pas);
            }
            Pridat(pas, zaznam, h - posun, posun);
            return;
        }
        if (y_ > prazdna_ + kTolerance) NovaStranka(true, &pas);
        if (mez_ - y_ <= kTolerance) NeniMisto(pas);
        // Taller than a whole page and not splittable: it is cut at the page end.
        Pridat(pas, zaznam, std::min(h, mez_ - y_), 0);
    }

    PripravenaSestava& p_;
    const Stranka& s_;
    Meze& meze_;
    const Pas* hlavicka_ = nullptr;
    const Pas* paticka_ = nullptr;
    std::size_t prvni_;  // first page of this page template
    double nahore_ = 0, dole_ = 0, mez_ = 0, y_ = 0, prazdna_ = 0;
    int faze_ = 0;  // 0 not started, 1 data bands, 2 done
    std::size_t pas_ = 0;
    int zaznam_ = 0;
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

} // namespace

QString RozvinoutText(const PripravenaSestava& p, const QString& text, int zaznam, int stranka) {
    if (!text.contains(QLatin1Char('['))) return text;
    // One expression alone: its value as it is, shared rather than copied.
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')) && text.count(QLatin1Char('[')) == 1 &&
        text.count(QLatin1Char(']')) == 1)
        return Promenna(p, text.mid(1, text.size() - 2).trimmed(), zaznam, stranka);
    QString vysledek;
    vysledek.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype otevreni = text.indexOf(QLatin1Char('['), i);
        if (otevreni < 0) break;
        const qsizetype zavreni = text.indexOf(QLatin1Char(']'), otevreni + 1);
        if (zavreni < 0) break;
        vysledek += QStringView(text).mid(i, otevreni - i);
        vysledek += Promenna(p, text.mid(otevreni + 1, zavreni - otevreni - 1).trimmed(), zaznam, stranka);
        i = zavreni + 1;
    }
    vysledek += QStringView(text).mid(i);
    return vysledek;
}

namespace {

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

} // namespace

RadkyTextu RozdelitText(const Memo& memo, const QString& text) {
    if (text.size() < kDlouhyText) return Zalomit(memo, text);
    thread_local PametRadku pamet;
    const QString pismo = memo.pismo.key();
    if (const RadkyTextu* r = pamet.Najit(pismo, memo.sirka, memo.zalamovat, text)) return *r;
    RadkyTextu r = Zalomit(memo, text);
    pamet.Pridat(pismo, memo.sirka, memo.zalamovat, text, r);
    return r;
}

namespace {

RadkyTextu Zalomit(const Memo& memo, const QString& text) {
    const QFontMetricsF metriky(memo.pismo);
    RadkyTextu r;
    r.vyskaRadku = metriky.height();
    r.ascent = metriky.ascent();
    const double sirka = std::max(1.0, memo.sirka - 2 * kMezeraTextu);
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
    if (!text.contains(QLatin1Char('\n'))) {
        const QFontMetricsF metriky(memo.pismo);
        if (!memo.zalamovat || VejdeSe(memo, metriky, text, std::max(1.0, memo.sirka - 2 * kMezeraTextu)))
            return metriky.height();
    }
    return RozdelitText(memo, text).Vyska();
}

double VyskaPasu(const PripravenaSestava& p, const Pas& pas, int zaznam) {
    if (!pas.roste) return pas.vyska;
    double dolni = 0;
    bool nejaky = false;
    for (const auto& o : pas.objekty) {
        if (!o->viditelny) continue;
        nejaky = true;
        double vyska = o->vyska;
        if (const auto* m = dynamic_cast<const Memo*>(o.get()); m && m->roste)
            vyska = std::max(vyska, VyskaTextu(*m, RozvinoutText(p, m->text, zaznam, 0)));
        dolni = std::max(dolni, o->nahore + vyska);
    }
    return nejaky ? dolni : pas.vyska;
}

struct PostupnaPriprava::Stav {
    explicit Stav(int nejviceStranek) : meze(nejviceStranek) {}
    Meze meze;
    std::size_t vzor = 0;
    std::unique_ptr<Sazec> sazec;
};

PostupnaPriprava::PostupnaPriprava(const Sestava& sestava, PripravenaSestava& cil, const QDateTime& cas,
                                   int nejviceStranek)
    : sestava_(sestava), cil_(cil), stav_(std::make_unique<Stav>(nejviceStranek)) {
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
            if (!stav_->sazec) stav_->sazec = std::make_unique<Sazec>(cil_, *sestava_.stranky[stav_->vzor], stav_->meze);
            if (!stav_->sazec->Krok(zaznamu)) return false;
            stav_->sazec.reset();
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
