#include "RexorJadro.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "Dialogy.h"
#include "Fr3.h"
#include "JmenoUzivatele.h"
#include "Nahled.h"
#include "Pamet.h"
#include "Prevod.h"
#include "Rexor.h"
#include "SestavaTisku.h"
#include "Vystup.h"
#include "soubory.h"
#include "tabulka.h"
#include "tisk.h"

namespace tabulon::rexor {

namespace {

constexpr quint32 kZnacka = 0x52585632;  // "RXV2"

// A value request of a template: `DS."Field"` of our data set; an inline format after " #"
// is not applied.
QVariant HodnotaSablony(const DataSestavy& data, QString vyraz, int zaznam) {
    if (vyraz.startsWith(QLatin1Char('<')) && vyraz.endsWith(QLatin1Char('>'))) vyraz = vyraz.mid(1, vyraz.size() - 2);
    if (const qsizetype format = vyraz.indexOf(QLatin1String(" #")); format > 0) vyraz.truncate(format);
    QString zdroj, pole;
    if (zaznam < 0 || !report::RozdelitPoleDat(vyraz.trimmed(), zdroj, pole)) return {};
    if (zdroj.compare(QLatin1String(kZdrojDat), Qt::CaseInsensitive) != 0) return {};
    for (int s = 0; s < data.pole.size(); ++s)
        if (data.pole[s].compare(pole, Qt::CaseInsensitive) == 0) return data.Bunka(zaznam, s);
    return {};
}

} // namespace

QString DataSestavy::Bunka(int zaznam, int sloupec) const {
    const std::size_t i = static_cast<std::size_t>(zaznam) * static_cast<std::size_t>(pole.size()) +
                          static_cast<std::size_t>(sloupec);
    if (i >= konce.size()) return {};
    const quint32 zacatek = i == 0 ? 0 : konce[i - 1];
    return NaText(std::string_view(bajty.constData() + zacatek, konce[i] - zacatek));
}

DataSestavy DataSestavy::ZTabulky(const RexorTabulka& t, int radekNazvu, int prvniZaznam) {
    DataSestavy d;
    std::size_t delka = 0;
    for (int c = 1; c < t.sloupcu; ++c) {
        const char* b = t.bunka(t.kontext, c, radekNazvu, &delka);
        d.pole << NaText(std::string_view(b, delka));
    }
    d.zaznamu = std::max(0, t.radku - prvniZaznam);
    d.konce.reserve(static_cast<std::size_t>(d.zaznamu) * static_cast<std::size_t>(d.pole.size()));
    for (int r = prvniZaznam; r < t.radku; ++r)
        for (int c = 1; c < t.sloupcu; ++c) {
            const char* b = t.bunka(t.kontext, c, r, &delka);
            d.bajty.append(b, static_cast<qsizetype>(delka));
            d.konce.push_back(static_cast<quint32>(d.bajty.size()));
        }
    return d;
}

DataSestavy DataSestavy::ZTabulky(const Tabulka& t) {
    DataSestavy d;
    for (std::size_t c = 1; c < t.PocetSloupcu(); ++c) d.pole << NaText(t.Pole(c, 0));
    d.zaznamu = static_cast<int>(t.PocetRadku()) - 1;
    std::vector<std::string_view> radek;
    for (std::size_t r = 1; r < t.PocetRadku(); ++r) {
        t.NacistRadek(r, radek);
        for (const std::string_view h : radek) {
            d.bajty.append(h.data(), static_cast<qsizetype>(h.size()));
            d.konce.push_back(static_cast<quint32>(d.bajty.size()));
        }
    }
    return d;
}

Vystup TiskTabulky(const Tabulka& t, const QString& nazevSouboru) {
    Vystup v;
    v.titulek = QStringLiteral("Soubor - ") + nazevSouboru;
    v.radky = RadkyTela::Vlastni(RadkyTisku(t));
    return v;
}

std::unique_ptr<report::Sestava> VytvoritSestavu(const Vystup& vystup, QStringList* varovani) {
    std::unique_ptr<report::Sestava> sestava;
    if (vystup.druh == Vystup::Druh::Text) {
        sestava = VytvoritTextovouSestavu(vystup.titulek, vystup.radky);
    } else {
        sestava = report::NacistFr3(vystup.sablona, varovani);
        auto data = std::make_shared<DataSestavy>(vystup.data);
        if (report::ZdrojDat* zdroj = sestava->NajitZdroj(QString::fromLatin1(kZdrojDat))) zdroj->pocet = data->zaznamu;
        sestava->hodnota = [data](const QString& promenna, int zaznam) { return HodnotaSablony(*data, promenna, zaznam); };
    }
    sestava->nazev = vystup.titulek;
    return sestava;
}

QString CestaPoslednihoVystupu() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Rexor/posledni-vystup.rxv");
}

