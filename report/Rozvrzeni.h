#pragma once
// Layout: places the bands of a report down its pages without painting. Only positions are
// kept; texts are produced again when a page is drawn, so a long report costs little memory
// and a page can be drawn on demand.

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Sestava.h"
#include "TextHtml.h"
#include "Vyrazy.h"

namespace tabulon::report {

/// Horizontal gap between a memo's edge and its text.
inline constexpr double kMezeraTextu = 2.0;

/// Pages a layout may have: a report beyond this is a mistaken template, not a document.
inline constexpr int kNejviceStranek = 100000;

/// A layout that would pass its page limit; the message is Czech. The pages laid out so far
/// stay in the target.
class ChybaRozvrzeni : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One band printed on a page: `posun` is how much of its top went on earlier pages.
/// Consecutive records of a data band stacked right below each other with the same height,
/// edge and record range are kept as one run of `pocet` placements: the i-th is record
/// zaznam + i at y + i * vyska, its range od .. po + i. A million records thus cost a few
/// entries a page.
struct Umisteni {
    const Pas* pas = nullptr;
    int zaznam = -1;  // record of a data band, -1 for other bands
    int pocet = 1;    // placements in the run
    double y = 0;     // top on the page, report units
    double vyska = 0;
    double posun = 0;
    int od = -1, po = -1; // records an aggregate in this band runs over
    double x = 0;  // left edge from the left margin: a column of the page or of the band

    /// The i-th placement of the run, alone.
    Umisteni Clen(int i) const {
        Umisteni u = *this;
        u.pocet = 1;
        if (i == 0) return u;
        u.zaznam += i;
        u.y += i * vyska;
        u.po += i;
        return u;
    }
};
// One is kept for each placement of a band that is not part of a run: it stays this small.
static_assert(sizeof(Umisteni) <= 56);

struct PripravenaStranka {
    const Stranka* vzor = nullptr;
    std::vector<Umisteni> pasy;  // runs of placements, in placing order
    /// The height of a page that grows with what it holds (EndlessHeight), in report units;
    /// 0: its template's.
    double vyska = 0;
    double Vyska() const { return vyska > 0 ? vyska : vzor->Vyska(); }

