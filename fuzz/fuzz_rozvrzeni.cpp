// Layout fuzz target: a template from the input laid out over a small table and its first
// pages drawn. Each run stops at a few pages; the layout must end, and fail only with its
// page limit.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>

#include "Fr3.h"
#include "KrizovaTabulka.h"
#include "Rozvrzeni.h"
#include "Vykresleni.h"

using namespace tabulon::report;

namespace {

constexpr int kStranek = 20;

void Over(bool podminka) {
    if (!podminka) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Fonts need a GUI application; there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication aplikace(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray obsah = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::unique_ptr<Sestava> sestava;
    try {
        sestava = NacistFr3(obsah);
    } catch (const ChybaSablony&) {
        return 0;
    }
    // Every data source gets a few records; values are a short and a long text.
    for (ZdrojDat& z : sestava->zdroje) z.pocet = std::min(z.pocet, 50);
    if (ZdrojDat* z = sestava->NajitZdroj(QStringLiteral("frxUserDataSet1"))) z->pocet = 3;
    const QString dlouhy = QString(300, QLatin1Char('x')) + QStringLiteral(" konec\nřádek");
    sestava->hodnota = [&dlouhy](const QString& promenna, int zaznam) -> QVariant {
        if (zaznam < 0) return {};
        return promenna.contains(QLatin1Char('1')) ? QVariant(dlouhy) : QVariant(QStringLiteral("Žluťoučký %1").arg(zaznam));
    };
    // Cross-tabs over those records become bands.
    QStringList varovani;
    RozvinoutKrizoveTabulky(*sestava, varovani);
    PripravenaSestava p;
    try {
        p = Pripravit(*sestava, QDateTime(QDate(2026, 1, 2), QTime(3, 4)), kStranek);
    } catch (const ChybaRozvrzeni&) {
        return 0;
    }
    Over(p.stranky.size() <= static_cast<std::size_t>(kStranek));
    QImage obraz(60, 85, QImage::Format_ARGB32_Premultiplied);
    for (int s = 0; s < std::min<int>(3, static_cast<int>(p.stranky.size())); ++s) {
        obraz.fill(Qt::white);
        QPainter malir(&obraz);
        malir.scale(0.075, 0.075);
        VykreslitStranku(malir, p, s);
        TextyStranky(p, s);
    }
    return 0;
}
