#include "ModelTabulky.h"

#include "Prevod.h"
#include "Zpravy.h"
#include "zaznamy.h"

namespace tabulon {

QString TextZobrazeni(std::string_view hodnota) {
    // One byte is one character in windows-1250.
    if (hodnota.size() <= kZobrazenychZnaku) return NaText(hodnota);
    return NaText(hodnota.substr(0, kZobrazenychZnaku)) + QChar(kPokracuje);
}

QString ZpravaNeulozitelnehoTextu(const QString& text, char oddelovac, std::string& bajty) {
    QString chybne;
    if (!NaBajty(text, bajty, &chybne)) return TextNepodporovanychZnaku(chybne);
    return QString::fromStdString(ZpravaZakazanehoZnaku(bajty, oddelovac));
}

bool TextDoBunky(const QString& text, char oddelovac, std::string& bajty) {
    const QString zprava = ZpravaNeulozitelnehoTextu(text, oddelovac, bajty);
    if (zprava.isEmpty()) return true;
    InformaceTitulek(QStringLiteral("Upozornění"), zprava);
    return false;
}

ModelTabulky::ModelTabulky(Dokument& dokument, QObject* rodic) : QAbstractTableModel(rodic), dokument_(dokument) {
    dokument_.NastavitPosluchace(this);
}

ModelTabulky::~ModelTabulky() { dokument_.NastavitPosluchace(nullptr); }

int ModelTabulky::rowCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(dokument_.Data().PocetRadku() - 1);
}

int ModelTabulky::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(dokument_.Data().PocetSloupcu() - 1);
}

QVariant ModelTabulky::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    // Only visible cells are asked for, so converting on demand keeps a million rows cheap.
    const std::string_view hodnota =
        dokument_.Data().Pole(static_cast<std::size_t>(index.column()) + 1, static_cast<std::size_t>(index.row()) + 1);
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
    if (s >= t.PocetRadku()) return {};
    return NaText(t.Bunka(0, s));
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
    const auto r = static_cast<std::size_t>(index.row()) + 1;
    if (dokument_.Data().Pole(c, r) == bajty) return true;
    dokument_.PsatDoBunky(c, r, bajty);
    emit upraveno(index.row(), index.column());
    return true;
}

void ModelTabulky::PredZmenou(const Zmena& z) {
    const int r = static_cast<int>(z.radek) - 1, c = static_cast<int>(z.sloupec) - 1;
    switch (z.druh) {
    case Zmena::Druh::VlozenyRadek: beginInsertRows({}, r, r); break;
    case Zmena::Druh::OdstranenyRadek: beginRemoveRows({}, r, r); break;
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
    const int r = static_cast<int>(z.radek) - 1, c = static_cast<int>(z.sloupec) - 1;
    switch (z.druh) {
    case Zmena::Druh::Bunka: emit dataChanged(index(r, c), index(r, c), {Qt::DisplayRole, Qt::EditRole}); break;
    case Zmena::Druh::Data: ZmenenaData(); break;
    case Zmena::Druh::Nazvy:
        if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        break;
    case Zmena::Druh::VlozenyRadek:
    case Zmena::Druh::OdstranenyRadek:
        if (z.druh == Zmena::Druh::VlozenyRadek) endInsertRows();
        else endRemoveRows();
        // The rows below carry new record numbers.
        if (r < rowCount()) emit headerDataChanged(Qt::Vertical, r, rowCount() - 1);
        break;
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
