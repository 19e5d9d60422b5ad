#include "SestavaTisku.h"

#include <QFileInfo>

#include "Prevod.h"
#include "retezce.h"

namespace tabulon::tiskon {

using namespace report;

namespace {
constexpr double kSirka = 740.78788;
} // namespace

QFont VychoziPismo() { return PismoJednotky(QStringLiteral("Courier New"), 10); }

void VytvoritSestavu(Sestava& sestava) {
    sestava.nazev = QStringLiteral("Náhled a tisk");
    sestava.PridatZdroj(QString::fromLatin1(kZdrojDat));
    Stranka& stranka = sestava.PridatStranku(QStringLiteral("Page1"));
    stranka.sirkaMm = 210;
    stranka.vyskaMm = 297;
    stranka.okrajVlevo = stranka.okrajNahore = stranka.okrajVpravo = stranka.okrajDole = 7;
    auto memo = [](Pas& pas, const char* jmeno, double vlevo, double nahore, double sirka, double vyska, const char* text) -> Memo& {
        Memo& m = pas.Pridat<Memo>(QString::fromLatin1(jmeno));
        m.vlevo = vlevo;
        m.nahore = nahore;
        m.sirka = sirka;
        m.vyska = vyska;
        m.text = QString::fromUtf8(text);
        m.pismo = VychoziPismo();
        return m;
    };
    Pas& titul = stranka.Pridat(QStringLiteral("ReportTitle1"), DruhPasu::TitulSestavy, 45.35436);
    titul.roste = true;
    memo(titul, "Nadpis", 0, 0, kSirka, 41.57483, "Nadpis");
    Pas& data = stranka.Pridat(QStringLiteral("MasterData1"), DruhPasu::Data, 26.45671);
    data.roste = true;
    data.lzeDelit = true;
    data.zdrojDat = QString::fromLatin1(kZdrojDat);
    memo(data, "Memo", 0, 0, kSirka, kVyskaRadku, "[element]").roste = true;
    Pas& zapati = stranka.Pridat(QStringLiteral("PageFooter1"), DruhPasu::PatickaStranky, 26.45669291);
    memo(zapati, "DatumCas", 0, 7.55906, 177.63791, 18.89765, "[Date] [Time]");
    memo(zapati, "Strankovani", 430.86642, 7.55906, 309.92146, 18.89765, "Strana: [Page#] z [TotalPages#]").zarovnani =
        Qt::AlignRight | Qt::AlignTop;
}

void NastavitSestavu(Sestava& sestava, const VolbyTisku& volby) {
    if (auto* nadpis = sestava.Najit<Memo>(QStringLiteral("Nadpis"))) {
        QFont pismo = volby.pismo;
        if (volby.nadpisTucne) pismo.setBold(true);
        nadpis->pismo = pismo;
        nadpis->text = volby.nadpis;
    }
    if (auto* memo = sestava.Najit<Memo>(QStringLiteral("Memo"))) {
        memo->pismo = volby.pismo;
        memo->vyska = volby.mezeraZaOdstavcem ? kVyskaRadkuSMezerou : kVyskaRadku;
    }
    for (const char* jmeno : {"DatumCas", "Strankovani"})
        if (auto* m = sestava.Najit<Memo>(QString::fromLatin1(jmeno))) m->pismo = volby.pismo;
    if (Pas* titul = sestava.NajitPas(QStringLiteral("ReportTitle1"))) titul->viditelny = volby.tisknoutNadpis;
    if (Pas* zapati = sestava.NajitPas(QStringLiteral("PageFooter1"))) {
        zapati->viditelny = volby.tisknoutZapati;
        zapati->vyska = volby.tisknoutZapati ? kVyskaZapati : 0;
    }
}

std::string CestaVNadpisu(const std::string& vstup) {
    std::string text = vstup;
    if (const auto sit = text.find("\\\\"); sit != std::string::npos) text.erase(0, sit);
    if (const auto disk = text.find(":\\"); disk != std::string::npos && disk > 0) text.erase(0, disk - 1);
    // A POSIX path starts at a slash that begins the text or follows a blank ("Soubor - /home/…");
    // it is taken only when it names an existing file, so other slashes keep the text whole.
    for (std::size_t lomitko = text.find('/'); lomitko != std::string::npos; lomitko = text.find('/', lomitko + 1)) {
        if (lomitko > 0 && text[lomitko - 1] != ' ') continue;
        if (lomitko > 0 && QFileInfo(NaText(text.substr(lomitko))).isFile()) text.erase(0, lomitko);
        break;
    }
    return text;
}

std::string NazevZCesty(const std::string& vstup) {
    const std::string text = CestaVNadpisu(vstup);
    const QString cesta = NaText(text);
    if (text.empty() || !QFileInfo(cesta).isFile()) return text;
    // The name after the last folder separator, cut before its last dot.
    const std::size_t lomitko = std::max(PosledniPozice('\\', text), PosledniPozice('/', text));
    std::string nazev = text.substr(lomitko);  // positions are 1-based: lomitko is the first byte after it
    const std::size_t tecka = PosledniPozice('.', nazev);
    if (tecka > 0) nazev.erase(tecka - 1);
    return nazev;
}

QStringList RozdelitTelo(const char* telo) {
    QStringList radky;
    if (!telo) return radky;
    const std::string_view bajty(telo);
    std::size_t zacatek = 0;
    for (std::size_t i = 0; i < bajty.size(); ++i) {
        if (bajty[i] != '\r' && bajty[i] != '\n') continue;
        radky << NaText(bajty.substr(zacatek, i - zacatek));
        if (bajty[i] == '\r' && i + 1 < bajty.size() && bajty[i + 1] == '\n') ++i;
        zacatek = i + 1;
    }
    if (zacatek < bajty.size()) radky << NaText(bajty.substr(zacatek));
    return radky;
}

} // namespace tabulon::tiskon
