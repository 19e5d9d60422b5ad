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

// One string and the start of every kKrok-th line: a line is found from the one before it that
// has its start kept, a few dozen short lines of scanning, where a start kept for every line of
// a listing of millions would take about as much as the window's own list.
class TextRadku final : public ZdrojRadku {
public:
    explicit TextRadku(QString text) : text_(std::move(text)) {
        zacatky_.push_back(0);
        qsizetype zlomu = 0;
        for (qsizetype i = text_.indexOf(QLatin1Char('\n')); i >= 0; i = text_.indexOf(QLatin1Char('\n'), i + 1))
            if (++zlomu % kKrok == 0) zacatky_.push_back(i + 1);
        naKonciZlom_ = zlomu > 0 && text_.endsWith(QLatin1Char('\n'));
        pocet_ = static_cast<int>(naKonciZlom_ ? zlomu : zlomu + 1);
        if (naKonciZlom_ && zlomu % kKrok == 0) zacatky_.pop_back();  // the start of no line
    }

    int Pocet() const override { return pocet_; }

    QString Radek(int r) const override {
        qsizetype od = zacatky_[static_cast<std::size_t>(r / kKrok)];
        for (int k = r % kKrok; k > 0; --k) od = text_.indexOf(QLatin1Char('\n'), od) + 1;
        qsizetype konec = text_.indexOf(QLatin1Char('\n'), od);
        if (konec < 0) konec = text_.size();
        if (konec > od && text_.at(konec - 1) == QLatin1Char('\r')) --konec;
        return text_.mid(od, konec - od);
    }

    std::vector<int> NejdelsiRadky(std::size_t pocet) const override {
        std::vector<std::pair<qsizetype, int>> delky;  // a heap with the shortest in front
        qsizetype od = 0;
        for (int r = 0; r < pocet_; ++r) {
            // A line's length with its break, the last one's as if a break followed.
            const qsizetype zlom = text_.indexOf(QLatin1Char('\n'), od);
            const qsizetype dalsi = zlom < 0 ? text_.size() + 1 : zlom + 1;
            const qsizetype d = dalsi - od;
            od = dalsi;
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
    static constexpr int kKrok = 64;
    QString text_;
    std::vector<qsizetype> zacatky_;
    int pocet_ = 0;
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
