#include "EditorBunky.h"

#include <QLineEdit>

namespace tabulon {

QWidget* EditorBunky::createEditor(QWidget* rodic, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* editor = new QLineEdit(rodic);
    editor->setFrame(false);
    const QPersistentModelIndex bunka(index);
    connect(editor, &QLineEdit::textEdited, this, [this, editor, bunka](const QString& text) {
        if (!bunka.isValid()) return;
        auto* model = const_cast<QAbstractItemModel*>(bunka.model());
        if (model->setData(bunka, text, Qt::EditRole)) return;
        // Refused: put back what the cell holds and keep the cursor near where it was.
        const int kurzor = editor->cursorPosition();
        const QString ulozeno = bunka.data(Qt::EditRole).toString();
        editor->setText(ulozeno);
        editor->setCursorPosition(std::min<int>(kurzor, static_cast<int>(ulozeno.size())));
    });
    return editor;
}

void EditorBunky::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* radek = static_cast<QLineEdit*>(editor);
    // Storing each key press re-reads the model; leave the editor alone when nothing differs.
    const QString text = index.data(Qt::EditRole).toString();
    if (radek->text() != text) radek->setText(text);
}

} // namespace tabulon
