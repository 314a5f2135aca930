// Date fields, date texts and window tests.
#include "evaluation/auswertung.h"
#include "evaluation/datumsfeld.h"
#include "evaluation/zeilenauszug.h"

namespace vetlon {

namespace {

const QString QM = QStringLiteral("\"");
// Passing this as the block name makes datumPruefenML only answer, without any message; the other
// checks use it for silent tests.
const QString kOhneML = QStringLiteral("ohne ML");

bool istZiffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Only the first ten characters are inspected: the dots must stand at 2 and 5 and digits
// everywhere else. Anything after them is ignored, so "01.02.2024 Text" passes, while "1.2.2024"
// fails.
bool syntaxOk(const QString& d)
{
    if (d.size() < 10 || d.at(2) != u'.' || d.at(5) != u'.')
        return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!istZiffer(d.at(i)))
            return false;
    return true;
}

// Only after syntaxOk.
QDate feldDatum(const QString& d)
{
    // Fields come from fixed places, day 0-1, month 3-4, year 6-9. An impossible day such as
    // "31.04.2024" gives a null QDate instead of a date.
    const int tag = ziffernwert(d, 0, 2);
    const int monat = ziffernwert(d, 3, 2);
    const int jahr = ziffernwert(d, 6, 4);
    if (!QDate::isValid(jahr, monat, tag))
        return {};
    return QDate(jahr, monat, tag);
}

} // namespace

bool datumsfeldGueltig(const QString& feld)
{
    // The short-circuit keeps feldDatum from ever seeing text that syntaxOk has not accepted.
    return syntaxOk(feld) && feldDatum(feld).isValid();
}

QString Auswertung::F_2stellig(int V_WD_X)
{
    // Only the low 16 bits are kept, then the last two decimal digits, zero-padded: 2024 gives
    // "24" and 7 gives "07". For -1, 0xFFFF = 65535 gives "35".
    const unsigned x = unsigned(V_WD_X) & 0xFFFFu;
    return QStringLiteral("%1").arg(x % 100, 2, 10, QLatin1Char('0'));
}

QString Auswertung::F_Datum10(int V_IN_datum)
{
    const QDate d = datumAusTag(V_IN_datum);
    // Day and month are padded to two digits, but the year is not, so a year below 1000 prints
    // with fewer than four digits.
    return F_2stellig(d.day()) + u'.' + F_2stellig(d.month()) + u'.' + QString::number(d.year());
}

QString Auswertung::F_WoDatum(int V_IN_datum) const
{
    // The day view uses the "Heute" options and every other view uses the "Rest" options. This
    // gives four shapes: "D", "Am D", "W, den D," and "Am W, dem D,".
    const bool heute = V_WD_Ansicht == AnsichtTag;
    const bool mitWochentag = heute ? optionen.C_MItem_WTagHeute : optionen.C_MItem_WTagRest;
    const bool mitAm = heute ? optionen.C_MItem_MitAmBeginnenHeute : optionen.C_MItem_MitAmBeginnenRest;
    const QString D = F_Datum10(V_IN_datum);
    if (!mitWochentag)
        return mitAm ? QStringLiteral("Am ") + D : D;
    const QString& W = V_ST_Wochentag[size_t(wochentagscode(V_IN_datum))];
    if (mitAm)
        return QStringLiteral("Am ") + W + QStringLiteral(", dem ") + D + u',';
    return W + QStringLiteral(", den ") + D + u',';
}

bool Auswertung::F_DatumOkML(const QString& V_ST_vetlondatum, const QString& V_ST_vetlonblock, bool V_BL_bereich)
{
    return datumPruefenML(V_ST_vetlondatum, V_ST_vetlonblock, V_BL_bereich, false);
}

