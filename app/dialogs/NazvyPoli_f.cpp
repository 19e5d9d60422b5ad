#include "NazvyPoli_f.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QStandardItemModel>
#include <QTableView>
#include <functional>

#include "Pohled.h"
#include "dokument.h"
#include "ModelTabulky.h"
#include "Prevod.h"
#include "Zpravy.h"

namespace tabulon {

namespace {

// Reports every key press in a name, as the "Ok" button waits for the first edit.
class EditorNazvu final : public QStyledItemDelegate {
public:
    EditorNazvu(std::function<void()> upraveno, QObject* rodic)
        : QStyledItemDelegate(rodic), upraveno_(std::move(upraveno)) {}
    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& volby, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(rodic, volby, index);
        if (auto* radek = qobject_cast<QLineEdit*>(editor))
            connect(radek, &QLineEdit::textEdited, this, [this] { upraveno_(); });
        return editor;
    }

private:
    std::function<void()> upraveno_;
};

constexpr int kNovyNazev = 2;

} // namespace

TNazvyPoli::TNazvyPoli(Dokument& dokument, Pohled& pohled)
    : QDialog(pohled.Okno()), dokument_(dokument) {
    setObjectName(QStringLiteral("TNazvyPoli"));
    setWindowTitle(QStringLiteral("Změna názvů polí"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(429, 486);

    Nazvy = new QStandardItemModel(0, 3, this);
    Nazvy->setHorizontalHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Původní název"), QStringLiteral("Nový název")});
    Grid1 = new QTableView(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setAccessibleName(QStringLiteral("Názvy polí"));
    Grid1->setGeometry(8, 8, 409, 425);
    Grid1->setModel(Nazvy);
    Grid1->verticalHeader()->hide();
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->verticalHeader()->setDefaultSectionSize(20);
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->horizontalHeader()->setSectionsMovable(false);
    Grid1->setColumnWidth(0, 50);
    Grid1->setColumnWidth(1, 162);
    Grid1->setColumnWidth(2, 164);
    Grid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Grid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    Grid1->setItemDelegateForColumn(kNovyNazev, new EditorNazvu([this] { Grid1SetEditText(); }, Grid1));

    Tl_Ok = new QPushButton(QStringLiteral("Ok"), this);
    Tl_Ok->setObjectName(QStringLiteral("Tl_Ok"));
    Tl_Ok->setGeometry(256, 458, 75, 25);
    Tl_Storno = new QPushButton(QStringLiteral("Storno"), this);
    Tl_Storno->setObjectName(QStringLiteral("Tl_Storno"));
    Tl_Storno->setGeometry(336, 458, 75, 25);
    ChB_JeZahlavi = new QCheckBox(QStringLiteral("Ukládat názvy polí do prvního řádku souboru"), this);
    ChB_JeZahlavi->setObjectName(QStringLiteral("ChB_JeZahlavi"));
    // Across the dialog above the buttons: the caption is wider than its Windows box in most fonts.
    ChB_JeZahlavi->setGeometry(8, 437, 409, 17);
    setTabOrder(Grid1, Tl_Ok);
    setTabOrder(Tl_Ok, Tl_Storno);
    setTabOrder(Tl_Storno, ChB_JeZahlavi);

    connect(ChB_JeZahlavi, &QCheckBox::clicked, this, &TNazvyPoli::ChB_JeZahlaviClick);
    connect(Tl_Ok, &QPushButton::clicked, this, &TNazvyPoli::Tl_OkClick);
    connect(Tl_Storno, &QPushButton::clicked, this, &TNazvyPoli::Tl_StornoClick);
    FormCreate();
    // Any change of a name counts as an edit, whether typed or pasted (filling is not one).
    connect(Nazvy, &QStandardItemModel::itemChanged, this, [this](QStandardItem* polozka) {
        if (polozka->column() == kNovyNazev) Grid1SetEditText();
    });
}

void TNazvyPoli::FormCreate() {
    const Tabulka& t = dokument_.Data();
    const int m = static_cast<int>(t.PocetSloupcu()) - 1;
    Nazvy->setRowCount(m);
    for (int i = 0; i < m; ++i) {
        const QString nazev = NaText(t.Pole(static_cast<std::size_t>(i) + 1, 0));
        auto pevna = [this](const QString& text) {
            auto* p = new QStandardItem(text);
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
    Tl_Ok->setEnabled(false);
}

void TNazvyPoli::Grid1SetEditText() { Tl_Ok->setEnabled(true); }

void TNazvyPoli::ChB_JeZahlaviClick() { Tl_Ok->setEnabled(true); }

void TNazvyPoli::Tl_OkClick() {
    const int m = Nazvy->rowCount();
    std::vector<std::string> nazvy(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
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
