// Moon phases and seasons in the result list.
#include "evaluation/auswertung.h"

namespace vetlon {

void Auswertung::P_SetTZ() {}
void Auswertung::P_Mondphase(TMondPhase) {}
void Auswertung::P_Jahreszeiten() {}

} // namespace vetlon
