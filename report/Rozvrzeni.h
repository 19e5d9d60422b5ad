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

#include "Priprava.h"
#include "RozvinutiTextu.h"
#include "Sestava.h"
#include "TextHtml.h"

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
