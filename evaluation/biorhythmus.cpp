/*
 * Gives each biorhythm curve as a sine of the days since birth over 23, 28 or 33 days, scaled to
 * ±100, plus their mean.
 */
#include "evaluation/biorhythmus.h"

#include <cmath>
#include <numbers>

#include "evaluation/astronomie.h"
#include "evaluation/tagnummer.h"

namespace vetlon {

bool biorhythmuswerte(double t, int geburtsdatum, std::array<int, 4>& werte)
{
    static constexpr int V_WD_Biorhythmusperiode[3] = {23, 28, 33};
    if (geburtsdatum == kKeinGeburtsdatum || t < geburtsdatum)
        return false;
    const double tage = t - double(geburtsdatum);
    for (int i = 0; i < 3; ++i) {
        const double q = tage / V_WD_Biorhythmusperiode[i];
        // After 30 days the 23-day cycle is at fraction 0.304, giving about 94.
        werte[size_t(i)] = int(rundeGerade(std::sin(2.0 * std::numbers::pi * (q - std::floor(q))) * 100.0));
    }
    werte[3] = int(rundeGerade((werte[0] + werte[1] + werte[2]) / 3.0));
    return true;
}

} // namespace vetlon
