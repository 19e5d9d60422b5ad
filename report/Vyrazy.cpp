#include "Vyrazy.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Fr3.h"
#include "FunkceVyrazu.h"
#include "Priprava.h"
#include "VyrazyStrom.h"
#include "vypisy.h"

namespace tabulon::report {

namespace {

// Report variables expanded for one value: variables that each name others many times would
// otherwise multiply without end. A chain of variables takes one expansion for each, on top.
constexpr int kNejviceRozvinuti = 10000;
// Frames of one evaluation, each a node being evaluated: bounds the memory of variables that
// nest deep expressions in each other without end.
constexpr std::size_t kNejviceRamcu = 200000;

using Uzel = UzelVyrazu;

QString Uvozit(const QString& t) { return QStringLiteral("„%1“").arg(TextDoZpravy(t)); }

// Zero and False are values, not emptiness; an aggregate counts them.
bool Prazdna(const Hodnota& h) { return h.druh == Hodnota::Druh::Nic || (h.druh == Hodnota::Druh::Text && h.text.isEmpty()); }

// An evaluation on a stack of its own frames rather than the program's: a chain of variables
// or of operators is as deep as it is long, and the program's stack may be small.
class Vypocet {
public:
    explicit Vypocet(const KontextVyrazu& k) : k_(k) {}
    QString chyba;

    bool Spocitat(const Uzel& koren, Hodnota& v) {
        zasobnik_.clear();
        Vlozit(koren, k_.zaznam, false);
        while (!zasobnik_.empty()) {
            if (Krok()) continue;
            // An aggregate says at which record its expression failed.
            for (auto it = zasobnik_.rbegin(); it != zasobnik_.rend(); ++it)
                if (it->vZaznamu) chyba = QStringLiteral("záznam %1: %2").arg(QString::number(it->r + 1), chyba);
            zasobnik_.clear();
            aktivni_.clear();
            zivychUzlu_ = 0;
            return false;
        }
        v = std::move(hotovo_);
        return true;
    }

private:
    struct Ramec {
        const Uzel* u = nullptr;
        int zaznam = -1;
        bool vSouhrnu = false;  // within an aggregate's expression
        int krok = 0;
        qint64 promenna = -1;  // the variable expanded here (its key while it is expanded)
        std::shared_ptr<const Uzel> strom;  // its tree when it was read for this expansion only
        std::size_t uzluStromu = 0;
        Hodnota a;             // a left operand
        // A function's arguments.
        const FunkceVyrazu* funkce = nullptr;
        std::vector<const Uzel*> uzly;
        std::vector<Hodnota> argumenty;
        // An aggregate's run over its records.
        bool pocet = false;
        bool vZaznamu = false;  // evaluating record r
        int r = 0, po = -1;
        int rozvinuti = 0;
        double soucet = 0, nejmene = 0, nejvice = 0;
        long long hodnot = 0;
    };

    static const PromenneVyrazu& Promenne(const PripravenaSestava& p) {
        const auto& seznam = p.sestava->promenne;
        if (!p.promenneVyrazu || p.promenneVyrazu->zdroj != &seznam || p.promenneVyrazu->pocet != seznam.size())
            p.promenneVyrazu = std::make_shared<const PromenneVyrazu>(seznam);
        return *p.promenneVyrazu;
    }

    bool Vlozit(const Uzel& u, int zaznam, bool vSouhrnu) {
        Ramec f;
        f.u = &u;
        f.zaznam = zaznam;
        f.vSouhrnu = vSouhrnu;
        zasobnik_.push_back(std::move(f));
        return true;
    }
    // The top frame is done with this value.
    bool Vratit(Hodnota v) {
        hotovo_ = std::move(v);
        Ramec& f = zasobnik_.back();
        if (f.promenna >= 0) aktivni_.remove(f.promenna);
        zivychUzlu_ -= f.uzluStromu;
        zasobnik_.pop_back();
        return true;
    }

