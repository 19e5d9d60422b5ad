#include "TextBunky.h"

#include "Prevod.h"
#include "Zpravy.h"
#include "dokument.h"
#include "zaznamy.h"

namespace tabulon {

QString ZpravaNeulozitelnehoTextu(const QString& text, char oddelovac, std::string& bajty) {
    QString chybne;
    if (!NaBajty(text, bajty, &chybne)) return TextNepodporovanychZnaku(chybne);
    return QString::fromStdString(ZpravaZakazanehoZnaku(bajty, oddelovac));
}

bool TextDoBunky(const QString& text, char oddelovac, std::string& bajty) {
    const QString zprava = ZpravaNeulozitelnehoTextu(text, oddelovac, bajty);
    if (zprava.isEmpty()) return true;
    InformaceTitulek(QStringLiteral("Upozornění"), zprava);
    return false;
}

QString VZobrazenychZaznamech(const Dokument& d) {
    if (!d.Filtrovano()) return {};
    const std::size_t n = d.PocetZobrazenych();
    if (n == 1) return QStringLiteral(" v 1 zobrazeném záznamu");
    // Groups of three digits apart, as Czech writes a count.
    QString s = QString::number(n);
    for (qsizetype i = s.size() - 3; i > 0; i -= 3) s.insert(i, QLatin1Char(' '));
    return QStringLiteral(" v %1 zobrazených záznamech").arg(s);
}

} // namespace tabulon
