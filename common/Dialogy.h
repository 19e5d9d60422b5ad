#pragma once
// The one path for every blocking interaction: message boxes, questions, input queries, file
// and font dialogs and our own modal dialogs. The default shows the real Qt dialogs; tests
// install a scripted implementation that answers expected prompts and rejects others.

#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>
#include <utility>

class QDialog;
class QInputDialog;
class QWidget;

namespace tabulon {

enum class Ikona { Zadna, Informace, Varovani, Otazka, Chyba };

struct ZadostZpravy {
    QString titulek;  // already resolved: never empty
    QString text;
    Ikona ikona = Ikona::Zadna;
    QMessageBox::StandardButtons tlacitka = QMessageBox::Ok;
    QMessageBox::StandardButton vychozi = QMessageBox::NoButton;
    QMessageBox::StandardButton storno = QMessageBox::NoButton;  // the button Esc presses
    /// Texts of our own for the Yes, No and Cancel buttons ("Načíst znovu", "Ponechat"); empty:
    /// the usual.
    QString textAno, textNe, textStorno = {};
};

struct ZadostSouboru {
    bool ulozit = false;
    QString titulek;
    QString filtr;           // Qt form: "Popis (*.csv);;Jiný (*.txt)"
    QString pocatecni;       // initial folder or file name
    QString vychoziPripona;  // added when the user types none
    bool potvrditPrepsani = true;
    bool potvrditVytvoreni = false;
    /// When set, receives the 1-based index of the filter the user left chosen.
    int* zvolenyFiltr = nullptr;
};

class RozhraniDialogu {
public:
    virtual ~RozhraniDialogu() = default;
    /// Shows a message box and returns the button pressed.
    virtual QMessageBox::StandardButton Zprava(QWidget* rodic, const ZadostZpravy& zadost) = 0;
    /// A one-line input query; nothing when cancelled.
    virtual std::optional<QString> Vstup(QWidget* rodic, const QString& titulek, const QString& vyzva,
                                         const QString& text) = 0;
    /// An open or save dialog; the chosen full path, empty when cancelled.
    virtual QString Soubor(QWidget* rodic, const ZadostSouboru& zadost) = 0;
    /// A font dialog; nothing when cancelled.
    virtual std::optional<QFont> Pismo(QWidget* rodic, const QFont& pocatecni) = 0;
    /// Runs one of our own dialogs modally and returns its result code.
    virtual int Spustit(QDialog& dialog) = 0;
    /// Hands a web address to the desktop.
    virtual void OtevritAdresu(const QUrl& adresa) = 0;
};

/// The implementation in use.
RozhraniDialogu& Dialogy();
/// Installs another implementation (nullptr: the real dialogs again); returns the previous one.
RozhraniDialogu* NastavitDialogy(RozhraniDialogu* dialogy);

/// Remembers the folder of a file the user chose or opened: file dialogs without a folder of
/// their own start there.
void ZapamatovatSlozku(const QString& cestaSouboru);
/// The last folder remembered in this run, else the home folder; never the working directory.
QString PosledniSlozka();
/// Where a file dialog starts: `jmeno` in the folder of the document at `cestaDokumentu`, or in
/// the last folder used when there is no document.
QString PocatecniCesta(const QString& cestaDokumentu, const QString& jmeno);
/// The folder and the file name a dialog asked to start at `pocatecni` shows: a name without
/// a folder, or nothing, is placed in the last folder used.
std::pair<QString, QString> UmisteniDialogu(const QString& pocatecni);

/// The real message box the default implementation shows.
std::unique_ptr<QMessageBox> VytvoritZpravu(QWidget* rodic, const ZadostZpravy& zadost);

/// The real one-line input query the default implementation shows.
std::unique_ptr<QInputDialog> VytvoritVstup(QWidget* rodic, const QString& titulek, const QString& vyzva,
                                            const QString& text);

/// Converts a filter written as "Popis|*.a|Popis 2|*.b" into Qt's form.
QString FiltrQt(const QString& filtr);

/// The application title: the caption of boxes whose caller gives none.
QString TitulekAplikace();

} // namespace tabulon
