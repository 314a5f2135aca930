#pragma once
#include <QStringList>

namespace vetlon::bench {

// The appointment file as a script of the calendar program remind, for a speed comparison: each
// entry whose kind remind expresses one to one becomes one REM line with the same days (yearly,
// weekly, monthly, every n days, x-th weekday, one-time), the validity period as FROM/UNTIL and
// the alarm time as AT; ages and anniversaries are computed by remind from the trigger year.
// Skipped: the every-x-months kind, the 1000-day lines, the "~F~ " and exception-day fields.
QStringList remindskript(const QStringList& vetlondatei);

} // namespace vetlon::bench
