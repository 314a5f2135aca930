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
// The click on the year tab in the main window with a workload's file: best time, and resident
// memory after it.
void fensterMerken(const QString& datei, double ms, double mb);

// The lines printed after the table, per workload: the engine against remind, its growth with
// the file size and the year view in the window, each with its goal. Empty when no such
// benchmark ran.
QStringList zusammenfassung();

} // namespace vetlon::bench
