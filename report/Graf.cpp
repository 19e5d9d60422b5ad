#include "Graf.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>

#include "Fr3.h"
#include "Rozvrzeni.h"
#include "Vyrazy.h"

namespace tabulon::report {

namespace {

// A value of a Delphi property stream, as far as a chart needs it.
struct Hodnota_ {
    enum class Druh { Nic, Cislo, Text, Logicka, Seznam } druh = Druh::Nic;
    double cislo = 0;
    QString text;
    bool logicka = false;
    std::vector<Hodnota_> prvky;
    // A property list within a list (a collection's item): its names and their values.
    QStringList jmena;
    std::vector<Hodnota_> hodnoty;
};

struct Komponenta {
    QString trida, jmeno;
    std::vector<std::pair<QString, Hodnota_>> vlastnosti;
    std::vector<Komponenta> deti;
    const Hodnota_* Najit(const char* jmeno) const {
        for (const auto& [n, h] : vlastnosti)
            if (n == QLatin1String(jmeno)) return &h;
        return nullptr;
    }
};

// Items a list keeps: a chart's lists are short; the rest of a long one is read past.
constexpr std::size_t kNejvicePrvku = 10000;

// Reads the stream's tagged values; a damaged stream sets `ok` false and reads no further.
class Proud {
public:
    explicit Proud(QByteArray b) : b_(std::move(b)) {}
    bool ok = true;
    bool Konec() const { return i_ >= b_.size(); }
    quint8 Dalsi() const { return i_ < b_.size() ? static_cast<quint8>(b_[i_]) : 0; }
    QByteArray Bajty(qsizetype n) {
        if (n < 0 || n > b_.size() - i_) {
            ok = false;
            return {};
        }
        const QByteArray r = b_.mid(i_, n);
        i_ += n;
        return r;
    }
    quint8 Bajt() {
        const QByteArray b = Bajty(1);
        return ok ? static_cast<quint8>(b[0]) : 0;
    }
    qint64 Cele(int bajtu) {
        const QByteArray b = Bajty(bajtu);
        if (!ok) return 0;
        quint64 v = 0;
        for (int k = bajtu - 1; k >= 0; --k) v = (v << 8) | static_cast<quint8>(b[k]);
        const int posun = 64 - 8 * bajtu;
        return static_cast<qint64>(v << posun) >> posun;
    }
    QString Kratky() {
        const QByteArray d = Bajty(1);
        return ok ? QString::fromLatin1(Bajty(static_cast<quint8>(d[0]))) : QString();
    }

    Hodnota_ Hodnota(int hloubka = 0) {
        Hodnota_ h;
        if (hloubka > 16) {
            ok = false;
            return h;
        }
        const quint8 z = Bajt();
        if (!ok) return h;
        switch (z) {
        case 0x00: case 0x0D: break;
        case 0x01:
            // A list of values, or of property lists (a collection written as lists).
            h.druh = Hodnota_::Druh::Seznam;
            while (ok && !Konec() && Dalsi() != 0) {
                Hodnota_ prvek;
                if (Dalsi() == 0x01) {
                    Bajty(1);
                    prvek = Polozka(hloubka);
                } else {
                    prvek = Hodnota(hloubka + 1);
                }
                if (h.prvky.size() < kNejvicePrvku) h.prvky.push_back(std::move(prvek));
            }
            Bajty(1);
            break;
        case 0x02: h.druh = Hodnota_::Druh::Cislo; h.cislo = static_cast<double>(Cele(1)); break;
        case 0x03: h.druh = Hodnota_::Druh::Cislo; h.cislo = static_cast<double>(Cele(2)); break;
        case 0x04: h.druh = Hodnota_::Druh::Cislo; h.cislo = static_cast<double>(Cele(4)); break;
        case 0x13: h.druh = Hodnota_::Druh::Cislo; h.cislo = static_cast<double>(Cele(8)); break;
        case 0x05: Bajty(10); h.druh = Hodnota_::Druh::Cislo; break;
        case 0x06: case 0x07: h.druh = Hodnota_::Druh::Text; h.text = Kratky(); break;
        case 0x08: case 0x09: h.druh = Hodnota_::Druh::Logicka; h.logicka = z == 0x09; break;
        case 0x0A: Bajty(Cele(4)); break;
        case 0x0B:
            while (ok && !Kratky().isEmpty()) {}
            break;
        case 0x0C: h.druh = Hodnota_::Druh::Text; h.text = QString::fromLatin1(Bajty(Cele(4))); break;
        case 0x12: {
            const QByteArray b = Bajty(Cele(4) * 2);
            h.druh = Hodnota_::Druh::Text;
            h.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2);
            break;
        }
        case 0x14: h.druh = Hodnota_::Druh::Text; h.text = QString::fromUtf8(Bajty(Cele(4))); break;
        case 0x0E:
            h.druh = Hodnota_::Druh::Seznam;
            while (ok && !Konec() && Dalsi() != 0) {
                if (Dalsi() >= 0x02 && Dalsi() <= 0x04) Hodnota(hloubka + 1);
                if (Bajt() != 0x01) {
                    ok = false;
                    break;
                }
                Hodnota_ prvek = Polozka(hloubka);
                if (h.prvky.size() < kNejvicePrvku) h.prvky.push_back(std::move(prvek));
            }
            Bajty(1);
            break;
        case 0x0F: Bajty(4); break;
        case 0x10: case 0x11: case 0x15: Bajty(8); break;
        default: ok = false; break;
        }
        return h;
    }

