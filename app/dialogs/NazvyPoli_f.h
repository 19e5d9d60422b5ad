#pragma once
// The field names editor: renames the fields and sets whether the names are saved as the
// file's first line. The main window changes only at "Ok".

#include <QDialog>

class QCheckBox;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace tabulon {

class Dokument;
class Pohled;

class TNazvyPoli final : public QDialog {
    Q_OBJECT
public:
    TNazvyPoli(Dokument& dokument, Pohled& pohled);

    QTableView* Grid1;
    /// The working copy the grid shows: number, old name, new name per field.
    QStandardItemModel* Nazvy;
    QPushButton* Tl_Ok;
    QPushButton* Tl_Storno;
    QCheckBox* ChB_JeZahlavi;

    void Grid1SetEditText();
    void ChB_JeZahlaviClick();
    void Tl_OkClick();
    void Tl_StornoClick();

private:
    void FormCreate();
    Dokument& dokument_;
};

} // namespace tabulon
