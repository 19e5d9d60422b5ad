#include "Vystup.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QLocale>
#include <QPrinter>
#include <exception>
#include <stdexcept>
#include <unordered_map>

#include "PdfInformace.h"
#include "Prevod.h"
#include "Vykresleni.h"
#include "sestaveni.h"

namespace tabulon::report {

namespace {

QPageLayout RozvrzeniStranky(const PripravenaStranka& p) {
    const Stranka& s = *p.vzor;
    if (p.vyska > 0) {
        // A page grown with its content has a size of its own, as it stands.
        const QPageSize vlastni(QSizeF(s.Sirka(), p.vyska) / kJednotekNaMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        return QPageLayout(vlastni, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    const QPageSize velikost(QSizeF(s.sirkaMm, s.vyskaMm), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    // The report places everything itself, margins included.
    return QPageLayout(velikost, s.nasirku ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

QString Xml(const QString& text) { return text.toHtmlEscaped(); }

// Entries of a PDF's outline kept at most: past them the outline ends, and says so.
constexpr std::size_t kNejvicePolozekOsnovy = 100000;

// The outline of the bands that name one (OutlineText): an entry where each prints, at its top;
// a group's header above its data band's records.
std::vector<PolozkaOsnovy> Osnova(const PripravenaSestava& p) {
    std::vector<PolozkaOsnovy> v;
    if (!p.sestava) return v;
    std::unordered_map<const Pas*, int> urovne;
    bool nejaka = false;
    for (const auto& st : p.sestava->stranky)
        for (const auto& pas : st->pasy) {
            nejaka = nejaka || !pas->osnova.isEmpty();
            if (pas->druh != DruhPasu::Data) continue;
            for (std::size_t i = 0; i < pas->skupiny.size(); ++i) urovne[pas->skupiny[i]] = static_cast<int>(i);
            urovne[pas.get()] = static_cast<int>(pas->skupiny.size());
        }
    if (!nejaka) return v;
    bool prilisMnoho = false;
    for (int i = 0; i < static_cast<int>(p.stranky.size()); ++i) {
        const PripravenaStranka& s = p.stranky[static_cast<std::size_t>(i)];
        s.Projit([&](const Umisteni& u) {
            if (u.pas->osnova.isEmpty() || u.posun > 0) return;
            if (v.size() >= kNejvicePolozekOsnovy) {
                prilisMnoho = true;
                return;
            }
            const QString text = RozvinoutText(p, QLatin1Char('[') + u.pas->osnova + QLatin1Char(']'), u.zaznam, i, nullptr, &u);
            const auto uroven = urovne.find(u.pas);
            v.push_back({text.simplified(), uroven == urovne.end() ? 0 : uroven->second, i, (s.Vyska() - u.y) * 72.0 / 96.0});
        });
    }
    if (prilisMnoho)
        VarovatVystup(p, QStringLiteral("Osnova PDF má jen prvních %1 položek.").arg(QLocale(QLocale::Czech).toString(qulonglong(kNejvicePolozekOsnovy))));
    return v;
}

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
        // The exception is kept here instead of passing through Qt's code; later writes are
        // refused, and Dokoncit rethrows it.
        chyba_ = std::current_exception();
        return -1;
    }
}

QByteArray XmpMetadata(const NastaveniPdf& n) {
    // The three texts go into a single arg call, so a "%2" inside a title is not taken for a
    // placeholder.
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
        zarizeni.setPageLayout(RozvrzeniStranky(p.stranky[static_cast<std::size_t>(i)]));
        if (prvni) {
            if (!malir.begin(&zarizeni)) throw std::runtime_error("Výstup sestavy nelze zahájit.");
            prvni = false;
        } else {
            zarizeni.newPage();
        }
        malir.save();
        // A pen equal to the painter's own is not passed to the device, which keeps its own
        // start: the page's first frame would come out a hairline in the PDF.
        malir.setPen(Qt::NoPen);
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
        PdfSInformacemi sInformacemi(soubor, {n.titulek, n.autor, n.predmet, Osnova(p), static_cast<int>(p.stranky.size())});
        {
            QPdfWriter pdf(&sInformacemi);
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
        if (!sInformacemi.Dokoncit()) VarovatVystup(p, QStringLiteral("Osnovu PDF nelze do dokumentu přidat, dokument je bez ní."));
    }
    soubor.Dokoncit();
}

} // namespace tabulon::report
