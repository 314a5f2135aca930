#include <gtest/gtest.h>

#include "evaluation/astronomie.h"
#include "evaluation/tagnummer.h"

using namespace vetlon;

namespace {

constexpr double kMinute = 1.0 / 1440.0;

double zeitwert(int jahr, int monat, int tag, int stunde, int minute, int sekunde = 0)
{
    return tagAusJMT(jahr, monat, tag) + (stunde * 3600 + minute * 60 + sekunde) / 86400.0;
}

} // namespace

TEST(Winkel, PutIn360ReducesIntoOneTurnWithHalvesToEven)
{
    const struct {
        double ein, aus;
    } faelle[] = {
        {0, 0}, {360, 0}, {-1, 359}, {725, 5}, {-725, 355}, {180, 180},
        {540, 180}, {900, 180}, {-180, 180}, {-8234.2625, 45.7375}, {-108984.6278, 95.3722},
    };
    for (const auto& f : faelle) {
        const double r = put_in_360(f.ein);
        EXPECT_NEAR(r, f.aus, 1e-9) << f.ein;
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 360.0);
    }
    EXPECT_NEAR(sin_d(-330), 0.5, 1e-12);
    EXPECT_NEAR(cos_d(420), 0.5, 1e-12);
}

TEST(Winkel, RoundingHalvesGoesToEven)
{
    EXPECT_EQ(rundeGerade(0.5), 0);
    EXPECT_EQ(rundeGerade(1.5), 2);
    EXPECT_EQ(rundeGerade(2.5), 2);
    EXPECT_EQ(rundeGerade(-2.5), -2);
    EXPECT_EQ(rundeGerade(-1.5), -2);
    EXPECT_EQ(rundeGerade(2.4999), 2);
}

TEST(Kalenderdatum, EqualsJulianDayMinusOffsetAcrossHalfDays)
{
    for (double jd : {2415018.5, 2415019.0, 2451545.0, 2451544.5, 2443192.65118, 2361330.5, 2361330.25,
                      5373483.75, 2437837.39245})
        EXPECT_NEAR(calendar_date(jd), jd - 2415018.5, 1e-7) << jd;
}

// Worked example: the new moon of February 1977 at JDE 2443192.65118 = 18 Feb 1977, 3h37m40s.
TEST(Mondphase, NewMoonOfFebruary1977)
{
    const double jde = mondphaseJDE(tagAusJMT(1977, 2, 15), 0);
    EXPECT_NEAR(jde, 2443192.65118, kMinute);
    EXPECT_NEAR(nextphase(tagAusJMT(1977, 2, 15), 0, 0), zeitwert(1977, 2, 18, 3, 37, 40), kMinute);
    // Central European time: one hour later on the local clock.
    EXPECT_NEAR(nextphase(tagAusJMT(1977, 2, 15), 0, -60), zeitwert(1977, 2, 18, 4, 37, 40), kMinute);
}

// Worked example: the first last quarter of 2044 at JDE 2467636.49186 = 21 Jan 2044, 23h48m.
TEST(Mondphase, LastQuarterOfJanuary2044)
{
    EXPECT_NEAR(mondphaseJDE(tagAusJMT(2044, 1, 1), 3), 2467636.49186, kMinute);
}

// Published instants (universal time) of 2024; the method ignores the minute or so
// between dynamical and universal time, so they agree within a few minutes.
TEST(Mondphase, PhasesOf2024WithinMinutes)
{
    const struct {
        int phase;
        double ut;
    } faelle[] = {
        {3, zeitwert(2024, 1, 4, 3, 30)},
        {1, zeitwert(2024, 1, 18, 3, 52)},
        {2, zeitwert(2024, 1, 25, 17, 54)},
        {0, zeitwert(2024, 4, 8, 18, 21)},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(next_phase(f.ut - 3.0, f.phase, 0), f.ut, 3 * kMinute) << f.phase;
}

TEST(Mondphase, NextPhaseIsFirstInstantAtOrAfterDate)
{
    // (The instant moves by microseconds with the date it is computed from.)
    const double neumond = nextphase(tagAusJMT(1977, 2, 15), 0, 0);
    // From midnight of its day, from just before it and from three weeks before: this new moon.
    EXPECT_NEAR(next_phase(tagAusJMT(1977, 2, 18), 0, 0), neumond, 1e-6);
    EXPECT_NEAR(next_phase(neumond - kMinute, 0, 0), neumond, 1e-6);
    EXPECT_NEAR(next_phase(neumond - 21.0, 0, 0), neumond, 1e-6);
    // Just after it: the next lunation, about 29.5 days later.
    const double naechster = next_phase(neumond + kMinute, 0, 0);
    EXPECT_NEAR(naechster - neumond, 29.53, 0.5);
    EXPECT_EQ(int(naechster), tagAusJMT(1977, 3, 19));
}

TEST(Mondphase, SuccessiveInstantsOfEveryPhaseAreOneLunationApart)
{
    for (int phase = 0; phase < 4; ++phase) {
        double t = tagAusJMT(1753, 1, 1);
        double vorher = next_phase(t, phase, 0);
        for (int i = 0; i < 200; ++i) {
            const double jetzt = next_phase(vorher + 1.0, phase, 0);
            ASSERT_GT(jetzt - vorher, 29.1) << phase << " " << i;
            ASSERT_LT(jetzt - vorher, 30.0) << phase << " " << i;
            vorher = jetzt;
        }
    }
}

// Worked example: the June solstice of 1962 at JDE 2437837.39245 = 21 June 1962, 21h25m.
TEST(Jahreszeit, JuneSolsticeOf1962)
{
    EXPECT_NEAR(jahreszeitJDE(1962, 1), 2437837.39245, kMinute);
    // The local instant is one minute earlier; in Central European time one hour later.
    EXPECT_NEAR(jahreszeitLokal(1962, 1, 0), zeitwert(1962, 6, 21, 21, 24, 6), kMinute);
    EXPECT_NEAR(jahreszeitLokal(1962, 1, -60), zeitwert(1962, 6, 21, 22, 24, 6), kMinute);
}

TEST(Jahreszeit, SeasonsOf2024WithinMinutes)
{
    const double ut[] = {zeitwert(2024, 3, 20, 3, 6), zeitwert(2024, 6, 20, 20, 51),
                         zeitwert(2024, 9, 22, 12, 44), zeitwert(2024, 12, 21, 9, 20)};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(jahreszeitLokal(2024, i, 0), ut[i], 3 * kMinute) << i;
}
