#pragma once
// The report model: pages with bands, bands with objects (memos and lines). Positions and
// sizes are report units of 1/96 inch; paper sizes and margins are millimetres.

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace tabulon::report {

inline constexpr double kJednotekNaMm = 96.0 / 25.4;

enum class DruhPasu { TitulSestavy, HlavickaStranky, Data, PatickaStranky, Souhrn };

struct Ramecek {
    bool vlevo = false, nahore = false, vpravo = false, dole = false;
    double sirka = 1;
    QColor barva = Qt::black;
    bool Zadny() const { return !vlevo && !nahore && !vpravo && !dole; }
};

class Objekt {
public:
    virtual ~Objekt() = default;
    QString jmeno;
    double vlevo = 0, nahore = 0, sirka = 0, vyska = 0;  // within the band
    bool viditelny = true;
};

class Memo final : public Objekt {
public:
    /// Text with expressions in square brackets: [Date], [Time], [Page#], [TotalPages#] and
    /// variables answered by the report's value request.
    QString text;
    QFont pismo;  // pixel size in report units
    QColor barva = Qt::black;
    QColor vypln;  // invalid: transparent
    Ramecek ramecek;
    Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignTop;
    bool zalamovat = true;
    /// The height follows the text (at least the design height).
    bool roste = false;
};

class Cara final : public Objekt {
public:
    QColor barva = Qt::black;
    double tloustka = 1;
};

class Pas {
public:
    QString jmeno;
    DruhPasu druh = DruhPasu::Data;
    double vyska = 0;
    bool viditelny = true;
    /// Grows with (and shrinks to) its objects.
    bool roste = false;
    /// May be split across pages when it does not fit.
    bool lzeDelit = false;
    /// For a data band: the name of its data source.
    QString zdrojDat;
    std::vector<std::unique_ptr<Objekt>> objekty;

    template <typename T>
    T& Pridat(const QString& jmeno) {
        auto o = std::make_unique<T>();
        o->jmeno = jmeno;
        T& odkaz = *o;
        objekty.push_back(std::move(o));
        return odkaz;
    }
};

class Stranka {
public:
    QString jmeno;
    double sirkaMm = 210, vyskaMm = 297;  // portrait size; orientation swaps them
    bool nasirku = false;
    double okrajVlevo = 10, okrajNahore = 10, okrajVpravo = 10, okrajDole = 10;
    std::vector<std::unique_ptr<Pas>> pasy;

    Pas& Pridat(const QString& jmeno, DruhPasu druh, double vyska) {
        auto p = std::make_unique<Pas>();
        p->jmeno = jmeno;
        p->druh = druh;
        p->vyska = vyska;
        Pas& odkaz = *p;
        pasy.push_back(std::move(p));
        return odkaz;
    }
    /// Paper size in report units, orientation applied.
    double Sirka() const;
    double Vyska() const;
};

/// A data source: its record count is set from outside.
struct ZdrojDat {
    QString jmeno;
    int pocet = 0;
};

class Sestava {
public:
    QString nazev;
    std::vector<std::unique_ptr<Stranka>> stranky;
    std::vector<ZdrojDat> zdroje;
    /// The value request: variable name as written, current record number from 0.
    /// An invalid result leaves the expression empty.
    std::function<QVariant(const QString& promenna, int zaznam)> hodnota;
    /// Called when the page setup has changed the pages, before the report is laid out again.
    std::function<void(Sestava& sestava)> poZmeneStranky;

    Stranka& PridatStranku(const QString& jmeno);
    ZdrojDat& PridatZdroj(const QString& jmeno);
    /// An object or a band found by name on any page; nullptr when there is none.
    Objekt* NajitObjekt(const QString& jmeno) const;
    Pas* NajitPas(const QString& jmeno) const;
    ZdrojDat* NajitZdroj(const QString& jmeno);
    const ZdrojDat* NajitZdroj(const QString& jmeno) const;
    template <typename T>
    T* Najit(const QString& jmeno) const {
        return dynamic_cast<T*>(NajitObjekt(jmeno));
    }
};

/// A font with its size in report units, as the engine draws it: points at 96 dpi.
QFont PismoJednotky(const QString& rodina, double body);

} // namespace tabulon::report
