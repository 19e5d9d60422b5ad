/*
 * Copies the field names from row 0 of the table into a three-column item model, lets the user
 * edit the third column and passes the whole set back to the document in one call. Until that call
 * only the model changes, so cancelling needs no undoing. Typing in a cell, a changed item and a
 * toggled check box all lead to the same effect, enabling "Ok". FormCreate fills the widgets and
 * disables "Ok" as its last act, so its place among the connections in the constructor matters.
 */
#include "NazvyPoli_f.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>
#include <functional>

#include "Pohled.h"
#include "dokument.h"
#include "TextBunky.h"
#include "Prevod.h"
#include "Velikost.h"
#include "Zpravy.h"

namespace tabulon {

namespace {

// Reports every key press in a name, as the "Ok" button waits for the first edit.
class EditorNazvu final : public QStyledItemDelegate {
public:
    // The callback captures the dialog, so the delegate must not outlive it; being a child of the
    // grid, it doesn't.
    EditorNazvu(std::function<void()> upraveno, QObject* rodic)
        : QStyledItemDelegate(rodic), upraveno_(std::move(upraveno)) {}
    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& volby, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(rodic, volby, index);
        // textEdited is emitted for the user's typing but not for setText, so loading the current
        // name into the editor leaves "Ok" disabled. An editor that isn't a QLineEdit is returned
        // unhooked, and its change is noticed when the model gets it.
        if (auto* radek = qobject_cast<QLineEdit*>(editor))
            connect(radek, &QLineEdit::textEdited, this, [this] { upraveno_(); });
        return editor;
    }

private:
    std::function<void()> upraveno_;
};

// Index of the one editable column; 0 holds the number and 1 the old name.
constexpr int kNovyNazev = 2;

} // namespace

