/*
 * Checks F_Ostertag, whose day number datumAusTag turns into a date, against fixed dates, against
 * the independent formula below for every year from 1753 to 9998, and for a zero result outside
 * the supported years.
 */
#include <gtest/gtest.h>

#include "evaluation/ostern.h"
#include "evaluation/tagnummer.h"

using namespace vetlon;

namespace {

// An independent Gregorian Easter computation (the "anonymous" algorithm).
QDate osternVergleich(int y)
{
    // Worked for 2024: a=10, b=20, c=24, h=4, l=5, m=0, so monat=123/31=3 and tag=123%31+1=31,
    // giving 31 March as the table below expects.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(y, monat, tag);
}

} // namespace

TEST(Ostertag, KnownYearsIncludingExtremesAndCorrections)
{
    struct Fall {
        int jahr, monat, tag;
    };
    const Fall faelle[] = {
        {1818, 3, 22}, {2285, 3, 22}, {2038, 4, 25}, {1954, 4, 18}, {1981, 4, 19},
        {2008, 3, 23}, {2024, 3, 31}, {2025, 4, 20}, {1753, 4, 22}, {9998, 4, 5},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(datumAusTag(F_Ostertag(f.jahr)), QDate(f.jahr, f.monat, f.tag)) << f.jahr;
}

TEST(Ostertag, AgreesWithIndependentComputationOverCalendarRange)
{
    for (int jahr = 1753; jahr <= 9998; ++jahr) {
        const QDate d = datumAusTag(F_Ostertag(jahr));
        ASSERT_EQ(d, osternVergleich(jahr)) << jahr;
        // Qt counts Monday as 1, so 7 means every computed Easter falls on a Sunday.
        ASSERT_EQ(d.dayOfWeek(), 7) << jahr;
    }
}

TEST(Ostertag, ZeroOutsideTheDateRange)
{
    EXPECT_EQ(F_Ostertag(0), 0);
    EXPECT_EQ(F_Ostertag(10000), 0);
    EXPECT_EQ(F_Ostertag(65535), 0);
    EXPECT_NE(F_Ostertag(1), 0);
}
