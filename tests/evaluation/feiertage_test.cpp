/*
 * Checks F_Biorhythmuswerte, which derives four values from the birth day in the options, and the
 * dated lines that P_Ostern, P_Advent and P_Feiertage append to V_RD_Vetlonliste. The holiday
 * tests set a display window with fensterEinrichten before calling the procedures, and only the
 * window's days get lines. The fixed clock picks the verb: days before it read "war", while the
 * day itself and later days read "ist". A helper checks the fields every record must carry and
 * then filters the records by display block.
 */
#include <gtest/gtest.h>

#include "evaluation/auswertung.h"
#include "support/blocklauf.h"

using namespace vetlon;

namespace {

// Holds one result of F_Biorhythmuswerte, in the order of its four output parameters.
struct Biowerte {
    int k, e, g, M;
};

} // namespace

TEST(Biorhythmus, ValuesCountFromTheBirthDay)
{
    AuswertungHost host;
    FesteUhr uhr;
    QtDateischreiber schreiber;
    Auswertung a(host, uhr, schreiber);
    const int geburt = tagAusJMT(1980, 5, 17);
    a.optionen.V_IN_Geburtsdatum = geburt;

    // Each row pairs a day offset with four values. The values fit 100·sin(2π·tage/period),
    // rounded, with periods 23, 28 and 33, and M is the rounded mean of the three. On day 10,
    // 100·sin(2π·10/23) ≈ 40 and (40 + 78 + 95) / 3 ≈ 71. On day 23, (0 − 90 − 95) / 3 ≈ −62.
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
        // None of the rows expects 9, so a field the call leaves unset shows up as 9.
        Biowerte v{9, 9, 9, 9};
        // 23·28·33 = 21252 days puts all three cycles back at zero.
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
    QtDateischreiber schreiber;
    Auswertung a(host, uhr, schreiber);
    const int geburt = tagAusJMT(1980, 5, 17);
    // Seven is a sentinel: on a false return all four outputs must keep it.
    int k = 7, e = 7, g = 7, M = 7;

    a.optionen.V_IN_Geburtsdatum = geburt;
    EXPECT_FALSE(a.F_Biorhythmuswerte(geburt - 1, k, e, g, M));
    EXPECT_EQ(k, 7);  // left alone
    EXPECT_EQ(M, 7);

    // Without a birth date any day gives false, even one long after the old birthday.
    a.optionen.V_IN_Geburtsdatum = kKeinGeburtsdatum;
    EXPECT_FALSE(a.F_Biorhythmuswerte(tagAusJMT(2024, 1, 1), k, e, g, M));
    EXPECT_EQ(e, 7);
}

namespace {

// A display window set up as the run leaves it, in the year view so every line carries its date.
class BerechneteTage : public ::testing::Test {
protected:
    AuswertungHost host;
    // Today is 01.03.2024, so in a 2024 year view the days through February read "war" and the
    // days from March on read "ist", unless a test moves the clock.
    FesteUhr uhr{QDateTime(QDate(2024, 3, 1), QTime(12, 0))};
    QtDateischreiber schreiber;
    Auswertung a{host, uhr, schreiber};

    // laenge counts the days after beginn, so the window spans laenge + 1 days. The last argument,
    // 4, is the view.
    void fenster(const QDate& beginn, int laenge) { fensterEinrichten(a, beginn, laenge, 4); }
    // 366 − 1 = 365 for 2024, so the window runs from 01.01 to 31.12.
    void jahr(int j) { fenster(QDate(j, 1, 1), QDate(j, 1, 1).daysInYear() - 1); }

    // The lines of one display block as "text", after checking what every computed record shares.
    QStringList zeilen(Anzeigeblock block) const
    {
        // Texts come in list order, unsorted, so the tests compare the order in which the
        // procedures appended them.
        QStringList z;
        for (const V_RD_VetlonM& r : a.V_RD_Vetlonliste) {
            EXPECT_EQ(r.zeile, -8) << r.text.toStdString();
            EXPECT_EQ(r.farbe, 0);
            // The sort key is the day of the line's date, then a blank.
            const QDate d = QDate::fromString(r.text.left(10), u"dd.MM.yyyy");
            // For "29.03.2024 ist Karfreitag." the expected key is "20240329 ".
            EXPECT_EQ(r.tag, d.toString(u"yyyyMMdd") + u' ') << r.text.toStdString();
            if (r.block == block)
                z << r.text;
        }
        return z;
    }
};

} // namespace

TEST_F(BerechneteTage, EasterFeastsOf2024WithPastAndPresentVerbs)
{
    // The verb follows the clock at the time the procedure runs, so 28.03 still reads "war".
    uhr.setzen(2024, 3, 29);  // Good Friday itself reads "ist"
    jahr(2024);
    a.P_Ostern();
    EXPECT_EQ(zeilen(AnzeigeOstern), QStringList({
                              u"08.02.2024 war Altweiberfastnacht."_qs,
                              u"12.02.2024 war Rosenmontag."_qs,
                              u"14.02.2024 war Aschermittwoch."_qs,
                              u"24.03.2024 war Palmsonntag."_qs,
                              u"28.03.2024 war Gründonnerstag."_qs,
                              u"29.03.2024 ist Karfreitag."_qs,
                              u"31.03.2024 ist Ostersonntag."_qs,
                              u"01.04.2024 ist Ostermontag."_qs,
                              u"09.05.2024 ist Christi Himmelfahrt (Vatertag)."_qs,
                              u"19.05.2024 ist Pfingstsonntag."_qs,
                              u"20.05.2024 ist Pfingstmontag."_qs,
                              u"30.05.2024 ist Fronleichnam."_qs,
                          }));
}

