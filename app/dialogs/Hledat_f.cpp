/*
 * Searches one field of the table for a text and steps from match to match. The base class
 * supplies the boxes, the history and the conversion of the text; this one adds the starting point
 * and the buttons, and HledatVyraz moves the view. The caption of Tl_Hledat is the state of the
 * search: "Hledat" before a new one, "Hledat další" while one goes on.
 */
#include "Hledat_f.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dokument.h"
#include "Velikost.h"
#include "Zpravy.h"

namespace tabulon {

namespace {
// Tl_HledatClick compares the button's caption with this constant, so the text must be set from
// these two and nowhere else.
const QString kHledat = QStringLiteral("Hledat");
const QString kHledatDalsi = QStringLiteral("Hledat další");
} // namespace

THledat::THledat(const Dokument& dokument, Pohled& pohled, Nastaveni& nastaveni, StavHledani& hledani)
    : HledaciDialog(dokument, pohled, nastaveni, "THledat", QStringLiteral("Hledat"), 371, 159), hledani_(hledani) {
    HledatOdZacatku = new QGroupBox(QStringLiteral("Hledání zahájit"), this);
    HledatOdZacatku->setObjectName(QStringLiteral("HledatOdZacatku"));
    HledatOdZacatku->setMinimumWidth(160);
    OdZacatku = new QRadioButton(QStringLiteral("Od začátku"), HledatOdZacatku);
    OdZacatku->setObjectName(QStringLiteral("OdZacatku"));
    OdAktualniPozice = new QRadioButton(QStringLiteral("Od aktuální pozice"), HledatOdZacatku);
    OdAktualniPozice->setObjectName(QStringLiteral("OdAktualniPozice"));
    OdAktualniPozice->setChecked(true);
    auto* radky = new QVBoxLayout(HledatOdZacatku);
    radky->setContentsMargins(8, 2, 8, 2);
    radky->setSpacing(0);
    radky->addWidget(OdZacatku);
    radky->addWidget(OdAktualniPozice);
    auto* volby = new QHBoxLayout;
    volby->setSpacing(8);
    volby->addWidget(HledatOdZacatku);
    volby->addWidget(CeleVyrazy);
    volby->addStretch();
    // The base fills rows 0 to 3; row 4 is only a gap and the options stand in row 5.
    mrizka_->setRowMinimumHeight(4, 4);
    mrizka_->addLayout(volby, 5, 0);

    Tl_Hledat = new QPushButton(kHledatDalsi, this);
    Tl_Hledat->setObjectName(QStringLiteral("Tl_Hledat"));
    Tl_Navrat = new QPushButton(QStringLiteral("Návrat zpět"), this);
    Tl_Navrat->setObjectName(QStringLiteral("Tl_Navrat"));
    Tl_Storno = new QPushButton(QStringLiteral("Storno"), this);
    Tl_Storno->setObjectName(QStringLiteral("Tl_Storno"));
    // The column is as wide as the longer caption of the search button needs.
    VelikostTlacitka(Tl_Hledat, 115, 25);
    const QSize velikost = Tl_Hledat->size();
    Tl_Hledat->setText(kHledat);
    for (QPushButton* t : {Tl_Hledat, Tl_Navrat, Tl_Storno}) {
        t->setAutoDefault(false);
        VelikostTlacitka(t, velikost.width(), velikost.height());
        tlacitka_->addWidget(t);
    }
    Tl_Hledat->setDefault(true);
    // Five rows from row 1 reach down to the options in row 5. It comes after all rows are added,
    // because it puts the stretch below the last one.
    Dokoncit(5);

    setTabOrder(Sloupec, Retezec);
    // The group itself takes no focus: its buttons stand in its place.
    setTabOrder(Retezec, OdZacatku);
    setTabOrder(OdZacatku, OdAktualniPozice);
    setTabOrder(OdAktualniPozice, CeleVyrazy);
    setTabOrder(CeleVyrazy, Tl_Hledat);
    setTabOrder(Tl_Hledat, Tl_Navrat);
    setTabOrder(Tl_Navrat, Tl_Storno);

    connect(Tl_Hledat, &QPushButton::clicked, this, [this] { ProvestAHlasit([this] { Tl_HledatClick(); }); });
    connect(Tl_Navrat, &QPushButton::clicked, this, &THledat::Tl_NavratClick);
    connect(Tl_Storno, &QPushButton::clicked, this, &THledat::Tl_StornoClick);

    Tl_Hledat->setEnabled(false);
    // Taken once, so Tl_NavratClick returns to the record current at opening, however many
    // searches ran since.
    pocatecniRadek_ = pohled_.AktualniRadek();
}

// PridatDoSeznamu blocks the box's signals, so remembering a text does not come here and reset a
// running search.
void THledat::RetezecChange() {
    Tl_Hledat->setEnabled(true);
    Tl_Hledat->setText(kHledat);
}

void THledat::Tl_HledatClick() {
    const QString text = Retezec->currentText();
    if (text.isEmpty()) {
        Informace(QStringLiteral("Není zadaný hledaný výraz ..."));
        return;
    }
    std::string bajty;
    if (!TextHledani(bajty)) return;
    PridatDoSeznamu(text);
    // Stored only once the text has converted, and in the caller's object, which HledatVyraz then
    // reads.
    hledani_.sloupec = VybranySloupec();
    hledani_.vyraz = bajty;
    hledani_.celeVyrazy = CeleVyrazy->isChecked();

    // The last record shown.
    const int n = dokument_.PocetZobrazenych() ? static_cast<int>(dokument_.ZobrazenyRadek(dokument_.PocetZobrazenych() - 1)) : 0;
    // n is a table row, not a count: a filter showing rows 3, 8 and 20 gives 20. From row 8 the
    // search starts at 9; on row 20 it asks first and starts at 1. "Od začátku" counts only for a
    // new search, otherwise each further press would find the first match again.
    int od;
    if (Tl_Hledat->text() == kHledat && OdZacatku->isChecked()) {
        od = 1;
    } else if (pohled_.AktualniRadek() >= n) {
        if (Dotaz(QStringLiteral("Hledat"),
                  QStringLiteral("Nacházíte se na posledním záznamu, chcete pokračovat v hledání od počátku databáze?"),
                  DruhDotazu::AnoNe) == Odpoved::Ne)
            return;
        od = 1;
    } else {
        od = pohled_.AktualniRadek() + 1;
    }
    Tl_Hledat->setText(kHledatDalsi);
    if (HledatVyraz(dokument_, pohled_, hledani_, od)) return;
    Informace(QStringLiteral("Hledaný výraz: ") + text + QStringLiteral(" nebyl nalezen."));
    // HledatVyraz has moved to the last record shown. The button stays off until the text changes
    // or Tl_NavratClick runs.
    Tl_Hledat->setEnabled(false);
    Tl_Hledat->setText(kHledat);
}

void THledat::Tl_NavratClick() {
    pohled_.NastavitAktualniRadek(pocatecniRadek_);
    Tl_Hledat->setEnabled(true);
    Tl_Hledat->setText(kHledat);
}

void THledat::Tl_StornoClick() { reject(); }

} // namespace tabulon
