// Recurrence blocks and school holidays.
//
// Every evaluator computes the occurrence days of a line straight from its rule and visits only
// days inside the window S .. S+L; nothing walks the calendar day by day.
#include "evaluation/auswertung.h"
#include "evaluation/zeilenauszug.h"

#include <algorithm>
#include <cstdlib>

namespace vetlon {

namespace {

const QString QM = QStringLiteral("\"");

// A whole number the way the file has always been read: leading blanks, an optional sign,
// at least one digit and nothing after it. Out-of-range values fail as well.
bool ganzzahl(const QString& feld, int& wert)
{
    int i = 0;
    const int n = int(feld.size());
    while (i < n && feld[i] == u' ')
        ++i;
    bool negativ = false;
    if (i < n && (feld[i] == u'+' || feld[i] == u'-')) {
        negativ = feld[i] == u'-';
        ++i;
    }
    if (i >= n)
        return false;
    qint64 v = 0;
    for (; i < n; ++i) {
        const QChar c = feld[i];
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c.unicode() - u'0');
        if (v > 1000000000)
            return false;
    }
    wert = int(negativ ? -v : v);
    return true;
}

// The date `monate` calendar months after (jahr, monat, tag); a day the target month lacks
// becomes its last day, so a series never drifts.
int monateSpaeter(int jahr, int monat, int tag, qint64 monate)
{
    const qint64 gesamt = qint64(jahr) * 12 + (monat - 1) + monate;
    const int j = int(gesamt / 12);
    const int m = int(gesamt % 12) + 1;
    const int t = std::min(tag, QDate(j, m, 1).daysInMonth());
    return tagAusJMT(j, m, t);
}

} // namespace

// ---- weekly ---------------------------------------------------------------------------------

void Auswertung::P_Woechentlich()
{
    const QString name = V_ST_Blocknamen[AnzeigeWoechentlich];
    P_Blockrahmen(BlockWoechentlich, name, [&] {
        int code = 9;
        if (!F_WochentagML(V_SL_Vetlondatei[V_IN_aktZeile].left(2), name, code))
            return;
        const bool gezeigt = optionen.blockanzeige[AnzeigeWoechentlich];
        const QString text = textteil(4);
        for (int d = (code - V_WD_Wochentag + 7) % 7; d <= V_IN_Zeitraumlaenge; d += 7)
            vorkommenAusgeben(d, text, QString(), gezeigt, AnzeigeWoechentlich);
        if (!V_BL_Folgeausgabe)
            pruefaufruf(text, AnzeigeWoechentlich);
    });
}

// ---- every n days (two-, four-, six-weekly and the per-line count) ---------------------------

void Auswertung::P_AlleXTage(int V_WD_anzahl, Dateiblock V_WD_vetlonblock, bool V_BL_block)
{
    const Anzeigeblock anzeige = anzeigeblockVonDateiblock(V_WD_vetlonblock);
    const QString name = V_ST_Blocknamen[anzeige];
    P_Blockrahmen(V_WD_vetlonblock, name, [&] {
        const QString zeile = V_SL_Vetlondatei[V_IN_aktZeile];
        if (!F_DatumOkML(zeile.left(10), name, false))
            return;
        int n = V_WD_anzahl;
        int textspalte = 12;
        if (V_WD_anzahl == 0) {
            // The count has three digits; lines written with two digits are still read.
            const bool dreistellig = zeile.size() >= 14 && zeile[13].isDigit() && zeile[13].unicode() < 128;
            const QString feld = dreistellig ? zeile.mid(11, 3) : zeile.mid(11, 2);
            textspalte = dreistellig ? 16 : 15;
            if (!ganzzahl(feld, n) || n < 1 || n > 999) {
                P_FehlerML(QM + zeilenauszug(zeile) + QM + QStringLiteral(" enthält die ungültige Anzahl an Tagen: ") + QM + feld + QM
                               + QStringLiteral("."),
                           V_IN_aktZeile, name, false);
                return;
            }
        }
        const qint64 b = qint64(V_IN_Zeitraumbeginn) - tagAusDatumsfeld(zeile);
        qint64 erster;
        if (b >= 0)
            erster = (n - b % n) % n;
        else if (b >= -V_IN_Zeitraumlaenge)
            erster = -b;
        else
            erster = V_IN_Zeitraumlaenge + 1;   // the series starts after the window
        const QString text = textteil(textspalte);
        for (qint64 d = erster; d <= V_IN_Zeitraumlaenge; d += n)
            vorkommenAusgeben(int(d), text, QString(), V_BL_block, anzeige);
        if (!V_BL_Folgeausgabe)
            pruefaufruf(text, anzeige);
    });
}

