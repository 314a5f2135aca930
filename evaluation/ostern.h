#pragma once

namespace vetlon {

// Day number of Easter Sunday of the given year (Gregorian calendar);
// 0 when the year lies outside the range a date can be built for (1..9999).
int F_Ostertag(int V_WD_ojahr);

} // namespace vetlon
