// A display run of the year view over generated appointment files, with every computed day,
// separators and tips switched on.
#include <benchmark/benchmark.h>

#include "bench/generator.h"
#include "bench/jahresansicht.h"

namespace {

using namespace vetlon;

void jahresansicht(benchmark::State& state)
{
    bench::StillerHost host;
    const FesteUhr uhr(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    QtDateischreiber schreiber;
    Auswertung a(host, uhr, schreiber);
    a.V_SL_Vetlondatei = bench::vetlondatei(int(state.range(0)));
    bench::jahresansichtEinstellen(a);

    for (auto _ : state) {
        a.P_Auswertung();
        benchmark::DoNotOptimize(a.V_RD_Vetlonliste.data());
    }
    state.counters["Zeilen"] = double(a.V_SL_Vetlondatei.size());
    state.counters["Ergebnisse"] = double(a.V_RD_Vetlonliste.size());
    state.SetComplexityN(state.range(0));
}

BENCHMARK(jahresansicht)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
