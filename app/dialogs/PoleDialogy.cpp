/*
 * Each dialog collects a choice about fields in its widgets and returns it through a const getter,
 * leaving the document alone. The getters read the widgets as they stand, whether the dialog was
 * accepted or not, so the caller has to check the result first. Columns are numbered from 1 on
 * both sides, which the combo boxes get from their extra first entry and the list by adding 1.
 */
#include "PoleDialogy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tabulon {

namespace {

// The box is a child of the dialog, but the caller still has to put it in a layout. Both captions
// are set by hand, so they don't depend on Qt's translation.
QDialogButtonBox* Tlacitka(QDialog* dialog) {
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    tlacitka->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ok"));
    tlacitka->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Tl_Ok"));
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    tlacitka->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Tl_Storno"));
    QObject::connect(tlacitka, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(tlacitka, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return tlacitka;
}

} // namespace

TRazeniPodleVice::TRazeniPodleVice(QWidget* rodic, const QStringList& nazvy, const std::vector<Dokument::KlicRazeni>& klice)
    : QDialog(rodic) {
    setObjectName(QStringLiteral("TRazeniPodleVice"));
    setWindowTitle(QStringLiteral("Setřídit podle více polí"));
    auto* svisle = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    svisle->addLayout(mrizka);
    mrizka->addWidget(new QLabel(QStringLiteral("Pole"), this), 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Pořadí"), this), 0, 2);
    for (int i = 0; i < kKlicu; ++i) {
        // Only the first label has a mnemonic; the buddy set below makes it move the focus to the
        // first combo box.
        auto* popis = new QLabel(i == 0 ? QStringLiteral("&Nejprve podle:") : QStringLiteral("Potom podle:"), this);
        Pole[i] = new QComboBox(this);
        Pole[i]->setObjectName(QStringLiteral("Pole%1").arg(i + 1));
        // Takes index 0, so the name of column 1 lands on index 1 and a combo box index can be
        // used as a column number without conversion.
        Pole[i]->addItem(QStringLiteral("(žádné)"));
        Pole[i]->addItems(nazvy);
        popis->setBuddy(Pole[i]);
        Druh[i] = new QComboBox(this);
        Druh[i]->setObjectName(QStringLiteral("Druh%1").arg(i + 1));
        // The order must match the values of DruhRazeni, as the index is cast to and from that
        // type.
        Druh[i]->addItems({QStringLiteral("podle bajtů"), QStringLiteral("podle abecedy"), QStringLiteral("podle čísla")});
        Sestupne[i] = new QCheckBox(QStringLiteral("Sestupně"), this);
        Sestupne[i]->setObjectName(QStringLiteral("Sestupne%1").arg(i + 1));
        mrizka->addWidget(popis, i + 1, 0);
        mrizka->addWidget(Pole[i], i + 1, 1);
        mrizka->addWidget(Druh[i], i + 1, 2);
        mrizka->addWidget(Sestupne[i], i + 1, 3);
        // Keys past the fifth are dropped, and one whose column no longer exists leaves its row on
        // "(žádné)": with 4 names, a key on column 6 isn't shown.
        if (static_cast<std::size_t>(i) < klice.size() && klice[i].sloupec <= static_cast<std::size_t>(nazvy.size())) {
            Pole[i]->setCurrentIndex(static_cast<int>(klice[i].sloupec));
            Druh[i]->setCurrentIndex(static_cast<int>(klice[i].druh));
            Sestupne[i]->setChecked(klice[i].sestupne);
        }
    }
    svisle->addWidget(Tlacitka(this));
}

std::vector<Dokument::KlicRazeni> TRazeniPodleVice::Klice() const {
    std::vector<Dokument::KlicRazeni> klice;
    // Stops at the first row on "(žádné)". Rows set to columns 3, 1, none and 2 give two keys, 3
    // and then 1; the fourth row isn't read.
    for (int i = 0; i < kKlicu && Pole[i]->currentIndex() > 0; ++i)
        klice.push_back({static_cast<std::size_t>(Pole[i]->currentIndex()), static_cast<DruhRazeni>(Druh[i]->currentIndex()),
                         Sestupne[i]->isChecked()});
    return klice;
}

TOdstranitDuplicity::TOdstranitDuplicity(QWidget* rodic, const QStringList& nazvy, int aktualni) : QDialog(rodic) {
    setObjectName(QStringLiteral("TOdstranitDuplicity"));
    setWindowTitle(QStringLiteral("Odstranit duplicitní záznamy"));
    auto* svisle = new QVBoxLayout(this);
    svisle->addWidget(new QLabel(QStringLiteral("Ze záznamů, které se shodují, zůstane první."), this));
    CelyZaznam = new QRadioButton(QStringLiteral("Shoda &celého záznamu"), this);
    CelyZaznam->setObjectName(QStringLiteral("CelyZaznam"));
    VybranaPole = new QRadioButton(QStringLiteral("Shoda &vybraných polí:"), this);
    VybranaPole->setObjectName(QStringLiteral("VybranaPole"));
    Seznam = new QListWidget(this);
    Seznam->setObjectName(QStringLiteral("SeznamPoli"));
    for (int i = 0; i < nazvy.size(); ++i) {
        auto* polozka = new QListWidgetItem(nazvy[i], Seznam);
        polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
        // `aktualni` counts from 1, so 3 checks the item at index 2, and 0 checks none.
        polozka->setCheckState(i + 1 == aktualni ? Qt::Checked : Qt::Unchecked);
    }
    CelyZaznam->setChecked(true);
    // Set by hand, because VybranaPole is unchecked from the start and emits no toggled signal
    // here. Later its signal carries the new state, so the list is enabled and disabled along with
    // it, keeping its check marks.
    Seznam->setEnabled(false);
    connect(VybranaPole, &QRadioButton::toggled, Seznam, &QWidget::setEnabled);
    svisle->addWidget(CelyZaznam);
    svisle->addWidget(VybranaPole);
    svisle->addWidget(Seznam);
    svisle->addWidget(Tlacitka(this));
}

std::vector<std::size_t> TOdstranitDuplicity::Sloupce() const {
    std::vector<std::size_t> sloupce;
    // Needed because the list may hold check marks even while it is disabled, such as the one
    // preset for the current field.
    if (CelyZaznam->isChecked()) return sloupce;
    for (int i = 0; i < Seznam->count(); ++i)
        if (Seznam->item(i)->checkState() == Qt::Checked) sloupce.push_back(static_cast<std::size_t>(i) + 1);
    return sloupce;
}

} // namespace tabulon
