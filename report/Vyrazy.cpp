/*
 * Parses report expressions into a tree and evaluates the tree for a given record, page and band
 * placement. Rozbor does the parsing, and PripravenyVyraz keeps the tree so that one parse can
 * serve many records. Vypocet walks the tree, asks the report for fields and variables, and starts
 * a nested parse and evaluation when a name is a report variable. Failure travels as false or a
 * null node together with a message, and the first message recorded wins. Limits on nodes, nesting
 * and expansions end runaway input with an ordinary error. ProveritVyrazy runs a report's
 * expressions ahead of the layout to collect their warnings.
 */
#include "Vyrazy.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Fr3.h"
#include "FunkceVyrazu.h"
#include "Rozvrzeni.h"
#include "vypisy.h"

namespace tabulon::report {

// A node owns its children, so releasing the root releases the tree. An operation has two
// children, left first; a minus or a negation has one; functions and lists have as many as were
// written.
struct UzelVyrazu {
    enum class Typ { Konstanta, Pole, Jmeno, Minus, Ne, Operace, Funkce, Seznam } typ = Typ::Konstanta;
    // Read for a constant node alone; other types leave it at its default.
    Hodnota konstanta;
    QString jmeno;  // field reference, name, operator or function
    std::vector<std::unique_ptr<UzelVyrazu>> deti;
};

namespace {

// Report variables may name each other; a loop ends here.
constexpr int kNejvetsiHloubka = 32;
// Variables expanded for one value: variables that each name others many times would
// otherwise multiply without end.
constexpr int kNejviceRozvinuti = 10000;

using Uzel = UzelVyrazu;
using UzelPtr = std::unique_ptr<Uzel>;

UzelPtr NovyUzel(Uzel::Typ typ, const QString& jmeno = {}) {
    auto u = std::make_unique<Uzel>();
    u->typ = typ;
    u->jmeno = jmeno;
    return u;
}

// '#' is included so that Page# and Line# read as one name. Digits count too, but Zaklad tests for
// a number first, so a name cannot begin with one.
bool ZnakJmena(QChar z) { return z.isLetterOrNumber() || z == QLatin1Char('_') || z == QLatin1Char('#'); }

QString Uvozit(const QString& t) { return QStringLiteral("„%1“").arg(TextDoZpravy(t)); }

// Nodes of one expression: evaluation and the tree's release recurse along it, so a
// runaway expression must not grow it without end.
constexpr int kNejviceUzlu = 1000;
// Parentheses and arguments nested deeper are no report's.
constexpr int kNejvetsiVnoreni = 64;

// A recursive descent over the text. Precedence, loosest first: or, and, not, comparison,
// + -, * / div mod, unary minus; so both `a = 1 and b = 2` and `(a = 1) and (b = 2)` read.
class Rozbor {
public:
    // Keeps a reference, so the text must live until parsing ends.
    explicit Rozbor(const QString& s) : s_(s) {}

    // Text left over after a full expression is an error: `1 2` fails at the 2. So does `a = b =
    // c`, at its second `=`, because comparisons do not chain.
    UzelPtr Cely(QString& chyba) {
        UzelPtr u = Nebo();
        Mezery();
        if (u && i_ < s_.size()) Chyba(QStringLiteral("nečekaný znak %1").arg(Uvozit(QString(s_[i_]))));
        // The recorded message decides, not the node: a tree built before the error was found is
        // dropped.
        if (!chyba_.isEmpty()) {
            chyba = chyba_;
            return nullptr;
        }
        return u;
    }

private:
    void Chyba(const QString& text) {
        // The first error is closest to the cause; callers further out may report a more general
        // one afterwards.
        if (chyba_.isEmpty()) chyba_ = text;
    }
    void Mezery() {
        while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
    }
    bool Znak(QChar z) {
        Mezery();
        if (i_ < s_.size() && s_[i_] == z) {
            ++i_;
            return true;
        }
        return false;
    }
    // Meant for symbols: it does not look at what follows, unlike Slovo.
    bool Retezec(const char* t) {
        Mezery();
        if (QStringView(s_).sliced(i_).startsWith(QLatin1String(t))) {
            i_ += qstrlen(t);
            return true;
        }
        return false;
    }
    // A keyword as a whole word.
    bool Slovo(const char* t) {
        Mezery();
        const qsizetype n = qstrlen(t);
        // The check of the next character keeps `order` from being read as `or` with `der` left
        // over.
        if (QStringView(s_).sliced(i_).startsWith(QLatin1String(t), Qt::CaseInsensitive) &&
            (i_ + n >= s_.size() || !ZnakJmena(s_[i_ + n]))) {
            i_ += n;
            return true;
        }
        return false;
    }
    UzelPtr Dvojice(const QString& op, UzelPtr a, UzelPtr b) {
        // A null operand has already recorded its own message, so the text below shows only when
        // the node limit is the cause.
        if (!a || !b || ++uzlu_ > kNejviceUzlu) {
            Chyba(QStringLiteral("výraz je příliš dlouhý nebo vnořený"));
            return nullptr;
        }
        auto u = NovyUzel(Uzel::Typ::Operace, op);
        u->deti.push_back(std::move(a));
        u->deti.push_back(std::move(b));
        return u;
    }

