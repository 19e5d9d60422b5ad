#include "Vystup.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>
#include <exception>
#include <stdexcept>

#include "Prevod.h"
#include "Vykresleni.h"

namespace tabulon::report {

namespace {

QPageLayout RozvrzeniStranky(const Stranka& s) {
    const QPageSize velikost(QSizeF(s.sirkaMm, s.vyskaMm), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    // The report places everything itself, margins included.
    return QPageLayout(velikost, s.nasirku ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

QString Xml(const QString& text) { return text.toHtmlEscaped(); }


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
    }
    if (malir.isActive()) malir.end();
}

void ExportovatPdf(const PripravenaSestava& p, const QString& cesta, const NastaveniPdf& n) {
    ZapisDoSouboru soubor(cesta);
    {
        QPdfWriter pdf(&soubor);
        pdf.setResolution(600);
        pdf.setTitle(n.titulek);
        pdf.setCreator(n.autor);
        pdf.setDocumentXmpMetadata(XmpMetadata(n));
        if (p.stranky.empty()) {
            // An empty report still gives a valid document of one blank page.
            QPainter prazdna(&pdf);
        } else {
            VykreslitNaZarizeni(p, pdf, 0, static_cast<int>(p.stranky.size()) - 1);
        }
    }
    soubor.Dokoncit();
}

void ExportovatHtml(const PripravenaSestava& p, const QString& cesta, const QString& titulek) {
    ZapisDoSouboru soubor(cesta);
    QTextStream out(&soubor);
    out.setEncoding(QStringConverter::Utf8);
    out << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" << Xml(titulek)
        << "</title>\n<style>\n.stranka{position:relative;background:#fff;margin:8px auto;border:1px solid #999}\n"
           ".stranka div{position:absolute;white-space:pre;overflow:hidden}\n</style>\n</head>\n<body>\n";
    for (int i = 0; i < static_cast<int>(p.stranky.size()); ++i) {
        const Stranka& s = *p.stranky[static_cast<std::size_t>(i)].vzor;
        out << QStringLiteral("<div class=\"stranka\" style=\"width:%1px;height:%2px\">\n")
                   .arg(qRound(s.Sirka())).arg(qRound(s.Vyska()));
        for (const TextNaStrance& t : TextyStranky(p, i)) {
            const QFont& f = t.memo->pismo;
            QString zarovnani = QStringLiteral("left");
            if (t.memo->zarovnani & Qt::AlignRight) zarovnani = QStringLiteral("right");
            else if (t.memo->zarovnani & Qt::AlignHCenter) zarovnani = QStringLiteral("center");
            out << QStringLiteral("<div style=\"left:%1px;top:%2px;width:%3px;height:%4px;font-family:'%5';"
                                  "font-size:%6px;%7text-align:%8\">")
                       .arg(qRound(t.obdelnik.left())).arg(qRound(t.obdelnik.top()))
                       .arg(qRound(t.obdelnik.width())).arg(qRound(t.obdelnik.height()))
                       .arg(Xml(f.family())).arg(f.pixelSize())
                       .arg(f.bold() ? QStringLiteral("font-weight:bold;") : QString(), zarovnani)
                << Xml(t.text) << "</div>\n";
        }
        out << "</div>\n";
    }
    out << "</body>\n</html>\n";
    out.flush();
    soubor.Dokoncit();
}

} // namespace tabulon::report
