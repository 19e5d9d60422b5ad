#pragma once
// The table of the open document as a Qt model: records are model rows, fields are model
// columns; the field names (row 0) and the record numbers (column 0) are the headers. Typed
// text goes to the document as a command; the model follows every change of the document.

#include <QAbstractTableModel>

#include "TextBunky.h"
#include "dokument.h"

namespace tabulon {

/// The most characters of one value the grid shows (and the width commands measure): laying
/// out a value of millions of characters at every repaint would freeze the window.
constexpr std::size_t kZobrazenychZnaku = 4000;
/// The mark after the shown part of a longer value; it is never part of the data.
inline constexpr char16_t kPokracuje = u'\u2026';
/// A value as the grid shows it: whole, or its first kZobrazenychZnaku characters and kPokracuje.
QString TextZobrazeni(std::string_view hodnota);


class ModelTabulky final : public QAbstractTableModel, private PosluchacDokumentu {
    Q_OBJECT
public:
    explicit ModelTabulky(Dokument& dokument, QObject* rodic = nullptr);
    ~ModelTabulky() override;

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    /// Display: TextZobrazeni of the cell; edit: the whole value.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int sekce, Qt::Orientation orientace, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Stores typed text. Text that cannot be stored (ZpravaNeulozitelnehoTextu) is refused
    /// (odmitnuto) and the cell keeps its value; storing the same text again changes nothing.
    bool setData(const QModelIndex& index, const QVariant& hodnota, int role = Qt::EditRole) override;

    /// The model row of table row `radek`; -1 when the filter hides it.
    int RadekModelu(std::size_t radek) const;
    /// How many shown records lie before table row `radek`.
    int PoziceVlozeni(std::size_t radek) const;

signals:
    /// A cell's text was changed by the user (model row and column).
    void upraveno(int radek, int sloupec);
    /// Typed text was refused; the message says why.
    void odmitnuto(const QString& zprava);

private:
    void PredZmenou(const Zmena& zmena) override;
    void PoZmene(const Zmena& zmena) override;
    void ZmenenaData();

    Dokument& dokument_;
    int radkuPred_ = 0;  // model rows before a change of the row count
    int odstranovany_ = -1;  // model row of the record being removed; -1: not shown
};

} // namespace tabulon
