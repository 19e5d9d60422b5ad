#include "TextBunky.h"

#include "Prevod.h"
#include "cesky.h"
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

QString TextPoctu(std::size_t n) { return QString::fromStdString(CeskyPocet(n)); }

QString TvarPoctu(std::size_t n, const QString& jeden, const QString& dva, const QString& pet) {
    if (n == 1) return jeden;
    return n >= 2 && n <= 4 ? dva : pet;
}

QString ZobrazenoZ(const Dokument& d) {
    const std::size_t vse = d.Data().PocetRadku() - 1;
    return QStringLiteral("%1 %2 %3 %4")
        .arg(TextPoctu(d.PocetZobrazenych()), QString::fromUtf8(PredlozkaZ(vse)), TextPoctu(vse),
             vse == 1 ? QStringLiteral("záznamu") : QStringLiteral("záznamů"));
}

QString VZobrazenychZaznamech(const Dokument& d) {
    if (!d.Filtrovano()) return {};
    const std::size_t n = d.PocetZobrazenych();
    return QStringLiteral(" %1 %2 %3").arg(QString::fromUtf8(PredlozkaV(n)), TextPoctu(n),
                                         n == 1 ? QStringLiteral("zobrazeném záznamu") : QStringLiteral("zobrazených záznamech"));
}

} // namespace tabulon
