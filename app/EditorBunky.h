#pragma once
// In-place cell editor: every change of the text is stored at once, as the grid of the
// original program did, so the dirty flag follows the typing. Text that cannot be stored is
// taken back out of the editor. Esc puts back the value the cell had when editing began.
// A very long value is edited in a wrapped editor of its own, which lays out only what is
// in view: a line editor lays out its whole text at every change.

#include <QStyledItemDelegate>
#include <functional>

namespace tabulon {

/// Values at least this long (in characters) open in the wrapped editor.
constexpr qsizetype kDlouhaHodnota = 65536;

class EditorBunky final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit EditorBunky(QObject* rodic = nullptr);

    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    /// Draws the cell, and over it the part `zvyrazneni` names (start and length in characters).
    void paint(QPainter* malir, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;

    /// The matching text of a cell to highlight; false: none.
    std::function<bool(const QModelIndex&, int& od, int& delka)> zvyrazneni;

signals:
    /// An editor opened on this cell: what is typed until it closes is one edit.
    void zahajeno(const QModelIndex& index) const;
    /// Esc: the cell holds its starting value again.
    void zruseno() const;
    /// The editor closed, however (Enter, Esc, another cell, a command).
    void ukonceno() const;
};

} // namespace tabulon
