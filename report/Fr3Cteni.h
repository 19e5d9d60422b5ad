#pragma once
// Pieces the template reader shares between its files: the element tree and the readers of
// attributes and objects. Not for use outside the reader.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

#include "ObrazkyPredlohy.h"
#include "Sestava.h"

namespace tabulon::report::fr3 {

struct Uzel {
    QString nazev;
    QHash<QString, QString> atributy;
    std::vector<Uzel> deti;
    QString Atribut(const char* jmeno, const QString& vychozi = {}) const { return atributy.value(QLatin1String(jmeno), vychozi); }
    bool Ma(const char* jmeno) const { return atributy.contains(QLatin1String(jmeno)); }
};

// Markup deeper than any report needs; a cap keeps the node tree's recursive destruction and
// the work on it small.
constexpr int kNejviceUrovni = 64;
// Elements of a template: a real report has a few hundred, layout time grows with their number.
constexpr int kNejvicePrvku = 20000;
// Sizes beyond these are mistakes; clamped so the fonts and pens stay drawable.
constexpr double kNejvetsiPismo = 1000;  // pixels, about 26 cm
constexpr double kNejsilnejsiCara = 100;
constexpr double kNejvetsiPapir = 10000;  // mm

struct PismoRodice {
    QString rodina = QStringLiteral("Arial");
    int pixely = 13;
    int styl = 0;
    QColor barva = Qt::black;
};

using Varovat = std::function<void(const QString&)>;

double Cislo(const QString& text, double vychozi = 0);
/// A width or a height: never negative.
double Rozmer(const QString& text, double vychozi = 0);
bool Pravda(const QString& text, bool vychozi);
QColor Barva(const QString& text, const QColor& vychozi);
void KontrolovatPapir(const Stranka& st);
PismoRodice CistPismo(const Uzel& u, const PismoRodice& rodic);
QFont Pismo(const PismoRodice& p);
void Umistit(const Uzel& u, Objekt& o, double sirkaPasu, double vyskaPasu);
QString JmenoObjektu(const Uzel& u);

Ramecek CistRamecek(const Uzel& u);
/// A display format from the attributes under `predpona`; an item of Formats has none.
void CistFormat(const Uzel& u, FormatHodnoty& f, const QString& predpona = QStringLiteral("DisplayFormat."));
void CistVzhledMema(const Uzel& u, Memo& m, const Varovat& varovat);
void CistCaru(const Uzel& u, Pas& pas, double sirkaPasu, const Varovat& varovat);
void CistTvar(const Uzel& u, Pas& pas, double sirkaPasu, const Varovat& varovat);
void CistPrechod(const Uzel& u, Pas& pas, double sirkaPasu, const Varovat& varovat);
/// The picture file's bytes in a picture's PropData, and the graphic's class name.
QByteArray SouborZPropData(const QString& hex, QString& trida);
void CistObrazek(const Uzel& u, Pas& pas, double sirkaPasu, ObrazkyPredlohy& obrazky, const Varovat& varovat);
void CistMemo(const Uzel& u, Pas& pas, double sirkaPasu, const PismoRodice& rodic);
void CistKod(const Uzel& u, Pas& pas, double sirkaPasu, const PismoRodice& rodic, const Varovat& varovat);
/// The bytes of a binary property (tag 0x0A) of an object's PropData; empty when it has none.
QByteArray BinarniVlastnost(const QString& hex, QByteArrayView hledana);
void CistKrizovou(const Uzel& u, Stranka& st, std::size_t zaPasem, const PismoRodice& rodic, const Varovat& varovat);

} // namespace tabulon::report::fr3
