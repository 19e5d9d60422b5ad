#include "ExportDatabaze_f.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "Dialogy.h"
#include "TextBunky.h"
#include "cesky.h"
#include "Pohled.h"
#include "dokument.h"
#include "Prevod.h"
#include "Velikost.h"
#include "Zpravy.h"
#include "export.h"
#include "sestaveni.h"

namespace tabulon {

namespace {

const QString kTitulekUlozeni = QStringLiteral("Exportovat databázi do souboru ...");

template <class T>
T* Prvek(T* w, const char* jmeno) {
    w->setObjectName(QString::fromLatin1(jmeno));
    return w;
}

QString PrazdnePoleText() { return NaText(PrazdnePole()); }

} // namespace

TExportDatabaze::TExportDatabaze(const Dokument& dokument, Pohled& pohled)
    : QDialog(pohled.Okno()), dokument_(dokument), pohled_(pohled) {
    setObjectName(QStringLiteral("TExportDatabaze"));
    setWindowTitle(QStringLiteral("Export databáze") + VZobrazenychZaznamech(dokument_));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    La_DostupnaPole = Prvek(new QLabel(QStringLiteral("Dostupná pole"), this), "La_DostupnaPole");
    SeznamDostupPoli = Prvek(new QListWidget(this), "SeznamDostupPoli");
    La_DostupnaPole->setBuddy(SeznamDostupPoli);
    Tl_PridatPole = Prvek(new QPushButton(QStringLiteral(">"), this), "Tl_PridatPole");
    Tl_UbratPole = Prvek(new QPushButton(QStringLiteral("<"), this), "Tl_UbratPole");
    Tl_VlozitPrazdnePole = Prvek(new QPushButton(QStringLiteral("Nové pole"), this), "Tl_VlozitPrazdnePole");
    Tl_PridatVsechnaPole = Prvek(new QPushButton(QStringLiteral(">>"), this), "Tl_PridatVsechnaPole");
    Tl_OdebratVsechnaPole = Prvek(new QPushButton(QStringLiteral("<<"), this), "Tl_OdebratVsechnaPole");
    La_ExportovanaPole = Prvek(new QLabel(QStringLiteral("Exportovaná pole"), this), "La_ExportovanaPole");
    SeznamExportPoli = Prvek(new QListWidget(this), "SeznamExportPoli");
    La_ExportovanaPole->setBuddy(SeznamExportPoli);
    for (QListWidget* s : {SeznamDostupPoli, SeznamExportPoli}) s->setMinimumSize(225, 425);
    Tl_PoleNahoru = Prvek(new QToolButton(this), "Tl_PoleNahoru");
    Tl_PoleNahoru->setArrowType(Qt::UpArrow);
    Tl_PoleNahoru->setAccessibleName(QStringLiteral("Pole nahoru"));
    Tl_PoleDolu = Prvek(new QToolButton(this), "Tl_PoleDolu");
    Tl_PoleDolu->setArrowType(Qt::DownArrow);
    Tl_PoleDolu->setAccessibleName(QStringLiteral("Pole dolů"));
    for (QToolButton* t : {Tl_PoleNahoru, Tl_PoleDolu}) t->setMinimumSize(20, 20);
    Bevel1 = Prvek(new QFrame(this), "Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Raised);
    Tl_Export = Prvek(new QPushButton(QStringLiteral("Export"), this), "Tl_Export");
    Tl_Storno = Prvek(new QPushButton(QStringLiteral("Storno"), this), "Tl_Storno");
    for (QPushButton* t : {Tl_PridatPole, Tl_UbratPole, Tl_VlozitPrazdnePole, Tl_PridatVsechnaPole,
                           Tl_OdebratVsechnaPole, Tl_Export, Tl_Storno})
        VelikostTlacitka(t, 75, 25);

    // The two lists with the moving buttons between them; the order buttons over the right end
    // of the right list; "Export" and "Storno" under a line at the bottom right.
    auto* mrizka = new QGridLayout(this);
    mrizka->setContentsMargins(8, 2, 8, 12);
    mrizka->setHorizontalSpacing(7);
    mrizka->setVerticalSpacing(2);
    mrizka->addWidget(La_DostupnaPole, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    auto* nadPravym = new QHBoxLayout;
    nadPravym->setSpacing(2);
    nadPravym->addWidget(La_ExportovanaPole, 0, Qt::AlignBottom);
    nadPravym->addStretch();
    nadPravym->addWidget(Tl_PoleNahoru);
    nadPravym->addWidget(Tl_PoleDolu);
    nadPravym->addSpacing(20);
    mrizka->addLayout(nadPravym, 0, 2);
    mrizka->addWidget(SeznamDostupPoli, 1, 0);
    auto* mezi = new QVBoxLayout;
    mezi->setSpacing(7);
    mezi->addSpacing(70);
    for (QPushButton* t : {Tl_PridatPole, Tl_UbratPole, Tl_VlozitPrazdnePole}) mezi->addWidget(t);
    mezi->addStretch();
    for (QPushButton* t : {Tl_PridatVsechnaPole, Tl_OdebratVsechnaPole}) mezi->addWidget(t);
    mezi->addSpacing(80);
    mrizka->addLayout(mezi, 1, 1);
    mrizka->addWidget(SeznamExportPoli, 1, 2);
    mrizka->setRowStretch(1, 1);
    mrizka->setRowMinimumHeight(2, 13);
    mrizka->addWidget(Bevel1, 3, 0, 1, 3);
    mrizka->setRowMinimumHeight(4, 12);
    auto* dole = new QHBoxLayout;
    dole->setSpacing(5);
    dole->addStretch();
    dole->addWidget(Tl_Export);
    dole->addWidget(Tl_Storno);
    mrizka->addLayout(dole, 5, 0, 1, 3);
    PevnaVelikost(this, QSize(555, 517));

    for (QPushButton* t : {Tl_PridatPole, Tl_UbratPole, Tl_VlozitPrazdnePole, Tl_PridatVsechnaPole,
                           Tl_OdebratVsechnaPole, Tl_Storno})
        t->setAutoDefault(false);
    Tl_Export->setDefault(true);

    setTabOrder(SeznamDostupPoli, Tl_PridatPole);
    setTabOrder(Tl_PridatPole, Tl_UbratPole);
    setTabOrder(Tl_UbratPole, Tl_VlozitPrazdnePole);
    setTabOrder(Tl_VlozitPrazdnePole, Tl_PridatVsechnaPole);
    setTabOrder(Tl_PridatVsechnaPole, Tl_OdebratVsechnaPole);
    setTabOrder(Tl_OdebratVsechnaPole, SeznamExportPoli);
    setTabOrder(SeznamExportPoli, Tl_Export);
    setTabOrder(Tl_Export, Tl_Storno);

    const std::pair<QAbstractButton*, void (TExportDatabaze::*)()> tlacitka[] = {
        {Tl_PridatPole, &TExportDatabaze::Tl_PridatPoleClick},
        {Tl_UbratPole, &TExportDatabaze::Tl_UbratPoleClick},
        {Tl_VlozitPrazdnePole, &TExportDatabaze::Tl_VlozitPrazdnePoleClick},
        {Tl_PridatVsechnaPole, &TExportDatabaze::Tl_PridatVsechnaPoleClick},
        {Tl_OdebratVsechnaPole, &TExportDatabaze::Tl_OdebratVsechnaPoleClick},
        {Tl_PoleNahoru, &TExportDatabaze::Tl_PoleNahoruClick},
        {Tl_PoleDolu, &TExportDatabaze::Tl_PoleDoluClick},
        {Tl_Export, &TExportDatabaze::Tl_ExportClick},
        {Tl_Storno, &TExportDatabaze::Tl_StornoClick},
    };
    // While a writer runs, input waits (long work); a click queued meanwhile meets a finished one.
    for (const auto& [tlacitko, obsluha] : tlacitka)
        connect(tlacitko, &QAbstractButton::clicked, this, [this, obsluha = obsluha] {
            if (!pohled_.Zaneprazdneno()) ProvestAHlasit([this, obsluha] { (this->*obsluha)(); });
        });
    for (QListWidget* s : {SeznamDostupPoli, SeznamExportPoli})
        connect(s, &QListWidget::itemClicked, this, &TExportDatabaze::StavyTlacitek);

    NaplnitNazvy(SeznamDostupPoli);  // FormCreate
}

void TExportDatabaze::NaplnitNazvy(QListWidget* seznam) {
    std::vector<std::string_view> nazvy;  // one read of the names row, however wide
    dokument_.Data().NacistRadek(0, nazvy);
    for (const std::string_view nazev : nazvy) seznam->addItem(NaText(nazev));
}

void TExportDatabaze::showEvent(QShowEvent* udalost) {
    QDialog::showEvent(udalost);
    NaStredObrazovky(this);
    // FormShow; the buttons stay enabled until the first click.
    SeznamDostupPoli->setFocus();
    if (SeznamDostupPoli->count() > 0) SeznamDostupPoli->setCurrentRow(0);
    if (sledovatVyber_) return;
    sledovatVyber_ = true;
    // A selection moved by the keyboard counts as a click; the preselection above does not.
    for (QListWidget* s : {SeznamDostupPoli, SeznamExportPoli})
        connect(s, &QListWidget::currentRowChanged, this, &TExportDatabaze::StavyTlacitek);
}

void TExportDatabaze::StavyTlacitek() {
    if (SeznamExportPoli->count() > 0 && SeznamExportPoli->currentRow() < 0) SeznamExportPoli->setCurrentRow(0);
    const int vybrane = SeznamExportPoli->currentRow();
    Tl_PridatPole->setEnabled(SeznamDostupPoli->currentRow() >= 0);
    Tl_UbratPole->setEnabled(vybrane >= 0);
    Tl_OdebratVsechnaPole->setEnabled(SeznamExportPoli->count() > 0);
    Tl_PoleDolu->setEnabled(vybrane >= 0 && vybrane + 1 < SeznamExportPoli->count());
    Tl_PoleNahoru->setEnabled(vybrane > 0);
}

void TExportDatabaze::Tl_PridatPoleClick() {
    const int i = SeznamDostupPoli->currentRow();
    if (i < 0) {
        Informace(QStringLiteral("Není vybrané žádné dostupné pole."));
        return;
    }
    SeznamExportPoli->addItem(SeznamDostupPoli->item(i)->text());
    delete SeznamDostupPoli->takeItem(i);
    if (SeznamDostupPoli->count() > 0) SeznamDostupPoli->setCurrentRow(std::min(i, SeznamDostupPoli->count() - 1));
    StavyTlacitek();
}

void TExportDatabaze::Tl_UbratPoleClick() {
    const int i = SeznamExportPoli->currentRow();
    if (i < 0) {
        Informace(QStringLiteral("Není vybrané žádné exportované pole."));
        return;
    }
    const QString text = SeznamExportPoli->item(i)->text();
    if (text != PrazdnePoleText()) SeznamDostupPoli->addItem(text);
    delete SeznamExportPoli->takeItem(i);
    if (SeznamExportPoli->count() > 0) SeznamExportPoli->setCurrentRow(std::min(i, SeznamExportPoli->count() - 1));
    StavyTlacitek();
}

void TExportDatabaze::Tl_VlozitPrazdnePoleClick() {
    SeznamExportPoli->addItem(PrazdnePoleText());
    SeznamExportPoli->setCurrentRow(SeznamExportPoli->count() - 1);
    StavyTlacitek();
}

void TExportDatabaze::Tl_PridatVsechnaPoleClick() {
    SeznamDostupPoli->clear();
    SeznamExportPoli->clear();
    NaplnitNazvy(SeznamExportPoli);
    if (SeznamExportPoli->count() > 0) SeznamExportPoli->setCurrentRow(0);
    StavyTlacitek();
}

void TExportDatabaze::Tl_OdebratVsechnaPoleClick() {
    SeznamDostupPoli->clear();
    SeznamExportPoli->clear();
    NaplnitNazvy(SeznamDostupPoli);
    if (SeznamDostupPoli->count() > 0) SeznamDostupPoli->setCurrentRow(0);
    StavyTlacitek();
}

void TExportDatabaze::Tl_PoleNahoruClick() {
    const int i = SeznamExportPoli->currentRow();
    if (i > 0) {
        SeznamExportPoli->insertItem(i - 1, SeznamExportPoli->takeItem(i));
        SeznamExportPoli->setCurrentRow(i - 1);
    }
    StavyTlacitek();
}

void TExportDatabaze::Tl_PoleDoluClick() {
    const int i = SeznamExportPoli->currentRow();
    if (i >= 0 && i + 1 < SeznamExportPoli->count()) {
        SeznamExportPoli->insertItem(i + 1, SeznamExportPoli->takeItem(i));
        SeznamExportPoli->setCurrentRow(i + 1);
    }
    StavyTlacitek();
}

void TExportDatabaze::Tl_ExportClick() {
    if (SeznamExportPoli->count() == 0) {
        Informace(QStringLiteral("Není vybráno ani jedno pole."));
        return;
    }
    ZadaniExportu zadani;
    for (int i = 0; i < SeznamExportPoli->count(); ++i) {
        std::string bajty;
        NaBajty(SeznamExportPoli->item(i)->text(), bajty);  // the names came from the table
        zadani.polozky.push_back(bajty);
    }
    ExportovaneSloupce = tabulon::ExportovaneSloupce(dokument_.Data(), zadani.polozky);

    QStringList filtr;
    for (const TypExportu& typ : kTypyExportu)
        filtr << QString::fromUtf8(typ.popis) + QStringLiteral(" (*") + QString::fromUtf8(typ.pripona) +
                     QStringLiteral(")|*") + QString::fromUtf8(typ.pripona);
    int typ = 1;
    ZadostSouboru zadost;
    zadost.ulozit = true;
    zadost.titulek = kTitulekUlozeni;
    zadost.filtr = FiltrQt(filtr.join(QLatin1Char('|')));
    zadost.pocatecni = PocatecniCesta(pohled_.CestaDokumentu(), QFileInfo(pohled_.CestaDokumentu()).completeBaseName());
    zadost.potvrditPrepsani = false;
    zadost.zvolenyFiltr = &typ;
    const QString zvolena = Dialogy().Soubor(this, zadost);
    if (zvolena.isEmpty()) return;
    typ = std::clamp(typ, 1, 5);
    const auto druh = static_cast<DruhExportu>(typ);
    const QString cesta = QString::fromStdString(
        DoplnitPriponu(zvolena.toStdString(), kTypyExportu[typ - 1].pripona));
    zadani.sloupce = ExportovaneSloupce;
    if (QFileInfo::exists(cesta) &&
        Dotaz(kTitulekUlozeni, QStringLiteral("Soubor \"%1\" již existuje. Chcete jej přepsat?").arg(cesta), DruhDotazu::AnoNeVarovani) == Odpoved::Ne)
        return;
    if (OddelovacExportu(druh) != 0)
        zadani.uvozovky =
            Dotaz(QStringLiteral("Export do CSV"), QStringLiteral("Chcete výrazy uzavřít uvozovkami?"), DruhDotazu::AnoNe) == Odpoved::Ano;
    OddelovacVHodnote nalez;
    try {
        pohled_.DlouhaOperace([&](const Prubeh& prubeh) {
            // A filter exports the records it shows.
            nalez = tabulon::Exportovat(dokument_.ZobrazenaData(), zadani, druh, NaCestu(cesta), TABULON_WEB, prubeh);
        });
    } catch (const ChybaXml& e) {
        // A failed XML export says why and is not reported as done.
        Informace(QString::fromUtf8(kZpravaXml) + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
        return;
    }
    // Under a filter the message says how many of the records went.
    const std::size_t n = dokument_.PocetZobrazenych();
    Informace(dokument_.Filtrovano()
                  ? QString::fromUtf8(kZpravaHotovo) + QStringLiteral("\r\n") +
                        TvarPoctu(n, QStringLiteral("Exportován %1 zobrazený záznam."), QStringLiteral("Exportovány %1 zobrazené záznamy."),
                                  QStringLiteral("Exportováno %1 zobrazených záznamů."))
                            .arg(TextPoctu(n))
                  : QString::fromUtf8(kZpravaHotovo));
    if (nalez.zaznam != 0)
        Varovani(QString(), QString::fromStdString(ZpravaOddelovace(zadani, nalez, OddelovacExportu(druh))));
}

void TExportDatabaze::Tl_StornoClick() { reject(); }

} // namespace tabulon
