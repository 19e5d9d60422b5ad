// Display formats of expression values: Delphi's Format and FormatFloat masks for numbers,
// FormatDateTime masks for dates, Czech separators.
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "Vyrazy.h"
#include "vypisy.h"

namespace tabulon::report {

namespace {

// Leading zeros a format may ask for: a precision or a mask asking for more is no report's,
// and must not fill memory.
constexpr int kNejviceCelych = 1000;

// Digits of |v| with `desetin` decimals (at least `nejmeneDesetin` of them kept), grouped by
// thousands when `tisice` is set; at least `celych` integer digits (at most kNejviceCelych).
QString Cislice(double v, int desetin, int nejmeneDesetin, QChar desetinna, QChar tisice, bool seskupit, int celych) {
    desetin = std::clamp(desetin, 0, 15);
    celych = std::clamp(celych, 0, kNejviceCelych);
    QString t = QString::number(std::fabs(v), 'f', desetin);
    const bool zaporne = v < 0 && t.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString cela = t.section(QLatin1Char('.'), 0, 0);
    QString zlomek = t.section(QLatin1Char('.'), 1);
    while (zlomek.size() > nejmeneDesetin && zlomek.endsWith(QLatin1Char('0'))) zlomek.chop(1);
    if (cela.size() < celych) cela.prepend(QString(celych - cela.size(), QLatin1Char('0')));
    if (celych == 0 && cela == QLatin1String("0")) cela.clear();
    if (seskupit && cela.size() > 3) {
        QString skupiny;
        skupiny.reserve(cela.size() + cela.size() / 3);
        for (qsizetype i = 0; i < cela.size(); ++i) {
            if (i > 0 && (cela.size() - i) % 3 == 0) skupiny += tisice;
            skupiny += cela[i];
        }
        cela = skupiny;
    }
    QString r = zaporne ? QStringLiteral("-") : QString();
    r += cela;
    if (!zlomek.isEmpty()) r += desetinna + zlomek;
    return r;
}

// Delphi's Format for one number: text around one %[-][width][.prec]type.
QString FormatDelphi(double v, const FormatHodnoty& f) {
    const QString& m = f.maska;
    const qsizetype z = m.indexOf(QLatin1Char('%'));
    qsizetype i = z + 1;
    if (i < m.size() && m[i] == QLatin1Char('-')) ++i;
    while (i < m.size() && m[i].isDigit()) ++i;
    int presnost = -1;
    if (i < m.size() && m[i] == QLatin1Char('.')) {
        const qsizetype od = ++i;
        while (i < m.size() && m[i].isDigit()) ++i;
        presnost = m.mid(od, i - od).toInt();
    }
    if (i >= m.size()) return QString::fromStdString(FormatObecny(v));
    const QChar typ = m[i].toLower();
    QString cislo;
    if (typ == QLatin1Char('n') || typ == QLatin1Char('m'))
        cislo = Cislice(v, presnost < 0 ? 2 : presnost, presnost < 0 ? 2 : presnost, f.desetinna, f.tisice, true, 1);
    else if (typ == QLatin1Char('f'))
        cislo = Cislice(v, presnost < 0 ? 2 : presnost, presnost < 0 ? 2 : presnost, f.desetinna, f.tisice, false, 1);
    else if (typ == QLatin1Char('d'))
        cislo = Cislice(std::round(v), 0, 0, f.desetinna, f.tisice, false, std::max(1, presnost));
    else if (typ == QLatin1Char('e'))
        cislo = QString::number(v, 'E', presnost < 0 ? 14 : std::clamp(presnost - 1, 0, 17)).replace(QLatin1Char('.'), f.desetinna);
    else
        cislo = QString::number(v, 'g', presnost < 0 ? 15 : std::clamp(presnost, 1, 17)).replace(QLatin1Char('.'), f.desetinna);
    if (typ == QLatin1Char('m')) cislo += QStringLiteral(" Kč");
    return m.left(z) + cislo + m.mid(i + 1);
}

// The sections of a FormatFloat mask, split at semicolons outside quotes.
QStringList SekceMasky(const QString& maska) {
    QStringList sekce{QString()};
    QChar uvozovka;
    for (const QChar z : maska) {
        if (uvozovka.isNull() && z == QLatin1Char(';')) {
            sekce << QString();
            continue;
        }
        if (z == QLatin1Char('"') || z == QLatin1Char('\'')) uvozovka = uvozovka.isNull() ? z : uvozovka == z ? QChar() : uvozovka;
        sekce.back() += z;
    }
    return sekce;
}

// Delphi's FormatFloat: # and 0 place digits, ',' groups thousands, '.' marks the decimals;
// text before and after the placeholders is kept (quotes removed). A second section is for
// negative numbers (without their sign), a third for zero; an empty one leaves the first.
QString FormatMaska(double v, const FormatHodnoty& f) {
    const QStringList sekce = SekceMasky(f.maska);
    QString m = sekce[0];
    if (v < 0 && sekce.size() > 1 && !sekce[1].isEmpty()) {
        m = sekce[1];
        v = -v;
    }
    if (v == 0 && sekce.size() > 2 && !sekce[2].isEmpty()) m = sekce[2];
    auto misto = [](QChar z) { return z == QLatin1Char('#') || z == QLatin1Char('0') || z == QLatin1Char(',') || z == QLatin1Char('.'); };
    qsizetype zacatek = 0;
    while (zacatek < m.size() && !misto(m[zacatek])) ++zacatek;
    qsizetype konec = zacatek;
    while (konec < m.size() && misto(m[konec])) ++konec;
    auto bezUvozovek = [](QString t) { return t.remove(QLatin1Char('"')).remove(QLatin1Char('\'')); };
    const QString vzor = m.mid(zacatek, konec - zacatek);
    const QString cela = vzor.section(QLatin1Char('.'), 0, 0), zlomek = vzor.section(QLatin1Char('.'), 1);
    const int celych = static_cast<int>(cela.count(QLatin1Char('0')));
    const int nejmene = static_cast<int>(zlomek.count(QLatin1Char('0')));
    const int desetin = nejmene + static_cast<int>(zlomek.count(QLatin1Char('#')));
    return bezUvozovek(m.left(zacatek)) +
           Cislice(v, desetin, nejmene, f.desetinna, f.tisice, cela.contains(QLatin1Char(',')), celych) +
           bezUvozovek(m.mid(konec));
}

// Delphi's FormatDateTime: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss, text in quotes;
// m right after an hour means minutes.
QString FormatDatum(const QDateTime& d, const QString& maska) {
    const QLocale cz(QLocale::Czech);
    const QString m = maska.isEmpty() ? QStringLiteral("dd.mm.yyyy") : maska;
    QString r;
    bool poHodine = false;
    for (qsizetype i = 0; i < m.size();) {
        const QChar z = m[i].toLower();
        qsizetype n = 1;
        while (i + n < m.size() && m[i + n].toLower() == z) ++n;
        auto dve = [](int x) { return QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0')); };
        if (z == QLatin1Char('"') || z == QLatin1Char('\'')) {
            const qsizetype k = m.indexOf(m[i], i + 1);
            r += m.mid(i + 1, (k < 0 ? m.size() : k) - i - 1);
            i = k < 0 ? m.size() : k + 1;
            continue;
        }
        if (z == QLatin1Char('d')) r += n == 1 ? QString::number(d.date().day()) : n == 2 ? dve(d.date().day()) : n == 3 ? cz.dayName(d.date().dayOfWeek(), QLocale::ShortFormat) : cz.dayName(d.date().dayOfWeek());
        else if (z == QLatin1Char('m') && poHodine && n <= 2) r += n == 1 ? QString::number(d.time().minute()) : dve(d.time().minute());
        else if (z == QLatin1Char('m')) r += n == 1 ? QString::number(d.date().month()) : n == 2 ? dve(d.date().month()) : n == 3 ? cz.monthName(d.date().month(), QLocale::ShortFormat) : cz.monthName(d.date().month());
        else if (z == QLatin1Char('y')) r += n <= 2 ? dve(d.date().year() % 100) : QString::number(d.date().year());
        else if (z == QLatin1Char('h')) r += n == 1 ? QString::number(d.time().hour()) : dve(d.time().hour());
        else if (z == QLatin1Char('n')) r += n == 1 ? QString::number(d.time().minute()) : dve(d.time().minute());
        else if (z == QLatin1Char('s')) r += n == 1 ? QString::number(d.time().second()) : dve(d.time().second());
        else if (z == QLatin1Char('/')) r += QString(n, QLatin1Char('.'));
        else r += m.mid(i, n);
        if (z.isLetter()) poHodine = z == QLatin1Char('h');
        i += n;
    }
    return r;
}


} // namespace

std::optional<QDateTime> DatumZTextu(QString t) {
    t = t.trimmed();
    t.replace(QStringLiteral(". "), QStringLiteral("."));
    for (const char* f : {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "d.M.yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

QString Formatovat(const Hodnota& h, const FormatHodnoty& f) {
    using D = Hodnota::Druh;
    if (h.druh == D::Nic) return {};
    if (f.skrytNuly) {
        const std::optional<double> c = h.druh == D::Cislo ? std::optional<double>(h.cislo)
                                        : h.druh == D::Text ? CisloZTextu(h.text)
                                                            : std::nullopt;
        if (c && *c == 0) return {};
    }
    switch (f.druh) {
    case FormatHodnoty::Druh::Cislo: {
        const std::optional<double> c = h.druh == D::Cislo ? std::optional<double>(h.cislo)
                                        : h.druh == D::Text ? CisloZTextu(h.text)
                                                            : std::nullopt;
        if (!c) break;
        if (f.maska.isEmpty()) return QString::fromStdString(FormatObecny(*c));
        return f.maska.contains(QLatin1Char('%')) ? FormatDelphi(*c, f) : FormatMaska(*c, f);
    }
    case FormatHodnoty::Druh::Datum: {
        const std::optional<QDateTime> d = h.druh == D::Datum ? std::optional<QDateTime>(h.datum)
                                           : h.druh == D::Text ? DatumZTextu(h.text)
                                                               : std::nullopt;
        if (d) return FormatDatum(*d, f.maska);
        break;
    }
    case FormatHodnoty::Druh::Logicka:
        if (h.druh == D::Logicka) {
            const QStringList texty = f.maska.split(QLatin1Char(','));
            if (texty.size() == 2) return texty[h.logicka ? 1 : 0];
        }
        break;
    case FormatHodnoty::Druh::Text:
        break;
    }
    switch (h.druh) {
    case D::Cislo:
        return QString::fromStdString(FormatObecny(h.cislo));
    case D::Logicka:
        return h.logicka ? QStringLiteral("True") : QStringLiteral("False");
    case D::Datum:
        return FormatDatum(h.datum, h.datum.time() == QTime(0, 0) ? QStringLiteral("dd.mm.yyyy") : QStringLiteral("dd.mm.yyyy h:nn:ss"));
    default:
        return h.text;
    }
}

bool OddelitFormat(QString& vyraz, FormatHodnoty& f) {
    // The last " #" outside quotes followed by a kind letter.
    qsizetype kde = -1;
    bool text = false, pole = false;
    for (qsizetype i = 0; i + 2 < vyraz.size(); ++i) {
        const QChar z = vyraz[i];
        if (z == QLatin1Char('\'') && !pole) text = !text;
        else if (z == QLatin1Char('"') && !text) pole = !pole;
        else if (!text && !pole && z == QLatin1Char(' ') && vyraz[i + 1] == QLatin1Char('#') &&
                 QStringLiteral("ndtbNDTB").contains(vyraz[i + 2]))
            kde = i;
    }
    if (kde < 0) return false;
    const QChar druh = vyraz[kde + 2].toLower();
    f.maska = vyraz.mid(kde + 3);
    vyraz.truncate(kde);
    if (druh == QLatin1Char('n')) {
        f.druh = FormatHodnoty::Druh::Cislo;
        // In a Format mask the separator written is the decimal separator to use.
        if (f.maska.startsWith(QLatin1Char('%'))) {
            for (qsizetype i = 0; i < f.maska.size(); ++i)
                if (QStringLiteral(",.-").contains(f.maska[i])) {
                    f.desetinna = f.maska[i];
                    f.maska[i] = QLatin1Char('.');
                    break;
                }
        }
    } else if (druh == QLatin1Char('b')) {
        f.druh = FormatHodnoty::Druh::Logicka;
    } else {
        f.druh = FormatHodnoty::Druh::Datum;
    }
    return true;
}

} // namespace tabulon::report
