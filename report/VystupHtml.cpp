// HTML output: each page a block of objects placed as the page draws them. Lines and shapes
// are inline SVG; a picture is encoded once in the style sheet however many pages show it.

#include <QBuffer>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextStream>
#include <map>
#include <set>

#include "Graf.h"
#include "Vykresleni.h"
#include "Vystup.h"

namespace tabulon::report {

namespace {

QString Xml(const QString& text) { return text.toHtmlEscaped(); }

QString Cislo(double v) {
    QString s = QString::number(v, 'f', 2);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString Px(double v) { return Cislo(v) + QLatin1String("px"); }

bool Viditelna(const QColor& c) { return c.isValid() && c.alpha() > 0; }

double VelikostPisma(const QFont& f) {
    return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96.0 / 72.0;
}

QString Barva(const QColor& c) { return c.name(QColor::HexRgb); }

// A CSS string for a style attribute: quoted, its quotes and control characters escaped.
QString CssRetezec(const QString& s) {
    QString v = QStringLiteral("'");
    for (const QChar z : s) {
        if (z == QLatin1Char('\'') || z == QLatin1Char('\\')) {
            v += QLatin1Char('\\');
            v += z;
        } else if (z.unicode() < 0x20 || z.unicode() == 0x7F) {
            v += QStringLiteral("\\%1 ").arg(z.unicode(), 0, 16);
        } else {
            v += z;
        }
    }
    return Xml(v + QLatin1Char('\''));
}

// A zero width is the thinnest line the device draws.
double Tloustka(double sirka) { return sirka > 0 ? sirka : 1; }

// Position and size in the page; what lies outside the band's area is cut off, as on paper.
QString Poloha(const QRectF& b, const QRectF& oblast) {
    QString s = QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
                    .arg(Px(b.left()), Px(b.top()), Px(std::max(0.0, b.width())), Px(std::max(0.0, b.height())));
    const double nad = oblast.top() - b.top(), pod = b.bottom() - oblast.bottom();
    if (nad > 0.01 || pod > 0.01)
        s += QStringLiteral("clip-path:inset(%1 0 %2 0);").arg(Px(std::max(0.0, nad)), Px(std::max(0.0, pod)));
    return s;
}

QString StylRamecku(StylCary styl) {
    switch (styl) {
    case StylCary::Plna: break;
    case StylCary::Carkovana: case StylCary::CarkaTecka: case StylCary::CarkaTeckaTecka: return QStringLiteral("dashed");
    case StylCary::Teckovana: return QStringLiteral("dotted");
    case StylCary::Dvojita: return QStringLiteral("double");
    }
    return QStringLiteral("solid");
}

// A frame's lines lie centred on the rectangle's edges, a double one reaches inwards three
// widths: the box grows by half a width on each framed side and its borders carry the lines.
void RamecekAVypln(QTextStream& out, const Ramecek& f, const QColor& vypln, const QRectF& r, const QRectF& oblast) {
    if (f.stin > 0) {
        const auto [vpravo, dole] = f.Stin(r);
        for (const QRectF& pruh : {vpravo, dole})
            out << "<div class=\"r\" style=\"" << Poloha(pruh, oblast) << "background:" << Barva(f.barvaStinu) << "\"></div>\n";
    }
    const bool ramecek = !f.Zadny();
    if (!ramecek && !Viditelna(vypln)) return;
    const double w = Tloustka(f.sirka), pul = ramecek ? w / 2 : 0;
    const QRectF b = r.adjusted(f.vlevo ? -pul : 0, f.nahore ? -pul : 0, f.vpravo ? pul : 0, f.dole ? pul : 0);
    out << "<div class=\"r\" style=\"" << Poloha(b, oblast);
    if (Viditelna(vypln)) out << "background:" << Barva(vypln) << ';';
    if (ramecek) {
        const QString cara = QStringLiteral("%1 %2 %3").arg(Px(f.styl == StylCary::Dvojita ? 3 * w : w), StylRamecku(f.styl), Barva(f.barva));
        if (f.vlevo) out << "border-left:" << cara << ';';
        if (f.nahore) out << "border-top:" << cara << ';';
        if (f.vpravo) out << "border-right:" << cara << ';';
        if (f.dole) out << "border-bottom:" << cara << ';';
    }
    out << "\"></div>\n";
}

// Stroke attributes of a line in its style; dashes scale with the width as on paper.
QString Tah(const QColor& barva, double sirka, StylCary styl) {
    const double w = Tloustka(sirka);
    QString s = QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"").arg(Barva(barva), Cislo(w));
    std::vector<double> vzor;
    switch (styl) {
    case StylCary::Carkovana: vzor = {4, 2}; break;
    case StylCary::Teckovana: vzor = {1, 2}; break;
    case StylCary::CarkaTecka: vzor = {4, 2, 1, 2}; break;
    case StylCary::CarkaTeckaTecka: vzor = {4, 2, 1, 2, 1, 2}; break;
    case StylCary::Plna: case StylCary::Dvojita: break;
    }
    if (!vzor.empty()) {
        QStringList delky;
        for (const double d : vzor) delky << Cislo(d * w);
        s += QStringLiteral(" stroke-dasharray=\"%1\"").arg(delky.join(QLatin1Char(',')));
    }
    return s;
}

QString Usecka(QPointF a, QPointF b, const QString& tah) {
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"%5/>")
        .arg(Cislo(a.x()), Cislo(a.y()), Cislo(b.x()), Cislo(b.y()), tah);
}

QString Mnohouhelnik(std::initializer_list<QPointF> body, const QString& vypln, const QString& tah) {
    QStringList s;
    for (const QPointF& b : body) s << Cislo(b.x()) + QLatin1Char(',') + Cislo(b.y());
    return QStringLiteral("<polygon points=\"%1\" fill=\"%2\"%3/>").arg(s.join(QLatin1Char(' ')), vypln, tah);
}

QString Obrys(const Tvar& t, const QRectF& o, const QString& vypln, const QString& tah) {
    switch (t.druh) {
    case Tvar::Druh::Obdelnik:
    case Tvar::Druh::ZaoblenyObdelnik: {
        QString s = QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                        .arg(Cislo(o.left()), Cislo(o.top()), Cislo(o.width()), Cislo(o.height()));
        if (t.druh == Tvar::Druh::ZaoblenyObdelnik) s += QStringLiteral(" rx=\"%1\"").arg(Cislo(ZaobleniTvaru(t, o)));
        return s + QStringLiteral(" fill=\"%1\"%2/>").arg(vypln, tah);
    }
    case Tvar::Druh::Elipsa:
        return QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\"%6/>")
            .arg(Cislo(o.center().x()), Cislo(o.center().y()), Cislo(o.width() / 2), Cislo(o.height() / 2), vypln, tah);
    case Tvar::Druh::Trojuhelnik:
        return Mnohouhelnik({o.bottomLeft(), QPointF(o.center().x(), o.top()), o.bottomRight()}, vypln, tah);
    case Tvar::Druh::Kosoctverec:
        return Mnohouhelnik({QPointF(o.center().x(), o.top()), QPointF(o.right(), o.center().y()),
                             QPointF(o.center().x(), o.bottom()), QPointF(o.left(), o.center().y())}, vypln, tah);
    case Tvar::Druh::Diagonala1: return Usecka(o.bottomLeft(), o.topRight(), tah);
    case Tvar::Druh::Diagonala2: return Usecka(o.topLeft(), o.bottomRight(), tah);
    }
    return {};
}

