#pragma once
#include <QStringList>

namespace vetlon::bench {

// The best times of one file size of one workload, merged over the repetitions of a benchmark run.
struct Jahreslauf {
    QString datei;          // the workload's name
    int eintraege = 0;
    double engineMs = -1;   // loading the file and evaluating the year view
    double remindMs = -1;   // below 0: remind not run
    qsizetype engineZeilen = 0;
    qsizetype remindZeilen = 0;
};

void jahreslaufMerken(const Jahreslauf& lauf);
// Why remind was not run, for the summary.
void remindFehlt(const QString& grund);
// The click on the year tab in the main window with a workload's file: best time, and the
// resident memory of a program just started with that view (below 0: the probe failed).
void fensterMerken(const QString& datei, double ms, double mb);

// The memory probe: a process of its own that starts the main window with the named workload's
// file, clicks the year tab once, prints its resident memory in MB and ends. `main` runs it when
// kSpeicherprobe is set in the environment; returns the exit code.
inline constexpr char kSpeicherprobe[] = "VETLON_BENCH_SPEICHERPROBE";
int speicherprobe(const QString& arbeitslast);

// The lines printed after the table, per workload: the engine against remind, its growth with
// the file size and the year view in the window, each with its goal. Empty when no such
// benchmark ran.
QStringList zusammenfassung();

} // namespace vetlon::bench
