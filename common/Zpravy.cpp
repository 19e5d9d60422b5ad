#include "Zpravy.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Dialogy.h"
#include "chyby.h"
#include "Prevod.h"

namespace tabulon {

namespace {

QString Titulek(const QString& titulek) { return titulek.isEmpty() ? TitulekAplikace() : titulek; }

QMessageBox::StandardButton Ukazat(const QString& titulek, const QString& text, Ikona ikona,
                                   QMessageBox::StandardButtons tlacitka = QMessageBox::Ok,
                                   QMessageBox::StandardButton vychozi = QMessageBox::Ok,
                                   QMessageBox::StandardButton storno = QMessageBox::Ok) {
    return Dialogy().Zprava(QApplication::activeWindow(),
                            ZadostZpravy{Titulek(titulek), text, ikona, tlacitka, vychozi, storno, {}, {}});
}

} // namespace

void Zprava(const QString& text) { Ukazat({}, text, Ikona::Zadna); }
void Informace(const QString& text) { Ukazat({}, text, Ikona::Informace); }
void InformaceTitulek(const QString& titulek, const QString& text) { Ukazat(titulek, text, Ikona::Informace); }
void Varovani(const QString& titulek, const QString& text) { Ukazat(titulek, text, Ikona::Varovani); }
void Chyba(const QString& text) { Ukazat({}, text, Ikona::Chyba); }

bool ProvestAHlasit(const std::function<void()>& prikaz) {
    try {
        prikaz();
        return true;
    } catch (const Preruseno&) {
        return false;  // the user stopped it with Esc and knows
    } catch (const std::exception& chyba) {
        Chyba(TextChyby(chyba));
        return false;
    }
}

Odpoved Dotaz(const QString& titulek, const QString& text, DruhDotazu druh) {
    const int d = static_cast<int>(druh);
    if (d < 1 || d > 4) return Odpoved::Zadna;
    const bool seStornem = druh == DruhDotazu::AnoNeStorno || druh == DruhDotazu::AnoNeStornoVarovani;
    const Ikona ikona =
        druh == DruhDotazu::AnoNeVarovani || druh == DruhDotazu::AnoNeStornoVarovani ? Ikona::Varovani : Ikona::Otazka;
    const auto tlacitka = seStornem ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                    : QMessageBox::Yes | QMessageBox::No;
    // Without a Cancel button Esc answers No, the safe choice, as the default does.
    const auto odpoved = Ukazat(titulek, text, ikona, tlacitka, QMessageBox::No,
                                seStornem ? QMessageBox::Cancel : QMessageBox::No);
    switch (odpoved) {
    case QMessageBox::Yes: return Odpoved::Ano;
    case QMessageBox::No: return Odpoved::Ne;
    default: return seStornem ? Odpoved::Storno : Odpoved::Ne;
    }
}

bool Volba(const QString& titulek, const QString& text, const QString& prvni, const QString& druha) {
    const ZadostZpravy z{Titulek(titulek), text, Ikona::Otazka, QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::No, QMessageBox::No, prvni, druha};
    return Dialogy().Zprava(QApplication::activeWindow(), z) == QMessageBox::Yes;
}

int VolbaZeTri(const QString& titulek, const QString& text, const QString& prvni, const QString& druha,
               const QString& treti) {
    const ZadostZpravy z{Titulek(titulek), text, Ikona::Otazka, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                         QMessageBox::Yes, QMessageBox::Cancel, prvni, druha, treti};
    switch (Dialogy().Zprava(QApplication::activeWindow(), z)) {
    case QMessageBox::Yes: return 0;
    case QMessageBox::No: return 1;
    default: return 2;
    }
}

void NacistCeskyPreklad() {
    auto* preklad = new QTranslator(qApp);
    if (preklad->load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(preklad);
    else
        delete preklad;
}

} // namespace tabulon
