// The sorts alone on the 1,000,000-record file of scripts/gen-bench-data, field by field: the
// byte sort of "Setřídit", and the stable byte, Czech and number orders, ascending and
// descending, with the Czech order's ratio to the byte sort and the longest stretch between
// two progress reports (what the editor's window waits without repainting). The folder comes
// from TABULON_BENCH_DATA or defaults to bench-data/ in the source tree; the file name may be
// given as the argument. Prints a table; it is not a test.
#include "alokator.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <time.h>

#include "razeni.h"
#include "soubory.h"
#include "trideni.h"

namespace {

using namespace tabulon;
using Hodiny = std::chrono::steady_clock;

double Ms(Hodiny::time_point od, Hodiny::time_point do_) {
    return std::chrono::duration<double, std::milli>(do_ - od).count();
}

// Processor time of this thread: the machine may be busy with other work meanwhile.
double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Mereni {
    double ms = 0, nejdelsi = 0;  // processor time; wall time between two reports
};

// The best of a few runs, each on a fresh copy of the table (rows shared, as the editor's step does).
Mereni Zmerit(const Tabulka& puvodni, const std::function<void(Tabulka&, const Prubeh&)>& trideni, int behu) {
    Mereni nej{1e300, 0};
    for (int i = 0; i < behu; ++i) {
        Tabulka t(puvodni);
        Hodiny::time_point posledni = Hodiny::now();
        const double cpu = CpuMs();
        double nejdelsi = 0;
        trideni(t, [&](std::uint64_t, std::uint64_t) {
            const auto ted = Hodiny::now();
            nejdelsi = std::max(nejdelsi, Ms(posledni, ted));
            posledni = ted;
            return true;
        });
        const auto konec = Hodiny::now();
        nejdelsi = std::max(nejdelsi, Ms(posledni, konec));
        const double ms = CpuMs() - cpu;
        if (ms < nej.ms) nej = {ms, nejdelsi};
    }
    return nej;
}

} // namespace

int main(int argc, char** argv) {
    NastavitAlokator();  // as the editor and the CLI do: each sort's keys come fresh from the system
    const char* env = std::getenv("TABULON_BENCH_DATA");
    const std::filesystem::path slozka = env ? env : TABULON_BENCH_DATA_DEFAULT;
    const std::filesystem::path soubor = argc > 1 ? std::filesystem::path(argv[1]) : slozka / "records-1m.csv";
    const int behu = std::getenv("RUNS") ? std::atoi(std::getenv("RUNS")) : 3;
    const Tabulka t = NacistSoubor(soubor, '|', true);
    std::printf("%s: %zu records, %zu fields, best of %d runs, processor ms (longest wall-clock stretch without a progress report)\n",
                soubor.filename().string().c_str(), t.PocetRadku() - 1, t.PocetSloupcu() - 1, behu);
    std::printf("%-6s %10s %16s %16s %16s %16s %8s\n", "field", "bytes", "bytes stable", "czech", "czech desc",
                "number", "czech/bytes");
    double nejhorsiPomer = 0, nejdelsi = 0;
    for (std::size_t c = 1; c < t.PocetSloupcu(); ++c) {
        const std::size_t n = t.PocetRadku() - 1;
        const Mereni bajty = Zmerit(t, [&](Tabulka& x, const Prubeh&) { SetriditRadky(x, 1, n, c); }, behu);
        auto razeni = [&](DruhRazeni druh, bool sestupne) {
            return Zmerit(t, [&](Tabulka& x, const Prubeh& p) { SeraditRadky(x, 1, n, c, druh, sestupne, p); }, behu);
        };
        const Mereni stabilni = razeni(DruhRazeni::Bajty, false);
        const Mereni cesky = razeni(DruhRazeni::Cesky, false);
        const Mereni sestupne = razeni(DruhRazeni::Cesky, true);
        const Mereni cisla = razeni(DruhRazeni::Cisla, false);
        const double pomer = cesky.ms / bajty.ms;
        nejhorsiPomer = std::max(nejhorsiPomer, pomer);
        for (const Mereni& m : {stabilni, cesky, sestupne, cisla}) nejdelsi = std::max(nejdelsi, m.nejdelsi);
        std::printf("%-6zu %10.0f %9.0f (%4.0f) %9.0f (%4.0f) %9.0f (%4.0f) %9.0f (%4.0f) %8.2f\n", c, bajty.ms, stabilni.ms,
                    stabilni.nejdelsi, cesky.ms, cesky.nejdelsi, sestupne.ms, sestupne.nejdelsi, cisla.ms, cisla.nejdelsi,
                    pomer);
    }
    std::printf("worst czech/bytes ratio %.2f (target <= 3), longest stretch %.0f ms (target <= 1000)\n", nejhorsiPomer,
                nejdelsi);
    return 0;
}