// Lines and shapes: an SVG over the whole page in report units, one per object so that later
// objects stay on top.
// A code's bars as SVG rectangles in its own frame, its text under them.
QString SvgKodu(const PripravenaSestava& p, const ObjektNaStrance& o, const CarovyKod& kod) {
    const std::optional<KodovanyKod> z = KodKreslit(p, kod, o.text);
    if (!z) return {};
    const KresbaKodu k = NakreslitKod(kod, *z, o.obdelnik);
    const QTransform& t = k.natoceni;
    QString obsah = QStringLiteral("<g transform=\"matrix(%1 %2 %3 %4 %5 %6)\" fill=\"%7\">")
                        .arg(Cislo(t.m11()), Cislo(t.m12()), Cislo(t.m21()), Cislo(t.m22()), Cislo(t.dx()), Cislo(t.dy()), Barva(kod.barva));
    for (const QRectF& r : k.pruhy)
        obsah += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>").arg(Cislo(r.x()), Cislo(r.y()), Cislo(r.width()), Cislo(r.height()));
    if (!k.textR.isEmpty())
        obsah += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-family=%3 font-size=\"%4\">%5</text>")
                     .arg(Cislo(k.textR.center().x()), Cislo(k.textR.top() + QFontMetricsF(kod.pismo).ascent()),
                          QLatin1Char('"') + Xml(kod.pismo.family()) + QLatin1Char('"'), Cislo(VelikostPisma(kod.pismo)), Xml(z->text));
    return obsah + QStringLiteral("</g>");
}

