#include "RexorJadro.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>

#include "Dialogy.h"
#include "Fr3.h"
#include "JmenoUzivatele.h"
#include "KrizovaTabulka.h"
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

constexpr quint32 kZnacka = 0x52585634;  // "RXV4"
constexpr quint32 kZnackaBezSlozek = 0x52585633;  // "RXV3": no folders of pictures

// A name as the user reads it: without case and diacritics ("Příjmení" finds "PRIJMENI").
QString BezRozdilu(const QString& text) {
    const QString rozlozeny = text.normalized(QString::NormalizationForm_D);
    QString v;
    v.reserve(rozlozeny.size());
    for (const QChar z : rozlozeny)
        if (z.category() != QChar::Mark_NonSpacing) v += z;
    return v.toCaseFolded();
}

// The table as the data set a template reads. Templates made for other programs name their
// data set as those did (Customers, frxDBDataset1, ...): the set of the first master data band
// is the table, whatever its name. A field is the table's field of that name, else one that
// differs only in case and diacritics.
struct VazbaDat {
    std::shared_ptr<const DataSestavy> data;
    QString zdroj;
    // The records a band's filter keeps, the report's record i being zaznamy[i].
    bool filtrovano = false;
    std::vector<int> zaznamy;
    QStringList bezRozdilu;          // the table's field names, BezRozdilu
    QHash<QString, int> sloupce;     // a field as asked for -> its column, -1: none

    int Sloupec(const QString& pole) {
        if (const auto s = sloupce.constFind(pole); s != sloupce.constEnd()) return *s;
        int sloupec = static_cast<int>(data->pole.indexOf(pole));
        if (sloupec < 0) sloupec = static_cast<int>(bezRozdilu.indexOf(BezRozdilu(pole)));
        sloupce.insert(pole, sloupec);
        return sloupec;
    }
    // A value request of a template: `DS."Field"` of the table's data set; an inline format
    // after " #" is not applied. A field the table lacks, and a field of another data set, is
    // empty: HlasitNevazane has said so once.
    QVariant Hodnota(QString vyraz, int zaznam) {
        if (vyraz.startsWith(QLatin1Char('<')) && vyraz.endsWith(QLatin1Char('>'))) vyraz = vyraz.mid(1, vyraz.size() - 2);
        if (const qsizetype format = vyraz.indexOf(QLatin1String(" #")); format > 0) vyraz.truncate(format);
        QString z, pole;
        if (zaznam < 0 || !report::RozdelitPoleDat(vyraz.trimmed(), z, pole)) return {};
        if (z.compare(zdroj, Qt::CaseInsensitive) != 0) return QString();
        const int s = Sloupec(pole);
        if (filtrovano) {
            if (static_cast<std::size_t>(zaznam) >= zaznamy.size()) return QString();
            zaznam = zaznamy[static_cast<std::size_t>(zaznam)];
        }
        return s < 0 ? QString() : data->Bunka(zaznam, s);
    }
};

// The data set a template's table is: that of its first page printed for each record, else that
// of its first master data band (bands read by their record count alone have none), else that
// of its first cross-tab.
QString HlavniZdroj(const report::Sestava& sestava) {
    for (const auto& st : sestava.stranky)
        if (!st->zdrojDat.isEmpty()) return st->zdrojDat;
    for (const auto& st : sestava.stranky)
        for (const auto& pas : st->pasy)
            if (pas->druh == report::DruhPasu::Data && !pas->zdrojDat.isEmpty() && !pas->zdrojDat.startsWith(QLatin1Char('#')))
                return pas->zdrojDat;
    for (const auto& st : sestava.stranky)
        for (const auto& k : st->krizove) return k->zdrojDat;
    return QString::fromLatin1(kZdrojDat);
}

