#pragma once

namespace vetlon {

// Day number of Easter Sunday of the given year (Gregorian calendar);
// 0 when the year lies outside the range a date can be built for (1..9999).
int F_Ostertag(int V_WD_ojahr);

// A feast day that moves with Easter: its distance in days from Easter Sunday, and its name.
struct Osterfest {
    int versatz;
    const char16_t* name;
};

inline constexpr Osterfest kOsterfeste[] = {
    {-52, u"Altweiberfastnacht"}, {-48, u"Rosenmontag"}, {-46, u"Aschermittwoch"}, {-7, u"Palmsonntag"},
    {-3, u"Gründonnerstag"},      {-2, u"Karfreitag"},   {0, u"Ostersonntag"},     {1, u"Ostermontag"},
    {39, u"Christi Himmelfahrt (Vatertag)"}, {49, u"Pfingstsonntag"}, {50, u"Pfingstmontag"}, {60, u"Fronleichnam"},
};

} // namespace vetlon
