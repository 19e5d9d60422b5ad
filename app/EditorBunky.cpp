#include "EditorBunky.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <utility>
#include <limits>

namespace tabulon {

namespace {

// What an open editor knows of its cell: the cell and the value it had when the editor opened.
struct UpravaBunky {
    UpravaBunky(const QModelIndex& index, QString hodnota) : bunka(index), puvodni(std::move(hodnota)) {}
    virtual ~UpravaBunky() = default;
    const QPersistentModelIndex bunka;
    const QString puvodni;
};

class RadekBunky final : public QLineEdit, public UpravaBunky {
public:
    RadekBunky(QWidget* rodic, const QModelIndex& index, QString hodnota)
        : QLineEdit(rodic), UpravaBunky(index, std::move(hodnota)) {
        // A cell has no length limit: the line editor's default one would cut a long value.
        setMaxLength(std::numeric_limits<int>::max());
    }
};

// Characters of one paragraph of the wrapped editor; only the paragraphs in view are laid out.
constexpr qsizetype kZnakuUseku = 1000;

// A long value as paragraphs of kZnakuUseku characters, wrapped to the editor's width. The
// paragraph breaks belong to the editor only: the value is its paragraphs joined, and the
// keys, the clipboard and Enter behave as if the breaks were not there.
class BlokyBunky final : public QPlainTextEdit, public UpravaBunky {
public:
    BlokyBunky(QWidget* rodic, const QModelIndex& index, QString hodnota)
        : QPlainTextEdit(rodic), UpravaBunky(index, std::move(hodnota)) {
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAnywhere);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
    }

    /// Stores a text in the cell; false when the cell refused it.
    std::function<bool(const QString&)> ulozit;
    /// Enter: the edit is confirmed and the editor closes.
    std::function<void()> potvrdit;
    bool naplneno = false;

    QString Hodnota() const {
        QString s;
        s.reserve(document()->characterCount());
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) s += b.text();
        return s;
    }
    void NastavitHodnotu(const QString& hodnota, qsizetype kurzor) {
        QString text;
        text.reserve(hodnota.size() + hodnota.size() / kZnakuUseku + 1);
        for (qsizetype i = 0; i < hodnota.size(); i += kZnakuUseku) {
            if (i > 0) text += QLatin1Char('\n');
            text += QStringView(hodnota).mid(i, kZnakuUseku);
        }
        nastavuje_ = true;
        setPlainText(text);
        nastavuje_ = false;
        QTextCursor c = textCursor();
        c.setPosition(PoziceEditoru(std::min(kurzor, hodnota.size())));
        setTextCursor(c);
    }
    bool Nastavuje() const { return nastavuje_; }
    /// The place in the value of a place in the editor.
    qsizetype PoziceHodnoty(int pozice) const { return pozice - document()->findBlock(pozice).blockNumber(); }
    /// The place in the editor of a place in the value, as NastavitHodnotu divides it.
    static int PoziceEditoru(qsizetype pozice) {
        return static_cast<int>(pozice > 0 ? pozice + (pozice - 1) / kZnakuUseku : 0);
    }

protected:
    void keyPressEvent(QKeyEvent* udalost) override {
        if (udalost->key() == Qt::Key_Return || udalost->key() == Qt::Key_Enter) {
            if (potvrdit) potvrdit();
            return;
        }
        QTextCursor c = textCursor();
        if (udalost->modifiers() == Qt::NoModifier || udalost->modifiers() == Qt::ShiftModifier) {
            // An arrow crosses a paragraph break and the character beyond it in one step.
            const auto posun = udalost->modifiers() == Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
            if ((udalost->key() == Qt::Key_Right && c.atBlockEnd() && c.block().next().isValid()) ||
                (udalost->key() == Qt::Key_Left && c.atBlockStart() && c.blockNumber() > 0)) {
                c.movePosition(udalost->key() == Qt::Key_Right ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter, posun);
                setTextCursor(c);
            }
        }
        if (!c.hasSelection() && udalost->modifiers() == Qt::NoModifier) {
            // At a paragraph break Backspace and Delete take the character beyond it.
            if (udalost->key() == Qt::Key_Backspace && c.atBlockStart()) {
                while (c.atBlockStart() && c.blockNumber() > 0) c.movePosition(QTextCursor::PreviousCharacter);
                if (!c.atBlockStart()) c.deletePreviousChar();
                setTextCursor(c);
                return;
            }
            if (udalost->key() == Qt::Key_Delete && c.atBlockEnd()) {
                while (c.atBlockEnd() && c.block().next().isValid()) c.movePosition(QTextCursor::NextCharacter);
                if (!c.atBlockEnd()) c.deleteChar();
                setTextCursor(c);
                return;
            }
        }
        QPlainTextEdit::keyPressEvent(udalost);
    }
    QMimeData* createMimeDataFromSelection() const override {
        auto* data = new QMimeData;
        data->setText(textCursor().selectedText().remove(QChar::ParagraphSeparator));
        return data;
    }
    void insertFromMimeData(const QMimeData* zdroj) override {
        const QString text = zdroj->text();
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
            QPlainTextEdit::insertFromMimeData(zdroj);
            return;
        }
        // The editor would take a line break for one of its own breaks: the cell judges the
        // text as typed, and refuses it with its message.
        const QTextCursor c = textCursor();
        const QString hodnota = Hodnota();
        const qsizetype od = PoziceHodnoty(c.selectionStart()), po = PoziceHodnoty(c.selectionEnd());
        const QString nova = hodnota.left(od) + text + hodnota.mid(po);
        if (ulozit && ulozit(nova)) NastavitHodnotu(nova, od + text.size());
    }

