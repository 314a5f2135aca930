#pragma once
#include <QDate>
#include <QString>
#include <QTime>

#include "editing/zeilenbau.h"

namespace vetlon {

// Reads one appointment line of file block `block` back into the entry dialog's values,
// the twin of `zeileBauen`. `start` holds what the dialog shows before reading (the calendar's
// date, counts 1, current time for the alarm); a field that cannot be read keeps that value and
// is reported through `melden`, in the order of reading. `heute` decides the leap year that
// day-and-month dates are shown in.
Eintragswerte zeileLesen(const QString& zeile, Dateiblock block, const Eintragswerte& start, const QDate& heute,
                         const std::function<void(const Befund&)>& melden);

// The smallest leap year not before `jahr`, at most 9996.
int F_Schaltjahr(int jahr);

} // namespace vetlon
