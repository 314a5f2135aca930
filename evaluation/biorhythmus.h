#pragma once
#include <array>

namespace vetlon {

// Physical, emotional and intellectual value and their mean (-100..100) for day t, which may
// carry the time of day as a fraction; false without a birth date or before it. The evaluation
// asks for whole days, the chart for points between them.
bool biorhythmuswerte(double t, int geburtsdatum, std::array<int, 4>& werte);

} // namespace vetlon
