// Reading expressions into their tree: a recursive descent with bounded nesting.
#include <QStringView>
#include <algorithm>

#include "Fr3.h"
#include "VyrazyStrom.h"

namespace tabulon::report {

// Turns the text of an expression into a tree of nodes and keeps the trees of the report's
// variables for later uses. RozebratVyraz runs one Rozbor over the text: each level of precedence
// calls the next tighter one down to Zaklad, which returns to Nebo for whatever is nested, and all
// of them move one shared position forward. A null node travels back up with the first error
// recorded, and Cely hands that error to the caller. PromenneVyrazu finds variables by folded
// name, and its Strom reads them on demand. Chains of operators make deep trees, so releasing and
// counting nodes use explicit lists.
UzelVyrazu::~UzelVyrazu() {
    std::vector<std::unique_ptr<UzelVyrazu>> zbyva = std::move(deti);
    while (!zbyva.empty()) {
        std::unique_ptr<UzelVyrazu> u = std::move(zbyva.back());
        zbyva.pop_back();
        // The children move to the list before u is destroyed, so its own destructor finds none
        // and ends at once. For `1 + 2 + 3` the list starts as the inner sum and 3; the inner sum
        // later gives way to 1 and 2.
        for (auto& d : u->deti) zbyva.push_back(std::move(d));
        u->deti.clear();
    }
}

namespace {

using Uzel = UzelVyrazu;
using UzelPtr = std::unique_ptr<Uzel>;

UzelPtr NovyUzel(Uzel::Typ typ, const QString& jmeno = {}) {
    auto u = std::make_unique<Uzel>();
    u->typ = typ;
    u->jmeno = jmeno;
    return u;
}

// Letters of any script count, so accented names read. Digits count too, but Zaklad does not let a
// name start with one.
bool ZnakJmena(QChar z) { return z.isLetterOrNumber() || z == QLatin1Char('_') || z == QLatin1Char('#'); }

QString Uvozit(const QString& t) { return QStringLiteral("„%1“").arg(TextDoZpravy(t)); }

// Nodes of one expression: a runaway expression must not grow its tree without end.
constexpr int kNejviceUzlu = 1000;
// Parentheses and arguments nested deeper are no report's. Each level is eight frames of the
// reading's recursion, some 8 KB in a debug build with sanitizers: far within the smallest
// stack a program runs on (1 MB), below whatever called it.
constexpr int kNejvetsiVnoreni = 32;

// A recursive descent over the text. Precedence, loosest first: or, and, not, comparison,
// + -, * / div mod, unary minus; so both `a = 1 and b = 2` and `(a = 1) and (b = 2)` read.
class Rozbor {
public:
    // Holds a reference, so the text must outlive the reader. Position, counters and error are not
    // reset anywhere: one object reads one expression.
    explicit Rozbor(const QString& s) : s_(s) {}