bool Auswertung::datumPruefenML(const QString& V_ST_vetlondatum, const QString& V_ST_vetlonblock, bool V_BL_bereich,
                                bool jahrestag)
{
    // The syntax result is kept apart because the silent 29.02 case below applies only to fields
    // of correct shape.
    const bool syntax = syntaxOk(V_ST_vetlondatum);
    bool ok = false;
    bool ausserhalb = false;   // a real date outside the calendar range
    if (syntax) {
        const QDate d = feldDatum(V_ST_vetlondatum);
        ok = datumsfeldGueltig(V_ST_vetlondatum);
        if (ok && V_BL_bereich) {
            const int t = tagAusDatum(d);
            // The calendar range is only tested when asked for. `ausserhalb` separates a real date
            // outside the range ("unzulässig") from a malformed or impossible one ("fehlerhaft").
            ok = t >= optionen.kalenderMinimum && t <= optionen.kalenderMaximum;
            ausserhalb = !ok;
        }
    }
    // A good date, or the silent block name, returns here, so at most one message is given per
    // call.
    if (ok || V_ST_vetlonblock == kOhneML)
        return ok;

    // Computed records carry a line index equal to the line count, so a missing line gives an
    // empty excerpt rather than an out-of-range read.
    const QString zeile = (V_IN_aktZeile >= 0 && V_IN_aktZeile < V_SL_Vetlondatei.size())
        ? V_SL_Vetlondatei[V_IN_aktZeile]
        : QString();
    const QString datum = QM + V_ST_vetlondatum.left(10) + QM;
    QString text;
    QString block;
    // These prefixes are 14 and 12 characters long. The text after the prefix is passed on as the
    // block name, and the message says the period or exception day is ignored.
    if (V_ST_vetlonblock.startsWith(QStringLiteral("Vetlonzeitraum"))) {
        block = V_ST_vetlonblock.mid(14);
        text = QM + zeilenauszug(zeile) + QM + QStringLiteral(" enthält im Vetlonzeitraum")
            + (ausserhalb ? QStringLiteral(" das unzulässige Datum ") : QStringLiteral(" das fehlerhafte Datum ")) + datum
            + QStringLiteral(". Der Vetlonzeitraum wird daher ignoriert.");
    } else if (V_ST_vetlonblock.startsWith(QStringLiteral("Ausnahmetage"))) {
        block = V_ST_vetlonblock.mid(12);
        text = QM + zeilenauszug(zeile) + QM + QStringLiteral(" enthält einen Ausnahmetag")
            + (ausserhalb ? QStringLiteral(" mit dem unzulässigen Datum ") : QStringLiteral(" mit dem fehlerhaften Datum "))
            + datum + QStringLiteral(". Dieser Ausnahmetag wird daher ignoriert.");
    } else {
        // For yearly blocks, a well-formed "29.02." that failed returns false without a message.
        // This lets F_imIntervallML retry it as 28.02. Blocks with the two prefixes above still
        // report it.
        if (syntax && V_ST_vetlondatum.startsWith(QStringLiteral("29.02")) && jahrestag)
            return false;
        block = V_ST_vetlonblock;
        text = QM + zeilenauszug(zeile) + QM
            + (ausserhalb ? QStringLiteral(" enthält das unzulässige Datum ") : QStringLiteral(" enthält das fehlerhafte Datum "))
            + datum + QStringLiteral(".");
    }
    P_FehlerML(text, V_IN_aktZeile, block, false);
    return false;
}

bool Auswertung::datumOkML(const QString& datum, const QString& praefix, const QString& block)
{
    // The first call only tests; the second repeats the test and reports under the block name
    // praefix + block.
    return F_DatumOkML(datum, kOhneML, false) || F_DatumOkML(datum, praefix + block, false);
}

