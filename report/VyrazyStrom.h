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

/// The report's variables, each read once. A name is found in any case; the first of equal
/// names counts.
struct PromenneVyrazu {
    struct Promenna {
        QString jmeno;
        std::shared_ptr<const UzelVyrazu> koren;  // null when empty or when it does not read
        QString chyba;                            // why it does not read
        bool prazdna = false;
    };
    const std::vector<std::pair<QString, QString>>* zdroj = nullptr;
    std::size_t pocet = 0;
    std::vector<Promenna> promenne;
    QHash<QString, int> podleJmena;  // case-folded name → index

    explicit PromenneVyrazu(const std::vector<std::pair<QString, QString>>& seznam);
    /// The index of the variable of that name, or -1.
    int Najit(const QString& jmeno) const;
};

} // namespace tabulon::report
