#pragma once
// The table of the open document as a Qt model: records are model rows, fields are model
// columns; the field names (row 0) and the record numbers (column 0) are the headers.

#include <QAbstractTableModel>

#include "tabulka.h"

namespace tabulon {

/// Text for a cell or a field name as windows-1250 bytes in `bajty`. Returns why it cannot be
/// stored in a file separated by `oddelovac` (characters the code page lacks, a line end, the
/// separator), or an empty text when it can.
QString ZpravaNeulozitelnehoTextu(const QString& text, char oddelovac, std::string& bajty);

class ModelTabulky final : public QAbstractTableModel {
    Q_OBJECT
public:
    /// `oddelovac` is the open document's separator, read at each edit.
    ModelTabulky(Tabulka& tabulka, const char& oddelovac, QObject* rodic = nullptr);

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int sekce, Qt::Orientation orientace, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Stores typed text. Text that cannot be stored (ZpravaNeulozitelnehoTextu) is refused
    /// (odmitnuto) and the cell keeps its value; storing the same text again changes nothing.
    bool setData(const QModelIndex& index, const QVariant& hodnota, int role = Qt::EditRole) override;

    /// Tells the views that the whole table was replaced or reshaped.
    void Obnovit();
    /// Moves field column `z` to position `na` (model columns), names and cells included.
    void PresunoutSloupec(int z, int na);
    /// Appends an empty record numbered by its position; returns its model row.
    int PridatZaznam();
    /// Removes the record of a model row and renumbers the rows below; false when it is the
    /// only record.
    bool SmazatZaznam(int radek);
    /// Appends a field with this name (windows-1250).
    void PridatSloupec(std::string_view nazev);
    /// Removes a field (model column); false when it is the only field.
    bool OdstranitPole(int sloupec);
    /// Tells the views that cells, names or record numbers changed in place.
    void ZmenenaData();

signals:
    /// A cell's text was changed by the user (model row and column).
    void upraveno(int radek, int sloupec);
    /// Typed text was refused; the message says why.
    void odmitnuto(const QString& zprava);

private:
    Tabulka& tabulka_;
    const char& oddelovac_;
};

} // namespace tabulon
