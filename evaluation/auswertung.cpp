// The evaluation run and its three modes.
#include "evaluation/auswertung.h"

namespace vetlon {

void Auswertung::P_Auswertung() {}
void Auswertung::P_ErgebnisseSortieren(QVector<V_RD_VetlonM>&, int) {}
void Auswertung::P_Quicksort(QVector<V_RD_VetlonM>&, int, int) {}

} // namespace vetlon
