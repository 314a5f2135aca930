/*
 * Checks the calendar helpers that list Fridays the 13th, bridge days by year and state, one date
 * across 25 years with its weekday and name, the zodiac sign of a date, and the message after days
 * are taken over. Each test feeds known years or dates and compares the whole returned strings.
 * The dd.MM.yyyy format, the wording and the order of entries are therefore all checked. The
 * helpers need no setup and share no state, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "mainwindow/kalendertage.h"

namespace vetlon {
namespace {


// freitage13 returns the dates in calendar order. A year with one such Friday, like 2022, gives a
// list of one.
TEST(Kalendertage, FreitageDer13)
{
    struct Fall {
        int jahr;
        // The whole list is compared, so both the order and the count matter.
        QStringList erwartet;
    } faelle[] = {
        {2026, {"13.02.2026", "13.03.2026", "13.11.2026"}},
        {2024, {"13.09.2024", "13.12.2024"}},
        {2023, {"13.01.2023", "13.10.2023"}},
        {2022, {"13.05.2022"}},
    };
    // The year goes into the failure message so that a failing case names its year.
    for (const Fall& f : faelle)
        EXPECT_EQ(freitage13(f.jahr), f.erwartet) << f.jahr;
}

// Each line holds the bridge day, its weekday, the states where the holiday holds (or "alle
// Bundesländer") and the holiday. In every case the bridge day is the Monday before a Tuesday
// holiday or the Friday after a Thursday one. For example, 6 January 2026 is a Tuesday, so
// 05.01.2026 (Mo) is listed.
TEST(Kalendertage, BrueckentageBekannterJahre)
{
    struct Fall {
        int jahr;
        // In 2018, New Year 2019 falls on a Tuesday, so its bridge day 31.12.2018 is listed under
        // 2018, the bridge day's own year.
        QStringList erwartet;
    } faelle[] = {
        {2026,
         {"02.01.2026 (Fr) alle Bundesländer (Neujahr)", "05.01.2026 (Mo) BW, BY, ST (Heilige Drei Könige)",
          "15.05.2026 (Fr) alle Bundesländer (Christi Himmelfahrt)",
          "05.06.2026 (Fr) BW, BY, HE, NW, RP, SL (Fronleichnam)"}},
        {2017,
         {"26.05.2017 (Fr) alle Bundesländer (Christi Himmelfahrt)",
          "16.06.2017 (Fr) BW, BY, HE, NW, RP, SL (Fronleichnam)", "14.08.2017 (Mo) BY, SL (Mariä Himmelfahrt)",
          "02.10.2017 (Mo) alle Bundesländer (Tag der Deutschen Einheit)",
          "30.10.2017 (Mo) alle Bundesländer (500. Reformationstag)"}},
        // Ascension Day on 1 May: no bridge day of its own.
        {2008,
         {"02.05.2008 (Fr) alle Bundesländer (Maifeiertag)",
          "23.05.2008 (Fr) BW, BY, HE, NW, RP, SL (Fronleichnam)"}},
        {2022,
         {"07.01.2022 (Fr) BW, BY, ST (Heilige Drei Könige)", "07.03.2022 (Mo) BE (Internationaler Frauentag)",
          "27.05.2022 (Fr) alle Bundesländer (Christi Himmelfahrt)",
          "17.06.2022 (Fr) BW, BY, HE, NW, RP, SL (Fronleichnam)", "19.09.2022 (Mo) TH (Weltkindertag)",
          "31.10.2022 (Mo) BW, BY, NW, RP, SL (Allerheiligen)"}},
        // Christmas on a Tuesday and New Year of the next year on a Tuesday.
        {2018,
         {"30.04.2018 (Mo) alle Bundesländer (Maifeiertag)",
          "11.05.2018 (Fr) alle Bundesländer (Christi Himmelfahrt)",
          "01.06.2018 (Fr) BW, BY, HE, NW, RP, SL (Fronleichnam)",
          "02.11.2018 (Fr) BW, BY, NW, RP, SL (Allerheiligen)", "24.12.2018 (Mo) alle Bundesländer (1. Weihnachtstag)",
          "31.12.2018 (Mo) alle Bundesländer (Neujahr)"}},
        {2024,
         {"10.05.2024 (Fr) alle Bundesländer (Christi Himmelfahrt)",
          "31.05.2024 (Fr) BW, BY, HE, NW, RP, SL (Fronleichnam)", "16.08.2024 (Fr) BY, SL (Mariä Himmelfahrt)",
          "04.10.2024 (Fr) alle Bundesländer (Tag der Deutschen Einheit)",
          "01.11.2024 (Fr) BB, HB, HH, MV, NI, SH, SN, ST, TH (Reformationstag)",
          "27.12.2024 (Fr) alle Bundesländer (2. Weihnachtstag)"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(brueckentage(f.jahr), f.erwartet) << f.jahr;
}

// The states listed for the Reformation Day change with the year: five in 2006 and 2013, nine in
// 2023. In 2017 it is listed for every state as its 500th.
TEST(Kalendertage, ReformationstagVorUndAb2018)
{
    EXPECT_TRUE(brueckentage(2013).contains(QStringLiteral("01.11.2013 (Fr) BB, MV, SN, ST, TH (Reformationstag)")));
    EXPECT_TRUE(brueckentage(2006).contains(QStringLiteral("30.10.2006 (Mo) BB, MV, SN, ST, TH (Reformationstag)")));
    EXPECT_TRUE(brueckentage(2023).contains(
        QStringLiteral("30.10.2023 (Mo) BB, HB, HH, MV, NI, SH, SN, ST, TH (Reformationstag)")));
    // Before 2019 neither Frauentag nor Weltkindertag is a holiday anywhere: 2011 has both on a Tuesday.
    for (const QString& z : brueckentage(2011))
        EXPECT_FALSE(z.contains(QStringLiteral("Frauentag")) || z.contains(QStringLiteral("Weltkindertag"))) << z.toStdString();
}

// brueckentagGewaehlt takes a selection index. Index 0 keeps every line and 1 keeps none. Index 2
// keeps only lines for every state. A state's index keeps its own lines plus the lines for every
// state.
TEST(Kalendertage, BrueckentagNachAuswahl)
{
    const QString berlin = QStringLiteral("07.03.2022 (Mo) BE (Internationaler Frauentag)");
    const QString alle = QStringLiteral("27.05.2022 (Fr) alle Bundesländer (Christi Himmelfahrt)");
    // Index 4 (BY) matches this line through "BY" in "BW, BY, ST", while index 18 (TH) does not.
    const QString bayern = QStringLiteral("07.01.2022 (Fr) BW, BY, ST (Heilige Drei Könige)");
    struct Fall {
        int eintrag;
        bool berlin, alle, bayern;
    } faelle[] = {
        {0, true, true, true},     // alle auswählen
        {1, false, false, false},  // keinen auswählen
        {2, false, true, false},   // alle Bundesländer
        {5, true, true, false},    // BE: Berlin
        {4, false, true, true},    // BY: Bayern
        {18, false, true, false},  // TH: Thüringen
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(brueckentagGewaehlt(berlin, f.eintrag), f.berlin) << f.eintrag;
        EXPECT_EQ(brueckentagGewaehlt(alle, f.eintrag), f.alle) << f.eintrag;
        EXPECT_EQ(brueckentagGewaehlt(bayern, f.eintrag), f.bayern) << f.eintrag;
    }
    // Three fixed entries come before sixteen single ones, 19 in all. The indices above count into
    // this list.
    ASSERT_EQ(brueckentagauswahl().size(), 19);
    EXPECT_EQ(brueckentagauswahl()[5], QStringLiteral("BE: Berlin"));
}

// tagXTage returns the given day and month in that year and the next 24 years, stopping after
// 9998.
TEST(Kalendertage, TagXUeber25Jahre)
{
    const QVector<QDate> tage = tagXTage(QDate(2025, 12, 24));
    ASSERT_EQ(tage.size(), 25);
    EXPECT_EQ(tagXZeile(tage[0]), QStringLiteral("Der 24.12.2025 ist ein Mittwoch (Heiligabend)."));
    // Index 24 lies 24 years on: 2025 + 24 = 2049.
    EXPECT_EQ(tage[24], QDate(2049, 12, 24));

    // 29 February: the 28th in years without it, the 29th again in leap years.
    const QVector<QDate> schalt = tagXTage(QDate(2024, 2, 29));
    ASSERT_EQ(schalt.size(), 25);
    // 2025 has no 29 February, so index 1 falls back to the 28th. Index 4 is 2028, a leap year
    // again.
    EXPECT_EQ(tagXZeile(schalt[1]), QStringLiteral("Der 28.02.2025 ist ein Freitag."));
    EXPECT_EQ(tagXZeile(schalt[4]), QStringLiteral("Der 29.02.2028 ist ein Dienstag."));

    // Never beyond 9998.
    EXPECT_EQ(tagXTage(QDate(9990, 6, 1)).size(), 9);
    EXPECT_EQ(tagXTage(QDate(9974, 6, 1)).size(), 25);
    EXPECT_EQ(tagXTage(QDate(9998, 6, 1)).size(), 1);
}

// tagXZeile adds the day's name in brackets when the day has one. Two names on one date are joined
// with a slash. The fourth Advent is the Sunday from 18 to 24 December.
TEST(Kalendertage, TagXNamen)
{
    struct Fall {
        QDate d;
        const char* erwartet;
    } faelle[] = {
        {{2025, 1, 3}, "Der 03.01.2025 ist ein Freitag."},
        {{2024, 1, 1}, "Der 01.01.2024 ist ein Montag (Neujahr)."},
        // a fixed day wins over a movable one on the same date
        {{2024, 2, 14}, "Der 14.02.2024 ist ein Mittwoch (Valentinstag)."},
        {{2024, 3, 30}, "Der 30.03.2024 ist ein Samstag (Karsamstag)."},
        {{2024, 5, 9}, "Der 09.05.2024 ist ein Donnerstag (Christi Himmelfahrt (Vatertag))."},
        {{2008, 5, 1}, "Der 01.05.2008 ist ein Donnerstag (Maifeiertag/Christi Himmelfahrt)."},
        {{2024, 5, 1}, "Der 01.05.2024 ist ein Mittwoch (Maifeiertag)."},
        {{2024, 5, 30}, "Der 30.05.2024 ist ein Donnerstag (Fronleichnam)."},
        {{2024, 11, 20}, "Der 20.11.2024 ist ein Mittwoch (Buß- und Bettag)."},
        {{2026, 12, 20}, "Der 20.12.2026 ist ein Sonntag (4. Advent)."},
        {{2022, 12, 18}, "Der 18.12.2022 ist ein Sonntag (4. Advent)."},
        // 24 December on a Sunday is the fourth Advent
        {{2023, 12, 24}, "Der 24.12.2023 ist ein Sonntag (4. Advent)."},
        {{2024, 12, 31}, "Der 31.12.2024 ist ein Dienstag (Silvester)."},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(tagXZeile(f.d), QString::fromUtf8(f.erwartet));
}

// Each pair of cases sits on a border between signs, for example 19 January is still Steinbock and
// 20 January is already Wassermann.
TEST(Kalendertage, TierkreisGrenzen)
{
    struct Fall {
        int monat, tag;
        const char* erwartet;
    } faelle[] = {
        {1, 1, "Steinbock (Element: Erde)"},    {1, 19, "Steinbock (Element: Erde)"},
        {1, 20, "Wassermann (Element: Luft)"},  {2, 18, "Wassermann (Element: Luft)"},
        {2, 19, "Fische (Element: Wasser)"},    {2, 29, "Fische (Element: Wasser)"},
        {3, 20, "Fische (Element: Wasser)"},    {3, 21, "Widder (Element: Feuer)"},
        {4, 21, "Stier (Element: Erde)"},       {5, 21, "Stier (Element: Erde)"},
        {5, 22, "Zwillinge (Element: Luft)"},   {6, 22, "Krebs (Element: Wasser)"},
        {7, 23, "Löwe (Element: Feuer)"},       {8, 23, "Jungfrau (Element: Erde)"},
        {9, 22, "Jungfrau (Element: Erde)"},    {9, 23, "Waage (Element: Luft)"},
        {10, 23, "Skorpion (Element: Wasser)"}, {11, 22, "Skorpion (Element: Wasser)"},
        {11, 23, "Schütze (Element: Feuer)"},   {12, 20, "Schütze (Element: Feuer)"},
        {12, 21, "Steinbock (Element: Erde)"},  {12, 31, "Steinbock (Element: Erde)"},
    };
    // For 29 February only 2024 runs, because QDate::isValid rejects that date in 2023.
    for (const Fall& f : faelle) {
        // The year does not count: a leap year gives the same sign for the same day and month.
        for (int jahr : {2023, 2024})
            if (QDate::isValid(jahr, f.monat, f.tag)) {
                EXPECT_EQ(tierkreis(QDate(jahr, f.monat, f.tag)), QString::fromUtf8(f.erwartet))
                    << f.tag << "." << f.monat << "." << jahr;
            }
    }
}

// The pair holds the count of Fridays the 13th and the count of bridge days. A zero becomes
// "kein", and only the bridge days take a plural ending: 3 stays "Freitag der 13.", while 4
// becomes "Brückentage".
TEST(Kalendertage, Uebernahmemeldung)
{
    EXPECT_EQ(uebernahmemeldung({0, 0}), QStringLiteral("Es wurden kein Freitag der 13. und kein Brückentag übernommen."));
    EXPECT_EQ(uebernahmemeldung({1, 1}), QStringLiteral("Es wurden 1 Freitag der 13. und 1 Brückentag übernommen."));
    EXPECT_EQ(uebernahmemeldung({3, 4}), QStringLiteral("Es wurden 3 Freitag der 13. und 4 Brückentage übernommen."));
}

} // namespace
} // namespace vetlon
