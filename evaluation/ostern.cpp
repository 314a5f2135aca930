// Easter Sunday by Gauss's formula in Lichtenberg's form, whole numbers only.
#include "evaluation/ostern.h"

#include "evaluation/tagnummer.h"

namespace vetlon {

int F_Ostertag(int V_WD_ojahr)
{
    const int X = V_WD_ojahr;
    if (X < 1 || X > 9999)
        return 0;
    const int K = X / 100;
    const int M = 15 + (3 * K + 3) / 4 - (8 * K + 13) / 25;  // secular moon shift
    const int S = 2 - (3 * K + 3) / 4;                        // secular sun shift
    const int A = X % 19;                                     // moon parameter
    const int D = (19 * A + M) % 30;                          // seed of the first full moon in spring
    const int R = (D + A / 11) / 29;                          // calendar correction
    const int OG = 21 + D - R;                                // Easter boundary (day of March)
    const int SZ = 7 - (X + X / 4 + S) % 7;                   // first Sunday in March
    const int OE = 7 - (OG - SZ) % 7;                         // distance of Easter Sunday from the boundary
    const int OS = OG + OE;                                   // Easter Sunday as a day of March, 22..56
    // OG - SZ is at least 14 and X + X/4 + S positive, so every remainder is taken of a non-negative value.
    const int tag = (OS - 1) % 31 + 1;
    const int monat = OS / 32 + 3;
    return tagAusJMT(X, monat, tag);
}

} // namespace vetlon