    UzelPtr Nebo() {
        // Every nesting passes here or through Ne and Unarni; each makes a node.
        if (++uzlu_ > kNejviceUzlu || hloubka_ >= kNejvetsiVnoreni) {
            Chyba(QStringLiteral("výraz je příliš dlouhý nebo vnořený"));
            return nullptr;
        }
        // Counts the Nebo calls now open: the outermost is 1, and a parenthesis, argument or list
        // item adds one. Leaving takes it back, so arguments side by side do not add up.
        ++hloubka_;
        UzelPtr a = A();
        while (a && Slovo("or")) a = Dvojice(QStringLiteral("or"), std::move(a), A());
        --hloubka_;
        return a;
    }
    // The loop builds from the left: `a and b and c` becomes `(a and b) and c`.
    UzelPtr A() {
        UzelPtr a = Ne();
        while (a && Slovo("and")) a = Dvojice(QStringLiteral("and"), std::move(a), Ne());
        return a;
    }
    // It binds more loosely than a comparison, so `not a = 1` means `not (a = 1)`. The recursion
    // for repeated `not` is bounded by the node count, not by hloubka_.
    UzelPtr Ne() {
        if (Slovo("not")) {
            if (++uzlu_ > kNejviceUzlu) {
                Chyba(QStringLiteral("výraz je příliš dlouhý nebo vnořený"));
                return nullptr;
            }
            UzelPtr a = Ne();
            if (!a) return nullptr;
            auto u = NovyUzel(Uzel::Typ::Ne);
            u->deti.push_back(std::move(a));
            return u;
        }
        return Porovnani();
    }
    UzelPtr Porovnani() {
        UzelPtr a = Soucet();
        if (!a) return nullptr;
        // The two-character operators come first, or `<=` would match as `<` and leave the `=`
        // behind. A `<` here follows an operand and so compares; at the start of an operand Zaklad
        // takes it as the opening of a reference, which lets `<A> < <B>` parse.
        for (const char* op : {"<>", "<=", ">=", "=", "<", ">"})
            if (Retezec(op)) return Dvojice(QLatin1String(op), std::move(a), Soucet());
        return a;
    }
    UzelPtr Soucet() {
        UzelPtr a = Soucin();
        // Grouping from the left matters for subtraction: `10 - 3 - 2` is `(10 - 3) - 2`, that is
        // 5.
        while (a) {
            if (Znak(QLatin1Char('+'))) a = Dvojice(QStringLiteral("+"), std::move(a), Soucin());
            else if (Znak(QLatin1Char('-'))) a = Dvojice(QStringLiteral("-"), std::move(a), Soucin());
            else break;
        }
        return a;
    }
    // Operands come from Unarni, so `-2 * 3` is `(-2) * 3`. div and mod must stand as whole words.
    UzelPtr Soucin() {
        UzelPtr a = Unarni();
        while (a) {
            if (Znak(QLatin1Char('*'))) a = Dvojice(QStringLiteral("*"), std::move(a), Unarni());
            else if (Znak(QLatin1Char('/'))) a = Dvojice(QStringLiteral("/"), std::move(a), Unarni());
            else if (Slovo("div")) a = Dvojice(QStringLiteral("div"), std::move(a), Unarni());
            else if (Slovo("mod")) a = Dvojice(QStringLiteral("mod"), std::move(a), Unarni());
            else break;
        }
        return a;
    }
    UzelPtr Unarni() {
        if (Znak(QLatin1Char('-'))) {
            if (++uzlu_ > kNejviceUzlu) {
                Chyba(QStringLiteral("výraz je příliš dlouhý nebo vnořený"));
                return nullptr;
            }
            UzelPtr a = Unarni();
            if (!a) return nullptr;
            auto u = NovyUzel(Uzel::Typ::Minus);
            u->deti.push_back(std::move(a));
            return u;
        }
        // One leading plus is skipped without a node; a second one is an unexpected character.
        Znak(QLatin1Char('+'));
        return Zaklad();
    }