private:
    bool nastavuje_ = false;
};

QAbstractItemModel* Model(const QPersistentModelIndex& bunka) { return const_cast<QAbstractItemModel*>(bunka.model()); }

} // namespace

EditorBunky::EditorBunky(QObject* rodic) : QStyledItemDelegate(rodic) {
    // Connected before the view connects, so the editor still exists here.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor, EndEditHint rada) {
        auto* uprava = dynamic_cast<UpravaBunky*>(editor);
        if (rada != RevertModelCache || !uprava || !uprava->bunka.isValid()) return;
        Model(uprava->bunka)->setData(uprava->bunka, uprava->puvodni, Qt::EditRole);
        emit zruseno();
    });
}

QWidget* EditorBunky::createEditor(QWidget* rodic, const QStyleOptionViewItem&, const QModelIndex& index) const {
    QString hodnota = index.data(Qt::EditRole).toString();
    // A value holding a line break (read from a file) would gain paragraphs of its own there.
    if (hodnota.size() >= kDlouhaHodnota && !hodnota.contains(QLatin1Char('\r')) && !hodnota.contains(QLatin1Char('\n'))) {
        auto* editor = new BlokyBunky(rodic, index, std::move(hodnota));
        emit zahajeno(index);
        editor->ulozit = [editor](const QString& text) {
            return editor->bunka.isValid() && Model(editor->bunka)->setData(editor->bunka, text, Qt::EditRole);
        };
        editor->potvrdit = [this, editor] {
            // After the key is handled, as the grid does for the line editor.
            QTimer::singleShot(0, editor, [this, editor] {
                auto* delegat = const_cast<EditorBunky*>(this);
                emit delegat->commitData(editor);
                emit delegat->closeEditor(editor, SubmitModelCache);
            });
        };
        connect(editor, &QPlainTextEdit::textChanged, this, [editor] {
            if (editor->Nastavuje() || !editor->bunka.isValid()) return;
            if (editor->ulozit(editor->Hodnota())) return;
            // Refused: put back what the cell holds and keep the cursor near where it was.
            const qsizetype kurzor = editor->PoziceHodnoty(editor->textCursor().position());
            editor->NastavitHodnotu(editor->bunka.data(Qt::EditRole).toString(), kurzor);
        });
        return editor;
    }
    auto* editor = new RadekBunky(rodic, index, std::move(hodnota));
    editor->setFrame(false);
    emit zahajeno(index);
    connect(editor, &QLineEdit::textEdited, this, [editor](const QString& text) {
        const QPersistentModelIndex& bunka = editor->bunka;
        if (!bunka.isValid()) return;
        if (Model(bunka)->setData(bunka, text, Qt::EditRole)) return;
        // Refused: put back what the cell holds and keep the cursor near where it was.
        const int kurzor = editor->cursorPosition();
        const QString ulozeno = bunka.data(Qt::EditRole).toString();
        editor->setText(ulozeno);
        editor->setCursorPosition(std::min<int>(kurzor, static_cast<int>(ulozeno.size())));
    });
    return editor;
}

