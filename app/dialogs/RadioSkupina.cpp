/*
 * Shows three separators as radio buttons and converts between item numbers and characters. The
 * button id, the item number and the two static switches share one numbering, so a new separator
 * has to be added to all of them.
 */
#include "RadioSkupina.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tabulon {

RadioSkupina::RadioSkupina(QWidget* rodic)
    : QGroupBox(QStringLiteral("Typ oddělovacího znaku"), rodic), skupina_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("RG_Oddel"));
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->setContentsMargins(8, 4, 8, 4);
    rozlozeni->setSpacing(0);
    const QString polozky[] = {QStringLiteral("Svislá čára \"roura\""), QStringLiteral("Tabulátor"),
                               QStringLiteral("Středník")};
    for (int i = 0; i < 3; ++i) {
        auto* tlacitko = new QRadioButton(polozky[i], this);
        tlacitko->setObjectName(QStringLiteral("RG_Oddel%1").arg(i));
        // The explicit id makes checkedId() return the item number; ids assigned by Qt are
        // negative.
        skupina_->addButton(tlacitko, i);
        rozlozeni->addWidget(tlacitko);
    }
}

int RadioSkupina::Polozka() const { return skupina_->checkedId(); }

void RadioSkupina::NastavitPolozku(int polozka) {
    // An unknown item finds no button and leaves the selection alone.
    if (QAbstractButton* b = skupina_->button(polozka)) b->setChecked(true);
}

char RadioSkupina::Oddelovac(int polozka) {
    switch (polozka) {
    case 1: return '\t';
    case 2: return ';';
    default: return '|';
    }
}

// Reverses Oddelovac for its three characters; another one, such as ',', gives 0 and so maps back
// to '|'.
int RadioSkupina::PolozkaOddelovace(char oddelovac) {
    switch (oddelovac) {
    case '\t': return 1;
    case ';': return 2;
    default: return 0;
    }
}

} // namespace tabulon
