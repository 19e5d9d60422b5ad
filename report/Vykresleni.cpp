/*
 * Paints the pages of a prepared report with a QPainter and hands the same placed objects and
 * texts to callers that do not paint. Both ways go through ProObjekty, which settles for each band
 * placement the memo's look, the expanded text, the final rectangle and whether the object falls
 * on this page. VykreslitStranku then picks a drawing routine by the object's type, while
 * ProObjektyStranky passes the result to a callback, on which TextMema and TextyStranky build.
 * Geometry helpers such as OtocenyMemo, ZacatekTextu and ObdelnikObrazku are kept apart from the
 * painting. Warnings met on the way gather in the prepared report.
 */
#include "Vykresleni.h"

#include "CarovyKod.h"
#include "Fr3.h"
#include "Graf.h"
#include "ObrazkyPredlohy.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

namespace tabulon::report {

// The widest line, rounded up, plus the margin on both sides: a line of 40.2 with a margin of 2
// gives 41 + 4 = 45. Lines are split at line breaks alone, without wrapping.
double SirkaTextu(const Memo& m, const QString& text) {
    // Few fonts are measured in turn: the metrics of the last one are kept.
    thread_local QString klic;
    thread_local std::unique_ptr<QFontMetricsF> pamet;
    // The cache belongs to the thread and is keyed by the font, so memos that alternate between
    // two fonts rebuild it each time.
    if (!pamet || klic != m.pismo.key()) {
        klic = m.pismo.key();
        pamet = std::make_unique<QFontMetricsF>(m.pismo);
    }
    const QFontMetricsF& metriky = *pamet;
    double sirka = 0;
    for (const QStringView radek : QStringView(text).split(QLatin1Char('\n')))
        sirka = std::max(sirka, metriky.horizontalAdvance(radek.toString()));
    return std::ceil(sirka) + 2 * m.mezeraX;
}

namespace {

// Whether a memo's conditional look applies for the placement: its condition true, or a number
// other than 0. One that cannot be evaluated is told once and leaves the memo as it is.
bool Zvyraznit(const PripravenaSestava& p, const Memo& m, const Umisteni& u, int stranka) {
    Hodnota h;
    QString chyba;
    if (Vyhodnotit(m.podminkaVzhledu, {p, u.zaznam, stranka, &u}, h, chyba)) {
        if (h.druh == Hodnota::Druh::Logicka) return h.logicka;
        if (h.druh == Hodnota::Druh::Cislo) return h.cislo != 0;
        chyba = QStringLiteral("podmínka nemá logickou hodnotu");
    }
    const QString zprava = QStringLiteral("Objekt %1: podmíněný vzhled (%2) nelze vyhodnotit (%3).")
                               .arg(TextDoZpravy(m.jmeno), TextDoZpravy(m.podminkaVzhledu), chyba);
    // The whole message is compared, so the same failure on many rows or pages is stored once,
    // while a different error of the same memo is added.
    if (!p.varovani.contains(zprava)) p.varovani << zprava;
    return false;
}

// Calls f(object, the memo, its rectangle on the page, its text, its text's styles) for every visible object of a
// band placement, within the part of the band that lies on this page; a memo whose conditional
// look applies as its highlighted copy.
template <typename F>
void ProObjekty(const PripravenaSestava& p, const Umisteni& u, int stranka, double levyOkraj, F&& f) {
    // `posun` is how much of the band lies before this page's part. With y 50 and posun 200 the
    // band's top would be at -150, and an object 210 down the band lands at 60.
    const double horni = u.y - u.posun;  // where the band's top would be
    double vyskaPasu = -1;  // measured when a memo reaches down to it
    // The object handed to `f` may point here, and the next picture overwrites it, so `f` must not
    // keep the pointer after it returns.
    Obrazek zeSouboru;  // a picture read for this placement
    for (const auto& o : u.pas->objekty) {
        if (!o->viditelny) continue;
        const Objekt* objekt = o.get();
        const auto* memo = dynamic_cast<const Memo*>(objekt);
        // Just the memo changes to the highlighted copy. The position and the starting size below
        // still come from the original object `o`.
        if (memo && memo->zvyrazneny && Zvyraznit(p, *memo, u, stranka)) memo = memo->zvyrazneny.get();
        QString text;
        std::vector<UsekHtml> useky;
        double vyska = o->vyska, sirka = o->sirka;
        if (memo) {
            if (memo->html) {
                TextHtml t = RozvinoutHtml(p, *memo, u.zaznam, stranka, &u);
                text = std::move(t.text);
                useky = std::move(t.useky);
            } else {
                text = RozvinoutText(p, memo->text, u.zaznam, stranka, memo, &u);
            }
            // The text has to be expanded before the page test below, because a growing memo may
            // reach onto this page only through its text. It never gets lower than its designed
            // height.
            if (memo->roste) vyska = std::max(vyska, VyskaTextu(*memo, text));
            if (memo->doVyskyPasu) {
                // Measuring the band is put off until a memo asks for it and is then reused for
                // the rest of the placement.
                if (vyskaPasu < 0) vyskaPasu = VyskaPasu(p, *u.pas, u.zaznam, u.od, u.po);
                // A band 100 high with the memo 30 from its top gives 70. The larger value is
                // kept, so a memo already taller is not cut down.
                vyska = std::max(vyska, vyskaPasu - o->nahore);
            }
            // This replaces the designed width instead of extending it, so the memo may also
            // become narrower.
            if (memo->autoSirka) sirka = SirkaTextu(*memo, text);
        } else if (const auto* kod = dynamic_cast<const CarovyKod*>(objekt)) {
            text = RozvinoutText(p, kod->text, u.zaznam, stranka, nullptr, &u);
        }
        const QRectF obdelnik(levyOkraj + u.x + o->vlevo, horni + o->nahore, sirka, vyska);
        // Objects wholly outside the part of the band on this page are left out; a rule of no
        // height at the band's top edge belongs to it.
        const bool nadPasem = o->vyska > 0 ? obdelnik.bottom() <= u.y : obdelnik.bottom() < u.y;
        // An object whose top is exactly at the lower edge is left out here, as its content starts
        // beyond this part of the band.
        if (nadPasem || obdelnik.top() >= u.y + u.vyska) continue;
        if (const auto* obr = dynamic_cast<const Obrazek*>(objekt); obr && !obr->cesta.isEmpty()) {
            // Loads into a copy, so the report's own object stays untouched for other rows. It
            // comes after the page test, so no file is read for an object that is left out.
            zeSouboru = *obr;
            if (p.sestava->obrazkyZeSouboru)
                p.sestava->obrazkyZeSouboru->Nacist(zeSouboru, RozvinoutText(p, obr->cesta, u.zaznam, stranka, nullptr, &u),
                                                    [&p](const QString& v) { VarovatVystup(p, v); });
            objekt = &zeSouboru;
        }
        f(*objekt, memo, obdelnik, text, useky);
    }
}

constexpr double kPresahCar = 1.5;

// The page's left margin converted from millimetres to drawing units. `stranka` counts from 0 and
// must be an existing page.
double LevyOkraj(const PripravenaSestava& p, int stranka) {
    return p.stranky[static_cast<std::size_t>(stranka)].vzor->okrajVlevo * kJednotekNaMm;
}

QPen Pero(const QColor& barva, double sirka, StylCary styl) {
    QPen pero(barva, sirka);
    switch (styl) {
    case StylCary::Carkovana: pero.setStyle(Qt::DashLine); break;
    case StylCary::Teckovana: pero.setStyle(Qt::DotLine); break;
    case StylCary::CarkaTecka: pero.setStyle(Qt::DashDotLine); break;
    case StylCary::CarkaTeckaTecka: pero.setStyle(Qt::DashDotDotLine); break;
    // A double line also gets a solid pen; its second stroke is up to the caller, as KreslitCaru
    // and KreslitTvar do it.
    case StylCary::Plna: case StylCary::Dvojita: break;
    }
    return pero;
}

// A line in its style; a double line is two strokes of the width with a gap of the width
// between them, the first on the line itself, the second moved towards `dovnitr`.
void KreslitCaru(QPainter& malir, QPointF a, QPointF b, const QColor& barva, double sirka, StylCary styl, QPointF dovnitr) {
    malir.setPen(Pero(barva, sirka, styl));
    malir.drawLine(a, b);
    if (styl != StylCary::Dvojita) return;
    // `dovnitr` must be a unit vector. For a width of 1 the strokes' centres are 2 apart, which
    // leaves a gap of 1 between their edges.
    const QPointF posun = dovnitr * (2 * sirka);
    malir.drawLine(a + posun, b + posun);
}

// The shadow is painted first and does not depend on the sides: a frame with no sides can still
// have one. Each side passes the direction towards the middle, so a double frame grows inwards.
void KreslitRamecek(QPainter& malir, const Ramecek& f, const QRectF& r) {
    if (f.stin > 0) {
        const auto [vpravo, dole] = f.Stin(r);
        malir.fillRect(vpravo, f.barvaStinu);
        malir.fillRect(dole, f.barvaStinu);
    }
    if (!f.Zadny()) {
        if (f.vlevo) KreslitCaru(malir, r.topLeft(), r.bottomLeft(), f.barva, f.sirka, f.styl, {1, 0});
        if (f.nahore) KreslitCaru(malir, r.topLeft(), r.topRight(), f.barva, f.sirka, f.styl, {0, 1});
        if (f.vpravo) KreslitCaru(malir, r.topRight(), r.bottomRight(), f.barva, f.sirka, f.styl, {-1, 0});
        if (f.dole) KreslitCaru(malir, r.bottomLeft(), r.bottomRight(), f.barva, f.sirka, f.styl, {0, -1});
    }
}

void KreslitPozadi(QPainter& malir, const Memo& m, const QRectF& r) {
    if (m.vypln.isValid() && m.vypln.alpha() > 0) malir.fillRect(r, m.vypln);
    KreslitRamecek(malir, m.ramecek, r);
}

} // namespace

// Tells for each wrapped line whether it ends a paragraph, which KreslitText needs to leave such
// lines unjustified. The result has exactly `radku` entries.
std::vector<bool> KonceOdstavcu(const Memo& m, const QString& text, qsizetype radku) {
    std::vector<bool> konce(static_cast<std::size_t>(radku), false);
    if (radku > 0) konce.back() = true;
    // A long text would be wrapped twice; its last line alone is left ragged.
    if (text.size() >= 2048) return konce;
    qsizetype i = 0;
    for (const QString& odstavec : text.split(QLatin1Char('\n'))) {
        // Each paragraph is wrapped alone and its lines are added up: paragraphs of 3 and 2 lines
        // mark indexes 2 and 4. The range check keeps the index valid should the sum differ from
        // `radku`.
        i += RozdelitText(m, odstavec).radky.size();
        if (i >= 1 && i <= radku) konce[static_cast<std::size_t>(i - 1)] = true;
    }
    return konce;
}

// Gives an unrotated copy of the memo and, in `rovne`, the rectangle to set its text in before the
// painter is turned.
Memo OtocenyMemo(const Memo& m, const QRectF& r, QRectF& rovne) {
    Memo otoceny = m;
    otoceny.otoceni = 0;
    QSizeF s = r.size();
    // A quarter turn swaps width and height, and 180 degrees keeps them. At any other angle the
    // text runs unwrapped along the diagonal: a 30 by 40 rectangle gives a width of 50.
    if (m.otoceni == 90 || m.otoceni == 270) {
        s.transpose();
    } else if (m.otoceni != 180) {
        s.setWidth(std::hypot(r.width(), r.height()));
        otoceny.zalamovat = false;
    }
    // RozdelitText receives only the memo and the text, so the new size has to be on the copy as
    // well as in `rovne`.
    otoceny.sirka = s.width();
    otoceny.vyska = s.height();
    // Both rectangles share a centre, because KreslitMemo turns the painter about that point.
    rovne = QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s);
    return otoceny;
}