void EditorBunky::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* bloky = dynamic_cast<BlokyBunky*>(editor);
    if (bloky && !bloky->naplneno) {
        // As the grid does for the line editor: all selected, so typing replaces the value.
        bloky->NastavitHodnotu(bloky->puvodni, 0);
        bloky->selectAll();
        bloky->naplneno = true;
        return;
    }
    // Storing each key press re-reads the model; leave the editor alone when nothing differs.
    const QString text = index.data(Qt::EditRole).toString();
    if (bloky) {
        if (bloky->Hodnota() != text) {
            bloky->NastavitHodnotu(text, bloky->PoziceHodnoty(bloky->textCursor().position()));
        }
        return;
    }
    auto* radek = static_cast<QLineEdit*>(editor);
    if (radek->text() != text) radek->setText(text);
}

void EditorBunky::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* bloky = dynamic_cast<BlokyBunky*>(editor)) {
        model->setData(index, bloky->Hodnota(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void EditorBunky::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& volby, const QModelIndex& index) const {
    if (!dynamic_cast<BlokyBunky*>(editor) || !editor->parentWidget()) {
        QStyledItemDelegate::updateEditorGeometry(editor, volby, index);
        return;
    }
    // The wrapped editor shows several lines: from the cell down, within the visible part of
    // its column (a long value's column may be far wider than the window), at least a few
    // hundred pixels wide.
    const QRect okno = editor->parentWidget()->rect();
    QRect r = volby.rect;
    r.setLeft(std::max(r.left(), okno.left()));
    r.setRight(std::min(r.right(), okno.right()));
    const int sirka = std::min(okno.width(), 400);
    if (r.width() < sirka) {
        r.setWidth(sirka);
        if (r.right() > okno.right()) r.moveRight(okno.right());
    }
    r.setHeight(std::max(r.height(), std::min(okno.height(), 8 * volby.rect.height())));
    if (r.bottom() > okno.bottom()) r.moveBottom(okno.bottom());
    editor->setGeometry(r);
}

void EditorBunky::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    QStyledItemDelegate::destroyEditor(editor, index);
    emit ukonceno();
}

void EditorBunky::paint(QPainter* malir, const QStyleOptionViewItem& volby, const QModelIndex& index) const {
    QStyledItemDelegate::paint(malir, volby, index);
    int od = 0, delka = 0;
    if (!zvyrazneni || !zvyrazneni(index, od, delka)) return;
    QStyleOptionViewItem o(volby);
    initStyleOption(&o, index);
    const QString text = o.text;
    if (od >= text.size()) return;
    const QWidget* widget = o.widget;
    QStyle* styl = widget ? widget->style() : QApplication::style();
    const QRect oblast = styl->subElementRect(QStyle::SE_ItemViewItemText, &o, widget);
    const int okraj = styl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QFontMetrics metriky(o.font);
    const int x = oblast.left() + okraj + metriky.horizontalAdvance(text.left(od));
    int sirka = metriky.horizontalAdvance(text.mid(od, delka));
    // A cut value ends in "…": the mark stays on the characters shown before it.
    if (metriky.horizontalAdvance(text) > oblast.width() - 2 * okraj) {
        const int konec = oblast.right() - okraj - metriky.horizontalAdvance(QChar(0x2026));
        if (x >= konec) return;
        sirka = std::min(sirka, konec - x);
    }
    QRect znacka(x, oblast.top() + 1, std::max(2, sirka), oblast.height() - 2);
    znacka = znacka.intersected(oblast);
    if (znacka.isEmpty()) return;
    malir->save();
    malir->fillRect(znacka, QColor(255, 200, 0, 110));
    malir->restore();
}

} // namespace tabulon
