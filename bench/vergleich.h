#pragma once
#include <QStringList>

namespace vetlon::bench {

// The best times of one file size, merged over the repetitions of a benchmark run.
struct Jahreslauf {
    int eintraege = 0;
    double engineMs = -1;
    double remindMs = -1;   // below 0: remind not run
    qsizetype engineZeilen = 0;
    qsizetype remindZeilen = 0;
};

void jahreslaufMerken(const Jahreslauf& lauf);
// Why remind was not run, for the summary.
void remindFehlt(const QString& grund);
// The click on the year tab in the main window: best time, and resident memory after it.
void fensterMerken(double ms, double mb);

// The lines printed after the table: the engine against remind, its growth with the file size
// and the year view in the window, each with its goal. Empty when no such benchmark ran.
QStringList zusammenfassung();

} // namespace vetlon::bench