    // A reference: `DS."Field"` is a data field, anything else a name.
    static UzelPtr Odkaz(const QString& text) {
        QString zdroj, pole;
        if (RozdelitPoleDat(text, zdroj, pole)) return NovyUzel(Uzel::Typ::Pole, text);
        return NovyUzel(Uzel::Typ::Jmeno, text);
    }

    // The first character picks the form: parenthesis, quoted text, list, number, bracketed
    // reference or name. Each branch leaves i_ just behind what it has read, or records an error
    // and returns null.
    UzelPtr Zaklad() {
        Mezery();
        if (i_ >= s_.size()) {
            Chyba(QStringLiteral("výraz je neúplný"));
            return nullptr;
        }
        const QChar z = s_[i_];
        if (z == QLatin1Char('(')) {
            ++i_;
            UzelPtr u = Nebo();
            if (u && !Znak(QLatin1Char(')'))) Chyba(QStringLiteral("chybí „)“"));
            // A missing parenthesis records only a message, so the node is given up here when one
            // is present.
            return chyba_.isEmpty() ? std::move(u) : nullptr;
        }
        if (z == QLatin1Char('\'')) {
            // Pascal strings: a doubled quote stands for one.
            QString t;
            // `'it''s'` gives it's: a quote followed by another adds one quote and goes on, a lone
            // quote ends the text.
            for (++i_; i_ < s_.size(); ++i_) {
                if (s_[i_] == QLatin1Char('\'')) {
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == QLatin1Char('\'')) {
                        t += QLatin1Char('\'');
                        ++i_;
                        continue;
                    }
                    ++i_;
                    auto u = NovyUzel(Uzel::Typ::Konstanta);
                    u->konstanta = Hodnota::Text(t);
                    return u;
                }
                t += s_[i_];
            }
            Chyba(QStringLiteral("neukončený text"));
            return nullptr;
        }
        if (z == QLatin1Char('[')) {
            // A list of values, as Format takes them: [a, b].
            ++i_;
            // An empty list `[]` is accepted. The parser allows a list anywhere; the evaluation
            // decides where it may stand.
            auto u = NovyUzel(Uzel::Typ::Seznam);
            if (!Znak(QLatin1Char(']'))) {
                do {
                    UzelPtr a = Nebo();
                    if (!a) return nullptr;
                    u->deti.push_back(std::move(a));
                } while (Znak(QLatin1Char(',')));
                if (!Znak(QLatin1Char(']'))) {
                    Chyba(QStringLiteral("chybí „]“"));
                    return nullptr;
                }
            }
            return u;
        }
        if (z.isDigit()) {
            const qsizetype od = i_;
            while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == QLatin1Char('.'))) ++i_;
            bool ok = false;
            // Digits and points are collected together, so `1.2.3` fails as a number and is not
            // read as 1.2 with a rest. The decimal separator is a point whatever the locale.
            const double v = QStringView(s_).sliced(od, i_ - od).toDouble(&ok);
            if (!ok) {
                Chyba(QStringLiteral("chybné číslo"));
                return nullptr;
            }
            auto u = NovyUzel(Uzel::Typ::Konstanta);
            u->konstanta = Hodnota::Cislo(v);
            return u;
        }
        if (z == QLatin1Char('<')) {
            // <DS."Field"> or <Variable>: up to the '>' outside the field's quotes.
            bool uvnitr = false;
            // Quotes switch the search off and on, so in `<DS."a>b">` the first `>` belongs to the
            // field's name.
            qsizetype k = i_ + 1;
            for (; k < s_.size(); ++k) {
                if (s_[k] == QLatin1Char('"')) uvnitr = !uvnitr;
                else if (s_[k] == QLatin1Char('>') && !uvnitr) break;
            }
            if (k >= s_.size()) {
                Chyba(QStringLiteral("chybí „>“"));
                return nullptr;
            }
            const QString obsah = s_.mid(i_ + 1, k - i_ - 1).trimmed();
            i_ = k + 1;
            if (obsah.isEmpty()) {
                Chyba(QStringLiteral("prázdný odkaz <>"));
                return nullptr;
            }
            return Odkaz(obsah);
        }
        if (ZnakJmena(z)) {
            const qsizetype od = i_;
            while (i_ < s_.size() && ZnakJmena(s_[i_])) ++i_;
            QString jmeno = s_.mid(od, i_ - od);
            // The same field may stand without angle brackets. A point joins the name only when a
            // quote follows it directly.
            if (i_ + 1 < s_.size() && s_[i_] == QLatin1Char('.') && s_[i_ + 1] == QLatin1Char('"')) {
                const qsizetype konec = s_.indexOf(QLatin1Char('"'), i_ + 2);
                if (konec < 0) {
                    Chyba(QStringLiteral("neukončený název pole"));
                    return nullptr;
                }
                // The node keeps the whole reference with its quotes, as the value request
                // receives it.
                jmeno = s_.mid(od, konec + 1 - od);
                i_ = konec + 1;
                return NovyUzel(Uzel::Typ::Pole, jmeno);
            }
            if (jmeno.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                jmeno.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
                auto u = NovyUzel(Uzel::Typ::Konstanta);
                // Only True and False get here, so a length of 4 means True.
                u->konstanta = Hodnota::Logicka(jmeno.size() == 4);
                return u;
            }
            // Spaces before the parenthesis are skipped, so `Sum (x, Band)` is a call too.
            if (Znak(QLatin1Char('('))) {
                auto u = NovyUzel(Uzel::Typ::Funkce, jmeno);
                if (!Znak(QLatin1Char(')'))) {
                    do {
                        UzelPtr a = Nebo();
                        if (!a) return nullptr;
                        u->deti.push_back(std::move(a));
                    } while (Znak(QLatin1Char(',')));
                    if (!Znak(QLatin1Char(')'))) {
                        Chyba(QStringLiteral("chybí „)“ za argumenty funkce %1").arg(jmeno));
                        return nullptr;
                    }
                }
                return u;
            }
            return NovyUzel(Uzel::Typ::Jmeno, jmeno);
        }
        Chyba(QStringLiteral("nečekaný znak %1").arg(Uvozit(QString(z))));
        return nullptr;
    }

    const QString& s_;
    qsizetype i_ = 0;
    // Grows over the whole expression and is never taken back, unlike hloubka_.
    int uzlu_ = 0;
    int hloubka_ = 0;
    QString chyba_;
};

