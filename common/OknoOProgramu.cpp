#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "Dialogy.h"
#include "Zpravy.h"
#include "sestaveni.h"

namespace tabulon {

namespace {

// The web address: underlined until the mouse is over it; a click opens it.
class Odkaz final : public QLabel {
public:
    Odkaz(const QString& text, QWidget* rodic) : QLabel(text, rodic) {
        setCursor(Qt::PointingHandCursor);
        QPalette paleta = palette();
        paleta.setColor(QPalette::WindowText, QColor(128, 0, 0));
        setPalette(paleta);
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

QLabel* Popisek(QWidget* rodic, const QString& jmeno, const QString& text, int x, int y) {
    auto* l = new QLabel(text, rodic);
    l->setObjectName(jmeno);
    l->move(x, y);
    l->adjustSize();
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
    // The fixed positions were laid out for an 8 point font; a larger default font would
    // run the captions into the values.
    QFont pismo = okno->font();
    pismo.setPointSize(8);
    okno->setFont(pismo);
    okno->setAutoFillBackground(true);
    QPalette paleta = okno->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    okno->setPalette(paleta);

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

    const int xHodnoty = verzeModulu.isEmpty() ? 216 : 240;
    int y = 16;
    for (qsizetype i = 0; i < radky.size(); ++i, y += 24) {
        QLabel* titulek = Popisek(okno.get(), QStringLiteral("La_Titulek%1").arg(i + 1), radky[i].titulek, 80, y);
        QFont tucne = titulek->font();
        tucne.setBold(true);
        titulek->setFont(tucne);
        QPalette modra = titulek->palette();
        modra.setColor(QPalette::WindowText, QColor(3, 63, 113));
        titulek->setPalette(modra);
        titulek->adjustSize();
        const QString jmeno = QStringLiteral("La_Hodnota%1").arg(i + 1);
        if (i + 1 == radky.size()) {
            auto* odkaz = new Odkaz(radky[i].hodnota, okno.get());
            odkaz->setObjectName(jmeno);
            odkaz->move(xHodnoty, y);
            odkaz->adjustSize();
        } else {
            Popisek(okno.get(), jmeno, radky[i].hodnota, xHodnoty, y);
        }
    }
    // y is now the top a further row would have.
    auto* ok = new QPushButton(QStringLiteral("Ok"), okno.get());
    ok->setObjectName(QStringLiteral("Tl_Ok"));
    ok->setGeometry(376, y + 4, 75, 25);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, okno.get(), &QDialog::accept);
    okno->setFixedSize(520, y + 69);
    return okno;
}

void OknoOProgramu(const QString& verzeProgramu, const QString& verzeModulu) {
    auto okno = VytvoritOknoOProgramu(verzeProgramu, verzeModulu, QDate::currentDate().year());
    Dialogy().Spustit(*okno);
}

} // namespace tabulon