TNazvyPoli::TNazvyPoli(Dokument& dokument, Pohled& pohled)
    : QDialog(pohled.Okno()), dokument_(dokument) {
    setObjectName(QStringLiteral("TNazvyPoli"));
    setWindowTitle(QStringLiteral("Změna názvů polí"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Nazvy = new QStandardItemModel(0, 3, this);
    Nazvy->setHorizontalHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Původní název"), QStringLiteral("Nový název")});
    Grid1 = new QTableView(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setAccessibleName(QStringLiteral("Názvy polí"));
    Grid1->setModel(Nazvy);
    Grid1->verticalHeader()->hide();
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows and columns of the described sizes, or larger when their text needs more.
    Grid1->verticalHeader()->setDefaultSectionSize(std::max(20, Grid1->fontMetrics().height() + 6));
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->horizontalHeader()->setSectionsMovable(false);
    const int sirky[] = {50, 162, 164};
    // Starts with both frame edges and a vertical scroll bar, so the columns fit beside them. With
    // a frame of 1, a bar of 17 and the three basic widths, the sum is 19 + 376 = 395 and the
    // minimum of 409 wins below.
    int celkem = 2 * Grid1->frameWidth() + Grid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < 3; ++c) {
        const int sirka = std::max(sirky[c], Grid1->horizontalHeader()->sectionSizeHint(c));
        Grid1->setColumnWidth(c, sirka);
        celkem += sirka;
    }
    Grid1->setMinimumSize(std::max(409, celkem), 425);
    // A dialog grown wider for its captions gives the room to the new names.
    Grid1->horizontalHeader()->setStretchLastSection(true);
    Grid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Grid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    // The view doesn't take ownership of a column delegate, hence Grid1 as its parent.
    Grid1->setItemDelegateForColumn(kNovyNazev, new EditorNazvu([this] { Grid1SetEditText(); }, Grid1));

    Tl_Ok = new QPushButton(QStringLiteral("Ok"), this);
    Tl_Ok->setObjectName(QStringLiteral("Tl_Ok"));
    Tl_Storno = new QPushButton(QStringLiteral("Storno"), this);
    Tl_Storno->setObjectName(QStringLiteral("Tl_Storno"));
    for (QPushButton* t : {Tl_Ok, Tl_Storno}) VelikostTlacitka(t, 75, 25);
    ChB_JeZahlavi = new QCheckBox(QStringLiteral("Ukládat názvy polí do prvního řádku souboru"), this);
    ChB_JeZahlavi->setObjectName(QStringLiteral("ChB_JeZahlavi"));
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(8, 8, 12, 10);
    svisle->setSpacing(12);
    svisle->addWidget(Grid1, 1);
    auto* dole = new QHBoxLayout;
    dole->setSpacing(5);
    dole->addWidget(ChB_JeZahlavi);
    dole->addStretch();
    dole->addWidget(Tl_Ok);
    dole->addWidget(Tl_Storno);
    svisle->addLayout(dole);
    PevnaVelikost(this, QSize(429, 486));
    // The Tab key goes from the grid to the buttons and only then to the check box, although the
    // check box stands first in the bottom row.
    setTabOrder(Grid1, Tl_Ok);
    setTabOrder(Tl_Ok, Tl_Storno);
    setTabOrder(Tl_Storno, ChB_JeZahlavi);

    // Any change of the state counts: a click, the space key, a screen reader's toggle.
    connect(ChB_JeZahlavi, &QCheckBox::toggled, this, &TNazvyPoli::ChB_JeZahlaviClick);
    connect(Tl_Ok, &QPushButton::clicked, this, &TNazvyPoli::Tl_OkClick);
    connect(Tl_Storno, &QPushButton::clicked, this, &TNazvyPoli::Tl_StornoClick);
    // Called before itemChanged is connected, so filling the model doesn't reach that handler.
    FormCreate();
    // Any change of a name counts as an edit, whether typed or pasted (filling is not one).
    connect(Nazvy, &QStandardItemModel::itemChanged, this, [this](QStandardItem* polozka) {
        if (polozka->column() == kNovyNazev) Grid1SetEditText();
    });
}

void TNazvyPoli::FormCreate() {
    const Tabulka& t = dokument_.Data();
    // Fields are table columns from 1 up, so column 0 is left out: a table of 4 columns gives 3
    // rows here, and row i stands for column i + 1.
    const int m = static_cast<int>(t.PocetSloupcu()) - 1;
    Nazvy->setRowCount(m);
    for (int i = 0; i < m; ++i) {
        const QString nazev = NaText(t.Pole(static_cast<std::size_t>(i) + 1, 0));
        auto pevna = [this](const QString& text) {
            auto* p = new QStandardItem(text);
            // Replaces the default flags, so the number and the old name can be neither edited nor
            // selected, and a block selection covers new names only.
            p->setFlags(Qt::ItemIsEnabled);
            p->setBackground(palette().button());
            return p;
        };
        Nazvy->setItem(i, 0, pevna(QStringLiteral("%1.").arg(i + 1)));
        Nazvy->setItem(i, 1, pevna(nazev));
        Nazvy->setItem(i, kNovyNazev, new QStandardItem(nazev));
    }
    if (m > 0) Grid1->setCurrentIndex(Nazvy->index(0, kNovyNazev));
    ChB_JeZahlavi->setChecked(dokument_.JeZahlavi());
    // Must stay last: setChecked above emits toggled when the document has a header, and that
    // handler would leave "Ok" enabled with nothing edited.
    Tl_Ok->setEnabled(false);
}

// Called while a name is being typed, before the model has it, and again when the model changes.
// Nothing disables "Ok" afterwards, so typing the old name back still counts as an edit.
void TNazvyPoli::Grid1SetEditText() { Tl_Ok->setEnabled(true); }

void TNazvyPoli::ChB_JeZahlaviClick() { Tl_Ok->setEnabled(true); }

void TNazvyPoli::Tl_OkClick() {
    const int m = Nazvy->rowCount();
    std::vector<std::string> nazvy(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        // Every name is converted before the document is touched. If the third one fails, its cell
        // becomes current, the dialog stays open and none of the names is applied.
        if (!TextDoBunky(Nazvy->item(i, kNovyNazev)->text(), dokument_.Oddelovac(), nazvy[static_cast<std::size_t>(i)])) {
            Grid1->setCurrentIndex(Nazvy->index(i, kNovyNazev));
            return;
        }
    }
    dokument_.ZmenitNazvy(nazvy, ChB_JeZahlavi->isChecked());
    accept();
}

void TNazvyPoli::Tl_StornoClick() { reject(); }

} // namespace tabulon
