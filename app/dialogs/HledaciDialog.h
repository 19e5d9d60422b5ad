#pragma once
// What the find and the replace dialogs share: the field list, the search text box with the
// search history of the settings file, the whole-cell check box, and saving the history when
// the dialog closes.

#include <QDialog>
#include <string>

#include "Pohled.h"
#include "historie.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace tabulon {

class Dokument;
class Nastaveni;

/// Looks for the search's text in its field from record row `od` down. The found record, or
/// the last one when none matches, becomes current. True when found.
bool HledatVyraz(const Dokument& dokument, Pohled& pohled, const StavHledani& hledani, int od);

class HledaciDialog : public QDialog {
    Q_OBJECT
public:
    QLabel* La_Sloupec;
    QComboBox* Sloupec;
    QLabel* La_Retezec;
    QComboBox* Retezec;
    QCheckBox* CeleVyrazy;

    /// Puts a text first in the history and into the box, without counting as a change of it.
    void PridatDoSeznamu(const QString& text);
    /// The history as the box holds it, most recent first.
    QStringList Seznam() const;
    /// The search text in windows-1250; false (after saying so) for characters it lacks.
    bool TextHledani(std::string& bajty) const;
    /// Grid column of the chosen field (1 = the first field).
    int VybranySloupec() const;

    void done(int vysledek) override;

protected:
    HledaciDialog(const Dokument& dokument, Pohled& pohled, Nastaveni& nastaveni, const char* jmeno,
                  const QString& titulek, int sirka, int vyska);
    /// The search text changed by typing or by choosing an entry.
    virtual void RetezecChange() = 0;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;
    SeznamHledani SeznamBajtu() const;
    /// Puts the button column beside that many rows from the first box down and fixes the
    /// size: the described one, or more when the font needs it.
    void Dokoncit(int radkuTlacitek);

    QGridLayout* mrizka_;    // label and box rows in column 0 from row 0
    QVBoxLayout* tlacitka_;  // the buttons, top down

    const Dokument& dokument_;
    Pohled& pohled_;
    Nastaveni& nastaveni_;

private:
    QSize popsana_;
};

} // namespace tabulon