// Zero and False are values, not emptiness; an aggregate counts them.
bool Prazdna(const Hodnota& h) { return h.druh == Hodnota::Druh::Nic || (h.druh == Hodnota::Druh::Text && h.text.isEmpty()); }

// Evaluates one tree in one context. Each report variable gets an evaluator of its own, one level
// deeper, while the count of expansions is shared by reference and so covers the whole value.
class Vypocet {
public:
    Vypocet(const KontextVyrazu& k, int hloubka, int& rozvinuti) : k_(k), hloubka_(hloubka), rozvinuti_(rozvinuti) {}
    QString chyba;

    // The record is a parameter and not read from the context, because an aggregate runs the same
    // nodes over many records. After false, `v` may hold an intermediate value and must not be
    // used.
    bool Spocitat(const Uzel& u, int zaznam, Hodnota& v) {
        switch (u.typ) {
        case Uzel::Typ::Konstanta:
            v = u.konstanta;
            return true;
        case Uzel::Typ::Pole:
            return Pole(u.jmeno, zaznam, v);
        case Uzel::Typ::Jmeno:
            return Jmeno(u.jmeno, zaznam, v);
        case Uzel::Typ::Minus: {
            double a = 0;
            // `v` first takes the operand's value and is then overwritten by the result.
            if (!Spocitat(*u.deti[0], zaznam, v) || !Cislo(v, a)) return false;
            v = Hodnota::Cislo(-a);
            return true;
        }
        case Uzel::Typ::Ne: {
            bool a = false;
            if (!Spocitat(*u.deti[0], zaznam, v) || !Logicka(v, a)) return false;
            v = Hodnota::Logicka(!a);
            return true;
        }
        case Uzel::Typ::Operace:
            return Operace(u, zaznam, v);
        case Uzel::Typ::Funkce:
            return Funkce(u, zaznam, v);
        case Uzel::Typ::Seznam:
            // Format unpacks its list before evaluating the items, so a list reaching this case
            // stands somewhere else.
            return Selhat(QStringLiteral("seznam hodnot v [ ] patří jen do funkce Format"));
        }
        return false;
    }

private:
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

