/*
 * Tests P_Anzeige and P_AnzeigeF of Auswertung, which turn one occurrence into a record in
 * V_RD_Vetlonliste and, if it carries an alarm, into an entry in V_RD_Alarme. The fixture puts a
 * three-line file into V_SL_Vetlondatei, sets the current line, the offset from the window start
 * and the text, then calls P_Anzeige. The window comes from fensterEinrichten, and the clock is a
 * FesteUhr that tests move. Cases cover day words, weekday and week-number options, offsets
 * outside the window, when alarms are taken or marked missed, alarm colours, silent mode and
 * check-mode findings.
 */
#include <gtest/gtest.h>

#include "evaluation/auswertung.h"
#include "support/testhost.h"
#include "support/blocklauf.h"

using namespace vetlon;

namespace {

// Occurrences handed to the output by hand, in a window that the test sets up.
class Anzeige : public ::testing::Test {
protected:
    // Default window: seven days from the clock's day in view 0. V_BL_Ausgabetag then has 8
    // entries, one per offset 0 to 7.
    void SetUp() override { fenster(QDate(2022, 6, 15), 7, 0); }

    void fenster(const QDate& beginn, int laenge, int ansicht) { fensterEinrichten(a, beginn, laenge, ansicht); }
    // One occurrence of file line 1 (`zeile`, text from `spalte`) on day S + differenz.
    void vorkommen(const QString& zeile, int spalte, int differenz, Anzeigeblock block, const QString& verb = QString(),
                   bool gezeigt = true)
    {
        a.V_SL_Vetlondatei = QStringList{QStringLiteral("*"), zeile, QStringLiteral("@ E N D E")};
        a.V_IN_aktZeile = 1;
        a.V_IN_Differenz = differenz;
        // `spalte` counts from 1, so mid(spalte - 1) starts the text at that column.
        a.V_ST_Vetlontext = zeile.mid(spalte - 1);
        a.P_Anzeige(verb, gezeigt, block);
    }
    // An empty string when nothing was produced, so checks on a missing record fail with a plain
    // mismatch.
    QString letzterText() const { return a.V_RD_Vetlonliste.isEmpty() ? QString() : a.V_RD_Vetlonliste.last().text; }