    // One step of the top frame: it either places a frame above itself or returns its value.
    bool Krok() {
        Ramec& f = zasobnik_.back();
        const Uzel& u = *f.u;
        switch (u.typ) {
        case Uzel::Typ::Konstanta:
            return Vratit(u.konstanta);
        case Uzel::Typ::Pole: {
            Hodnota v;
            return Pole(u.jmeno, f.zaznam, v) && Vratit(std::move(v));
        }
        case Uzel::Typ::Jmeno:
            return Jmeno(f);
        case Uzel::Typ::Minus: {
            if (f.krok++ == 0) return Vlozit(*u.deti[0], f.zaznam, f.vSouhrnu);
            double a = 0;
            return Cislo(hotovo_, a) && Vratit(Hodnota::Cislo(-a));
        }
        case Uzel::Typ::Ne: {
            if (f.krok++ == 0) return Vlozit(*u.deti[0], f.zaznam, f.vSouhrnu);
            bool a = false;
            return Logicka(hotovo_, a) && Vratit(Hodnota::Logicka(!a));
        }
        case Uzel::Typ::Operace: {
            if (f.krok == 0) {
                f.krok = 1;
                return Vlozit(*u.deti[0], f.zaznam, f.vSouhrnu);
            }
            if (f.krok == 1) {
                f.a = std::move(hotovo_);
                f.krok = 2;
                return Vlozit(*u.deti[1], f.zaznam, f.vSouhrnu);
            }
            Hodnota v;
            return Operace(u.jmeno, f.a, hotovo_, v) && Vratit(std::move(v));
        }
        case Uzel::Typ::Funkce:
            return Funkce(f);
        case Uzel::Typ::Seznam:
            return Selhat(QStringLiteral("seznam hodnot v [ ] patří jen do funkce Format"));
        }
        return false;
    }

    // Returns false so that a caller can fail and report in one statement.
    bool Selhat(const QString& text) {
        if (chyba.isEmpty()) chyba = text;
        return false;
    }

    bool Cislo(const Hodnota& h, double& v) {
        QString duvod;
        return CisloHodnoty(h, v, duvod) || Selhat(duvod);
    }
    bool Logicka(const Hodnota& h, bool& v) {
        // Nothing is converted to a condition: the number 1 or a text is refused.
        if (h.druh != Hodnota::Druh::Logicka) return Selhat(QStringLiteral("podmínka nemá logickou hodnotu"));
        v = h.logicka;
        return true;
    }

    // The band of the placement, or for a child band the band it is the child of.
    const Pas* PasPlaceni() const {
        const Pas* pas = k_.umisteni ? k_.umisteni->pas : nullptr;
        for (int hloubka = 0; pas && pas->druh == DruhPasu::Podrizeny && hloubka < 100; ++hloubka) {
            const Pas* dite = pas;
            pas = nullptr;
            for (const auto& st : k_.p.sestava->stranky)
                for (const auto& q : st->pasy)
                    if (q->potomek == dite) pas = q.get();
        }
        return pas;
    }

    // Title, page header, a data band's header and the objects on the page read the first
    // record of the field's data set; so do their child bands, which print with them.
    bool PrvniZaznam() const {
        const Pas* pas = PasPlaceni();
        return pas && (pas->druh == DruhPasu::TitulSestavy || pas->druh == DruhPasu::HlavickaStranky ||
                       pas->druh == DruhPasu::HlavickaDat || pas->druh == DruhPasu::NaStrance);
    }

    bool Pole(const QString& odkaz, int zaznam, Hodnota& v) {
        const Sestava& s = *k_.p.sestava;
        // A negative record means no current one. It becomes 0 only when the field's source is
        // known and has records.
        if (zaznam < 0 && PrvniZaznam()) {
            QString zdroj, pole;
            if (RozdelitPoleDat(odkaz, zdroj, pole))
                if (const ZdrojDat* z = s.NajitZdroj(zdroj); z && z->pocet > 0) zaznam = 0;
        }
        const QVariant h = s.hodnota ? s.hodnota(odkaz, zaznam) : QVariant();
        if (h.isValid()) {
            v = Prevest(h);
            // Marks values that came from a data field; Operace needs this to choose between
            // adding and joining.
            v.zDat = true;
            return true;
        }
        // Outside a data band there is no record to read: the field is empty.
        if (zaznam < 0 || !s.hodnota) {
            v = {};
            return true;
        }
        // With a current record, an invalid answer means that the field is not known.
        return Selhat(QStringLiteral("pole %1 neexistuje").arg(Uvozit(odkaz)));
    }

    // Only the listed types keep their kind. Others, QDate among them, become text.
    static Hodnota Prevest(const QVariant& h) {
        switch (h.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            return Hodnota::Cislo(h.toDouble());
        case QMetaType::Bool:
            return Hodnota::Logicka(h.toBool());
        case QMetaType::QDateTime:
            return Hodnota::Datum(h.toDateTime());
        default:
            return Hodnota::Text(h.toString());
        }
    }

