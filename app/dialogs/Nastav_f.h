#pragma once
// The separator dialog shown before every open with a choice.

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tabulon {

class RadioSkupina;

class TNastav final : public QDialog {
    Q_OBJECT
public:
    explicit TNastav(QWidget* rodic);

    QCheckBox* ChBox_JeZahlavi;
    RadioSkupina* RG_Oddel;
    QPushButton* Tl_Ok;
};

} // namespace tabulon
