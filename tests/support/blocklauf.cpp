/*
 * Helpers that build appointment-file blocks and drive an Auswertung for tests. ergebnistexte sets
 * the file, date and view, runs P_Auswertung and collects the texts of the result list.
 * fensterEinrichten sets only the window fields, for tests that call parts of a run directly.
 */
#include "support/blocklauf.h"

namespace vetlon {

QStringList block(Dateiblock dateiblock, const QStringList& eintraege)
{
    // Header taken from V_ST_Blocksyntax for the block, then the entries, then the end line.
    return QStringList{V_ST_Blocksyntax[dateiblock]} + eintraege + QStringList{QStringLiteral("@ E N D E")};
}

QStringList ergebnistexte(Auswertung& a, const QStringList& datei, const QDate& datum, int ansicht)
{
    a.V_SL_Vetlondatei = datei;
    a.V_IN_Auswertungsdatum = tagAusDatum(datum);
    a.ansicht = Ansicht(ansicht);
    a.P_Auswertung();
    QStringList texte;
    for (const auto& r : a.V_RD_Vetlonliste)
        texte << r.text;
    return texte;
}

void fensterEinrichten(Auswertung& a, const QDate& beginn, int laenge, int ansicht)
{
    a.V_WD_Ansicht = Ansicht(ansicht);
    a.V_IN_Zeitraumbeginn = tagAusDatum(beginn);
    a.V_IN_Zeitraumlaenge = laenge;
    a.V_WD_Jahr = beginn.year();
    a.V_WD_Monat = beginn.month();
    a.V_WD_Tag = beginn.day();
    a.V_WD_Wochentag = beginn.dayOfWeek();
    // One flag more than the window length, for example 8 for a 7-day window, all cleared.
    a.V_BL_Ausgabetag.assign(size_t(laenge) + 1, false);
    a.V_BL_Ferientag.assign(size_t(laenge) + 1, false);
    a.V_RD_Vetlonliste.clear();
}

} // namespace vetlon