// The top of the first line. The vertical margin counts for bottom and top alignment but not for
// centring, where text taller than the rectangle overruns it equally on both sides.
double ZacatekTextu(const Memo& m, const QRectF& r, const RadkyTextu& radky) {
    if (m.zarovnani & Qt::AlignBottom) return r.bottom() - m.mezeraY - radky.Vyska();
    if (m.zarovnani & Qt::AlignVCenter) return r.top() + (r.height() - radky.Vyska()) / 2;
    return r.top() + m.mezeraY;
}

std::optional<KodovanyKod> KodKreslit(const PripravenaSestava& p, const CarovyKod& kod, const QString& hodnota) {
    // An empty value or a missing symbology is no error: nothing is drawn and no warning is given.
    if (hodnota.isEmpty() || !kod.symbologie) return std::nullopt;
    KodovanyKod z = Zakodovat(kod, hodnota);
    if (z.chyba.isEmpty()) return z;
    // Told once for the object, with the first value it could not take.
    const QString zacatek = QStringLiteral("Objekt %1: ").arg(TextDoZpravy(kod.jmeno));
    // An earlier warning counts when it starts with this object's name and mentions the same kind
    // of code, whatever value it was about.
    if (std::none_of(p.varovani.begin(), p.varovani.end(), [&](const QString& v) { return v.startsWith(zacatek) && v.contains(kod.druh); }))
        VarovatVystup(p, zacatek + QStringLiteral("hodnotu „%1“ nelze zakódovat jako %2, kód se u ní netiskne (%3).")
                                       .arg(TextDoZpravy(hodnota), kod.druh, z.chyba));
    return std::nullopt;
}

