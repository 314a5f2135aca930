/*
 * Tests feiertagsliste, which gives a year's holidays as "dd.MM. (weekday) name" strings, ordered
 * by date and then by name. It also tests vierterAdvent and F_FeiertagFormatieren, whose sort-key
 * prefix produces that order. Fixed days, Easter-based days and days counted from the fourth
 * Advent share one list. A year without an Easter date keeps only the fixed and Advent-based days.
 */
#include <gtest/gtest.h>

#include "evaluation/feiertagsliste.h"
#include "evaluation/tagnummer.h"

namespace vetlon {
namespace {

// The list has 36 entries: 12 depend on Easter, 7 follow from the fourth Advent and 17 have fixed
// dates.
TEST(Feiertagsliste, Jahr2024Vollstaendig)
{
    // Easter Sunday 31.03.2024, fourth Advent 22.12.2024; Aschermittwoch and Valentinstag share
    // the 14th of February and follow each other by name.
    const QStringList erwartet{
        QStringLiteral("01.01. (Mo) Neujahr"),
        QStringLiteral("06.01. (Sa) Heilige Drei Könige"),
        QStringLiteral("02.02. (Fr) Mariä Lichtmess"),
        QStringLiteral("08.02. (Do) Altweiberfastnacht"),
        QStringLiteral("12.02. (Mo) Rosenmontag"),
        QStringLiteral("14.02. (Mi) Aschermittwoch"),
        QStringLiteral("14.02. (Mi) Valentinstag"),
        QStringLiteral("08.03. (Fr) Internationaler Frauentag"),
        QStringLiteral("24.03. (So) Palmsonntag"),
        QStringLiteral("28.03. (Do) Gründonnerstag"),
        QStringLiteral("29.03. (Fr) Karfreitag"),
        QStringLiteral("31.03. (So) Ostersonntag"),
        QStringLiteral("01.04. (Mo) Ostermontag"),
        QStringLiteral("01.05. (Mi) Maifeiertag"),
        QStringLiteral("09.05. (Do) Christi Himmelfahrt (Vatertag)"),
        QStringLiteral("19.05. (So) Pfingstsonntag"),
        QStringLiteral("20.05. (Mo) Pfingstmontag"),
        QStringLiteral("30.05. (Do) Fronleichnam"),
        QStringLiteral("15.08. (Do) Mariä Himmelfahrt"),
        QStringLiteral("20.09. (Fr) Weltkindertag"),
        QStringLiteral("03.10. (Do) Tag der Deutschen Einheit"),
        QStringLiteral("31.10. (Do) Reformationstag"),
        QStringLiteral("01.11. (Fr) Allerheiligen"),
        QStringLiteral("02.11. (Sa) Allerseelen"),
        QStringLiteral("17.11. (So) Volkstrauertag"),
        QStringLiteral("20.11. (Mi) Buß- und Bettag"),
        QStringLiteral("24.11. (So) Totensonntag"),
        QStringLiteral("01.12. (So) 1. Advent"),
        QStringLiteral("06.12. (Fr) Nikolaustag"),
        QStringLiteral("08.12. (So) 2. Advent"),
        QStringLiteral("15.12. (So) 3. Advent"),
        QStringLiteral("22.12. (So) 4. Advent"),
        QStringLiteral("24.12. (Di) Heiligabend"),
        QStringLiteral("25.12. (Mi) 1. Weihnachtstag"),
        QStringLiteral("26.12. (Do) 2. Weihnachtstag"),
        QStringLiteral("31.12. (Di) Silvester"),
    };
    EXPECT_EQ(feiertagsliste(2024), erwartet);
}

TEST(Feiertagsliste, OsterUndAdventsdaten)
{
    const QStringList l2022 = feiertagsliste(2022);
    // 2022 also has 36 entries. With Easter Sunday on 17.04.2022, Rosenmontag is 48 days earlier,
    // on 28.02, and Fronleichnam is 60 days later, on 16.06.
    ASSERT_EQ(l2022.size(), 36);
    EXPECT_TRUE(l2022.contains(QStringLiteral("28.02. (Mo) Rosenmontag")));
    EXPECT_TRUE(l2022.contains(QStringLiteral("16.06. (Do) Fronleichnam")));
    EXPECT_TRUE(l2022.contains(QStringLiteral("13.11. (So) Volkstrauertag")));
    EXPECT_TRUE(l2022.contains(QStringLiteral("18.12. (So) 4. Advent")));

    // 24 December on a Sunday is the fourth Advent as well; "4. Advent" sorts before
    // "Heiligabend".
    const QStringList l2023 = feiertagsliste(2023);
    // indexOf gives −1 when the entry is absent, and the check below stops the test before value(i
    // + 1) is read.
    const int i = int(l2023.indexOf(QStringLiteral("24.12. (So) 4. Advent")));
    ASSERT_GE(i, 0);
    // value() returns an empty string past the end, so a missing follower shows as a plain
    // mismatch.
    EXPECT_EQ(l2023.value(i + 1), QStringLiteral("24.12. (So) Heiligabend"));

    struct Fall {
        int jahr, monat, tag;
    } advent[] = {{2026, 12, 20}, {2022, 12, 18}, {2023, 12, 24}, {2024, 12, 22}, {2021, 12, 19}};
    for (const Fall& f : advent)
        EXPECT_EQ(vierterAdvent(f.jahr), tagAusJMT(f.jahr, f.monat, f.tag)) << f.jahr;
}

TEST(Feiertagsliste, GleichesDatumNachNamen)
{
    // 2008: Ascension Day falls on 1 May, Pentecost Monday on 12 May.
    const QStringList l = feiertagsliste(2008);
    const int i = int(l.indexOf(QStringLiteral("01.05. (Do) Christi Himmelfahrt (Vatertag)")));
    ASSERT_GE(i, 0);
    EXPECT_EQ(l.value(i + 1), QStringLiteral("01.05. (Do) Maifeiertag"));
}

TEST(Feiertagsliste, OhneOsterdatumNur24Tage)
{
    // No Easter date can be formed for year 10000; the Easter-based days are left out.
    const QStringList l = feiertagsliste(10000);
    // Dropping the 12 Easter-based entries from 36 leaves 24. The Advent-based days still appear.
    EXPECT_EQ(l.size(), 24);
    // 01.01.10000 is a Saturday, so weekdays are still formed for this year.
    EXPECT_EQ(l.first(), QStringLiteral("01.01. (Sa) Neujahr"));
    for (const QString& e : l)
        EXPECT_FALSE(e.contains(QStringLiteral("Ostersonntag")));
}

TEST(Feiertagsliste, EintragMitSortierschluessel)
{
    // The "1224" prefix is month then day, so plain string order yields date order and then name
    // order. Digits sort before letters, which is why "4. Advent" precedes "Heiligabend".
    // 24.12.2025 is a Wednesday.
    EXPECT_EQ(F_FeiertagFormatieren(QStringLiteral("24.12. Heiligabend"), 2025),
              QStringLiteral("122424.12. (Mi) Heiligabend"));
}

} // namespace
} // namespace vetlon
