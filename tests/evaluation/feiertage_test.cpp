#include <gtest/gtest.h>

#include "evaluation/auswertung.h"

using namespace vetlon;

namespace {

struct Biowerte {
    int k, e, g, M;
};

} // namespace

TEST(Biorhythmus, ValuesCountFromTheBirthDay)
{
    AuswertungHost host;
    FesteUhr uhr;
    Auswertung a(host, uhr);
    const int geburt = tagAusJMT(1980, 5, 17);
    a.optionen.V_IN_Geburtsdatum = geburt;

    const struct {
        int tage;
        Biowerte erwartet;
    } faelle[] = {
        {0, {0, 0, 0, 0}},
        {10, {40, 78, 95, 71}},
        {23, {0, -90, -95, -62}},
        {28, {98, 0, -81, 6}},
        {33, {40, 90, 0, 43}},
        // A multiple of all three periods: the cycle begins anew.
        {23 * 28 * 33, {0, 0, 0, 0}},
    };
    for (const auto& f : faelle) {
        Biowerte v{9, 9, 9, 9};
        ASSERT_TRUE(a.F_Biorhythmuswerte(geburt + f.tage, v.k, v.e, v.g, v.M)) << f.tage;
        EXPECT_EQ(v.k, f.erwartet.k) << f.tage;
        EXPECT_EQ(v.e, f.erwartet.e) << f.tage;
        EXPECT_EQ(v.g, f.erwartet.g) << f.tage;
        EXPECT_EQ(v.M, f.erwartet.M) << f.tage;
    }
}

TEST(Biorhythmus, NothingBeforeBirthOrWithoutBirthDate)
{
    AuswertungHost host;
    FesteUhr uhr;
    Auswertung a(host, uhr);
    const int geburt = tagAusJMT(1980, 5, 17);
    int k = 7, e = 7, g = 7, M = 7;

    a.optionen.V_IN_Geburtsdatum = geburt;
    EXPECT_FALSE(a.F_Biorhythmuswerte(geburt - 1, k, e, g, M));
    EXPECT_EQ(k, 7);  // left alone
    EXPECT_EQ(M, 7);

    a.optionen.V_IN_Geburtsdatum = kKeinGeburtsdatum;
    EXPECT_FALSE(a.F_Biorhythmuswerte(tagAusJMT(2024, 1, 1), k, e, g, M));
    EXPECT_EQ(e, 7);
}
