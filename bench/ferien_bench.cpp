// Inserting the entries of a large school-holiday file into the holiday block.
#include <benchmark/benchmark.h>

#include "evaluation/ferdatei.h"
#include "evaluation/standarddatei.h"

namespace {

using namespace vetlon;

void ferienEinfuegenBench(benchmark::State& state)
{
    const QStringList datei = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    // The block head is looked up once, outside the timed loop, so the loop measures the insertion
    // and not the search.
    const int kopf = ferienblockKopf(datei);
    QStringList eintraege;
    for (int i = 0; i < state.range(0); ++i)
        eintraege << QStringLiteral("01.01.2030-02.01.2030 Ferien %1").arg(i);
    for (auto _ : state) {
        // Each iteration starts from a fresh copy of the standard file, so no call sees lines an
        // earlier one added; the copy is part of the measured time.
        QStringList z = datei;
        benchmark::DoNotOptimize(ferienEinfuegen(z, kopf, eintraege, false, {}, [](const QString&) { return true; }));
    }
}
BENCHMARK(ferienEinfuegenBench)->Arg(1000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace
