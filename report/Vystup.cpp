#include "Vystup.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Prevod.h"
#include "Vykresleni.h"
#include "sestaveni.h"

namespace tabulon::report {

namespace {

QPageLayout RozvrzeniStranky(const Stranka& s) {
    const QPageSize velikost(QSizeF(s.sirkaMm, s.vyskaMm), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    // The report places everything itself, margins included.
    return QPageLayout(velikost, s.nasirku ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

QString Xml(const QString& text) { return text.toHtmlEscaped(); }

// Qt's PDF writer puts no author into the document information, where viewers look for it.
// The entry is added on the way to the file, in front of the creator entry Qt writes near the
// start, and the cross-reference offsets behind it are moved by its length. Only the table at
// the end is held back; the pages pass straight on.
class PdfSAutorem final : public QIODevice {
public:
    PdfSAutorem(QIODevice& cil, const QString& autor) : cil_(cil) {
        if (!autor.isEmpty()) {
            QByteArray utf16 = "\xFE\xFF";
            for (const QChar z : autor) {
                utf16 += char(z.unicode() >> 8);
                utf16 += char(z.unicode() & 0xFF);
            }
            vlozit_ = "/Author <" + utf16.toHex().toUpper() + ">\n";
        }
        open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }

    /// Writes the held table with its offsets moved; throws when it is not one Qt writes.
    void Dokoncit() {
        if (!hlavaHotova_) Dale(std::exchange(hlava_, {}));
        if (pozice_ >= 0 && !PosunoutOdkazy())
            throw std::runtime_error("PDF nelze dokončit: tabulka odkazů v něm má neznámý tvar.");
        Predat(ocas_);
        ocas_.clear();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 delka) override {
        if (chyba_) return -1;
        if (hlavaHotova_) {
            Dale(QByteArrayView(data, delka));
        } else {
            hlava_.append(data, delka);
            const qsizetype k = vlozit_.isEmpty() ? -1 : hlava_.indexOf("\n/Creator ");
            if (k >= 0) {
                pozice_ = k + 1;
                hlava_.insert(pozice_, vlozit_);
            }
            if (k >= 0 || vlozit_.isEmpty() || hlava_.size() > kNejdelsiHlava) {
                hlavaHotova_ = true;
                Dale(std::exchange(hlava_, {}));
            }
        }
        return chyba_ ? -1 : delka;
    }

private:
    static constexpr qsizetype kNejdelsiHlava = 64 * 1024;
    static constexpr QByteArrayView kTabulka = "\nxref\n";

    void Predat(QByteArrayView b) {
        if (!b.isEmpty() && cil_.write(b.data(), b.size()) != b.size()) chyba_ = true;
    }

    // Passes bytes on, holding back what follows the last cross-reference keyword.
    void Dale(QByteArrayView b) {
        const qsizetype od = std::max<qsizetype>(0, ocas_.size() - (kTabulka.size() - 1));
        ocas_.append(b);
        qsizetype posledni = -1;
        for (qsizetype k = ocas_.indexOf(kTabulka, od); k >= 0; k = ocas_.indexOf(kTabulka, k + 1)) posledni = k;
        if (posledni >= 0 || !ocas_.startsWith("xref\n")) {
            const qsizetype predat = posledni >= 0 ? posledni + 1 : std::max<qsizetype>(0, ocas_.size() - (kTabulka.size() - 1));
            Predat(QByteArrayView(ocas_).first(predat));
            ocas_.remove(0, predat);
        }
    }

    bool PosunoutOdkazy() {
        const qsizetype posun = vlozit_.size();
        if (!ocas_.startsWith("xref\n")) return false;
        qsizetype i = 5;
        const qsizetype konecRadku = ocas_.indexOf('\n', i);
        if (konecRadku < 0) return false;
        const QList<QByteArray> hlavicka = ocas_.mid(i, konecRadku - i).split(' ');
        bool ok = false;
        const qsizetype zaznamu = hlavicka.size() == 2 ? hlavicka[1].toLongLong(&ok) : 0;
        if (!ok || zaznamu < 0 || konecRadku + 1 + zaznamu * 20 > ocas_.size()) return false;
        i = konecRadku + 1;
        for (qsizetype z = 0; z < zaznamu; ++z, i += 20) {
            char* zaznam = ocas_.data() + i;
            if (zaznam[10] != ' ' || zaznam[19] != '\n' || (zaznam[17] != 'n' && zaznam[17] != 'f')) return false;
            if (zaznam[17] != 'n') continue;
            const qint64 misto = QByteArray(zaznam, 10).toLongLong(&ok);
            if (!ok) return false;
            if (misto >= pozice_) std::memcpy(zaznam, QByteArray::number(misto + posun).rightJustified(10, '0').constData(), 10);
        }
        const qsizetype start = ocas_.indexOf("startxref\n", i);
        if (start < 0) return false;
        const qsizetype cislo = start + 10;
        const qsizetype konec = ocas_.indexOf('\n', cislo);
        if (konec < 0) return false;
        const qint64 tabulka = ocas_.mid(cislo, konec - cislo).toLongLong(&ok);
        if (!ok) return false;
        ocas_.replace(cislo, konec - cislo, QByteArray::number(tabulka + posun));
        return true;
    }

    QIODevice& cil_;
    QByteArray vlozit_;
    QByteArray hlava_;
    bool hlavaHotova_ = false;
    qsizetype pozice_ = -1;  // where the entry went in, counted in Qt's bytes
    QByteArray ocas_;
    bool chyba_ = false;
};


} // namespace

ZapisDoSouboru::ZapisDoSouboru(const QString& cesta, AtomickyZapis::Prava prava) : zapis_(NaCestu(cesta), prava) {
    open(QIODevice::WriteOnly);
}

void ZapisDoSouboru::Dokoncit() {
    if (chyba_) std::rethrow_exception(chyba_);
    zapis_.Dokoncit();
}

qint64 ZapisDoSouboru::writeData(const char* data, qint64 delka) {
    if (chyba_) return -1;
    try {
        zapis_.Zapsat(data, static_cast<std::size_t>(delka));
        return delka;
    } catch (...) {
        chyba_ = std::current_exception();
        return -1;
    }
}

QByteArray XmpMetadata(const NastaveniPdf& n) {
    const QString xmp = QStringLiteral(
        "<?xpacket begin=\"\xFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
        "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
        "   <dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
        "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%3</rdf:li></rdf:Alt></dc:description>\n"
        "  </rdf:Description>\n"
        " </rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end=\"w\"?>")
        .arg(Xml(n.titulek), Xml(n.autor), Xml(n.predmet));
    return xmp.toUtf8();
}

void VykreslitNaZarizeni(const PripravenaSestava& p, QPagedPaintDevice& zarizeni, int od, int po) {
    QPainter malir;
    bool prvni = true;
    for (int i = od; i <= po && i < static_cast<int>(p.stranky.size()); ++i) {
        zarizeni.setPageLayout(RozvrzeniStranky(*p.stranky[static_cast<std::size_t>(i)].vzor));
        if (prvni) {
            if (!malir.begin(&zarizeni)) throw std::runtime_error("Výstup sestavy nelze zahájit.");
            prvni = false;
        } else {
            zarizeni.newPage();
        }
        malir.save();
        // Report units are 1/96 inch; the paint rectangle starts at the paper's corner.
        const double meritko = zarizeni.logicalDpiX() / 96.0;
        const QRect papir = zarizeni.pageLayout().fullRectPixels(zarizeni.logicalDpiX());
        const QRect kresba = zarizeni.pageLayout().paintRectPixels(zarizeni.logicalDpiX());
        malir.translate(papir.topLeft() - kresba.topLeft());
        malir.scale(meritko, meritko);
        VykreslitStranku(malir, p, i);
        malir.restore();
        try {
            p.HlasitVystup(i - od + 1, po - od + 1);
        } catch (const PrerusenyVystup&) {
            // A print job stopped is dropped whole, not sent with the pages so far.
            if (auto* tiskarna = dynamic_cast<QPrinter*>(&zarizeni)) tiskarna->abort();
            if (malir.isActive()) malir.end();
            throw;
        }
    }
    if (malir.isActive()) malir.end();
}

void ExportovatPdf(const PripravenaSestava& p, const QString& cesta, const NastaveniPdf& n) {
    ZapisDoSouboru soubor(cesta);
    {
        PdfSAutorem sAutorem(soubor, n.autor);
        {
            QPdfWriter pdf(&sAutorem);
            pdf.setResolution(600);
            pdf.setTitle(n.titulek);
            pdf.setCreator(QStringLiteral("Tabulon %1.%2").arg(TABULON_VERZE_HLAVNI).arg(TABULON_VERZE_VEDLEJSI));
            pdf.setDocumentXmpMetadata(XmpMetadata(n));
            if (p.stranky.empty()) {
                // An empty report still gives a valid document of one blank page.
                QPainter prazdna(&pdf);
            } else {
                VykreslitNaZarizeni(p, pdf, 0, static_cast<int>(p.stranky.size()) - 1);
            }
        }
        sAutorem.Dokoncit();
    }
    soubor.Dokoncit();
}

} // namespace tabulon::report
