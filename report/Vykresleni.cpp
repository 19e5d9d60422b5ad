#include "Vykresleni.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tabulon::report {

namespace {

// Calls f(memo or line, its rectangle on the page, its text) for every visible object of a
// band placement, within the part of the band that lies on this page.
template <typename F>
void ProObjekty(const PripravenaSestava& p, const Umisteni& u, int stranka, double levyOkraj, F&& f) {
    const double horni = u.y - u.posun;  // where the band's top would be
    for (const auto& o : u.pas->objekty) {
        if (!o->viditelny) continue;
        const auto* memo = dynamic_cast<const Memo*>(o.get());
        QString text;
        double vyska = o->vyska;
        if (memo) {
            text = RozvinoutText(p, memo->text, u.zaznam, stranka, memo, &u);
            if (memo->roste) vyska = std::max(vyska, VyskaTextu(*memo, text));
        }
        const QRectF obdelnik(levyOkraj + u.x + o->vlevo, horni + o->nahore, o->sirka, vyska);
        // Objects wholly outside the part of the band on this page are left out; a rule of no
        // height at the band's top edge belongs to it.
        const bool nadPasem = o->vyska > 0 ? obdelnik.bottom() <= u.y : obdelnik.bottom() < u.y;
        if (nadPasem || obdelnik.top() >= u.y + u.vyska) continue;
        f(*o, memo, obdelnik, text);
    }
}

constexpr double kPresahCar = 1.5;

double LevyOkraj(const PripravenaSestava& p, int stranka) {
    return p.stranky[static_cast<std::size_t>(stranka)].vzor->okrajVlevo * kJednotekNaMm;
}

void KreslitMemo(QPainter& malir, const Memo& m, const QRectF& r, const QString& text) {
    if (m.vypln.isValid() && m.vypln.alpha() > 0) malir.fillRect(r, m.vypln);
    if (!m.ramecek.Zadny()) {
        malir.setPen(QPen(m.ramecek.barva, m.ramecek.sirka));
        if (m.ramecek.vlevo) malir.drawLine(r.topLeft(), r.bottomLeft());
        if (m.ramecek.nahore) malir.drawLine(r.topLeft(), r.topRight());
        if (m.ramecek.vpravo) malir.drawLine(r.topRight(), r.bottomRight());
        if (m.ramecek.dole) malir.drawLine(r.bottomLeft(), r.bottomRight());
    }
    if (text.isEmpty()) return;
    const RadkyTextu radky = RozdelitText(m, text);
    const QFontMetricsF metriky(m.pismo);
    malir.setFont(m.pismo);
    malir.setPen(m.barva);
    double y = r.top();
    if (m.zarovnani & Qt::AlignBottom) y = r.bottom() - radky.Vyska();
    else if (m.zarovnani & Qt::AlignVCenter) y = r.top() + (r.height() - radky.Vyska()) / 2;
    const double vlevo = r.left() + kMezeraTextu;
    const double sirka = r.width() - 2 * kMezeraTextu;
    // Only the lines within the clip: a memo split over many pages draws its own share.
    qsizetype prvni = 0, konec = radky.radky.size();
    if (malir.hasClipping() && radky.vyskaRadku > 0) {
        const QRectF orez = malir.clipBoundingRect();
        prvni = static_cast<qsizetype>(std::clamp(std::floor((orez.top() - y) / radky.vyskaRadku), 0.0, double(konec)));
        konec = static_cast<qsizetype>(std::clamp(std::ceil((orez.bottom() - y) / radky.vyskaRadku), double(prvni), double(konec)));
    }
    y += prvni * radky.vyskaRadku;
    for (qsizetype i = prvni; i < konec; ++i) {
        const QString& radek = radky.radky[i];
        double x = vlevo;
        if (m.zarovnani & (Qt::AlignRight | Qt::AlignHCenter)) {
            const double delka = metriky.horizontalAdvance(radek);
            x = (m.zarovnani & Qt::AlignRight) ? vlevo + sirka - delka : vlevo + (sirka - delka) / 2;
        }
        malir.drawText(QPointF(x, y + radky.ascent), radek);
        y += radky.vyskaRadku;
    }
}

} // namespace

void VykreslitStranku(QPainter& malir, const PripravenaSestava& p, int stranka) {
    const PripravenaStranka& s = p.stranky[static_cast<std::size_t>(stranka)];
    const double vlevo = LevyOkraj(p, stranka);
    for (const Umisteni& u : s.pasy) {
        malir.save();
        // Frame lines on the band's edges are drawn whole: the clip reaches a little beyond.
        malir.setClipRect(QRectF(0, u.y - kPresahCar, s.vzor->Sirka(), u.vyska + 2 * kPresahCar), Qt::IntersectClip);
        ProObjekty(p, u, stranka, vlevo, [&](const Objekt& o, const Memo* memo, const QRectF& r, const QString& text) {
            if (memo) {
                KreslitMemo(malir, *memo, r, text);
            } else if (const auto* cara = dynamic_cast<const Cara*>(&o)) {
                malir.setPen(QPen(cara->barva, cara->tloustka));
                malir.drawLine(r.topLeft(), QPointF(r.left() + o.sirka, r.top() + o.vyska));
            }
        });
        malir.restore();
    }
}

std::vector<TextNaStrance> TextyStranky(const PripravenaSestava& p, int stranka) {
    std::vector<TextNaStrance> texty;
    const double vlevo = LevyOkraj(p, stranka);
    for (const Umisteni& u : p.stranky[static_cast<std::size_t>(stranka)].pasy)
        ProObjekty(p, u, stranka, vlevo, [&](const Objekt&, const Memo* memo, const QRectF& r, const QString& text) {
            if (!memo || text.isEmpty()) return;
            const QRectF cast = r.intersected(QRectF(r.left(), u.y, r.width(), u.vyska));
            if (cast.height() >= r.height() || !(memo->zarovnani & Qt::AlignTop)) {
                texty.push_back({cast, text, memo});
                return;
            }
            // A memo split over pages: each page holds the lines drawn on it.
            const RadkyTextu radky = RozdelitText(*memo, text);
            if (radky.vyskaRadku <= 0) return;
            const auto prvni = static_cast<qsizetype>(std::max(0.0, std::floor((cast.top() - r.top()) / radky.vyskaRadku + 0.01)));
            const auto konec = static_cast<qsizetype>(std::max(0.0, std::floor((cast.bottom() - r.top()) / radky.vyskaRadku + 0.01)));
            const QStringList naStrance = radky.radky.mid(prvni, konec - prvni);
            if (!naStrance.isEmpty()) texty.push_back({cast, naStrance.join(QLatin1Char('\n')), memo});
        });
    return texty;
}

} // namespace tabulon::report
