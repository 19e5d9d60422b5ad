#include "EditorBunky.h"

#include <QLineEdit>
#include <limits>

namespace tabulon {

namespace {

// The line editor with the cell it edits and the value the cell had when it opened.
class RadekBunky final : public QLineEdit {
public:
    RadekBunky(QWidget* rodic, const QModelIndex& index)
        : QLineEdit(rodic), bunka(index), puvodni(index.data(Qt::EditRole).toString()) {
        // A cell has no length limit: the line editor's default one would cut a long value.
        setMaxLength(std::numeric_limits<int>::max());
    }
    const QPersistentModelIndex bunka;
    const QString puvodni;
};

} // namespace

EditorBunky::EditorBunky(QObject* rodic) : QStyledItemDelegate(rodic) {
    // Connected before the view connects, so the editor still exists here.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor, EndEditHint rada) {
        auto* radek = dynamic_cast<RadekBunky*>(editor);
        if (rada != RevertModelCache || !radek || !radek->bunka.isValid()) return;
        auto* model = const_cast<QAbstractItemModel*>(radek->bunka.model());
        model->setData(radek->bunka, radek->puvodni, Qt::EditRole);
        emit zruseno();
    });
}

QWidget* EditorBunky::createEditor(QWidget* rodic, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* editor = new RadekBunky(rodic, index);
    editor->setFrame(false);
    emit zahajeno(index);
    connect(editor, &QLineEdit::textEdited, this, [editor](const QString& text) {
        const QPersistentModelIndex& bunka = editor->bunka;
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

void EditorBunky::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    QStyledItemDelegate::destroyEditor(editor, index);
    emit ukonceno();
}

} // namespace tabulon
