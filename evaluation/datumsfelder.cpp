// Date fields, date texts and window tests.
#include "evaluation/auswertung.h"

namespace vetlon {

QString Auswertung::F_2stellig(int) { return {}; }
QString Auswertung::F_Datum10(int) { return {}; }
QString Auswertung::F_WoDatum(int) const { return {}; }
bool Auswertung::F_DatumOkML(const QString&, const QString&, bool) { return false; }
bool Auswertung::F_imIntervallML(const QString&, const QString&) { return false; }
bool Auswertung::F_imIntervall(int) { return false; }
bool Auswertung::F_imIntervall_1000(const QString&, int&) { return false; }
bool Auswertung::F_WochentagML(const QString&, const QString&, int&) { return false; }

} // namespace vetlon
