/*
 * Tests that read one vetlon line of a given block kind into Eintragswerte and compose it back
 * into a line. Each read starts from the values of start() and the fixed day kHeute, and it
 * collects the text of every finding. Composing uses kHeute and kJetzt and answers each finding
 * through a callback. The cases cover round trips over block kinds and option fields, single
 * parsed fields, and one message per unreadable field with the prior value kept. They also cover
 * the cap on exception days, the added space before the separator, and F_Schaltjahr.
 */
#include <gtest/gtest.h>

#include "editing/zeilenleser.h"

namespace vetlon {
namespace {

// Fixed "today" given to both reading and composing, so results that depend on the current day
// stay stable. For example, the year 9999 becomes the leap year 2024 found from 2023.
const QDate kHeute(2023, 6, 10);
// Fixed current time; start() puts it in alarmzeit, so a line with an unreadable alarm time keeps
// it.
const QTime kJetzt(9, 41);

// The values the reader starts from. Any field the line leaves out or cannot supply keeps these,
// which is why later checks compare against start().datum and kJetzt.
Eintragswerte start()
{
    Eintragswerte w;
    w.datum = QDate(2023, 6, 20);   // the calendar's date
    w.alarmzeit = kJetzt;
    return w;
}

// Result of one read: the parsed values and every finding text, in the order reported.
struct Gelesen {
    Eintragswerte w;
    QStringList meldungen;
};

Gelesen lesen(Dateiblock block, const QString& zeile)
{
    Gelesen g;
    // The callback only records each finding's text, so a test can check both the count and the
    // wording of the messages.
    g.w = zeileLesen(zeile, block, start(), kHeute, [&](const Befund& b) { g.meldungen << b.text; });
    return g;
}

QString bauen(const Eintragswerte& w)
{
    // Findings of kind Frage are answered with true and all others with false. If zeileBauen
    // returns no line, the placeholder cannot match any input, so a round trip fails visibly.
    const auto z = zeileBauen(w, kHeute, kJetzt, [](const Befund& b) { return b.art == Befund::Art::Frage; });
    return z.value_or(QStringLiteral("<abgelehnt>"));
}

// Every block kind and every option field: reading and composing again gives the line back.
TEST(Zeilenleser, RundreiseMitDemZeilenbau)
{
    // Each line must read without findings and compose back to exactly the same string, including
    // the field order, padding and case (for example "So", "014", "~05~").
    const struct {
        Dateiblock block;
        const char* zeile;
    } faelle[] = {
        {BlockGeburtstage, "05.03.1990 ~F~ ~01.01.2022-31.12.2030~ ~08:30~ ~05~ ~-01.04.2024,02.04.2024-~ Anna"},
        {BlockGeburtstage, "05.03.9999 Oma"},
        {BlockNamenstage, "29.02 Roman"},
        {BlockWoechentlich, "Mo ~F~ Sport"},
        {BlockZweiwoechentlich, "01.01.2024 ~17~ Müll"},
        {BlockVierwoechentlich, "02.01.2024 Kehrwoche"},
        {BlockSechswoechentlich, "03.01.2024 ~-17.01.2024-~ Chor"},
        {BlockMonatlich, "-01 Miete"},
        {BlockMonatlich, "+15 ~12:00~ Gehalt"},
        {BlockJaehrlich, "99.02 Letzter Februartag"},
        {BlockJaehrlich, "24.12 Heiligabend"},
        {BlockSeitXJahren, "01.06.2000 Verheiratet seit |Jahren"},
        {BlockSeitXJahren, "01.06.2000 ~07:00~ Hochzeitstag |"},
        {BlockXWoTag, "9.So 00 ~-03~ Vor dem letzten Sonntag"},
        {BlockXWoTag, "2.Di 05 ~+28~ Treffen"},
        {BlockXWoTag, "1.Mo 12 Erster Montag"},
        {BlockAlleXTage, "01.01.2022 014 Zwei Wochen"},
        {BlockAlleXTage, "01.01.2022 010 ~01.01.2022-31.12.2024~ Zehn Tage"},
        {BlockFerien, "01.07.2024-15.07.2024 Sommerferien"},
        {BlockEinmalig, "~15.03.2024 ~10:00~ ~03~ Zahnarzt"},
        {BlockTodestage, "05.05.1980 Opa | 90 Jahre"},
        {BlockTodestage, "05.05.9999 Tante"},
        {BlockTodestage, "05.05.1980 Opa |Theo | 90 Jahre"},  // a bar in the name stays in the name
        {BlockAlleXMonate, "01.01.2022 024 Zwei Jahre"},
        {BlockAlleXMonate, "01.01.2022 018 Anderthalb Jahre"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const Gelesen g = lesen(f.block, QString::fromUtf8(f.zeile));
        // On failure the findings are joined with '|' so all of them show in the test output.
        EXPECT_TRUE(g.meldungen.isEmpty()) << g.meldungen.join(u'|').toStdString();
        EXPECT_EQ(bauen(g.w), QString::fromUtf8(f.zeile));
    }
}

TEST(Zeilenleser, FelderImEinzelnen)
{
    Gelesen g = lesen(BlockGeburtstage, "05.03.9999 Oma");
    // The year 9999 marks an unknown year rather than being kept as a date.
    EXPECT_TRUE(g.w.jahrUnbekannt);
    EXPECT_EQ(g.w.datum, QDate(2024, 3, 5));   // the next leap year from today on

    g = lesen(BlockNamenstage, "29.02 Roman");
    EXPECT_EQ(g.w.datum, QDate(2024, 2, 29));

    g = lesen(BlockJaehrlich, "99.02 Ende");
    // "99" as the day marks the last day of February; the date field itself is left at the start
    // value.
    EXPECT_TRUE(g.w.letzterFebruar);
    EXPECT_EQ(g.w.datum, start().datum);

    g = lesen(BlockAlleXTage, "01.01.2022 014 A");
    // A count of 14 days is read as 2 of the second unit (14 = 2 × 7), while 18 months below stays
    // 18 with zweiteEinheit false.
    EXPECT_TRUE(g.w.zweiteEinheit);
    EXPECT_EQ(g.w.tage, "2");
    g = lesen(BlockAlleXTage, "01.01.2022 14 Von Hand");   // a two-digit count, text from column 15
    EXPECT_TRUE(g.w.zweiteEinheit);
    EXPECT_EQ(g.w.tage, "2");
    EXPECT_EQ(g.w.text1, "Von Hand");
    g = lesen(BlockAlleXMonate, "01.01.2022 018 A");
    EXPECT_FALSE(g.w.zweiteEinheit);
    EXPECT_EQ(g.w.tage, "18");

    g = lesen(BlockXWoTag, "9.SO 00 ~-03~ X");
    // The leading 9 is stored as 5 and the upper-case "SO" as weekday 6. Month "00" gives 0, and
    // the minus sign gives tage2 "3" with nach false.
    EXPECT_EQ(g.w.xterWoTag, 5);
    EXPECT_EQ(g.w.wochentag, 6);
    EXPECT_EQ(g.w.monat, 0);
    EXPECT_EQ(g.w.tage2, "3");
    EXPECT_FALSE(g.w.nach);

    g = lesen(BlockMonatlich, "-01 X");
    // The day is stored one less than written: "-01" gives 0, and " -9" below gives 8.
    EXPECT_EQ(g.w.xterTag, 0);
    EXPECT_TRUE(g.w.vomMonatsende);
    g = lesen(BlockMonatlich, " -9 X");  // counted from the month's end, as the evaluation reads it
    EXPECT_EQ(g.w.xterTag, 8);
    EXPECT_TRUE(g.w.vomMonatsende);

    g = lesen(BlockEinmalig, "~15.03.2024 Abgesagt");
    // A leading tilde on a one-time line marks it switched off. The date and text after it are
    // still read.
    EXPECT_TRUE(g.w.deaktiviert);
    EXPECT_EQ(g.w.datum, QDate(2024, 3, 15));
    EXPECT_EQ(g.w.text1, "Abgesagt");

    g = lesen(BlockTodestage, "05.05.1980 ~08:00~ Opa | 90 Jahre");
    EXPECT_TRUE(g.w.alarm);
    EXPECT_EQ(g.w.alarmzeit, QTime(8, 0));
    // The text is split at " | " into text1 and text2, and the alarm field sets alarm along with
    // alarmzeit.
    EXPECT_EQ(g.w.text1, "Opa");
    EXPECT_EQ(g.w.text2, "90 Jahre");

    // A blank line is not read (a line outside every block never gets here: it has no kind).
    g = lesen(BlockEinmalig, "   ");
    // The blank line leaves text1 empty and reports nothing.
    EXPECT_EQ(g.w.text1, "");
    EXPECT_TRUE(g.meldungen.isEmpty());
}

// Unreadable fields: one message each, the field keeps the dialog's value, the rest is read.
TEST(Zeilenleser, FehlerhafteFelderMeldenUndBehaltenDenVorgabewert)
{
    const struct {
        Dateiblock block;
        const char* zeile;
        const char* meldung;
    } faelle[] = {
        {BlockZweiwoechentlich, "05.03.9999 X", "Der Vetlon enthält das fehlerhafte/unzulässige Datum \"05.03.9999\".\r\rDaher wird das Tagesdatum berücksichtigt."},
        {BlockNamenstage, "99.02 X", "Der Vetlon enthält das fehlerhafte/unzulässige Datum \"99.02.2024\"."},
        {BlockEinmalig, "31.02.2024 X", "fehlerhafte/unzulässige Datum \"31.02.2024\""},
        // day, month or year that are no numbers
        {BlockEinmalig, "3a.02.2024 X", "Der Vetlon enthält ein fehlerhaftes/unzulässiges Datum.\r\rDaher wird das Tagesdatum berücksichtigt."},
        {BlockSechswoechentlich, "01.02.20x4 X", "Der Vetlon enthält ein fehlerhaftes/unzulässiges Datum.\r\rDaher wird das Tagesdatum berücksichtigt."},
        {BlockJaehrlich, "XX.05 X", "Der Vetlon enthält ein fehlerhaftes/unzulässiges Datum.\r\rDaher wird das Tagesdatum berücksichtigt."},
        {BlockAlleXTage, "01.01.2022 0x4 X", "Der Vetlon enthält eine ungültige Anzahl von Tagen."},
        {BlockAlleXMonate, "01.01.2022 abc X", "Der Vetlon enthält eine ungültige Anzahl von Monaten."},
        {BlockXWoTag, "9.SO 13 X", "Der Monat des Vetlons kann nicht ermittelt werden."},
        {BlockXWoTag, "9.XX 00 X", "Der Wochentag des Vetlons kann nicht ermittelt werden."},
        {BlockXWoTag, "7.SO 00 X", "Der wievielte Wochentag des Vetlons kann nicht ermittelt werden."},
        {BlockXWoTag, "9.SO 00 ~+30~ X", "Es sind maximal 28 Tage zulässig, daher werden 28 Tage berücksichtigt."},
        {BlockMonatlich, "+00 X", "Der Tag kann nicht ermittelt werden."},
        {BlockMonatlich, "+45 X", "Der Tag kann nicht ermittelt werden."},
        {BlockMonatlich, "225 X", "Der Tag kann nicht ermittelt werden."},
        {BlockWoechentlich, "XY X", "Der Wochentag des Vetlons kann nicht ermittelt werden."},
        {BlockFerien, "01.07.2023-31.02.2023 X", "Das Ferienende enthält das fehlerhafte/unzulässige Datum \"31.02.2023\"."},
        {BlockEinmalig, "15.03.2024 ~01.01.2024-31.12.2024~ X", "Ein Vetlonzeitraum ist nur bei wiederholenden Vetlonen zulässig."},
        {BlockWoechentlich, "Mo ~31.12.2024-01.01.2024~ X", "Das Ende des Vetlonzeitraums (01.01.2024) darf nicht vor dessen Beginn (31.12.2024) liegen."},
        {BlockWoechentlich, "Mo ~32.12.2024-01.01.2025~ X", "Der Beginn des Vetlonzeitraums (32.12.2024) ist fehlerhaft/unzulässig"},
        {BlockWoechentlich, "Mo ~25:00~ X", "Die Alarmzeit des Vetlons ist ungültig und wird durch die aktuelle Zeit ersetzt."},
        {BlockWoechentlich, "Mo ~18~ X", "Der Farbcode ist ungültig (zu groß), daher  wird die Standardfarbe berücksichtigt."},
        {BlockWoechentlich, "Mo ~ab~ X", "Der Farbcode ist ungültig (nicht numerisch)"},
        {BlockEinmalig, "15.03.2024 ~-01.04.2024-~ X", "Ausnahmetage sind bei einmaligen Vetlonen nicht zulässig."},
        {BlockWoechentlich, "Mo ~-01.04.2024,31.04.2024-~ X", "Der Ausnahmetag (31.04.2024) ist ungültig und wird daher verworfen."},
        {BlockSeitXJahren, "01.06.2000 X", "Der Trenner \" |\" zwischen dem 1. und 3. Teil der Vetlonbeschreibung fehlt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const Gelesen g = lesen(f.block, QString::fromUtf8(f.zeile));
        // Exactly one message per line, matched by substring. Only the generic date message is
        // compared whole, through the prefix test below.
        ASSERT_EQ(g.meldungen.size(), 1) << g.meldungen.join(u'|').toStdString();
        EXPECT_TRUE(g.meldungen[0].contains(QString::fromUtf8(f.meldung))) << g.meldungen[0].toStdString();
        if (QString::fromUtf8(f.meldung).startsWith("Der Vetlon enthält ein fehlerhaftes")) {
            EXPECT_EQ(g.meldungen[0], QString::fromUtf8(f.meldung));
        }
        // text1 is "X" in every case, showing that the fields after the faulty one were still
        // read.
        EXPECT_EQ(g.w.text1, "X");
    }
    // The kept values.
    EXPECT_EQ(lesen(BlockZweiwoechentlich, "05.03.9999 X").w.datum, start().datum);
    // An unreadable count leaves tage at "1".
    EXPECT_EQ(lesen(BlockAlleXTage, "01.01.2022 0x4 X").w.tage, "1");
    // A distance above 28 is clamped to 28 rather than rejected.
    EXPECT_EQ(lesen(BlockXWoTag, "9.SO 00 ~+30~ X").w.tage2, "28");
    // A day outside the accepted range leaves xterTag at 0.
    EXPECT_EQ(lesen(BlockMonatlich, "+45 X").w.xterTag, 0);
    // A faulty holiday end still keeps the begin date that was read.
    EXPECT_EQ(lesen(BlockFerien, "01.07.2023-31.02.2023 X").w.datum, QDate(2023, 7, 1));
    EXPECT_EQ(lesen(BlockWoechentlich, "Mo ~25:00~ X").w.alarmzeit, kJetzt);
    // Only the invalid exception day is dropped; the valid one before it stays.
    EXPECT_EQ(lesen(BlockWoechentlich, "Mo ~-01.04.2024,31.04.2024-~ X").w.ausnahmetage, QStringList{"01.04.2024"});
    // A period field on a one-time line is rejected, so zeitraum stays false.
    EXPECT_FALSE(lesen(BlockEinmalig, "15.03.2024 ~01.01.2024-31.12.2024~ X").w.zeitraum);
}

TEST(Zeilenleser, SiebenAusnahmetageGebenSechsUndEineWarnung)
{
    // Seven comma-separated days in one field, one more than the cap.
    const Gelesen g = lesen(BlockWoechentlich, "Mo ~-01.04.2024,08.04.2024,15.04.2024,22.04.2024,29.04.2024,06.05.2024,13.05.2024-~ Sport");
    ASSERT_EQ(g.meldungen.size(), 1);
    EXPECT_EQ(g.meldungen[0], "Der Vetlon enthält mehr als die maximale Anzahl von 6 Ausnahmetagen.\r\rDie weiteren "
                              "Ausnahmetage werden ignoriert.");
    // The first six are kept, the seventh is reported once, and the text after the field is still
    // read.
    EXPECT_EQ(g.w.ausnahmetage.size(), 6);
    EXPECT_EQ(g.w.text1, "Sport");
}

TEST(Zeilenleser, FehlendesLeerzeichenVorDemTrennerWirdErgaenzt)
{
    // "|" right after the date has no space before it: one message, an empty text1, and everything
    // after the bar goes into text2.
    Gelesen g = lesen(BlockSeitXJahren, "01.06.2000 |Jahre verheiratet");
    ASSERT_EQ(g.meldungen.size(), 1);
    EXPECT_TRUE(g.meldungen[0].startsWith("Das fehlende Leerzeichen vor dem Trenner"));
    EXPECT_EQ(g.w.text1, "");
    EXPECT_EQ(g.w.text2, "Jahre verheiratet");

    // The separator check still finds the bar after an option field, and the colour field before
    // it is read as 5.
    g = lesen(BlockSeitXJahren, "01.06.2000 ~05~ |Jahre");   // options right before the separator
    ASSERT_EQ(g.meldungen.size(), 1);
    EXPECT_EQ(g.w.farbe, 5);
    EXPECT_EQ(g.w.text2, "Jahre");
}

TEST(Zeilenleser, Schaltjahr)
{
    // F_Schaltjahr returns the given year if it is a leap year, otherwise the next one. 2097 gives
    // 2104 because 2100 is no leap year, while 9997 gives the earlier 9996.
    EXPECT_EQ(F_Schaltjahr(2023), 2024);
    EXPECT_EQ(F_Schaltjahr(2024), 2024);
    EXPECT_EQ(F_Schaltjahr(2097), 2104);
    EXPECT_EQ(F_Schaltjahr(9997), 9996);
}

} // namespace
} // namespace vetlon
