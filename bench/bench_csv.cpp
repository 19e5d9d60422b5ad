// Reading and writing speed on the files of scripts/gen-bench-data. The folder comes from
// TABULON_BENCH_DATA or defaults to bench-data/ in the source tree.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "csv.h"
#include "soubory.h"

namespace {

std::filesystem::path Data(const char* jmeno) {
    const char* env = std::getenv("TABULON_BENCH_DATA");
    return std::filesystem::path(env ? env : TABULON_BENCH_DATA_DEFAULT) / jmeno;
}

const char* const kSoubory[] = {"records-100k.csv", "records-1m.csv", "wide-10k.csv"};

// The benchmark's input file, or an empty path (and a skip) when it has not been generated.
std::filesystem::path Vstup(benchmark::State& state) {
    const auto cesta = Data(kSoubory[state.range(0)]);
    if (std::filesystem::exists(cesta)) return cesta;
    state.SkipWithError("run scripts/gen-bench-data first");
    return {};
}

void Cteni(benchmark::State& state) {
    const auto cesta = Vstup(state);
    if (cesta.empty()) return;
    const auto velikost = std::filesystem::file_size(cesta);
    for (auto _ : state) {
        tabulon::Tabulka t = tabulon::NacistSoubor(cesta, '|', true);
        benchmark::DoNotOptimize(t.PocetRadku());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * velikost));
    state.SetLabel(kSoubory[state.range(0)]);
}

void Zapis(benchmark::State& state) {
    const auto cesta = Vstup(state);
    if (cesta.empty()) return;
    const tabulon::Tabulka t = tabulon::NacistSoubor(cesta, '|', true);
    // Odd iterations write after a column drag: every row takes the field-by-field path.
    const bool presunuto = state.range(1) != 0;
    tabulon::Tabulka presunuta = t;
    if (presunuto) presunuta.PresunoutSloupec(2, 1);
    std::size_t bajtu = 0;
    for (auto _ : state) {
        bajtu = 0;
        tabulon::ZapsatCsv(presunuto ? presunuta : t, '|', true,
                           [&bajtu](const char*, std::size_t n) { bajtu += n; });
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bajtu));
    state.SetLabel(std::string(kSoubory[state.range(0)]) + (presunuto ? " (columns moved)" : ""));
}

void Ulozeni(benchmark::State& state) {
    const auto cesta = Vstup(state);
    if (cesta.empty()) return;
    const tabulon::Tabulka t = tabulon::NacistSoubor(cesta, '|', true);
    const auto cil = std::filesystem::temp_directory_path() / "tabulon-bench-out.csv";
    for (auto _ : state) tabulon::UlozitSoubor(t, cil, '|', true);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(cil)));
    state.SetLabel(kSoubory[state.range(0)]);
    std::filesystem::remove(cil);
}

BENCHMARK(Cteni)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Zapis)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Ulozeni)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