// The Filter of the first master data band of the table: the records where it is not true are
// not the report's. The table is one, so that filter is the table's for every band; another
// band's is named in the warnings.
void Filtrovat(report::Sestava& sestava, VazbaDat& vazba, QStringList& varovani) {
    const report::Pas* hlavni = nullptr;
    for (const auto& st : sestava.stranky)
        for (const auto& pas : st->pasy) {
            if (pas->druh != report::DruhPasu::Data || pas->zdrojDat.compare(vazba.zdroj, Qt::CaseInsensitive) != 0) continue;
            if (!hlavni) hlavni = pas.get();
            else if (!pas->filtr.isEmpty())
                varovani << QStringLiteral("Pás %1: filtr se nepoužije, tabulku filtruje pás %2.")
                                .arg(report::TextDoZpravy(pas->jmeno), report::TextDoZpravy(hlavni->jmeno));
        }
    if (!hlavni || hlavni->filtr.isEmpty()) return;
    const report::PripravenyVyraz filtr(hlavni->filtr);
    const QString popis = QStringLiteral("Pás %1: filtr „%2“").arg(report::TextDoZpravy(hlavni->jmeno), report::TextDoZpravy(hlavni->filtr));
    if (!filtr.Platny()) {
        varovani << popis + QStringLiteral(" nelze přečíst (%1), tisknou se všechny záznamy.").arg(filtr.Chyba());
        return;
    }
    report::PripravenaSestava p;
    p.sestava = &sestava;
    p.cas = QDateTime::currentDateTime();
    report::Umisteni u;
    u.pas = hlavni;
    bool hlaseno = false;
    for (int r = 0; r < vazba.data->zaznamu; ++r) {
        u.zaznam = r;
        report::Hodnota h;
        QString chyba;
        if (!filtr.Vyhodnotit({p, r, 0, &u}, h, chyba) || h.druh != report::Hodnota::Druh::Logicka) {
            if (!hlaseno)
                varovani << popis + QStringLiteral(" nelze vyhodnotit (záznam %1: %2), takové záznamy se netisknou.")
                                        .arg(r + 1)
                                        .arg(chyba.isEmpty() ? QStringLiteral("výsledek není pravda ani nepravda") : chyba);
            hlaseno = true;
            continue;
        }
        if (h.logicka) vazba.zaznamy.push_back(r);
    }
    vazba.filtrovano = true;
    // An empty report says why.
    if (vazba.zaznamy.empty() && vazba.data->zaznamu > 0 && !hlaseno)
        varovani << popis + QStringLiteral(" nepropustil žádný záznam.");
}