// ---- monthly --------------------------------------------------------------------------------

void Auswertung::P_Monatlich()
{
    const QString name = V_ST_Blocknamen[AnzeigeMonatlich];
    P_Blockrahmen(BlockMonatlich, name, [&] {
        const QString zeile = V_SL_Vetlondatei[V_IN_aktZeile];
        const QString feld = zeile.left(3);
        int v = 0;
        if (!ganzzahl(feld, v) || v == 0 || v < -31 || v > 31) {
            P_FehlerML(QM + zeilenauszug(zeile) + QM + QStringLiteral(" enthält die ungültige Tagesangabe: ") + QM + feld + QM
                           + QStringLiteral("."),
                       V_IN_aktZeile, name, false);
            return;
        }
        const bool gezeigt = optionen.blockanzeige[AnzeigeMonatlich];
        const QString text = textteil(5);
        const QDate anfang = datumAusTag(V_IN_Zeitraumbeginn);
        const QDate ende = datumAusTag(V_IN_Zeitraumbeginn + V_IN_Zeitraumlaenge);
        const int letzterMonat = ende.year() * 12 + ende.month() - 1;
        for (int monatsindex = anfang.year() * 12 + anfang.month() - 1; monatsindex <= letzterMonat; ++monatsindex) {
            const int jahr = monatsindex / 12;
            const int monat = monatsindex % 12 + 1;
            const int tage = QDate(jahr, monat, 1).daysInMonth();
            if (std::abs(v) > tage)
                continue;
            const int d = tagAusJMT(jahr, monat, v > 0 ? v : tage + 1 + v) - V_IN_Zeitraumbeginn;
            if (d >= 0 && d <= V_IN_Zeitraumlaenge)
                vorkommenAusgeben(d, text, QString(), gezeigt, AnzeigeMonatlich);
        }
        if (!V_BL_Folgeausgabe)
            pruefaufruf(text, AnzeigeMonatlich);
    });
}

// ---- yearly ---------------------------------------------------------------------------------

void Auswertung::P_Jaehrlich()
{
    const QString name = V_ST_Blocknamen[AnzeigeJaehrlich];
    P_Blockrahmen(BlockJaehrlich, name, [&] {
        QString tagMonat = V_SL_Vetlondatei[V_IN_aktZeile].left(5);
        if (tagMonat == QStringLiteral("99.02"))
            tagMonat = QDate::isLeapYear(V_WD_Jahr) ? QStringLiteral("29.02") : QStringLiteral("28.02");
        const QString datum = tagMonat + QStringLiteral(".") + QString::number(V_WD_Jahr);
        if (F_imIntervallML(datum, BlockJaehrlich))
            vorkommenAusgeben(V_IN_Differenz, textteil(7), QString(), optionen.blockanzeige[AnzeigeJaehrlich], AnzeigeJaehrlich);
        else
            pruefaufruf(textteil(7), AnzeigeJaehrlich);
    });
}

// ---- one-time -------------------------------------------------------------------------------

void Auswertung::P_Einmalig()
{
    const QString name = V_ST_Blocknamen[AnzeigeEinmalig];
    P_Blockrahmen(BlockEinmalig, name, [&] {
        // A match found only a year later belongs to a yearly date, not to this one.
        if (F_imIntervallML(V_SL_Vetlondatei[V_IN_aktZeile].left(10), BlockEinmalig) && !V_BL_Folgejahr)
            vorkommenAusgeben(V_IN_Differenz, textteil(12), QString(), optionen.blockanzeige[AnzeigeEinmalig], AnzeigeEinmalig);
        else
            pruefaufruf(textteil(12), AnzeigeEinmalig);
    });
}

// ---- every n months -------------------------------------------------------------------------

