// Time and memory of undo and redo on the 1,000,000-record file of scripts/gen-bench-data: for
// each command, the command itself, its undo and its redo, the history's own estimate of the
// step and the growth of the resident memory. The folder comes from TABULON_BENCH_DATA or
// defaults to bench-data/ in the source tree; the file name may be given as the argument.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "dokument.h"
#include "hledani.h"
#include "schranka.h"
#include "upravy.h"
#include "zaznamy.h"

namespace {

using namespace tabulon;

double Rss() {
    std::ifstream statm("/proc/self/statm");
    long celkem = 0, rezidentni = 0;
    statm >> celkem >> rezidentni;
    return static_cast<double>(rezidentni) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double Ms(const std::function<void()>& f) {
    const auto zacatek = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacatek).count();
}

struct Vysledek {
    double prikaz, zpet, znovu;
    long long historie;  // bytes the step added to the history's estimate
    double rssPrikaz, rssZpet, rssZnovu;
};

Vysledek Zmerit(Dokument& d, const std::function<void()>& prikaz) {
    Vysledek v{};
    const std::size_t historie = d.PametHistorie();
    double rss = Rss();
    v.prikaz = Ms(prikaz);
    v.historie = static_cast<long long>(d.PametHistorie()) - static_cast<long long>(historie);
    v.rssPrikaz = Rss() - rss;
    rss = Rss();
    v.zpet = Ms([&] { d.Zpet(); });
    v.rssZpet = Rss() - rss;
    rss = Rss();
    v.znovu = Ms([&] { d.Znovu(); });
    v.rssZnovu = Rss() - rss;
    return v;
}

} // namespace

int main(int argc, char** argv) {
    const char* env = std::getenv("TABULON_BENCH_DATA");
    const std::filesystem::path cesta =
        std::filesystem::path(env ? env : TABULON_BENCH_DATA_DEFAULT) / (argc > 1 ? argv[1] : "records-1m.csv");
    if (!std::filesystem::exists(cesta)) {
        std::fprintf(stderr, "%s: run scripts/gen-bench-data first\n", cesta.string().c_str());
        return 1;
    }
    Dokument d;
    d.NastavitCteni('|', true);
    const double rss = Rss();
    const double cteni = Ms([&] { d.Otevrit(cesta); });
    std::printf("%s: %zu records, read in %.0f ms, +%.1f MB resident\n\n", cesta.filename().string().c_str(),
                d.Data().PocetRadku() - 1, cteni, Rss() - rss);

    // A spreadsheet's block of 100,000 rows of 10 values, pasted in the middle and over the end.
    std::string vlozeny;
    for (int i = 0; i < 100000; ++i) vlozeny += "a\tbb\tccc\t" + std::to_string(i) + "\te\tf\tg\th\ti\tj\n";
    const BlokHodnot blok = CistTabulatory(vlozeny);
    const Hledac ano("ano", true);
    std::size_t nahrazeno = 0;
    struct Pripad {
        const char* nazev;
        std::function<void()> prikaz;
    } pripady[] = {
        {"Setridit (field 3)", [&] { d.Setridit(3); }},
        {"bulk edit: insert at front (field 2)",
         [&] { d.ZmenitTabulku("Vložit text", 2, [](Tabulka& t) { VlozitText(t, 2, Misto::Zepredu, "X", 1); }); }},
        {"UpravitHodnoty(0, BezMezer)", [&] { d.UpravitHodnoty(0, BezMezer, "Odstranit mezery"); }},
        {"NahraditVse \"ano\" (field 10)", [&] { nahrazeno = d.NahraditVse(ano, 10, "ANO"); }},
        {"UpravitBunku (5, 500000)", [&] { d.UpravitBunku(5, 500000, "nová hodnota"); }},
        {"Vlozit 100000 x 10 (record 400000)", [&] { d.Vlozit(1, 400000, blok); }},
        {"Vlozit 100000 x 10 (50000 past the end)", [&] { d.Vlozit(1, d.Data().PocetRadku() - 50000, blok); }},
    };
    std::printf("%-38s %10s %10s %10s %12s %24s\n", "step", "cmd ms", "undo ms", "redo ms", "history B",
                "RSS MB cmd/undo/redo");
    for (const Pripad& p : pripady) {
        const Vysledek v = Zmerit(d, p.prikaz);
        std::printf("%-38s %10.3f %10.3f %10.3f %12lld %8.1f/%6.1f/%6.1f\n", p.nazev, v.prikaz, v.zpet, v.znovu,
                    v.historie, v.rssPrikaz, v.rssZpet, v.rssZnovu);
    }
    std::printf("\nreplaced cells: %zu; history: %zu steps, %zu bytes; resident %.1f MB\n", nahrazeno, d.PocetKroku(),
                d.PametHistorie(), Rss());
    return 0;
}