// A chart's shapes as SVG: rectangles, paths and texts, as the page draws them.
QString SvgGrafu(const PripravenaSestava& p, const ObjektNaStrance& o, const Graf& g, int stranka) {
    QString obsah;
    for (const TvarGrafu& t : NakreslitGraf(p, g, o.obdelnik, o.umisteni, stranka)) {
        const QString vypln = t.vypln.isValid() ? Barva(t.vypln) : QStringLiteral("none");
        const QString tah = t.tah.isValid() ? QStringLiteral(" stroke=\"%1\" stroke-width=\"0.8\"").arg(Barva(t.tah)) : QString();
        const QString pruhlednost = t.vypln.isValid() && t.vypln.alpha() < 255 ? QStringLiteral(" fill-opacity=\"%1\"").arg(Cislo(t.vypln.alphaF())) : QString();
        if (t.druh == TvarGrafu::Druh::Obdelnik) {
            obsah += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"%6/>")
                         .arg(Cislo(t.obdelnik.x()), Cislo(t.obdelnik.y()), Cislo(t.obdelnik.width()), Cislo(t.obdelnik.height()), vypln, tah);
        } else if (t.druh == TvarGrafu::Druh::Cesta) {
            QString d;
            for (int i = 0; i < t.cesta.elementCount(); ++i) {
                const QPainterPath::Element e = t.cesta.elementAt(i);
                const QChar prikaz = e.isMoveTo() ? QLatin1Char('M') : e.isLineTo() ? QLatin1Char('L') : e.isCurveTo() ? QLatin1Char('C') : QChar();
                if (!prikaz.isNull()) d += prikaz;
                else d += QLatin1Char(' ');
                d += Cislo(e.x) + QLatin1Char(' ') + Cislo(e.y);
            }
            obsah += QStringLiteral("<path d=\"%1\" fill=\"%2\"%3%4/>").arg(d, vypln, pruhlednost, tah);
        } else {
            const QFontMetricsF m(t.pismo);
            const double x = t.zarovnani & Qt::AlignRight ? t.obdelnik.right() : t.zarovnani & Qt::AlignLeft ? t.obdelnik.left() : t.obdelnik.center().x();
            const QString kotva = t.zarovnani & Qt::AlignRight ? QStringLiteral("end") : t.zarovnani & Qt::AlignLeft ? QStringLiteral("start") : QStringLiteral("middle");
            const double y = t.zarovnani & Qt::AlignVCenter ? t.obdelnik.center().y() + (m.ascent() - m.descent()) / 2 : t.obdelnik.top() + m.ascent();
            obsah += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"%3\" font-family=\"%4\" font-size=\"%5\"%6>%7</text>")
                         .arg(Cislo(x), Cislo(y), kotva, Xml(t.pismo.family()), Cislo(VelikostPisma(t.pismo)),
                              t.pismo.bold() ? QStringLiteral(" font-weight=\"bold\"") : QString(), Xml(t.text));
        }
    }
    return obsah;
}

