#pragma once
// A long text shown as a list of its lines: one string and the start of every line, so a
// listing of a million lines opens at once and takes little more memory than its text. Lines
// can be selected, copied and edited one by one; edits live only as long as the list.

#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <vector>

namespace tabulon {

class ModelRadku final : public QAbstractListModel {
public:
    /// Lines end with CR LF or LF; a break at the very end starts no further line.
    explicit ModelRadku(QString text, QObject* rodic = nullptr);

    int rowCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& hodnota, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QString Radek(int r) const;
    /// The whole text as shown, edits included, with CR LF line breaks (and one at the end
    /// when the text had one there).
    QString Text() const;
    /// Indices of the few longest lines, to measure the widest of them.
    std::vector<int> NejdelsiRadky(std::size_t pocet) const;

private:
    QString text_;
    std::vector<qsizetype> zacatky_;  // start of every line, then the text's end
    QHash<int, QString> upravy_;
    bool naKonciZlom_ = false;
};

class SeznamRadkuTextu final : public QListView {
public:
    SeznamRadkuTextu(const QString& text, bool jenCteni, QWidget* rodic = nullptr);

    ModelRadku& Model() { return model_; }
    /// The selected lines in order, joined by line breaks, to the clipboard.
    void KopirovatVybrane();

protected:
    void keyPressEvent(QKeyEvent* udalost) override;
    void changeEvent(QEvent* udalost) override;

private:
    void NastavitSirku();

    ModelRadku model_;
};

} // namespace tabulon
