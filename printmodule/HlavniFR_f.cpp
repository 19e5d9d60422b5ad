#include "HlavniFR_f.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "Dialogy.h"
#include "JmenoUzivatele.h"
#include "Nahled.h"
#include "Prevod.h"
#include "Rozvrzeni.h"
#include "SestavaTisku.h"
#include "Velikost.h"
#include "Zpravy.h"

namespace tabulon::tiskon {

QStringList SeznamRadku;
std::string NadpisTisku;

namespace {

QIcon IkonaFormulare() {
    QPixmap obrazek(32, 32);
    obrazek.fill(Qt::transparent);
    QPainter p(&obrazek);
    p.setPen(QColor(3, 63, 113));
    p.setBrush(Qt::white);
    p.drawRect(6, 2, 20, 27);
    for (int y = 8; y <= 22; y += 4) p.drawLine(10, y, 22, y);
    return QIcon(obrazek);
}

} // namespace

THlavniFR::THlavniFR(QWidget* rodic) : QDialog(rodic) {
    setObjectName(QStringLiteral("THlavniFR"));
    setWindowTitle(QStringLiteral("Tiskový modul"));
    setWindowIcon(IkonaFormulare());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto prvek = [](auto* w, const char* jmeno) {
        w->setObjectName(QString::fromLatin1(jmeno));
        return w;
    };
    Tl_Nahled = prvek(new QPushButton(QStringLiteral("Náhled"), this), "Tl_Nahled");
    Tl_Tisk = prvek(new QPushButton(QStringLiteral("Tisk"), this), "Tl_Tisk");
    Tl_ExportPDF = prvek(new QPushButton(QStringLiteral("Export PDF"), this), "Tl_ExportPDF");
    Tl_Storno = prvek(new QPushButton(QStringLiteral("Storno"), this), "Tl_Storno");
    for (QPushButton* t : {Tl_Nahled, Tl_Tisk, Tl_Storno}) VelikostTlacitka(t, 88, 27);
    VelikostTlacitka(Tl_ExportPDF, 100, 27);
    Ram_Nastaveni = prvek(new QGroupBox(QStringLiteral("Nastavení tisku"), this), "Ram_Nastaveni");
    QWidget* r = Ram_Nastaveni;
    La_Font = prvek(new QLabel(QStringLiteral("Písmo"), r), "La_Font");
    NastavenePismo = prvek(new QPushButton(r), "NastavenePismo");
    NastavenePismo->setAccessibleName(QStringLiteral("Písmo"));
    NastavenePismo->setFont(VychoziPismo());
    NastavenePismo->setMinimumSize(193, 33);
    ChBox_TisknoutNadpis = prvek(new QCheckBox(QStringLiteral("Tisknout nadpis"), r), "ChBox_TisknoutNadpis");
    ChBox_NadpisTucne = prvek(new QCheckBox(QStringLiteral("Nadpis tučným písmem"), r), "ChBox_NadpisTucne");
    La_TextNadpisu = prvek(new QLabel(QStringLiteral("Text nadpisu"), r), "La_TextNadpisu");
    Ed_Nadpis = prvek(new QLineEdit(r), "Ed_Nadpis");
    Ed_Nadpis->setMinimumWidth(353);
    ChBox_TisknoutZapati = prvek(new QCheckBox(QStringLiteral("Tisknout zápatí"), r), "ChBox_TisknoutZapati");
    ChBox_MezeraZaOdstavcem = prvek(new QCheckBox(QStringLiteral("Mezera za odstavcem"), r), "ChBox_MezeraZaOdstavcem");

    // The settings in their frame: the font with the heading switches beside it, the heading,
    // the footer and gap switches; the four buttons in a row below.
    auto* ram = new QGridLayout(Ram_Nastaveni);
    ram->setContentsMargins(8, 4, 8, 8);
    ram->setHorizontalSpacing(9);
    ram->setVerticalSpacing(2);
    ram->addWidget(La_Font, 0, 0);
    ram->addWidget(NastavenePismo, 1, 0);
    auto* nadpis = new QVBoxLayout;
    nadpis->setSpacing(2);
    nadpis->addWidget(ChBox_TisknoutNadpis);
    nadpis->addWidget(ChBox_NadpisTucne);
    ram->addLayout(nadpis, 0, 1, 2, 1, Qt::AlignBottom);
    ram->setRowMinimumHeight(2, 10);
    ram->addWidget(La_TextNadpisu, 3, 0, 1, 2);
    ram->addWidget(Ed_Nadpis, 4, 0, 1, 2);
    ram->setRowMinimumHeight(5, 12);
    ram->addWidget(ChBox_TisknoutZapati, 6, 0, 1, 2);
    ram->addWidget(ChBox_MezeraZaOdstavcem, 7, 0, 1, 2);
    ram->setRowStretch(8, 1);
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(8, 8, 8, 11);
    svisle->setSpacing(10);
    svisle->addWidget(Ram_Nastaveni, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->setSpacing(6);
    tlacitka->addWidget(Tl_Nahled);
    tlacitka->addWidget(Tl_Tisk);
    tlacitka->addWidget(Tl_ExportPDF);
    tlacitka->addStretch();
    tlacitka->addWidget(Tl_Storno);
    svisle->addLayout(tlacitka);
    PevnaVelikost(this, QSize(402, 282));
    ChBox_TisknoutNadpis->setChecked(true);
    ChBox_NadpisTucne->setChecked(true);
    ChBox_TisknoutZapati->setChecked(true);
    La_Font->setBuddy(NastavenePismo);
    La_TextNadpisu->setBuddy(Ed_Nadpis);

    QWidget* poradi[] = {Tl_Nahled, Tl_Tisk, Tl_ExportPDF, Tl_Storno, NastavenePismo, ChBox_TisknoutNadpis,
                         ChBox_NadpisTucne, Ed_Nadpis, ChBox_TisknoutZapati, ChBox_MezeraZaOdstavcem};
    for (std::size_t i = 0; i + 1 < std::size(poradi); ++i) setTabOrder(poradi[i], poradi[i + 1]);

    connect(NastavenePismo, &QPushButton::clicked, this, [this] { Spustit(&THlavniFR::NastavenePismoClick); });
    connect(Tl_Nahled, &QPushButton::clicked, this, [this] { Spustit(&THlavniFR::Tl_NahledClick); });
    connect(Tl_Tisk, &QPushButton::clicked, this, [this] { Spustit(&THlavniFR::Tl_TiskClick); });
    connect(Tl_ExportPDF, &QPushButton::clicked, this, [this] { Spustit(&THlavniFR::Tl_ExportPDFClick); });
    connect(Tl_Storno, &QPushButton::clicked, this, &THlavniFR::Tl_StornoClick);

    VytvoritSestavu(frxReport1);
    frxReport1.hodnota = [this](const QString& promenna, int zaznam) { return frxReport1GetValue(promenna, zaznam); };
    FormCreate();
}

void THlavniFR::FormCreate() {
    NastavenePismo->setText(NastavenePismo->font().family());
    NadpisTisku = NazevZCesty(NadpisTisku);
    frxPDFExport1.titulek = NaText(NadpisTisku);
    frxPDFExport1.autor = JmenoUzivatele();
    frxPDFExport1.predmet = QStringLiteral("FastReport PDF export");
}

void THlavniFR::Spustit(void (THlavniFR::*prikaz)()) {
    ProvestAHlasit([this, prikaz] { (this->*prikaz)(); });
}

void THlavniFR::NastavenePismoClick() {
    if (const auto pismo = Dialogy().Pismo(this, NastavenePismo->font())) {
        // The engine sizes fonts in report units; keep the chosen size in points.
        QFont vybrane = *pismo;
        if (vybrane.pointSizeF() > 0) vybrane.setPixelSize(qRound(vybrane.pointSizeF() * 96.0 / 72.0));
        vybrane.setHintingPreference(QFont::PreferNoHinting);
        NastavenePismo->setFont(vybrane);
        NastavenePismo->setText(vybrane.family());
    }
}

QVariant THlavniFR::frxReport1GetValue(const QString& promenna, int zaznam) const {
    if (promenna.compare(QLatin1String("element"), Qt::CaseInsensitive) != 0) return {};
    if (zaznam < 0 || zaznam >= SeznamRadku.size()) return QString();
    return SeznamRadku.at(zaznam);
}

void THlavniFR::NastavitSestavu() {
    NastavenePismo->setText(NastavenePismo->font().family());
    VolbyTisku volby;
    volby.pismo = NastavenePismo->font();
    volby.nadpisTucne = ChBox_NadpisTucne->isChecked();
    volby.nadpis = Ed_Nadpis->text();
    volby.mezeraZaOdstavcem = ChBox_MezeraZaOdstavcem->isChecked();
    volby.tisknoutNadpis = ChBox_TisknoutNadpis->isChecked();
    volby.tisknoutZapati = ChBox_TisknoutZapati->isChecked();
    tiskon::NastavitSestavu(frxReport1, volby);
    if (auto* zdroj = frxReport1.NajitZdroj(QString::fromLatin1(kZdrojDat)))
        zdroj->pocet = static_cast<int>(SeznamRadku.size());
}

void THlavniFR::Tl_NahledClick() {
    NastavitSestavu();
    report::Nahled nahled(frxReport1, frxPDFExport1, NaText(NadpisTisku), this);
    Dialogy().Spustit(nahled);
}

void THlavniFR::Tl_TiskClick() {
    NastavitSestavu();
    report::TisknoutSDialogem(report::Pripravit(frxReport1), frxPDFExport1.titulek, this);
}

void THlavniFR::Tl_ExportPDFClick() {
    QWidget* ovladani[] = {Tl_Nahled, Tl_ExportPDF, Tl_Tisk, Ram_Nastaveni};
    for (QWidget* w : ovladani) w->setEnabled(false);
    // Enabled again on every way out, a failed export included.
    struct Povolit {
        QWidget* const* w;
        ~Povolit() {
            for (int i = 0; i < 4; ++i) w[i]->setEnabled(true);
        }
    } povolit{ovladani};
    NastavitSestavu();
    const report::PripravenaSestava pripravena = report::Pripravit(frxReport1);
    ZadostSouboru zadost;
    zadost.ulozit = true;
    zadost.titulek = QStringLiteral("Export PDF");
    zadost.filtr = QStringLiteral("Soubor PDF (*.pdf)");
    zadost.vychoziPripona = QStringLiteral("pdf");
    zadost.pocatecni = NaText(NadpisTisku) + QStringLiteral(".pdf");
    zadost.potvrditPrepsani = true;
    const QString cesta = Dialogy().Soubor(this, zadost);
    if (cesta.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Kurzor {
        ~Kurzor() { QApplication::restoreOverrideCursor(); }
    } kurzor;
    report::ExportovatPdf(pripravena, cesta, frxPDFExport1);
}

void THlavniFR::Tl_StornoClick() { reject(); }

} // namespace tabulon::tiskon
