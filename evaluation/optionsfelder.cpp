// Option fields of an appointment line. Each parser looks only at the front of what the
// earlier parsers left, cuts its own field off and reports bad content for the current line.
#include "evaluation/auswertung.h"
#include "evaluation/feldformen.h"
#include "evaluation/zeilenauszug.h"

namespace vetlon {

namespace {

const QString QM = QStringLiteral("\"");
const QString CR = QStringLiteral("\r");
const QString kEinmalig = QStringLiteral("Einmalige Vetlone");
const QString kFerien = QStringLiteral("Ferien");

bool istZiffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A two-character number of an alarm field: digits, a leading blank allowed (" 7" is 7).
bool zweistellig(QStringView feld, int& wert)
{
    wert = 0;
    int i = 0;
    while (i < feld.size() && feld.at(i) == u' ')
        ++i;
    if (i == feld.size())
        return false;
    for (; i < feld.size(); ++i) {
        if (!istZiffer(feld.at(i)))
            return false;
        wert = wert * 10 + (feld.at(i).unicode() - u'0');
    }
    return true;
}

// The day number of a date field "TT.MM.JJJJ" that is well formed and exists in the calendar.
// False for any other field, which the caller then reads the long way, with its message.
bool gueltigerTag(QStringView feld, int& tag)
{
    if (feld.size() < 10 || feld.at(2) != u'.' || feld.at(5) != u'.')
        return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!istZiffer(feld.at(i)))
            return false;
    const int t = ziffernwert(feld, 0, 2);
    const int m = ziffernwert(feld, 3, 2);
    const int j = ziffernwert(feld, 6, 4);
    if (!kalendertagGueltig(j, m, t))
        return false;
    tag = tagAusJMT(j, m, t);
    return true;
}

} // namespace

// The text of the current line, empty for computed days (which stand past the last line).
static QString aktuelleZeile(const Auswertung& a)
{
    if (a.V_IN_aktZeile >= 0 && a.V_IN_aktZeile < a.V_SL_Vetlondatei.size())
        return a.V_SL_Vetlondatei[a.V_IN_aktZeile];
    return {};
}

bool Auswertung::F_NichtinFerien(QString& V_ST_vetlon)
{
    if (!istFerienfeld(V_ST_vetlon))
        return false;
    V_ST_vetlon.remove(0, kFerienfeldLaenge);
    // Outside the window there are no holiday flags; the day is then no holiday.
    if (V_IN_Differenz < 0 || size_t(V_IN_Differenz) >= V_BL_Ferientag.size())
        return false;
    return V_BL_Ferientag[size_t(V_IN_Differenz)];
}

bool Auswertung::F_imZeitraum(QString& V_ST_vetlon, const QString& V_ST_vetlonblock)
{
    if (!istZeitraumfeld(V_ST_vetlon))
        return true;

    // A sound period, as most are, is read in place: every occurrence of the line reads it again.
    int b = 0;
    int e = 0;
    if (V_ST_vetlonblock != kEinmalig && V_ST_vetlonblock != kFerien && gueltigerTag(QStringView(V_ST_vetlon).mid(1, 10), b)
        && gueltigerTag(QStringView(V_ST_vetlon).mid(12, 10), e) && b <= e) {
        V_ST_vetlon.remove(0, kZeitraumfeldLaenge);
        const int tag = V_IN_Zeitraumbeginn + V_IN_Differenz;
        return b <= tag && tag <= e;
    }

    const QString erster = V_ST_vetlon.mid(1, 10);
    const QString letzter = V_ST_vetlon.mid(12, 10);
    V_ST_vetlon.remove(0, kZeitraumfeldLaenge);

    if (V_ST_vetlonblock == kEinmalig || V_ST_vetlonblock == kFerien) {
        P_FehlerML(QM + zeilenauszug(aktuelleZeile(*this)) + QM + QStringLiteral(" enthält einen Vetlonzeitraum.") + CR + CR
                       + QStringLiteral("Vetlone im Vetlonblock ") + V_ST_vetlonblock
                       + QStringLiteral(" dürfen keinen Vetlonzeitraum enthalten.") + CR
                       + QStringLiteral("Der Vetlonzeitraum wird daher ignoriert."),
                   V_IN_aktZeile, V_ST_vetlonblock, false);
        return true;
    }

    const QString name = QStringLiteral("Vetlonzeitraum");
    if (!datumOkML(erster, name, V_ST_vetlonblock) || !datumOkML(letzter, name, V_ST_vetlonblock))
        return true;

    b = tagAusDatumsfeld(erster);
    e = tagAusDatumsfeld(letzter);
    if (e < b) {
        // The two misspellings are part of the message as users have always seen it.
        P_FehlerML(QM + zeilenauszug(aktuelleZeile(*this)) + QM + QStringLiteral(" enthält unsinnige Angaben zum Vetlonzeitram.") + CR
                       + QStringLiteral("Das Ende des Vetlonzeiraums (") + letzter
                       + QStringLiteral(") liegt vor dem Beginn des Vetlonzeitraums (") + erster + QStringLiteral(").") + CR
                       + QStringLiteral("Der Vetlonzeitraum wird daher ignoriert."),
                   V_IN_aktZeile, V_ST_vetlonblock, false);
        return true;
    }
    const int tag = V_IN_Zeitraumbeginn + V_IN_Differenz;
    return b <= tag && tag <= e;
}

