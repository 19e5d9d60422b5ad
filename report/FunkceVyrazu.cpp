#include "FunkceVyrazu.h"

#include <QChar>
#include <cmath>
#include <limits>

#include "Fr3.h"
#include "Prevod.h"
#include "vypisy.h"

namespace tabulon::report {

namespace {

QString Uvozit(const QString& t) { return QStringLiteral("„%1“").arg(TextDoZpravy(t)); }

} // namespace

// Arguments of one call, read as the function needs them; the first failure is kept.
class ArgumentyFunkce {
public:
    ArgumentyFunkce(const QString& funkce, const std::vector<Hodnota>& a, const QDateTime& cas) : funkce_(funkce), a_(a), cas_(cas) {}
    QString chyba;

    std::size_t Pocet() const { return a_.size(); }
    const Hodnota& operator[](std::size_t i) const { return a_[i]; }
    const QDateTime& Cas() const { return cas_; }

    bool Selhat(const QString& text) {
        if (chyba.isEmpty()) chyba = QStringLiteral("funkce %1: %2").arg(funkce_, text);
        return false;
    }
    // Any value reads as text, as the display shows it.
    static QString Text(const Hodnota& h) { return Formatovat(h, FormatHodnoty{}); }
    QString Text(std::size_t i) const { return Text(a_[i]); }

    bool Cislo(std::size_t i, double& v) {
        QString duvod;
        return CisloHodnoty(a_[i], v, duvod) || Selhat(duvod);
    }
    // A whole number in the range of an int: positions and counts.
    bool Cele(std::size_t i, long long& v) {
        double x = 0;
        if (!Cislo(i, x)) return false;
        if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<int>::max())
            return Selhat(QStringLiteral("číslo %1 je mimo rozsah").arg(Uvozit(Text(a_[i]))));
        v = static_cast<long long>(std::trunc(x));
        return true;
    }
    bool Datum(std::size_t i, QDateTime& v) {
        const Hodnota& h = a_[i];
        if (h.druh == Hodnota::Druh::Datum) {
            v = h.datum;
            return true;
        }
        if (h.druh == Hodnota::Druh::Text)
            if (const auto d = DatumZTextu(h.text)) {
                v = *d;
                return true;
            }
        return Selhat(QStringLiteral("%1 není datum").arg(Uvozit(Text(h))));
    }

private:
    const QString& funkce_;
    const std::vector<Hodnota>& a_;
    const QDateTime& cas_;
};

namespace {

using Telo = bool (*)(ArgumentyFunkce& a, Hodnota& v);

// Text functions.
bool Velka(ArgumentyFunkce& a, Hodnota& v) { v = Hodnota::Text(a.Text(0).toUpper()); return true; }
bool Mala(ArgumentyFunkce& a, Hodnota& v) { v = Hodnota::Text(a.Text(0).toLower()); return true; }
bool Orezat(ArgumentyFunkce& a, Hodnota& v) { v = Hodnota::Text(a.Text(0).trimmed()); return true; }
bool Delka(ArgumentyFunkce& a, Hodnota& v) { v = Hodnota::Cislo(static_cast<double>(a.Text(0).size())); return true; }

// Copy(s, from, count): from counts from 1; a start before it starts at it.
bool Vyrez(ArgumentyFunkce& a, Hodnota& v) {
    long long od = 0, pocet = 0;
    if (!a.Cele(1, od) || !a.Cele(2, pocet)) return false;
    const QString t = a.Text(0);
    od = std::max(1LL, od);
    if (pocet <= 0 || od > t.size()) {
        v = Hodnota::Text({});
        return true;
    }
    v = Hodnota::Text(t.mid(static_cast<qsizetype>(od - 1), static_cast<qsizetype>(pocet)));
    return true;
}

// Pos(sub, s): where sub begins in s from 1, 0 when it does not.
bool Pozice(ArgumentyFunkce& a, Hodnota& v) {
    const QString co = a.Text(0);
    v = Hodnota::Cislo(co.isEmpty() ? 0 : static_cast<double>(a.Text(1).indexOf(co) + 1));
    return true;
}

// Each word begins with a capital, the rest is small.
bool Jmena(ArgumentyFunkce& a, Hodnota& v) {
    QString t = a.Text(0).toLower();
    bool zacatek = true;
    for (QChar& z : t) {
        if (z.isLetter() && zacatek) z = z.toUpper();
        zacatek = !z.isLetterOrNumber() && z != QLatin1Char('\'');
    }
    v = Hodnota::Text(t);
    return true;
}

// Whole numbers written with digits only, an optional sign; blanks around are ignored.
std::optional<double> CeleZTextu(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (i >= t.size() || t.size() - i > 10) return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t[k] < QLatin1Char('0') || t[k] > QLatin1Char('9')) return std::nullopt;
    const double x = t.toDouble();
    if (std::fabs(x) > 2147483647.0 + (x < 0 ? 1 : 0)) return std::nullopt;
    return x;
}

