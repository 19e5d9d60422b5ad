#pragma once
// The replace dialog: counts the matching records of one field, asks, then replaces in all of
// them at once.

#include "HledaciDialog.h"

class QLineEdit;
class QPushButton;

namespace tabulon {

class TNahradit final : public HledaciDialog {
    Q_OBJECT
public:
    TNahradit(Dokument& dokument, Pohled& pohled, Nastaveni& nastaveni);

    QLabel* La_Nahrada;
    QLineEdit* Nahrada;
    QPushButton* Tl_NahraditVse;
    QPushButton* Tl_Storno;

    void Tl_NahraditVseClick();
    void Tl_StornoClick();

protected:
    void RetezecChange() override;

private:
    Dokument& menenyDokument_;
};

} // namespace tabulon