void UlozitVystup(const Vystup& v) {
    // It holds the whole table: for the user's eyes only, in a folder only the user may open.
    const QString cesta = CestaPoslednihoVystupu();
    const QString slozka = QFileInfo(cesta).path();
    if (!QDir().mkpath(slozka) ||
        !QFile::setPermissions(slozka, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return;
    // Keeping it is a convenience: a failure must not stop the report being shown.
    try {
        report::ZapisDoSouboru soubor(cesta, AtomickyZapis::Prava::Soukrome);
        QDataStream s(&soubor);
        s.setVersion(QDataStream::Qt_6_0);
        const std::string_view telo = v.radky.Telo();
        s << kZnacka << static_cast<qint32>(v.druh) << v.titulek
          << QByteArray::fromRawData(telo.data(), static_cast<qsizetype>(telo.size())) << v.sablona << v.data.pole
          << static_cast<qint32>(v.data.zaznamu) << v.data.bajty << static_cast<quint64>(v.data.konce.size());
        for (const quint32 k : v.data.konce) s << k;
        if (s.status() == QDataStream::Ok) soubor.Dokoncit();
    } catch (const std::exception&) {
    }
}

bool NacistVystup(Vystup& v) {
    // Through the file layer: only a regular file is read, and nothing put in its place (a FIFO)
    // can block the call.
    tabulon::Buffer obsah;
    try {
        obsah = tabulon::NacistCelySoubor(NaCestu(CestaPoslednihoVystupu()));
    } catch (const std::exception&) {
        return false;
    }
    QBuffer soubor;
    soubor.setData(QByteArray::fromRawData(obsah.data(), static_cast<qsizetype>(obsah.size())));
    if (!soubor.open(QIODevice::ReadOnly)) return false;
    QDataStream s(&soubor);
    s.setVersion(QDataStream::Qt_6_0);
    quint32 znacka = 0;
    qint32 druh = 0, zaznamu = 0;
    quint64 pocet = 0;
    s >> znacka;
    if (znacka != kZnacka) return false;
    QByteArray telo;
    s >> druh >> v.titulek >> telo >> v.sablona >> v.data.pole >> zaznamu >> v.data.bajty >> pocet;
    v.radky = RadkyTela::Vlastni(std::move(telo));
    // The cell count is checked against what the file can hold before anything is allocated.
    if (s.status() != QDataStream::Ok || pocet > static_cast<quint64>(soubor.size()) / sizeof(quint32)) return false;
    v.druh = druh == 1 ? Vystup::Druh::Sablona : Vystup::Druh::Text;
    v.data.zaznamu = zaznamu;
    v.data.konce.resize(static_cast<std::size_t>(pocet));
    for (quint32& k : v.data.konce) s >> k;
    if (s.status() != QDataStream::Ok) return false;
    // A damaged file must not make cells point past the bytes.
    quint32 predchozi = 0;
    for (const quint32 k : v.data.konce) {
        if (k < predchozi || k > static_cast<quint32>(v.data.bajty.size())) return false;
        predchozi = k;
    }
    return v.data.konce.size() == static_cast<std::size_t>(std::max(0, zaznamu)) * static_cast<std::size_t>(v.data.pole.size());
}

void ZobrazitNahled(report::Sestava& sestava, const QString& nazev, const QStringList& ukazana) {
    report::NastaveniPdf pdf;
    pdf.titulek = nazev;
    pdf.autor = JmenoUzivatele();
    pdf.predmet = QStringLiteral("Rexor");
    {
        report::Nahled nahled(sestava, pdf, nazev, QApplication::activeWindow());
        nahled.ZnamaVarovani(ukazana);
        Dialogy().Spustit(nahled);
    }
    // The laid-out pages are gone with the window.
    VratitUvolnenouPamet();
}

const char* Oznaceni() { return "1.0 (Qt " QT_VERSION_STR ")"; }

} // namespace tabulon::rexor