void Svg(QTextStream& out, const PripravenaSestava& p, const ObjektNaStrance& o, const QSizeF& papir, int stranka) {
    QString obsah;
    double w = 1, presah = 1;
    if (const auto* graf = dynamic_cast<const Graf*>(o.objekt)) {
        obsah = SvgGrafu(p, o, *graf, stranka);
        if (obsah.isEmpty()) return;
        w = 0;
    } else if (const auto* kod = dynamic_cast<const CarovyKod*>(o.objekt)) {
        obsah = SvgKodu(p, o, *kod);
        if (obsah.isEmpty()) return;
        w = 0;
    } else if (const auto* cara = dynamic_cast<const Cara*>(o.objekt)) {
        w = Tloustka(cara->tloustka);
        const QLineF l = CaraNaStrance(*cara, o.obdelnik);
        const QString tah = Tah(cara->barva, cara->tloustka, cara->styl);
        obsah = Usecka(l.p1(), l.p2(), tah);
        if (cara->styl == StylCary::Dvojita) {
            const QPointF posun = DruhaCara(*cara) * (2 * w);
            obsah += Usecka(l.p1() + posun, l.p2() + posun, tah);
            presah = 3;
        }
    } else if (const auto* tvar = dynamic_cast<const Tvar*>(o.objekt)) {
        w = Tloustka(tvar->tloustka);
        const QString tah = Tah(tvar->barva, tvar->tloustka, tvar->styl);
        obsah = Obrys(*tvar, o.obdelnik, Viditelna(tvar->vypln) ? Barva(tvar->vypln) : QStringLiteral("none"), tah);
        const double d = 2 * w;
        if (tvar->styl == StylCary::Dvojita && o.obdelnik.width() > 2 * d && o.obdelnik.height() > 2 * d)
            obsah += Obrys(*tvar, o.obdelnik.adjusted(d, d, -d, -d), QStringLiteral("none"), tah);
    } else if (const auto* prechod = dynamic_cast<const Prechod*>(o.objekt)) {
        // The gradient as the page draws it, as SVG stops; named by its place, so that the same
        // export gives the same file.
        const QRectF r = o.obdelnik;
        const QString id = QStringLiteral("p%1_%2_%3_%4").arg(qRound(r.x() * 10)).arg(qRound(r.y() * 10)).arg(qRound(r.width() * 10)).arg(qRound(r.height() * 10));
        const QBrush stetec = StetecPrechodu(*prechod, r);
        const QGradient* g = stetec.gradient();
        QString zastavky;
        for (const auto& [kde, barva] : g->stops())
            zastavky += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"/>").arg(Cislo(kde), Barva(barva));
        if (g->type() == QGradient::RadialGradient) {
            obsah = QStringLiteral("<defs><radialGradient id=\"%1\">%2</radialGradient></defs>").arg(id, zastavky);
        } else {
            const auto* l = static_cast<const QLinearGradient*>(g);
            obsah = QStringLiteral("<defs><linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">%6</linearGradient></defs>")
                        .arg(id, Cislo(l->start().x()), Cislo(l->start().y()), Cislo(l->finalStop().x()), Cislo(l->finalStop().y()), zastavky);
        }
        obsah += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"url(#%5)\" stroke=\"none\"/>")
                     .arg(Cislo(r.x()), Cislo(r.y()), Cislo(r.width()), Cislo(r.height()), id);
        w = 0;
    } else {
        return;
    }
    out << "<svg width=\"" << Cislo(papir.width()) << "\" height=\"" << Cislo(papir.height()) << '"';
    // Square caps reach half a width past a line's ends; a double line's second stroke two more.
    const double e = presah * w;
    const QRectF obrys = o.obdelnik.normalized().adjusted(-e, -e, e, e);
    if (obrys.top() < o.oblast.top() || obrys.bottom() > o.oblast.bottom())
        out << " style=\"clip-path:inset(" << Px(std::max(0.0, o.oblast.top())) << " 0 "
            << Px(std::max(0.0, papir.height() - o.oblast.bottom())) << " 0)\"";
    out << '>' << obsah << "</svg>\n";
}


