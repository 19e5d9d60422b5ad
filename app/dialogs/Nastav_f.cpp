/*
 * Builds the dialog that asks how a file is to be read: header line, separator and encoding. It
 * reads no file and changes no document; the choices stay in the public controls. JeUtf8 and
 * NastavitUtf8 translate the encoding box to and from a flag, and NastavitSoubor refreshes the top
 * line for a given path.
 */
#include "Nastav_f.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "RadioSkupina.h"
#include "Velikost.h"

namespace tabulon {

namespace {
const QSize kPopsana(362, 206);
} // namespace

TNastav::TNastav(QWidget* rodic) : QDialog(rodic) {
    setObjectName(QStringLiteral("TNastav"));
    setWindowTitle(QStringLiteral("Nastavení"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    La_Soubor = new QLabel(this);
    La_Soubor->setObjectName(QStringLiteral("La_Soubor"));
    // A file name is shown as it is, never read as markup.
    La_Soubor->setTextFormat(Qt::PlainText);
    ChBox_JeZahlavi = new QCheckBox(QStringLiteral("První řádek obsahuje názvy polí (záhlaví)"), this);
    ChBox_JeZahlavi->setObjectName(QStringLiteral("ChBox_JeZahlavi"));
    RG_Oddel = new RadioSkupina(this);
    RG_Oddel->setMinimumSize(313, 81);
    La_Kodovani = new QLabel(QStringLiteral("Kódování:"), this);
    La_Kodovani->setObjectName(QStringLiteral("La_Kodovani"));
    CB_Kodovani = new QComboBox(this);
    CB_Kodovani->setObjectName(QStringLiteral("CB_Kodovani"));
    // The order is a rule: JeUtf8 and NastavitUtf8 take index 1 as UTF-8, so swapping the items
    // would swap the encodings.
    CB_Kodovani->addItems({QStringLiteral("windows-1250"), QStringLiteral("UTF-8")});
    // The label names the box for a screen reader, with the text it shows.
    La_Kodovani->setBuddy(CB_Kodovani);
    Tl_Ok = new QPushButton(QStringLiteral("Ok"), this);
    Tl_Ok->setObjectName(QStringLiteral("Tl_Ok"));
    VelikostTlacitka(Tl_Ok, 75, 25);
    Tl_Ok->setDefault(true);
    connect(Tl_Ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(24, 12, 24, 20);
    svisle->setSpacing(14);
    svisle->addWidget(La_Soubor);
    svisle->addWidget(ChBox_JeZahlavi);
    svisle->addWidget(RG_Oddel);
    auto* kodovani = new QHBoxLayout;
    kodovani->addWidget(La_Kodovani);
    kodovani->addWidget(CB_Kodovani);
    kodovani->addStretch();
    svisle->addLayout(kodovani);
    svisle->addStretch();
    svisle->addWidget(Tl_Ok, 0, Qt::AlignHCenter);
    PevnaVelikost(this, kPopsana);

    setTabOrder(ChBox_JeZahlavi, RG_Oddel);
    setTabOrder(RG_Oddel, CB_Kodovani);
    setTabOrder(CB_Kodovani, Tl_Ok);
}

void TNastav::NastavitSoubor(const QString& cesta) {
    const QString text = QStringLiteral("Soubor: ") + QFileInfo(cesta).fileName();
    // A very long name is shortened in the middle; the whole one is in the tool tip.
    const int mez = 3 * kPopsana.width();
    // The limit is 3 * 362 = 1086 pixels. A text that fits comes back unchanged, which the tool
    // tip test below relies on.
    const QString zobrazeny = La_Soubor->fontMetrics().elidedText(text, Qt::ElideMiddle, mez);
    La_Soubor->setText(zobrazeny);
    // An empty tool tip also clears the one left by an earlier, longer name.
    La_Soubor->setToolTip(zobrazeny == text ? QString() : text);
    PevnaVelikost(this, kPopsana);
}

// Index 0, and -1 for no selection, both give false, which means windows-1250.
bool TNastav::JeUtf8() const { return CB_Kodovani->currentIndex() == 1; }

void TNastav::NastavitUtf8(bool utf8) { CB_Kodovani->setCurrentIndex(utf8 ? 1 : 0); }

} // namespace tabulon