    // An item's properties, names with their values, up to the end of its list.
    Hodnota_ Polozka(int hloubka) {
        Hodnota_ polozka;
        while (ok && !Konec() && Dalsi() != 0) {
            const QString jmeno = Kratky();
            Hodnota_ h = Hodnota(hloubka + 1);
            if (polozka.hodnoty.size() >= kNejvicePrvku) continue;
            polozka.jmena << jmeno;
            polozka.hodnoty.push_back(std::move(h));
        }
        Bajty(1);
        return polozka;
    }

    // "TPF0", then a component: its class and name, its properties, its children.
    Komponenta Objekt(int hloubka = 0) {
        Komponenta k;
        if (hloubka > 16) {
            ok = false;
            return k;
        }
        if ((Dalsi() & 0xF0) == 0xF0) {
            const quint8 priznaky = Bajt();
            if (priznaky & 0x02) Hodnota(hloubka + 1);  // its position among its siblings
        }
        k.trida = Kratky();
        k.jmeno = Kratky();
        while (ok && !Konec() && Dalsi() != 0) {
            const QString jmeno = Kratky();
            Hodnota_ h = Hodnota(hloubka + 1);
            if (k.vlastnosti.size() < kNejvicePrvku) k.vlastnosti.emplace_back(jmeno, std::move(h));
        }
        Bajty(1);
        while (ok && !Konec() && Dalsi() != 0) {
            Komponenta dite = Objekt(hloubka + 1);
            if (k.deti.size() < kNejvicePrvku) k.deti.push_back(std::move(dite));
        }
        Bajty(1);
        return k;
    }

private:
    QByteArray b_;
    qsizetype i_ = 0;
};

QString Text(const Hodnota_* h) {
    if (!h) return {};
    if (h->druh == Hodnota_::Druh::Text) return h->text;
    if (h->druh == Hodnota_::Druh::Cislo) return QString::number(h->cislo);
    if (h->druh == Hodnota_::Druh::Seznam) {
        QStringList t;
        for (const Hodnota_& p : h->prvky) t << Text(&p);
        return t.join(QLatin1Char('\n'));
    }
    return {};
}

const Hodnota_* Vlastnost(const Hodnota_& polozka, std::initializer_list<const char*> jmena) {
    for (const char* j : jmena)
        for (qsizetype i = 0; i < polozka.jmena.size(); ++i)
            if (polozka.jmena[i].compare(QLatin1String(j), Qt::CaseInsensitive) == 0) return &polozka.hodnoty[static_cast<std::size_t>(i)];
    return nullptr;
}

// Delphi's colour of a property: a number (BGR) or a name (clRed).
QColor Barva(const Hodnota_* h) {
    if (!h) return {};
    // Colours from 0x1FFFFFFF up are the component's own defaults: the palette's.
    if (h->druh == Hodnota_::Druh::Cislo && h->cislo >= 0 && h->cislo < 0x1FFFFFFF) {
        const auto v = static_cast<quint32>(h->cislo);
        return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
    }
    if (h->druh == Hodnota_::Druh::Text && h->text.startsWith(QLatin1String("cl"))) return QColor::fromString(h->text.mid(2));
    return {};
}

// The colours of series and slices without one of their own.
const QColor kPaleta[] = {QColor(0x4E, 0x79, 0xA7), QColor(0xF2, 0x8E, 0x2B), QColor(0xE1, 0x57, 0x59), QColor(0x76, 0xB7, 0xB2),
                          QColor(0x59, 0xA1, 0x4F), QColor(0xED, 0xC9, 0x48), QColor(0xB0, 0x7A, 0xA1), QColor(0xFF, 0x9D, 0xA7),
                          QColor(0x9C, 0x75, 0x5F), QColor(0xBA, 0xB0, 0xAC)};
QColor Paleta(std::size_t i) { return kPaleta[i % std::size(kPaleta)]; }

// Points a series draws at most: a chart of a million bars is no chart.
constexpr int kNejviceBodu = 1000;

struct Bod {
    QString popis;
    double hodnota = 0;
};

} // namespace