// A stretch of a memo's text in the styles its tags give: each style a span.
QString XmlUseku(const QString& text, const std::vector<UsekHtml>& useky, qsizetype od, qsizetype po) {
    QString v;
    ProUseky(useky, od, po, [&](qsizetype a, qsizetype b, const StylHtml& styl) {
        QString css;
        if (styl.barva.isValid()) css += QStringLiteral("color:") + Barva(styl.barva) + QLatin1Char(';');
        if (styl.tucne) css += QLatin1String("font-weight:bold;");
        if (styl.kurziva) css += QLatin1String("font-style:italic;");
        if (styl.podtrzeno || styl.preskrtnuto)
            css += QStringLiteral("text-decoration:%1;")
                       .arg(QStringList{styl.podtrzeno ? QStringLiteral("underline") : QString(),
                                        styl.preskrtnuto ? QStringLiteral("line-through") : QString()}
                                .filter(QRegularExpression(QStringLiteral("."))).join(QLatin1Char(' ')));
        if (styl.poloha != 0) css += styl.poloha > 0 ? QLatin1String("vertical-align:super;font-size:67%;") : QLatin1String("vertical-align:sub;font-size:67%;");
        const QString kus = Xml(text.mid(a, b - a));
        if (css.isEmpty()) v += kus;
        else v += QStringLiteral("<span style=\"%1\">%2</span>").arg(css.chopped(1), kus);
    });
    return v;
}

// A memo's text with the lines the page shows: a browser would wrap elsewhere or not at all.
void ZapsatText(QTextStream& out, const ObjektNaStrance& o) {
    const std::optional<TextNaStrance> t = TextMema(o);
    if (!t) return;
    Memo m = *o.memo;
    if (m.autoSirka) m.zalamovat = m.autoSirka = false;
    if (o.rozdeleny) m.mezeraY = 0;
    // The lines of a split memo that fall on this page start at its cut; any other text is
    // placed in the whole memo and cut to the band's area.
    const bool castRadku = t->obdelnik.height() < o.obdelnik.height() && (m.zarovnani & Qt::AlignTop);
    QRectF r = castRadku ? t->obdelnik : o.obdelnik;
    QString otoceni;
    if (m.otoceni != 0) {
        otoceni = QStringLiteral("transform:rotate(%1deg);").arg(-m.otoceni);
        QRectF rovne;
        m = OtocenyMemo(m, r, rovne);
        r = rovne;
    }
    const RadkyTextu radky = RozdelitText(m, t->text);
    const double odsazeni = castRadku ? 0 : ZacatekTextu(m, QRectF(0, 0, r.width(), r.height()), radky);
    const QFont& f = m.pismo;
    QString zarovnani = QStringLiteral("left");
    if (m.zarovnani & Qt::AlignRight) zarovnani = QStringLiteral("right");
    else if (m.zarovnani & Qt::AlignHCenter) zarovnani = QStringLiteral("center");
    QString dekorace;
    if (f.underline()) dekorace += QLatin1String(" underline");
    if (f.strikeOut()) dekorace += QLatin1String(" line-through");
    out << "<div class=\"m\" style=\"" << (otoceni.isEmpty() ? Poloha(r, o.oblast) : Poloha(r, r)) << otoceni
        << "padding:0 " << Px(m.mezeraX) << ";font-family:" << CssRetezec(f.family()) << ";font-size:"
        << Px(VelikostPisma(f)) << ";line-height:" << Px(radky.vyskaRadku) << ';';
    if (m.barva != Qt::black) out << "color:" << Barva(m.barva) << ';';
    if (f.bold()) out << "font-weight:bold;";
    if (f.italic()) out << "font-style:italic;";
    if (!dekorace.isEmpty()) out << "text-decoration:" << dekorace.mid(1) << ';';
    if (m.orezat) out << "overflow:hidden;";
    out << "text-align:" << zarovnani << "\">";
    if (std::abs(odsazeni) > 0.005) out << "<div style=\"top:" << Px(odsazeni) << "\">";
    // A line's text, in its styles where the memo's tags give them.
    std::vector<qsizetype> zacatky;
    if (!o.useky.empty()) zacatky = ZacatkyRadku(o.text, RozdelitText(m, o.text).radky);
    auto radekXml = [&](qsizetype i) {
        const QString& radek = radky.radky[i];
        const auto k = static_cast<std::size_t>(i + (castRadku ? t->prvniRadek : 0));
        if (k >= zacatky.size()) return Xml(radek);
        return XmlUseku(o.text, o.useky, zacatky[k], zacatky[k] + radek.size());
    };
    if (m.zarovnani & Qt::AlignJustify) {
        // Each line a block: those within a paragraph spread to the full width.
        // A split memo's paragraphs are those of its whole text.
        const std::vector<bool> konce =
            castRadku ? KonceOdstavcu(m, o.text, RozdelitText(m, o.text).radky.size()) : KonceOdstavcu(m, t->text, radky.radky.size());
        for (qsizetype i = 0; i < radky.radky.size(); ++i) {
            const QString& radek = radky.radky[i];
            const auto k = static_cast<std::size_t>(i + (castRadku ? t->prvniRadek : 0));
            if (k < konce.size() && !konce[k] && radek.contains(QLatin1Char(' ')))
                out << "<p class=\"j\">" << radekXml(i) << "</p>";
            else
                out << "<p>" << (radek.isEmpty() ? QStringLiteral(" ") : radekXml(i)) << "</p>";
        }
    } else if (o.useky.empty()) {
        out << Xml(radky.radky.join(QLatin1Char('\n')));
    } else {
        for (qsizetype i = 0; i < radky.radky.size(); ++i) out << (i ? "\n" : "") << radekXml(i);
    }
    if (std::abs(odsazeni) > 0.005) out << "</div>";
    out << "</div>\n";
}

