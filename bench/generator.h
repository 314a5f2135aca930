#pragma once
#include <QStringList>

namespace vetlon::bench {

// A realistic appointment file of about `eintraege` entry lines: the header, then one block of
// each of the fifteen kinds, the entries spread over them as a real file spreads them (many
// birthdays and one-time appointments, fewer weekly ones), with option fields of every kind in
// their order. The same seed gives the same file.
QStringList vetlondatei(int eintraege, unsigned seed = 1);

} // namespace vetlon::bench
