#include "TextovaSestava.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <cmath>
#include <limits>

#include "Prevod.h"
#include "Rozvrzeni.h"
#include "SestavaTisku.h"

namespace tabulon::rexor {

using namespace report;

RadkyTela RadkyTela::Odkaz(std::string_view telo) {
    RadkyTela r;
    r.telo_ = telo;
    r.Rozdelit();
    return r;
}

RadkyTela RadkyTela::Vlastni(std::string telo) {
    RadkyTela r;
    auto vlastnik = std::make_shared<const std::string>(std::move(telo));
    r.telo_ = *vlastnik;
    r.vlastnik_ = std::move(vlastnik);
    r.Rozdelit();
    return r;
}

RadkyTela RadkyTela::Vlastni(QByteArray telo) {
    RadkyTela r;
    auto vlastnik = std::make_shared<const QByteArray>(std::move(telo));
    r.telo_ = std::string_view(vlastnik->constData(), static_cast<std::size_t>(vlastnik->size()));
    r.vlastnik_ = std::move(vlastnik);
    r.Rozdelit();
    return r;
}

RadkyTela RadkyTela::Vlastni(std::shared_ptr<const void> vlastnik, std::string_view telo) {
    RadkyTela r;
    r.telo_ = telo;
    r.vlastnik_ = std::move(vlastnik);
    r.Rozdelit();
    return r;
}

RadkyTela RadkyTela::Generovane(std::size_t pocet, std::size_t nejdelsi, int odsazeni, Generator generator) {
    RadkyTela r;
    r.generator_ = std::make_shared<const Generator>(std::move(generator));
    r.pocet_ = pocet;
    r.nejdelsi_ = pocet == 0 ? 0 : std::min(nejdelsi, pocet - 1);
    r.odsazeni_ = odsazeni;
    return r;
}

void RadkyTela::Rozdelit() {
    auto zacatky = std::make_shared<Zacatky>();
    // Counted first: a million offsets are not grown by doubling.
    std::size_t konce = 1;
    for (std::size_t i = 0; i < telo_.size(); ++i)
        konce += telo_[i] == '\n' || (telo_[i] == '\r' && (i + 1 == telo_.size() || telo_[i + 1] != '\n'));
    zacatky->dlouha = telo_.size() > std::numeric_limits<std::uint32_t>::max();
    if (zacatky->dlouha) zacatky->dlouhe.reserve(konce);
    else zacatky->kratke.reserve(konce);
    nejdelsi_ = 0;
    std::size_t zacatek = 0;
    std::size_t delka = 0;
    auto pridat = [this, &zacatky, &zacatek, &delka](std::size_t konec) {
        zacatky->Pridat(zacatek);
        // Trailing blanks are not printed: they do not widen a line.
        while (konec > zacatek && telo_[konec - 1] == ' ') --konec;
        if (konec - zacatek > delka) {
            delka = konec - zacatek;
            nejdelsi_ = zacatky->Pocet() - 1;
        }
    };
    for (std::size_t i = 0; i < telo_.size(); ++i) {
        const char z = telo_[i];
        if (z != '\r' && z != '\n') continue;
        pridat(i);
        if (z == '\r' && i + 1 < telo_.size() && telo_[i + 1] == '\n') ++i;
        zacatek = i + 1;
    }
    if (zacatek < telo_.size()) pridat(telo_.size());
    zacatky_ = std::move(zacatky);
}

std::string_view RadkyTela::Bajty(std::size_t radek) const {
    if (radek >= Pocet()) return {};
    if (generator_) {
        thread_local std::string radekGeneratoru;
        radekGeneratoru.clear();
        (*generator_)(radek, radekGeneratoru);
        return radekGeneratoru;
    }
    const Zacatky& zacatky = *zacatky_;
    const std::size_t zacatek = zacatky[radek];
    std::size_t konec = radek + 1 < zacatky.Pocet() ? zacatky[radek + 1] : telo_.size();
    // A line ends before its CR LF, CR or LF; a CR inside a line would have ended it.
    if (konec > zacatek && telo_[konec - 1] == '\n') --konec;
    if (konec > zacatek && telo_[konec - 1] == '\r') --konec;
    return telo_.substr(zacatek, konec - zacatek);
}

void RadkyTela::PridatBajty(std::size_t radek, std::string& cil) const {
    if (radek >= Pocet()) return;
    if (generator_) (*generator_)(radek, cil);
    else cil.append(Bajty(radek));
}

QString RadkyTela::Radek(std::size_t radek) const {
    QString text = NaText(Bajty(radek));
    // A byte 0 that came with a length shows as the print lines show it.
    text.replace(QChar(0), QChar(0x00A4));
    return text;
}

int OdsazeniPokracovani(const RadkyTela& radky) {
    if (radky.Odsazeni() >= 0) return radky.Odsazeni();
    std::size_t cislo = 0;
    for (std::size_t i = 0; i < radky.Pocet(); ++i) {
        const std::string_view r = radky.Bajty(i);
        if (r.empty()) continue;
        // Print lines start with a blank; other text has no record number column.
        if (r[0] != ' ') return 0;
        std::size_t k = 1;
        while (k < r.size() && r[k] >= '0' && r[k] <= '9') ++k;
        if (k > 1 && k < r.size() && r[k] != ' ') return 0;  // digits run into the text
        cislo = std::max(cislo, k - 1);
    }
    return cislo == 0 ? 0 : static_cast<int>(cislo) + 2;
}

QString ZalomitRadek(const QString& radek, int znaku, int odsazeni) {
    QStringView zbytek(radek);
    while (!zbytek.isEmpty() && zbytek.back() == QLatin1Char(' ')) zbytek.chop(1);
    if (znaku <= 0 || zbytek.size() <= znaku) return zbytek.size() == radek.size() ? radek : zbytek.toString();
    // A continuation must keep room for text of its own.
    if (odsazeni * 2 > znaku) odsazeni = 0;
    const QString mezery(odsazeni, QLatin1Char(' '));
    QString vysledek;
    vysledek.reserve(zbytek.size() + (zbytek.size() / std::max(1, znaku - odsazeni) + 1) * (odsazeni + 1));
    qsizetype mist = znaku;
    while (zbytek.size() > mist) {
        // At the last blank that leaves the piece at least half full, else in the middle of a word.
        qsizetype konec = zbytek.left(mist + 1).lastIndexOf(QLatin1Char(' '));
        if (konec <= 0 || konec < mist / 2) konec = mist;
        QStringView kus = zbytek.left(konec);
        while (!kus.isEmpty() && kus.back() == QLatin1Char(' ')) kus.chop(1);
        vysledek += kus;
        vysledek += QLatin1Char('\n');
        vysledek += mezery;
        zbytek = zbytek.mid(konec);
        while (!zbytek.isEmpty() && zbytek.front() == QLatin1Char(' ')) zbytek = zbytek.mid(1);
        mist = znaku - odsazeni;
    }
    vysledek += zbytek;
    return vysledek;
}

namespace {

// Room for rounding: a line measured this close to the width counts as too wide, so the
// engine's own measuring never wraps it again.
constexpr double kRezerva = 0.01;

double SirkaTextu(const Stranka& s) {
    return s.Sirka() - (s.okrajVlevo + s.okrajVpravo) * kJednotekNaMm - 2 * kMezeraTextu - kRezerva;
}

} // namespace

RozlozeniTextu PrizpusobitStrance(Sestava& sestava, const RadkyTela& radky, bool volitOrientaci) {
    RozlozeniTextu r;
    Memo* memo = sestava.Najit<Memo>(QStringLiteral("Memo"));
    if (sestava.stranky.empty() || !memo) return r;
    Stranka& s = *sestava.stranky.front();
    // The widest line stands for all: the font is fixed-pitch, so its length decides.
    const QString vzor = ZalomitRadek(radky.Radek(radky.Nejdelsi()), 0, 0);
    const QString rodina = memo->pismo.family();
    const int nejvetsi = PismoJednotky(rodina, 10).pixelSize(), nejmensi = PismoJednotky(rodina, 7).pixelSize();
    QFont pismo = memo->pismo;
    auto sirkaVzoru = [&pismo, &vzor](int pixelu) {
        pismo.setPixelSize(pixelu);
        return QFontMetricsF(pismo).horizontalAdvance(vzor);
    };
    if (volitOrientaci) {
        s.nasirku = false;
        if (sirkaVzoru(nejvetsi) > SirkaTextu(s)) s.nasirku = s.sirkaMm < s.vyskaMm;
    }
    const double sirka = SirkaTextu(s);
    r.pixelu = nejmensi;
    for (int p = nejvetsi; p >= nejmensi; --p)
        if (sirkaVzoru(p) <= sirka) {
            r.pixelu = p;
            break;
        }
    r.nasirku = s.nasirku;
    memo->pismo.setPixelSize(r.pixelu);
    // Characters of the widest line's average width: exact for a fixed pitch.
    const double sirkaZnaku = vzor.isEmpty() ? 0 : sirkaVzoru(r.pixelu) / vzor.size();
    r.znaku = sirkaZnaku > 0 ? std::max(1, static_cast<int>(std::floor(sirka / sirkaZnaku + 1e-6))) : 0;
    r.odsazeni = OdsazeniPokracovani(radky);

    const double tisknutelna = s.Sirka() - (s.okrajVlevo + s.okrajVpravo) * kJednotekNaMm;
    memo->sirka = tisknutelna;
    if (auto* nadpis = sestava.Najit<Memo>(QStringLiteral("Nadpis"))) nadpis->sirka = tisknutelna;
    if (auto* strany = sestava.Najit<Memo>(QStringLiteral("Strankovani")))
        strany->vlevo = std::max(0.0, tisknutelna - strany->sirka);
    return r;
}

std::unique_ptr<Sestava> VytvoritTextovouSestavu(const QString& titulek, const RadkyTela& radky) {
    auto sestava = std::make_unique<Sestava>();
    tiskon::VytvoritSestavu(*sestava);
    tiskon::VolbyTisku volby;
    volby.pismo = tiskon::VychoziPismo();
    volby.nadpis = titulek;
    tiskon::NastavitSestavu(*sestava, volby);
    struct Stav {
        RadkyTela radky;
        RozlozeniTextu rozlozeni;
    };
    auto stav = std::make_shared<Stav>(Stav{radky, {}});
    // Every line on a page of its own at worst, each wrapped piece at least half a line wide.
    auto mez = [stav](Sestava& s) {
        const auto delka = static_cast<long long>(stav->radky.Bajty(stav->radky.Nejdelsi()).size());
        const long long kusu = 1 + delka / std::max(1, stav->rozlozeni.znaku / 2);
        s.nejviceStranek = static_cast<long long>(stav->radky.Pocet()) * kusu + 2;
    };
    stav->rozlozeni = PrizpusobitStrance(*sestava, stav->radky, true);
    mez(*sestava);
    sestava->NajitZdroj(QString::fromLatin1(tiskon::kZdrojDat))->pocet = static_cast<int>(radky.Pocet());
    // Lines become text as they are drawn, wrapped for the page of the moment.
    sestava->hodnota = [stav](const QString& promenna, int zaznam) -> QVariant {
        if (promenna.compare(QLatin1String("element"), Qt::CaseInsensitive) != 0 || zaznam < 0 ||
            static_cast<std::size_t>(zaznam) >= stav->radky.Pocet())
            return {};
        return ZalomitRadek(stav->radky.Radek(static_cast<std::size_t>(zaznam)), stav->rozlozeni.znaku,
                            stav->rozlozeni.odsazeni);
    };
    sestava->poZmeneStranky = [stav, mez](Sestava& s) {
        stav->rozlozeni = PrizpusobitStrance(s, stav->radky, false);
        mez(s);
    };
    return sestava;
}

} // namespace tabulon::rexor
