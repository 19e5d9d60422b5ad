#pragma once
// A long text shown as a list of its lines, each made only when the list shows it: from one
// string and the start of every line, or from wherever a listing keeps its lines (the rows of a
// table), so a listing of millions of lines opens at once and takes little more memory than
// what it shows. Lines can be selected, copied and edited one by one; edits live only as long
// as the list.

#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace tabulon {

/// Where a list gets its lines: how many there are, and each one when asked.
class ZdrojRadku {
public:
    virtual ~ZdrojRadku() = default;
    virtual int Pocet() const = 0;
    virtual QString Radek(int r) const = 0;
    /// Indices of the few longest lines, the only ones worth measuring for the list's width.
    virtual std::vector<int> NejdelsiRadky(std::size_t pocet) const = 0;
    /// Whether the whole text ends with a line break.
    virtual bool ZlomNaKonci() const { return true; }
};

/// The lines of one text. Lines end with CR LF or LF; a break at the very end starts no
/// further line.
std::unique_ptr<ZdrojRadku> RadkyTextu(QString text);

class ModelRadku final : public QAbstractListModel {
public:
    explicit ModelRadku(std::unique_ptr<ZdrojRadku> zdroj, QObject* rodic = nullptr);
    explicit ModelRadku(QString text, QObject* rodic = nullptr) : ModelRadku(RadkyTextu(std::move(text)), rodic) {}

    int rowCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& hodnota, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QString Radek(int r) const;
    /// The whole text as shown, edits included, with CR LF line breaks (and one at the end
    /// when the text had one there).
    QString Text() const;
    /// The same text in UTF-8 to `cil`, a piece at a time; false when writing failed.
    bool ZapsatUtf8(QIODevice& cil) const;
    /// Indices of the few longest lines, to measure the widest of them.
    std::vector<int> NejdelsiRadky(std::size_t pocet) const { return zdroj_->NejdelsiRadky(pocet); }

private:
    std::unique_ptr<ZdrojRadku> zdroj_;
    QHash<int, QString> upravy_;
};

class SeznamRadkuTextu final : public QListView {
public:
    SeznamRadkuTextu(const QString& text, bool jenCteni, QWidget* rodic = nullptr)
        : SeznamRadkuTextu(RadkyTextu(text), jenCteni, rodic) {}
    SeznamRadkuTextu(std::unique_ptr<ZdrojRadku> zdroj, bool jenCteni, QWidget* rodic = nullptr);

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