    TestHost host;
    FesteUhr uhr{QDateTime(QDate(2022, 6, 15), QTime(12, 0))};   // a Wednesday
    QtDateischreiber schreiber;
    // Declared after host, uhr and schreiber because members are built in declaration order and
    // the engine is given references to them.
    Auswertung a{host, uhr, schreiber};
};

TEST_F(Anzeige, DerDatensatz)
{
    // Column 12 starts after "15.06.2022 ", so the text still holds "~07~". The option field is
    // dropped from the shown text, its code becomes farbe 7, and the verb follows the day word.
    // Offset 2 from 15.06 gives the tag "20220617 " and marks Ausgabetag index 2.
    vorkommen(QStringLiteral("15.06.2022 ~07~ Zahnarzt"), 12, 2, AnzeigeEinmalig, QStringLiteral("ist "));
    ASSERT_EQ(a.V_RD_Vetlonliste.size(), 1);
    const V_RD_VetlonM& r = a.V_RD_Vetlonliste[0];
    EXPECT_EQ(r.tag, QStringLiteral("20220617 "));
    EXPECT_EQ(r.text, QStringLiteral("Übermorgen ist Zahnarzt"));
    EXPECT_EQ(r.zeile, 1);
    EXPECT_EQ(r.farbe, 7);
    EXPECT_EQ(r.block, AnzeigeEinmalig);
    EXPECT_EQ(a.V_BL_Ausgabetag, (std::vector<bool>{false, false, true, false, false, false, false, false}));

    // A switched-off block gives nothing.
    vorkommen(QStringLiteral("15.06.2022 Zahnarzt"), 12, 3, AnzeigeEinmalig, QString(), false);
    EXPECT_EQ(a.V_RD_Vetlonliste.size(), 1);
}

TEST_F(Anzeige, BerechneterTag)
{
    a.V_SL_Vetlondatei = QStringList{QStringLiteral("*")};
    a.V_IN_aktZeile = 1;
    // Window from 13.06 in view 1, so offsets 1 and 2 are 14.06 and 15.06, shown as dates. The
    // past day takes "war" and today takes "ist".
    fenster(QDate(2022, 6, 13), 7, 1);
    a.V_IN_Differenz = 1;   // yesterday
    a.P_AnzeigeF(QStringLiteral("Fronleichnam."), AnzeigeFeiertage);
    a.V_IN_Differenz = 2;   // today
    a.P_AnzeigeF(QStringLiteral("Vollmond."), AnzeigeMondphasen);
    ASSERT_EQ(a.V_RD_Vetlonliste.size(), 2);
    EXPECT_EQ(a.V_RD_Vetlonliste[0].text, QStringLiteral("14.06.2022 war Fronleichnam."));
    EXPECT_EQ(a.V_RD_Vetlonliste[1].text, QStringLiteral("15.06.2022 ist Vollmond."));
    // The computed holiday record carries line -8 instead of a file line.
    EXPECT_EQ(a.V_RD_Vetlonliste[0].zeile, -8);
    EXPECT_EQ(a.V_RD_Vetlonliste[1].block, AnzeigeMondphasen);
}

TEST_F(Anzeige, TagwoerterUndWochentag)
{
    // Window from 8 days back to 8 days ahead of today (Wednesday 15.06.2022).
    fenster(QDate(2022, 6, 7), 16, 0);
    struct Fall {
        int x;
        const char* ohne;
        const char* mit;
    } faelle[] = {
        {-8, "07.06.2022 Sport", "07.06.2022 Sport"},
        {-7, "Vor einer Woche Sport", "Vor einer Woche (Mittwoch) Sport"},
        {-6, "Vor 6 Tagen Sport", "Vor 6 Tagen (Donnerstag) Sport"},
        {-3, "Vor 3 Tagen Sport", "Vor 3 Tagen (Sonntag) Sport"},
        {-2, "Vorgestern Sport", "Vorgestern (Montag) Sport"},
        {-1, "Gestern Sport", "Gestern (Dienstag) Sport"},
        {0, "Heute Sport", "Heute (Mittwoch) Sport"},
        {1, "Morgen Sport", "Morgen (Donnerstag) Sport"},
        {2, "Übermorgen Sport", "Übermorgen (Freitag) Sport"},
        {3, "In 3 Tagen Sport", "In 3 Tagen (Samstag) Sport"},
        {6, "In 6 Tagen Sport", "In 6 Tagen (Dienstag) Sport"},
        {7, "In einer Woche Sport", "In einer Woche (Mittwoch) Sport"},
        {8, "23.06.2022 Sport", "Donnerstag, den 23.06.2022, Sport"},
    };
    for (const Fall& f : faelle) {
        a.optionen.C_MItem_WTagHeute = false;
        // Column 6 of "W Mi Sport" is where "Sport" starts.
        vorkommen(QStringLiteral("W Mi Sport"), 6, f.x + 8, AnzeigeWoechentlich);
        EXPECT_EQ(letzterText(), QString::fromUtf8(f.ohne)) << f.x;
        a.optionen.C_MItem_WTagHeute = true;
        vorkommen(QStringLiteral("W Mi Sport"), 6, f.x + 8, AnzeigeWoechentlich);
        // For -8 the table's "mit" entry is not used; with the weekday option on, the expected
        // text is given here.
        if (f.x == -8)
            EXPECT_EQ(letzterText(), QStringLiteral("Dienstag, den 07.06.2022, Sport"));
        else
            EXPECT_EQ(letzterText(), QString::fromUtf8(f.mit)) << f.x;
    }
}

TEST_F(Anzeige, AndereAnsichtenZeigenDasDatum)
{
    // Month view: the window starts on 01.06, so offset 14 is 15.06. Without the options only the
    // date and the verb are shown.
    fenster(QDate(2022, 6, 1), 29, 2);
    vorkommen(QStringLiteral("W Mi Sport"), 6, 14, AnzeigeWoechentlich, QStringLiteral("ist "));
    EXPECT_EQ(letzterText(), QStringLiteral("15.06.2022 ist Sport"));
    a.optionen.C_MItem_WTagRest = true;
    a.optionen.C_MItem_MitAmBeginnenRest = true;
    vorkommen(QStringLiteral("W Mi Sport"), 6, 14, AnzeigeWoechentlich, QStringLiteral("ist "));
    // The two rest-day options add the weekday together with "Am ... dem ..." around the date.
    EXPECT_EQ(letzterText(), QStringLiteral("Am Mittwoch, dem 15.06.2022, ist Sport"));
}

TEST_F(Anzeige, Kalenderwoche)
{
    // Ten days from 31.12.2021; offset 10 is still inside because the window has length + 1 days.
    fenster(QDate(2021, 12, 31), 10, 1);
    struct Fall {
        int differenz;
        const char* vorn;
        const char* hinten;
    } faelle[] = {
        {0, "KW 52 - 31.12.2021 Sport", "31.12.2021 Sport - KW 52"},
        {1, "KW 52 - 01.01.2022 Sport", "01.01.2022 Sport - KW 52"},   // ISO week: still the old year's week
        {3, "KW 01 - 03.01.2022 Sport", "03.01.2022 Sport - KW 01"},
        {10, "KW 02 - 10.01.2022 Sport", "10.01.2022 Sport - KW 02"},
    };
    for (const Fall& f : faelle) {
        // Each pass sets all three flags, so the options left from the previous pass do not carry
        // over.
        a.optionen.C_MItem_KWOhne = false;
        a.optionen.C_MItem_KWBeginn = true;
        a.optionen.C_MItem_KWEnde = false;
        vorkommen(QStringLiteral("W Mi Sport"), 6, f.differenz, AnzeigeWoechentlich);
        EXPECT_EQ(letzterText(), QString::fromUtf8(f.vorn));
        a.optionen.C_MItem_KWBeginn = false;
        a.optionen.C_MItem_KWEnde = true;
        vorkommen(QStringLiteral("W Mi Sport"), 6, f.differenz, AnzeigeWoechentlich);
        EXPECT_EQ(letzterText(), QString::fromUtf8(f.hinten));
    }
}

TEST_F(Anzeige, VersatzAusserhalbDesFensters)
{
    // The evaluators never do this; the line still shows, with the internal error text.
    vorkommen(QStringLiteral("W Mi Sport"), 6, 9, AnzeigeWoechentlich);
    EXPECT_EQ(letzterText(),
              QStringLiteral("*** Fehler: V_IN_Differenz = 9. Es handelt sich um den Vetlon in Zeile 1 im Vetloneditor: Sport"));
    // The tag is still computed from the offset: 15.06 + 9 = 24.06.
    EXPECT_EQ(a.V_RD_Vetlonliste.last().tag, QStringLiteral("20220624 "));
    // No day in the window is marked for output.
    EXPECT_EQ(std::count(a.V_BL_Ausgabetag.begin(), a.V_BL_Ausgabetag.end(), true), 0);
}

// Alarm minute 'alarm' of an occurrence today, with the clock at 'jetzt'.
struct AlarmFall {
    const char* name;
    int alarm;
    int jetzt;
    // Copied into V_WD_letzteMinute before the occurrence is shown.
    int letzteMinute;
    bool neuerTag;
    bool nachholen;
    int zeit;            // -1: not taken
    bool verpasst;
};

class Alarme : public Anzeige, public ::testing::WithParamInterface<AlarmFall> {};

TEST_P(Alarme, WirdGenommenOderNicht)
{
    const AlarmFall& f = GetParam();
    uhr.setzen(QDateTime(QDate(2022, 6, 15), QTime(f.jetzt / 60, f.jetzt % 60)));
    a.V_WD_letzteMinute = f.letzteMinute;
    a.V_BL_neuerTag = f.neuerTag;
    a.optionen.C_MItem_AlarmNachholen = f.nachholen;
    // Builds the alarm field with two-digit hours and minutes; 780 gives "~13:00~ ".
    const QString feld = QStringLiteral("~%1:%2~ ").arg(f.alarm / 60, 2, 10, QLatin1Char('0')).arg(f.alarm % 60, 2, 10, QLatin1Char('0'));
    // Offset 0 is today, because the default window starts on the clock's day.
    vorkommen(QStringLiteral("15.06.2022 ") + feld + QStringLiteral("Zahnarzt"), 12, 0, AnzeigeEinmalig, QStringLiteral("ist "));
    if (f.zeit < 0) {
        EXPECT_EQ(a.V_RD_Alarme.anzahl(), 0);
        return;
    }
    ASSERT_EQ(a.V_RD_Alarme.anzahl(), 1);
    // A missed alarm that is taken is set to the current minute, so VerpasstNachgeholt expects
    // 870, not 780.
    EXPECT_EQ(a.V_RD_Alarme.zeit[0], f.zeit);
    EXPECT_EQ(a.V_RD_Alarme.meldung[0],
              f.verpasst ? QStringLiteral("Verpasst: Heute ist Zahnarzt") : QStringLiteral("Heute ist Zahnarzt"));
}

// Each case's name becomes its test name. For example, MitternachtUm0005Verpasst at 00:05 on a new
// day with catch-up on gives minute 5 marked missed. MitternachtSchonGesehen, with the same minute
// 0 but no new day, is not taken.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Alarme,
    ::testing::Values(
        // closed since 12:00, started 14:30, alarm 13:00
        AlarmFall{"VerpasstNachgeholt", 780, 870, 720, false, true, 870, true},
        AlarmFall{"VerpasstOhneNachholen", 780, 870, 720, false, false, -1, false},
        // its minute passed while the program ran
        AlarmFall{"WaehrendDesLaufsVergangen", 780, 870, 800, false, true, -1, false},
        AlarmFall{"Kommend", 600, 540, 539, false, false, 600, false},
        AlarmFall{"KommendNachTimerMinute569", 600, 570, 569, false, false, 600, false},
        AlarmFall{"GenauJetzt", 600, 600, 599, false, true, 600, false},
        // 00:00 on a new day
        AlarmFall{"MitternachtUm0005Verpasst", 0, 5, 0, true, true, 5, true},
        AlarmFall{"MitternachtUm0005OhneNachholen", 0, 5, 0, true, false, -1, false},
        AlarmFall{"MitternachtUm0000", 0, 0, 0, true, false, 0, false},
        // the alarm timer has already completed the tick of minute 0: not taken a second time
        AlarmFall{"MitternachtSchonGesehen", 0, 0, 0, false, true, -1, false}),
    [](const ::testing::TestParamInfo<AlarmFall>& i) { return std::string(i.param.name); });

