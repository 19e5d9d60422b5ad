/*
 * Shows message boxes, text prompts and file and font choosers through one replaceable interface.
 * Callers ask Dialogy() for the current implementation, which is the Qt one until NastavitDialogy
 * puts another in its place. Building a box is kept apart from running it, so VytvoritZpravu and
 * VytvoritVstup can be used without a modal loop. File choosers start in the folder found by
 * UmisteniDialogu, and the chosen path goes to ZapamatovatSlozku, from which later choosers take
 * their start. The current implementation and the last folder are globals without a lock.
 */
#include "Dialogy.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QFontMetrics>
#include <QStyle>

namespace tabulon {

namespace {

// There is no default branch, so a compiler can warn when a new kind is added; a value without a
// case ends as a box with no icon.
QMessageBox::Icon IkonaQt(Ikona ikona) {
    switch (ikona) {
    case Ikona::Informace: return QMessageBox::Information;
    case Ikona::Varovani: return QMessageBox::Warning;
    case Ikona::Otazka: return QMessageBox::Question;
    case Ikona::Chyba: return QMessageBox::Critical;
    case Ikona::Zadna: break;
    }
    return QMessageBox::NoIcon;
}

// The implementation that really opens windows. Each call that shows a dialog blocks until the
// user closes it.
class SkutecneDialogy final : public RozhraniDialogu {
public:
    QMessageBox::StandardButton Zprava(QWidget* rodic, const ZadostZpravy& zadost) override {
        auto box = VytvoritZpravu(rodic, zadost);
        box->exec();
        // With no cancel button set in the request, a box closed this way returns NoButton, so
        // callers must expect that value.
        const auto tlacitko = box->standardButton(box->clickedButton());
        // Closing by Esc or the close box counts as the cancel button when there is one.
        if (tlacitko == QMessageBox::NoButton) return zadost.storno;
        return tlacitko;
    }

    std::optional<QString> Vstup(QWidget* rodic, const QString& titulek, const QString& vyzva,
                                 const QString& text) override {
        auto dialog = VytvoritVstup(rodic, titulek, vyzva, text);
        // No value means that the prompt was cancelled; an empty string means that the user
        // confirmed an empty line.
        if (dialog->exec() != QDialog::Accepted) return std::nullopt;
        return dialog->textValue();
    }

