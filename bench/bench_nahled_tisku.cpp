// Memory of the "Tisk" preview on a large file: the table, its print lines, the text report
// and its whole layout (as the preview holds it once every page is laid out), with the first
// and the last page drawn. Prints figures; it is not a test.
//
//   bench_nahled_tisku FILE

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <sys/resource.h>

#include "RexorJadro.h"
#include "Rozvrzeni.h"
#include "Vykresleni.h"
#include "csv.h"
#include "pamet.h"
#include "tisk.h"

namespace {

using tabulon::bench::Rezidentni;

double SpickaMB() { return static_cast<double>(tabulon::bench::SpickaKiB()) * 1024 / 1e6; }

void Vykreslit(const tabulon::report::PripravenaSestava& p, int stranka) {
    QImage obraz(1123, 1123, QImage::Format_ARGB32);
    QPainter malir(&obraz);
    tabulon::report::VykreslitStranku(malir, p, stranka);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_nahled_tisku FILE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikace(argc, argv);
    const double souborMB = static_cast<double>(std::filesystem::file_size(argv[1])) / 1e6;
    std::printf("file_mb %.1f\nstart_rss_mb %.1f\n", souborMB, Rezidentni());
    QElapsedTimer cas;
    cas.start();
    const tabulon::Tabulka t = tabulon::NacistSoubor(argv[1], '|', true);
    std::printf("table_rss_mb %.1f\n", Rezidentni());
    const std::string telo = tabulon::RadkyTisku(t);
    std::printf("print_lines_mb %.1f, rss_mb %.1f\n", static_cast<double>(telo.size()) / 1e6, Rezidentni());
    // As the module gets them from the editor.
    tabulon::rexor::Vystup v;
    v.titulek = QStringLiteral("Soubor - data.csv");
    v.radky = tabulon::rexor::RadkyTela::Odkaz(telo);
    const auto sestava = tabulon::rexor::VytvoritSestavu(v);
    std::printf("report_rss_mb %.1f\n", Rezidentni());
    tabulon::report::PripravenaSestava p;
    tabulon::report::PostupnaPriprava priprava(*sestava, p);
    cas.restart();
    while (!priprava.Pokracovat(500) && priprava.HotovychStranek() == 0) {
    }
    Vykreslit(p, 0);
    std::printf("first_page_s %.3f\n", static_cast<double>(cas.nsecsElapsed()) / 1e9);
    priprava.Pokracovat(std::numeric_limits<long long>::max());
    Vykreslit(p, static_cast<int>(p.stranky.size()) - 1);
    std::printf("all_pages_s %.3f\npages %zu (%s, %d px)\nlaid_out_rss_mb %.1f\n", static_cast<double>(cas.nsecsElapsed()) / 1e9,
                p.stranky.size(), sestava->stranky.front()->nasirku ? "landscape" : "portrait",
                sestava->Najit<tabulon::report::Memo>(QStringLiteral("Memo"))->pismo.pixelSize(), Rezidentni());
    std::printf("peak_rss_mb %.1f\nlimit_mb %.1f (2 x file + 100)\n", SpickaMB(), 2 * souborMB + 100);
    return 0;
}