bool Auswertung::F_Alarmzeit(QString& V_ST_vetlon, int& V_WD_stunde, int& V_WD_minuten, bool& V_BL_alarmzeit_ok)
{
    V_BL_alarmzeit_ok = true;
    if (!istAlarmfeld(V_ST_vetlon))
        return false;
    const bool stundeOk = zweistellig(QStringView(V_ST_vetlon).mid(1, 2), V_WD_stunde);
    const bool minuteOk = zweistellig(QStringView(V_ST_vetlon).mid(4, 2), V_WD_minuten);
    V_BL_alarmzeit_ok = stundeOk && minuteOk && V_WD_stunde <= 23 && V_WD_minuten <= 59;
    V_ST_vetlon.remove(0, kAlarmfeldLaenge);
    return true;
}

bool Auswertung::F_Farbcode_ok(int& V_WD_farbcode)
{
    QString& v = V_ST_Vetlontext;
    V_WD_farbcode = 0;
    if (!istFarbfeld(v))
        return true;
    bool ok = false;
    if (istZiffer(v.at(1)) && istZiffer(v.at(2))) {
        const int code = ziffernwert(v, 1, 2);
        if (code < 18) {
            V_WD_farbcode = code;
            ok = true;
        }
    }
    v.remove(0, kFarbfeldLaenge);
    return ok;
}

bool Auswertung::F_Ausnahmetag(QString& V_ST_vetlon, const QString& V_ST_vetlonblock)
{
    const qsizetype ende = ausnahmefeldEnde(V_ST_vetlon);   // 0-based; column ende + 1
    if (ende < 0)
        return false;

    bool treffer = false;
    if (V_ST_vetlonblock == kEinmalig) {
        P_FehlerML(QM + zeilenauszug(aktuelleZeile(*this)) + QM + QStringLiteral(" enthält Ausnahmetage.") + CR + CR
                       + QStringLiteral("Vetlone im Vetlonblock ") + V_ST_vetlonblock
                       + QStringLiteral(" dürfen keine Ausnahmetage enthalten.") + CR
                       + QStringLiteral("Die Ausnahmetage werden daher ignoriert."),
                   V_IN_aktZeile, V_ST_vetlonblock, false);
    } else {
        const QString name = QStringLiteral("Ausnahmetage");
        const int tag = V_IN_Zeitraumbeginn + V_IN_Differenz;
        int gelesen = 0;
        for (qsizetype start = 2; start < ende; start += 11) {
            if (gelesen == V_WD_MaxAusnahmetage) {
                P_FehlerML(QM + zeilenauszug(aktuelleZeile(*this)) + QM + QStringLiteral(" enthält mehr als die maximale Anzahl von ")
                               + QString::number(V_WD_MaxAusnahmetage) + QStringLiteral(" Ausnahmetagen.") + CR + CR
                               + QStringLiteral("Die weiteren Ausnahmetage werden ignoriert."),
                           V_IN_aktZeile, V_ST_vetlonblock, false);
                break;
            }
            ++gelesen;
            int t = 0;
            if (!gueltigerTag(QStringView(V_ST_vetlon).mid(start, 10), t)) {
                datumOkML(V_ST_vetlon.mid(start, 10), name, V_ST_vetlonblock);   // reports it
                continue;
            }
            if (t == tag) {
                treffer = true;
                // In check mode every date is read, so every bad one is listed.
                if (!V_BL_Pruefmodus)
                    break;
            }
        }
    }
    V_ST_vetlon.remove(0, ende + 3);
    return treffer;
}

} // namespace vetlon
