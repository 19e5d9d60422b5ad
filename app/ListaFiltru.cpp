#include "ListaFiltru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVariant>

namespace tabulon {

ListaFiltru::ListaFiltru(QWidget* rodic) : QWidget(rodic) {
    setObjectName(QStringLiteral("ListaFiltru"));
    // Two rows: the text and its field, then the options, so the bar fits the window's least width.
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(4, 2, 4, 2);
    svisle->setSpacing(2);
    auto* radek = new QHBoxLayout;
    auto* volby = new QHBoxLayout;
    svisle->addLayout(radek);
    svisle->addLayout(volby);
    auto* popis = new QLabel(QStringLiteral("&Filtr:"), this);
    Text = new QLineEdit(this);
    Text->setObjectName(QStringLiteral("TextFiltru"));
    Text->setClearButtonEnabled(true);
    Text->setMinimumWidth(160);
    Text->installEventFilter(this);
    popis->setBuddy(Text);
    auto* popisPole = new QLabel(QStringLiteral("&v poli:"), this);
    Pole = new QComboBox(this);
    Pole->setObjectName(QStringLiteral("PoleFiltru"));
    Pole->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Pole->setMaximumWidth(240);
    popisPole->setBuddy(Pole);
    CeleHodnoty = new QCheckBox(QStringLiteral("&Celé hodnoty"), this);
    CeleHodnoty->setObjectName(QStringLiteral("CeleHodnoty"));
    VelikostPismen = new QCheckBox(QStringLiteral("Rozlišovat &velikost písmen"), this);
    VelikostPismen->setObjectName(QStringLiteral("VelikostPismen"));
    Regularni = new QCheckBox(QStringLiteral("&Regulární výraz"), this);
    Regularni->setObjectName(QStringLiteral("RegularniVyraz"));
    Podminky = new QLabel(this);
    Podminky->setObjectName(QStringLiteral("PodminkyFiltru"));
    Podminky->setTextFormat(Qt::PlainText);
    Podminky->hide();
    Chyba = new QLabel(this);
    Chyba->setObjectName(QStringLiteral("ChybaFiltru"));
    Chyba->setTextFormat(Qt::PlainText);
    Chyba->setStyleSheet(QStringLiteral("color: #b00020;"));
    Chyba->hide();
    Zavrit = new QToolButton(this);
    Zavrit->setObjectName(QStringLiteral("ZavritFiltr"));
    Zavrit->setText(QStringLiteral("Zavřít filtr"));
    Zavrit->setToolTip(QStringLiteral("Zavřít filtr (Esc)"));
    Zavrit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Zavrit->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Zavrit->setAutoRaise(true);
    radek->addWidget(popis);
    radek->addWidget(Text, 1);
    radek->addSpacing(6);
    radek->addWidget(popisPole);
    radek->addWidget(Pole);
    radek->addWidget(Zavrit);
    for (QWidget* w : std::initializer_list<QWidget*>{CeleHodnoty, VelikostPismen, Regularni}) volby->addWidget(w);
    volby->addSpacing(12);
    volby->addWidget(Podminky);
    volby->addWidget(Chyba, 1);
    volby->addStretch();

    prodleva_ = new QTimer(this);
    prodleva_->setSingleShot(true);
    prodleva_->setInterval(kProdleva);
    connect(prodleva_, &QTimer::timeout, this, &ListaFiltru::zmeneno);
    connect(Text, &QLineEdit::textChanged, prodleva_, qOverload<>(&QTimer::start));
    // A choice is no typing: it applies at once.
    const auto hned = [this] {
        prodleva_->stop();
        emit zmeneno();
    };
    connect(Pole, &QComboBox::activated, this, hned);
    for (QCheckBox* b : {CeleHodnoty, VelikostPismen, Regularni}) connect(b, &QCheckBox::toggled, this, hned);
    connect(Zavrit, &QToolButton::clicked, this, &ListaFiltru::zavrit);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &ListaFiltru::zavrit);
}

bool ListaFiltru::NastavitPole(const QStringList& nazvy, const QList<quint32>& pole) {
    const QVariant vybrane = Pole->currentIndex() > 0 ? Pole->currentData() : QVariant();
    const QSignalBlocker blok(Pole);
    bool stejne = Pole->count() == nazvy.size() + 1;
    for (int i = 0; stejne && i < nazvy.size(); ++i)
        stejne = Pole->itemText(i + 1) == nazvy[i] && Pole->itemData(i + 1) == QVariant(pole.value(i));
    if (!stejne) {
        Pole->clear();
        Pole->addItem(QStringLiteral("Všechna pole"));
        for (int i = 0; i < nazvy.size(); ++i) Pole->addItem(nazvy[i], pole.value(i));
    }
    const int kde = vybrane.isValid() ? Pole->findData(vybrane) : 0;
    Pole->setCurrentIndex(std::max(kde, 0));
    return kde < 0;
}

int ListaFiltru::VybranePole() const { return std::max(0, Pole->currentIndex()); }

void ListaFiltru::ZobrazitChybu(const QString& text) {
    Chyba->setText(text);
    Chyba->setAccessibleName(text);
    Chyba->setVisible(!text.isEmpty());
}

bool ListaFiltru::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == Text && udalost->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
            // The text typed last counts before the search.
            if (prodleva_->isActive()) {
                prodleva_->stop();
                emit zmeneno();
            }
            emit hledat(!(klavesa->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (klavesa->key() == Qt::Key_Escape) {
            emit zavrit();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, udalost);
}

} // namespace tabulon
