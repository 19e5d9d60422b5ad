#pragma once
// In-place cell editor: every change of the text is stored at once, as the grid of the
// original program did, so the dirty flag follows the typing. Text the code page cannot hold
// is taken back out of the editor.

#include <QStyledItemDelegate>

namespace tabulon {

class EditorBunky final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
};

} // namespace tabulon
