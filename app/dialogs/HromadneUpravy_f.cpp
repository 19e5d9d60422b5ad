#include "HromadneUpravy_f.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <utility>

#include "ModelTabulky.h"
#include "Pohled.h"
#include "Prevod.h"
#include "dokument.h"
#include "Zpravy.h"
#include "kodovani.h"
#include "upravy.h"

namespace tabulon {

namespace {

template <class T>
T* Prvek(T* w, const char* jmeno, int x, int y, int sirka, int vyska) {
    w->setObjectName(QString::fromLatin1(jmeno));
    w->setGeometry(x, y, sirka, vyska);
    return w;
}

QLabel* Popis(QWidget* rodic, const char* jmeno, const QString& text, int x, int y, int sirka = 320) {
    auto* l = Prvek(new QLabel(text, rodic), jmeno, x, y, sirka, 16);
    l->setWordWrap(true);
    return l;
}

QRadioButton* Volba(QWidget* rodic, const char* jmeno, const QString& text, int x, int y) {
    return Prvek(new QRadioButton(text, rodic), jmeno, x, y, 300, 19);
}

} // namespace

THromadneUpravy::THromadneUpravy(Dokument& dokument, Pohled& pohled)
    : QDialog(pohled.Okno()), dokument_(dokument), pohled_(pohled) {
    setObjectName(QStringLiteral("THromadneUpravy"));
    setWindowTitle(QStringLiteral("Hromadné úpravy"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(371, 381);

    La_Sloupec = Popis(this, "La_Sloupec", QStringLiteral("Kde úpravy provádět"), 8, 8);
    Sloupec = Prvek(new QComboBox(this), "Sloupec", 8, 24, 355, 21);
    La_Sloupec->setBuddy(Sloupec);
    PageControl1 = Prvek(new QTabWidget(this), "PageControl1", 8, 56, 355, 280);
    Tl_Ok = Prvek(new QPushButton(QStringLiteral("Ok"), this), "Tl_Ok", 208, 348, 75, 25);
    Tl_Storno = Prvek(new QPushButton(QStringLiteral("Storno"), this), "Tl_Storno", 288, 348, 75, 25);

    auto stranka = [this](const char* jmeno, const QString& titulek) {
        auto* s = new QWidget;
        s->setObjectName(QString::fromLatin1(jmeno));
        PageControl1->addTab(s, titulek);
        return s;
    };
    auto skupina = [](QWidget* rodic, const QString& titulek, int y, int vyska) {
        auto* g = new QGroupBox(titulek, rodic);
        g->setGeometry(8, y, 330, vyska);
        return g;
    };

    // 0 "Smazat"
    QWidget* s1 = stranka("TabSheet1", QStringLiteral("Smazat"));
    Popis(s1, "La_Navod1", QStringLiteral("Funkce smaže zadaný počet znaků"), 8, 8);
    Popis(s1, "La_PocetZnaku", QStringLiteral("Počet znaků"), 8, 32);
    PocetZnakuPosuv1 = ParCisla(s1, PocetZnaku, "PocetZnaku", "PocetZnakuPosuv1", 8, 48, 1, 100, 1);
    QGroupBox* g1 = skupina(s1, QString(), 80, 120);
    Zepredu1 = Volba(g1, "Zepredu1", QStringLiteral("Zepředu"), 8, 8);
    Zezadu1 = Volba(g1, "Zezadu1", QStringLiteral("Zezadu"), 8, 28);
    Pozice1 = Volba(g1, "Pozice1", QStringLiteral("Od pozice (zadat)"), 8, 48);
    PresnaPozicePosuv1 = ParCisla(g1, PresnaPozice1, "PresnaPozice1", "PresnaPozicePosuv1", 24, 72, 1, 100, 1);

    // 1 "Zkrátit"
    QWidget* s2 = stranka("TabSheet2", QStringLiteral("Zkrátit"));
    Popis(s2, "La_Navod2", QStringLiteral("Funkce zkrátí text pole na zadanou délku"), 8, 8);
    Popis(s2, "La_Delka", QStringLiteral("Délka (počet znaků výrazu)"), 8, 32);
    PocetZnakuRetezce1 = ParCisla(s2, Delka, "Delka", "PocetZnakuRetezce1", 8, 48, 0, 1000, 1);
    QGroupBox* g2 = skupina(s2, QString(), 80, 60);
    Zezadu2 = Volba(g2, "Zezadu2", QStringLiteral("Ponechat přední část textu, smazat zadní část"), 8, 8);
    Zepredu2 = Volba(g2, "Zepredu2", QStringLiteral("Ponechat zadní část textu, smazat přední část"), 8, 30);

    // 2 "Vložit"
    QWidget* s3 = stranka("TabSheet3", QStringLiteral("Vložit"));
    Popis(s3, "La_Navod3",
          QStringLiteral("Funkce vloží zadaný výraz na začátek pole, na konec pole nebo na určenou pozici"), 8, 8)
        ->setFixedHeight(30);
    Popis(s3, "La_PridatRetezec", QStringLiteral("Výraz"), 8, 44);
    PridatRetezec = Prvek(new QLineEdit(s3), "PridatRetezec", 8, 60, 330, 21);
    QGroupBox* g3 = skupina(s3, QStringLiteral("Připojit"), 92, 120);
    Zepredu3 = Volba(g3, "Zepredu3", QStringLiteral("Zepředu"), 8, 18);
    Zezadu3 = Volba(g3, "Zezadu3", QStringLiteral("Na konec"), 8, 38);
    Pozice3 = Volba(g3, "Pozice3", QStringLiteral("Od pozice (zadat)"), 8, 58);
    PresnaPozicePosuv3 = ParCisla(g3, PresnaPozice3, "PresnaPozice3", "PresnaPozicePosuv3", 24, 82, 1, 100, 1);

    // 3 "Zkopírovat"
    QWidget* s4 = stranka("TabSheet4", QStringLiteral("Zkopírovat"));
    Popis(s4, "La_Navod4", QStringLiteral("Funkce připojí výraz z vybraného pole"), 8, 8);
    Popis(s4, "La_Zdroj", QStringLiteral("Zdroj řetězce"), 8, 32);
    ZdrojSloupec = Prvek(new QComboBox(s4), "ZdrojSloupec", 8, 48, 330, 21);

    // 4 "Automatické číslo"
    QWidget* s5 = stranka("TabSheet5", QStringLiteral("Automatické číslo"));
    Popis(s5, "La_Prefix", QStringLiteral("Prefix"), 8, 8);
    Ed_Prefix = Prvek(new QLineEdit(s5), "Ed_Prefix", 8, 24, 120, 21);
    Popis(s5, "La_PocetGenerovanychZnaku", QStringLiteral("Počet znaků automaticky generované části"), 8, 56);
    UpDown_PocetGenerovanychZnaku = ParCisla(s5, Ed_PocetGenerovanychZnaku, "Ed_PocetGenerovanychZnaku",
                                             "UpDown_PocetGenerovanychZnaku", 8, 72, 1, 20, 4);
    Popis(s5, "La_ZahajitGenerovani", QStringLiteral("Zahájit generování  od čísla"), 8, 104);
    UpDown_ZahajitGenerovani =
        ParCisla(s5, Ed_ZahajitGenerovani, "Ed_ZahajitGenerovani", "UpDown_ZahajitGenerovani", 8, 120, 0, 100, 1);

    // 5 "AutoIncrement"
    QWidget* s6 = stranka("TabSheet6", QStringLiteral("AutoIncrement"));
    Popis(s6, "La_ZahajitAutoIn", QStringLiteral("Zahájit generování  od čísla"), 8, 8);
    UpDown_ZahajitAutoInc = ParCisla(s6, Ed_ZahajitAutoInc, "Ed_ZahajitAutoInc", "UpDown_ZahajitAutoInc", 8, 24, 0, 100, 1);

    // 6 "Doplnit desetinná čísla"
    QWidget* s7 = stranka("TabSheet7", QStringLiteral("Doplnit desetinná čísla"));
    Popis(s7, "La_Oddel", QStringLiteral("Oddělovač"), 8, 8);
    Ed_Oddelovac = Prvek(new QLineEdit(QStringLiteral(","), s7), "Ed_Oddelovac", 8, 24, 40, 21);
    Ed_Oddelovac->setMaxLength(1);
    Popis(s7, "La_PocetMist", QStringLiteral("Počet míst"), 8, 56);
    UpDown_PocetMist = ParCisla(s7, Ed_PocetMist, "Ed_PocetMist", "UpDown_PocetMist", 8, 72, 0, 20, 2);
    Ed_PocetMist->setMaxLength(2);
    Popis(s7, "La_DoplnitZnak", QStringLiteral("Doplnit znak"), 8, 104);
    Ed_DoplnitZnak = Prvek(new QLineEdit(QStringLiteral("0"), s7), "Ed_DoplnitZnak", 8, 120, 40, 21);
    Ed_DoplnitZnak->setMaxLength(1);
    Ed_DoplnitZnak->installEventFilter(this);

    for (QRadioButton* r : {Zepredu1, Zepredu3}) r->setChecked(true);
    Zezadu2->setChecked(true);
    PresnaPozice1->setEnabled(false);
    PresnaPozicePosuv1->setEnabled(false);
    PresnaPozice3->setEnabled(false);
    PresnaPozicePosuv3->setEnabled(false);

    // Each box is named by the caption above it, as a screen reader should read it.
    const std::pair<const char*, QWidget*> popisky[] = {
        {"La_PocetZnaku", PocetZnaku}, {"La_Delka", Delka}, {"La_PridatRetezec", PridatRetezec},
        {"La_Zdroj", ZdrojSloupec}, {"La_Prefix", Ed_Prefix}, {"La_PocetGenerovanychZnaku", Ed_PocetGenerovanychZnaku},
        {"La_ZahajitGenerovani", Ed_ZahajitGenerovani}, {"La_ZahajitAutoIn", Ed_ZahajitAutoInc},
        {"La_Oddel", Ed_Oddelovac}, {"La_PocetMist", Ed_PocetMist}, {"La_DoplnitZnak", Ed_DoplnitZnak},
    };
    for (const auto& [popisek, prvek] : popisky) findChild<QLabel*>(QString::fromLatin1(popisek))->setBuddy(prvek);

    setTabOrder(Sloupec, Tl_Ok);
    setTabOrder(Tl_Ok, Tl_Storno);
    setTabOrder(Tl_Storno, PageControl1);

    // Enabling "Ok": edits, radio buttons, column choices; switching pages disables it.
    for (QLineEdit* e : {PocetZnaku, PresnaPozice1, Delka, PresnaPozice3, PridatRetezec, Ed_Prefix,
                         Ed_PocetGenerovanychZnaku, Ed_ZahajitGenerovani, Ed_ZahajitAutoInc, Ed_Oddelovac, Ed_PocetMist,
                         Ed_DoplnitZnak})
        connect(e, &QLineEdit::textChanged, this, &THromadneUpravy::PovolitOk);
    for (QComboBox* k : {Sloupec, ZdrojSloupec})
        connect(k, qOverload<int>(&QComboBox::activated), this, &THromadneUpravy::PovolitOk);
    auto pozice = [this](QRadioButton* volba, QLineEdit* box, QSpinBox* posuv) {
        box->setEnabled(volba->isChecked());
        posuv->setEnabled(volba->isChecked());
        if (volba->isChecked() && volba->hasFocus()) box->setFocus();
        PovolitOk();
    };
    for (QRadioButton* r : {Zepredu1, Zezadu1, Pozice1})
        connect(r, &QRadioButton::clicked, this, [this, pozice] { pozice(Pozice1, PresnaPozice1, PresnaPozicePosuv1); });
    for (QRadioButton* r : {Zepredu3, Zezadu3, Pozice3})
        connect(r, &QRadioButton::clicked, this, [this, pozice] { pozice(Pozice3, PresnaPozice3, PresnaPozicePosuv3); });
    for (QRadioButton* r : {Zepredu2, Zezadu2}) connect(r, &QRadioButton::clicked, this, &THromadneUpravy::PovolitOk);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { Tl_Ok->setEnabled(false); });
    connect(Tl_Ok, &QPushButton::clicked, this, [this] { ProvestAHlasit([this] { Tl_OkClick(); }); });
    connect(Tl_Storno, &QPushButton::clicked, this, &THromadneUpravy::Tl_StornoClick);

    // FormCreate
    const Tabulka& t = dokument_.Data();
    const auto aktualni = t.Pole(static_cast<std::size_t>(pohled_.AktualniSloupec()), 0);
    int vybrana = -1;
    for (std::size_t c = 1; c < t.PocetSloupcu(); ++c) {
        Sloupec->addItem(NaText(t.Pole(c, 0)));
        ZdrojSloupec->addItem(NaText(t.Pole(c, 0)));
        if (vybrana < 0 && cp1250::StejneBezVelikosti(t.Pole(c, 0), aktualni)) vybrana = static_cast<int>(c) - 1;
    }
    Sloupec->setCurrentIndex(std::max(vybrana, 0));
    ZdrojSloupec->setCurrentIndex(-1);
    PageControl1->setCurrentIndex(0);
    Tl_Ok->setEnabled(false);
}

QSpinBox* THromadneUpravy::ParCisla(QWidget* stranka, QLineEdit*& box, const char* jmenoBoxu, const char* jmenoPosuvu,
                                    int x, int y, int minimum, int maximum, int pocatek) {
    box = Prvek(new QLineEdit(QString::number(pocatek), stranka), jmenoBoxu, x, y, 60, 21);
    box->installEventFilter(this);
    // Only the arrows of the spin show; its value follows the box when the box holds a whole
    // number in range, and stays as it was for any other text, an empty box included.
    auto* posuv = Prvek(new QSpinBox(stranka), jmenoPosuvu, x + 60, y, 17, 21);
    posuv->setRange(minimum, maximum);
    posuv->setValue(pocatek);
    if (auto* vlastni = posuv->findChild<QLineEdit*>()) vlastni->hide();
    QLineEdit* b = box;
    connect(box, &QLineEdit::textChanged, posuv, [posuv](const QString& text) {
        bool ok = false;
        const int v = text.toInt(&ok);
        if (ok && v >= posuv->minimum() && v <= posuv->maximum()) {
            const QSignalBlocker blok(posuv);
            posuv->setValue(v);
        }
    });
    connect(posuv, qOverload<int>(&QSpinBox::valueChanged), box, [b](int v) { b->setText(QString::number(v)); });
    return posuv;
}

bool THromadneUpravy::eventFilter(QObject* objekt, QEvent* udalost) {
    // The number boxes take digits, "." and backspace; other typed characters beep.
    if (udalost->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(objekt)) {
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        const QString text = klavesa->text();
        if (!text.isEmpty() && text.at(0).isPrint()) {
            const QChar z = text.at(0);
            if (!(z.isDigit() && z.unicode() < 128) && z != QLatin1Char('.')) {
                QApplication::beep();
                return true;
            }
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void THromadneUpravy::showEvent(QShowEvent* udalost) {
    QDialog::showEvent(udalost);
    Tl_Ok->setEnabled(false);  // FormShow
}

void THromadneUpravy::PovolitOk() const { Tl_Ok->setEnabled(true); }

bool THromadneUpravy::Znak(const QLineEdit* box, char& znak) const {
    std::string b;
    if (!NaBajty(box->text(), b) || b.size() != 1) return false;
    znak = b[0];
    return true;
}

void THromadneUpravy::Tl_OkClick() {
    const auto c = static_cast<std::size_t>(Sloupec->currentIndex() + 1);
    auto zprava = [](const char* text) { InformaceTitulek(QStringLiteral("Zpráva"), QString::fromUtf8(text)); };
    std::function<void(Tabulka&)> operace;
    switch (PageControl1->currentIndex()) {
    case 0: {
        const Misto m = Zepredu1->isChecked() ? Misto::Zepredu : Zezadu1->isChecked() ? Misto::Zezadu : Misto::Pozice;
        const auto n = static_cast<std::size_t>(PocetZnakuPosuv1->value());
        const auto p = static_cast<std::size_t>(PresnaPozicePosuv1->value());
        operace = [=](Tabulka& t) { SmazatZnaky(t, c, m, n, p); };
        break;
    }
    case 1: {
        const bool predni = Zezadu2->isChecked();
        const auto l = static_cast<std::size_t>(PocetZnakuRetezce1->value());
        operace = [=](Tabulka& t) { Zkratit(t, c, predni, l); };
        break;
    }
    case 2: {
        if (PridatRetezec->text().isEmpty()) return zprava(kZpravaBezTextu);
        std::string text;
        if (!TextDoBunky(PridatRetezec->text(), dokument_.Oddelovac(), text)) return;
        const Misto m = Zepredu3->isChecked() ? Misto::Zepredu : Zezadu3->isChecked() ? Misto::Zezadu : Misto::Pozice;
        const auto p = static_cast<std::size_t>(PresnaPozicePosuv3->value());
        operace = [=](Tabulka& t) { VlozitText(t, c, m, text, p); };
        break;
    }
    case 3: {
        if (ZdrojSloupec->currentIndex() < 0) return zprava(kZpravaBezZdroje);
        if (ZdrojSloupec->currentIndex() == Sloupec->currentIndex()) return zprava(kZpravaStejnySloupec);
        const auto zdroj = static_cast<std::size_t>(ZdrojSloupec->currentIndex() + 1);
        operace = [=](Tabulka& t) { PripojitSloupec(t, c, zdroj); };
        break;
    }
    case 4: {
        const auto w = static_cast<std::size_t>(UpDown_PocetGenerovanychZnaku->value());
        const auto s = static_cast<std::uint64_t>(UpDown_ZahajitGenerovani->value());
        if (!KodySeVejdou(dokument_.Data().PocetRadku() - 1, w, s))
            return Informace(QString::fromUtf8(kZpravaKodySeNevejdou));
        std::string prefix;
        if (!TextDoBunky(Ed_Prefix->text(), dokument_.Oddelovac(), prefix)) return;
        operace = [=](Tabulka& t) { GenerovatKody(t, c, prefix, w, s); };
        break;
    }
    case 5: {
        const auto s = static_cast<std::uint64_t>(UpDown_ZahajitAutoInc->value());
        operace = [=](Tabulka& t) { Cislovat(t, c, s); };
        break;
    }
    case 6: {
        char oddelovac = 0, vypln = 0;
        if (!Znak(Ed_Oddelovac, oddelovac)) return zprava(kZpravaBezOddelovace);
        if (!Znak(Ed_DoplnitZnak, vypln)) return zprava(kZpravaBezZnaku);
        std::string znaky;  // both may end up in the cells
        if (!TextDoBunky(Ed_Oddelovac->text() + Ed_DoplnitZnak->text(), dokument_.Oddelovac(), znaky)) return;
        const auto d = static_cast<std::size_t>(UpDown_PocetMist->value());
        operace = [=](Tabulka& t) { DoplnitDesetinna(t, c, oddelovac, d, vypln); };
        break;
    }
    default: return;
    }
    // One step of the history per operation, named by the field and the page.
    std::string nazev = "Hromadná úprava pole " + dokument_.NazevPole(c) + ": " +
                        PageControl1->tabText(PageControl1->currentIndex()).toStdString();
    pohled_.DlouhaOperace([&](const Prubeh&) { dokument_.ZmenitTabulku(std::move(nazev), c, operace); });
    pohled_.HlasitNevratnouZmenu();
    pohled_.ObnovitStav();
    Tl_Ok->setEnabled(false);
}

void THromadneUpravy::Tl_StornoClick() { reject(); }

} // namespace tabulon