bool Auswertung::F_imIntervallML(const QString& V_ST_vetlondatum, Dateiblock art)
{
    const bool jaehrlich = blockart(art).jaehrlich;
    // The flag is cleared first, so every false return leaves it false.
    V_BL_Folgejahr = false;
    QString datum = V_ST_vetlondatum;
    if (!datumPruefenML(datum, V_ST_Blocknamen[anzeigeblockVonDateiblock(art)], false, jaehrlich)) {
        // Only a yearly 29.02 gets a second chance, and only when V_WD_Jahr is not a leap year.
        // For example, "29.02.2025" in 2025 becomes "28.02.2025".
        if (!(jaehrlich && datum.startsWith(QStringLiteral("29.02")) && !QDate::isLeapYear(V_WD_Jahr)))
            return false;
        datum = QStringLiteral("28.02.") + datum.mid(6);
        // A field that failed for its shape and starts with "29.02" also reaches here; the recheck
        // rejects it, and it has already been reported.
        if (!syntaxOk(datum))
            return false;
    }
    const QDate d = feldDatum(datum);
    if (!d.isValid())
        return false;
    // The window is inclusive at both ends: with a length of 6, the differences 0 to 6 cover seven
    // days.
    V_IN_Differenz = tagAusDatum(d) - V_IN_Zeitraumbeginn;
    if (V_IN_Differenz >= 0 && V_IN_Differenz <= V_IN_Zeitraumlaenge)
        return true;
    if (V_WD_Ansicht == AnsichtJahr)
        return false;
    // Outside the year view, a date is also tried one year later, which catches windows that run
    // into the next year. QDate::addMonths turns 29 February into 28 February in a non-leap year.
    // V_BL_Folgejahr marks the hit.
    V_IN_Differenz = tagAusDatum(d.addMonths(12)) - V_IN_Zeitraumbeginn;
    if (V_IN_Differenz >= 0 && V_IN_Differenz <= V_IN_Zeitraumlaenge) {
        V_BL_Folgejahr = true;
        return true;
    }
    return false;
}

bool Auswertung::F_imIntervall(int V_TDT_vetlondatum)
{
    V_IN_Differenz = V_TDT_vetlondatum - V_IN_Zeitraumbeginn;
    return V_IN_Differenz >= 0 && V_IN_Differenz <= V_IN_Zeitraumlaenge;
}

bool Auswertung::F_imIntervall_1000(const QString& V_ST_vetlondatum, int& V_IN_alter)
{
    if (!F_DatumOkML(V_ST_vetlondatum, kOhneML, false))
        return false;
    const int d = tagAusDatum(feldDatum(V_ST_vetlondatum));
    // Example: start 10000 and date 8500 give r = 500, a difference of 500 and an age of 2000. A
    // date of 10300 gives r = -300, a difference of 1300 and an age of 1000.
    const int r = (V_IN_Zeitraumbeginn - d) % 1000;   // truncated towards zero, as the file format always did
    V_IN_Differenz = r == 0 ? 0 : 1000 - r;
    V_IN_alter = V_IN_Zeitraumbeginn + V_IN_Differenz - d;
    // An age of 0 is the date itself, so it never counts as a thousand-day anniversary.
    return V_IN_alter > 0 && V_IN_Differenz >= 0 && V_IN_Differenz <= V_IN_Zeitraumlaenge;
}

bool Auswertung::F_WochentagML(const QString& V_ST_wotag, const QString& V_ST_vetlonblock, int& V_WD_wotag)
{
    static const QStringList kuerzel{
        QStringLiteral("MO"), QStringLiteral("DI"), QStringLiteral("MI"), QStringLiteral("DO"),
        QStringLiteral("FR"), QStringLiteral("SA"), QStringLiteral("SO"),
    };
    // Two blanks are appended so that short input still yields two characters. Only the first two
    // letters count: "Montag" gives "MO", which is 1.
    const QString paar = (V_ST_wotag.toUpper() + QStringLiteral("  ")).left(2);
    const int i = int(kuerzel.indexOf(paar));
    if (i >= 0) {
        V_WD_wotag = i + 1;
        return true;
    }
    // Here 1 = Monday through 7 = Sunday, and 9 marks an unknown weekday for the caller.
    V_WD_wotag = 9;
    const QString zeile = (V_IN_aktZeile >= 0 && V_IN_aktZeile < V_SL_Vetlondatei.size())
        ? V_SL_Vetlondatei[V_IN_aktZeile]
        : QString();
    P_FehlerML(QM + zeilenauszug(zeile) + QM + QStringLiteral(" enthält den ungültigen Wochentag ") + QM + V_ST_wotag + QM
                   + QStringLiteral("."),
               V_IN_aktZeile, V_ST_vetlonblock, false);
    return false;
}

} // namespace vetlon
