/*
 * Builds the bulk edits window and turns its current page into one operation over one column. The
 * constructor creates the widgets, wires the signals and fills both column lists from row 0 of the
 * table. Numbers are entered in pairs made by ParCisla: the user types into a line edit, and the
 * spin beside it holds the last valid value, which Tl_OkClick reads. Tl_OkClick checks the input,
 * packs the values into a function and runs it through pohled_ and dokument_. "Ok" is disabled
 * after a run and on a page change, until the next edit or choice.
 */
#include "HromadneUpravy_f.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "TextBunky.h"
#include "Pohled.h"
#include "Prevod.h"
#include "dokument.h"
#include "Velikost.h"
#include "Zpravy.h"
#include "kodovani.h"
#include "upravy.h"

namespace tabulon {

namespace {

// Returns the pointer it was given, with its own type, so a widget can be created, named and
// assigned or added to a layout in one expression.
template <class T>
T* Prvek(T* w, const char* jmeno) {
    w->setObjectName(QString::fromLatin1(jmeno));
    return w;
}

// The object name matters here: the constructor later looks these labels up by name to tie each to
// its box.
QLabel* Popis(QWidget* rodic, const char* jmeno, const QString& text) {
    auto* l = Prvek(new QLabel(text, rodic), jmeno);
    l->setWordWrap(true);
    return l;
}

QRadioButton* Volba(QWidget* rodic, const char* jmeno, const QString& text) {
    return Prvek(new QRadioButton(text, rodic), jmeno);
}

/// A box as wide as described, or as its longest value needs in a larger font.
void SirkaBoxu(QLineEdit* box, int sirka, int znaku) {
    // The width is the larger of the fixed one and the room for `znaku` zeros plus one line height
    // to spare for the frame. ParCisla asks for 60 pixels or four digits, so 1000, the largest
    // limit used, still fits when the font grows.
    const QFontMetrics m(box->font());
    box->setFixedWidth(std::max(sirka, m.horizontalAdvance(QString(znaku, QLatin1Char('0'))) + m.height()));
}

/// A page's column: contents from the top, with the page's margins.
QVBoxLayout* Obsah(QWidget* stranka) {
    // Passing the page to the constructor installs the layout on it, and the page then owns the
    // layout.
    auto* s = new QVBoxLayout(stranka);
    s->setContentsMargins(8, 8, 8, 8);
    s->setSpacing(2);
    return s;
}

/// A box with its arrows, moved right by `odsazeni`.
QHBoxLayout* Radek(QWidget* box, QWidget* posuv, int odsazeni = 0) {
    // The row has no parent yet; the caller has to hand it to addLayout, which takes it over. The
    // stretch at the end keeps the box and its arrows together at the left. Boxes without arrows
    // pass nullptr for `posuv`.
    auto* r = new QHBoxLayout;
    r->setSpacing(0);
    r->addSpacing(odsazeni);
    r->addWidget(box);
    if (posuv) r->addWidget(posuv);
    r->addStretch();
    return r;
}

} // namespace

// Works in a fixed order: widgets first, then starting states, buddies and tab order, then
// signals, and the column lists last. The dialog is a child of the view's window and keeps
// references to the document and the view, so both must outlive it.
THromadneUpravy::THromadneUpravy(Dokument& dokument, Pohled& pohled)
    : QDialog(pohled.Okno()), dokument_(dokument), pohled_(pohled) {
    setObjectName(QStringLiteral("THromadneUpravy"));
    setWindowTitle(QStringLiteral("Hromadné úpravy") + VZobrazenychZaznamech(dokument_));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    La_Sloupec = Prvek(new QLabel(QStringLiteral("Kde úpravy provádět"), this), "La_Sloupec");
    Sloupec = Prvek(new QComboBox(this), "Sloupec");
    La_Sloupec->setBuddy(Sloupec);
    PageControl1 = Prvek(new QTabWidget(this), "PageControl1");
    PageControl1->setMinimumSize(355, 280);
    // Every page's caption whole: the bar takes the room it needs, without scroll arrows.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideNone);
    Tl_Ok = Prvek(new QPushButton(QStringLiteral("Ok"), this), "Tl_Ok");
    Tl_Storno = Prvek(new QPushButton(QStringLiteral("Storno"), this), "Tl_Storno");
    for (QPushButton* t : {Tl_Ok, Tl_Storno}) VelikostTlacitka(t, 75, 25);
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(8, 6, 8, 8);
    svisle->setSpacing(2);
    svisle->addWidget(La_Sloupec);
    svisle->addWidget(Sloupec);
    svisle->addSpacing(9);
    svisle->addWidget(PageControl1, 1);
    svisle->addSpacing(10);
    auto* dole = new QHBoxLayout;
    dole->setSpacing(5);
    dole->addStretch();
    dole->addWidget(Tl_Ok);
    dole->addWidget(Tl_Storno);
    svisle->addLayout(dole);

    // addTab takes ownership of the parentless page and gives it the next index. The calls below
    // must therefore follow the order of StranaUprav: ZobrazitStranu and Tl_OkClick convert
    // between the two by a plain cast, so a page inserted in the middle would run its neighbour's
    // operation.
    auto stranka = [this](const char* jmeno, const QString& titulek) {
        auto* s = new QWidget;
        s->setObjectName(QString::fromLatin1(jmeno));
        PageControl1->addTab(s, titulek);
        return s;
    };
    // Radio buttons exclude each other among siblings, so the choices of one page have to be
    // created with the returned box as their parent, not with the page.
    auto skupina = [](QWidget* rodic, const QString& titulek) {
        auto* g = new QGroupBox(titulek, rodic);
        auto* s = new QVBoxLayout(g);
        s->setSpacing(2);
        return std::pair{g, s};
    };

    // 0 "Smazat"
    QWidget* s1 = stranka("TabSheet1", QStringLiteral("Smazat"));
    QVBoxLayout* l1 = Obsah(s1);
    l1->addWidget(Popis(s1, "La_Navod1", QStringLiteral("Funkce smaže zadaný počet znaků")));
    l1->addSpacing(8);
    l1->addWidget(Popis(s1, "La_PocetZnaku", QStringLiteral("Počet znaků")));
    // ParCisla creates the line edit and stores it in PocetZnaku by reference, so it must finish
    // in its own statement before Radek uses that pointer. The other pairs follow the same order.
    PocetZnakuPosuv1 = ParCisla(s1, PocetZnaku, "PocetZnaku", "PocetZnakuPosuv1", 1, 100, 1);
    l1->addLayout(Radek(PocetZnaku, PocetZnakuPosuv1));
    l1->addSpacing(10);
    auto [g1, r1] = skupina(s1, QString());
    r1->addWidget(Zepredu1 = Volba(g1, "Zepredu1", QStringLiteral("Zepředu")));
    r1->addWidget(Zezadu1 = Volba(g1, "Zezadu1", QStringLiteral("Zezadu")));
    r1->addWidget(Pozice1 = Volba(g1, "Pozice1", QStringLiteral("Od pozice (zadat)")));
    PresnaPozicePosuv1 = ParCisla(g1, PresnaPozice1, "PresnaPozice1", "PresnaPozicePosuv1", 1, 100, 1);
    r1->addLayout(Radek(PresnaPozice1, PresnaPozicePosuv1, 16));
    l1->addWidget(g1);
    l1->addStretch();

    // 1 "Zkrátit"
    QWidget* s2 = stranka("TabSheet2", QStringLiteral("Zkrátit"));
    QVBoxLayout* l2 = Obsah(s2);
    l2->addWidget(Popis(s2, "La_Navod2", QStringLiteral("Funkce zkrátí text pole na zadanou délku")));
    l2->addSpacing(8);
    l2->addWidget(Popis(s2, "La_Delka", QStringLiteral("Délka (počet znaků výrazu)")));
    // The lower limit is 0 here, unlike the count on the first page, so a length of zero can be
    // entered.
    PocetZnakuRetezce1 = ParCisla(s2, Delka, "Delka", "PocetZnakuRetezce1", 0, 1000, 1);
    l2->addLayout(Radek(Delka, PocetZnakuRetezce1));
    l2->addSpacing(10);
    auto [g2, r2] = skupina(s2, QString());
    // The button is named after the end that gets cut: Zezadu2 removes from the back and keeps the
    // front. Tl_OkClick relies on this when it passes Zezadu2 as `predni`.
    r2->addWidget(Zezadu2 = Volba(g2, "Zezadu2", QStringLiteral("Ponechat přední část textu, smazat zadní část")));
    r2->addWidget(Zepredu2 = Volba(g2, "Zepredu2", QStringLiteral("Ponechat zadní část textu, smazat přední část")));
    l2->addWidget(g2);
    l2->addStretch();

    // 2 "Vložit"
    QWidget* s3 = stranka("TabSheet3", QStringLiteral("Vložit"));
    QVBoxLayout* l3 = Obsah(s3);
    l3->addWidget(Popis(s3, "La_Navod3",
                        QStringLiteral("Funkce vloží zadaný výraz na začátek pole, na konec pole nebo na určenou pozici")));
    l3->addSpacing(6);
    l3->addWidget(Popis(s3, "La_PridatRetezec", QStringLiteral("Výraz")));
    l3->addWidget(PridatRetezec = Prvek(new QLineEdit(s3), "PridatRetezec"));
    l3->addSpacing(10);
    auto [g3, r3] = skupina(s3, QStringLiteral("Připojit"));
    r3->addWidget(Zepredu3 = Volba(g3, "Zepredu3", QStringLiteral("Zepředu")));
    r3->addWidget(Zezadu3 = Volba(g3, "Zezadu3", QStringLiteral("Na konec")));
    r3->addWidget(Pozice3 = Volba(g3, "Pozice3", QStringLiteral("Od pozice (zadat)")));
    PresnaPozicePosuv3 = ParCisla(g3, PresnaPozice3, "PresnaPozice3", "PresnaPozicePosuv3", 1, 100, 1);
    r3->addLayout(Radek(PresnaPozice3, PresnaPozicePosuv3, 16));
    l3->addWidget(g3);
    l3->addStretch();

    // 3 "Zkopírovat"
    QWidget* s4 = stranka("TabSheet4", QStringLiteral("Zkopírovat"));
    QVBoxLayout* l4 = Obsah(s4);
    l4->addWidget(Popis(s4, "La_Navod4", QStringLiteral("Funkce připojí výraz z vybraného pole")));
    l4->addSpacing(8);
    l4->addWidget(Popis(s4, "La_Zdroj", QStringLiteral("Zdroj řetězce")));
    l4->addWidget(ZdrojSloupec = Prvek(new QComboBox(s4), "ZdrojSloupec"));
    l4->addStretch();

    // 4 "Automatické číslo"
    QWidget* s5 = stranka("TabSheet5", QStringLiteral("Automatické číslo"));
    QVBoxLayout* l5 = Obsah(s5);
    l5->addWidget(Popis(s5, "La_Prefix", QStringLiteral("Prefix")));
    Ed_Prefix = Prvek(new QLineEdit(s5), "Ed_Prefix");
    SirkaBoxu(Ed_Prefix, 120, 10);
    l5->addLayout(Radek(Ed_Prefix, nullptr));
    l5->addSpacing(10);
    l5->addWidget(Popis(s5, "La_PocetGenerovanychZnaku", QStringLiteral("Počet znaků automaticky generované části")));
    UpDown_PocetGenerovanychZnaku = ParCisla(s5, Ed_PocetGenerovanychZnaku, "Ed_PocetGenerovanychZnaku",
                                             "UpDown_PocetGenerovanychZnaku", 1, 20, 4);
    l5->addLayout(Radek(Ed_PocetGenerovanychZnaku, UpDown_PocetGenerovanychZnaku));
    l5->addSpacing(10);
    l5->addWidget(Popis(s5, "La_ZahajitGenerovani", QStringLiteral("Zahájit generování  od čísla")));
    UpDown_ZahajitGenerovani =
        ParCisla(s5, Ed_ZahajitGenerovani, "Ed_ZahajitGenerovani", "UpDown_ZahajitGenerovani", 0, 100, 1);
    l5->addLayout(Radek(Ed_ZahajitGenerovani, UpDown_ZahajitGenerovani));
    l5->addStretch();

    // 5 "AutoIncrement"
    QWidget* s6 = stranka("TabSheet6", QStringLiteral("AutoIncrement"));
    QVBoxLayout* l6 = Obsah(s6);
    l6->addWidget(Popis(s6, "La_ZahajitAutoIn", QStringLiteral("Zahájit generování  od čísla")));
    UpDown_ZahajitAutoInc = ParCisla(s6, Ed_ZahajitAutoInc, "Ed_ZahajitAutoInc", "UpDown_ZahajitAutoInc", 0, 100, 1);
    l6->addLayout(Radek(Ed_ZahajitAutoInc, UpDown_ZahajitAutoInc));
    l6->addStretch();

    // 6 "Doplnit desetinná čísla"
    QWidget* s7 = stranka("TabSheet7", QStringLiteral("Doplnit desetinná čísla"));
    QVBoxLayout* l7 = Obsah(s7);
    l7->addWidget(Popis(s7, "La_Oddel", QStringLiteral("Oddělovač")));
    Ed_Oddelovac = Prvek(new QLineEdit(QStringLiteral(","), s7), "Ed_Oddelovac");
    // One character at most; Znak still has to check at "Ok" that the box is not empty and that
    // the character converts to a single byte.
    Ed_Oddelovac->setMaxLength(1);
    SirkaBoxu(Ed_Oddelovac, 40, 1);
    l7->addLayout(Radek(Ed_Oddelovac, nullptr));
    l7->addSpacing(10);
    l7->addWidget(Popis(s7, "La_PocetMist", QStringLiteral("Počet míst")));
    UpDown_PocetMist = ParCisla(s7, Ed_PocetMist, "Ed_PocetMist", "UpDown_PocetMist", 0, 20, 2);
    // Two characters are enough for the range 0 to 20.
    Ed_PocetMist->setMaxLength(2);
    l7->addLayout(Radek(Ed_PocetMist, UpDown_PocetMist));
    l7->addSpacing(10);
    l7->addWidget(Popis(s7, "La_DoplnitZnak", QStringLiteral("Doplnit znak")));
    Ed_DoplnitZnak = Prvek(new QLineEdit(QStringLiteral("0"), s7), "Ed_DoplnitZnak");
    Ed_DoplnitZnak->setMaxLength(1);
    SirkaBoxu(Ed_DoplnitZnak, 40, 1);
    // This box shares the key filter of the number boxes, so typing is limited to digits and ".";
    // the separator box above has no filter, since its default "," would be refused.
    Ed_DoplnitZnak->installEventFilter(this);
    l7->addLayout(Radek(Ed_DoplnitZnak, nullptr));
    l7->addStretch();

    // setChecked does not emit clicked, so the handlers that enable the position boxes do not run
    // for these defaults. The boxes are set to match by hand below: no "Od pozice" button is
    // checked, so both pairs start disabled.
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
    // The result of findChild is used without a check, so each name in the table must match the
    // one given to Popis letter for letter, "La_ZahajitAutoIn" included. Renaming a label means
    // changing both places.
    for (const auto& [popisek, prvek] : popisky) findChild<QLabel*>(QString::fromLatin1(popisek))->setBuddy(prvek);

    PevnaVelikost(this, QSize(371, 381));

    // Each call places its second widget right after its first, so the calls build a chain and
    // their order counts: column, "Ok", "Storno", then the pages.
    setTabOrder(Sloupec, Tl_Ok);
    setTabOrder(Tl_Ok, Tl_Storno);
    setTabOrder(Tl_Storno, PageControl1);

    // Enabling "Ok": edits, radio buttons, column choices; switching pages disables it.
    for (QLineEdit* e : {PocetZnaku, PresnaPozice1, Delka, PresnaPozice3, PridatRetezec, Ed_Prefix,
                         Ed_PocetGenerovanychZnaku, Ed_ZahajitGenerovani, Ed_ZahajitAutoInc, Ed_Oddelovac, Ed_PocetMist,
                         Ed_DoplnitZnak})
        connect(e, &QLineEdit::textChanged, this, &THromadneUpravy::PovolitOk);
    // `activated` comes from a choice by the user, not from setCurrentIndex, so filling and
    // preselecting the lists below does not count as an edit.
    for (QComboBox* k : {Sloupec, ZdrojSloupec})
        connect(k, qOverload<int>(&QComboBox::activated), this, &THromadneUpravy::PovolitOk);
    // Runs after a click on any button of a group, not just on "Od pozice", so that choosing
    // another one disables the position box and its arrows again. The focus moves into the box at
    // once if the button already has it.
    auto pozice = [this](QRadioButton* volba, QLineEdit* box, QSpinBox* posuv) {
        box->setEnabled(volba->isChecked());
        posuv->setEnabled(volba->isChecked());
        if (volba->isChecked() && volba->hasFocus()) box->setFocus();
        // An arrow key chooses the button before it moves the focus onto it: look again once
        // the key is handled.
        else if (volba->isChecked())
            QTimer::singleShot(0, box, [volba, box] {
                // Both conditions are tested again because the choice or the focus may have
                // changed before the timer fires. With `box` as the context object, the call is
                // dropped if the box is destroyed first.
                if (volba->isChecked() && volba->hasFocus()) box->setFocus();
            });
        PovolitOk();
    };
    for (QRadioButton* r : {Zepredu1, Zezadu1, Pozice1})
        connect(r, &QRadioButton::clicked, this, [this, pozice] { pozice(Pozice1, PresnaPozice1, PresnaPozicePosuv1); });
    for (QRadioButton* r : {Zepredu3, Zezadu3, Pozice3})
        connect(r, &QRadioButton::clicked, this, [this, pozice] { pozice(Pozice3, PresnaPozice3, PresnaPozicePosuv3); });
    for (QRadioButton* r : {Zepredu2, Zezadu2}) connect(r, &QRadioButton::clicked, this, &THromadneUpravy::PovolitOk);
    // A page has to be edited after it is opened before "Ok" works, so values left on it earlier
    // are not run by a stray press.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { Tl_Ok->setEnabled(false); });
    connect(Tl_Ok, &QPushButton::clicked, this, [this] { ProvestAHlasit([this] { Tl_OkClick(); }); });
    connect(Tl_Storno, &QPushButton::clicked, this, &THromadneUpravy::Tl_StornoClick);

    // FormCreate
    const Tabulka& t = dokument_.Data();
    // Row 0 holds the column captions. The view's current column is matched by its caption, not by
    // its number.
    const auto aktualni = t.Pole(static_cast<std::size_t>(pohled_.AktualniSloupec()), 0);
    int vybrana = -1;
    // Column 0 is left out, so a list index is one less than the column number: column 3 sits at
    // index 2. Tl_OkClick adds the 1 back for both lists. With several equal captions the first
    // match is kept, because `vybrana` is set just once.
    for (std::size_t c = 1; c < t.PocetSloupcu(); ++c) {
        Sloupec->addItem(NaText(t.Pole(c, 0)));
        ZdrojSloupec->addItem(NaText(t.Pole(c, 0)));
        if (vybrana < 0 && cp1250::StejneBezVelikosti(t.Pole(c, 0), aktualni)) vybrana = static_cast<int>(c) - 1;
    }
    // Without a match, for example when the current column is the omitted column 0 and no other
    // shares its caption, the first entry is chosen.
    Sloupec->setCurrentIndex(std::max(vybrana, 0));
    // Adding the first item to an empty list selects it, so the selection is cleared here. The
    // user has to pick a source, and Tl_OkClick answers with a message until then.
    ZdrojSloupec->setCurrentIndex(-1);
    ZobrazitStranu(StranaUprav::Smazat);
    Tl_Ok->setEnabled(false);
}

// Creates a line edit and a spin that follow each other, stores the first in `box` and returns the
// second. `pocatek` should lie within the limits: the spin would clamp it, while the box shows it
// as given.
QSpinBox* THromadneUpravy::ParCisla(QWidget* stranka, QLineEdit*& box, const char* jmenoBoxu, const char* jmenoPosuvu,
                                    int minimum, int maximum, int pocatek) {
    box = Prvek(new QLineEdit(QString::number(pocatek), stranka), jmenoBoxu);
    SirkaBoxu(box, 60, 4);
    box->installEventFilter(this);
    // Only the arrows of the spin show; its value follows the box when the box holds a whole
    // number in range, and stays as it was for any other text, an empty box included.
    auto* posuv = Prvek(new QSpinBox(stranka), jmenoPosuvu);
    posuv->setRange(minimum, maximum);
    posuv->setValue(pocatek);
    posuv->setFixedWidth(17);
    posuv->setMinimumHeight(21);
    // The spin's own editor is hidden, and the narrow width leaves room for the arrows alone;
    // typing goes to `box`.
    if (auto* vlastni = posuv->findChild<QLineEdit*>()) vlastni->hide();
    QLineEdit* b = box;
    // From box to spin. With a range of 1 to 100, typing 15 sets 1 and then 15; clearing the box
    // or typing "1.5" fails in toInt and leaves the value alone.
    connect(box, &QLineEdit::textChanged, posuv, [posuv](const QString& text) {
        bool ok = false;
        const int v = text.toInt(&ok);
        if (ok && v >= posuv->minimum() && v <= posuv->maximum()) {
            // Without the blocker the spin would write its number back while the user types,
            // turning "007" into "7" and moving the cursor.
            const QSignalBlocker blok(posuv);
            posuv->setValue(v);
        }
    });
    // From spin to box. The new text fires textChanged, which sets the same value again with
    // signals blocked, so the exchange ends there. The same signal enables "Ok", so the arrows
    // count as an edit.
    connect(posuv, qOverload<int>(&QSpinBox::valueChanged), box, [b](int v) { b->setText(QString::number(v)); });
    return posuv;
}

// Serves the boxes that installed it, which are those made by ParCisla and the fill character. It
// sees key presses, not pasted text, so the number parsing in ParCisla must still cope with
// anything.
bool THromadneUpravy::eventFilter(QObject* objekt, QEvent* udalost) {
    // The number boxes take digits, "." and backspace; other typed characters beep.
    if (udalost->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(objekt)) {
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        const QString text = klavesa->text();
        // Arrow keys carry no text, and Backspace, Enter or Ctrl shortcuts carry control
        // characters, which are not printable; all of these go on to the box.
        if (!text.isEmpty() && text.at(0).isPrint()) {
            const QChar z = text.at(0);
            // isDigit also accepts digits of other scripts, hence the limit to codes below 128.
            if (!(z.isDigit() && z.unicode() < 128) && z != QLatin1Char('.')) {
                QApplication::beep();
                // Returning true consumes the key, so the character does not reach the box.
                return true;
            }
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

// Runs at each show, so a dialog opened again starts with "Ok" disabled, whatever was edited
// before.
void THromadneUpravy::showEvent(QShowEvent* udalost) {
    QDialog::showEvent(udalost);
    NaStredObrazovky(this);
    Tl_Ok->setEnabled(false);  // FormShow
}

void THromadneUpravy::PovolitOk() const { Tl_Ok->setEnabled(true); }

// Empty text and text that NaBajty cannot convert both give false, and `znak` is then left as it
// was. The caller must not use it in that case.
bool THromadneUpravy::Znak(const QLineEdit* box, char& znak) const {
    std::string b;
    if (!NaBajty(box->text(), b) || b.size() != 1) return false;
    znak = b[0];
    return true;
}

// Each case reads its widgets into local values and stores a function holding copies of them; the
// shared end of the method runs it. A return from inside the switch leaves the table untouched and
// "Ok" enabled, so the user can correct the input and press again.
void THromadneUpravy::Tl_OkClick() {
    const auto c = static_cast<std::size_t>(Sloupec->currentIndex() + 1);
    auto zprava = [](const char* text) { InformaceTitulek(QStringLiteral("Zpráva"), QString::fromUtf8(text)); };
    std::function<void(Tabulka&, const Prubeh&)> operace;
    switch (static_cast<StranaUprav>(PageControl1->currentIndex())) {
    case StranaUprav::Smazat: {
        // One button of the group is always checked, so "neither front nor back" means a position.
        // The position is read and passed in every case, even while its box is disabled.
        const Misto m = Zepredu1->isChecked() ? Misto::Zepredu : Zezadu1->isChecked() ? Misto::Zezadu : Misto::Pozice;
        const auto n = static_cast<std::size_t>(PocetZnakuPosuv1->value());
        const auto p = static_cast<std::size_t>(PresnaPozicePosuv1->value());
        operace = [=](Tabulka& t, const Prubeh& prubeh) { SmazatZnaky(t, c, m, n, p, prubeh); };
        break;
    }
    case StranaUprav::Zkratit: {
        const bool predni = Zezadu2->isChecked();
        const auto l = static_cast<std::size_t>(PocetZnakuRetezce1->value());
        operace = [=](Tabulka& t, const Prubeh& prubeh) { Zkratit(t, c, predni, l, prubeh); };
        break;
    }
    case StranaUprav::Vlozit: {
        // Tested before the conversion, so an empty expression gets its own message.
        if (PridatRetezec->text().isEmpty()) return zprava(kZpravaBezTextu);
        std::string text;
        if (!TextDoBunky(PridatRetezec->text(), dokument_.Oddelovac(), text)) return;
        const Misto m = Zepredu3->isChecked() ? Misto::Zepredu : Zezadu3->isChecked() ? Misto::Zezadu : Misto::Pozice;
        const auto p = static_cast<std::size_t>(PresnaPozicePosuv3->value());
        operace = [=](Tabulka& t, const Prubeh& prubeh) { VlozitText(t, c, m, text, p, prubeh); };
        break;
    }
    case StranaUprav::Zkopirovat: {
        if (ZdrojSloupec->currentIndex() < 0) return zprava(kZpravaBezZdroje);
        // Both lists were filled with the same columns in the same order, so equal indexes mean
        // the same column.
        if (ZdrojSloupec->currentIndex() == Sloupec->currentIndex()) return zprava(kZpravaStejnySloupec);
        const auto zdroj = static_cast<std::size_t>(ZdrojSloupec->currentIndex() + 1);
        operace = [=](Tabulka& t, const Prubeh& prubeh) { PripojitSloupec(t, c, zdroj, prubeh); };
        break;
    }
    case StranaUprav::AutomatickeCislo: {
        const auto w = static_cast<std::size_t>(UpDown_PocetGenerovanychZnaku->value());
        const auto s = static_cast<std::uint64_t>(UpDown_ZahajitGenerovani->value());
        // Checked against the number of displayed records before anything is written, so a refused
        // run leaves no partly numbered column behind.
        if (!KodySeVejdou(dokument_.PocetZobrazenych(), w, s))
            return Informace(QString::fromUtf8(kZpravaKodySeNevejdou));
        std::string prefix;
        if (!TextDoBunky(Ed_Prefix->text(), dokument_.Oddelovac(), prefix)) return;
        operace = [=](Tabulka& t, const Prubeh& prubeh) { GenerovatKody(t, c, prefix, w, s, prubeh); };
        break;
    }
    case StranaUprav::AutoIncrement: {
        const auto s = static_cast<std::uint64_t>(UpDown_ZahajitAutoInc->value());
        operace = [=](Tabulka& t, const Prubeh& prubeh) { Cislovat(t, c, s, prubeh); };
        break;
    }
    case StranaUprav::DoplnitDesetinna: {
        char oddelovac = 0, vypln = 0;
        if (!Znak(Ed_Oddelovac, oddelovac)) return zprava(kZpravaBezOddelovace);
        if (!Znak(Ed_DoplnitZnak, vypln)) return zprava(kZpravaBezZnaku);
        std::string znaky;  // both may end up in the cells
        // Just the success of the conversion matters; `znaky` is not used afterwards, and the
        // operation gets the two single bytes read by Znak.
        if (!TextDoBunky(Ed_Oddelovac->text() + Ed_DoplnitZnak->text(), dokument_.Oddelovac(), znaky)) return;
        const auto d = static_cast<std::size_t>(UpDown_PocetMist->value());
        operace = [=](Tabulka& t, const Prubeh& prubeh) { DoplnitDesetinna(t, c, oddelovac, d, vypln, prubeh); };
        break;
    }
    // Reached when no page is current or when a page has no case above; `operace` would be empty
    // then, and calling it would throw.
    default: return;
    }
    // One step of the history per operation, named by the field and the page.
    std::string nazev = "Hromadná úprava pole " + dokument_.NazevPole(c) + ": " +
                        PageControl1->tabText(PageControl1->currentIndex()).toStdString();
    // The lambdas capture by reference, so the run has to finish before this method returns. The
    // name is moved out inside, so the callback suits a single call. For a field "Cena" on the
    // second page the name reads "Hromadná úprava pole Cena: Zkrátit".
    pohled_.DlouhaOperace([&](const Prubeh& prubeh) {
        dokument_.ZmenitTabulku(std::move(nazev), c, [&](Tabulka& t) { operace(t, prubeh); }, prubeh);
    });
    // The dialog stays open, and a second press cannot repeat the operation until something is
    // edited or chosen. An exception from the run skips this line and leaves the button enabled.
    Tl_Ok->setEnabled(false);
}

// Closes the dialog without reverting anything: operations already run with "Ok" stay in the
// document.
void THromadneUpravy::Tl_StornoClick() { reject(); }

} // namespace tabulon