bool NaCele(ArgumentyFunkce& a, Hodnota& v) {
    if (const auto c = CeleZTextu(a.Text(0))) {
        v = Hodnota::Cislo(*c);
        return true;
    }
    return a.Selhat(QStringLiteral("%1 není celé číslo").arg(Uvozit(a.Text(0))));
}
bool NaCislo(ArgumentyFunkce& a, Hodnota& v) {
    double x = 0;
    if (!a.Cislo(0, x)) return false;
    v = Hodnota::Cislo(x);
    return true;
}
bool JeCele(ArgumentyFunkce& a, Hodnota& v) { v = Hodnota::Logicka(CeleZTextu(a.Text(0)).has_value()); return true; }
bool JeCislo(ArgumentyFunkce& a, Hodnota& v) { v = Hodnota::Logicka(CisloZTextu(a.Text(0)).has_value()); return true; }

// IntToStr rounds a fraction as a whole-number conversion would.
bool CeleNaText(ArgumentyFunkce& a, Hodnota& v) {
    double x = 0;
    if (!a.Cislo(0, x)) return false;
    if (!std::isfinite(x) || std::fabs(x) >= 1e18) return a.Selhat(QStringLiteral("číslo %1 je mimo rozsah").arg(Uvozit(a.Text(0))));
    v = Hodnota::Text(QString::number(static_cast<long long>(std::nearbyint(x))));
    return true;
}
bool CisloNaText(ArgumentyFunkce& a, Hodnota& v) {
    double x = 0;
    if (!a.Cislo(0, x)) return false;
    v = Hodnota::Text(QString::fromStdString(FormatObecny(x)));
    return true;
}

// Numbers. Round rounds halves to even, as the templates' own language does.
template <double (*F)(double)>
bool Zaokrouhleni(ArgumentyFunkce& a, Hodnota& v) {
    double x = 0;
    if (!a.Cislo(0, x)) return false;
    v = Hodnota::Cislo(F(x));
    return true;
}
double Polovinou(double x) { return std::nearbyint(x); }
double Oriznuti(double x) { return std::trunc(x); }
double Zlomek(double x) { return x - std::trunc(x); }
double Absolutni(double x) { return std::fabs(x); }

bool CisloMaskou(ArgumentyFunkce& a, Hodnota& v) {
    double x = 0;
    if (!a.Cislo(1, x)) return false;
    FormatHodnoty f;
    f.druh = FormatHodnoty::Druh::Cislo;
    f.maska = a.Text(0);
    if (f.maska.contains(QLatin1Char('%'))) return a.Selhat(QStringLiteral("maska %1 není maska čísla").arg(Uvozit(f.maska)));
    v = Hodnota::Text(Formatovat(Hodnota::Cislo(x), f));
    return true;
}

