// Anniversary blocks: birthdays, name days, years since, death days.
#include "evaluation/auswertung.h"

namespace vetlon {

void Auswertung::P_Geburtstag() { P_BlockEnde(); }
void Auswertung::P_Todestag() { P_BlockEnde(); }
void Auswertung::P_Namenstag() { P_BlockEnde(); }
void Auswertung::P_Seit_X_Jahren() { P_BlockEnde(); }

} // namespace vetlon
