#include "Nastav_f.h"

#include <QCheckBox>
#include <QPushButton>

#include "RadioSkupina.h"

namespace tabulon {

TNastav::TNastav(QWidget* rodic) : QDialog(rodic) {
    setObjectName(QStringLiteral("TNastav"));
    setWindowTitle(QStringLiteral("Nastavení"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(362, 206);
    ChBox_JeZahlavi = new QCheckBox(QStringLiteral("První řádek obsahuje názvy polí (záhlaví)"), this);
    ChBox_JeZahlavi->setObjectName(QStringLiteral("ChBox_JeZahlavi"));
    ChBox_JeZahlavi->setGeometry(24, 24, 313, 17);
    RG_Oddel = new RadioSkupina(this);
    RG_Oddel->setGeometry(24, 56, 313, 81);
    Tl_Ok = new QPushButton(QStringLiteral("Ok"), this);
    Tl_Ok->setObjectName(QStringLiteral("Tl_Ok"));
    Tl_Ok->setGeometry(136, 160, 75, 25);
    Tl_Ok->setDefault(true);
    connect(Tl_Ok, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(ChBox_JeZahlavi, RG_Oddel);
    setTabOrder(RG_Oddel, Tl_Ok);
}

} // namespace tabulon