void Auswertung::P_AlleXMonateJahre()
{
    const QString name = V_ST_Blocknamen[AnzeigeAlleXMonate];
    P_Blockrahmen(BlockAlleXMonate, name, [&] {
        const QString zeile = V_SL_Vetlondatei[V_IN_aktZeile];
        if (!F_DatumOkML(zeile.left(10), name, false))
            return;
        const QString feld = zeile.mid(11, 3);
        int n = 0;
        if (!ganzzahl(feld, n) || n < 1 || n > 999) {
            P_FehlerML(QM + zeilenauszug(zeile) + QM + QStringLiteral(" enthält die ungültige Anzahl an Monaten: ") + QM + feld + QM
                           + QStringLiteral("."),
                       V_IN_aktZeile, name, false);
            return;
        }
        const int start = tagAusDatumsfeld(zeile);
        const int jahr = zeile.mid(6, 4).toInt();
        const int monat = zeile.mid(3, 2).toInt();
        const int tag = zeile.left(2).toInt();
        const int S = V_IN_Zeitraumbeginn;
        const int E = S + V_IN_Zeitraumlaenge;
        const QString text = textteil(16);
        if (start <= E) {
            // Jump to the step whose month is at or just before the month of S; every earlier
            // step lies in an earlier month and so before the window.
            qint64 j = 0;
            if (start < S) {
                const QDate s = datumAusTag(S);
                const qint64 monate = (qint64(s.year()) - jahr) * 12 + (s.month() - monat);
                j = monate / n;
            }
            for (;; ++j) {
                const int t = monateSpaeter(jahr, monat, tag, j * n);
                if (t > E)
                    break;
                if (t >= S)
                    vorkommenAusgeben(t - S, text, QString(), optionen.blockanzeige[AnzeigeAlleXMonate], AnzeigeAlleXMonate);
            }
        }
        if (!V_BL_Folgeausgabe)
            pruefaufruf(text, AnzeigeAlleXMonate);
    });
}

// ---- school holidays ------------------------------------------------------------------------

void Auswertung::P_Ferien()
{
    const QString name = V_ST_Blocknamen[AnzeigeFerien];
    P_Blockrahmen(BlockFerien, name, [&] {
        const QString zeile = V_SL_Vetlondatei[V_IN_aktZeile];
        const QString beginnFeld = zeile.left(10);
        const QString endeFeld = zeile.mid(11, 10);
        if (!F_DatumOkML(beginnFeld, name, false) || !F_DatumOkML(endeFeld, name, false))
            return;
        const int beginn = tagAusDatumsfeld(beginnFeld);
        const int ende = tagAusDatumsfeld(endeFeld);
        if (ende < beginn) {
            P_FehlerML(QM + zeilenauszug(zeile) + QM + QStringLiteral(" enthält widersinnige")
                           + QStringLiteral(" Angaben. Der Ferienbeginn liegt nach dem Ferienende."),
                       V_IN_aktZeile, name, false);
            return;
        }

        const int S = V_IN_Zeitraumbeginn;
        const int L = V_IN_Zeitraumlaenge;
        const int von = std::max(beginn, S) - S;
        const int bis = std::min(ende, S + L) - S;
        const int markierbar = int(V_BL_Ferientag.size());
        for (int i = std::max(von, 0); i <= bis && i < markierbar; ++i)
            V_BL_Ferientag[size_t(i)] = true;

        const bool gezeigt = optionen.blockanzeige[AnzeigeFerien];
        const QString text = textteil(23) + QStringLiteral(".");
        const int heute = this->heute();
        bool ausgegeben = false;
        if (beginn >= S && beginn <= S + L) {
            const bool vergangen = beginn < heute;
            QString verb;
            if (beginn == ende)
                verb = vergangen ? QStringLiteral("waren die ") : QStringLiteral("sind die ");
            else
                verb = vergangen ? QStringLiteral("begannen die ") : QStringLiteral("beginnen die ");
            vorkommenAusgeben(beginn - S, text, verb, gezeigt, AnzeigeFerien);
            ausgegeben = true;
        }
        if (beginn != ende && ende >= S && ende <= S + L) {
            const QString verb = ende < heute ? QStringLiteral("endeten die ") : QStringLiteral("enden die ");
            vorkommenAusgeben(ende - S, text, verb, gezeigt, AnzeigeFerien);
            ausgegeben = true;
        }
        // A line whose last day alone fell on the checked day has had its fields checked already;
        // a second pass would only list the same findings twice.
        if (!ausgegeben)
            pruefaufruf(textteil(23), AnzeigeFerien);
    });
    // The run starts its walk at the top of the file, so this evaluator leaves the position on
    // the block's end line instead of after it.
    if (V_IN_aktZeile > 0 && V_IN_aktZeile <= V_SL_Vetlondatei.size()
        && V_SL_Vetlondatei[V_IN_aktZeile - 1].startsWith(u'@'))
        --V_IN_aktZeile;
}

} // namespace vetlon