    UzelPtr Cely(QString& chyba) {
        UzelPtr u = Nebo();
        Mezery();
        // Nebo stops at the first thing it cannot use, so anything left is an error: `a = 1 = 2`
        // reads as `a = 1` and the second `=` is reported.
        if (u && i_ < s_.size()) Chyba(QStringLiteral("nečekaný znak %1").arg(Uvozit(QString(s_[i_]))));
        if (!chyba_.isEmpty()) {
            chyba = chyba_;
            return nullptr;
        }
        return u;
    }

private:
    void Chyba(const QString& text) {
        // The first error is the cause and later ones only follow from it. For `1 +` Zaklad
        // reports an incomplete expression, then Dvojice gets a null operand and its own message
        // is dropped.
        if (chyba_.isEmpty()) chyba_ = text;
    }
    void Mezery() {
        while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
    }
    // On a miss only blanks are passed, as in Retezec and Slovo, so callers can try one operator
    // after another from the same place.
    bool Znak(QChar z) {
        Mezery();
        if (i_ < s_.size() && s_[i_] == z) {
            ++i_;
            return true;
        }
        return false;
    }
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
        // The character after the word must not continue a name: the start of `order` is not taken
        // for `or`.
        if (QStringView(s_).sliced(i_).startsWith(QLatin1String(t), Qt::CaseInsensitive) &&
            (i_ + n >= s_.size() || !ZnakJmena(s_[i_ + n]))) {
            i_ += n;
            return true;
        }
        return false;
    }
    UzelPtr Dvojice(const QString& op, UzelPtr a, UzelPtr b) {
        // A null operand has already reported its reason, so the message below takes hold only at
        // the limit. A flat chain spends one on Nebo and one on each operator: 999 operators read,
        // the 1000th fails.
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
        // Every nesting passes here; runs of "not" and minus signs are loops.
        if (++uzlu_ > kNejviceUzlu || hloubka_ >= kNejvetsiVnoreni) {
            Chyba(QStringLiteral("výraz je příliš dlouhý nebo vnořený"));
            return nullptr;
        }
        // The call from Cely takes the first level, so 31 nested parentheses read and the 32nd is
        // refused. The level is given back below, so neighbours such as `(1) + (2)` do not add up;
        // uzlu_ is not given back.
        ++hloubka_;
        UzelPtr a = A();
        while (a && Slovo("or")) a = Dvojice(QStringLiteral("or"), std::move(a), A());
        --hloubka_;
        return a;
    }
    UzelPtr A() {
        UzelPtr a = Ne();
        while (a && Slovo("and")) a = Dvojice(QStringLiteral("and"), std::move(a), Ne());
        return a;
    }
    // A run of prefix operators is counted rather than recursed into: each wraps what follows.
    template <class Znamenko, class Dalsi>
    UzelPtr Predpony(Znamenko znamenko, Uzel::Typ typ, Dalsi dalsi) {
        int pocet = 0;
        while (znamenko()) {
            if (++uzlu_ > kNejviceUzlu) {
                Chyba(QStringLiteral("výraz je příliš dlouhý nebo vnořený"));
                return nullptr;
            }
            ++pocet;
        }
        UzelPtr a = dalsi();
        // Wrapping needs an operand; without one the null goes up as it is. `--5` counts 2 and
        // becomes a Minus over a Minus over 5.
        for (; a && pocet > 0; --pocet) {
            auto u = NovyUzel(typ);
            u->deti.push_back(std::move(a));
            a = std::move(u);
        }
        return a;
    }
    UzelPtr Ne() {
        // The operand is a whole comparison, so `not a = b` negates `a = b` and not just `a`.
        return Predpony([this] { return Slovo("not"); }, Uzel::Typ::Ne, [this] { return Porovnani(); });
    }
    UzelPtr Porovnani() {
        UzelPtr a = Soucet();
        if (!a) return nullptr;
        // Longer operators come before their own first character: with `<` tried first, `a <= b`
        // would leave `= b`, which is no operand. One comparison is read at most; another needs
        // parentheses.
        for (const char* op : {"<>", "<=", ">=", "=", "<", ">"})
            if (Retezec(op)) return Dvojice(QLatin1String(op), std::move(a), Soucet());
        return a;
    }
    UzelPtr Soucet() {
        UzelPtr a = Soucin();
        while (a) {
            // What has been read so far becomes the left operand, so `10 - 4 - 3` is `(10 - 4) -
            // 3`, that is 3 and not 9.
            if (Znak(QLatin1Char('+'))) a = Dvojice(QStringLiteral("+"), std::move(a), Soucin());
            else if (Znak(QLatin1Char('-'))) a = Dvojice(QStringLiteral("-"), std::move(a), Soucin());
            else break;
        }
        return a;
    }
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
    // Minus signs, then at most one plus.
    UzelPtr Unarni() {
        // The signs bind tighter than `*`, so `-2 * 3` is `(-2) * 3`. The plus leaves no node.
        return Predpony([this] { return Znak(QLatin1Char('-')); }, Uzel::Typ::Minus, [this] {
            Znak(QLatin1Char('+'));
            return Zaklad();
        });
    }

    // A reference: `DS."Field"` is a data field, anything else a name.
    static UzelPtr Odkaz(const QString& text) {
        QString zdroj, pole;
        // Only the verdict of the split is used; the node keeps the whole reference.
        if (RozdelitPoleDat(text, zdroj, pole)) return NovyUzel(Uzel::Typ::Pole, text);
        return NovyUzel(Uzel::Typ::Jmeno, text);
    }

    UzelPtr Zaklad() {
        Mezery();
        if (i_ >= s_.size()) {
            Chyba(QStringLiteral("výraz je neúplný"));
            return nullptr;
        }
        const QChar z = s_[i_];
        if (z == QLatin1Char('(')) {
            ++i_;
            // Starts again at the loosest level. Parentheses get no node: the grouping lives on in
            // the shape of the tree.
            UzelPtr u = Nebo();
            if (u && !Znak(QLatin1Char(')'))) Chyba(QStringLiteral("chybí „)“"));
            return chyba_.isEmpty() ? std::move(u) : nullptr;
        }
        if (z == QLatin1Char('[')) return Seznam();
        if (ZnakJmena(z) && !z.isDigit()) return JmenoNeboFunkce();
        return Jiny(z);
    }

