#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "Dialogy.h"
#include "Zpravy.h"

namespace tabulon {

std::unique_ptr<QDialog> VytvoritTextoveOkno(const QString& titulek, const QString& text, int sirka, int vyska,
                                             bool zalamovat, int posuvniky, bool pevnePismo, bool jenCteni) {
    auto okno = std::make_unique<QDialog>(QApplication::activeWindow());
    okno->setObjectName(QStringLiteral("TextoveOkno"));
    okno->setWindowTitle(titulek.isEmpty() ? TitulekAplikace() : titulek);
    okno->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    okno->setFixedSize(sirka, vyska);
    auto* pole = new QPlainTextEdit(okno.get());
    pole->setObjectName(QStringLiteral("Memo"));
    pole->setPlainText(text);
    pole->setReadOnly(jenCteni);
    pole->setLineWrapMode(zalamovat ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const bool vodorovny = posuvniky == 0 || posuvniky == 1;
    const bool svisly = posuvniky == 0 || posuvniky == 3;
    pole->setHorizontalScrollBarPolicy(vodorovny ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    pole->setVerticalScrollBarPolicy(svisly ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (pevnePismo) {
        QFont pismo(QStringLiteral("Courier New"), 10);
        pismo.setStyleHint(QFont::Monospace);
        pole->setFont(pismo);
    }
    auto* rozlozeni = new QVBoxLayout(okno.get());
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->addWidget(pole);
    return okno;
}

void TextoveOknoVolby(const QString& titulek, const QString& text, int sirka, int vyska, bool zalamovat,
                      int posuvniky, bool pevnePismo, bool jenCteni) {
    auto okno = VytvoritTextoveOkno(titulek, text, sirka, vyska, zalamovat, posuvniky, pevnePismo, jenCteni);
    Dialogy().Spustit(*okno);
}

void TextoveOkno(const QString& titulek, const QString& text, bool posuvnik) {
    TextoveOknoVolby(titulek, text, 450, 250, true, posuvnik ? 3 : 2, false, true);
}

} // namespace tabulon
