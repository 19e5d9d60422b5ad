#pragma once
// The bulk edits dialog: one of seven operations over one field of every record, run at "Ok";
// the dialog stays open for the next one.

#include <QDialog>
#include <QTabWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tabulon {

class Dokument;
class Pohled;

/// The dialog's pages, in the order of their tabs.
enum class StranaUprav { Smazat, Zkratit, Vlozit, Zkopirovat, AutomatickeCislo, AutoIncrement, DoplnitDesetinna };

class THromadneUpravy final : public QDialog {
    Q_OBJECT
public:
    THromadneUpravy(Dokument& dokument, Pohled& pohled);
    /// Shows one page, as a click on its tab does.
    void ZobrazitStranu(StranaUprav strana) { PageControl1->setCurrentIndex(static_cast<int>(strana)); }

    QLabel* La_Sloupec;
    QComboBox* Sloupec;
    QTabWidget* PageControl1;
    QPushButton* Tl_Ok;
    QPushButton* Tl_Storno;
    // "Smazat"
    QLineEdit* PocetZnaku;
    QSpinBox* PocetZnakuPosuv1;
    QRadioButton *Zepredu1, *Zezadu1, *Pozice1;
    QLineEdit* PresnaPozice1;
    QSpinBox* PresnaPozicePosuv1;
    // "Zkrátit"
    QLineEdit* Delka;
    QSpinBox* PocetZnakuRetezce1;
    QRadioButton *Zezadu2, *Zepredu2;
    // "Vložit"
    QLineEdit* PridatRetezec;
    QRadioButton *Zepredu3, *Zezadu3, *Pozice3;
    QLineEdit* PresnaPozice3;
    QSpinBox* PresnaPozicePosuv3;
    // "Zkopírovat"
    QComboBox* ZdrojSloupec;
    // "Automatické číslo"
    QLineEdit* Ed_Prefix;
    QLineEdit* Ed_PocetGenerovanychZnaku;
    QSpinBox* UpDown_PocetGenerovanychZnaku;
    QLineEdit* Ed_ZahajitGenerovani;
    QSpinBox* UpDown_ZahajitGenerovani;
    // "AutoIncrement"
    QLineEdit* Ed_ZahajitAutoInc;
    QSpinBox* UpDown_ZahajitAutoInc;
    // "Doplnit desetinná čísla"
    QLineEdit* Ed_Oddelovac;
    QLineEdit* Ed_PocetMist;
    QSpinBox* UpDown_PocetMist;
    QLineEdit* Ed_DoplnitZnak;

    void Tl_OkClick();
    void Tl_StornoClick();

protected:
    void showEvent(QShowEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    QSpinBox* ParCisla(QWidget* stranka, QLineEdit*& box, const char* jmenoBoxu, const char* jmenoPosuvu, int minimum,
                       int maximum, int pocatek);
    void PovolitOk() const;
    /// One character of a box in windows-1250; false when there is not exactly one.
    bool Znak(const QLineEdit* box, char& znak) const;
    Dokument& dokument_;
    Pohled& pohled_;
};

} // namespace tabulon
