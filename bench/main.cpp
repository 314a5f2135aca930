// The benchmarks need a QApplication for the main window; run on the offscreen platform.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <iostream>

#include "bench/vergleich.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(vetlon::bench::kSpeicherprobe))
        return vetlon::bench::speicherprobe(qEnvironmentVariable(vetlon::bench::kSpeicherprobe));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    // The ratios the goals speak of, after the table.
    const QStringList zusammenfassung = vetlon::bench::zusammenfassung();
    if (!zusammenfassung.isEmpty()) {
        std::cout << '\n';
        for (const QString& zeile : zusammenfassung)
            std::cout << zeile.toStdString() << '\n';
        std::cout.flush();
    }
    benchmark::Shutdown();
    return 0;
}