// Says once what of the template the table cannot feed: master data bands of another data set
// (they print nothing), fields the table lacks and other data sets' fields (they print empty).
void HlasitNevazane(const report::Sestava& sestava, VazbaDat& vazba, QStringList& varovani) {
    // Every `DS."Field"` the printed bands, their conditions and the variables read.
    QStringList texty;
    for (const auto& st : sestava.stranky)
        for (const auto& pas : st->pasy) {
            if (pas->druh == report::DruhPasu::Data && !pas->zdrojDat.startsWith(QLatin1Char('#')) &&
                pas->zdrojDat.compare(vazba.zdroj, Qt::CaseInsensitive) != 0) {
                varovani << QStringLiteral("Pás %1: datová sada „%2“ není tabulkou sestavy, pás se netiskne.")
                                .arg(report::TextDoZpravy(pas->jmeno), report::TextDoZpravy(pas->zdrojDat));
                continue;
            }
            texty << pas->podminka;
            // The expressions only: the text between them is printed as written.
            auto vyrazy = [&texty](const QString& text, const QString& otevreni, const QString& zavreni) {
                for (qsizetype i = text.indexOf(otevreni); i >= 0; i = text.indexOf(otevreni, i)) {
                    i += otevreni.size();
                    const qsizetype konec = text.indexOf(zavreni, i);
                    texty << text.mid(i, konec < 0 ? -1 : konec - i);
                    if (konec < 0) break;
                }
            };
            for (const auto& o : pas->objekty)
                if (const auto* m = dynamic_cast<const report::Memo*>(o.get()); m && m->vyrazy && !m->otevreni.isEmpty())
                    vyrazy(m->text, m->otevreni, m->zavreni);
                else if (const auto* obr = dynamic_cast<const report::Obrazek*>(o.get()))
                    vyrazy(obr->cesta, QStringLiteral("["), QStringLiteral("]"));
                else if (const auto* kod = dynamic_cast<const report::CarovyKod*>(o.get()))
                    vyrazy(kod->text, QStringLiteral("["), QStringLiteral("]"));
                else if (const auto* graf = dynamic_cast<const report::Graf*>(o.get()))
                    for (const report::Graf::Rada& r : graf->rady) texty << r.osaX << r.osaY;
        }
    for (const auto& [jmeno, hodnota] : sestava.promenne) texty << hodnota;
    for (const auto& st : sestava.stranky)
        for (const auto& k : st->krizove)
            for (const QStringList* pole : {&k->radky, &k->sloupce, &k->bunky})
                for (const QString& p : *pole) texty << QStringLiteral("%1.\"%2\"").arg(k->zdrojDat, p);
    QSet<QString> hlaseno;
    static const QRegularExpression kPole(QStringLiteral(R"re(\."([^"]*)")re"));
    for (const QString& text : texty)
        for (auto shoda = kPole.globalMatch(text); shoda.hasNext();) {
            const auto s = shoda.next();
            // The data set's name runs back to what opens the field (it may hold blanks).
            qsizetype od = s.capturedStart();
            static const QString kZacatky = QStringLiteral("<[(,;+-*/=!&|{}\"'");
            while (od > 0 && !kZacatky.contains(text[od - 1])) --od;
            const QString zdroj = text.mid(od, s.capturedStart() - od).trimmed(), pole = s.captured(1);
            if (zdroj.isEmpty()) continue;
            if (zdroj.compare(vazba.zdroj, Qt::CaseInsensitive) == 0) {
                if (vazba.Sloupec(pole) < 0 && !hlaseno.contains(pole)) {
                    hlaseno.insert(pole);
                    varovani << QStringLiteral("Pole „%1“ v tabulce není.").arg(report::TextDoZpravy(pole));
                }
            } else if (const QString klic = QLatin1Char('\n') + zdroj.toCaseFolded(); !hlaseno.contains(klic)) {
                hlaseno.insert(klic);
                varovani << QStringLiteral("Datová sada „%1“ není tabulkou sestavy, její pole zůstanou prázdná.")
                                .arg(report::TextDoZpravy(zdroj));
            }
        }
}

} // namespace

QString DataSestavy::Bunka(int zaznam, int sloupec) const {
    const std::size_t i = static_cast<std::size_t>(zaznam) * static_cast<std::size_t>(pole.size()) +
                          static_cast<std::size_t>(sloupec);
    if (i >= konce.size()) return {};
    const Konec zacatek = i == 0 ? 0 : konce[i - 1];
    QString text = NaText(std::string_view(bajty.constData() + zacatek, static_cast<std::size_t>(konce[i] - zacatek)));
    // A byte 0 shows as in the print lines.
    text.replace(QChar(0), QChar(0x00A4));
    return text;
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
            d.konce.push_back(static_cast<Konec>(d.bajty.size()));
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
            d.konce.push_back(static_cast<Konec>(d.bajty.size()));
        }
    }
    return d;
}

Vystup TiskTabulky(const Tabulka& t, const QString& nazevSouboru) {
    Vystup v;
    v.titulek = QStringLiteral("Soubor - ") + nazevSouboru;
    auto sirky = std::make_shared<const SirkyTisku>(ZmeritTisk(t));
    const int odsazeni = sirky->sirky.empty() || sirky->sirky[0] == 0 ? 0 : static_cast<int>(sirky->sirky[0]) + 2;
    v.radky = RadkyTela::Generovane(t.PocetRadku(), sirky->nejdelsi, odsazeni,
                                    [&t, sirky](std::size_t r, std::string& cil) { PridatRadekTisku(t, *sirky, r, cil); });
    return v;
}

