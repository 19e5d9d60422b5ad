#pragma once
// A report laid out for output: the placements of its bands page by page, and what an output
// of it reports. Expressions read it; the layout makes it.

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Sestava.h"

namespace tabulon::report {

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

} // namespace tabulon::report
