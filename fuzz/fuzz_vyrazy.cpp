// Expression fuzz target: the input's first line is a memo's text with [expressions], each
// further line a report variable `Name=Value`. The text is expanded outside and inside a data
// band, on a 1 MB stack as a Windows program's main thread has; it must end with a text and at
// most Czech warnings without control characters.
#include <QByteArray>
#include <QGuiApplication>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <pthread.h>

#include "Fr3.h"
#include "overeni_sablon.h"
#include "Rozvrzeni.h"

using namespace tabulon::report;

namespace {

using tabulon::fuzz::BezRidicichZnaku;
using tabulon::fuzz::Over;

// A data band over three records of DS, for aggregates and [Line].
const QByteArray kSablona =
    "<TfrxReport><TfrxReportPage Name=\"P\"><TfrxMasterData Name=\"MasterData1\" Height=\"20\" Top=\"10\" "
    "DataSetName=\"DS\"/></TfrxReportPage></TfrxReport>";

void Vyhodnotit(const QByteArray& vstup) {
    const QList<QByteArray> radky = vstup.split('\n');
    const auto sestava = NacistFr3(kSablona);
    if (ZdrojDat* z = sestava->NajitZdroj(QStringLiteral("DS"))) z->pocet = 3;
    sestava->hodnota = [](const QString& promenna, int zaznam) -> QVariant {
        if (zaznam < 0 || !promenna.startsWith(QLatin1String("DS."))) return {};
        if (promenna.contains(QLatin1String("Cena"))) return QStringLiteral("%1,5").arg(zaznam * 10);
        return QStringLiteral("Žluťoučký %1").arg(zaznam);
    };
    for (qsizetype i = 1; i < radky.size(); ++i) {
        const qsizetype rovna = radky[i].indexOf('=');
        if (rovna > 0)
            sestava->promenne.emplace_back(QString::fromUtf8(radky[i].left(rovna)), QString::fromUtf8(radky[i].mid(rovna + 1)));
    }
    const PripravenaSestava p = Pripravit(*sestava, QDateTime(QDate(2026, 1, 2), QTime(3, 4)), 2);
    Memo memo;
    memo.jmeno = QStringLiteral("Pokus");
    const QString text = QString::fromUtf8(radky.value(0));
    for (const int zaznam : {-1, 0, 2}) RozvinoutText(p, text, zaznam, 0, &memo);
    for (const QString& v : p.varovani) Over(BezRidicichZnaku(v));
}

// One thread with the small stack takes each input in turn. Never destroyed: the thread still
// waits on them when the fuzzer exits.
std::mutex& zamek = *new std::mutex;
std::condition_variable& zmena = *new std::condition_variable;
const QByteArray* ukol = nullptr;

void* Pracovat(void*) {
    std::unique_lock z(zamek);
    while (true) {
        zmena.wait(z, [] { return ukol != nullptr; });
        Vyhodnotit(*ukol);
        ukol = nullptr;
        zmena.notify_all();
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication aplikace(*argc, *argv);
    pthread_attr_t atributy;
    pthread_attr_init(&atributy);
    pthread_attr_setstacksize(&atributy, 1 << 20);
    pthread_t vlakno;
    Over(pthread_create(&vlakno, &atributy, Pracovat, nullptr) == 0);
    pthread_detach(vlakno);
    pthread_attr_destroy(&atributy);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Templates are capped; the memo and its variables need no more than this to go deep.
    if (size > 64 * 1024) return 0;
    const QByteArray vstup(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::unique_lock z(zamek);
    ukol = &vstup;
    zmena.notify_all();
    zmena.wait(z, [] { return ukol == nullptr; });
    return 0;
}
