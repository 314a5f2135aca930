// Occurrence output, alarm collection and findings.
#include "evaluation/auswertung.h"

namespace vetlon {

void Auswertung::P_Anzeige(const QString&, bool, int) {}
void Auswertung::P_AnzeigeF(const QString&, int) {}

} // namespace vetlon
