#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSaveFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <functional>

#include "Dialogy.h"
#include "SeznamRadkuTextu.h"
#include "Zpravy.h"

namespace tabulon {

namespace {

// Writes the text shown in the window (with CR LF line breaks, as the listings build it) to a
// file the user chooses, in UTF-8.
void UlozitText(QWidget* okno, const QString& text) {
    ZadostSouboru zadost;
    zadost.ulozit = true;
    zadost.titulek = QStringLiteral("Uložit do souboru");
    zadost.filtr = QStringLiteral("Textové soubory (*.txt);;Všechny soubory (*)");
    zadost.vychoziPripona = QStringLiteral("txt");
    const QString cesta = Dialogy().Soubor(okno, zadost);
    if (cesta.isEmpty()) return;
    QSaveFile soubor(cesta);
    const QByteArray obsah = text.toUtf8();
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size() || !soubor.commit())
        Chyba(QStringLiteral("Soubor „%1“ nelze uložit: %2.").arg(cesta, soubor.errorString()));
}

QAction* AkceUlozit(QDialog& okno, std::function<QString()> text) {
    auto* akce = new QAction(QStringLiteral("Uložit &do souboru…"), &okno);
    akce->setObjectName(QStringLiteral("UlozitDoSouboru"));
    QObject::connect(akce, &QAction::triggered, &okno, [&okno, text = std::move(text)] { UlozitText(&okno, text()); });
    return akce;
}

} // namespace

std::unique_ptr<QDialog> VytvoritTextoveOkno(const QString& titulek, const QString& text, int sirka, int vyska,
                                             bool zalamovat, int posuvniky, bool pevnePismo, bool jenCteni) {
    auto okno = std::make_unique<QDialog>(QApplication::activeWindow());
    okno->setObjectName(QStringLiteral("TextoveOkno"));
    okno->setWindowTitle(titulek.isEmpty() ? TitulekAplikace() : titulek);
    okno->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    okno->setFixedSize(sirka, vyska);
    QAbstractScrollArea* pole = nullptr;
    if (!zalamovat && text.count(QLatin1Char('\n')) >= kRadkuSeznamu) {
        auto* seznam = new SeznamRadkuTextu(text, jenCteni, okno.get());
        QAction* ulozit = AkceUlozit(*okno, [seznam] { return seznam->Model().Text(); });
        auto* kopirovat = new QAction(QStringLiteral("&Kopírovat"), seznam);
        kopirovat->setShortcut(QKeySequence::Copy);
        QObject::connect(kopirovat, &QAction::triggered, seznam, [seznam] { seznam->KopirovatVybrane(); });
        auto* vybratVse = new QAction(QStringLiteral("&Vybrat vše"), seznam);
        vybratVse->setShortcut(QKeySequence::SelectAll);
        QObject::connect(vybratVse, &QAction::triggered, seznam, &QListView::selectAll);
        seznam->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(seznam, &QWidget::customContextMenuRequested, seznam, [=](const QPoint& misto) {
            QMenu menu(seznam);
            menu.addAction(kopirovat);
            menu.addAction(vybratVse);
            menu.addSeparator();
            menu.addAction(ulozit);
            menu.exec(seznam->viewport()->mapToGlobal(misto));
        });
        pole = seznam;
    } else {
        auto* memo = new QPlainTextEdit(okno.get());
        memo->setPlainText(text);
        memo->setReadOnly(jenCteni);
        memo->setLineWrapMode(zalamovat ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        QAction* ulozit = AkceUlozit(*okno, [memo] {
            return memo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        });
        memo->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(memo, &QWidget::customContextMenuRequested, memo, [memo, ulozit](const QPoint& misto) {
            std::unique_ptr<QMenu> menu(memo->createStandardContextMenu(misto));
            menu->addSeparator();
            menu->addAction(ulozit);
            menu->exec(memo->viewport()->mapToGlobal(misto));
        });
        pole = memo;
    }
    pole->setObjectName(QStringLiteral("Memo"));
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
