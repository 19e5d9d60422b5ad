#pragma once
// Two dialogs over the document's fields: the keys of a sort by several fields, and the fields
// by which duplicate records are found.

#include <QDialog>
#include <array>
#include <vector>

#include "dokument.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;

namespace tabulon {

/// Up to five sort keys, each a field, its order and its direction.
class TRazeniPodleVice final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kKlicu = 5;
    /// `nazvy`: the fields' names in grid order; `klice`: the keys to start with.
    TRazeniPodleVice(QWidget* rodic, const QStringList& nazvy, const std::vector<Dokument::KlicRazeni>& klice);

    std::array<QComboBox*, kKlicu> Pole{};
    std::array<QComboBox*, kKlicu> Druh{};
    std::array<QCheckBox*, kKlicu> Sestupne{};

    /// The keys chosen, in order; a row without a field ends them.
    std::vector<Dokument::KlicRazeni> Klice() const;
};

/// Whole records, or the fields checked in a list.
class TOdstranitDuplicity final : public QDialog {
    Q_OBJECT
public:
    TOdstranitDuplicity(QWidget* rodic, const QStringList& nazvy, int aktualni);

    QRadioButton* CelyZaznam;
    QRadioButton* VybranaPole;
    QListWidget* Seznam;

    /// Columns (from 1) of the fields checked; empty for whole records.
    std::vector<std::size_t> Sloupce() const;
};

} // namespace tabulon
