#pragma once
// The tree an expression is read into, shared by its reader and its evaluation; and the
// report's variables, each read once and found by name.

#include <QHash>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "Vyrazy.h"

namespace tabulon::report {

struct UzelVyrazu {
    enum class Typ { Konstanta, Pole, Jmeno, Minus, Ne, Operace, Funkce, Seznam } typ = Typ::Konstanta;
    Hodnota konstanta;
    QString jmeno;  // field reference, name, operator or function
    std::vector<std::unique_ptr<UzelVyrazu>> deti;

    UzelVyrazu() = default;
    UzelVyrazu(const UzelVyrazu&) = delete;
    UzelVyrazu& operator=(const UzelVyrazu&) = delete;
    // Releases the children one by one: a long chain of operators must not recurse.
    ~UzelVyrazu();
};

/// Reads an expression; nullptr with the reason, in Czech, when it does not read. The reading
/// nests no deeper than a bounded number of parentheses and arguments, however long the text.
std::unique_ptr<UzelVyrazu> RozebratVyraz(const QString& vyraz, QString& chyba);

/// The report's variables by name (in any case; the first of equal names counts), each read on
/// its first use.
struct PromenneVyrazu {
    const std::vector<std::pair<QString, QString>>* zdroj = nullptr;
    std::size_t pocet = 0;

    explicit PromenneVyrazu(const std::vector<std::pair<QString, QString>>& seznam);
    /// The index of the variable of that name, or -1.
    int Najit(const QString& jmeno) const;
    bool Prazdna(int i) const { return prazdne_[static_cast<std::size_t>(i)]; }
    /// The variable's tree, or null and why it does not read. Trees are kept while all kept hold
    /// no more than a bound of nodes; past it a tree is read anew for each use, and `uzlu` says
    /// how many nodes that one holds (0 for a kept one).
    std::shared_ptr<const UzelVyrazu> Strom(int i, QString& chyba, std::size_t& uzlu) const;

private:
    struct Prectena {
        bool hotova = false;
        std::shared_ptr<const UzelVyrazu> koren;
        QString chyba;
    };
    QHash<QString, int> podleJmena_;  // case-folded name → index
    std::vector<bool> prazdne_;
    mutable std::vector<Prectena> prectene_;
    mutable std::size_t uzluVPameti_ = 0;
};

/// Nodes kept of the variables' trees, and of those read anew held at once (each about 150 bytes).
inline constexpr std::size_t kNejviceUzluPromennych = 500000;

} // namespace tabulon::report
