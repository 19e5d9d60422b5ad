#include "ModelTabulky.h"

#include "Prevod.h"
#include "zaznamy.h"

namespace tabulon {

QString ZpravaNeulozitelnehoTextu(const QString& text, char oddelovac, std::string& bajty) {
    QString chybne;
    if (!NaBajty(text, bajty, &chybne)) return TextNepodporovanychZnaku(chybne);
    return QString::fromStdString(ZpravaZakazanehoZnaku(bajty, oddelovac));
}

ModelTabulky::ModelTabulky(Tabulka& tabulka, const char& oddelovac, QObject* rodic)
    : QAbstractTableModel(rodic), tabulka_(tabulka), oddelovac_(oddelovac) {}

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
    const QString zprava = ZpravaNeulozitelnehoTextu(hodnota.toString(), oddelovac_, bajty);
    if (!zprava.isEmpty()) {
        emit odmitnuto(zprava);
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

int ModelTabulky::PridatZaznam() {
    const int radek = rowCount();
    beginInsertRows({}, radek, radek);
    tabulon::PridatZaznam(tabulka_);
    endInsertRows();
    return radek;
}

bool ModelTabulky::SmazatZaznam(int radek) {
    if (tabulka_.PocetRadku() <= 2) return false;
    beginRemoveRows({}, radek, radek);
    tabulon::SmazatZaznam(tabulka_, static_cast<std::size_t>(radek) + 1);
    endRemoveRows();
    // The rows below carry new record numbers.
    if (radek < rowCount()) emit headerDataChanged(Qt::Vertical, radek, rowCount() - 1);
    return true;
}

void ModelTabulky::PridatSloupec(std::string_view nazev) {
    const int sloupec = columnCount();
    beginInsertColumns({}, sloupec, sloupec);
    tabulon::PridatSloupec(tabulka_, nazev);
    endInsertColumns();
}

bool ModelTabulky::OdstranitPole(int sloupec) {
    if (tabulka_.PocetSloupcu() <= 2) return false;
    beginRemoveColumns({}, sloupec, sloupec);
    tabulon::OdstranitPole(tabulka_, static_cast<std::size_t>(sloupec) + 1);
    endRemoveColumns();
    return true;
}

void ModelTabulky::ZmenenaData() {
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

} // namespace tabulon
