// Option fields of an appointment line.
#include "evaluation/auswertung.h"

namespace vetlon {

bool Auswertung::F_NichtinFerien(QString&) { return false; }
bool Auswertung::F_imZeitraum(QString&, const QString&) { return true; }
bool Auswertung::F_Alarmzeit(QString&, int&, int&, bool&) { return false; }
bool Auswertung::F_Farbcode_ok(int& c) { c = 0; return true; }
bool Auswertung::F_Ausnahmetag(QString&, const QString&) { return false; }

} // namespace vetlon
