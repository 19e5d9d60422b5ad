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
void UlozitText(QWidget* okno, const std::function<bool(QIODevice&)>& zapsat) {
    ZadostSouboru zadost;
    zadost.ulozit = true;
    zadost.titulek = QStringLiteral("Uložit do souboru");
    zadost.filtr = QStringLiteral("Textové soubory (*.txt);;Všechny soubory (*)");
    zadost.vychoziPripona = QStringLiteral("txt");
    const QString cesta = Dialogy().Soubor(okno, zadost);
    if (cesta.isEmpty()) return;
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly) || !zapsat(soubor) || !soubor.commit())
        Chyba(QStringLiteral("Soubor „%1“ nelze uložit: %2.").arg(cesta, soubor.errorString()));
}

QAction* AkceUlozit(QDialog& okno, std::function<bool(QIODevice&)> zapsat) {
    auto* akce = new QAction(QStringLiteral("Uložit &do souboru…"), &okno);
    akce->setObjectName(QStringLiteral("UlozitDoSouboru"));
    QObject::connect(akce, &QAction::triggered, &okno, [&okno, zapsat = std::move(zapsat)] { UlozitText(&okno, zapsat); });
    return akce;
}

std::unique_ptr<QDialog> PrazdneOkno(const QString& titulek, int sirka, int vyska) {
    auto okno = std::make_unique<QDialog>(QApplication::activeWindow());
    okno->setObjectName(QStringLiteral("TextoveOkno"));
    okno->setWindowTitle(titulek.isEmpty() ? TitulekAplikace() : titulek);
    okno->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    okno->setFixedSize(sirka, vyska);
    return okno;
}

SeznamRadkuTextu* VytvoritSeznam(QDialog& okno, std::unique_ptr<ZdrojRadku> zdroj, bool jenCteni) {
    auto* seznam = new SeznamRadkuTextu(std::move(zdroj), jenCteni, &okno);
    QAction* ulozit = AkceUlozit(okno, [seznam](QIODevice& cil) { return seznam->Model().ZapsatUtf8(cil); });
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
    return seznam;
}

void DokoncitOkno(QDialog& okno, QAbstractScrollArea* pole, Posuvniky posuvniky, bool pevnePismo) {
    pole->setObjectName(QStringLiteral("Memo"));
    const bool vodorovny = posuvniky == Posuvniky::Oba || posuvniky == Posuvniky::Vodorovny;
    const bool svisly = posuvniky == Posuvniky::Oba || posuvniky == Posuvniky::Svisly;
    pole->setHorizontalScrollBarPolicy(vodorovny ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    pole->setVerticalScrollBarPolicy(svisly ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (pevnePismo) {
        QFont pismo(QStringLiteral("Courier New"), 10);
        pismo.setStyleHint(QFont::Monospace);
        pole->setFont(pismo);
    }
    auto* rozlozeni = new QVBoxLayout(&okno);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->addWidget(pole);
}

} // namespace

std::unique_ptr<QDialog> VytvoritTextoveOkno(const QString& titulek, const QString& text, const VolbyOkna& volby) {
    if (!volby.zalamovat && text.count(QLatin1Char('\n')) >= kRadkuSeznamu)
        return VytvoritOknoSeznamu(titulek, RadkyTextu(text), volby);
    auto okno = PrazdneOkno(titulek, volby.sirka, volby.vyska);
    auto* memo = new QPlainTextEdit(okno.get());
    memo->setPlainText(text);
    memo->setReadOnly(volby.jenCteni);
    memo->setLineWrapMode(volby.zalamovat ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    QAction* ulozit = AkceUlozit(*okno, [memo](QIODevice& cil) {
        const QByteArray obsah = memo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8();
        return cil.write(obsah) == obsah.size();
    });
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(memo, &QWidget::customContextMenuRequested, memo, [memo, ulozit](const QPoint& misto) {
        std::unique_ptr<QMenu> menu(memo->createStandardContextMenu(misto));
        menu->addSeparator();
        menu->addAction(ulozit);
        menu->exec(memo->viewport()->mapToGlobal(misto));
    });
    DokoncitOkno(*okno, memo, volby.posuvniky, volby.pevnePismo);
    return okno;
}

std::unique_ptr<QDialog> VytvoritOknoSeznamu(const QString& titulek, std::unique_ptr<ZdrojRadku> zdroj, const VolbyOkna& volby) {
    auto okno = PrazdneOkno(titulek, volby.sirka, volby.vyska);
    DokoncitOkno(*okno, VytvoritSeznam(*okno, std::move(zdroj), volby.jenCteni), volby.posuvniky, volby.pevnePismo);
    return okno;
}

void OknoSeznamuVolby(const QString& titulek, std::unique_ptr<ZdrojRadku> zdroj, const VolbyOkna& volby) {
    auto okno = VytvoritOknoSeznamu(titulek, std::move(zdroj), volby);
    Dialogy().Spustit(*okno);
}

void TextoveOknoVolby(const QString& titulek, const QString& text, const VolbyOkna& volby) {
    auto okno = VytvoritTextoveOkno(titulek, text, volby);
    Dialogy().Spustit(*okno);
}

void TextoveOkno(const QString& titulek, const QString& text, bool posuvnik) {
    TextoveOknoVolby(titulek, text,
                     {.sirka = 450, .vyska = 250, .zalamovat = true, .posuvniky = posuvnik ? Posuvniky::Svisly : Posuvniky::Zadne,
                      .jenCteni = true});
}

} // namespace tabulon
