#include "ModelTabulky.h"

#include "Prevod.h"

namespace tabulon {

ModelTabulky::ModelTabulky(Tabulka& tabulka, QObject* rodic) : QAbstractTableModel(rodic), tabulka_(tabulka) {}

int ModelTabulky::rowCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(tabulka_.PocetRadku() - 1);
}

int ModelTabulky::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(tabulka_.PocetSloupcu() - 1);
}

QVariant ModelTabulky::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    // Only visible cells are asked for, so converting on demand keeps a million rows cheap.
    return NaText(tabulka_.Pole(static_cast<std::size_t>(index.column()) + 1, static_cast<std::size_t>(index.row()) + 1));
}

QVariant ModelTabulky::headerData(int sekce, Qt::Orientation orientace, int role) const {
    if (role != Qt::DisplayRole || sekce < 0) return {};
    const auto s = static_cast<std::size_t>(sekce) + 1;
    if (orientace == Qt::Horizontal) {
        if (s >= tabulka_.PocetSloupcu()) return {};
        return NaText(tabulka_.Pole(s, 0));
    }
    if (s >= tabulka_.PocetRadku()) return {};
    return NaText(tabulka_.Bunka(0, s));
}

Qt::ItemFlags ModelTabulky::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool ModelTabulky::setData(const QModelIndex& index, const QVariant& hodnota, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    std::string bajty;
    QString chybne;
    if (!NaBajty(hodnota.toString(), bajty, &chybne)) {
        emit nepodporovaneZnaky(chybne);
        return false;
    }
    const auto c = static_cast<std::size_t>(index.column()) + 1;
    const auto r = static_cast<std::size_t>(index.row()) + 1;
    if (tabulka_.Pole(c, r) == bajty) return true;
    tabulka_.NastavitBunku(c, r, bajty);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    emit upraveno(index.row(), index.column());
    return true;
}

void ModelTabulky::Obnovit() {
    beginResetModel();
    endResetModel();
}

void ModelTabulky::PresunoutSloupec(int z, int na) {
    if (z == na) return;
    beginMoveColumns({}, z, z, {}, na > z ? na + 1 : na);
    tabulka_.PresunoutSloupec(static_cast<std::size_t>(z) + 1, static_cast<std::size_t>(na) + 1);
    endMoveColumns();
}

} // namespace tabulon
