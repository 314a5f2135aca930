#pragma once
#include <QString>

namespace vetlon {

// Whether a date field "TT.MM.JJJJ" (the first ten characters of `feld`) is a date the
// evaluation reads: digits and dots in their places and a day that exists. The one check the
// evaluation and the line composer share, so that no line is written that the reader rejects.
bool datumsfeldGueltig(const QString& feld);

} // namespace vetlon
