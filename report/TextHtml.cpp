/*
 * Turns memo text with a few known tags and entities into plain text plus a list of style
 * stretches, and maps a style to a font and a baseline shift. RozebratHtml walks the input once
 * from left to right: tags change nesting counters and a stack of colours, the current style is
 * rebuilt from them, and each piece of text is stored under the style in force at that moment.
 * PismoStylu and PosunStylu stand apart from that walk and need just the memo's font and one
 * style.
 */
#include "TextHtml.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>

namespace tabulon::report {

namespace {

// A colour as a font tag names it: #rrggbb, #rgb, an HTML name, or the Delphi name clRed.
QColor BarvaZnacky(QString jmeno) {
    jmeno = jmeno.trimmed();
    if (jmeno.startsWith(QLatin1String("cl"), Qt::CaseInsensitive)) jmeno = jmeno.mid(2);
    QColor c = QColor::fromString(jmeno);
    // A bare "FF8000" is no colour name, so it is tried again as "#FF8000". An invalid result goes
    // back to the caller, which keeps the surrounding colour.
    if (!c.isValid() && jmeno.size() == 6) c = QColor::fromString(QLatin1Char('#') + jmeno);
    return c;
}

// The entity at `i` ('&') decoded, with its length; none when it is no entity known here.
bool Entita(const QString& text, qsizetype i, QString& znak, qsizetype& delka) {
    static const QRegularExpression kEntita(QStringLiteral("&(nbsp|lt|gt|quot|amp|#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6});"));
    // Anchored at `i`: a free search would run on and decode an entity further along in place of
    // this ampersand.
    const QRegularExpressionMatch m = kEntita.match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch()) return false;
    const QString jmeno = m.captured(1);
    delka = m.capturedLength();
    if (jmeno == QLatin1String("nbsp")) znak = QChar(0x00A0);
    else if (jmeno == QLatin1String("lt")) znak = QStringLiteral("<");
    else if (jmeno == QLatin1String("gt")) znak = QStringLiteral(">");
    else if (jmeno == QLatin1String("quot")) znak = QStringLiteral("\"");
    else if (jmeno == QLatin1String("amp")) znak = QStringLiteral("&");
    else {
        bool ok = false;
        // "#x41" is read as 41 in base 16 and "#65" as 65 in base 10; both give 65, the letter A.
        const char32_t kod = jmeno.at(1).toLower() == QLatin1Char('x') ? jmeno.mid(2).toUInt(&ok, 16) : jmeno.mid(1).toUInt(&ok, 10);
        // A control character or no character at all stays as written.
        if (!ok || kod < 0x20 || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return false;
        znak = QString::fromUcs4(&kod, 1);
    }
    return true;
}

} // namespace

TextHtml RozebratHtml(const QString& text) {
    static const QRegularExpression kZnacka(QStringLiteral("<(/?)(b|strong|i|em|u|s|strike|sub|sup|font|br|span|p|nobr)(\\s[^<>]*)?/?>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kBarva(QStringLiteral("color\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    TextHtml v;
    v.text.reserve(text.size());
    int tucne = 0, kurziva = 0, podtrzeno = 0, preskrtnuto = 0, dole = 0, nahore = 0;
    std::vector<QColor> barvy;
    StylHtml styl;
    auto zapsat = [&](const QString& kus) {
        if (kus.isEmpty()) return;
        // While there is no stretch, plain text records nothing, so a text without styles ends
        // with an empty list. The first style puts a default stretch at 0 before its own: plain
        // "ab" and then bold "c" give stretches at 0 and 2.
        if (v.useky.empty() ? styl != StylHtml{} : v.useky.back().styl != styl) {
            if (v.useky.empty()) v.useky.push_back({0, StylHtml{}});
            if (v.useky.back().od == v.text.size()) v.useky.back().styl = styl;
            else v.useky.push_back({v.text.size(), styl});
        }
        v.text += kus;
    };
    qsizetype i = 0;
    // The next '<' and '&', looked for again only once passed: a text of many of one and none
    // of the other is read once.
    qsizetype mensitko = -1, ampersand = -1;
    const auto najit = [&](qsizetype& kde, QChar z) {
        if (kde < i) {
            kde = text.indexOf(z, i);
            if (kde < 0) kde = text.size();
        }
        return kde;
    };
    while (i < text.size()) {
        const qsizetype dalsi = std::min(najit(mensitko, QLatin1Char('<')), najit(ampersand, QLatin1Char('&')));
        zapsat(text.mid(i, dalsi - i));
        i = dalsi;
        if (i >= text.size()) break;
        if (text.at(i) == QLatin1Char('&')) {
            QString znak;
            qsizetype delka = 0;
            if (Entita(text, i, znak, delka)) {
                // The decoded character goes straight to the output and is not scanned again, so
                // an escaped less-than sign cannot start a tag.
                zapsat(znak);
                i += delka;
            } else {
                zapsat(QStringLiteral("&"));
                ++i;
            }
            continue;
        }
        const QRegularExpressionMatch m = kZnacka.match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) {
            zapsat(QStringLiteral("<"));
            ++i;
            continue;
        }
        i += m.capturedLength();
        const bool konec = !m.captured(1).isEmpty();
        const QString jmeno = m.captured(2).toLower();
        const int zmena = konec ? -1 : 1;
        // The depth stops at 0, so a stray closing tag does not cancel the next opening one.
        auto upravit = [&](int& hloubka) { hloubka = std::max(0, hloubka + zmena); };
        if (jmeno == QLatin1String("br")) {
            zapsat(QStringLiteral("\n"));
        } else if (jmeno == QLatin1String("b") || jmeno == QLatin1String("strong")) {
            upravit(tucne);
        } else if (jmeno == QLatin1String("i") || jmeno == QLatin1String("em")) {
            upravit(kurziva);
        } else if (jmeno == QLatin1String("u")) {
            upravit(podtrzeno);
        } else if (jmeno == QLatin1String("s") || jmeno == QLatin1String("strike")) {
            upravit(preskrtnuto);
        } else if (jmeno == QLatin1String("sub")) {
            upravit(dole);
        } else if (jmeno == QLatin1String("sup")) {
            upravit(nahore);
        } else if (jmeno == QLatin1String("font")) {
            if (konec) {
                if (!barvy.empty()) barvy.pop_back();
            } else {
                const QRegularExpressionMatch b = kBarva.match(m.captured(3));
                // A font tag without a colour keeps the one around it.
                QColor c = b.hasMatch() ? BarvaZnacky(b.captured(1) + b.captured(2) + b.captured(3)) : QColor();
                // Pushes even when no colour was read, because every closing font tag pops one
                // entry; skipping the push would make it drop an outer tag's colour.
                barvy.push_back(c.isValid() ? c : (barvy.empty() ? QColor() : barvy.back()));
            }
        }
        styl.tucne = tucne > 0;
        styl.kurziva = kurziva > 0;
        styl.podtrzeno = podtrzeno > 0;
        styl.preskrtnuto = preskrtnuto > 0;
        // The deeper nesting wins; equal depths of sub and sup cancel out to the normal position.
        styl.poloha = nahore > dole ? 1 : dole > nahore ? -1 : 0;
        styl.barva = barvy.empty() ? QColor() : barvy.back();
    }
    return v;
}

QFont PismoStylu(const QFont& zaklad, const StylHtml& styl) {
    QFont f = zaklad;
    if (styl.tucne) f.setBold(true);
    if (styl.kurziva) f.setItalic(true);
    if (styl.podtrzeno) f.setUnderline(true);
    if (styl.preskrtnuto) f.setStrikeOut(true);
    if (styl.poloha != 0) {
        // A font set in points reports a pixel size of -1 and is scaled in points instead. Pixel
        // sizes stay whole: 12 becomes 8.
        if (f.pixelSize() > 0) f.setPixelSize(std::max(1, f.pixelSize() * 2 / 3));
        else f.setPointSizeF(std::max(1.0, f.pointSizeF() * 2 / 3));
    }
    return f;
}

double PosunStylu(const QFont& zaklad, const StylHtml& styl) {
    if (styl.poloha == 0) return 0;
    const QFontMetricsF m(zaklad);
    // Measured on the memo's full-size font, not the reduced one: an ascent of 10 raises a
    // superscript by 4 and lowers a subscript by 2.
    return styl.poloha > 0 ? -m.ascent() * 0.4 : m.ascent() * 0.2;
}

} // namespace tabulon::report