bool CistGraf(const QString& propData, Graf& g, const std::function<void(const QString&)>& varovat) {
    Proud proud(QByteArray::fromHex(propData.toLatin1()));
    Komponenta graf;
    bool mamGraf = false;
    Hodnota_ data;
    while (proud.ok && !proud.Konec()) {
        const QString jmeno = proud.Kratky();
        if (jmeno == QLatin1String("Chart") && proud.Dalsi() == 0x0A) {
            proud.Bajty(1);
            Proud vnitrni(proud.Bajty(proud.Cele(4)));
            if (vnitrni.Bajty(4) == "TPF0") {
                graf = vnitrni.Objekt();
                mamGraf = vnitrni.ok;
            }
        } else if (jmeno == QLatin1String("SeriesData")) {
            data = proud.Hodnota();
        } else {
            proud.Hodnota();
        }
    }
    if (!proud.ok || !mamGraf) return false;
    g.titulek = Text(graf.Najit("Title.Text.Strings")).trimmed();
    if (const Hodnota_* l = graf.Najit("Legend.Visible"); l && l->druh == Hodnota_::Druh::Logicka) g.legenda = l->logicka;
    static const QHash<QString, Graf::Rada::Druh> kDruhy{
        {QStringLiteral("TBarSeries"), Graf::Rada::Druh::Sloupce},       {QStringLiteral("THorizBarSeries"), Graf::Rada::Druh::VodorovneSloupce},
        {QStringLiteral("TLineSeries"), Graf::Rada::Druh::Cara},         {QStringLiteral("TFastLineSeries"), Graf::Rada::Druh::Cara},
        {QStringLiteral("TAreaSeries"), Graf::Rada::Druh::Plocha},       {QStringLiteral("TPointSeries"), Graf::Rada::Druh::Body},
        {QStringLiteral("TPieSeries"), Graf::Rada::Druh::Kolac},
    };
    std::size_t poradi = 0;
    for (const Komponenta& dite : graf.deti) {
        const auto druh = kDruhy.constFind(dite.trida);
        if (druh == kDruhy.cend()) {
            varovat(QStringLiteral("řada %1 (%2) se nekreslí").arg(TextDoZpravy(dite.jmeno), TextDoZpravy(dite.trida)));
            ++poradi;
            continue;
        }
        Graf::Rada r;
        r.druh = *druh;
        if (r.druh == Graf::Rada::Druh::VodorovneSloupce)
            varovat(QStringLiteral("řada %1 má vodorovné sloupce, kreslí se svislé").arg(TextDoZpravy(dite.jmeno)));
        r.nazev = Text(dite.Najit("Title"));
        if (r.nazev.isEmpty()) r.nazev = dite.jmeno;
        r.barva = Barva(dite.Najit("SeriesColor"));
        // Where its values come from: its item of SeriesData, in the same order.
        if (poradi < data.prvky.size()) {
            const Hodnota_& p = data.prvky[poradi];
            r.zdrojDat = Text(Vlastnost(p, {"DataSetName", "DataSet", "DataBand"}));
            r.osaX = Text(Vlastnost(p, {"XSource", "Source1"}));
            r.osaY = Text(Vlastnost(p, {"YSource", "Source2"}));
            const QString pevnaX = Text(Vlastnost(p, {"XValues", "Values1"})), pevnaY = Text(Vlastnost(p, {"YValues", "Values2"}));
            if (Text(Vlastnost(p, {"DataType"})) == QLatin1String("dtFixedData") || (r.osaY.isEmpty() && !pevnaY.isEmpty())) {
                r.pevneX = pevnaX.split(QLatin1Char(';'));
                r.pevneY = pevnaY.split(QLatin1Char(';'));
                r.osaX.clear();
                r.osaY.clear();
            }
            if (const Hodnota_* t = Vlastnost(p, {"TopN"}); t && t->cislo > 0) r.prvnich = static_cast<int>(std::min(t->cislo, 1e6));
            const QString razeni = Text(Vlastnost(p, {"SortOrder"}));
            r.razeni = razeni == QLatin1String("soAscending") ? 1 : razeni == QLatin1String("soDescending") ? 2 : 0;
        }
        if (r.osaY.isEmpty() && r.pevneY.isEmpty()) varovat(QStringLiteral("řada %1 nemá odkud brát hodnoty (plní ji skript), zůstane prázdná").arg(TextDoZpravy(r.nazev)));
        g.rady.push_back(std::move(r));
        ++poradi;
    }
    if (graf.deti.empty()) varovat(QStringLiteral("nemá žádnou řadu dat, kreslí se jen nadpis a osy"));
    return true;
}

