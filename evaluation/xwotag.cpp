// The x-th weekday of a month.
#include "evaluation/auswertung.h"

namespace vetlon {

void Auswertung::P_X_Wotag_Monat() { P_BlockEnde(); }

} // namespace vetlon
