#include "HledaciDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "Nastaveni.h"
#include "Prace.h"
#include "Prevod.h"
#include "Velikost.h"
#include "Zpravy.h"
#include "dokument.h"
#include "hledani.h"
#include "ini.h"
#include "kodovani.h"

namespace tabulon {

bool HledatVyraz(const Dokument& dokument, Pohled& pohled, const StavHledani& hledani, int od) {
    std::size_t nalezeno;
    {
        const KurzorCekani kurzor;
        const Hledac hledac(hledani.vyraz, hledani.celeVyrazy);
        const auto c = static_cast<std::size_t>(std::max(hledani.sloupec, 0));
        auto r = static_cast<std::size_t>(std::max(od, 1));
        // A filter: only the records it shows.
        while ((nalezeno = NajitRadek(dokument.Data(), hledac, c, r)) != 0 && dokument.PoziceRadku(nalezeno) == Dokument::kNeni)
            r = nalezeno + 1;
    }
    // The rows walked over are not shown one by one: the view moves once, to the record found
    // or to the last one.
    const std::size_t posledni = dokument.PocetZobrazenych() ? dokument.ZobrazenyRadek(dokument.PocetZobrazenych() - 1) : 1;
    pohled.NastavitAktualniRadek(static_cast<int>(nalezeno ? nalezeno : posledni));
    return nalezeno != 0;
}

HledaciDialog::HledaciDialog(const Dokument& dokument, Pohled& pohled, Nastaveni& nastaveni, const char* jmeno,
                             const QString& titulek, int sirka, int vyska)
    : QDialog(pohled.Okno()), dokument_(dokument), pohled_(pohled), nastaveni_(nastaveni) {
    setObjectName(QString::fromLatin1(jmeno));
    setWindowTitle(titulek);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    La_Sloupec = new QLabel(QStringLiteral("Kde hledat"), this);
    La_Sloupec->setObjectName(QStringLiteral("La_Sloupec"));
    Sloupec = new QComboBox(this);
    Sloupec->setObjectName(QStringLiteral("Sloupec"));
    Sloupec->setMinimumWidth(232);
    La_Sloupec->setBuddy(Sloupec);
    La_Retezec = new QLabel(QStringLiteral("Co hledat"), this);
    La_Retezec->setObjectName(QStringLiteral("La_Retezec"));
    Retezec = new QComboBox(this);
    Retezec->setObjectName(QStringLiteral("Retezec"));
    Retezec->setEditable(true);
    Retezec->setInsertPolicy(QComboBox::NoInsert);
    Retezec->setMaxCount(static_cast<int>(kPocetHistorie));
    Retezec->setMinimumWidth(232);
    La_Retezec->setBuddy(Retezec);
    // Boxes on the left, the buttons in a column on the right, from the first box down.
    mrizka_ = new QGridLayout(this);
    mrizka_->setContentsMargins(8, 6, 8, 8);
    mrizka_->setHorizontalSpacing(8);
    mrizka_->setVerticalSpacing(2);
    mrizka_->addWidget(La_Sloupec, 0, 0);
    mrizka_->addWidget(Sloupec, 1, 0);
    mrizka_->addWidget(La_Retezec, 2, 0);
    mrizka_->addWidget(Retezec, 3, 0);
    tlacitka_ = new QVBoxLayout;
    tlacitka_->setSpacing(7);
    popsana_ = QSize(sirka, vyska);
    CeleVyrazy = new QCheckBox(QStringLiteral("Pouze celé výrazy"), this);
    CeleVyrazy->setObjectName(QStringLiteral("CeleVyrazy"));

    // FormCreate: the history, the fields, the current field preselected.
    for (const std::string& h : NacistHledani(nastaveni_.Nacist()))
        Retezec->addItem(NaText(h));
    Retezec->setCurrentIndex(-1);
    Retezec->setEditText(QString());
    const Tabulka& t = dokument_.Data();
    for (std::size_t c = 1; c < t.PocetSloupcu(); ++c) Sloupec->addItem(NaText(t.Pole(c, 0)));
    int vybrana = 0;
    const auto aktualni = t.Pole(static_cast<std::size_t>(pohled_.AktualniSloupec()), 0);
    for (std::size_t c = 1; c < t.PocetSloupcu(); ++c)
        if (cp1250::StejneBezVelikosti(t.Pole(c, 0), aktualni)) {
            vybrana = static_cast<int>(c) - 1;
            break;
        }
    if (Sloupec->count() > 0) Sloupec->setCurrentIndex(vybrana);

    connect(Retezec, &QComboBox::editTextChanged, this, [this] { RetezecChange(); });
    // Choosing an entry is a change even when it repeats the text.
    connect(Retezec, &QComboBox::activated, this, [this] { RetezecChange(); });
    // The box, not its line, holds the focus and gets its loss.
    Retezec->installEventFilter(this);
}

bool HledaciDialog::eventFilter(QObject* objekt, QEvent* udalost) {
    // RetezecExit: a text used is a text remembered. Its own list opening is no exit.
    if (objekt == Retezec && udalost->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(udalost)->reason() != Qt::PopupFocusReason && !Retezec->currentText().isEmpty())
        PridatDoSeznamu(Retezec->currentText());
    return QDialog::eventFilter(objekt, udalost);
}

QStringList HledaciDialog::Seznam() const {
    QStringList s;
    for (int i = 0; i < Retezec->count(); ++i) s << Retezec->itemText(i);
    return s;
}

SeznamHledani HledaciDialog::SeznamBajtu() const {
    // The entries came from the settings file or passed NaBajty: they always convert back.
    SeznamHledani seznam;
    std::string bajty;
    for (int i = 0; i < Retezec->count(); ++i) {
        NaBajty(Retezec->itemText(i), bajty);
        seznam.push_back(bajty);
    }
    return seznam;
}

void HledaciDialog::PridatDoSeznamu(const QString& text) {
    SeznamHledani seznam = SeznamBajtu();
    std::string bajty;
    if (!NaBajty(text, bajty)) return;  // the search itself says so
    tabulon::PridatDoSeznamu(seznam, bajty);
    const QSignalBlocker blok(Retezec);
    Retezec->clear();
    for (const std::string& s : seznam) Retezec->addItem(NaText(s));
    Retezec->setCurrentIndex(0);
}

bool HledaciDialog::TextHledani(std::string& bajty) const {
    QString chybne;
    if (NaBajty(Retezec->currentText(), bajty, &chybne)) return true;
    InformaceTitulek(QStringLiteral("Upozornění"), TextNepodporovanychZnaku(chybne));
    return false;
}

void HledaciDialog::showEvent(QShowEvent* udalost) {
    QDialog::showEvent(udalost);
    NaStredObrazovky(this);
}

void HledaciDialog::Dokoncit(int radkuTlacitek) {
    mrizka_->addLayout(tlacitka_, 1, 1, radkuTlacitek, 1, Qt::AlignTop);
    mrizka_->setRowStretch(mrizka_->rowCount(), 1);
    PevnaVelikost(this, popsana_);
}

int HledaciDialog::VybranySloupec() const { return Sloupec->currentIndex() + 1; }

void HledaciDialog::done(int vysledek) {
    // FormClose: an empty history leaves the settings file alone; a failed write is reported
    // and the dialog still closes.
    const SeznamHledani seznam = SeznamBajtu();
    if (!seznam.empty()) {
        ProvestAHlasit([this, &seznam] { nastaveni_.Zmenit([&seznam](IniSoubor& ini) { ZapsatHledani(seznam, ini); }); });
    }
    QDialog::done(vysledek);
}

} // namespace tabulon
