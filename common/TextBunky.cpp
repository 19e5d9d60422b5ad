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

QString CeskePocet(std::size_t n) {
    QString s = QString::number(n);
    for (qsizetype i = s.size() - 3; i > 0; i -= 3) s.insert(i, QLatin1Char(' '));
    return s;
}

QString TvarPoctu(std::size_t n, const QString& jeden, const QString& dva, const QString& pet) {
    if (n == 1) return jeden;
    return n >= 2 && n <= 4 ? dva : pet;
}

namespace {

// How a count begins when read aloud: the group before its first space, and the word that
// group starts with ("dvě stě", "třicet", "šestnáct", "tisíc" for a lone 1 before thousands).
QString PrvniSlovo(std::size_t n) {
    std::size_t skupina = n, rad = 0;
    while (skupina >= 1000) {
        skupina /= 1000;
        ++rad;
    }
    static const char* const kJednotky[] = {"nula", "jedna", "dva", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět"};
    static const char* const kNacti[] = {"deset", "jedenáct", "dvanáct", "třináct", "čtrnáct", "patnáct", "šestnáct",
                                         "sedmnáct", "osmnáct", "devatenáct"};
    static const char* const kDesitky[] = {"", "", "dvacet", "třicet", "čtyřicet", "padesát", "šedesát", "sedmdesát",
                                           "osmdesát", "devadesát"};
    if (skupina >= 100) return skupina / 100 == 1 ? QStringLiteral("sto") : QString::fromUtf8(kJednotky[skupina / 100]);
    if (skupina >= 20) return QString::fromUtf8(kDesitky[skupina / 10]);
    if (skupina >= 10) return QString::fromUtf8(kNacti[skupina - 10]);
    if (skupina == 1 && rad > 0) return rad == 1 ? QStringLiteral("tisíc") : QStringLiteral("milion");
    return QString::fromUtf8(kJednotky[skupina]);
}

} // namespace

QString PredlozkaV(std::size_t n) {
    // "ve" before a word that begins with v or f, or with a pair such as dv, tř, čt, st.
    const QString slovo = PrvniSlovo(n);
    for (const char* zacatek : {"v", "f", "dv", "tř", "čt", "st"})
        if (slovo.startsWith(QString::fromUtf8(zacatek))) return QStringLiteral("ve");
    return QStringLiteral("v");
}

QString PredlozkaZ(std::size_t n) {
    // "ze" before s, z, š, ž and the pairs dv, tř, čt.
    const QString slovo = PrvniSlovo(n);
    for (const char* zacatek : {"s", "z", "š", "ž", "dv", "tř", "čt"})
        if (slovo.startsWith(QString::fromUtf8(zacatek))) return QStringLiteral("ze");
    return QStringLiteral("z");
}

QString VZobrazenychZaznamech(const Dokument& d) {
    if (!d.Filtrovano()) return {};
    const std::size_t n = d.PocetZobrazenych();
    return QStringLiteral(" %1 %2 %3").arg(PredlozkaV(n), CeskePocet(n),
                                         n == 1 ? QStringLiteral("zobrazeném záznamu") : QStringLiteral("zobrazených záznamech"));
}

} // namespace tabulon
