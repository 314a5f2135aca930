#pragma once
// Instants of the moon phases and of the equinoxes and solstices. Pure functions of their
// arguments: the time zone comes in as a parameter, so results can be pinned in tests.
// Date-time values are day numbers (days since 30.12.1899) with the time of day as fraction.

namespace vetlon {

// Nearest whole number, halves to the even neighbour.
double rundeGerade(double x);

// The angle reduced to [0, 360) degrees.
double put_in_360(double x);
double sin_d(double x);
double cos_d(double x);

// Date-time value of a Julian day (= juldat - 2415018.5), through the calendar date.
double calendar_date(double juldat);

// Julian ephemeris day of the phase (0 new moon, 1 first quarter, 2 full moon, 3 last quarter)
// in the lunation nearest to the date-time `datum`.
double mondphaseJDE(double datum, int phase);

// Local instant of that phase; `zeitzone` is universal time minus local time in minutes.
double nextphase(double datum, int phase, int zeitzone);

// First local instant of the phase at or after `datum`.
double next_phase(double datum, int phase, int zeitzone);

// Julian ephemeris day of a season's beginning in the given year:
// 0 March equinox, 1 June solstice, 2 September equinox, 3 December solstice.
double jahreszeitJDE(int jahr, int jahreszeit);

// Local date-time of that beginning (one minute earlier than the ephemeris instant, to stand
// in for the difference between dynamical and universal time).
double jahreszeitLokal(int jahr, int jahreszeit, int zeitzone);

} // namespace vetlon