std::unique_ptr<report::Sestava> VytvoritSestavu(const Vystup& vystup, QStringList* varovani) {
    std::unique_ptr<report::Sestava> sestava;
    if (vystup.druh == Vystup::Druh::Text) {
        sestava = VytvoritTextovouSestavu(vystup.titulek, vystup.radky);
    } else {
        report::ObrazkyPredlohy obrazky;
        sestava = report::NacistFr3(vystup.sablona, varovani, &obrazky);
        // The pictures named by files share the bound with the template's own.
        sestava->obrazkyZeSouboru = std::make_shared<report::ObrazkyZeSouboru>(
            vystup.slozkyObrazku, std::max(report::ObrazkyPredlohy::kVychoziMez / 8, report::ObrazkyPredlohy::kVychoziMez - obrazky.Bajtu()));
        auto vazba = std::make_shared<VazbaDat>();
        vazba->data = std::make_shared<const DataSestavy>(vystup.data);
        vazba->zdroj = HlavniZdroj(*sestava);
        for (const QString& pole : vazba->data->pole) vazba->bezRozdilu << BezRozdilu(pole);
        report::ZdrojDat* zdroj = sestava->NajitZdroj(vazba->zdroj);
        if (zdroj) zdroj->pocet = vazba->data->zaznamu;
        sestava->hodnota = [vazba](const QString& promenna, int zaznam) { return vazba->Hodnota(promenna, zaznam); };
        QStringList zVazby;
        HlasitNevazane(*sestava, *vazba, zVazby);
        Filtrovat(*sestava, *vazba, zVazby);
        if (zdroj && vazba->filtrovano) zdroj->pocet = static_cast<int>(vazba->zaznamy.size());
        report::RozvinoutKrizoveTabulky(*sestava, zVazby);
        if (varovani) *varovani << zVazby;
    }
    sestava->nazev = vystup.titulek;
    return sestava;
}

QString CestaPoslednihoVystupu() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Rexor/posledni-vystup.rxv");
}

// The kept output: a header through QDataStream, then the body's lines as raw bytes, each
// ended by CR LF, up to the end of the file (so a body made line by line needs no length first).
struct UkladaniVystupu::Soubor {
    explicit Soubor(const QString& cesta) : zapis(cesta, AtomickyZapis::Prava::Soukrome) {}
    report::ZapisDoSouboru zapis;
    std::string kus;
};