std::vector<TvarGrafu> NakreslitGraf(const PripravenaSestava& p, const Graf& g, const QRectF& r, const Umisteni& u, int stranka) {
    std::vector<TvarGrafu> tvary;
    if (r.width() < 20 || r.height() < 20) return tvary;
    // The points of each series.
    std::vector<std::vector<Bod>> body;
    for (const Graf::Rada& rada : g.rady) {
        std::vector<Bod> b;
        if (!rada.pevneY.isEmpty()) {
            for (qsizetype i = 0; i < rada.pevneY.size() && i < kNejviceBodu; ++i) {
                double v = 0;
                QString duvod;
                CisloHodnoty(Hodnota::Text(rada.pevneY[i]), v, duvod);
                b.push_back({rada.pevneX.value(i), v});
            }
        } else if (!rada.osaY.isEmpty()) {
            const ZdrojDat* z = p.sestava->NajitZdroj(rada.zdrojDat);
            const int pocet = std::min(z ? z->pocet : 0, kNejviceBodu * 100);
            for (int i = 0; i < pocet; ++i) {
                const QString y = RozvinoutText(p, QLatin1Char('[') + rada.osaY + QLatin1Char(']'), i, stranka, nullptr, &u);
                double v = 0;
                QString duvod;
                if (!CisloHodnoty(Hodnota::Text(y), v, duvod)) continue;
                b.push_back({rada.osaX.isEmpty() ? QString::number(i + 1) : RozvinoutText(p, QLatin1Char('[') + rada.osaX + QLatin1Char(']'), i, stranka, nullptr, &u), v});
            }
        }
        // TopN keeps the largest values, then the series is put in its order.
        if (rada.prvnich > 0 && static_cast<int>(b.size()) > rada.prvnich) {
            std::stable_sort(b.begin(), b.end(), [](const Bod& a, const Bod& c) { return a.hodnota > c.hodnota; });
            b.resize(static_cast<std::size_t>(rada.prvnich));
        }
        if (rada.razeni == 1) std::stable_sort(b.begin(), b.end(), [](const Bod& a, const Bod& c) { return a.hodnota < c.hodnota; });
        if (rada.razeni == 2) std::stable_sort(b.begin(), b.end(), [](const Bod& a, const Bod& c) { return a.hodnota > c.hodnota; });
        if (static_cast<int>(b.size()) > kNejviceBodu) b.resize(kNejviceBodu);
        body.push_back(std::move(b));
    }
    QFont pismo = PismoJednotky(QStringLiteral("Arial"), 8);
    QFont tucne = PismoJednotky(QStringLiteral("Arial"), 10);
    tucne.setBold(true);
    const QFontMetricsF m(pismo);
    const auto text = [&](const QRectF& kde, const QString& t, const QFont& f, Qt::Alignment a) {
        TvarGrafu s;
        s.druh = TvarGrafu::Druh::Text;
        s.obdelnik = kde;
        s.text = t;
        s.pismo = f;
        s.zarovnani = a;
        tvary.push_back(s);
    };
    const auto obdelnik = [&](const QRectF& kde, const QColor& vypln, const QColor& tah = QColor()) {
        TvarGrafu s;
        s.obdelnik = kde;
        s.vypln = vypln;
        s.tah = tah;
        tvary.push_back(s);
    };
    QRectF plocha = r.adjusted(6, 6, -6, -6);
    if (!g.titulek.isEmpty()) {
        const double v = QFontMetricsF(tucne).height() * (g.titulek.count(QLatin1Char('\n')) + 1) + 4;
        text(QRectF(plocha.left(), plocha.top(), plocha.width(), v), g.titulek, tucne, Qt::AlignHCenter | Qt::AlignTop);
        plocha.setTop(plocha.top() + v);
    }
    // The legend on the right: the series, or a pie's slices.
    const bool kolac = !g.rady.empty() && g.rady.front().druh == Graf::Rada::Druh::Kolac;
    QStringList polozky;
    std::vector<QColor> barvy;
    if (kolac && !body.empty()) {
        for (std::size_t i = 0; i < body[0].size(); ++i) polozky << body[0][i].popis, barvy.push_back(Paleta(i));
    } else {
        for (std::size_t i = 0; i < g.rady.size(); ++i) polozky << g.rady[i].nazev, barvy.push_back(g.rady[i].barva.isValid() ? g.rady[i].barva : Paleta(i));
    }
    if (g.legenda && !polozky.isEmpty()) {
        double sirka = 0;
        for (const QString& t : polozky) sirka = std::max(sirka, m.horizontalAdvance(t));
        sirka = std::min(sirka + 20, plocha.width() / 3);
        double y = plocha.top();
        for (qsizetype i = 0; i < polozky.size() && y + m.height() <= plocha.bottom(); ++i, y += m.height() + 2) {
            obdelnik(QRectF(plocha.right() - sirka, y + 2, 8, m.height() - 4), barvy[static_cast<std::size_t>(i)], Qt::black);
            text(QRectF(plocha.right() - sirka + 12, y, sirka - 12, m.height()), polozky[i], pismo, Qt::AlignLeft | Qt::AlignVCenter);
        }
        plocha.setRight(plocha.right() - sirka - 6);
    }
    if (kolac) {
        const double d = std::min(plocha.width(), plocha.height());
        const QRectF kruh(plocha.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
        double celkem = 0;
        for (const Bod& b : body[0]) celkem += std::max(0.0, b.hodnota);
        double uhel = 90;
        for (std::size_t i = 0; i < body[0].size() && celkem > 0; ++i) {
            const double dil = std::max(0.0, body[0][i].hodnota) / celkem * 360;
            TvarGrafu s;
            s.druh = TvarGrafu::Druh::Cesta;
            s.cesta.moveTo(kruh.center());
            s.cesta.arcTo(kruh, uhel, -dil);
            s.cesta.closeSubpath();
            s.vypln = barvy[i];
            s.tah = Qt::white;
            tvary.push_back(s);
            uhel -= dil;
        }
        return tvary;
    }
    // Axes: values up the left, the first series' labels along the bottom.
    double nejmene = 0, nejvice = 0;
    for (const auto& b : body)
        for (const Bod& x : b) nejmene = std::min(nejmene, x.hodnota), nejvice = std::max(nejvice, x.hodnota);
    if (nejvice <= nejmene) nejvice = nejmene + 1;
    const double krok = std::pow(10.0, std::floor(std::log10((nejvice - nejmene) / 5)));
    const double dilek = std::ceil((nejvice - nejmene) / 5 / krok) * krok;
    nejvice = std::ceil(nejvice / dilek) * dilek;
    nejmene = std::floor(nejmene / dilek) * dilek;
    // Values near the largest number leave no axis to draw: the title and legend alone.
    if (!std::isfinite(nejvice) || !std::isfinite(nejmene) || !std::isfinite(nejvice - nejmene) || !(dilek > 0) ||
        (nejvice - nejmene) / dilek > 50)
        return tvary;
    double sirkaPopisu = 0;
    // The steps counted, not summed: near the largest number a sum would never pass the end.
    const int kroku = static_cast<int>(std::lround((nejvice - nejmene) / dilek));
    for (int i = 0; i <= kroku; ++i)
        sirkaPopisu = std::max(sirkaPopisu, m.horizontalAdvance(QLocale(QLocale::Czech).toString(nejmene + i * dilek, 'g', 10)));
    plocha.adjust(sirkaPopisu + 6, 0, 0, -(m.height() + 4));
    if (plocha.width() < 10 || plocha.height() < 10) return tvary;
    const auto y = [&](double v) { return plocha.bottom() - (v - nejmene) / (nejvice - nejmene) * plocha.height(); };
    for (int i = 0; i <= kroku; ++i) {
        const double v = nejmene + i * dilek;
        obdelnik(QRectF(plocha.left(), y(v), plocha.width(), 0.5), QColor(220, 220, 220));
        text(QRectF(r.left(), y(v) - m.height() / 2, plocha.left() - r.left() - 4, m.height()), QLocale(QLocale::Czech).toString(v, 'g', 10), pismo,
             Qt::AlignRight | Qt::AlignVCenter);
    }
    obdelnik(QRectF(plocha.left(), plocha.top(), 0.8, plocha.height()), Qt::black);
    obdelnik(QRectF(plocha.left(), y(std::max(0.0, nejmene)), plocha.width(), 0.8), Qt::black);
    std::size_t kategorii = 0;
    for (const auto& b : body) kategorii = std::max(kategorii, b.size());
    if (kategorii == 0) return tvary;
    const double sirkaKategorie = plocha.width() / double(kategorii);
    const std::vector<Bod>& popisy = *std::max_element(body.begin(), body.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    const int kazdy = std::max(1, static_cast<int>(std::ceil(m.horizontalAdvance(QStringLiteral("00000000")) / sirkaKategorie)));
    for (std::size_t i = 0; i < popisy.size(); i += static_cast<std::size_t>(kazdy))
        text(QRectF(plocha.left() + i * sirkaKategorie - sirkaKategorie * (kazdy - 1) / 2.0, plocha.bottom() + 2, sirkaKategorie * kazdy, m.height()),
             m.elidedText(popisy[i].popis, Qt::ElideRight, sirkaKategorie * kazdy), pismo, Qt::AlignHCenter | Qt::AlignTop);
    std::size_t sloupcovych = 0;
    for (const Graf::Rada& rada : g.rady) sloupcovych += rada.druh == Graf::Rada::Druh::Sloupce || rada.druh == Graf::Rada::Druh::VodorovneSloupce;
    std::size_t sloupec = 0;
    const double nula = y(std::max(0.0, nejmene));
    for (std::size_t s = 0; s < g.rady.size(); ++s) {
        const Graf::Rada& rada = g.rady[s];
        const QColor barva = barvy[s];
        const auto& b = body[s];
        if (rada.druh == Graf::Rada::Druh::Sloupce || rada.druh == Graf::Rada::Druh::VodorovneSloupce) {
            const double w = sirkaKategorie * 0.7 / double(std::max<std::size_t>(1, sloupcovych));
            for (std::size_t i = 0; i < b.size(); ++i) {
                const double x = plocha.left() + i * sirkaKategorie + sirkaKategorie * 0.15 + sloupec * w;
                obdelnik(QRectF(QPointF(x, std::min(nula, y(b[i].hodnota))), QPointF(x + w, std::max(nula, y(b[i].hodnota)))), barva, barva.darker(130));
            }
            ++sloupec;
            continue;
        }
        TvarGrafu cara;
        cara.druh = TvarGrafu::Druh::Cesta;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const QPointF bod(plocha.left() + (i + 0.5) * sirkaKategorie, y(b[i].hodnota));
            if (rada.druh == Graf::Rada::Druh::Body) cara.cesta.addEllipse(bod, 2.5, 2.5);
            else if (i == 0) cara.cesta.moveTo(bod);
            else cara.cesta.lineTo(bod);
        }
        if (rada.druh == Graf::Rada::Druh::Plocha && !b.empty()) {
            cara.cesta.lineTo(plocha.left() + (b.size() - 0.5) * sirkaKategorie, nula);
            cara.cesta.lineTo(plocha.left() + 0.5 * sirkaKategorie, nula);
            cara.cesta.closeSubpath();
            cara.vypln = barva;
            cara.vypln.setAlpha(180);
        } else if (rada.druh == Graf::Rada::Druh::Body) {
            cara.vypln = barva;
        }
        cara.tah = barva;
        tvary.push_back(cara);
    }
    return tvary;
}

} // namespace tabulon::report
