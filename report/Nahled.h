#pragma once
// The preview window: one page at a time drawn on demand, zoom, page navigation, find text,
// print, page setup and export to PDF and HTML.

#include <QDialog>
#include <functional>
#include <memory>

#include "Rozvrzeni.h"
#include "Vystup.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;

namespace tabulon::report {

class PlochaStranky;

/// Prints through the print dialog (all pages, a range, or `aktualni` when the user picks
/// the current page); nothing when the dialog is cancelled.
void TisknoutSDialogem(const PripravenaSestava& p, const QString& nazev, QWidget* rodic, int aktualni = 0);

class Nahled final : public QDialog {
    Q_OBJECT
public:
    /// `sestava` is laid out anew after a page setup; `nazev` is proposed for exports.
    Nahled(Sestava& sestava, const NastaveniPdf& pdf, const QString& nazev, QWidget* rodic = nullptr);
    ~Nahled() override;

    int AktualniStranka() const { return stranka_; }
    /// Pages ready to be shown; a long report goes on laying out while the first are shown.
    int PocetStranek() const;
    /// Finishes the layout now (output, find and the last page need all pages), between
    /// events with its progress; false when stopped by Storno or by the layout's limit (told).
    bool DokoncitPripravu();
    void ZobrazitStranku(int stranka);
    /// Finds text from the current page on (letter case ignored); false when none is left.
    bool Najit(const QString& hledany, bool dalsi);
    void Tisknout();
    void NastavitStranku();
    void ExportovatPdf();
    void ExportovatHtml();
    /// Warnings the user has already been shown: the button for warnings found while drawing
    /// appears only for others.
    void ZnamaVarovani(const QStringList& varovani);
    /// Warnings found while drawing that were not known before.
    QStringList NovaVarovani() const { return nova_; }

protected:
    void resizeEvent(QResizeEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;

private:
    void Pripravit();
    /// Lays out the next part of the report and shows the pages it finished.
    void PokracovatPripravu();
    /// Ends the layout at the pages so far and tells why.
    void UkoncitPripravu(const QString& chyba);
    /// The layout finished for output; false (told) when it cannot be.
    bool CelaSestava();
    /// Runs an output with its progress; Storno stops it quietly.
    void VystupSPrubehem(const QString& text, const std::function<void()>& vystup);
    void ObnovitPocetStranek();
    void NastavitMeritko();
    /// Shows the warnings button once drawing or output has found something new.
    void ObnovitUpozorneni();
    /// Asks where to export; empty when cancelled.
    QString ZvolitCil(const QString& titulek, const QString& filtr, const QString& pripona);

    Sestava& sestava_;
    NastaveniPdf pdf_;
    QString nazev_;
    PripravenaSestava pripravena_;
    std::unique_ptr<PostupnaPriprava> priprava_;
    int stranka_ = 0;
    int nalezenyText_ = -1;
    PlochaStranky* plocha_;
    QScrollArea* posuv_;
    QComboBox* meritko_;
    QSpinBox* cisloStranky_;
    QLabel* pocetStranek_;
    QLineEdit* hledat_;
    QAction* upozorneni_;
    QStringList znama_, nova_;
    qsizetype prectenoVarovani_ = 0;
    bool dokoncuje_ = false;
    QString chybaPripravy_;  // why the layout stopped short, empty while it has not
};

} // namespace tabulon::report