TEST_F(BerechneteTage, OnlyTheDaysInsideTheWindow)
{
    // Start 28.03 plus 3 gives four window days, 28.03 to 31.03.
    fenster(QDate(2024, 3, 28), 3);  // Maundy Thursday to Easter Sunday
    a.P_Ostern();
    a.P_Advent();
    a.P_Feiertage();
    EXPECT_EQ(zeilen(AnzeigeOstern), QStringList({u"28.03.2024 ist Gründonnerstag."_qs, u"29.03.2024 ist Karfreitag."_qs,
                                       u"31.03.2024 ist Ostersonntag."_qs}));
    // Only three records come from all three procedures, because no Advent or fixed day falls in
    // the window.
    EXPECT_EQ(a.V_RD_Vetlonliste.size(), 3);
    // There is one flag per window day. 30.03 has no line, so its flag is false.
    EXPECT_EQ(a.V_BL_Ausgabetag, std::vector<bool>({true, true, false, true}));
}

TEST_F(BerechneteTage, AdventWhenChristmasEveIsSaturdayAndWhenItIsSunday)
{
    // In 2022, 24.12 is a Saturday, so the fourth Advent is 18.12 and the Advent Sundays start on
    // 27.11.
    jahr(2022);
    a.P_Advent();
    EXPECT_EQ(zeilen(AnzeigeAdvent), QStringList({
                              u"13.11.2022 war Volkstrauertag."_qs,
                              u"16.11.2022 war Buß- und Bettag."_qs,
                              u"20.11.2022 war Totensonntag."_qs,
                              u"27.11.2022 war der 1. Advent."_qs,
                              u"04.12.2022 war der 2. Advent."_qs,
                              u"11.12.2022 war der 3. Advent."_qs,
                              u"18.12.2022 war der 4. Advent."_qs,
                              u"24.12.2022 war Heiligabend."_qs,
                              u"25.12.2022 war der 1. Weihnachtstag."_qs,
                              u"26.12.2022 war der 2. Weihnachtstag."_qs,
                          }));

    // The same fixture runs again for 2023. A size of ten means the list holds no 2022 lines any
    // more.
    jahr(2023);
    a.P_Advent();
    const QStringList z = zeilen(AnzeigeAdvent);
    EXPECT_EQ(z.at(3), u"03.12.2023 war der 1. Advent."_qs);
    // 24.12.2023 is a Sunday and carries two lines, yet the count is ten as in 2022.
    EXPECT_TRUE(z.contains(u"24.12.2023 war der 4. Advent."_qs));
    EXPECT_TRUE(z.contains(u"24.12.2023 war Heiligabend."_qs));
    EXPECT_EQ(z.size(), 10);
}

TEST_F(BerechneteTage, FixedDaysOfAYear)
{
    jahr(2024);
    a.P_Feiertage();
    EXPECT_EQ(zeilen(AnzeigeFeiertage), QStringList({
                              u"01.01.2024 war Neujahr."_qs,
                              u"06.01.2024 war der Feiertag \"Heilige Drei Könige\"."_qs,
                              u"02.02.2024 war Mariä Lichtmess."_qs,
                              u"14.02.2024 war Valentinstag."_qs,
                              u"08.03.2024 ist Internationaler Frauentag."_qs,
                              u"01.05.2024 ist Maifeiertag."_qs,
                              u"15.08.2024 ist Mariä Himmelfahrt."_qs,
                              u"20.09.2024 ist Weltkindertag."_qs,
                              u"03.10.2024 ist Tag der Deutschen Einheit."_qs,
                              u"31.10.2024 ist Reformationstag."_qs,
                              u"01.11.2024 ist Allerheiligen."_qs,
                              u"02.11.2024 ist Allerseelen."_qs,
                              u"06.12.2024 ist Nikolaustag."_qs,
                              u"31.12.2024 ist Silvester."_qs,
                          }));
}

TEST_F(BerechneteTage, WindowFromDecemberIntoJanuary)
{
    uhr.setzen(2024, 12, 20);
    fenster(QDate(2024, 12, 20), 27);  // to 16.01.2025
    a.P_Ostern();
    a.P_Advent();
    a.P_Feiertage();
    EXPECT_EQ(zeilen(AnzeigeOstern), QStringList());
    // The window start cuts off the Advent Sundays before 22.12.
    EXPECT_EQ(zeilen(AnzeigeAdvent), QStringList({u"22.12.2024 ist der 4. Advent."_qs, u"24.12.2024 ist Heiligabend."_qs,
                                       u"25.12.2024 ist der 1. Weihnachtstag."_qs,
                                       u"26.12.2024 ist der 2. Weihnachtstag."_qs}));
    // The 2025 lines come before Silvester 2024, so the list is not in date order. Only each
    // record's key gives that order.
    EXPECT_EQ(zeilen(AnzeigeFeiertage), QStringList({u"01.01.2025 ist Neujahr."_qs,
                                       u"06.01.2025 ist der Feiertag \"Heilige Drei Könige\"."_qs,
                                       u"31.12.2024 ist Silvester."_qs}));
}
