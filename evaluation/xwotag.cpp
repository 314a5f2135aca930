// The x-th weekday of a month.
#include "evaluation/auswertung.h"
#include "evaluation/zeilenauszug.h"

namespace vetlon {

namespace {

const QString kQM = QStringLiteral("\"");

// Only the ASCII digits 0 to 9, where QChar::isDigit would also take digits of other scripts.
bool istZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

// Day number of the x-th (1..5) weekday `wotag` (1 Monday .. 7 Sunday) of a month; false when
// the month has no such day. x = 9 is the last one: the fifth where it exists, else the fourth.
bool xterWochentag(int x, int wotag, int jahr, int monat, int& tag)
{
    const QDate erster(jahr, monat, 1);
    if (!erster.isValid())
        return false;
    // Day of the first matching weekday: a month starting on Wednesday (3), looking for Monday
    // (1), gives 1 + (1 - 3 + 7) % 7 = 6, so its Mondays fall on the 6th, 13th, 20th and 27th.
    const int ersterTreffer = 1 + (wotag - erster.dayOfWeek() + 7) % 7;
    auto nter = [&](int n) { return ersterTreffer + 7 * (n - 1); };
    int t;
    // With the first match on the 6th of a 31-day month, nter(5) = 34 is past the end, so x = 9
    // takes the 27th.
    if (x == 9)
        t = nter(5) <= erster.daysInMonth() ? nter(5) : nter(4);
    else
        t = nter(x);
    if (t > erster.daysInMonth())
        return false;
    tag = tagAusJMT(jahr, monat, t);
    return true;
}

} // namespace

void Auswertung::P_X_Wotag_Monat()
{
    const QString block = QStringLiteral("X-Wo-Tag-auswerten");
    P_Blockrahmen(BlockXWoTag, block, [&] {
        const QString zeile = V_SL_Vetlondatei[V_IN_aktZeile];
        auto melden = [&](const QString& rest) { P_FehlerML(kQM + zeilenauszug(zeile) + kQM + rest, V_IN_aktZeile, block, false); };
        // One-based column of the line; a column past its end gives a null character.
        auto spalte = [&](int s) { return s <= zeile.size() ? zeile[s - 1] : QChar(); };

        const QChar x = spalte(1);
        if (!QStringLiteral("123459").contains(x) || x.isNull()) {
            melden(QStringLiteral(" beginnt nicht mit ") + kQM + u'9' + kQM + QStringLiteral(" bzw. einer Zahl zwischen ")
                   + kQM + u'1' + kQM + QStringLiteral(" und ") + kQM + u'5' + kQM + QStringLiteral(" sondern mit ") + kQM
                   + zeile.left(1) + kQM + u'.');
            return;
        }
        // Gives 1 to 5, or 9 for the last such weekday of the month.
        const int xte = x.digitValue();

        int wotag = 9;
        if (!F_WochentagML(zeile.mid(2, 2), block, wotag))
            return;

        const QChar m1 = spalte(6), m2 = spalte(7);
        int monat = -1;
        // Columns 6 and 7 hold the month: " 5", "05" and "12" pass, "13" fails the range check
        // below, "1 " fails here, and 0 stands for every month.
        if ((m1 == u' ' || m1 == u'0' || m1 == u'1') && istZiffer(m2))
            monat = zeile.mid(5, 2).trimmed().toInt();
        if (monat < 0 || monat > 12) {
            melden(QStringLiteral(" enthält den ungültigen Monat ") + kQM + zeile.mid(5, 2) + kQM + u'.');
            return;
        }

        int r = 0;
        int textspalte = 9;
        const QString feld = zeile.mid(8, 6);
        // An optional field "~+dd~ " or "~-dd~ " in columns 9 to 14 shifts each date by dd days
        // and moves the text to column 15; "~-03~ " gives r = -3.
        if (feld.size() == 6 && feld[0] == u'~' && (feld[1] == u'+' || feld[1] == u'-') && istZiffer(feld[2])
            && istZiffer(feld[3]) && feld[4] == u'~' && feld[5] == u' ') {
            r = (feld[2].digitValue() * 10 + feld[3].digitValue()) * (feld[1] == u'-' ? -1 : 1);
            textspalte = 15;
            if (r < -28 || r > 28) {
                melden(QStringLiteral(" enthält die ungültige Anzahl an Tagen vor bzw. nach dem xten Wochentag ") + kQM
                       + zeile.mid(10, 2) + kQM + u'.');
                return;
            }
        }

        const QString text = textteil(textspalte);
        bool vorkommen = false;
        // Outputs the candidate of month m of year y when it lies in the window.
        auto kandidat = [&](int y, int m, bool folgeausgabeSetzen) {
            int basis = 0;
            // The offset is added after the weekday is found: a first Monday on the 6th with r = 2
            // is checked as the 8th.
            if (!xterWochentag(xte, wotag, y, m, basis) || !F_imIntervall(basis + r))
                return;
            V_ST_Vetlontext = text;
            P_Anzeige(QString(), optionen.blockanzeige[AnzeigeXWoTag], AnzeigeXWoTag);
            vorkommen = true;
            if (folgeausgabeSetzen)
                V_BL_Folgeausgabe = true;
        };

        // Besides this year's month, next January is tried for January, next year's month when a
        // negative offset may pull it back, and last year's month when a positive offset may push
        // it forward.
        if (monat != 0) {
            kandidat(V_WD_Jahr, monat, false);
            if (monat == 1)
                kandidat(V_WD_Jahr + 1, 1, false);
            if (r < 0 && monat != 1)
                kandidat(V_WD_Jahr + 1, monat, false);
            if (r > 0)
                kandidat(V_WD_Jahr - 1, monat, false);
        } else {
            const QDate von = datumAusTag(V_IN_Zeitraumbeginn);
            const QDate bis = datumAusTag(V_IN_Zeitraumbeginn + V_IN_Zeitraumlaenge);
            int y = von.year(), m = von.month();
            // Every month from the window's first month to its last; only these candidates set
            // V_BL_Folgeausgabe.
            while (y < bis.year() || (y == bis.year() && m <= bis.month())) {
                kandidat(y, m, true);
                if (++m > 12) {
                    m = 1;
                    ++y;
                }
            }
            // The months just after and just before the window, whose dates an offset can move
            // into it.
            if (r < 0)
                kandidat(bis.month() == 12 ? bis.year() + 1 : bis.year(), bis.month() == 12 ? 1 : bis.month() + 1, false);
            if (r > 0)
                kandidat(von.month() == 1 ? von.year() - 1 : von.year(), von.month() == 1 ? 12 : von.month() - 1, false);
        }

        if (!vorkommen)
            pruefaufruf(text, AnzeigeXWoTag);
    });
}

} // namespace vetlon
