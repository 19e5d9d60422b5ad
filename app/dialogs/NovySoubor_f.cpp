/*
 * Collects a path, a number of fields, a header flag and a separator, then creates a CSV file from
 * them. "Ok" is disabled until Tl_SouborClick has put a path in the read-only line. Tl_OkClick
 * then works in a fixed order: set the document's reading options, write the file, open a table of
 * the same shape in the document, show it, close. A failed write stops this before anything is
 * opened.
 */
#include "NovySoubor_f.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "Dialogy.h"
#include "Pohled.h"
#include "dokument.h"
#include "Prevod.h"
#include "RadioSkupina.h"
#include "Velikost.h"
#include "Zpravy.h"
#include "csv.h"

namespace tabulon {

TNovySoubor::TNovySoubor(Dokument& dokument, Pohled& pohled)
    : QDialog(pohled.Okno()), dokument_(dokument), pohled_(pohled) {
    setObjectName(QStringLiteral("TNovySoubor"));
    setWindowTitle(QStringLiteral("Nový soubor CSV"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Names a control and returns it with its own pointer type, so creation, naming and assignment
    // fit in one expression without a cast.
    auto prvek = [](auto* w, const char* jmeno) {
        w->setObjectName(QString::fromLatin1(jmeno));
        return w;
    };
    La_Soubor = prvek(new QLabel(QStringLiteral("Název a umístění souboru"), this), "La_Soubor");
    Ed_Soubor = prvek(new QLineEdit(this), "Ed_Soubor");
    // The path can come only from the file dialog, which is also what enables "Ok"; typing here
    // would bypass both.
    Ed_Soubor->setReadOnly(true);
    Ed_Soubor->setMinimumWidth(313);
    La_Soubor->setBuddy(Ed_Soubor);
    Tl_Soubor = prvek(new QPushButton(QStringLiteral("..."), this), "Tl_Soubor");
    Tl_Soubor->setAccessibleName(QStringLiteral("Vybrat soubor"));
    VelikostTlacitka(Tl_Soubor, 24, 21);
    La_PocetSloupcu = prvek(new QLabel(QStringLiteral("Počet sloupců (DB polí)"), this), "La_PocetSloupcu");
    UpDown_PocetSloupcu = prvek(new QSpinBox(this), "UpDown_PocetSloupcu");
    UpDown_PocetSloupcu->setRange(1, 100);
    UpDown_PocetSloupcu->setValue(5);
    UpDown_PocetSloupcu->setMinimumWidth(97);
    UpDown_PocetSloupcu->setAccessibleName(QStringLiteral("Počet sloupců (DB polí)"));
    // Only the arrows (or arrow keys) change the number, so it stays within 1 ... 100.
    if (auto* ed = UpDown_PocetSloupcu->findChild<QLineEdit*>()) {
        // This is the spin box's own inner line, found by type. Read-only blocks typing but leaves
        // the arrows working.
        ed->setObjectName(QStringLiteral("Ed_PocetSloupcu"));
        ed->setReadOnly(true);
    }
    ChBox_JeZahlavi = prvek(new QCheckBox(QStringLiteral("První řádek obsahuje názvy polí (záhlaví)"), this),
                            "ChBox_JeZahlavi");
    RG_Oddel = new RadioSkupina(this);
    RG_Oddel->setMinimumSize(313, 81);
    Tl_Ok = prvek(new QPushButton(QStringLiteral("Ok"), this), "Tl_Ok");
    Tl_Storno = prvek(new QPushButton(QStringLiteral("Storno"), this), "Tl_Storno");
    for (QPushButton* t : {Tl_Ok, Tl_Storno}) VelikostTlacitka(t, 75, 25);

    auto* mrizka = new QGridLayout(this);
    mrizka->setContentsMargins(8, 6, 12, 18);
    mrizka->setHorizontalSpacing(7);
    mrizka->setVerticalSpacing(2);
    mrizka->addWidget(La_Soubor, 0, 0, 1, 2);
    mrizka->addWidget(Ed_Soubor, 1, 0);
    mrizka->addWidget(Tl_Soubor, 1, 1);
    // Rows 2, 5 and 7 hold no control and serve as gaps; row 9 takes the spare height, which keeps
    // the buttons at the bottom.
    mrizka->setRowMinimumHeight(2, 18);
    mrizka->addWidget(La_PocetSloupcu, 3, 0, 1, 2);
    mrizka->addWidget(UpDown_PocetSloupcu, 4, 0, Qt::AlignLeft);
    mrizka->setRowMinimumHeight(5, 8);
    mrizka->addWidget(ChBox_JeZahlavi, 6, 0, 1, 2);
    mrizka->setRowMinimumHeight(7, 4);
    mrizka->addWidget(RG_Oddel, 8, 0);
    mrizka->setRowStretch(9, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(Tl_Ok);
    tlacitka->addWidget(Tl_Storno);
    mrizka->addLayout(tlacitka, 10, 0);
    PevnaVelikost(this, QSize(365, 291));
    setTabOrder(Ed_Soubor, Tl_Soubor);
    setTabOrder(Tl_Soubor, UpDown_PocetSloupcu);
    setTabOrder(UpDown_PocetSloupcu, ChBox_JeZahlavi);
    setTabOrder(ChBox_JeZahlavi, RG_Oddel);
    setTabOrder(RG_Oddel, Tl_Ok);
    setTabOrder(Tl_Ok, Tl_Storno);
    connect(Tl_Soubor, &QPushButton::clicked, this, &TNovySoubor::Tl_SouborClick);
    connect(Tl_Ok, &QPushButton::clicked, this, &TNovySoubor::Tl_OkClick);
    connect(Tl_Storno, &QPushButton::clicked, this, &TNovySoubor::Tl_StornoClick);
    // FormCreate
    RG_Oddel->NastavitPolozku(0);
    Tl_Ok->setEnabled(false);
}

// Picks the target path only; the file is written at "Ok".
void TNovySoubor::Tl_SouborClick() {
    ZadostSouboru zadost;
    zadost.ulozit = true;
    zadost.filtr = FiltrQt(QStringLiteral("Tabulon (*.csv)|*.csv|Textový soubor s tabulátory TXT (*.txt)|*.txt"));
    zadost.vychoziPripona = QStringLiteral("csv");
    zadost.potvrditPrepsani = true;
    zadost.potvrditVytvoreni = true;
    const QString cesta = Dialogy().Soubor(this, zadost);
    // An empty path means no choice was made: an earlier path and the state of "Ok" stay as they
    // were.
    if (cesta.isEmpty()) return;
    Ed_Soubor->setText(cesta);
    Tl_Ok->setEnabled(true);
}

void TNovySoubor::Tl_OkClick() {
    // The document takes the choices before the file is written, as the user set them.
    const bool zahlavi = ChBox_JeZahlavi->isChecked();
    // Read once and used for the reading options, the file and the table, so the three cannot
    // differ.
    const char oddelovac = RadioSkupina::Oddelovac(RG_Oddel->Polozka());
    dokument_.NastavitCteni(oddelovac, zahlavi);
    // The spin box keeps the value within 1 to 100, so the cast to an unsigned type cannot wrap.
    const auto poli = static_cast<std::size_t>(UpDown_PocetSloupcu->value());
    // The lambda captures by reference, and its work has to be finished when the result is tested
    // on the next line.
    const bool zapsano = ProvestAHlasit(
        [&] { VytvoritNovySoubor(NaCestu(Ed_Soubor->text()), poli, oddelovac, zahlavi); });
    if (!zapsano) return;  // the dialog stays open
    // Opened with the chosen shape: with TAB and no header line the record line reads back as
    // blank, which would leave one field.
    dokument_.OtevritTabulku(NaCestu(Ed_Soubor->text()), TabulkaNovehoSouboru(poli, oddelovac, zahlavi));
    // Comes after OtevritTabulku, as the view is to show the table the document now holds.
    pohled_.ZobrazitOtevreny(Ed_Soubor->text());
    accept();
}

void TNovySoubor::Tl_StornoClick() { reject(); }

} // namespace tabulon
