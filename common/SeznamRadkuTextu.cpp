#include "SeznamRadkuTextu.h"

#include <QApplication>
#include <QClipboard>
#include <QIODevice>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace tabulon {

namespace {

// Every line is as wide as the widest: the list lays its items out by the first one alone.
class DelegatRadku final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& volby, const QModelIndex& index) const override {
        QSize velikost = QStyledItemDelegate::sizeHint(volby, index);
        velikost.setWidth(std::max(velikost.width(), sirka));
        return velikost;
    }
    int sirka = 0;
};

constexpr std::size_t kMerenychRadku = 32;

// One string and the start of every line, then the text's end.
class TextRadku final : public ZdrojRadku {
public:
    explicit TextRadku(QString text) : text_(std::move(text)) {
        const qsizetype delka = text_.size();
        zacatky_.reserve(static_cast<std::size_t>(text_.count(QLatin1Char('\n'))) + 2);
        zacatky_.push_back(0);
        for (qsizetype i = text_.indexOf(QLatin1Char('\n')); i >= 0; i = text_.indexOf(QLatin1Char('\n'), i + 1))
            zacatky_.push_back(i + 1);
        naKonciZlom_ = zacatky_.size() > 1 && zacatky_.back() == delka;
        if (!naKonciZlom_) zacatky_.push_back(delka + 1);  // as if a break followed the last line
    }

    int Pocet() const override { return static_cast<int>(zacatky_.size() - 1); }

    QString Radek(int r) const override {
        const qsizetype od = zacatky_[static_cast<std::size_t>(r)];
        qsizetype konec = zacatky_[static_cast<std::size_t>(r) + 1] - 1;  // at the LF
        if (konec > od && konec <= text_.size() && text_.at(konec - 1) == QLatin1Char('\r')) --konec;
        return text_.mid(od, konec - od);
    }

    std::vector<int> NejdelsiRadky(std::size_t pocet) const override {
        std::vector<std::pair<qsizetype, int>> delky;  // a heap with the shortest in front
        for (int r = 0; r < Pocet(); ++r) {
            const qsizetype d = zacatky_[static_cast<std::size_t>(r) + 1] - zacatky_[static_cast<std::size_t>(r)];
            if (delky.size() == pocet && d <= delky.front().first) continue;
            if (delky.size() == pocet) {
                std::pop_heap(delky.begin(), delky.end(), std::greater<>());
                delky.pop_back();
            }
            delky.emplace_back(d, r);
            std::push_heap(delky.begin(), delky.end(), std::greater<>());
        }
        std::vector<int> radky;
        for (const auto& [d, r] : delky) radky.push_back(r);
        return radky;
    }

    bool ZlomNaKonci() const override { return naKonciZlom_; }

private:
    QString text_;
    std::vector<qsizetype> zacatky_;
    bool naKonciZlom_ = false;
};

} // namespace

std::unique_ptr<ZdrojRadku> RadkyTextu(QString text) { return std::make_unique<TextRadku>(std::move(text)); }

ModelRadku::ModelRadku(std::unique_ptr<ZdrojRadku> zdroj, QObject* rodic)
    : QAbstractListModel(rodic), zdroj_(std::move(zdroj)) {}

int ModelRadku::rowCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : zdroj_->Pocet(); }

QString ModelRadku::Radek(int r) const {
    if (const auto u = upravy_.constFind(r); u != upravy_.constEnd()) return *u;
    return zdroj_->Radek(r);
}

QVariant ModelRadku::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return Radek(index.row());
}

bool ModelRadku::setData(const QModelIndex& index, const QVariant& hodnota, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    upravy_.insert(index.row(), hodnota.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ModelRadku::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QString ModelRadku::Text() const {
    QString vysledek;
    const int n = rowCount();
    for (int r = 0; r < n; ++r) {
        vysledek += Radek(r);
        if (r + 1 < n || zdroj_->ZlomNaKonci()) vysledek += QStringLiteral("\r\n");
    }
    return vysledek;
}

bool ModelRadku::ZapsatUtf8(QIODevice& cil) const {
    constexpr qsizetype kKus = 1 << 20;
    QByteArray kus;
    kus.reserve(kKus + 4096);
    const int n = rowCount();
    for (int r = 0; r < n; ++r) {
        kus += Radek(r).toUtf8();
        if (r + 1 < n || zdroj_->ZlomNaKonci()) kus += "\r\n";
        if (kus.size() >= kKus || r + 1 == n) {
            if (cil.write(kus) != kus.size()) return false;
            kus.resize(0);  // keeps its buffer
        }
    }
    return true;
}

SeznamRadkuTextu::SeznamRadkuTextu(std::unique_ptr<ZdrojRadku> zdroj, bool jenCteni, QWidget* rodic)
    : QListView(rodic), model_(std::move(zdroj)) {
    setUniformItemSizes(true);
    // Millions of lines are laid out a few hundred thousand at a time, between repaints.
    setLayoutMode(QListView::Batched);
    setBatchSize(1 << 18);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTextElideMode(Qt::ElideNone);
    setEditTriggers(jenCteni ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new DelegatRadku(this));
    setModel(&model_);
    NastavitSirku();
}

void SeznamRadkuTextu::NastavitSirku() {
    // The widest line decides the horizontal extent; the longest lines are the only candidates
    // worth measuring (a line of a listing is one value of a field at most).
    const QFontMetricsF metriky(font());
    double nejvic = 0;
    for (const int r : model_.NejdelsiRadky(kMerenychRadku)) nejvic = std::max(nejvic, metriky.horizontalAdvance(model_.Radek(r)));
    const int okraj = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    static_cast<DelegatRadku*>(itemDelegate())->sirka = static_cast<int>(std::ceil(nejvic)) + okraj;
    doItemsLayout();
}

void SeznamRadkuTextu::changeEvent(QEvent* udalost) {
    QListView::changeEvent(udalost);
    if (udalost->type() == QEvent::FontChange) NastavitSirku();
}

void SeznamRadkuTextu::KopirovatVybrane() {
    QModelIndexList vybrane = selectionModel()->selectedRows();
    if (vybrane.isEmpty() && currentIndex().isValid()) vybrane << currentIndex();
    std::sort(vybrane.begin(), vybrane.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList radky;
    radky.reserve(vybrane.size());
    for (const QModelIndex& i : vybrane) radky << model_.Radek(i.row());
    QApplication::clipboard()->setText(radky.join(QLatin1Char('\n')));
}

void SeznamRadkuTextu::keyPressEvent(QKeyEvent* udalost) {
    if (udalost == QKeySequence::Copy) {
        KopirovatVybrane();
        udalost->accept();
        return;
    }
    QListView::keyPressEvent(udalost);
}

} // namespace tabulon