    // Texts, numbers and references in angle brackets, apart from what nests, so that the
    // frames of the nesting stay small.
    UzelPtr Jiny(QChar z) {
        if (z == QLatin1Char('\'')) {
            // Pascal strings: a doubled quote stands for one.
            QString t;
            for (++i_; i_ < s_.size(); ++i_) {
                if (s_[i_] == QLatin1Char('\'')) {
                    // In `'it''s'` the first inner quote sees another behind it, so one is added
                    // and both are passed. A quote without a second one ends the text.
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
        if (z.isDigit()) {
            const qsizetype od = i_;
            while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == QLatin1Char('.'))) ++i_;
            bool ok = false;
            // The decimal sign is a full stop, as a comma separates arguments. `1.2.3` is gathered
            // whole and fails here.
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
            qsizetype k = i_ + 1;
            for (; k < s_.size(); ++k) {
                // Quotes hide the bracket, so `<DS."a>b">` ends at its last character.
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
        Chyba(QStringLiteral("nečekaný znak %1").arg(Uvozit(QString(z))));
        return nullptr;
    }

    UzelPtr Seznam() {
        // A list of values, as Format takes them: [a, b].
        ++i_;
        auto u = NovyUzel(Uzel::Typ::Seznam);
        // `[]` is an empty list, but after a comma another value must follow: `[1,]` does not
        // read.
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

    UzelPtr JmenoNeboFunkce() {
        const qsizetype od = i_;
        while (i_ < s_.size() && ZnakJmena(s_[i_])) ++i_;
        QString jmeno = s_.mid(od, i_ - od);
        if (i_ + 1 < s_.size() && s_[i_] == QLatin1Char('.') && s_[i_ + 1] == QLatin1Char('"')) {
            // i_ stands on the full stop, so the field's name starts two characters on. The node's
            // name keeps the source and the quotes.
            const qsizetype konec = s_.indexOf(QLatin1Char('"'), i_ + 2);
            if (konec < 0) {
                Chyba(QStringLiteral("neukončený název pole"));
                return nullptr;
            }
            jmeno = s_.mid(od, konec + 1 - od);
            i_ = konec + 1;
            return NovyUzel(Uzel::Typ::Pole, jmeno);
        }
        if (jmeno.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
            jmeno.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            auto u = NovyUzel(Uzel::Typ::Konstanta);
            // Only these two words get here, so four letters mean True.
            u->konstanta = Hodnota::Logicka(jmeno.size() == 4);
            return u;
        }
        // Blanks may stand before the bracket, so `Sum (x)` is a call too.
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

    const QString& s_;
    qsizetype i_ = 0;
    int uzlu_ = 0;
    int hloubka_ = 0;
    QString chyba_;
};

} // namespace

std::unique_ptr<UzelVyrazu> RozebratVyraz(const QString& vyraz, QString& chyba) {
    Rozbor r(vyraz);
    return r.Cely(chyba);
}

namespace {

// A name folded code point by code point, as names compare in any case.
QString Slozit(const QString& jmeno) {
    QString r;
    r.reserve(jmeno.size());
    for (const char32_t z : jmeno.toUcs4()) {
        // One code point folds to one. The constructor and Najit must fold alike, or names would
        // not be found.
        const char32_t f = QChar::toCaseFolded(z);
        if (QChar::requiresSurrogates(f)) r += QChar(QChar::highSurrogate(f)), r += QChar(QChar::lowSurrogate(f));
        else r += QChar(static_cast<char16_t>(f));
    }
    return r;
}

// Nodes of a tree, counted without recursion.
std::size_t PocetUzlu(const UzelVyrazu& koren) {
    std::size_t n = 0;
    // Counts the root as well: `1 + 2 * 3` gives 5, three constants and two operators.
    std::vector<const UzelVyrazu*> zbyva{&koren};
    while (!zbyva.empty()) {
        const UzelVyrazu* u = zbyva.back();
        zbyva.pop_back();
        ++n;
        for (const auto& d : u->deti) zbyva.push_back(d.get());
    }
    return n;
}

} // namespace

// Keeps a pointer to the list, which must outlive this object and keep its order, since Strom goes
// back to it by index.
PromenneVyrazu::PromenneVyrazu(const std::vector<std::pair<QString, QString>>& seznam)
    : zdroj(&seznam), pocet(seznam.size()), prazdne_(seznam.size()), prectene_(seznam.size()) {
    podleJmena_.reserve(static_cast<qsizetype>(seznam.size()));
    for (std::size_t i = 0; i < seznam.size(); ++i) {
        prazdne_[i] = seznam[i].second.trimmed().isEmpty();
        const QString klic = Slozit(seznam[i].first);
        // An insert under a present key would replace the earlier index, hence the check.
        if (!podleJmena_.contains(klic)) podleJmena_.insert(klic, static_cast<int>(i));
    }
}

// Test for -1 before passing the result on: Prazdna and Strom index without checking.
int PromenneVyrazu::Najit(const QString& jmeno) const { return podleJmena_.value(Slozit(jmeno), -1); }

std::shared_ptr<const UzelVyrazu> PromenneVyrazu::Strom(int i, QString& chyba, std::size_t& uzlu) const {
    Prectena& p = prectene_[static_cast<std::size_t>(i)];
    uzlu = 0;
    // A failed reading is kept too, as a null tree with its message, so a variable that does not
    // read is not tried again.
    if (p.hotova) {
        chyba = p.chyba;
        return p.koren;
    }
    QString duvod;
    std::shared_ptr<const UzelVyrazu> koren = RozebratVyraz((*zdroj)[static_cast<std::size_t>(i)].second, duvod);
    const std::size_t n = koren ? PocetUzlu(*koren) : 0;
    chyba = duvod;
    // With 499,990 nodes kept, a tree of 20 is handed out unkept with `uzlu` 20, while a later one
    // of 10 still fits. A failed reading counts 0 nodes, so it is always kept.
    if (uzluVPameti_ + n > kNejviceUzluPromennych) {
        uzlu = n;
        return koren;
    }
    uzluVPameti_ += n;
    p = {true, koren, duvod};
    return koren;
}

} // namespace tabulon::report
