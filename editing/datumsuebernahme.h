#pragma once
#include <QDate>
#include <QString>
#include <optional>

#include "evaluation/blocknummern.h"

namespace vetlon {

class Auswertung;

// A date put into the date part of an appointment line: the new line and where the caret goes
// (a position in the line).
struct Datumseinsatz {
    QString zeile;
    int caret = 0;
};

// The line `zeile` of file block `block` with `datum` in its date part. `spalte` is the caret's
// column (1-based); in a school-holiday line it chooses the begin or the end date. A "~" in
// front stays. A date part that holds no valid date keeps its text: the date goes in front of
// it. No value for blocks without a date part (weekly, monthly, x-th weekday) and for lines
// outside every block.
std::optional<Datumseinsatz> datumEinsetzen(Auswertung& engine, const QString& zeile, std::optional<Dateiblock> block, const QDate& datum,
                                             int spalte);

// The start date of the date calculator for the caret line `zeile` of block `block`: the date
// the caret stands on, today where the line has none or it is no valid date between the
// calendar's limits. A day and month of the current year; 29.02 in the next leap year.
QDate rechnerStartdatum(Auswertung& engine, const QString& zeile, std::optional<Dateiblock> block, int spalte, const QDate& heute);

} // namespace vetlon
