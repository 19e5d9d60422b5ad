#pragma once
// The print library's form: font, heading, footer and line gap, then preview, print or PDF.

#include <QDialog>
#include <QStringList>
#include <string>

#include "Sestava.h"
#include "Vystup.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tabulon::tiskon {

/// The lines and the title of the current call; they live until the library is unloaded.
extern QStringList SeznamRadku;
extern std::string NadpisTisku;

class THlavniFR final : public QDialog {
    Q_OBJECT
public:
    explicit THlavniFR(QWidget* rodic = nullptr);

    QGroupBox* Ram_Nastaveni;
    QLabel* La_Font;
    QPushButton* NastavenePismo;
    QCheckBox* ChBox_TisknoutNadpis;
    QCheckBox* ChBox_NadpisTucne;
    QLabel* La_TextNadpisu;
    QLineEdit* Ed_Nadpis;
    QCheckBox* ChBox_TisknoutZapati;
    QCheckBox* ChBox_MezeraZaOdstavcem;
    QPushButton* Tl_Nahled;
    QPushButton* Tl_Tisk;
    QPushButton* Tl_ExportPDF;
    QPushButton* Tl_Storno;
    report::Sestava frxReport1;
    report::NastaveniPdf frxPDFExport1;

    void NastavenePismoClick();
    void Tl_NahledClick();
    void Tl_TiskClick();
    void Tl_ExportPDFClick();
    void Tl_StornoClick();
    /// The report's value request: "element" (any letter case) is the line of the record.
    QVariant frxReport1GetValue(const QString& promenna, int zaznam) const;
    /// Applies the form's settings to the report and sets the record count.
    void NastavitSestavu();

private:
    void FormCreate();
    /// Runs a command; an error of the engine is shown and the form stays open.
    void Spustit(void (THlavniFR::*prikaz)());
};

} // namespace tabulon::tiskon