    bool Jmeno(Ramec& f) {
        const QString& jmeno = f.u->jmeno;
        const int zaznam = f.zaznam;
        if (f.krok == 1) return Vratit(std::move(hotovo_));  // the variable's value
        auto je = [&jmeno](const char* a) { return jmeno.compare(QLatin1String(a), Qt::CaseInsensitive) == 0; };
        const PripravenaSestava& p = k_.p;
        if (je("Date")) return Vratit(Hodnota::Datum(QDateTime(p.cas.date(), QTime(0, 0))));
        if (je("Time")) return Vratit(Hodnota::Text(p.cas.time().toString(QStringLiteral("H:mm:ss"))));
        if (je("Now")) return Vratit(Hodnota::Datum(p.cas));
        // [Page] and [TotalPages] count within the pages since the numbers last started again
        // (a group header's ResetPageNumbers); [Page#] and [TotalPages#] through the report.
        if (je("Page#")) return Vratit(Hodnota::Cislo(k_.stranka + 1));
        if (je("TotalPages#")) return Vratit(Hodnota::Cislo(static_cast<double>(p.stranky.size())));
        if (je("Page")) return Vratit(Hodnota::Cislo(p.Cislovani(k_.stranka).first));
        if (je("TotalPages")) return Vratit(Hodnota::Cislo(p.Cislovani(k_.stranka).second));
        if (zaznam >= 0 && (je("Line") || je("Line#"))) {
            // [Line] counts within the range the placement covers (its group), [Line#] throughout.
            const Umisteni* u = k_.umisteni;
            const int od = je("Line") && u && u->od >= 0 && zaznam >= u->od ? u->od : 0;
            return Vratit(Hodnota::Cislo(zaznam - od + 1));
        }
        if (!promenne_) {
            promenne_ = &Promenne(p);
            nejviceRozvinuti_ = kNejviceRozvinuti + static_cast<int>(promenne_->pocet);
        }
        if (const int i = promenne_->Najit(jmeno); i >= 0) {
            if (promenne_->Prazdna(i)) return Vratit({});
            // The same variable for the same record within its own expansion never ends. (An
            // aggregate reads its records anew, so it may name the variable that holds it.)
            const qint64 klic = (static_cast<qint64>(i) << 33) | (static_cast<qint64>(f.vSouhrnu) << 32) |
                                static_cast<quint32>(zaznam);
            if (aktivni_.contains(klic)) return Selhat(QStringLiteral("proměnné %1 se odkazují v kruhu").arg(Uvozit(jmeno)));
            if (++rozvinuti_ > nejviceRozvinuti_)
                return Selhat(QStringLiteral("proměnná %1 se rozvíjí příliš mnohokrát").arg(Uvozit(jmeno)));
            QString duvod;
            std::size_t uzlu = 0;
            std::shared_ptr<const Uzel> strom = promenne_->Strom(i, duvod, uzlu);
            if (!strom) return Selhat(QStringLiteral("proměnná %1: %2").arg(Uvozit(jmeno), duvod));
            if (zasobnik_.size() >= kNejviceRamcu || zivychUzlu_ + uzlu > kNejviceUzluPromennych)
                return Selhat(QStringLiteral("proměnná %1 se vnořuje příliš hluboko").arg(Uvozit(jmeno)));
            aktivni_.insert(klic);
            f.promenna = klic;
            f.krok = 1;
            // A tree read anew lives as long as its expansion.
            const Uzel& koren = *strom;
            if (uzlu > 0) {
                f.strom = std::move(strom);
                f.uzluStromu = uzlu;
                zivychUzlu_ += uzlu;
            }
            return Vlozit(koren, zaznam, f.vSouhrnu);
        }
        if (p.sestava->hodnota) {
            const QVariant h = p.sestava->hodnota(jmeno, zaznam);
            if (h.isValid()) return Vratit(Prevest(h));
        }
        if (zaznam < 0 && (je("Line") || je("Line#"))) return Vratit({});
        return Selhat(QStringLiteral("neznámá proměnná %1").arg(Uvozit(jmeno)));
    }

