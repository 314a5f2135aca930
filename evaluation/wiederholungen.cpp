// Recurrence blocks and school holidays.
#include "evaluation/auswertung.h"

namespace vetlon {

void Auswertung::P_Ferien() { P_BlockEnde(); }
void Auswertung::P_Woechentlich() { P_BlockEnde(); }
void Auswertung::P_Monatlich() { P_BlockEnde(); }
void Auswertung::P_Jaehrlich() { P_BlockEnde(); }
void Auswertung::P_AlleXTage(int, int, bool) { P_BlockEnde(); }
void Auswertung::P_Einmalig() { P_BlockEnde(); }
void Auswertung::P_AlleXMonateJahre() { P_BlockEnde(); }

} // namespace vetlon