// Finds where each wrapped line starts in the full text, since the style stretches are counted in
// that text and the lines no longer hold the breaks. For "ab", a break and "cd" the starts are 0
// and 3.
std::vector<qsizetype> ZacatkyRadku(const QString& text, const QStringList& radky) {
    std::vector<qsizetype> zacatky;
    zacatky.reserve(static_cast<std::size_t>(radky.size()));
    qsizetype i = 0;
    for (const QString& radek : radky) {
        // Between paragraphs the line breaks: the lines themselves are the text's pieces.
        while (i < text.size() && (text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\r')) &&
               !QStringView(text).mid(i).startsWith(radek))
            ++i;
        zacatky.push_back(i);
        i = std::min(text.size(), i + radek.size());
    }
    return zacatky;
}

// The picture's place within `r`. A 200 by 100 picture stretched into 100 by 100 with its ratio
// kept becomes 100 by 50. Without stretching it may be larger than `r`, so KreslitObrazek clips
// it.
QRectF ObdelnikObrazku(const Obrazek& o, const QRectF& r) {
    QSizeF velikost(o.velikost.isValid() ? o.velikost : o.obraz.size());
    if (o.roztahnout) velikost.scale(r.size(), o.zachovatPomer ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
    const QPointF roh = o.naStred ? r.center() - QPointF(velikost.width() / 2, velikost.height() / 2) : r.topLeft();
    return {roh, velikost};
}

QLineF CaraNaStrance(const Cara& c, const QRectF& r) {
    const QPointF a = c.stoupa ? r.bottomLeft() : r.topLeft();
    const QPointF b = c.stoupa ? QPointF(r.left() + c.sirka, r.top()) : QPointF(r.left() + c.sirka, r.top() + c.vyska);
    return {a, b};
}

// A double line's second stroke runs below a level one, right of any other.
QPointF DruhaCara(const Cara& c) { return c.vyska == 0 ? QPointF(0, 1) : QPointF(1, 0); }

double ZaobleniTvaru(const Tvar& t, const QRectF& r) {
    // With no radius set it is a quarter of the shorter side: 80 by 40 gives 10.
    return t.zaobleni > 0 ? t.zaobleni : std::min(r.width(), r.height()) / 4;
}

namespace {

// Draws (or with `kreslit` false only measures) the text od .. po in the styles of its stretches
// from x on the baseline y; returns where it ends.
double KreslitUseky(QPainter& malir, const Memo& m, const QString& text, const std::vector<UsekHtml>& useky, qsizetype od,
                    qsizetype po, double x, double y, bool kreslit = true) {
    // With an empty list ProUseky makes no call, so nothing would be drawn and the width would be
    // 0. Callers therefore test for styles first and otherwise draw the plain text themselves.
    ProUseky(useky, od, po, [&](qsizetype a, qsizetype b, const StylHtml& styl) {
        const QFont f = PismoStylu(m.pismo, styl);
        const QString kus = text.mid(a, b - a);
        if (kreslit) {
            malir.setFont(f);
            malir.setPen(styl.barva.isValid() ? styl.barva : m.barva);
            malir.drawText(QPointF(x, y + PosunStylu(m.pismo, styl)), kus);
        }
        // Moves on by the width in the stretch's own font, whether drawing or not, so measured and
        // drawn positions agree.
        x += QFontMetricsF(f).horizontalAdvance(kus);
    });
    return x;
}

// A justified line: its words spread to the width. With styles, `od` is where the line starts
// in the memo's text.
void KreslitDoBloku(QPainter& malir, const Memo& m, const QFontMetricsF& metriky, const QString& radek, double x, double y,
                    double sirka, const QString& text = {}, const std::vector<UsekHtml>& useky = {}, qsizetype od = 0) {
    std::vector<std::pair<qsizetype, qsizetype>> slova;  // start and end within the line
    for (qsizetype i = 0; i < radek.size();) {
        while (i < radek.size() && radek.at(i) == QLatin1Char(' ')) ++i;
        const qsizetype zacatek = i;
        while (i < radek.size() && radek.at(i) != QLatin1Char(' ')) ++i;
        if (i > zacatek) slova.emplace_back(zacatek, i);
    }
    auto delka = [&](const std::pair<qsizetype, qsizetype>& s) {
        // Word positions are within the line while the stretches count from the start of the
        // memo's text, hence the added `od`.
        return useky.empty() ? metriky.horizontalAdvance(radek.mid(s.first, s.second - s.first))
                             : KreslitUseky(malir, m, text, useky, od + s.first, od + s.second, 0, 0, false);
    };
    auto nakreslit = [&](const std::pair<qsizetype, qsizetype>& s, double kde) {
        if (useky.empty()) malir.drawText(QPointF(kde, y), radek.mid(s.first, s.second - s.first));
        else KreslitUseky(malir, m, text, useky, od + s.first, od + s.second, kde, y);
    };
    // With fewer than two words there is no gap to widen, and the division below would be by zero
    // or less; the line is drawn from the left as it is.
    if (slova.size() < 2) {
        if (useky.empty()) malir.drawText(QPointF(x, y), radek);
        else KreslitUseky(malir, m, text, useky, od, od + radek.size(), x, y);
        return;
    }
    double celkem = 0;
    for (const auto& s : slova) celkem += delka(s);
    // The free width is shared among the gaps: 200 wide with four words totalling 140 leaves 60 /
    // 3 = 20 for each. It never drops below a normal space, so words that are too wide overrun the
    // line rather than overlap.
    const double mezera = std::max(metriky.horizontalAdvance(QLatin1Char(' ')), (sirka - celkem) / double(slova.size() - 1));
    for (const auto& s : slova) {
        nakreslit(s, x);
        x += delka(s) + mezera;
    }
}

void KreslitText(QPainter& malir, const Memo& m, const QRectF& r, const QString& text, const std::vector<UsekHtml>& useky) {
    const RadkyTextu radky = RozdelitText(m, text);
    const QFontMetricsF metriky(m.pismo);
    malir.setFont(m.pismo);
    malir.setPen(m.barva);
    double y = ZacatekTextu(m, r, radky);
    const double vlevo = r.left() + m.mezeraX;
    const double sirka = r.width() - 2 * m.mezeraX;
    // Only the lines within the clip: a memo split over many pages draws its own share.
    qsizetype prvni = 0, konec = radky.radky.size();
    if (malir.hasClipping() && radky.vyskaRadku > 0) {
        const QRectF orez = malir.clipBoundingRect();
        prvni = static_cast<qsizetype>(std::clamp(std::floor((orez.top() - y) / radky.vyskaRadku), 0.0, double(konec)));
        konec = static_cast<qsizetype>(std::clamp(std::ceil((orez.bottom() - y) / radky.vyskaRadku), double(prvni), double(konec)));
    }
    const bool blok = (m.zarovnani & Qt::AlignJustify) != 0;
    const std::vector<bool> konceOdstavcu = blok ? KonceOdstavcu(m, text, radky.radky.size()) : std::vector<bool>{};
    const std::vector<qsizetype> zacatky = useky.empty() ? std::vector<qsizetype>{} : ZacatkyRadku(text, radky.radky);
    // Skips the height of the lines left out, so the first one drawn keeps its place.
    y += prvni * radky.vyskaRadku;
    for (qsizetype i = prvni; i < konec; ++i) {
        const QString& radek = radky.radky[i];
        const qsizetype od = useky.empty() ? 0 : zacatky[static_cast<std::size_t>(i)];
        // A paragraph's last line falls through to the plain drawing below and stays flush left
        // unless right or centre alignment is set too.
        if (blok && !konceOdstavcu[static_cast<std::size_t>(i)]) {
            KreslitDoBloku(malir, m, metriky, radek, vlevo, y + radky.ascent, sirka, text, useky, od);
            y += radky.vyskaRadku;
            continue;
        }
        double x = vlevo;
        if (m.zarovnani & (Qt::AlignRight | Qt::AlignHCenter)) {
            const double delka = useky.empty() ? metriky.horizontalAdvance(radek)
                                               : KreslitUseky(malir, m, text, useky, od, od + radek.size(), 0, 0, false);
            x = (m.zarovnani & Qt::AlignRight) ? vlevo + sirka - delka : vlevo + (sirka - delka) / 2;
        }
        if (useky.empty()) malir.drawText(QPointF(x, y + radky.ascent), radek);
        else KreslitUseky(malir, m, text, useky, od, od + radek.size(), x, y + radky.ascent);
        y += radky.vyskaRadku;
    }
}

void KreslitMemo(QPainter& malir, const Memo& m, const QRectF& r, const QString& text, const std::vector<UsekHtml>& useky) {
    // SirkaTextu measured the lines unwrapped, so wrapping is turned off for the drawing. Clearing
    // `autoSirka` on the copy also ends the recursion after one step.
    if (m.autoSirka && m.zalamovat) {
        Memo siroky = m;
        siroky.zalamovat = false;
        siroky.autoSirka = false;
        KreslitMemo(malir, siroky, r, text, useky);
        return;
    }
    KreslitPozadi(malir, m, r);
    if (text.isEmpty()) return;
    malir.save();
    // Set before the painter is turned, so the clip stays the upright rectangle. Intersecting
    // keeps the band's own clip in force.
    if (m.orezat) malir.setClipRect(r, Qt::IntersectClip);
    if (m.otoceni == 0) {
        KreslitText(malir, m, r, text, useky);
    } else {
        QRectF rovne;
        const Memo otoceny = OtocenyMemo(m, r, rovne);
        malir.translate(r.center());
        // QPainter turns clockwise for positive angles, so the memo's angle counts anticlockwise.
        // The origin now lies at the centre, hence the rectangle shifted by -r.center().
        malir.rotate(-m.otoceni);
        KreslitText(malir, otoceny, rovne.translated(-r.center()), text, useky);
    }
    malir.restore();
}

void KreslitTvar(QPainter& malir, const Tvar& t, const QRectF& r) {
    malir.setPen(Pero(t.barva, t.tloustka, t.styl));
    malir.setBrush(t.vypln.isValid() && t.vypln.alpha() > 0 ? QBrush(t.vypln) : QBrush(Qt::NoBrush));
    const double zaobleni = ZaobleniTvaru(t, r);
    // The outline is a function of its rectangle so that a double line can draw the same shape
    // again, smaller.
    auto obrys = [&](const QRectF& o) {
        switch (t.druh) {
        case Tvar::Druh::Obdelnik: malir.drawRect(o); break;
        case Tvar::Druh::ZaoblenyObdelnik: malir.drawRoundedRect(o, zaobleni, zaobleni); break;
        case Tvar::Druh::Elipsa: malir.drawEllipse(o); break;
        case Tvar::Druh::Trojuhelnik: {
            const QPointF body[] = {o.bottomLeft(), QPointF(o.center().x(), o.top()), o.bottomRight()};
            malir.drawPolygon(body, 3);
            break;
        }
        case Tvar::Druh::Kosoctverec: {
            const QPointF body[] = {QPointF(o.center().x(), o.top()), QPointF(o.right(), o.center().y()),
                                    QPointF(o.center().x(), o.bottom()), QPointF(o.left(), o.center().y())};
            malir.drawPolygon(body, 4);
            break;
        }
        case Tvar::Druh::Diagonala1: malir.drawLine(o.bottomLeft(), o.topRight()); break;
        case Tvar::Druh::Diagonala2: malir.drawLine(o.topLeft(), o.bottomRight()); break;
        }
    };
    obrys(r);
    const double d = 2 * t.tloustka;
    // With a thickness of 1 the inner outline is inset by 2 on each side, and both sides must
    // exceed 4, or it would have no size left. It is drawn without a brush, so a translucent fill
    // is not laid twice.
    if (t.styl == StylCary::Dvojita && r.width() > 2 * d && r.height() > 2 * d) {
        malir.setBrush(Qt::NoBrush);
        obrys(r.adjusted(d, d, -d, -d));
    }
    malir.setBrush(Qt::NoBrush);
}

} // namespace

QBrush StetecPrechodu(const Prechod& p, const QRectF& r) {
    using S = Prechod::Styl;
    switch (p.styl) {
    case S::Elipsa:
    case S::Obdelnik: {
        // From the centre out; the rectangle as a circle scaled to it, the ellipse the same.
        QRadialGradient g(0.5, 0.5, 0.5);
        // In this mode the coordinates run from 0 to 1 across the filled shape, so the circle
        // stretches with it. Corners beyond the radius take the end colour.
        g.setCoordinateMode(QGradient::ObjectMode);
        g.setColorAt(0, p.zacatek);
        g.setColorAt(1, p.konec);
        return g;
    }
    default: {
        const bool svisle = p.styl == S::Svisly || p.styl == S::SvisleOdStredu;
        QLinearGradient g(r.topLeft(), svisle ? r.bottomLeft() : r.topRight());
        // From the middle out: the start colour sits at the centre and the end colour at both
        // edges.
        if (p.styl == S::SvisleOdStredu || p.styl == S::VodorovneOdStredu) {
            g.setColorAt(0, p.konec);
            g.setColorAt(0.5, p.zacatek);
            g.setColorAt(1, p.konec);
        } else {
            g.setColorAt(0, p.zacatek);
            g.setColorAt(1, p.konec);
        }
        return g;
    }
    }
}

namespace {

void KreslitPrechod(QPainter& malir, const Prechod& p, const QRectF& r) {
    // The gradient needs an area, but the frame is drawn even for an empty rectangle.
    if (!r.isEmpty()) malir.fillRect(r, StetecPrechodu(p, r));
    KreslitRamecek(malir, p.ramecek, r);
}

void KreslitKod(QPainter& malir, const PripravenaSestava& p, const CarovyKod& kod, const QRectF& r, const QString& hodnota) {
    if (kod.vypln.isValid() && kod.vypln.alpha() > 0) malir.fillRect(r, kod.vypln);
    // When the value cannot be encoded, just the bars and their text are left out; the background
    // and the frame remain.
    if (const std::optional<KodovanyKod> z = KodKreslit(p, kod, hodnota)) {
        const KresbaKodu k = NakreslitKod(kod, *z, r);
        malir.save();
        // `true` combines the turn with the painter's current transformation; replacing it would
        // lose the page's own scale and offset.
        malir.setTransform(k.natoceni, true);
        for (const QRectF& pruh : k.pruhy) malir.fillRect(pruh, kod.barva);
        if (!k.textR.isEmpty()) {
            malir.setFont(kod.pismo);
            malir.setPen(kod.barva);
            malir.drawText(k.textR, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, z->text);
        }
        malir.restore();
    }
    KreslitRamecek(malir, kod.ramecek, r);
}

void KreslitGraf(QPainter& malir, const PripravenaSestava& p, const Graf& g, const QRectF& r, const Umisteni& u, int stranka) {
    if (g.vypln.isValid() && g.vypln.alpha() > 0) malir.fillRect(r, g.vypln);
    malir.save();
    malir.setClipRect(r, Qt::IntersectClip);
    // Shapes are painted in the order given, so later ones cover earlier ones.
    for (const TvarGrafu& t : NakreslitGraf(p, g, r, u, stranka)) {
        malir.setPen(t.tah.isValid() ? QPen(t.tah, 0.8) : QPen(Qt::NoPen));
        malir.setBrush(t.vypln.isValid() ? QBrush(t.vypln) : QBrush(Qt::NoBrush));
        if (t.druh == TvarGrafu::Druh::Obdelnik) {
            malir.drawRect(t.obdelnik);
        } else if (t.druh == TvarGrafu::Druh::Cesta) {
            malir.drawPath(t.cesta);
        } else {
            malir.setFont(t.pismo);
            malir.setPen(Qt::black);
            malir.drawText(t.obdelnik, static_cast<int>(t.zarovnani), t.text);
        }
    }
    // The clip ends before the frame is drawn, otherwise the outer half of its lines would be cut
    // off.
    malir.restore();
    KreslitRamecek(malir, g.ramecek, r);
}

void KreslitObrazek(QPainter& malir, const Obrazek& o, const QRectF& r) {
    if (o.vypln.isValid() && o.vypln.alpha() > 0) malir.fillRect(r, o.vypln);
    if (!o.obraz.isNull() && !r.isEmpty()) {
        malir.save();
        malir.setClipRect(r, Qt::IntersectClip);
        malir.drawImage(ObdelnikObrazku(o, r), o.obraz);
        malir.restore();
    }
    KreslitRamecek(malir, o.ramecek, r);
}

// What the page draws of a band: frame lines on its edges are drawn whole, so it reaches a
// little beyond them.
QRectF OblastPasu(const PripravenaStranka& s, const Umisteni& u) {
    return {0, u.y - kPresahCar, s.vzor->Sirka(), u.vyska + 2 * kPresahCar};
}

// A memo cut by the page starts its text at its top: the page breaks between its lines,
// counted from there.
bool Rozdeleny(const QRectF& r, const Umisteni& u) { return r.top() < u.y - 0.01 || r.bottom() > u.y + u.vyska + 0.01; }

} // namespace

void VykreslitStranku(QPainter& malir, const PripravenaSestava& p, int stranka) {
    const PripravenaStranka& s = p.stranky[static_cast<std::size_t>(stranka)];
    const double vlevo = LevyOkraj(p, stranka);
    s.Projit([&](const Umisteni& u) {
        malir.save();
        // Each placement has its own clip, and the save and restore around it keep that clip from
        // narrowing the next band.
        malir.setClipRect(OblastPasu(s, u), Qt::IntersectClip);
        ProObjekty(p, u, stranka, vlevo, [&](const Objekt& o, const Memo* memo, const QRectF& r, const QString& text,
                                             const std::vector<UsekHtml>& useky) {
            // Tested first and drawn through `memo` instead of `o`, since it may be the
            // highlighted copy.
            if (memo) {
                if (Rozdeleny(r, u) && memo->mezeraY != 0) {
                    Memo bezMezery = *memo;
                    bezMezery.mezeraY = 0;
                    KreslitMemo(malir, bezMezery, r, text, useky);
                } else {
                    KreslitMemo(malir, *memo, r, text, useky);
                }
            } else if (const auto* cara = dynamic_cast<const Cara*>(&o)) {
                const QLineF l = CaraNaStrance(*cara, r);
                KreslitCaru(malir, l.p1(), l.p2(), cara->barva, cara->tloustka, cara->styl, DruhaCara(*cara));
            } else if (const auto* tvar = dynamic_cast<const Tvar*>(&o)) {
                KreslitTvar(malir, *tvar, r);
            } else if (const auto* obrazek = dynamic_cast<const Obrazek*>(&o)) {
                KreslitObrazek(malir, *obrazek, r);
            } else if (const auto* kod = dynamic_cast<const CarovyKod*>(&o)) {
                KreslitKod(malir, p, *kod, r, text);
            } else if (const auto* graf = dynamic_cast<const Graf*>(&o)) {
                KreslitGraf(malir, p, *graf, r, u, stranka);
            } else if (const auto* prechod = dynamic_cast<const Prechod*>(&o)) {
                KreslitPrechod(malir, *prechod, r);
            }
        });
        malir.restore();
    });
}

// Walks the same objects as VykreslitStranku without painting. The object pointer may lead to a
// picture loaded for this one call, so `f` must use it before returning.
void ProObjektyStranky(const PripravenaSestava& p, int stranka, const std::function<void(const ObjektNaStrance&)>& f) {
    const PripravenaStranka& s = p.stranky[static_cast<std::size_t>(stranka)];
    const double vlevo = LevyOkraj(p, stranka);
    s.Projit([&](const Umisteni& u) {
        const QRectF oblast = OblastPasu(s, u);
        ProObjekty(p, u, stranka, vlevo, [&](const Objekt& o, const Memo* memo, const QRectF& r, const QString& text,
                                             const std::vector<UsekHtml>& useky) {
            f(ObjektNaStrance{&o, memo, r, text, oblast, QRectF(r.left(), u.y, r.width(), u.vyska), Rozdeleny(r, u), useky, u});
        });
    });
}

std::optional<TextNaStrance> TextMema(const ObjektNaStrance& o) {
    const Memo* memo = o.memo;
    if (!memo || o.text.isEmpty()) return std::nullopt;
    const QRectF& r = o.obdelnik;
    const QRectF cast = r.intersected(o.pas);
    // A memo that fits whole, or one not aligned to the top, gives its full text; line counting
    // from the top edge holds for top-aligned text alone.
    if (cast.height() >= r.height() || !(memo->zarovnani & Qt::AlignTop)) return TextNaStrance{cast, o.text, memo};
    // A memo split over pages: each page holds the lines drawn on it.
    const RadkyTextu radky = RozdelitText(*memo, o.text);
    if (radky.vyskaRadku <= 0) return std::nullopt;
    const auto prvni = static_cast<qsizetype>(std::max(0.0, std::floor((cast.top() - r.top()) / radky.vyskaRadku + 0.01)));
    const auto konec = static_cast<qsizetype>(std::max(0.0, std::floor((cast.bottom() - r.top()) / radky.vyskaRadku + 0.01)));
    const QStringList naStrance = radky.radky.mid(prvni, konec - prvni);
    if (naStrance.isEmpty()) return std::nullopt;
    // Wrapped lines are joined with line breaks, so the returned text keeps the page's wrapping.
    // `prvni` is the index of its first line within the whole memo.
    return TextNaStrance{cast, naStrance.join(QLatin1Char('\n')), memo, prvni};
}

std::vector<TextNaStrance> TextyStranky(const PripravenaSestava& p, int stranka) {
    std::vector<TextNaStrance> texty;
    // Objects that are not memos, and memos with no text on this page, give nothing and are passed
    // over.
    ProObjektyStranky(p, stranka, [&](const ObjektNaStrance& o) {
        if (auto t = TextMema(o)) texty.push_back(std::move(*t));
    });
    return texty;
}

} // namespace tabulon::report
