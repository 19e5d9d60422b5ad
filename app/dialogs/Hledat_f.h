#pragma once
// The find dialog: one field, downwards, from the first or the next record; every press
// stores the last search for "Hledat další".

#include "HledaciDialog.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tabulon {

class THledat final : public HledaciDialog {
    Q_OBJECT
public:
    /// The search the user runs is kept in `hledani` (for "Hledat další").
    THledat(const Dokument& dokument, Pohled& pohled, Nastaveni& nastaveni, StavHledani& hledani);

    QGroupBox* HledatOdZacatku;
    QRadioButton* OdZacatku;
    QRadioButton* OdAktualniPozice;
    QPushButton* Tl_Hledat;
    QPushButton* Tl_Navrat;
    QPushButton* Tl_Storno;

    void Tl_HledatClick();
    void Tl_NavratClick();
    void Tl_StornoClick();

protected:
    void RetezecChange() override;

private:
    StavHledani& hledani_;
    int pocatecniRadek_;
};

} // namespace tabulon