    static int Porovnat(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

    // Both operands are evaluated first, and both always.
    bool Operace(const QString& op, const Hodnota& a, const Hodnota& b, Hodnota& v) {
        if (op == QLatin1String("and") || op == QLatin1String("or")) {
            bool x = false, y = false;
            if (!Logicka(a, x) || !Logicka(b, y)) return false;
            v = Hodnota::Logicka(op == QLatin1String("and") ? x && y : x || y);
            return true;
        }
        using D = Hodnota::Druh;
        // Texts join, except two fields that both read as numbers: cells hold no types, and
        // <A> + <B> over columns of amounts means their sum.
        const bool dvaCisla = a.zDat && b.zDat && CisloZTextu(a.text) && CisloZTextu(b.text);
        if (op == QLatin1String("+") && a.druh != D::Cislo && b.druh != D::Cislo && !dvaCisla) {
            if ((a.druh == D::Text || a.druh == D::Nic) && (b.druh == D::Text || b.druh == D::Nic)) {
                v = Hodnota::Text(a.text + b.text);
                return true;
            }
        }
        if (op.size() <= 3 && QStringLiteral("+-*/divmod").contains(op)) {
            double x = 0, y = 0;
            if (!Cislo(a, x) || !Cislo(b, y)) return false;
            if (op == QLatin1String("+")) v = Hodnota::Cislo(x + y);
            else if (op == QLatin1String("-")) v = Hodnota::Cislo(x - y);
            else if (op == QLatin1String("*")) v = Hodnota::Cislo(x * y);
            else {
                const bool cele = op != QLatin1String("/");
                if (cele) {
                    x = std::trunc(x);
                    y = std::trunc(y);
                }
                if (y == 0) return Selhat(QStringLiteral("dělení nulou"));
                v = Hodnota::Cislo(op == QLatin1String("/") ? x / y : op == QLatin1String("div") ? std::trunc(x / y) : std::fmod(x, y));
            }
            return true;
        }
        // A comparison: numbers when one side is a number, else dates, else texts.
        int c = 0;
        double x = 0, y = 0;
        if (a.druh == D::Cislo || b.druh == D::Cislo) {
            if (!Cislo(a, x) || !Cislo(b, y)) return false;
            c = Porovnat(x, y);
        } else if (a.druh == D::Datum && b.druh == D::Datum) {
            c = a.datum < b.datum ? -1 : b.datum < a.datum ? 1 : 0;
        } else if (a.druh == D::Logicka || b.druh == D::Logicka) {
            if (a.druh != b.druh) return Selhat(QStringLiteral("nelze porovnat logickou hodnotu s jinou"));
            c = Porovnat(a.logicka, b.logicka);
        } else {
            c = QString::compare(a.text, b.text);
        }
        const bool r = op == QLatin1String("=")    ? c == 0
                       : op == QLatin1String("<>") ? c != 0
                       : op == QLatin1String("<")  ? c < 0
                       : op == QLatin1String(">")  ? c > 0
                       : op == QLatin1String("<=") ? c <= 0
                                                   : c >= 0;
        v = Hodnota::Logicka(r);
        return true;
    }

    bool Funkce(Ramec& f) {
        const Uzel& u = *f.u;
        const QString jmeno = u.jmeno.toUpper();
        const auto n = u.deti.size();
        if (jmeno == QLatin1String("IIF")) {
            if (f.krok == 0) {
                if (n != 3) return Selhat(QStringLiteral("IIF potřebuje tři argumenty"));
                f.krok = 1;
                return Vlozit(*u.deti[0], f.zaznam, f.vSouhrnu);
            }
            if (f.krok == 1) {
                bool c = false;
                if (!Logicka(hotovo_, c)) return false;
                f.krok = 2;
                return Vlozit(*u.deti[c ? 1 : 2], f.zaznam, f.vSouhrnu);
            }
            return Vratit(std::move(hotovo_));
        }
        static const QStringList kSouhrny{QStringLiteral("SUM"), QStringLiteral("COUNT"), QStringLiteral("AVG"),
                                          QStringLiteral("MIN"), QStringLiteral("MAX")};
        if (kSouhrny.contains(jmeno)) return Souhrn(f, jmeno);
        if (f.krok == 0) {
            f.funkce = NajitFunkci(u.jmeno);
            if (!f.funkce) return Selhat(QStringLiteral("neznámá funkce %1").arg(Uvozit(u.jmeno)));
            // Format's list of values counts as its further arguments.
            for (std::size_t i = 0; i < n; ++i) {
                const Uzel& d = *u.deti[i];
                if (d.typ == Uzel::Typ::Seznam && jmeno == QLatin1String("FORMAT") && i + 1 == n)
                    for (const auto& a : d.deti) f.uzly.push_back(a.get());
                else
                    f.uzly.push_back(&d);
            }
            f.krok = 1;
        } else {
            f.argumenty.push_back(std::move(hotovo_));
        }
        if (f.argumenty.size() < f.uzly.size()) return Vlozit(*f.uzly[f.argumenty.size()], f.zaznam, f.vSouhrnu);
        Hodnota v;
        QString duvod;
        if (!VolatFunkci(*f.funkce, u.jmeno, f.argumenty, k_.p.cas, v, duvod)) return Selhat(duvod);
        return Vratit(std::move(v));
    }

    // A data set other than `sada` whose field the expression reads; empty when there is none.
    static QString JinaSada(const Uzel& koren, const QString& sada) {
        std::vector<const Uzel*> zbyva{&koren};
        while (!zbyva.empty()) {
            const Uzel* u = zbyva.back();
            zbyva.pop_back();
            QString zdroj, pole;
            if (u->typ == Uzel::Typ::Pole && RozdelitPoleDat(u->jmeno, zdroj, pole) && zdroj.compare(sada, Qt::CaseInsensitive) != 0)
                return zdroj;
            for (const auto& d : u->deti) zbyva.push_back(d.get());
        }
        return {};
    }

    // The data band the placement belongs to: the band itself, the one whose header, footer or
    // group it is, or that of the band whose child it is.
    const Pas* DatovyPas() const {
        const Pas* pas = PasPlaceni();
        if (!pas || pas->druh == DruhPasu::Data) return pas;
        for (const auto& st : k_.p.sestava->stranky)
            for (const auto& d : st->pasy) {
                if (d->druh != DruhPasu::Data) continue;
                bool patri = d->hlavicka == pas || d->paticka == pas;
                for (const Pas* h : d->skupiny) patri = patri || h == pas || h->paticka == pas;
                if (patri) return d.get();
            }
        return nullptr;
    }

    // An aggregate over the records of a data band: those of the placement (a group), else all.
    // SUM, AVG, MIN and MAX of one argument run over the band they are printed with.
    bool Souhrn(Ramec& f, const QString& jmeno) {
        const Uzel& u = *f.u;
        if (f.krok == 0) {
            f.pocet = jmeno == QLatin1String("COUNT");
            const std::size_t n = u.deti.size();
            const bool bezPasu = !f.pocet && n == 1;
            const std::size_t pasArg = f.pocet && n == 1 ? 0 : 1;
            if (!bezPasu && (n < pasArg + 1 || n > pasArg + 2)) return Selhat(QStringLiteral("%1 má chybný počet argumentů").arg(jmeno));
            if (f.vSouhrnu) return Selhat(QStringLiteral("souhrn uvnitř souhrnu"));
            const Pas* pas = nullptr;
            if (bezPasu) {
                pas = DatovyPas();
                if (!pas) return Selhat(QStringLiteral("%1 bez datového pásu se tiskne jen u datového pásu, jeho hlavičky, patičky nebo skupiny").arg(jmeno));
                // Its records are the band's: fields of another data set have none of them.
                if (const QString jina = JinaSada(*u.deti[0], pas->zdrojDat); !jina.isEmpty())
                    return Selhat(QStringLiteral("%1 čte datovou sadu %2, pás %3 tiskne %4")
                                      .arg(jmeno, Uvozit(jina), Uvozit(pas->jmeno), Uvozit(pas->zdrojDat)));
            } else {
                const Uzel& pasUzel = *u.deti[pasArg];
                pas = pasUzel.typ == Uzel::Typ::Jmeno ? k_.p.sestava->NajitPas(pasUzel.jmeno) : nullptr;
                if (!pas || pas->druh != DruhPasu::Data)
                    return Selhat(QStringLiteral("%1 není datový pás").arg(Uvozit(pasUzel.typ == Uzel::Typ::Jmeno ? pasUzel.jmeno : QStringLiteral("?"))));
            }
            int od = 0, po = -1;
            if (const Umisteni* um = k_.umisteni; um && um->od >= 0 && um->po >= um->od) {
                od = um->od;
                po = um->po;
            } else if (const ZdrojDat* z = k_.p.sestava->NajitZdroj(pas->zdrojDat)) {
                po = z->pocet - 1;
            }
            if (f.pocet && n == 1) return Vratit(Hodnota::Cislo(std::max(0, po - od + 1)));
            f.r = od;
            f.po = po;
            f.krok = 1;
        } else {
            // Each record has the whole allowance of expansions.
            rozvinuti_ = f.rozvinuti;
            const Hodnota h = std::move(hotovo_);
            // Empty values are skipped, as in the editor's sums.
            if (!Prazdna(h)) {
                ++f.hodnot;
                double x = 0;
                if (!f.pocet) {
                    if (!Cislo(h, x)) return false;
                    f.soucet += x;
                    if (f.hodnot == 1 || x < f.nejmene) f.nejmene = x;
                    if (f.hodnot == 1 || x > f.nejvice) f.nejvice = x;
                }
            }
            f.vZaznamu = false;
            ++f.r;
        }
        if (f.r <= f.po) {
            f.rozvinuti = rozvinuti_;
            f.vZaznamu = true;
            return Vlozit(*u.deti[0], f.r, true);
        }
        const double hodnot = static_cast<double>(f.hodnot);
        if (f.pocet) return Vratit(Hodnota::Cislo(hodnot));
        if (jmeno == QLatin1String("SUM")) return Vratit(Hodnota::Cislo(f.soucet));
        if (jmeno == QLatin1String("AVG")) return Vratit(Hodnota::Cislo(f.hodnot ? f.soucet / hodnot : 0));
        if (f.hodnot == 0) return Vratit({});
        return Vratit(Hodnota::Cislo(jmeno == QLatin1String("MIN") ? f.nejmene : f.nejvice));
    }

    const KontextVyrazu& k_;
    const PromenneVyrazu* promenne_ = nullptr;  // on the first name that may be a variable
    int nejviceRozvinuti_ = kNejviceRozvinuti;
    int rozvinuti_ = 0;
    std::vector<Ramec> zasobnik_;
    QSet<qint64> aktivni_;  // variables being expanded, by variable, aggregate and record
    std::size_t zivychUzlu_ = 0;  // nodes of the trees read for one expansion
    Hodnota hotovo_;        // the value of the frame last done
};

} // namespace

PripravenyVyraz::PripravenyVyraz(const QString& vyraz) { koren_ = RozebratVyraz(vyraz, chyba_); }

bool PripravenyVyraz::Vyhodnotit(const KontextVyrazu& k, Hodnota& vysledek, QString& chyba) const {
    if (!koren_) {
        chyba = chyba_;
        return false;
    }
    Vypocet v(k);
    if (!v.Spocitat(*koren_, vysledek)) {
        chyba = v.chyba;
        return false;
    }
    return true;
}

// Parses on every call; for one expression over many records, a kept PripravenyVyraz saves that
// work.
bool Vyhodnotit(const QString& vyraz, const KontextVyrazu& k, Hodnota& vysledek, QString& chyba) {
    return PripravenyVyraz(vyraz).Vyhodnotit(k, vysledek, chyba);
}

// Numbers pass through and texts are parsed; empty values, dates and logical values are refused.
// On failure `v` keeps its old content and `duvod` holds the message.
bool CisloHodnoty(const Hodnota& h, double& v, QString& duvod) {
    if (h.druh == Hodnota::Druh::Cislo) {
        v = h.cislo;
        return true;
    }
    if (h.druh == Hodnota::Druh::Text) {
        if (const auto c = CisloZTextu(h.text)) {
            v = *c;
            return true;
        }
        duvod = QStringLiteral("%1 není číslo").arg(Uvozit(h.text));
        return false;
    }
    duvod = h.druh == Hodnota::Druh::Nic ? QStringLiteral("chybí hodnota")
                                         : QStringLiteral("hodnota %1 není číslo").arg(Uvozit(Formatovat(h, FormatHodnoty{})));
    return false;
}

std::optional<double> CisloZTextu(const QString& text) {
    const QString t = text.trimmed();
    // Past this check the conversion to Latin-1 loses nothing. A number with a no-break space
    // between thousands is not accepted.
    for (const QChar z : t)
        if (z.unicode() > 0x7F) return std::nullopt;
    // Kept in a variable because the view passed on refers to its bytes.
    const QByteArray b = t.toLatin1();
    return CistRealneCislo(std::string_view(b.constData(), static_cast<std::size_t>(b.size())));
}

} // namespace tabulon::report
