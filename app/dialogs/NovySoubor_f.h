#pragma once
// The new-file dialog: separator, header flag and number of fields of a new file, which is
// written and then opened.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tabulon {

class RadioSkupina;
class Dokument;
class Pohled;

class TNovySoubor final : public QDialog {
    Q_OBJECT
public:
    TNovySoubor(Dokument& dokument, Pohled& pohled);

    QLabel* La_Soubor;
    QLineEdit* Ed_Soubor;
    QPushButton* Tl_Soubor;
    QLabel* La_PocetSloupcu;
    QSpinBox* UpDown_PocetSloupcu;  // its line is Ed_PocetSloupcu, read-only
    QCheckBox* ChBox_JeZahlavi;
    RadioSkupina* RG_Oddel;
    QPushButton* Tl_Ok;
    QPushButton* Tl_Storno;

    void Tl_SouborClick();
    void Tl_OkClick();
    void Tl_StornoClick();

private:
    Dokument& dokument_;
    Pohled& pohled_;
};

} // namespace tabulon
