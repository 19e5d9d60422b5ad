#pragma once
// The text of a memo that allows the format's HTML tags: its plain text and the styles of its
// stretches. The tags are read here and never passed to any HTML engine.

#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

namespace tabulon::report {

/// The look of a stretch of text that the tags around it give.
struct StylHtml {
    bool tucne = false, kurziva = false, podtrzeno = false, preskrtnuto = false;
    /// -1 subscript, 1 superscript.
    int poloha = 0;
    QColor barva;  // invalid: the memo's
    bool operator==(const StylHtml&) const = default;
};

/// A style from `od` in the plain text up to the next stretch's start.
struct UsekHtml {
    qsizetype od = 0;
    StylHtml styl;
};

struct TextHtml {
    QString text;
    /// In order of `od`, the first from 0; empty when the text has no style of its own.
    std::vector<UsekHtml> useky;
};

/// Reads the tags <b> <strong> <i> <em> <u> <s> <strike> <sub> <sup> <font color=…> (nested),
/// <br> (a line break) and <span> <p> <nobr> (taken out), and the entities &nbsp; &lt; &gt;
/// &quot; &amp; &#n; &#xh;. What only looks like a tag ("a < b") stays as written.
TextHtml RozebratHtml(const QString& text);

/// The font of a style over the memo's: bold, italic, underline, strike-out added; a sub- or
/// superscript two thirds the size.
QFont PismoStylu(const QFont& zaklad, const StylHtml& styl);
/// How far a stretch of the style sits above (negative) or below the line's baseline.
double PosunStylu(const QFont& zaklad, const StylHtml& styl);

/// Calls f(od, do, styl) for the stretches of the styles over the plain text's range od .. do.
template <typename F>
void ProUseky(const std::vector<UsekHtml>& useky, qsizetype od, qsizetype po, F&& f) {
    for (std::size_t i = 0; i < useky.size() && od < po; ++i) {
        const qsizetype konec = i + 1 < useky.size() ? useky[i + 1].od : po;
        if (konec <= od) continue;
        const qsizetype k = std::min(konec, po);
        f(od, k, useky[i].styl);
        od = k;
    }
}

} // namespace tabulon::report