// A picture's class in the style sheet: a file's by its path, the template's by its image.
QString KlicObrazku(const Obrazek& o) { return o.soubor.isEmpty() ? QString::number(o.obraz.cacheKey()) : o.soubor; }

void ZapsatObrazek(QTextStream& out, const ObjektNaStrance& o, const Obrazek& obr, const std::map<QString, int>& tridy) {
    const QRectF& r = o.obdelnik;
    const auto trida = obr.obraz.isNull() ? tridy.end() : tridy.find(KlicObrazku(obr));
    if (trida != tridy.end() && !r.isEmpty()) {
        const QRectF kresba = ObdelnikObrazku(obr, r);
        out << "<div class=\"o" << trida->second << "\" style=\"" << Poloha(r, o.oblast);
        if (Viditelna(obr.vypln)) out << "background-color:" << Barva(obr.vypln) << ';';
        out << "background-size:" << Px(kresba.width()) << ' ' << Px(kresba.height()) << ";background-position:"
            << Px(kresba.left() - r.left()) << ' ' << Px(kresba.top() - r.top()) << "\"></div>\n";
        RamecekAVypln(out, obr.ramecek, QColor(), r, o.oblast);
    } else {
        RamecekAVypln(out, obr.ramecek, obr.vypln, r, o.oblast);
    }
}

