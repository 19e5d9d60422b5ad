#pragma once
// The separator dialog shown before every open with a choice.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tabulon {

class RadioSkupina;

class TNastav final : public QDialog {
    Q_OBJECT
public:
    explicit TNastav(QWidget* rodic);

    /// Shows the name part of the file being opened in the top line.
    void NastavitSoubor(const QString& cesta);
    /// The encoding item: 0 windows-1250, 1 UTF-8.
    bool JeUtf8() const;
    void NastavitUtf8(bool utf8);

    QLabel* La_Soubor;
    QCheckBox* ChBox_JeZahlavi;
    RadioSkupina* RG_Oddel;
    QLabel* La_Kodovani;
    QComboBox* CB_Kodovani;
    QPushButton* Tl_Ok;
};

} // namespace tabulon
