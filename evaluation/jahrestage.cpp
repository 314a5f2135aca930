// Anniversary blocks: birthdays, name days, years since, death days.
#include "evaluation/auswertung.h"
#include "evaluation/feldformen.h"
#include "evaluation/zeilenauszug.h"

namespace vetlon {

namespace {

// The double quote that the messages of this file put around a line excerpt.
const QString kQM = QStringLiteral("\"");

// The appointment text without the option fields at its front. Recognises the fields the way
// the option parsers do, but silently and without judging their content.
QString ohneOptionsfelder(QString t)
{
    // The fields are cut in the order the option parsers read them (holiday, period, alarm,
    // colour, exception days), and each one only when it leads what the earlier steps left.
    if (istFerienfeld(t))
        t.remove(0, kFerienfeldLaenge);
    if (istZeitraumfeld(t))
        t.remove(0, kZeitraumfeldLaenge);
    if (istAlarmfeld(t))
        t.remove(0, kAlarmfeldLaenge);
    if (istFarbfeld(t))
        t.remove(0, kFarbfeldLaenge);
    // A negative end means no exception field leads; otherwise the same d + 3 characters are cut
    // as F_Ausnahmetag cuts, up to and past the field's closing end.
    if (const qsizetype d = ausnahmefeldEnde(t); d >= 0)
        t.remove(0, d + 3);
    return t;
}

// Year field (columns 7-10) of a date that has already passed the date check.
int jahrDesDatums(const QString& zeile) { return zeile.mid(6, 4).toInt(); }

// The occurrence being output lies before today: its sentence takes the past tense.
bool vorHeute(const Auswertung& a) { return a.V_IN_Zeitraumbeginn + a.V_IN_Differenz < a.heute(); }

} // namespace

// The lambda works on the line at V_IN_aktZeile and on the occurrence offset V_IN_Differenz, both
// as they stand when P_Blockrahmen calls it.
void Auswertung::P_Geburtstag()
{
    const QString& block = V_ST_Blocknamen[AnzeigeGeburtstage];
    P_Blockrahmen(BlockGeburtstage, block, [&] {
        const QString zeile = V_SL_Vetlondatei[V_IN_aktZeile];
        const QString T = textteil(12);
        bool gefunden = false;

        // The interval test only runs for a date that passed the check, with the birth year
        // swapped for the evaluated year: "05.03.1970" and V_WD_Jahr 2024 give "05.03.2024".
        if (F_DatumOkML(zeile.left(10), block, false)
            && F_imIntervallML(zeile.left(6) + QString::number(V_WD_Jahr), BlockGeburtstage)) {
            // With V_BL_Folgejahr the occurrence counts one year later: born 1970, V_WD_Jahr 2024
            // and the flag set give Y 2025 and "55 Jahre alt".
            const int Y = V_WD_Jahr + (V_BL_Folgejahr ? 1 : 0);
            const int geburtsjahr = jahrDesDatums(zeile);
            // 9999 stands for an unknown birth year and prints "(?)". A birth year after Y gives
            // no occurrence, and a birth year equal to Y gives "0 Jahre alt".
            if (geburtsjahr <= Y || geburtsjahr == 9999) {
                gefunden = true;
                QString text;
                if (geburtsjahr == 9999)
                    text = T + QStringLiteral(" (?) Jahre alt");
                else if (Y - geburtsjahr == 1)
                    text = T + QStringLiteral(" 1 Jahr alt");
                else
                    text = T + u' ' + QString::number(Y - geburtsjahr) + QStringLiteral(" Jahre alt");
                // One test picks both the tense of the sentence's end and the verb put before it.
                const bool vergangen = vorHeute(*this);
                text += vergangen ? QStringLiteral(" geworden.") : QStringLiteral(".");
                vorkommenAusgeben(V_IN_Differenz, text, vergangen ? QStringLiteral("ist ") : QStringLiteral("wird "),
                                  optionen.blockanzeige[AnzeigeGeburtstage], AnzeigeGeburtstage);
            }
        }
        // A line with no occurrence still goes through pruefaufruf, with the same text and display
        // kind.
        if (!gefunden)
            pruefaufruf(T, AnzeigeGeburtstage);

        // The 1000-day line is decided apart from the yearly one, so a single line can give both
        // outputs.
        int alter = 0;
        if (optionen.C_MItem_GeburtstageMit && F_imIntervall_1000(zeile.left(10), alter)) {
            const bool vergangen = vorHeute(*this);
            const QString text = T + u' ' + QString::number(alter) + QStringLiteral(" Tage alt")
                + (vergangen ? QStringLiteral(" geworden.") : QStringLiteral("."));
            vorkommenAusgeben(V_IN_Differenz, text, vergangen ? QStringLiteral("ist ") : QStringLiteral("wird "),
                              optionen.blockanzeige[AnzeigeGeburtstage], AnzeigeGeburtstage);
        }
    });
}

void Auswertung::P_Namenstag()
{
    const QString& block = V_ST_Blocknamen[AnzeigeNamenstage];
    P_Blockrahmen(BlockNamenstage, block, [&] {
        const QString zeile = V_SL_Vetlondatei[V_IN_aktZeile];
        // A name-day date has no year ("TT.MM"), so the text starts five columns earlier than in
        // the dated blocks.
        const QString T = textteil(7);
        // The day and month get a year appended: "24.06" becomes "24.06.2024" for V_WD_Jahr 2024.
        if (!F_imIntervallML(zeile.left(5) + u'.' + QString::number(V_WD_Jahr), BlockNamenstage)) {
            pruefaufruf(T, AnzeigeNamenstage);
            return;
        }
        // Option fields are cut before the plural test, and lower case lets " Und " count too.
        // "Anna & Peter" gives "haben", or "hatten" before today.
        const QString namen = ohneOptionsfelder(T).toLower();
        const bool mehrere = namen.contains(u',') || namen.contains(u'&') || namen.contains(QLatin1String(" und "));
        const bool vergangen = vorHeute(*this);
        QString verb;
        if (vergangen)
            verb = mehrere ? QStringLiteral("hatten ") : QStringLiteral("hatte ");
        else
            verb = mehrere ? QStringLiteral("haben ") : QStringLiteral("hat ");
        vorkommenAusgeben(V_IN_Differenz, T + QStringLiteral(" Namenstag."), verb, optionen.blockanzeige[AnzeigeNamenstage], AnzeigeNamenstage);
    });
}

void Auswertung::P_Seit_X_Jahren()
{
    const QString& block = V_ST_Blocknamen[AnzeigeSeitXJahren];

    // A separator that follows the date's blank or an option field's "~" directly lacks the
    // blank that ends part 1; insert it so that the line reads the same as the writer makes it.
    auto trennerReparieren = [&] {
        QString& zeile = V_SL_Vetlondatei[V_IN_aktZeile];
        // Only the first " |" is looked at. At index 10 it follows the date's blank directly, as
        // in "01.01.2000 |x". The other case is a "~" just before it.
        const qsizetype p = zeile.indexOf(QLatin1String(" |"));
        if (p < 0 || !(p == 10 || (p > 0 && zeile[p - 1] == u'~')))
            return;
        // A blank goes in between the two characters of " |", so part 1 ends in a blank, or in "~
        // " after an option field. The stored line itself changes, and in check mode so does the
        // editor's copy.
        zeile.insert(p + 1, u' ');
        V_BL_Fehlerkorrektur = true;
        if (V_BL_Pruefmodus)
            host().editorZeileErsetzen(V_IN_aktZeile, zeile);
        P_FehlerML(QStringLiteral("Die Vetlonzeile ") + kQM + zeilenauszug(zeile) + kQM
                       + QStringLiteral(" wurde um das fehlende Leerzeichen vor dem ")
                       + QStringLiteral("Trennstrich zwischen der ersten und dritten Vetlonbeschreibung erweitert."),
                   V_IN_aktZeile, block, true);
    };
    auto ohneTrenner = [&] {
        P_FehlerML(kQM + zeilenauszug(V_SL_Vetlondatei[V_IN_aktZeile]) + kQM
                       + QStringLiteral(" ist unvollständig. Es fehlt der Trenner ") + kQM + QStringLiteral(" |")
                       + kQM + QStringLiteral(" der Vetlonbeschreibung."),
                   V_IN_aktZeile, block, false);
    };
    auto beideTeileLeer = [&] {
        P_FehlerML(kQM + zeilenauszug(V_SL_Vetlondatei[V_IN_aktZeile]) + kQM + QStringLiteral(" ist unvollständig. Teil 1 und Teil 3 ")
                       + QStringLiteral("der Vetlonbeschreibung dürfen nicht beide leer sein."),
                   V_IN_aktZeile, block, false);
    };

    P_Blockrahmen(BlockSeitXJahren, block, [&] {
        const QString zeile = V_SL_Vetlondatei[V_IN_aktZeile];
        bool vorkommen = false;
        int n = 0;
        if (F_DatumOkML(zeile.left(10), block, false)
            && F_imIntervallML(zeile.left(6) + QString::number(V_WD_Jahr), BlockSeitXJahren)) {
            const int Y = V_WD_Jahr + (V_BL_Folgejahr ? 1 : 0);
            const int startjahr = jahrDesDatums(zeile);
            if (startjahr <= Y) {
                vorkommen = true;
                n = Y - startjahr;
            }
        }

        if (vorkommen) {
            // The offset is taken before the repair and the messages run, and the output uses this
            // saved value.
            const int differenz = V_IN_Differenz;
            trennerReparieren();
            const QString T = textteil(12);
            const qsizetype p = T.indexOf(QLatin1String(" |"));
            QString text;
            if (p < 0) {
                ohneTrenner();
                // Without a separator the number goes after the whole text: "Im Verein" with n 12
                // gives "Im Verein 12".
                text = T + u' ' + QString::number(n);
            } else {
                QString teil1 = T.left(p);
                // Part 2 starts right after "|", so it keeps its own leading blank: "verheiratet
                // seit | Jahren" and n 12 give "verheiratet seit 12 Jahren".
                const QString teil2 = T.mid(p + 2);
                if (teil1.isEmpty() && teil2.isEmpty())
                    beideTeileLeer();
                // A part 1 ending in an option field's "~ " gets no extra blank, so the field
                // stays right in front of the number. When both parts are empty, the number is
                // still output, after the message.
                if (!teil1.isEmpty() && !teil1.endsWith(QLatin1String("~ ")))
                    teil1 += u' ';
                text = teil1 + QString::number(n) + teil2;
            }
            vorkommenAusgeben(differenz, text, QString(), optionen.blockanzeige[AnzeigeSeitXJahren], AnzeigeSeitXJahren);
            return;
        }

        // Without an occurrence the line is only looked at in check mode.
        if (!V_BL_Pruefmodus)
            return;
        // In check mode the offset is reset to 0 and the line is repaired and checked in the same
        // way as an occurring one.
        V_IN_Differenz = 0;
        trennerReparieren();
        const QString T = textteil(12);
        if (T.contains(QLatin1String(" |"))) {
            pruefaufruf(T, AnzeigeSeitXJahren);
            // When only the separator is left of the checked text, both parts were empty.
            if (V_ST_Vetlontext == QLatin1String(" |"))
                beideTeileLeer();
        } else {
            ohneTrenner();
        }
    });
}

void Auswertung::P_Todestag()
{
    const QString& block = V_ST_Blocknamen[AnzeigeTodestage];
    // The separator has blanks on both sides here: "Max Muster | 80 Jahren" splits into the name
    // and the age text "80 Jahren".
    const QString trenner = QStringLiteral(" | ");
    P_Blockrahmen(BlockTodestage, block, [&] {
        const QString zeile = V_SL_Vetlondatei[V_IN_aktZeile];
        const QString T = textteil(12);
        const qsizetype p = T.indexOf(trenner);
        const QString name = p < 0 ? T : T.left(p);
        const QString altersangabe = p < 0 ? QString() : T.mid(p + trenner.size());
        const bool mitAlter = p >= 0;
        bool gefunden = false;

        if (F_DatumOkML(zeile.left(10), block, false)
            && F_imIntervallML(zeile.left(6) + QString::number(V_WD_Jahr), BlockTodestage)) {
            const int Y = V_WD_Jahr + (V_BL_Folgejahr ? 1 : 0);
            const int sterbejahr = jahrDesDatums(zeile);
            if (sterbejahr <= Y || sterbejahr == 9999) {
                gefunden = true;
                // The option fields stay in front, so that the output still finds and applies them.
                QString praefix;
                QString rest = name;
                // Each pass moves the text up to and including the first "~ " into the prefix, but
                // only while some "~" stands before that "~ ". "~ab~ Max" gives the prefix "~ab~ "
                // and the rest "Max". A lone "~ " ends the loop.
                for (;;) {
                    const qsizetype tilde = rest.indexOf(u'~');
                    const qsizetype ende = rest.indexOf(QLatin1String("~ "));
                    if (tilde < 0 || ende < 0 || tilde >= ende)
                        break;
                    praefix += rest.left(ende + 2);
                    rest.remove(0, ende + 2);
                }
                // The ordinal is Y minus the death year. Died 2019 and Y 2024 gives "der 5.
                // Todestag von"; a death year equal to Y gives "der 0. Todestag".
                QString text = praefix
                    + (sterbejahr == 9999 ? QStringLiteral("der (?) Todestag von ")
                                          : QStringLiteral("der ") + QString::number(Y - sterbejahr)
                                                + QStringLiteral(". Todestag von "))
                    + rest;
                text += mitAlter ? QStringLiteral(", gestorben im Alter von ") + altersangabe + u'.' : QStringLiteral(".");
                const bool vergangen = vorHeute(*this);
                vorkommenAusgeben(V_IN_Differenz, text, vergangen ? QStringLiteral("war ") : QStringLiteral("ist "),
                                  optionen.blockanzeige[AnzeigeTodestage], AnzeigeTodestage);
            }
        }
        if (!gefunden)
            pruefaufruf(T, AnzeigeTodestage);

        int tage = 0;
        if (optionen.C_MItem_TodestageMit && F_imIntervall_1000(zeile.left(10), tage)) {
            // The 1000-day line uses the name with its option fields still in front, and the day
            // count that F_imIntervall_1000 left in tage.
            const QString text = mitAlter
                ? name + QStringLiteral(", gestorben im Alter von ") + altersangabe + QStringLiteral(", seit ")
                    + QString::number(tage) + QStringLiteral(" Tagen tot.")
                : name + QStringLiteral(" seit ") + QString::number(tage) + QStringLiteral(" Tagen tot.");
            const bool vergangen = vorHeute(*this);
            vorkommenAusgeben(V_IN_Differenz, text, vergangen ? QStringLiteral("war ") : QStringLiteral("ist "),
                              optionen.blockanzeige[AnzeigeTodestage], AnzeigeTodestage);
        }
    });
}

} // namespace vetlon
