#include "Nastav_f.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>

#include "RadioSkupina.h"
#include "Velikost.h"

namespace tabulon {

TNastav::TNastav(QWidget* rodic) : QDialog(rodic) {
    setObjectName(QStringLiteral("TNastav"));
    setWindowTitle(QStringLiteral("Nastavení"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ChBox_JeZahlavi = new QCheckBox(QStringLiteral("První řádek obsahuje názvy polí (záhlaví)"), this);
    ChBox_JeZahlavi->setObjectName(QStringLiteral("ChBox_JeZahlavi"));
    RG_Oddel = new RadioSkupina(this);
    RG_Oddel->setMinimumSize(313, 81);
    Tl_Ok = new QPushButton(QStringLiteral("Ok"), this);
    Tl_Ok->setObjectName(QStringLiteral("Tl_Ok"));
    VelikostTlacitka(Tl_Ok, 75, 25);
    Tl_Ok->setDefault(true);
    connect(Tl_Ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(24, 22, 24, 20);
    svisle->setSpacing(14);
    svisle->addWidget(ChBox_JeZahlavi);
    svisle->addWidget(RG_Oddel);
    svisle->addStretch();
    svisle->addWidget(Tl_Ok, 0, Qt::AlignHCenter);
    PevnaVelikost(this, QSize(362, 206));

    setTabOrder(ChBox_JeZahlavi, RG_Oddel);
    setTabOrder(RG_Oddel, Tl_Ok);
}

} // namespace tabulon