// The style sheet's pictures: each distinct picture of the bands that are printed, once. The
// pictures of files are known only once the pages are drawn: with any, the pages are gone
// through for them first.
std::map<QString, int> ZapsatObrazky(QTextStream& out, const PripravenaSestava& p) {
    std::set<const Pas*> tistene;
    for (const PripravenaStranka& s : p.stranky)
        for (const Umisteni& u : s.pasy) tistene.insert(u.pas);
    std::map<QString, int> tridy;
    if (!p.sestava) return tridy;
    auto pridat = [&](const Obrazek& o) {
        if (o.obraz.isNull() || tridy.count(KlicObrazku(o))) return;
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (!o.obraz.save(&png, "PNG")) return;
        const int cislo = static_cast<int>(tridy.size()) + 1;
        tridy.emplace(KlicObrazku(o), cislo);
        out << ".o" << cislo << "{background-repeat:no-repeat;background-image:url(data:image/png;base64,"
            << QString::fromLatin1(png.data().toBase64()) << ")}\n";
    };
    bool zeSouboru = false;
    for (const auto& stranka : p.sestava->stranky)
        for (const auto& pas : stranka->pasy) {
            if (!tistene.count(pas.get())) continue;
            for (const auto& objekt : pas->objekty) {
                const auto* o = dynamic_cast<const Obrazek*>(objekt.get());
                if (!o || !o->viditelny) continue;
                if (o->cesta.isEmpty()) pridat(*o);
                else zeSouboru = true;
            }
        }
    for (int i = 0; zeSouboru && i < static_cast<int>(p.stranky.size()); ++i)
        ProObjektyStranky(p, i, [&](const ObjektNaStrance& o) {
            if (const auto* obr = dynamic_cast<const Obrazek*>(o.objekt); obr && !obr->soubor.isEmpty()) pridat(*obr);
        });
    return tridy;
}

} // namespace

void ExportovatHtml(const PripravenaSestava& p, const QString& cesta, const QString& titulek) {
    ZapisDoSouboru soubor(cesta);
    QTextStream out(&soubor);
    out.setEncoding(QStringConverter::Utf8);
    out << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" << Xml(titulek)
        << "</title>\n<style>\n"
           ".stranka{position:relative;background:#fff;margin:8px auto;border:1px solid #999;overflow:hidden}\n"
           ".stranka>*{position:absolute;margin:0}\n"
           ".stranka>svg{left:0;top:0;overflow:visible;stroke-linecap:square;stroke-linejoin:bevel}\n"
           ".r,.m{box-sizing:border-box}\n"
           ".m{white-space:pre}\n.m>div{position:relative}\n.m p{margin:0}\n"
           ".m .j{white-space:nowrap;text-align:justify;text-align-last:justify}\n";
    const std::map<QString, int> obrazky = ZapsatObrazky(out, p);
    out << "</style>\n</head>\n<body>\n";
    for (int i = 0; i < static_cast<int>(p.stranky.size()); ++i) {
        const PripravenaStranka& s = p.stranky[static_cast<std::size_t>(i)];
        const QSizeF papir(s.vzor->Sirka(), s.Vyska());
        out << "<div class=\"stranka\" style=\"width:" << Px(papir.width()) << ";height:" << Px(papir.height()) << "\">\n";
        ProObjektyStranky(p, i, [&](const ObjektNaStrance& o) {
            if (o.memo) {
                RamecekAVypln(out, o.memo->ramecek, o.memo->vypln, o.obdelnik, o.oblast);
                ZapsatText(out, o);
            } else if (const auto* obr = dynamic_cast<const Obrazek*>(o.objekt)) {
                ZapsatObrazek(out, o, *obr, obrazky);
            } else if (const auto* prechod = dynamic_cast<const Prechod*>(o.objekt)) {
                Svg(out, p, o, papir, i);
                RamecekAVypln(out, prechod->ramecek, QColor(), o.obdelnik, o.oblast);
            } else if (const auto* kod = dynamic_cast<const CarovyKod*>(o.objekt)) {
                RamecekAVypln(out, Ramecek{}, kod->vypln, o.obdelnik, o.oblast);
                Svg(out, p, o, papir, i);
                RamecekAVypln(out, kod->ramecek, QColor(), o.obdelnik, o.oblast);
            } else if (const auto* graf = dynamic_cast<const Graf*>(o.objekt)) {
                RamecekAVypln(out, Ramecek{}, graf->vypln, o.obdelnik, o.oblast);
                Svg(out, p, o, papir, i);
                RamecekAVypln(out, graf->ramecek, QColor(), o.obdelnik, o.oblast);
            } else {
                Svg(out, p, o, papir, i);
            }
        });
        out << "</div>\n";
        p.HlasitVystup(i + 1, static_cast<int>(p.stranky.size()));
    }
    out << "</body>\n</html>\n";
    out.flush();
    soubor.Dokoncit();
}

} // namespace tabulon::report
