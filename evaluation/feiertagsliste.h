#pragma once
#include <QString>
#include <QStringList>

namespace vetlon {

// The German two-letter short names of the weekdays, counted from Sunday = 1 (index 0 unused).
QString kurzerWochentag(int wochentagAbSonntag);

// One item of the feast-day list: the sort key MMTT, then "TT.MM. (Wo) Name", built from a
// text "TT.MM. Name" and the year the weekday is taken from.
QString F_FeiertagFormatieren(const QString& text, int jahr);

// The feast and memorial days of a year, one item "TT.MM. (Wo) Name" per day (the name starts
// at the 13th character), ordered by date and, on the same date, by name. Without an Easter
// date for the year the twelve Easter-based days are left out.
QStringList feiertagsliste(int jahr);

// The fourth Sunday of Advent of a year (the last Sunday on or before 24 December), as a day
// number.
int vierterAdvent(int jahr);

} // namespace vetlon
