#include "ExportDatabaze_f.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "Dialogy.h"
#include "Pohled.h"
#include "dokument.h"
#include "Prevod.h"
#include "Zpravy.h"
#include "export.h"
#include "sestaveni.h"

namespace tabulon {

namespace {

const QString kTitulekUlozeni = QStringLiteral("Exportovat databázi do souboru ...");

template <class T>
T* Prvek(T* w, const char* jmeno, int x, int y, int sirka, int vyska) {
    w->setObjectName(QString::fromLatin1(jmeno));
    w->setGeometry(x, y, sirka, vyska);
    return w;
}

QString PrazdnePoleText() { return NaText(PrazdnePole()); }

} // namespace

TExportDatabaze::TExportDatabaze(const Dokument& dokument, Pohled& pohled)
    : QDialog(pohled.Okno()), dokument_(dokument), pohled_(pohled) {
    setObjectName(QStringLiteral("TExportDatabaze"));
    setWindowTitle(QStringLiteral("Export databáze"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(555, 517);

    La_DostupnaPole = Prvek(new QLabel(QStringLiteral("Dostupná pole"), this), "La_DostupnaPole", 8, 8, 200, 16);
    SeznamDostupPoli = Prvek(new QListWidget(this), "SeznamDostupPoli", 8, 24, 225, 425);
    La_DostupnaPole->setBuddy(SeznamDostupPoli);
    Tl_PridatPole = Prvek(new QPushButton(QStringLiteral(">"), this), "Tl_PridatPole", 240, 96, 75, 25);
    Tl_UbratPole = Prvek(new QPushButton(QStringLiteral("<"), this), "Tl_UbratPole", 240, 128, 75, 25);
    Tl_VlozitPrazdnePole =
        Prvek(new QPushButton(QStringLiteral("Nové pole"), this), "Tl_VlozitPrazdnePole", 240, 160, 75, 25);
    Tl_PridatVsechnaPole = Prvek(new QPushButton(QStringLiteral(">>"), this), "Tl_PridatVsechnaPole", 240, 312, 75, 25);
    Tl_OdebratVsechnaPole =
        Prvek(new QPushButton(QStringLiteral("<<"), this), "Tl_OdebratVsechnaPole", 240, 344, 75, 25);
    La_ExportovanaPole =
        Prvek(new QLabel(QStringLiteral("Exportovaná pole"), this), "La_ExportovanaPole", 322, 8, 150, 16);
    SeznamExportPoli = Prvek(new QListWidget(this), "SeznamExportPoli", 322, 24, 225, 425);
    La_ExportovanaPole->setBuddy(SeznamExportPoli);
    Tl_PoleNahoru = Prvek(new QToolButton(this), "Tl_PoleNahoru", 505, 2, 20, 20);
    Tl_PoleNahoru->setArrowType(Qt::UpArrow);
    Tl_PoleNahoru->setAccessibleName(QStringLiteral("Pole nahoru"));
    Tl_PoleDolu = Prvek(new QToolButton(this), "Tl_PoleDolu", 527, 2, 20, 20);
    Tl_PoleDolu->setArrowType(Qt::DownArrow);
    Tl_PoleDolu->setAccessibleName(QStringLiteral("Pole dolů"));
    Bevel1 = Prvek(new QFrame(this), "Bevel1", 8, 464, 539, 2);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Raised);
    Tl_Export = Prvek(new QPushButton(QStringLiteral("Export"), this), "Tl_Export", 392, 480, 75, 25);
    Tl_Storno = Prvek(new QPushButton(QStringLiteral("Storno"), this), "Tl_Storno", 472, 480, 75, 25);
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
    // FormShow; the buttons stay enabled until the first click.
    SeznamDostupPoli->setFocus();
    if (SeznamDostupPoli->count() > 0) SeznamDostupPoli->setCurrentRow(0);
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
    const QString cesta = QString::fromStdString(
        DoplnitPriponu(zvolena.toStdString(), kTypyExportu[typ - 1].pripona));
    zadani.sloupce = ExportovaneSloupce;
    if (QFileInfo::exists(cesta) &&
        Dotaz(kTitulekUlozeni, QStringLiteral("Soubor \"%1\" již existuje. Chcete jej přepsat?").arg(cesta), 2) == kNe)
        return;
    if (typ >= 2 && typ <= 4)
        zadani.uvozovky =
            Dotaz(QStringLiteral("Export do CSV"), QStringLiteral("Chcete výrazy uzavřít uvozovkami?"), 1) == kAno;
    OddelovacVHodnote nalez;
    try {
        pohled_.DlouhaOperace([&](const Prubeh& prubeh) {
            nalez = tabulon::Exportovat(dokument_.Data(), zadani, typ, NaCestu(cesta), TABULON_WEB, prubeh);
        });
    } catch (const ChybaXml& e) {
        // A failed XML export says why and is not reported as done.
        Informace(QString::fromUtf8(kZpravaXml) + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
        return;
    }
    Informace(QString::fromUtf8(kZpravaHotovo));
    if (nalez.zaznam != 0) {
        static const char kOddelovace[] = {';', '|', '\t'};
        Varovani(QString(), QString::fromStdString(ZpravaOddelovace(zadani, nalez, kOddelovace[typ - 2])));
    }
}

void TExportDatabaze::Tl_StornoClick() { reject(); }

} // namespace tabulon
