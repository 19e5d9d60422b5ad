#pragma once
// The field names editor: renames the fields and sets whether the names are saved as the
// file's first line. The main window changes only at "Ok".

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace tabulon {

class THlavni;

class TNazvyPoli final : public QDialog {
    Q_OBJECT
public:
    explicit TNazvyPoli(THlavni& hlavni);

    QTableWidget* Grid1;
    QPushButton* Tl_Ok;
    QPushButton* Tl_Storno;
    QCheckBox* ChB_JeZahlavi;

    void Grid1SetEditText();
    void ChB_JeZahlaviClick();
    void Tl_OkClick();
    void Tl_StornoClick();

private:
    void FormCreate();
    THlavni& hlavni_;
};

} // namespace tabulon