TEST_F(Anzeige, AlarmNurHeuteUndMitFarbe)
{
    uhr.setzen(QDateTime(QDate(2022, 6, 15), QTime(8, 0)));
    // Tomorrow's occurrence with an alarm adds no alarm entry.
    vorkommen(QStringLiteral("W Do ~09:00~ Sport"), 6, 1, AnzeigeWoechentlich);   // tomorrow
    EXPECT_EQ(a.V_RD_Alarme.anzahl(), 0);

    a.optionen.schriftfarbe = 0x123456;
    a.optionen.V_IN_Blockfarbcode[AnzeigeWoechentlich] = 3;
    a.optionen.V_IN_Blockfarbcode[AnzeigeEinmalig] = 0;
    vorkommen(QStringLiteral("W Mi ~09:00~ ~10~ Sport"), 6, 0, AnzeigeWoechentlich);   // own colour code
    vorkommen(QStringLiteral("W Mi ~09:00~ Sport"), 6, 0, AnzeigeWoechentlich);        // block colour
    vorkommen(QStringLiteral("15.06.2022 ~09:00~ Arzt"), 12, 0, AnzeigeEinmalig); // display font colour
    ASSERT_EQ(a.V_RD_Alarme.anzahl(), 3);
    // The colour comes from the line's own code (10), else from its block's code (3), and when the
    // block code is 0 from the display font colour.
    EXPECT_EQ(a.V_RD_Alarme.farbe, (QVector<std::uint32_t>{V_IN_Farbtabelle[10], V_IN_Farbtabelle[3], 0x123456}));
}

