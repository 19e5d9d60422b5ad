#pragma once
// The export dialog: the fields to export and their order, inserted empty fields, then the
// target file and its type. It stays open for further exports.

#include <QDialog>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace tabulon {

class Dokument;
class Pohled;

class TExportDatabaze final : public QDialog {
    Q_OBJECT
public:
    TExportDatabaze(const Dokument& dokument, Pohled& pohled);

    QLabel* La_DostupnaPole;
    QListWidget* SeznamDostupPoli;
    QPushButton* Tl_PridatPole;
    QPushButton* Tl_UbratPole;
    QPushButton* Tl_VlozitPrazdnePole;
    QPushButton* Tl_PridatVsechnaPole;
    QPushButton* Tl_OdebratVsechnaPole;
    QLabel* La_ExportovanaPole;
    QListWidget* SeznamExportPoli;
    QToolButton* Tl_PoleNahoru;
    QToolButton* Tl_PoleDolu;
    QFrame* Bevel1;
    QPushButton* Tl_Export;
    QPushButton* Tl_Storno;

    void StavyTlacitek();
    void Tl_PridatPoleClick();
    void Tl_UbratPoleClick();
    void Tl_VlozitPrazdnePoleClick();
    void Tl_PridatVsechnaPoleClick();
    void Tl_OdebratVsechnaPoleClick();
    void Tl_PoleNahoruClick();
    void Tl_PoleDoluClick();
    void Tl_ExportClick();
    void Tl_StornoClick();

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    /// Overwrite question, writer, completion message.
    void NaplnitNazvy(QListWidget* seznam);
    const Dokument& dokument_;
    Pohled& pohled_;
    std::vector<std::size_t> ExportovaneSloupce;
    bool sledovatVyber_ = false;  // the lists' selections drive the buttons once shown
};

} // namespace tabulon
