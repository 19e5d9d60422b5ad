// Template reader fuzz target: any bytes either give a report or ChybaSablony, within the
// reader's caps; messages quote no control characters.
#include <QByteArray>
#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

#include "Fr3.h"
#include "overeni_sablon.h"

using namespace tabulon::report;

using tabulon::fuzz::BezRidicichZnaku;
using tabulon::fuzz::Over;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray obsah = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList varovani;
    try {
        const auto sestava = NacistFr3(obsah, &varovani);
        Over(!sestava->stranky.empty());
        for (const auto& s : sestava->stranky) {
            Over(s->sirkaMm >= 1 && s->vyskaMm >= 1);
            Over(s->okrajVlevo + s->okrajVpravo < s->sirkaMm && s->okrajNahore + s->okrajDole < s->vyskaMm);
            for (const auto& p : s->pasy) {
                Over(p->vyska >= 0);
                for (const auto& o : p->objekty) Over(o->sirka >= 0 && o->vyska >= 0);
            }
        }
        for (const QString& v : varovani) Over(BezRidicichZnaku(v));
    } catch (const ChybaSablony& e) {
        Over(BezRidicichZnaku(QString::fromUtf8(e.what())));
    }
    return 0;
}
