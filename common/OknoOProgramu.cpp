#include <QApplication>
#include <QBoxLayout>
#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "Dialogy.h"
#include "Velikost.h"
#include "Zpravy.h"
#include "sestaveni.h"

namespace tabulon {

namespace {

// The window's own colour for a caption, kept on a light background; on a dark one the same hue
// as light as the original is dark, so it reads there too.
QColor Citelna(const QColor& barva, const QColor& pozadi) {
    if (pozadi.lightness() >= 128) return barva;
    const QColor hsl = barva.toHsl();
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), 255 - hsl.lightness());
}

// Text in the window's colour on its background, which is the palette's, not a fixed white.
void Obarvit(QLabel* popisek, const QColor& barva) {
    QPalette paleta = popisek->palette();
    paleta.setColor(QPalette::Text, Citelna(barva, paleta.color(QPalette::Base)));
    popisek->setPalette(paleta);
    popisek->setForegroundRole(QPalette::Text);
}

// The web address: underlined until the mouse is over it; a click opens it.
class Odkaz final : public QLabel {
public:
    Odkaz(const QString& text, QWidget* rodic) : QLabel(text, rodic) {
        setCursor(Qt::PointingHandCursor);
        Obarvit(this, QColor(128, 0, 0));
        Podtrzeni(true);
        setAccessibleName(text);
    }

protected:
    void enterEvent(QEnterEvent* udalost) override {
        Podtrzeni(false);
        QLabel::enterEvent(udalost);
    }
    void leaveEvent(QEvent* udalost) override {
        Podtrzeni(true);
        QLabel::leaveEvent(udalost);
    }
    void mouseReleaseEvent(QMouseEvent* udalost) override {
        if (udalost->button() == Qt::LeftButton && rect().contains(udalost->position().toPoint()))
            Dialogy().OtevritAdresu(QUrl(QStringLiteral("http://") + text()));
        QLabel::mouseReleaseEvent(udalost);
    }

private:
    void Podtrzeni(bool ano) {
        QFont pismo = font();
        pismo.setUnderline(ano);
        setFont(pismo);
    }
};

QLabel* Popisek(QWidget* rodic, const QString& jmeno, const QString& text) {
    auto* l = new QLabel(text, rodic);
    l->setObjectName(jmeno);
    l->setForegroundRole(QPalette::Text);  // the colour meant for the Base background
    return l;
}

} // namespace

QString VerzeSouboru() {
    return QStringLiteral("%1.%2").arg(TABULON_VERZE_HLAVNI).arg(TABULON_VERZE_VEDLEJSI);
}

std::unique_ptr<QDialog> VytvoritOknoOProgramu(const QString& verzeProgramu, const QString& verzeModulu, int rok) {
    auto okno = std::make_unique<QDialog>(QApplication::activeWindow());
    okno->setObjectName(QStringLiteral("OknoOProgramu"));
    okno->setWindowTitle(QStringLiteral("O programu ") + TitulekAplikace());
    okno->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // White in a light palette, dark in a dark one: text and background come from one palette.
    okno->setBackgroundRole(QPalette::Base);
    okno->setAutoFillBackground(true);

    struct Radek {
        QString titulek, hodnota;
    };
    QList<Radek> radky{{QStringLiteral("Verze programu:"), verzeProgramu}};
    if (!verzeModulu.isEmpty()) radky.append({QStringLiteral("Verze tiskového modulu:"), verzeModulu});
    radky.append({QStringLiteral("Autor programu:"), QString::fromUtf8(TABULON_AUTOR)});
    radky.append({QStringLiteral("HotLine:"), QString::fromUtf8(TABULON_HOTLINE)});
    radky.append({QString::fromUtf8(TABULON_PRAVA_TITULEK),
                  QStringLiteral("%1-%2 %3").arg(TABULON_PRVNI_ROK).arg(std::max(rok, 2018))
                      .arg(QString::fromUtf8(TABULON_PRAVA_DRZITEL))});
    radky.append({QStringLiteral("Domovská stránka:"), QString::fromUtf8(TABULON_WEB)});

    // Rows 24 pixels apart from the top 16, captions at 80, values at 216 or 240, "Ok" at 376
    // four pixels under the rows; all of them move on when a larger font needs the room.
    const int xHodnoty = verzeModulu.isEmpty() ? 216 : 240;
    auto* radkyOkna = new QGridLayout;
    radkyOkna->setContentsMargins(0, 0, 0, 0);
    radkyOkna->setSpacing(0);
    radkyOkna->setColumnMinimumWidth(0, xHodnoty - 80);
    radkyOkna->setColumnStretch(1, 1);
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const int r = static_cast<int>(i);
        QLabel* titulek = Popisek(okno.get(), QStringLiteral("La_Titulek%1").arg(i + 1), radky[i].titulek);
        QFont tucne = titulek->font();
        tucne.setBold(true);
        titulek->setFont(tucne);
        Obarvit(titulek, QColor(3, 63, 113));
        const QString jmeno = QStringLiteral("La_Hodnota%1").arg(i + 1);
        QLabel* hodnota = nullptr;
        if (i + 1 == radky.size()) {
            hodnota = new Odkaz(radky[i].hodnota, okno.get());
            hodnota->setObjectName(jmeno);
        } else {
            hodnota = Popisek(okno.get(), jmeno, radky[i].hodnota);
        }
        // A caption wider than its column keeps a gap before the value.
        titulek->setContentsMargins(0, 0, 4, 0);
        radkyOkna->setRowMinimumHeight(r, 24);
        radkyOkna->addWidget(titulek, r, 0, Qt::AlignLeft | Qt::AlignTop);
        radkyOkna->addWidget(hodnota, r, 1, Qt::AlignLeft | Qt::AlignTop);
    }
    auto* ok = new QPushButton(QStringLiteral("Ok"), okno.get());
    ok->setObjectName(QStringLiteral("Tl_Ok"));
    VelikostTlacitka(ok, 75, 25);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, okno.get(), &QDialog::accept);
    auto* dole = new QHBoxLayout;
    dole->setContentsMargins(0, 4, 69, 40);
    dole->addStretch();
    dole->addWidget(ok);
    // The program's icon in the room left of the captions.
    auto* ikona = new QLabel(okno.get());
    ikona->setObjectName(QStringLiteral("Im_Ikona"));
    ikona->setFixedWidth(64);
    ikona->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QIcon obrazek = QApplication::windowIcon();
    if (!obrazek.isNull()) ikona->setPixmap(obrazek.pixmap(QSize(48, 48)));
    auto* nahore = new QHBoxLayout;
    nahore->setContentsMargins(16, 16, 16, 0);
    nahore->setSpacing(0);
    nahore->addWidget(ikona);
    nahore->addLayout(radkyOkna);
    auto* svisle = new QVBoxLayout(okno.get());
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->setSpacing(0);
    svisle->addLayout(nahore);
    svisle->addLayout(dole);
    svisle->addStretch();
    PevnaVelikost(okno.get(), QSize(520, 16 + 24 * static_cast<int>(radky.size()) + 69));
    return okno;
}

void OknoOProgramu(const QString& verzeProgramu, const QString& verzeModulu) {
    auto okno = VytvoritOknoOProgramu(verzeProgramu, verzeModulu, QDate::currentDate().year());
    Dialogy().Spustit(*okno);
}

} // namespace tabulon
