/*
 * Builds and searches a report's tree of pages, bands and objects and its data sources, and
 * supplies page sizes and fonts in report units. Lookups ignore case and return the first match in
 * stored order, or null; adding does not check for duplicate names.
 */
#include "Sestava.h"

namespace tabulon::report {

// Millimetre sizes stay as stored; landscape only swaps them here and in Vyska().
double Stranka::Sirka() const { return (nasirku ? vyskaMm : sirkaMm) * kJednotekNaMm; }
double Stranka::Vyska() const { return (nasirku ? sirkaMm : vyskaMm) * kJednotekNaMm; }

Stranka& Sestava::PridatStranku(const QString& jmeno) {
    stranky.push_back(std::make_unique<Stranka>());
    stranky.back()->jmeno = jmeno;
    // The page is its own heap object, so this reference survives later additions.
    return *stranky.back();
}

ZdrojDat& Sestava::PridatZdroj(const QString& jmeno) {
    zdroje.push_back({jmeno, 0});
    return zdroje.back();
}

Objekt* Sestava::NajitObjekt(const QString& jmeno) const {
    for (const auto& s : stranky)
        for (const auto& p : s->pasy)
            for (const auto& o : p->objekty)
                if (o->jmeno.compare(jmeno, Qt::CaseInsensitive) == 0) return o.get();
    return nullptr;
}

Pas* Sestava::NajitPas(const QString& jmeno) const {
    for (const auto& s : stranky)
        for (const auto& p : s->pasy)
            if (p->jmeno.compare(jmeno, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

ZdrojDat* Sestava::NajitZdroj(const QString& jmeno) {
    for (auto& z : zdroje)
        if (z.jmeno.compare(jmeno, Qt::CaseInsensitive) == 0) return &z;
    return nullptr;
}

const ZdrojDat* Sestava::NajitZdroj(const QString& jmeno) const {
    // The cast is harmless because the non-const overload only reads.
    return const_cast<Sestava*>(this)->NajitZdroj(jmeno);
}

// Sizes round to whole pixels: 10 points give 13.33, so 13.
QFont PismoJednotky(const QString& rodina, double body) {
    QFont pismo(rodina);
    // Pixel sizes keep text the same size on every device once the painter is scaled.
    pismo.setPixelSize(qRound(body * 96.0 / 72.0));
    // Without hinting, glyph widths scale evenly, keeping measured text close to painted text.
    pismo.setHintingPreference(QFont::PreferNoHinting);
    return pismo;
}

} // namespace tabulon::report