    /// Calls f(const Umisteni&) for every placement, runs expanded, in placing order.
    template <typename F>
    void Projit(F&& f) const {
        for (const Umisteni& u : pasy) {
            if (u.pocet == 1) {
                f(u);
                continue;
            }
            for (int i = 0; i < u.pocet; ++i) f(u.Clen(i));
        }
    }
    /// Every placement, runs expanded.
    std::vector<Umisteni> Rozbalene() const {
        std::vector<Umisteni> v;
        Projit([&v](const Umisteni& u) { v.push_back(u); });
        return v;
    }
};

struct PromenneVyrazu;

/// A report laid out for output. It refers to the report, which must outlive it.
struct PripravenaSestava {
    const Sestava* sestava = nullptr;
    std::vector<PripravenaStranka> stranky;
    QDateTime cas;  // [Date] and [Time]
    /// Expressions that could not be evaluated while the pages were drawn, each message once.
    mutable QStringList varovani;
    /// The report's variables read once, on their first use.
    mutable std::shared_ptr<const PromenneVyrazu> promenneVyrazu;
    /// When set, told by an output after each page (pages done, pages in all); false stops the
    /// output, which then throws PrerusenyVystup and leaves no file.
    mutable std::function<bool(int hotovo, int celkem)> prubehVystupu;
    /// Tells prubehVystupu; throws PrerusenyVystup when it says stop.
    void HlasitVystup(int hotovo, int celkem) const;
    /// The pages where the page numbers start again, in order (a group header's or a page
    /// template's reset); the first page always.
    std::vector<int> zacatkyCislovani{0};
    /// A page's number from its run's start and the run's pages: [Page] and [TotalPages].
    std::pair<int, int> Cislovani(int stranka) const;
};

/// Keeps a warning found while the pages are drawn in `p.varovani`: once, and at most a hundred.
void VarovatVystup(const PripravenaSestava& p, const QString& text);

/// An output stopped by the user through PripravenaSestava::prubehVystupu.
class PrerusenyVystup : public std::runtime_error {
public:
    PrerusenyVystup() : std::runtime_error("Výstup sestavy byl přerušen.") {}
};

/// Lays the report out: title, page header, every record of each data band with its header,
/// footer and groups, summary, and the page footer at the bottom of every page (a hidden footer
/// takes no height). A group breaks where its condition's value changes; records are not
/// re-sorted. Throws
/// ChybaRozvrzeni past `nejviceStranek` pages (or as many bands as that many full pages hold).
PripravenaSestava Pripravit(const Sestava& sestava, const QDateTime& cas = QDateTime::currentDateTime(),
                            int nejviceStranek = kNejviceStranek);

/// Lays a report out in steps, so its first pages can be shown while the rest follows. The
/// pages so far are in the target; a page counts as finished once the next one is begun.
/// [TotalPages#] counts the pages laid out so far until the layout is done.
class PostupnaPriprava {
public:
    PostupnaPriprava(const Sestava& sestava, PripravenaSestava& cil,
                     const QDateTime& cas = QDateTime::currentDateTime(), int nejviceStranek = kNejviceStranek);
    ~PostupnaPriprava();
    PostupnaPriprava(const PostupnaPriprava&) = delete;
    PostupnaPriprava& operator=(const PostupnaPriprava&) = delete;
    /// Lays out about `zaznamu` more records; true when the whole report is laid out. Throws
    /// ChybaRozvrzeni past the page limit; the layout counts as done then.
    bool Pokracovat(long long zaznamu);
    bool Hotovo() const;
    /// Pages that will not change any more.
    int HotovychStranek() const;

private:
    struct Stav;
    const Sestava& sestava_;
    PripravenaSestava& cil_;
    std::unique_ptr<Stav> stav_;
};

/// A group header's condition, read once for a layout. A bare data field goes to the value
/// request as it is; any other expression is evaluated for the record. One that cannot be
/// evaluated is told once in `p.varovani` and keeps its last value, so the group stops breaking.
class PodminkaSkupiny {
public:
    explicit PodminkaSkupiny(const Pas& hlavicka);
    /// The condition's value for a record, as text.
    QString Text(const PripravenaSestava& p, int zaznam);
    /// Why the condition does not read, in Czech; empty when it does.
    QString Chyba() const { return pole_.isEmpty() && !selhala_ && !vyraz_.Platny() ? vyraz_.Chyba() : QString(); }

private:
    const Pas* pas_;
    QString pole_;
    PripravenyVyraz vyraz_;
    bool selhala_ = false;
    QString posledni_;
};

/// A memo's text with its expressions replaced. With the memo, its display format applies and
/// what cannot be evaluated is reported in `p.varovani`; aggregates run over the records of
/// the placement, else over all records of their band.
QString RozvinoutText(const PripravenaSestava& p, const QString& text, int zaznam, int stranka,
                      const Memo* memo = nullptr, const Umisteni* umisteni = nullptr);

/// A memo's text of HTML tags with its expressions replaced: the plain text RozvinoutText
/// gives, with the styles of its stretches.
TextHtml RozvinoutHtml(const PripravenaSestava& p, const Memo& memo, int zaznam, int stranka, const Umisteni* umisteni);

/// The lines a memo shows for a text, wrapped at its width when it wraps. A long text is
/// wrapped once and kept for the next calls (the lines are shared, not copied), so the pages
/// of a memo split over many pages cost only their own lines.
struct RadkyTextu {
    QStringList radky;
    double vyskaRadku = 0;
    double ascent = 0;
    double Vyska() const { return radky.size() * vyskaRadku; }
};
RadkyTextu RozdelitText(const Memo& memo, const QString& text);
/// The height of that text, measured without splitting a line that fits.
double VyskaTextu(const Memo& memo, const QString& text);

/// Height of a band for a record: its design height, or the bottom of its lowest object
/// when it grows with its content. Aggregates run over the records `od` .. `po` the band is
/// placed with, over all records of their band when there is no range.
double VyskaPasu(const PripravenaSestava& p, const Pas& pas, int zaznam, int od = -1, int po = -1);

} // namespace tabulon::report
