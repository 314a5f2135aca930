#include "support/blocklauf.h"

namespace vetlon {

QStringList block(int dateiblock, const QStringList& eintraege)
{
    return QStringList{V_ST_Blocksyntax[size_t(dateiblock)]} + eintraege + QStringList{QStringLiteral("@ E N D E")};
}

QStringList ergebnistexte(Auswertung& a, const QStringList& datei, const QDate& datum, int ansicht)
{
    a.V_SL_Vetlondatei = datei;
    a.V_IN_Auswertungsdatum = tagAusDatum(datum);
    a.ansicht = ansicht;
    a.P_Auswertung();
    QStringList texte;
    for (const auto& r : a.V_RD_Vetlonliste)
        texte << r.text;
    return texte;
}

} // namespace vetlon
