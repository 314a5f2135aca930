// Appointment file: data folder, loading, header upgrade, block frame lines, repair save.
#include "evaluation/auswertung.h"

namespace vetlon {

void Auswertung::P_Speicherpfad_ermitteln() {}
qint64 Auswertung::F_Dateigroesse(const QString&) { return -1; }
bool Auswertung::F_DateiLaden() { return false; }
void Auswertung::P_alteVBloecke(QStringList&) {}
bool Auswertung::F_VBlockBeginn(const QString&) { return false; }
bool Auswertung::F_VBlockpruefen(int, const QString&) { ++V_IN_aktZeile; return true; }
void Auswertung::P_Ende_pruefen(const QString&) {}
bool Auswertung::F_Kommentar() { return false; }
void Auswertung::P_Fehlerkorrektur_speichern() {}
void Auswertung::P_Fehlerkorrektur_speichern(const QStringList&) {}

} // namespace vetlon