UkladaniVystupu::UkladaniVystupu(const Vystup& v) : vystup_(v) {
    // It holds the whole table: for the user's eyes only, in a folder only the user may open.
    const QString cesta = CestaPoslednihoVystupu();
    const QString slozka = QFileInfo(cesta).path();
    if (!QDir().mkpath(slozka) ||
        !QFile::setPermissions(slozka, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return;
    // Keeping it is a convenience: a failure must not stop the report being shown.
    try {
        soubor_ = std::make_unique<Soubor>(cesta);
        QDataStream s(&soubor_->zapis);
        s.setVersion(QDataStream::Qt_6_0);
        s << kZnacka << static_cast<qint32>(v.druh) << v.titulek << v.slozkyObrazku << v.sablona << v.data.pole
          << static_cast<qint32>(v.data.zaznamu) << v.data.bajty << static_cast<quint64>(v.data.konce.size());
        for (const DataSestavy::Konec k : v.data.konce) s << static_cast<quint64>(k);
        if (s.status() != QDataStream::Ok) soubor_.reset();
    } catch (const std::exception&) {
        soubor_.reset();
    }
}

UkladaniVystupu::~UkladaniVystupu() = default;

std::size_t UkladaniVystupu::Celkem() const { return vystup_.radky.Pocet(); }

bool UkladaniVystupu::Pokracovat(qint64 ms) {
    if (!soubor_) return true;
    QElapsedTimer cas;
    cas.start();
    try {
        const RadkyTela& radky = vystup_.radky;
        std::string& kus = soubor_->kus;
        while (radek_ < radky.Pocet()) {
            kus.clear();
            // Lines in pieces of about a megabyte: few writes, little memory.
            while (radek_ < radky.Pocet() && kus.size() < (1u << 20)) {
                radky.PridatBajty(radek_++, kus);
                kus += "\r\n";
            }
            if (soubor_->zapis.write(kus.data(), static_cast<qint64>(kus.size())) != static_cast<qint64>(kus.size()))
                throw std::runtime_error("zápis selhal");
            if (ms >= 0 && cas.elapsed() >= ms && radek_ < radky.Pocet()) return false;
        }
        soubor_->zapis.Dokoncit();
    } catch (const std::exception&) {
    }
    soubor_.reset();
    return true;
}

void UlozitVystup(const Vystup& v) { UkladaniVystupu(v).Pokracovat(-1); }

bool NacistVystup(Vystup& v) {
    // Through the file layer: only a regular file is read, and nothing put in its place (a FIFO)
    // can block the call.
    auto obsah = std::make_shared<tabulon::Buffer>();
    try {
        *obsah = tabulon::NacistCelySoubor(NaCestu(CestaPoslednihoVystupu()));
    } catch (const std::exception&) {
        return false;
    }
    QBuffer soubor;
    soubor.setData(QByteArray::fromRawData(obsah->data(), static_cast<qsizetype>(obsah->size())));
    if (!soubor.open(QIODevice::ReadOnly)) return false;
    QDataStream s(&soubor);
    s.setVersion(QDataStream::Qt_6_0);
    quint32 znacka = 0;
    qint32 druh = 0, zaznamu = 0;
    quint64 pocet = 0;
    s >> znacka;
    if (znacka != kZnacka && znacka != kZnackaBezSlozek) return false;
    s >> druh >> v.titulek;
    if (znacka == kZnacka) s >> v.slozkyObrazku;
    s >> v.sablona >> v.data.pole >> zaznamu >> v.data.bajty >> pocet;
    // The cell count is checked against what the file can hold before anything is allocated.
    if (s.status() != QDataStream::Ok || pocet > static_cast<quint64>(soubor.size()) / sizeof(quint64)) return false;
    v.druh = druh == 1 ? Vystup::Druh::Sablona : Vystup::Druh::Text;
    v.data.zaznamu = zaznamu;
    v.data.konce.resize(static_cast<std::size_t>(pocet));
    for (DataSestavy::Konec& k : v.data.konce) {
        quint64 konec = 0;
        s >> konec;
        k = konec;
    }
    if (s.status() != QDataStream::Ok) return false;
    // A damaged file must not make cells point past the bytes.
    DataSestavy::Konec predchozi = 0;
    for (const DataSestavy::Konec k : v.data.konce) {
        if (k < predchozi || k > static_cast<DataSestavy::Konec>(v.data.bajty.size())) return false;
        predchozi = k;
    }
    // The rest of the file is the body, read in place.
    const auto zacatek = static_cast<std::size_t>(soubor.pos());
    v.radky = RadkyTela::Vlastni(obsah, std::string_view(obsah->data() + zacatek, obsah->size() - zacatek));
    return v.data.konce.size() == static_cast<std::size_t>(std::max(0, zaznamu)) * static_cast<std::size_t>(v.data.pole.size());
}

void ZobrazitNahled(report::Sestava& sestava, const QString& nazev, const QStringList& ukazana,
                    UkladaniVystupu* ukladani) {
    report::NastaveniPdf pdf;
    pdf.titulek = nazev;
    pdf.autor = JmenoUzivatele();
    pdf.predmet = QStringLiteral("Rexor");
    {
        report::Nahled nahled(sestava, pdf, nazev, QApplication::activeWindow());
        nahled.ZnamaVarovani(ukazana);
        // The output is kept while the preview is looked at, a slice between its events.
        QTimer kroky;
        if (ukladani) {
            QObject::connect(&kroky, &QTimer::timeout, [&kroky, ukladani] {
                if (ukladani->Pokracovat(20)) kroky.stop();
            });
            kroky.start(0);
        }
        Dialogy().Spustit(nahled);
    }
    if (ukladani && ukladani->Hotovo() < ukladani->Celkem()) {
        // Closed early: the rest is written with its progress shown; Storno gives the repeat up.
        QProgressDialog prubeh(QStringLiteral("Ukládá se sestava pro opakovaný výstup…"), QStringLiteral("Storno"), 0, 1000,
                               QApplication::activeWindow());
        prubeh.setWindowTitle(QStringLiteral("Opakovaný výstup sestav"));
        // The caller's table is read until this ends: nothing else may change it meanwhile.
        prubeh.setWindowModality(Qt::ApplicationModal);
        prubeh.setMinimumDuration(500);
        while (!ukladani->Pokracovat(30)) {
            prubeh.setValue(static_cast<int>(ukladani->Hotovo() * 1000 / std::max<std::size_t>(1, ukladani->Celkem())));
            QCoreApplication::processEvents();
            if (prubeh.wasCanceled()) break;
        }
    }
    // The laid-out pages are gone with the window.
    VratitUvolnenouPamet();
}

const char* Oznaceni() { return "1.0 (Qt " QT_VERSION_STR ")"; }

} // namespace tabulon::rexor