// Format(mask, [values]): each %[-][width][.prec]type takes the next value; %% is a percent sign.
bool Format(ArgumentyFunkce& a, Hodnota& v) {
    const QString m = a.Text(0);
    QString r;
    std::size_t dalsi = 1;
    for (qsizetype i = 0; i < m.size(); ++i) {
        if (m[i] != QLatin1Char('%')) {
            r += m[i];
            continue;
        }
        if (i + 1 < m.size() && m[i + 1] == QLatin1Char('%')) {
            r += QLatin1Char('%');
            ++i;
            continue;
        }
        qsizetype k = i + 1;
        while (k < m.size() && (m[k].isDigit() || m[k] == QLatin1Char('-') || m[k] == QLatin1Char('.'))) ++k;
        const QString zapis = m.mid(i, k + 1 - i);
        if (k >= m.size() || !QStringLiteral("sdfnmegSDFNMEG").contains(m[k]))
            return a.Selhat(QStringLiteral("%1 není formát hodnoty").arg(Uvozit(zapis)));
        if (dalsi >= a.Pocet()) return a.Selhat(QStringLiteral("pro %1 chybí hodnota").arg(Uvozit(zapis)));
        // "%-8.2f": '-' left-justifies within the width; a text's precision cuts it.
        const QStringView tvar = QStringView(zapis).sliced(1, zapis.size() - 2);
        const bool vlevo = tvar.startsWith(QLatin1Char('-'));
        const QStringView bezZnamenka = vlevo ? tvar.sliced(1) : tvar;
        const qsizetype tecka = bezZnamenka.indexOf(QLatin1Char('.'));
        const int sirka = std::min(bezZnamenka.left(tecka < 0 ? bezZnamenka.size() : tecka).toInt(), 1000);
        QString kus;
        if (m[k].toLower() == QLatin1Char('s')) {
            kus = a.Text(dalsi++);
            if (tecka >= 0) kus.truncate(bezZnamenka.sliced(tecka + 1).toInt());
        } else {
            double x = 0;
            if (!a.Cislo(dalsi++, x)) return false;
            FormatHodnoty f;
            f.druh = FormatHodnoty::Druh::Cislo;
            f.maska = zapis;
            kus = Formatovat(Hodnota::Cislo(x), f);
        }
        r += vlevo ? kus.leftJustified(sirka) : kus.rightJustified(sirka);
        i = k;
    }
    v = Hodnota::Text(r);
    return true;
}

bool DatumMaskou(ArgumentyFunkce& a, Hodnota& v) {
    QDateTime d;
    if (!a.Datum(1, d)) return false;
    FormatHodnoty f;
    f.druh = FormatHodnoty::Druh::Datum;
    f.maska = a.Text(0);
    v = Hodnota::Text(f.maska.isEmpty() ? QString() : Formatovat(Hodnota::Datum(d), f));
    return true;
}
bool DatumNaText(ArgumentyFunkce& a, Hodnota& v) {
    QDateTime d;
    if (!a.Datum(0, d)) return false;
    v = Hodnota::Text(d.date().toString(QStringLiteral("dd.MM.yyyy")));
    return true;
}
bool CasNaText(ArgumentyFunkce& a, Hodnota& v) {
    QDateTime d;
    if (!a.Datum(0, d)) return false;
    v = Hodnota::Text(d.time().toString(QStringLiteral("H:mm:ss")));
    return true;
}
bool DatumACasNaText(ArgumentyFunkce& a, Hodnota& v) {
    QDateTime d;
    if (!a.Datum(0, d)) return false;
    v = Hodnota::Text(d.date().toString(QStringLiteral("dd.MM.yyyy")) +
                      (d.time() == QTime(0, 0) ? QString() : d.time().toString(QStringLiteral(" H:mm:ss"))));
    return true;
}
bool NaDatum(ArgumentyFunkce& a, Hodnota& v) {
    QDateTime d;
    if (!a.Datum(0, d)) return false;
    v = Hodnota::Datum(d);
    return true;
}
bool JeDatum(ArgumentyFunkce& a, Hodnota& v) { v = Hodnota::Logicka(DatumZTextu(a.Text(0)).has_value() || a[0].druh == Hodnota::Druh::Datum); return true; }
// EncodeDate(year, month, day): a day that does not exist is an error, as in the templates' language.
bool SlozitDatum(ArgumentyFunkce& a, Hodnota& v) {
    long long r = 0, m = 0, d = 0;
    if (!a.Cele(0, r) || !a.Cele(1, m) || !a.Cele(2, d)) return false;
    const QDate datum(static_cast<int>(r), static_cast<int>(m), static_cast<int>(d));
    if (!datum.isValid() || r < 1) return a.Selhat(QStringLiteral("datum %1.%2.%3 neexistuje").arg(d).arg(m).arg(r));
    v = Hodnota::Datum(QDateTime(datum, QTime(0, 0)));
    return true;
}
// DayOf, MonthOf, YearOf; DayOfWeek counts from Sunday as 1.
template <int (*F)(const QDate&)>
bool CastData(ArgumentyFunkce& a, Hodnota& v) {
    QDateTime d;
    if (!a.Datum(0, d)) return false;
    v = Hodnota::Cislo(F(d.date()));
    return true;
}
int Den(const QDate& d) { return d.day(); }
int Mesic(const QDate& d) { return d.month(); }
int Rok(const QDate& d) { return d.year(); }
int DenTydne(const QDate& d) { return d.dayOfWeek() % 7 + 1; }
int DniMesice(const QDate& d) { return d.daysInMonth(); }
// IncMonth(date, n): the same day n months on, the month's last day where it is shorter.
bool PridatMesice(ArgumentyFunkce& a, Hodnota& v) {
    QDateTime d;
    long long n = 1;
    if (!a.Datum(0, d) || (a.Pocet() > 1 && !a.Cele(1, n))) return false;
    v = Hodnota::Datum(QDateTime(d.date().addMonths(static_cast<int>(n)), d.time()));
    return true;
}
bool Prestupny(ArgumentyFunkce& a, Hodnota& v) {
    long long r = 0;
    if (!a.Cele(0, r)) return false;
    v = Hodnota::Logicka(QDate::isLeapYear(static_cast<int>(r)));
    return true;
}

