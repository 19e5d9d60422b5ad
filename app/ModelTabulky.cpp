#include "ModelTabulky.h"

#include "Prevod.h"

namespace tabulon {

QString TextZobrazeni(std::string_view hodnota) {
    // One byte is one character in windows-1250.
    if (hodnota.size() <= kZobrazenychZnaku) return NaText(hodnota);
    return NaText(hodnota.substr(0, kZobrazenychZnaku)) + QChar(kPokracuje);
}

ModelTabulky::ModelTabulky(Dokument& dokument, QObject* rodic) : QAbstractTableModel(rodic), dokument_(dokument) {
    dokument_.PridatPosluchace(this);
}

ModelTabulky::~ModelTabulky() { dokument_.OdebratPosluchace(this); }

int ModelTabulky::rowCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(dokument_.PocetZobrazenych());
}

int ModelTabulky::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(dokument_.Data().PocetSloupcu() - 1);
}

QVariant ModelTabulky::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    // Only visible cells are asked for, so converting on demand keeps a million rows cheap.
    const std::string_view hodnota = dokument_.Data().Pole(static_cast<std::size_t>(index.column()) + 1,
                                                           dokument_.ZobrazenyRadek(static_cast<std::size_t>(index.row())));
    return role == Qt::EditRole ? NaText(hodnota) : TextZobrazeni(hodnota);
}

QVariant ModelTabulky::headerData(int sekce, Qt::Orientation orientace, int role) const {
    if (role != Qt::DisplayRole || sekce < 0) return {};
    const Tabulka& t = dokument_.Data();
    const auto s = static_cast<std::size_t>(sekce) + 1;
    if (orientace == Qt::Horizontal) {
        if (s >= t.PocetSloupcu()) return {};
        return TextZobrazeni(t.Pole(s, 0));
    }
    // Record numbers stay the table's while a filter shows some of them.
    if (static_cast<std::size_t>(sekce) >= dokument_.PocetZobrazenych()) return {};
    return NaText(t.Bunka(0, dokument_.ZobrazenyRadek(static_cast<std::size_t>(sekce))));
}

Qt::ItemFlags ModelTabulky::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool ModelTabulky::setData(const QModelIndex& index, const QVariant& hodnota, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    std::string bajty;
    const QString zprava = ZpravaNeulozitelnehoTextu(hodnota.toString(), dokument_.Oddelovac(), bajty);
    if (!zprava.isEmpty()) {
        emit odmitnuto(zprava);
        return false;
    }
    const auto c = static_cast<std::size_t>(index.column()) + 1;
    const std::size_t r = dokument_.ZobrazenyRadek(static_cast<std::size_t>(index.row()));
    if (dokument_.Data().Pole(c, r) == bajty) return true;
    dokument_.PsatDoBunky(c, r, bajty);
    emit upraveno(index.row(), index.column());
    return true;
}

int ModelTabulky::RadekModelu(std::size_t radek) const {
    const std::size_t i = dokument_.PoziceRadku(radek);
    return i == Dokument::kNeni ? -1 : static_cast<int>(i);
}

int ModelTabulky::PoziceVlozeni(std::size_t radek) const {
    // The shown records before this row.
    std::size_t od = 0, po = dokument_.PocetZobrazenych();
    while (od < po) {
        const std::size_t s = (od + po) / 2;
        if (dokument_.ZobrazenyRadek(s) < radek) od = s + 1;
        else po = s;
    }
    return static_cast<int>(od);
}

void ModelTabulky::PredZmenou(const Zmena& z) {
    const int c = static_cast<int>(z.sloupec) - 1;
    // While a filter is on, changes of many rows show as a new table: the window puts the
    // current cell back where its record is.
    if (dokument_.Filtrovano() && z.druh == Zmena::Druh::Radky) {
        beginResetModel();
        return;
    }
    switch (z.druh) {
    case Zmena::Druh::VlozenyRadek: {
        const int r = PoziceVlozeni(z.radek);
        beginInsertRows({}, r, r);
        break;
    }
    case Zmena::Druh::OdstranenyRadek:
        odstranovany_ = RadekModelu(z.radek);
        if (odstranovany_ >= 0) beginRemoveRows({}, odstranovany_, odstranovany_);
        break;
    case Zmena::Druh::Vyber: beginResetModel(); break;
    case Zmena::Druh::VlozenySloupec: beginInsertColumns({}, c, c); break;
    case Zmena::Druh::OdstranenySloupec: beginRemoveColumns({}, c, c); break;
    case Zmena::Druh::PresunutySloupec: {
        const int na = static_cast<int>(z.cil) - 1;
        beginMoveColumns({}, c, c, {}, na > c ? na + 1 : na);
        break;
    }
    case Zmena::Druh::Vse: beginResetModel(); break;
    case Zmena::Druh::Radky: {
        radkuPred_ = rowCount();
        const int radku = static_cast<int>(z.radek) - 1;
        if (radku > radkuPred_) beginInsertRows({}, radkuPred_, radku - 1);
        else if (radku < radkuPred_) beginRemoveRows({}, radku, radkuPred_ - 1);
        break;
    }
    default: break;
    }
}

void ModelTabulky::PoZmene(const Zmena& z) {
    const int c = static_cast<int>(z.sloupec) - 1;
    if (dokument_.Filtrovano() && z.druh == Zmena::Druh::Radky) {
        endResetModel();
        return;
    }
    switch (z.druh) {
    case Zmena::Druh::Bunka: {
        const int r = RadekModelu(z.radek);
        if (r >= 0) emit dataChanged(index(r, c), index(r, c), {Qt::DisplayRole, Qt::EditRole});
        break;
    }
    case Zmena::Druh::Data:
    case Zmena::Druh::Poradi: ZmenenaData(); break;
    case Zmena::Druh::Vyber: endResetModel(); break;
    case Zmena::Druh::Nazvy:
        if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        break;
    case Zmena::Druh::VlozenyRadek:
    case Zmena::Druh::OdstranenyRadek: {
        int r = 0;
        if (z.druh == Zmena::Druh::VlozenyRadek) {
            endInsertRows();
            r = RadekModelu(z.radek);
        } else {
            if (odstranovany_ >= 0) endRemoveRows();
            r = PoziceVlozeni(z.radek);
        }
        // The rows below carry new record numbers.
        if (r >= 0 && r < rowCount()) emit headerDataChanged(Qt::Vertical, r, rowCount() - 1);
        break;
    }
    case Zmena::Druh::VlozenySloupec: endInsertColumns(); break;
    case Zmena::Druh::OdstranenySloupec: endRemoveColumns(); break;
    case Zmena::Druh::PresunutySloupec: endMoveColumns(); break;
    case Zmena::Druh::Vse: endResetModel(); break;
    case Zmena::Druh::Radky:
        if (rowCount() > radkuPred_) endInsertRows();
        else if (rowCount() < radkuPred_) endRemoveRows();
        ZmenenaData();
        break;
    }
}

void ModelTabulky::ZmenenaData() {
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

} // namespace tabulon
