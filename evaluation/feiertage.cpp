// Easter and Advent feasts, fixed holidays, biorhythm values.
#include "evaluation/auswertung.h"

namespace vetlon {

void Auswertung::P_Ostern() {}
void Auswertung::P_Advent() {}
void Auswertung::P_Feiertage() {}
bool Auswertung::F_Biorhythmuswerte(int, int&, int&, int&, int&) const { return false; }

} // namespace vetlon