// Chr(n): the character of a windows-1250 code; Ord: the code of a text's first character.
bool Znak(ArgumentyFunkce& a, Hodnota& v) {
    long long n = 0;
    if (!a.Cele(0, n)) return false;
    if (n < 0 || n > 255) return a.Selhat(QStringLiteral("kód znaku %1 je mimo 0 až 255").arg(n));
    const char b = static_cast<char>(n);
    v = Hodnota::Text(NaText(std::string_view(&b, 1)));
    return true;
}
bool KodZnaku(ArgumentyFunkce& a, Hodnota& v) {
    const QString t = a.Text(0);
    if (t.isEmpty()) return a.Selhat(QStringLiteral("prázdný text nemá znak"));
    std::string b;
    if (t[0].unicode() < 0x80 || !NaBajty(t.left(1), b) || b.size() != 1) {
        v = Hodnota::Cislo(t[0].unicode());
        return true;
    }
    v = Hodnota::Cislo(static_cast<unsigned char>(b[0]));
    return true;
}
// CompareText: without case, negative, zero or positive.
bool PorovnatTexty(ArgumentyFunkce& a, Hodnota& v) {
    const int c = QString::compare(a.Text(0), a.Text(1), Qt::CaseInsensitive);
    v = Hodnota::Cislo(c < 0 ? -1 : c > 0 ? 1 : 0);
    return true;
}
// StringReplace(s, old, new): every occurrence (the flags of the templates' language are not read).
bool Nahradit(ArgumentyFunkce& a, Hodnota& v) {
    const QString co = a.Text(1);
    v = Hodnota::Text(co.isEmpty() ? a.Text(0) : a.Text(0).replace(co, a.Text(2)));
    return true;
}

// Sqrt, Power. (MIN and MAX are the aggregates over a band.)
bool Odmocnina(ArgumentyFunkce& a, Hodnota& v) {
    double x = 0;
    if (!a.Cislo(0, x)) return false;
    if (x < 0) return a.Selhat(QStringLiteral("odmocnina záporného čísla"));
    v = Hodnota::Cislo(std::sqrt(x));
    return true;
}
bool Mocnina(ArgumentyFunkce& a, Hodnota& v) {
    double x = 0, y = 0;
    if (!a.Cislo(0, x) || !a.Cislo(1, y)) return false;
    const double r = std::pow(x, y);
    if (!std::isfinite(r)) return a.Selhat(QStringLiteral("mocnina nemá výsledek"));
    v = Hodnota::Cislo(r);
    return true;
}

bool Ted(ArgumentyFunkce& a, Hodnota& v) { v = Hodnota::Datum(a.Cas()); return true; }
bool Dnes(ArgumentyFunkce& a, Hodnota& v) { v = Hodnota::Datum(QDateTime(a.Cas().date(), QTime(0, 0))); return true; }
bool Cas(ArgumentyFunkce& a, Hodnota& v) { v = Hodnota::Text(a.Cas().time().toString(QStringLiteral("H:mm:ss"))); return true; }

} // namespace

struct FunkceVyrazu {
    const char* jmeno;
    int nejmene, nejvice;  // arguments; -1: any number more
    Telo telo;
};

