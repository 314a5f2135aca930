#include "evaluation/auswertung.h"

namespace vetlon {

void Auswertung::P_Blockrahmen(Dateiblock dateiblock, const QString& blockname, const std::function<void()>& zeile)
{
    if (!F_VBlockpruefen(dateiblock, blockname)) {
        // Only the header is passed over; its lines then reach the walk as lines outside a block.
        ++V_IN_aktZeile;
        return;
    }
    while (V_IN_aktZeile < V_SL_Vetlondatei.size() && !V_SL_Vetlondatei[V_IN_aktZeile].startsWith(u'@')) {
        if (F_Kommentar())
            continue;
        zeile();
        V_BL_Folgeausgabe = false;
        ++V_IN_aktZeile;
    }
    if (V_IN_aktZeile < V_SL_Vetlondatei.size())
        ++V_IN_aktZeile;
}

void Auswertung::P_BlockEnde()
{
    const int n = int(V_SL_Vetlondatei.size());
    while (V_IN_aktZeile < n && !V_SL_Vetlondatei[V_IN_aktZeile].startsWith(u'@'))
        ++V_IN_aktZeile;
    if (V_IN_aktZeile < n)
        ++V_IN_aktZeile;
}

QString Auswertung::textteil(int spalte) const
{
    if (V_IN_aktZeile < 0 || V_IN_aktZeile >= V_SL_Vetlondatei.size())
        return {};
    return V_SL_Vetlondatei[V_IN_aktZeile].mid(spalte - 1, 999);
}

void Auswertung::vorkommenAusgeben(int differenz, const QString& text, const QString& verb, bool gezeigt, Anzeigeblock block)
{
    V_IN_Differenz = differenz;
    // The occurrences of a line mostly share its text: it is taken only when it differs.
    if (!V_ST_Vetlontext.isSharedWith(text))
        V_ST_Vetlontext = text;
    P_Anzeige(verb, gezeigt, block);
    V_BL_Folgeausgabe = true;
}

void Auswertung::pruefaufruf(const QString& text, Anzeigeblock block)
{
    if (!V_BL_Pruefmodus)
        return;
    V_IN_Differenz = 0;
    V_ST_Vetlontext = text;
    P_Anzeige(QString(), false, block);
}

} // namespace vetlon