    // Returns the chosen path, or an empty string when the user cancels.
    QString Soubor(QWidget* rodic, const ZadostSouboru& zadost) override {
        QFileDialog dialog(rodic, zadost.titulek, QString(), zadost.filtr);
        dialog.setAcceptMode(zadost.ulozit ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(zadost.ulozit ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // Qt's option is the negative of the request's, hence the negation.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !zadost.potvrditPrepsani);
        dialog.setOption(QFileDialog::ReadOnly, false);
        if (!zadost.vychoziPripona.isEmpty()) dialog.setDefaultSuffix(zadost.vychoziPripona);
        const auto [slozka, jmeno] = UmisteniDialogu(zadost.pocatecni);
        dialog.setDirectory(slozka);
        if (!jmeno.isEmpty()) dialog.selectFile(QDir(slozka).filePath(jmeno));
        // Runs again only when the user declines to create a missing file. The same dialog object
        // is shown again, so it doesn't start from the initial folder anew.
        for (;;) {
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
            const QString cesta = dialog.selectedFiles().constFirst();
            // Filters are numbered from 1: the second gives 2, and one that isn't in the list
            // gives 0, because indexOf returns -1. The pointer may be null when the caller doesn't
            // need the number.
            if (zadost.zvolenyFiltr)
                *zadost.zvolenyFiltr = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
            ZapamatovatSlozku(cesta);
            if (!zadost.potvrditVytvoreni || QFileInfo::exists(cesta)) return cesta;
            // No is both the default and the escape button, so neither Enter nor Esc creates a
            // file by accident.
            ZadostZpravy otazka{zadost.titulek.isEmpty() ? TitulekAplikace() : zadost.titulek,
                                QStringLiteral("Soubor %1 neexistuje.\r\nChcete ho vytvořit?").arg(cesta),
                                Ikona::Otazka, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                                QMessageBox::No, {}, {}};
            if (Zprava(&dialog, otazka) == QMessageBox::Yes) return cesta;
        }
    }

    std::optional<QFont> Pismo(QWidget* rodic, const QFont& pocatecni) override {
        bool ok = false;
        // After a cancel getFont returns the initial font, so only the flag tells a cancel from a
        // confirmed, unchanged choice.
        QFont pismo = QFontDialog::getFont(&ok, pocatecni, rodic);
        if (!ok) return std::nullopt;
        return pismo;
    }

    int Spustit(QDialog& dialog) override { return dialog.exec(); }

    void OtevritAdresu(const QUrl& adresa) override { QDesktopServices::openUrl(adresa); }
};

SkutecneDialogy g_skutecne;
// Never null: NastavitDialogy turns a null into g_skutecne, which is why Dialogy() can dereference
// it without a test.
RozhraniDialogu* g_dialogy = &g_skutecne;
QString g_posledniSlozka;

} // namespace

RozhraniDialogu& Dialogy() { return *g_dialogy; }

// Returns the previous implementation so that the caller can put it back later. Ownership isn't
// taken: the object passed in must live until it is replaced. A null restores the Qt dialogs.
RozhraniDialogu* NastavitDialogy(RozhraniDialogu* dialogy) {
    RozhraniDialogu* predchozi = g_dialogy;
    g_dialogy = dialogy ? dialogy : &g_skutecne;
    return predchozi;
}

// Kept on the application object when there is one: the report and print modules carry their
// own copy of this library, and a dialog they open must start where the editor's last one ended.
constexpr char kPosledniSlozka[] = "tabulonPosledniSlozka";

void ZapamatovatSlozku(const QString& cestaSouboru) {
    if (cestaSouboru.isEmpty()) return;
    const QFileInfo soubor(cestaSouboru);
    // A relative path depends on the current folder and would point elsewhere later, so it leaves
    // the stored folder as it was. "/data/a.csv" stores "/data".
    if (!soubor.isAbsolute()) return;
    g_posledniSlozka = soubor.absolutePath();
    if (QCoreApplication* aplikace = QCoreApplication::instance())
        aplikace->setProperty(kPosledniSlozka, g_posledniSlozka);
}

QString PosledniSlozka() {
    const QCoreApplication* aplikace = QCoreApplication::instance();
    // When the application object exists only its property counts, even if it is empty; the
    // variable serves just the time without one.
    const QString slozka = aplikace ? aplikace->property(kPosledniSlozka).toString() : g_posledniSlozka;
    // The folder may have been deleted or unmounted since it was stored, so it is tested at each
    // call and the home folder takes its place.
    if (!slozka.isEmpty() && QFileInfo(slozka).isDir()) return slozka;
    return QDir::homePath();
}

std::unique_ptr<QInputDialog> VytvoritVstup(QWidget* rodic, const QString& titulek, const QString& vyzva,
                                            const QString& text) {
    auto dialog = std::make_unique<QInputDialog>(rodic);
    dialog->setWindowTitle(titulek);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setLabelText(vyzva);
    dialog->setTextValue(text);
    // The caption says what is asked: wide enough to show it whole in a bold title bar beside
    // its icon and buttons (Qt sizes the box by its contents only).
    QFont tucne = dialog->font();
    tucne.setBold(true);
    const int lista = dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog.get());
    // Its layout fixes the box to what the contents need: the line is made as wide as that.
    const int potreba = QFontMetrics(tucne).horizontalAdvance(titulek) + 4 * lista;
    if (auto* radek = dialog->findChild<QLineEdit*>()) {
        const QMargins okraje = dialog->layout() ? dialog->layout()->contentsMargins() : QMargins();
        radek->setMinimumWidth(potreba - okraje.left() - okraje.right());
    }
    return dialog;
}

QString PocatecniCesta(const QString& cestaDokumentu, const QString& jmeno) {
    const QFileInfo dokument(cestaDokumentu);
    // The document's own folder goes first; a document without an absolute path, such as one not
    // saved yet, starts in the last folder used.
    const QString slozka = !cestaDokumentu.isEmpty() && dokument.isAbsolute() ? dokument.absolutePath() : PosledniSlozka();
    return jmeno.isEmpty() ? slozka : QDir(slozka).filePath(jmeno);
}

// Splits a starting path into the folder to open and the name to fill in. "/data/a.csv" gives
// "/data" and "a.csv", a bare "a.csv" gives the last folder and that name, and an existing folder
// gives itself and no name. A folder that doesn't exist is treated as a file name in its parent.
std::pair<QString, QString> UmisteniDialogu(const QString& pocatecni) {
    const QFileInfo cesta(pocatecni);
    if (pocatecni.isEmpty()) return {PosledniSlozka(), QString()};
    if (!cesta.isAbsolute()) return {PosledniSlozka(), pocatecni};
    if (cesta.isDir()) return {cesta.absoluteFilePath(), QString()};
    return {cesta.absolutePath(), cesta.fileName()};
}

std::unique_ptr<QMessageBox> VytvoritZpravu(QWidget* rodic, const ZadostZpravy& zadost) {
    // Texts keep the CR LF of the messages; the box wants plain line feeds.
    QString text = zadost.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The text is left empty here and set only after the plain format, so it is never interpreted
    // under Qt's automatic detection of rich text.
    auto box = std::make_unique<QMessageBox>(IkonaQt(zadost.ikona), zadost.titulek, QString(), zadost.tlacitka, rodic);
    // Texts quote field names and search texts: shown as typed, never read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    // NoButton in the request leaves the choice of the default or escape button to Qt.
    if (zadost.vychozi != QMessageBox::NoButton) box->setDefaultButton(zadost.vychozi);
    if (zadost.storno != QMessageBox::NoButton) box->setEscapeButton(zadost.storno);
    // The lookup gives null for a button that the request didn't ask for, so a caption given for
    // it is ignored.
    if (QAbstractButton* ano = box->button(QMessageBox::Yes); ano && !zadost.textAno.isEmpty()) ano->setText(zadost.textAno);
    if (QAbstractButton* ne = box->button(QMessageBox::No); ne && !zadost.textNe.isEmpty()) ne->setText(zadost.textNe);
    if (QAbstractButton* storno = box->button(QMessageBox::Cancel); storno && !zadost.textStorno.isEmpty())
        storno->setText(zadost.textStorno);
    return box;
}

// Turns a list of captions and patterns split by "|" into Qt's form: "Text|*.txt|Data
// (*.csv)|*.csv" becomes "Text (*.txt);;Data (*.csv)". A last part without its pair is dropped.
QString FiltrQt(const QString& filtr) {
    const QStringList casti = filtr.split(QLatin1Char('|'));
    QStringList vysledek;
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        const QString& popis = casti[i];
        // Qt reads the patterns from the parentheses; add them when the caption lacks them.
        vysledek << (popis.contains(QLatin1Char('(')) ? popis : popis + QStringLiteral(" (") + casti[i + 1] + QLatin1Char(')'));
    }
    return vysledek.join(QStringLiteral(";;"));
}

QString TitulekAplikace() { return QCoreApplication::applicationName(); }

} // namespace tabulon