namespace {

constexpr FunkceVyrazu kFunkce[] = {
    {"UpperCase", 1, 1, Velka},          {"LowerCase", 1, 1, Mala},
    {"Trim", 1, 1, Orezat},              {"Length", 1, 1, Delka},
    {"Copy", 3, 3, Vyrez},               {"Pos", 2, 2, Pozice},
    {"NameCase", 1, 1, Jmena},           {"IntToStr", 1, 1, CeleNaText},
    {"FloatToStr", 1, 1, CisloNaText},   {"StrToInt", 1, 1, NaCele},
    {"StrToFloat", 1, 1, NaCislo},       {"ValidInt", 1, 1, JeCele},
    {"ValidFloat", 1, 1, JeCislo},       {"FormatFloat", 2, 2, CisloMaskou},
    {"Format", 1, -1, Format},           {"FormatDateTime", 2, 2, DatumMaskou},
    {"DateToStr", 1, 1, DatumNaText},    {"TimeToStr", 1, 1, CasNaText},
    {"Round", 1, 1, Zaokrouhleni<Polovinou>}, {"Trunc", 1, 1, Zaokrouhleni<Oriznuti>},
    {"Int", 1, 1, Zaokrouhleni<Oriznuti>},    {"Frac", 1, 1, Zaokrouhleni<Zlomek>},
    {"Abs", 1, 1, Zaokrouhleni<Absolutni>},   {"Now", 0, 0, Ted},
    {"Date", 0, 0, Dnes},                {"Time", 0, 0, Cas},
    {"DateTimeToStr", 1, 1, DatumACasNaText}, {"StrToDate", 1, 1, NaDatum},
    {"StrToDateTime", 1, 1, NaDatum},    {"ValidDate", 1, 1, JeDatum},
    {"EncodeDate", 3, 3, SlozitDatum},   {"DayOf", 1, 1, CastData<Den>},
    {"MonthOf", 1, 1, CastData<Mesic>},  {"YearOf", 1, 1, CastData<Rok>},
    {"DayOfWeek", 1, 1, CastData<DenTydne>}, {"DaysInMonth", 1, 1, CastData<DniMesice>},
    {"IncMonth", 1, 2, PridatMesice},    {"IsLeapYear", 1, 1, Prestupny},
    {"Chr", 1, 1, Znak},                 {"Ord", 1, 1, KodZnaku},
    {"CompareText", 2, 2, PorovnatTexty}, {"StringReplace", 3, 4, Nahradit},
    {"Sqrt", 1, 1, Odmocnina},           {"Power", 2, 2, Mocnina},
};

QString Argumentu(int n) {
    return n == 1 ? QStringLiteral("1 argument") : n >= 2 && n <= 4 ? QStringLiteral("%1 argumenty").arg(n) : QStringLiteral("%1 argumentů").arg(n);
}

} // namespace

const FunkceVyrazu* NajitFunkci(const QString& jmeno) {
    for (const FunkceVyrazu& f : kFunkce)
        if (jmeno.compare(QLatin1String(f.jmeno), Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

bool VolatFunkci(const FunkceVyrazu& f, const QString& jmeno, const std::vector<Hodnota>& argumenty,
                 const QDateTime& cas, Hodnota& vysledek, QString& chyba) {
    const int n = static_cast<int>(argumenty.size());
    if (n < f.nejmene || (f.nejvice >= 0 && n > f.nejvice)) {
        chyba = f.nejvice == 0       ? QStringLiteral("funkce %1 nemá argumenty").arg(jmeno)
                : f.nejvice < 0      ? QStringLiteral("funkce %1 potřebuje alespoň %2").arg(jmeno, Argumentu(f.nejmene))
                : f.nejmene == f.nejvice ? QStringLiteral("funkce %1 potřebuje %2").arg(jmeno, Argumentu(f.nejmene))
                                         : QStringLiteral("funkce %1 potřebuje %2 až %3").arg(jmeno).arg(f.nejmene).arg(Argumentu(f.nejvice));
        return false;
    }
    ArgumentyFunkce a(jmeno, argumenty, cas);
    if (!f.telo(a, vysledek)) {
        chyba = a.chyba;
        return false;
    }
    return true;
}

} // namespace tabulon::report
