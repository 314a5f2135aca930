// Moon phases and the beginnings of the seasons after the classic astronomical algorithms
// (mean elements, periodic terms and planetary corrections of the first-edition tables).
#include "evaluation/astronomie.h"

#include <cmath>
#include <numbers>

#include "evaluation/tagnummer.h"

namespace vetlon {

namespace {

// Angles in this file are kept in degrees and turned into radians only at the moment a sine or
// cosine is taken.
constexpr double kGradZuRad = std::numbers::pi / 180.0;

// 1 January 2000, 00:00 as a date-time value.
double jahr2000() { return tagAusJMT(2000, 1, 1); }

// One periodic term: coefficient, power of E, and the multiples of M, M', F and Omega in the sine.
struct Term {
    double faktor;
    int eHoch;
    int m, ms, f, om;
};

// New moon.
constexpr Term kNeumond[] = {
    {-0.40720, 0, 0, 1, 0, 0}, {0.17241, 1, 1, 0, 0, 0},  {0.01608, 0, 0, 2, 0, 0},
    {0.01039, 0, 0, 0, 2, 0},  {0.00739, 1, -1, 1, 0, 0}, {-0.00514, 1, 1, 1, 0, 0},
    {0.00208, 2, 2, 0, 0, 0},  {-0.00111, 0, 0, 1, -2, 0}, {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},  {-0.00042, 0, 0, 3, 0, 0}, {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0}, {0.00004, 0, 0, 2, -2, 0}, {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0}, {0.00003, 0, 0, 2, 2, 0},  {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0}, {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};

// Full moon.
constexpr Term kVollmond[] = {
    {-0.40614, 0, 0, 1, 0, 0}, {0.17302, 1, 1, 0, 0, 0},  {0.01614, 0, 0, 2, 0, 0},
    {0.01043, 0, 0, 0, 2, 0},  {0.00734, 1, -1, 1, 0, 0}, {-0.00515, 1, 1, 1, 0, 0},
    {0.00209, 2, 2, 0, 0, 0},  {-0.00111, 0, 0, 1, -2, 0}, {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},  {-0.00042, 0, 0, 3, 0, 0}, {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0}, {0.00004, 0, 0, 2, -2, 0}, {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0}, {0.00003, 0, 0, 2, 2, 0},  {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0}, {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};

// First and last quarter.
constexpr Term kViertel[] = {
    {-0.62801, 0, 0, 1, 0, 0}, {0.17172, 1, 1, 0, 0, 0},  {-0.01183, 1, 1, 1, 0, 0},
    {0.00862, 0, 0, 2, 0, 0},  {0.00804, 0, 0, 0, 2, 0},  {0.00454, 1, -1, 1, 0, 0},
    {0.00204, 2, 2, 0, 0, 0},  {-0.00180, 0, 0, 1, -2, 0}, {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0}, {-0.00034, 1, -1, 2, 0, 0}, {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0}, {-0.00028, 2, 2, 1, 0, 0}, {0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1}, {-0.00005, 0, -1, 1, -2, 0}, {0.00004, 0, 0, 2, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0}, {0.00004, 0, -2, 1, 0, 0}, {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 3, 0, 0, 0},  {0.00002, 0, 0, 2, -2, 0}, {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
};

// Planetary arguments A1..A14: constant and rate per lunation (A1 also has a T² term),
// and their coefficients.
constexpr double kPlanetA[14][2] = {
    {299.77, 0.107408}, {251.88, 0.016321}, {251.83, 26.651886}, {349.42, 36.412478},
    {84.66, 18.206239}, {141.74, 53.303771}, {207.14, 2.453732},  {154.84, 7.306860},
    {34.52, 27.261239}, {207.19, 0.121824}, {291.34, 1.844379},  {161.72, 24.198154},
    {239.56, 25.513099}, {331.55, 3.592518},
};
constexpr double kPlanetFaktor[14] = {
    0.000325, 0.000165, 0.000164, 0.000126, 0.000110, 0.000062, 0.000060,
    0.000056, 0.000047, 0.000042, 0.000040, 0.000037, 0.000035, 0.000023,
};

template <std::size_t N>
double periodisch(const Term (&terme)[N], double E, double M, double Ms, double F, double Om)
{
    double summe = 0.0;
    for (const Term& t : terme) {
        // Only the powers 0, 1 and 2 occur in the tables; any other eHoch would also be treated as
        // E².
        const double e = t.eHoch == 0 ? 1.0 : (t.eHoch == 1 ? E : E * E);
        // The term's multiples are combined into one angle in degrees, so a term {0.00739, 1, -1,
        // 1, 0, 0} adds 0.00739 · E · sin(Ms − M) days.
        summe += t.faktor * e * sin_d(t.m * M + t.ms * Ms + t.f * F + t.om * Om);
    }
    return summe;
}

// Mean instants of the seasons for the years +1000 .. +3000: a, b, c, d, e in powers of Y.
constexpr double kJahreszeitMittel[4][5] = {
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},
};

// Periodic terms A cos(B + C T) of the seasons.
constexpr double kJahreszeitTerme[24][3] = {
    {485, 324.96, 1934.136}, {203, 337.23, 32964.467}, {199, 342.08, 20.186},
    {182, 27.85, 445267.112}, {156, 73.14, 45036.886}, {136, 171.52, 22518.443},
    {77, 222.54, 65928.934},  {74, 296.72, 3034.906},   {70, 243.58, 9037.513},
    {58, 119.81, 33718.147},  {52, 297.17, 150.678},    {50, 21.02, 2281.226},
    {45, 247.54, 29929.562},  {44, 325.15, 31555.956},  {29, 60.93, 4443.417},
    {18, 155.12, 67555.328},  {17, 288.79, 4562.452},   {16, 198.04, 62894.029},
    {14, 199.76, 31436.921},  {12, 95.39, 14577.848},   {12, 287.11, 31931.756},
    {12, 320.81, 34777.259},  {9, 227.73, 1222.114},    {8, 15.45, 16859.074},
};

} // namespace

double rundeGerade(double x)
{
    // The default floating-point rounding mode rounds halves to even.
    return std::nearbyint(x);
}

double put_in_360(double x)
{
    // Subtracting the nearest multiple of 360 leaves r in [-180, 180]; one addition then lifts a
    // negative rest. For 540, 1.5 rounds to the even 2, giving -180 and then 180; for -190, -0.53
    // rounds to -1, giving 170.
    double r = x - 360.0 * rundeGerade(x / 360.0);
    while (r < 0.0)
        r += 360.0;
    return r;
}

double sin_d(double x) { return std::sin(put_in_360(x) * kGradZuRad); }
double cos_d(double x) { return std::cos(put_in_360(x) * kGradZuRad); }

double calendar_date(double juldat)
{
    // The Julian day number belongs to the noon at the middle of the Julian day, so rounding picks
    // the calendar day the instant falls on.
    const double jdn = rundeGerade(juldat);
    // Julian day number to Gregorian date through the 146097-, 1461- and 153-day cycles.
    const long long a = static_cast<long long>(jdn) + 32044;
    const long long b = (4 * a + 3) / 146097;
    const long long c = a - 146097 * b / 4;
    const long long d = (4 * c + 3) / 1461;
    const long long e = c - 1461 * d / 4;
    const long long m = (5 * e + 2) / 153;
    const int tag = int(e - (153 * m + 2) / 5 + 1);
    const int monat = int(m + 3 - 12 * (m / 10));
    const int jahr = int(100 * b + d - 4800 + m / 10);
    // The Julian day begins at noon, the date-time value at midnight.
    return tagAusJMT(jahr, monat, tag) + (juldat - jdn) + 0.5;
}

double mondphaseJDE(double datum, int phase)
{
    // TE is centuries since 1 January 2000; only E below depends on it, all other elements on the
    // lunation.
    const double TE = (datum - jahr2000()) / 36525.0;
    // k counts lunations from the reference lunation of 2000. It is rounded before the quarter is
    // added, so the result belongs to the lunation nearest to datum, and k = 0.5 stands for the
    // full moon.
    const double k = rundeGerade(TE * 1236.85) + phase / 4.0;
    const double T = k / 1236.85;
    // T is k expressed in centuries, at 1236.85 lunations per century.
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;

    double jde = 2451550.09765 + 29.530588853 * k + 0.0001337 * T2 - 0.000000150 * T3 + 0.00000000073 * T4;
    const double M = 2.5534 + 29.10535669 * k - 0.0000218 * T2 - 0.00000011 * T3;
    const double Ms = 201.5643 + 385.81693528 * k + 0.0107438 * T2 + 0.00001239 * T3 - 0.000000058 * T4;
    const double F = 160.7108 + 390.67050274 * k - 0.0016341 * T2 - 0.00000227 * T3 + 0.000000011 * T4;
    const double Om = 124.7746 - 1.5637558 * k + 0.0020691 * T2 + 0.00000215 * T3;
    // E is 1 at the start of 2000 and shrinks slowly, so the terms raised to E or E² weaken over
    // the centuries.
    const double E = 1.0 - 0.002516 * TE - 0.0000074 * TE * TE;

    // Phase 0 and phase 2 have their own term tables. Every other value takes the quarter table,
    // and W is added for phase 1 and subtracted for any other.
    switch (phase) {
    case 0:
        jde += periodisch(kNeumond, E, M, Ms, F, Om);
        break;
    case 2:
        jde += periodisch(kVollmond, E, M, Ms, F, Om);
        break;
    default: {
        jde += periodisch(kViertel, E, M, Ms, F, Om);
        const double W = 0.00306 - 0.00038 * E * cos_d(M) + 0.00026 * cos_d(Ms) - 0.00002 * cos_d(Ms - M)
                         + 0.00002 * cos_d(Ms + M) + 0.00002 * cos_d(2 * F);
        jde += phase == 1 ? W : -W;
        break;
    }
    }

    // The fourteen planetary terms are added for every phase; only A1 also carries the T² part.
    for (int i = 0; i < 14; ++i) {
        double A = kPlanetA[i][0] + kPlanetA[i][1] * k;
        if (i == 0)
            A -= 0.009173 * T2;
        jde += kPlanetFaktor[i] * sin_d(A);
    }
    return jde;
}

double nextphase(double datum, int phase, int zeitzone)
{
    // A zeitzone of -60 (one hour ahead of universal time) adds 60/1440 of a day to the instant.
    return calendar_date(mondphaseJDE(datum, phase)) - zeitzone / 1440.0;
}

double next_phase(double datum, int phase, int zeitzone)
{
    // Steps of 28 days are shorter than any lunation, so no instant is skipped.
    double t = datum - 28.0;
    double ergebnis = t;
    while (ergebnis < datum) {
        ergebnis = nextphase(t, phase, zeitzone);
        t += 28.0;
    }
    return ergebnis;
}

double jahreszeitJDE(int jahr, int jahreszeit)
{
    // Y is thousands of years from 2000. jahreszeit must lie in 0..3, since it indexes the four
    // rows directly.
    const double Y = (jahr - 2000) / 1000.0;
    const double* c = kJahreszeitMittel[jahreszeit];
    // The mean instant is evaluated by Horner's scheme: a + bY + cY² + dY³ + eY⁴.
    const double jde0 = c[0] + Y * (c[1] + Y * (c[2] + Y * (c[3] + Y * c[4])));
    const double T = (jde0 - 2451545.0) / 36525.0;
    const double W = (35999.373 * T - 2.47) * kGradZuRad;
    // dLambda lies about 0.966..1.035 and scales down the correction taken from the 24 terms
    // below.
    const double dLambda = 1.0 + 0.0334 * std::cos(W) + 0.0007 * std::cos(2.0 * W);
    double S = 0.0;
    for (const auto& t : kJahreszeitTerme)
        S += t[0] * std::cos((t[1] + t[2] * T) * kGradZuRad);
    // The term amplitudes are in units of 0.00001 day, so an S of 1000 shifts the instant by about
    // 0.01 day.
    return jde0 + 0.00001 * S / dLambda;
}

double jahreszeitLokal(int jahr, int jahreszeit, int zeitzone)
{
    // Subtracting 2415018.5 maps the Julian day onto the date-time value, the same shift that
    // calendar_date performs.
    return jahreszeitJDE(jahr, jahreszeit) - 1.0 / 1440.0 - zeitzone / 1440.0 - 2415018.5;
}

} // namespace vetlon
