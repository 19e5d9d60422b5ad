#include "HlavniFR_f.h"

#include <QApplication>
#include <QCheckBox>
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
    setFixedSize(402, 282);
    auto prvek = [](auto* w, const char* jmeno, int x, int y, int sirka, int vyska) {
        w->setObjectName(QString::fromLatin1(jmeno));
        w->setGeometry(x, y, sirka, vyska);
        return w;
    };
    Tl_Nahled = prvek(new QPushButton(QStringLiteral("Náhled"), this), "Tl_Nahled", 8, 244, 88, 27);
    Tl_Tisk = prvek(new QPushButton(QStringLiteral("Tisk"), this), "Tl_Tisk", 102, 244, 88, 27);
    Tl_ExportPDF = prvek(new QPushButton(QStringLiteral("Export PDF"), this), "Tl_ExportPDF", 196, 244, 100, 27);
    Tl_Storno = prvek(new QPushButton(QStringLiteral("Storno"), this), "Tl_Storno", 306, 244, 88, 27);
    Ram_Nastaveni = prvek(new QGroupBox(QStringLiteral("Nastavení tisku"), this), "Ram_Nastaveni", 8, 8, 386, 226);
    QWidget* r = Ram_Nastaveni;
    La_Font = prvek(new QLabel(QStringLiteral("Písmo"), r), "La_Font", 16, 22, 193, 16);
    NastavenePismo = prvek(new QPushButton(r), "NastavenePismo", 16, 40, 193, 33);
    NastavenePismo->setAccessibleName(QStringLiteral("Písmo"));
    NastavenePismo->setFont(VychoziPismo());
    ChBox_TisknoutNadpis = prvek(new QCheckBox(QStringLiteral("Tisknout nadpis"), r), "ChBox_TisknoutNadpis", 218, 36, 164, 20);
    ChBox_NadpisTucne = prvek(new QCheckBox(QStringLiteral("Nadpis tučným písmem"), r), "ChBox_NadpisTucne", 218, 58, 164, 20);
    La_TextNadpisu = prvek(new QLabel(QStringLiteral("Text nadpisu"), r), "La_TextNadpisu", 16, 86, 200, 16);
    Ed_Nadpis = prvek(new QLineEdit(r), "Ed_Nadpis", 16, 104, 353, 22);
    ChBox_TisknoutZapati = prvek(new QCheckBox(QStringLiteral("Tisknout zápatí"), r), "ChBox_TisknoutZapati", 16, 140, 200, 20);
    ChBox_MezeraZaOdstavcem =
        prvek(new QCheckBox(QStringLiteral("Mezera za odstavcem"), r), "ChBox_MezeraZaOdstavcem", 16, 166, 200, 20);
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