    // Title, page header and a data band's header read the first record of the field's data
    // set; so do their child bands, which print with them.
    bool PrvniZaznam() const {
        const Pas* pas = k_.umisteni ? k_.umisteni->pas : nullptr;
        // Climbs from a child band to the band that prints it, over as many levels as there are.
        // The limit of 100 ends a chain of children that closes on itself.
        for (int hloubka = 0; pas && pas->druh == DruhPasu::Podrizeny && hloubka < 100; ++hloubka) {
            const Pas* dite = pas;
            // Cleared before the search, so a child without a parent ends the loop and the answer
            // is false.
            pas = nullptr;
            for (const auto& st : k_.p.sestava->stranky)
                for (const auto& q : st->pasy)
                    if (q->potomek == dite) pas = q.get();
        }
        return pas && (pas->druh == DruhPasu::TitulSestavy || pas->druh == DruhPasu::HlavickaStranky ||
                       pas->druh == DruhPasu::HlavickaDat);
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

    // Built-in names come first, then report variables, then the value request, so a report
    // variable called Date is not reached. Names compare without regard to case.
    bool Jmeno(const QString& jmeno, int zaznam, Hodnota& v) {
        auto je = [&jmeno](const char* a) { return jmeno.compare(QLatin1String(a), Qt::CaseInsensitive) == 0; };
        const PripravenaSestava& p = k_.p;
        if (je("Date")) {
            // Midnight of the report's day, so it equals another date without a time part. The
            // moment comes from the prepared report, not the clock, and is the same on all its
            // pages.
            v = Hodnota::Datum(QDateTime(p.cas.date(), QTime(0, 0)));
            return true;
        }
        if (je("Time")) {
            v = Hodnota::Text(p.cas.time().toString(QStringLiteral("H:mm:ss")));
            return true;
        }
        if (je("Now")) {
            v = Hodnota::Datum(p.cas);
            return true;
        }
        // Pages are never renumbered, so the logical and the physical numbers agree.
        if (je("Page") || je("Page#")) {
            v = Hodnota::Cislo(k_.stranka + 1);
            return true;
        }
        if (je("TotalPages") || je("TotalPages#")) {
            // Counts the pages present at the time of the call, so the final total needs a
            // finished layout.
            v = Hodnota::Cislo(static_cast<double>(p.stranky.size()));
            return true;
        }
        if (zaznam >= 0 && (je("Line") || je("Line#"))) {
            // [Line] counts within the range the placement covers (its group), [Line#] throughout.
            const Umisteni* u = k_.umisteni;
            // In a group starting at record 10, record 12 gives 3 for [Line] and 13 for [Line#].
            const int od = je("Line") && u && u->od >= 0 && zaznam >= u->od ? u->od : 0;
            v = Hodnota::Cislo(zaznam - od + 1);
            return true;
        }
        for (const auto& [nazev, hodnota] : p.sestava->promenne) {
            if (nazev.compare(jmeno, Qt::CaseInsensitive) != 0) continue;
            // A blank variable is an empty value; parsing it would fail as incomplete.
            if (hodnota.trimmed().isEmpty()) {
                v = {};
                return true;
            }
            // Catches loops such as A naming B and B naming A; the depth grows by one for each
            // variable inside another.
            if (hloubka_ >= kNejvetsiHloubka) return Selhat(QStringLiteral("proměnné %1 se odkazují v kruhu").arg(Uvozit(jmeno)));
            // Depth alone does not bound the work: ten variables that each name the next one four
            // times stay shallow but need hundreds of thousands of expansions.
            if (++rozvinuti_ > kNejviceRozvinuti)
                return Selhat(QStringLiteral("proměnná %1 se rozvíjí příliš mnohokrát").arg(Uvozit(jmeno)));
            // The copy takes the record being evaluated, which within an aggregate differs from
            // the one in the original context. It must outlive the nested evaluator, which refers
            // to it.
            KontextVyrazu k = k_;
            k.zaznam = zaznam;
            QString duvod;
            Rozbor r(hodnota);
            const UzelPtr u = r.Cely(duvod);
            if (!u) return Selhat(QStringLiteral("proměnná %1: %2").arg(Uvozit(jmeno), duvod));
            Vypocet vnitrni(k, hloubka_ + 1, rozvinuti_);
            vnitrni.v_souhrnu_ = v_souhrnu_;  // an aggregate in a variable used within one is nested too
            if (!vnitrni.Spocitat(*u, zaznam, v)) return Selhat(vnitrni.chyba);
            return true;
        }
        if (p.sestava->hodnota) {
            const QVariant h = p.sestava->hodnota(jmeno, zaznam);
            // An invalid answer is not an error yet; Line without a record still has to be tried
            // below.
            if (h.isValid()) {
                v = Prevest(h);
                return true;
            }
        }
        if (zaznam < 0 && (je("Line") || je("Line#"))) {
            v = {};
            return true;
        }
        return Selhat(QStringLiteral("neznámá proměnná %1").arg(Uvozit(jmeno)));
    }

    static int Porovnat(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

    bool Operace(const Uzel& u, int zaznam, Hodnota& v) {
        const QString& op = u.jmeno;
        Hodnota a, b;
        // Both sides are evaluated before the operator is looked at, so `and` and `or` do not stop
        // early: an error on the right fails the expression even when the left side settles it.
        // IIF is the way to guard an operand.
        if (!Spocitat(*u.deti[0], zaznam, a) || !Spocitat(*u.deti[1], zaznam, b)) return false;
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
        // Literals '1' + '2' join to 12, while two fields holding 1 and 2 add up to 3. A number on
        // either side leads to addition, and the other side must then read as a number.
        if (op == QLatin1String("+") && a.druh != D::Cislo && b.druh != D::Cislo && !dvaCisla) {
            if ((a.druh == D::Text || a.druh == D::Nic) && (b.druh == D::Text || b.druh == D::Nic)) {
                v = Hodnota::Text(a.text + b.text);
                return true;
            }
        }
        // A substring test is enough because the operators come from Rozbor, and no comparison
        // operator occurs in this string.
        if (op.size() <= 3 && QStringLiteral("+-*/divmod").contains(op)) {
            double x = 0, y = 0;
            if (!Cislo(a, x) || !Cislo(b, y)) return false;
            if (op == QLatin1String("+")) v = Hodnota::Cislo(x + y);
            else if (op == QLatin1String("-")) v = Hodnota::Cislo(x - y);
            else if (op == QLatin1String("*")) v = Hodnota::Cislo(x * y);
            else {
                // div and mod work on whole parts: 7.9 div 2 is 3. The result of mod takes the
                // sign of its left side, so -7 mod 3 is -1.
                const bool cele = op != QLatin1String("/");
                if (cele) {
                    x = std::trunc(x);
                    y = std::trunc(y);
                }
                // Tested after the cut to whole parts, so `5 div 0.5` is a division by zero too.
                if (y == 0) return Selhat(QStringLiteral("dělení nulou"));
                v = Hodnota::Cislo(op == QLatin1String("/") ? x / y : op == QLatin1String("div") ? std::trunc(x / y) : std::fmod(x, y));
            }
            return true;
        }
        // A comparison: numbers when one side is a number, else dates, else texts.
        int c = 0;
        double x = 0, y = 0;
        // One number makes the comparison numeric, and the other side must then convert or the
        // expression fails.
        if (a.druh == D::Cislo || b.druh == D::Cislo) {
            if (!Cislo(a, x) || !Cislo(b, y)) return false;
            c = Porovnat(x, y);
        } else if (a.druh == D::Datum && b.druh == D::Datum) {
            c = a.datum < b.datum ? -1 : b.datum < a.datum ? 1 : 0;
        } else if (a.druh == D::Logicka || b.druh == D::Logicka) {
            if (a.druh != b.druh) return Selhat(QStringLiteral("nelze porovnat logickou hodnotu s jinou"));
            c = Porovnat(a.logicka, b.logicka);
        } else {
            // Upper and lower case differ here, unlike in names of variables and functions.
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

    bool Funkce(const Uzel& u, int zaznam, Hodnota& v) {
        const QString f = u.jmeno.toUpper();
        const auto n = u.deti.size();
        if (f == QLatin1String("IIF")) {
            if (n != 3) return Selhat(QStringLiteral("IIF potřebuje tři argumenty"));
            bool c = false;
            if (!Spocitat(*u.deti[0], zaznam, v) || !Logicka(v, c)) return false;
            // Only the chosen branch is evaluated, so `IIF(x = 0, 0, 1 / x)` does not divide by
            // zero.
            return Spocitat(*u.deti[c ? 1 : 2], zaznam, v);
        }
        static const QStringList kSouhrny{QStringLiteral("SUM"), QStringLiteral("COUNT"), QStringLiteral("AVG"),
                                          QStringLiteral("MIN"), QStringLiteral("MAX")};
        // Aggregates get the node and not evaluated arguments, since they evaluate the first one
        // again for each record.
        if (kSouhrny.contains(f)) return Souhrn(u, f, v);
        const FunkceVyrazu* funkce = NajitFunkci(u.jmeno);
        if (!funkce) return Selhat(QStringLiteral("neznámá funkce %1").arg(Uvozit(u.jmeno)));
        // Format's list of values counts as its further arguments.
        std::vector<Hodnota> argumenty;
        for (std::size_t i = 0; i < n; ++i) {
            const Uzel& d = *u.deti[i];
            // `Format('%s %s', [a, b])` passes three arguments. A list in another place or
            // function goes on to Spocitat and is refused there.
            const bool seznam = d.typ == Uzel::Typ::Seznam && f == QLatin1String("FORMAT") && i + 1 == n;
            for (const UzelPtr& a : d.deti) {
                if (!seznam) break;
                argumenty.emplace_back();
                if (!Spocitat(*a, zaznam, argumenty.back())) return false;
            }
            if (seznam) continue;
            argumenty.emplace_back();
            if (!Spocitat(d, zaznam, argumenty.back())) return false;
        }
        QString duvod;
        if (!VolatFunkci(*funkce, u.jmeno, argumenty, k_.p.cas, v, duvod)) return Selhat(duvod);
        return true;
    }

    // An aggregate over the records of a data band: those of the placement (a group), else all.
    bool Souhrn(const Uzel& u, const QString& f, Hodnota& v) {
        const bool pocet = f == QLatin1String("COUNT");
        const std::size_t n = u.deti.size();
        // COUNT with a single argument takes the band itself; otherwise an expression comes first
        // and the band second.
        const std::size_t pasArg = pocet && n == 1 ? 0 : 1;
        if (n < pasArg + 1 || n > pasArg + 2) return Selhat(QStringLiteral("%1 má chybný počet argumentů").arg(f));
        // Nesting would run one loop over the records inside another.
        if (v_souhrnu_) return Selhat(QStringLiteral("souhrn uvnitř souhrnu"));
        const Uzel& pasUzel = *u.deti[pasArg];
        // The band is written as a plain name and looked up, not evaluated as a variable.
        const Pas* pas = pasUzel.typ == Uzel::Typ::Jmeno ? k_.p.sestava->NajitPas(pasUzel.jmeno) : nullptr;
        if (!pas || pas->druh != DruhPasu::Data)
            return Selhat(QStringLiteral("%1 není datový pás").arg(Uvozit(pasUzel.typ == Uzel::Typ::Jmeno ? pasUzel.jmeno : QStringLiteral("?"))));
        // These bounds form an empty range, which stays when the band's source is not found.
        int od = 0, po = -1;
        // Both ends are inclusive: a placement from 10 to 14 covers five records.
        if (const Umisteni* um = k_.umisteni; um && um->od >= 0 && um->po >= um->od) {
            od = um->od;
            po = um->po;
        } else if (const ZdrojDat* z = k_.p.sestava->NajitZdroj(pas->zdrojDat)) {
            po = z->pocet - 1;
        }
        if (pocet && n == 1) {
            v = Hodnota::Cislo(std::max(0, po - od + 1));
            return true;
        }
        v_souhrnu_ = true;
        double soucet = 0, nejmene = 0, nejvice = 0;
        long long hodnot = 0;
        for (int r = od; r <= po; ++r) {
            Hodnota h;
            double x = 0;
            // Each record has the whole allowance of expansions.
            const int rozvinuti = rozvinuti_;
            bool ok = Spocitat(*u.deti[0], r, h);
            rozvinuti_ = rozvinuti;
            // Empty values are skipped, as in the editor's sums.
            if (ok && Prazdna(h)) continue;
            // A failed record is counted as well, but the error below leaves before the count is
            // used.
            ++hodnot;
            if (ok && !pocet) ok = Cislo(h, x);
            if (!ok) {
                v_souhrnu_ = false;
                const QString duvod = chyba;
                // Assigned directly, because Selhat would keep the earlier text. Records are
                // numbered from 1 for the reader.
                chyba = QStringLiteral("záznam %1: %2").arg(r + 1).arg(duvod);
                return false;
            }
            if (pocet) continue;
            soucet += x;
            // The first value sets both extremes; starting from 0 would make the minimum of 5 and
            // 8 come out as 0.
            if (hodnot == 1 || x < nejmene) nejmene = x;
            if (hodnot == 1 || x > nejvice) nejvice = x;
        }
        v_souhrnu_ = false;
        // Without values, SUM, COUNT and AVG give 0, while MIN and MAX are empty.
        if (pocet) v = Hodnota::Cislo(static_cast<double>(hodnot));
        else if (f == QLatin1String("SUM")) v = Hodnota::Cislo(soucet);
        else if (f == QLatin1String("AVG")) v = Hodnota::Cislo(hodnot ? soucet / static_cast<double>(hodnot) : 0);
        else if (hodnot == 0) v = {};
        else v = Hodnota::Cislo(f == QLatin1String("MIN") ? nejmene : nejvice);
        return true;
    }

    const KontextVyrazu& k_;
    int hloubka_ = 0;
    int& rozvinuti_;
    // Set while an aggregate runs over its records and handed on to nested evaluators.
    bool v_souhrnu_ = false;
};

} // namespace

// A parse error is kept, not thrown; it comes back from each later call of Vyhodnotit. The tree
// holds its own strings, so the source text may go away.
PripravenyVyraz::PripravenyVyraz(const QString& vyraz) {
    Rozbor r(vyraz);
    koren_ = r.Cely(chyba_);
}

bool PripravenyVyraz::Vyhodnotit(const KontextVyrazu& k, Hodnota& vysledek, QString& chyba) const {
    if (!koren_) {
        chyba = chyba_;
        return false;
    }
    // The allowance of expansions starts afresh for each evaluation.
    int rozvinuti = 0;
    Vypocet v(k, 0, rozvinuti);
    if (!v.Spocitat(*koren_, k.zaznam, vysledek)) {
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

QStringList ProveritVyrazy(const Sestava& sestava, const QDateTime& cas) {
    // Holds no pages, so during the check [Page] reads 1 and [TotalPages] 0.
    PripravenaSestava p;
    p.sestava = &sestava;
    p.cas = cas;
    for (const auto& st : sestava.stranky) {
        // The record each band is expanded for in the layout: a data band's and its groups'
        // the first one, a child band its parent's, other bands none.
        auto zaznamPasu = [&](const Pas* pas) {
            // Follows child bands up to the band that prints them; a child without a parent ends
            // with no record.
            for (int hloubka = 0; pas && hloubka < 100; ++hloubka) {
                if (pas->druh != DruhPasu::Podrizeny) break;
                const Pas* rodic = nullptr;
                for (const auto& q : st->pasy)
                    if (q->potomek == pas) rodic = q.get();
                pas = rodic;
            }
            if (!pas) return -1;
            for (const auto& data : st->pasy) {
                if (data->druh != DruhPasu::Data) continue;
                bool patri = data.get() == pas;
                // A group's footer is found through its header, which is the band listed in
                // skupiny.
                for (const Pas* h : data->skupiny) patri = patri || h == pas || h->paticka == pas;
                const ZdrojDat* z = patri ? sestava.NajitZdroj(data->zdrojDat) : nullptr;
                // The first data band that claims the band decides. An empty or unknown source
                // gives -1, as there is no first record to try.
                if (patri) return z && z->pocet > 0 ? 0 : -1;
            }
            return -1;
        };
        for (const auto& pas : st->pasy) {
            Umisteni u;
            u.pas = pas.get();
            u.zaznam = zaznamPasu(pas.get());
            for (const auto& o : pas->objekty)
                if (const auto* m = dynamic_cast<const Memo*>(o.get())) RozvinoutText(p, m->text, u.zaznam, 0, m, &u);
            // Group conditions need a record and are skipped when the source has none.
            if (pas->druh == DruhPasu::Data && u.zaznam == 0)
                for (const Pas* h : pas->skupiny) PodminkaSkupiny(*h).Text(p, 0);
        }
    }
    return p.varovani;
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
