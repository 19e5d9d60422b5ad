// Figures of the print library's report on a long body: layout, the first page drawn, and
// the whole PDF. Prints figures; it is not a test.
//
//   bench_tiskon BODYFILE OUT.pdf

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "Nahled.h"
#include "SestavaTisku.h"
#include "Vykresleni.h"
#include "Vystup.h"

using namespace tabulon;

int main(int argc, char* argv[]) {
    // The platform has to be chosen before QApplication is constructed; a value already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_tiskon BODYFILE OUT.pdf\n");
        return 2;
    }
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly)) return 1;
    const QByteArray telo = f.readAll();
    QElapsedTimer t;
    t.start();
    // Just the pointer is passed, without the size, so the text's end has to come from the zero
    // byte QByteArray keeps after its data.
    const QStringList radky = tiskon::RozdelitTelo(telo.constData());
    const double rozdeleni = t.nsecsElapsed() / 1e9;

    report::Sestava sestava;
    tiskon::VytvoritSestavu(sestava);
    tiskon::VolbyTisku volby;
    volby.pismo = tiskon::VychoziPismo();
    volby.nadpis = QStringLiteral("Výpis");
    tiskon::NastavitSestavu(sestava, volby);
    sestava.NajitZdroj(QString::fromLatin1(tiskon::kZdrojDat))->pocet = static_cast<int>(radky.size());
    // The lambda holds radky by reference, so the list must outlive each use of sestava.
    // QStringList::value gives an empty string for an index out of range.
    sestava.hodnota = [&radky](const QString&, int zaznam) { return QVariant(radky.value(zaznam)); };

    t.restart();
    const report::PripravenaSestava p = report::Pripravit(sestava);
    const double sazba = t.nsecsElapsed() / 1e9;

    t.restart();
    QImage obrazek(794, 1123, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the page needs a background first; this fill counts
    // towards first_page_s.
    obrazek.fill(Qt::white);
    {
        QPainter malir(&obrazek);
        report::VykreslitStranku(malir, p, 0);
    }
    const double prvniStranka = t.nsecsElapsed() / 1e9;

    // The preview from its creation to its first page painted.
    t.restart();
    double nahled = 0;
    {
        report::Nahled okno(sestava, {}, QStringLiteral("vypis"));
        okno.show();
        // grab() paints the window without an event loop. The clock is read before okno is
        // destroyed, so closing stays out of preview_shown_s.
        okno.grab();
        nahled = t.nsecsElapsed() / 1e9;
    }

    t.restart();
    // Draws from the p laid out earlier, so pdf_s does not include layout_s.
    report::ExportovatPdf(p, QString::fromLocal8Bit(argv[2]), {QStringLiteral("Výpis"), QStringLiteral("bench"), {}});
    const double pdf = t.nsecsElapsed() / 1e9;
    std::printf("lines %lld\npages %zu\nsplit_s %.3f\nlayout_s %.3f\nfirst_page_s %.3f\npreview_shown_s %.3f\npdf_s %.3f\n",
                static_cast<long long>(radky.size()), p.stranky.size(), rozdeleni, sazba, prvniStranka, nahled, pdf);
    return 0;
}