TEST_F(Anzeige, StillerLaufNurAlarme)
{
    a.V_BL_Alarmmodus = true;
    uhr.setzen(QDateTime(QDate(2022, 6, 15), QTime(8, 0)));
    // In silent mode the occurrence adds no record but its alarm is still taken.
    vorkommen(QStringLiteral("W Mi ~09:00~ ~24~ Sport"), 6, 0, AnzeigeWoechentlich);
    EXPECT_TRUE(a.V_RD_Vetlonliste.isEmpty());
    EXPECT_EQ(a.V_RD_Alarme.anzahl(), 1);
    EXPECT_TRUE(host.warnungen.isEmpty());   // findings are dropped
}

TEST_F(Anzeige, PruefmodusLeerzeichenVorDemText)
{
    a.V_BL_Pruefmodus = true;
    const QString meldung = QStringLiteral(
        "Die Vetlonzeile  \"%1\" enthält vor dem Vetlontext kein Leerzeichen. Das stattdessen genutzte Zeichen \"%2\" "
        "wird bei der Vetlonausgabe ignoriert. (%3;2)");
    struct Fall {
        const char* zeile;
        Anzeigeblock block;
        const char* zeichen;   // nullptr: no finding
    } faelle[] = {
        {"15.06.2022 Zahnarzt", AnzeigeEinmalig, nullptr},
        {"15.06.2022Zahnarzt", AnzeigeEinmalig, "Z"},
        {"15.06.2022 ~13:00~Zahnarzt", AnzeigeEinmalig, "Z"},     // even tildes: the column after the last one
        {"15.06.2022 ~13:00~ Zahnarzt", AnzeigeEinmalig, nullptr},
        {"15.06.2022~13:00 Zahnarzt", AnzeigeEinmalig, nullptr},  // odd tildes: not tested
        {"Wo", AnzeigeWoechentlich, ""},                               // the line ends before the column
        {"Mo Sport", AnzeigeWoechentlich, nullptr},                    // weekly lines test column 3
        {"MoxSport", AnzeigeWoechentlich, "x"},
        {"+15.06.2022 14 Sport", AnzeigeAlleXTage, nullptr},
        {"+15.06.2022 7 Sport", AnzeigeAlleXTage, nullptr},        // column 14 is blank
        {"+15.06.2022 10XSport", AnzeigeAlleXTage, "X"},
        {"01.06.2022-10.06.2022XFerien", AnzeigeFerien, "X"},
        {"15.06Name", AnzeigeNamenstage, "N"},
        {"15.XSport", AnzeigeMonatlich, "X"},
        {"3.Mo.12XSport", AnzeigeXWoTag, "X"},
        {"15.06.2022Frau Anna", AnzeigeTodestage, "F"},
    };
    for (const Fall& f : faelle) {
        host.pruefliste.clear();
        // Column 1 passes the whole line; the test is on the column the block kind fixes, not on
        // `spalte`.
        vorkommen(QString::fromUtf8(f.zeile), 1, 0, f.block);
        // The expected list is the template filled with the line, the offending character and the
        // block's name, or empty when no finding is due.
        const QStringList erwartet = f.zeichen
            ? QStringList{meldung.arg(QString::fromUtf8(f.zeile), QString::fromUtf8(f.zeichen), V_ST_Blocknamen[f.block])}
            : QStringList{};
        EXPECT_EQ(host.pruefliste, erwartet) << f.zeile;
    }
    // Check mode gives neither records nor alarms.
    uhr.setzen(QDateTime(QDate(2022, 6, 15), QTime(8, 0)));
    vorkommen(QStringLiteral("15.06.2022 ~09:00~ Zahnarzt"), 12, 0, AnzeigeEinmalig);
    EXPECT_TRUE(a.V_RD_Vetlonliste.isEmpty());
    EXPECT_EQ(a.V_RD_Alarme.anzahl(), 0);
}

} // namespace
