// Occurrence output, alarm collection and findings.
#include "evaluation/auswertung.h"

namespace vetlon {

void Auswertung::P_Anzeige(const QString&, bool, int) {}
void Auswertung::P_AnzeigeF(const QString&, int) {}
void Auswertung::P_FehlerML(const QString&, int, const QString&, bool) {}

} // namespace vetlon
