#pragma once
#include <QStringList>

namespace vetlon::bench {

// A realistic appointment file of about `eintraege` entry lines: the header, then one block of
// each of the fifteen kinds, the entries spread over them as a real file spreads them (many
// birthdays and one-time appointments, fewer weekly ones), with option fields of every kind in
// their order. The same seed gives the same file.
QStringList vetlondatei(int eintraege, unsigned seed = 1);

// The file of a busy user, `eintraege` entries without option fields but the alarm time of the
// one-time ones, about twelve lines each in the year view of `jahr`: 20 % birthdays, 10 % weekly,
// 10 % every two weeks, 10 % monthly, 15 % yearly, 20 % one-time in `jahr`, 5 % every 3 to 40
// days, 10 % on the x-th weekday of every month. The repeating series begin in `jahr`, within
// their first step. Every text is numbered, so no two are alike.
QStringList wiederholungsdatei(int eintraege, int jahr, unsigned seed = 1);

} // namespace vetlon::bench
