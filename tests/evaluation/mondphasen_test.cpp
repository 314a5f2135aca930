/*
 * Checks how an Auswertung writes moon phases and season starts into its result list, with dates
 * and clock times shifted into the time zone the host reports when P_SetTZ runs. ZonenHost
 * supplies that zone and the Himmel fixture wires it to a fixed clock and a file writer. Each test
 * sets the zone, opens a day window, calls P_Mondphase per phase and P_Jahreszeiten, then reads
 * lines back by block or by text. A last test drives a whole year-view run through P_Auswertung
 * and counts the lines per block.
 */
#include <gtest/gtest.h>

#include <functional>

#include "evaluation/auswertung.h"
#include "support/testhost.h"
#include "support/blocklauf.h"

using namespace vetlon;

namespace {

// Central European time with summer time from April to September (enough for these tests),
// or a zone with a fixed offset and no summer time.
class ZonenHost : public AuswertungHost {
public:
    bool mitSommerzeit = true;
    int festerOffset = 0;

    // Only the month of `wann` decides: April to September yields 120 minutes with the summer
    // flag, every other month 60; the transition day and hour play no part.
    void zeitzone(const QDateTime& wann, int& utcOffsetMinuten, bool& sommerzeit) override
    {
        if (mitSommerzeit) {
            sommerzeit = wann.date().month() >= 4 && wann.date().month() <= 9;
            utcOffsetMinuten = sommerzeit ? 120 : 60;
        } else {
            sommerzeit = false;
            utcOffsetMinuten = festerOffset;
        }
    }
};

class Himmel : public ::testing::Test {
protected:
    ZonenHost host;
    // The clock starts at noon on 01.01.2024, so dates of 2024 are written with "ist"; tests that
    // move it to July see earlier dates written with "war".
    FesteUhr uhr{QDateTime(QDate(2024, 1, 1), QTime(12, 0))};
    QtDateischreiber schreiber;
    Auswertung a{host, uhr, schreiber};

    void SetUp() override { a.optionen.C_MItem_Uhrzeit = true; }

    // `laenge` counts days after `beginn`, so a length of 5 from the 20th ends on the 25th and a
    // length of 0 covers the start day alone.
    void fenster(const QDate& beginn, int laenge) { fensterEinrichten(a, beginn, laenge, 4); }

    // Besides filtering, this asserts that every record, whatever its block, has zeile -8.
    QStringList zeilen(Anzeigeblock block) const
    {
        QStringList z;
        for (const V_RD_VetlonM& r : a.V_RD_Vetlonliste) {
            EXPECT_EQ(r.zeile, -8);
            if (r.block == block)
                z << r.text;
        }
        return z;
    }
    QStringList zeilenMit(const QString& teil) const
    {
        QStringList z;
        for (const V_RD_VetlonM& r : a.V_RD_Vetlonliste)
            if (r.text.contains(teil))
                z << r.text;
        return z;
    }
};

} // namespace

TEST_F(Himmel, TimeZoneOfTheRun)
{
    const struct {
        bool sommerzeitregel;
        int offset;
        QDate jetzt;
        int zeitzone;
        const char16_t* endung;
    } faelle[] = {
        {true, 0, QDate(2024, 1, 10), -60, u" Uhr MEZ)."},
        {true, 0, QDate(2024, 7, 10), -120, u" Uhr MESZ)."},
        {false, 0, QDate(2024, 7, 10), 0, u" Uhr)."},
        // A zone without summer time keeps its own offset.
        {false, 540, QDate(2024, 1, 10), -540, u" Uhr)."},
    };
    for (const auto& f : faelle) {
        host.mitSommerzeit = f.sommerzeitregel;
        host.festerOffset = f.offset;
        uhr.setzen(QDateTime(f.jetzt, QTime(12, 0)));
        // P_SetTZ reads the zone at the clock's current instant, so the clock must be set first;
        // the stored value is the host offset with its sign flipped, e.g. 120 becomes -120.
        a.P_SetTZ();
        EXPECT_EQ(a.V_IN_Zeitzone, f.zeitzone) << f.offset;
        EXPECT_EQ(a.V_ST_Zeitzone, QString::fromUtf16(f.endung)) << f.offset;
    }
}

TEST_F(Himmel, YearViewHasFourSeasonsAndTwelveOrThirteenOfEachPhase)
{
    // The zone is taken at 01.01.2024, so every instant of the year is written in MEZ, summer
    // included.
    a.P_SetTZ();
    fenster(QDate(2024, 1, 1), 365);
    // Each call appends the lines of one phase only, so all four are needed for the 50 lines
    // counted below: 13 + 12 + 12 + 13.
    for (TMondPhase p : {Neumond, ZunHalbmond, Vollmond, AbnHalbmond})
        a.P_Mondphase(p);
    a.P_Jahreszeiten();

    EXPECT_EQ(zeilen(AnzeigeJahreszeiten), QStringList({
                              u"20.03.2024 ist Frühlingsanfang (04:06 Uhr MEZ)."_qs,
                              u"20.06.2024 ist Sommeranfang (21:51 Uhr MEZ)."_qs,
                              u"22.09.2024 ist Herbstanfang (13:43 Uhr MEZ)."_qs,
                              u"21.12.2024 ist Winteranfang (10:20 Uhr MEZ)."_qs,
                          }));
    const QStringList mond = zeilen(AnzeigeMondphasen);
    for (const QString& z : mond)
        EXPECT_TRUE(z.endsWith(u" Uhr MEZ).")) << z.toStdString();
    EXPECT_EQ(zeilenMit(u"ist Neumond ("_qs).size(), 13);
    EXPECT_EQ(zeilenMit(u"ist zunehmender Halbmond ("_qs).size(), 12);
    EXPECT_EQ(zeilenMit(u"ist Vollmond ("_qs).size(), 12);
    EXPECT_EQ(zeilenMit(u"ist abnehmender Halbmond ("_qs).size(), 13);
    EXPECT_EQ(mond.size(), 50);
    EXPECT_TRUE(mond.contains(u"25.01.2024 ist Vollmond (18:55 Uhr MEZ)."_qs));
    EXPECT_TRUE(mond.contains(u"30.12.2024 ist Neumond (23:27 Uhr MEZ)."_qs));
}

TEST_F(Himmel, PhaseOnTheFirstDayOfTheWindowIsFound)
{
    a.P_SetTZ();
    fenster(QDate(2024, 1, 25), 0);
    a.P_Mondphase(Vollmond);
    EXPECT_EQ(zeilen(AnzeigeMondphasen), QStringList({u"25.01.2024 ist Vollmond (18:55 Uhr MEZ)."_qs}));
}

TEST_F(Himmel, InstantLateOnTheLastDayIsInsideOneJustAfterMidnightIsNot)
{
    // The full moon of 25.01.2024 falls at 17:55 universal time.
    a.V_ST_Zeitzone = u" Uhr)."_qs;
    // Setting the fields directly skips P_SetTZ; local time is universal time minus this value, so
    // -345 minutes puts 17:55 at 23:40 on the 25th, the window's last day.
    a.V_IN_Zeitzone = -(5 * 60 + 45);
    fenster(QDate(2024, 1, 20), 5);
    a.P_Mondphase(Vollmond);
    EXPECT_EQ(zeilen(AnzeigeMondphasen), QStringList({u"25.01.2024 ist Vollmond (23:40 Uhr)."_qs}));

    // With -375 minutes the same instant becomes 00:10 on the 26th, one day past the window, so no
    // line is written.
    a.V_IN_Zeitzone = -(6 * 60 + 15);
    fenster(QDate(2024, 1, 20), 5);
    a.P_Mondphase(Vollmond);
    EXPECT_EQ(zeilen(AnzeigeMondphasen), QStringList());
}

TEST_F(Himmel, SummerTimeAtTheRunAppliesToWinterInstantsToo)
{
    // With the clock in July P_SetTZ picks summer time and that one offset serves the whole year:
    // the January full moon at 17:55 universal time shows as 19:55 MESZ.
    uhr.setzen(2024, 7, 1);
    a.P_SetTZ();
    fenster(QDate(2024, 1, 1), 365);
    a.P_Mondphase(Vollmond);
    a.P_Jahreszeiten();
    EXPECT_TRUE(zeilen(AnzeigeMondphasen).contains(u"25.01.2024 war Vollmond (19:55 Uhr MESZ)."_qs));
    EXPECT_TRUE(zeilen(AnzeigeJahreszeiten).contains(u"21.12.2024 ist Winteranfang (11:20 Uhr MESZ)."_qs));
}

TEST_F(Himmel, ZoneWithoutSummerTimeAndTheHostsClockFormat)
{
    struct PunktHost : ZonenHost {
        QString uhrzeitText(const QTime& zeit) override { return zeit.toString(u"hh.mm"); }
    } punktHost;
    punktHost.mitSommerzeit = false;
    QtDateischreiber schreiber;
    Auswertung b(punktHost, uhr, schreiber);
    b.optionen.C_MItem_Uhrzeit = true;
    b.P_SetTZ();
    // The window is set by hand instead of through the helper: a year view of the single day
    // 25.01.2024 with one output flag.
    b.V_WD_Ansicht = AnsichtJahr;
    b.V_IN_Zeitraumbeginn = tagAusJMT(2024, 1, 25);
    b.V_IN_Zeitraumlaenge = 0;
    b.V_WD_Jahr = 2024;
    b.V_BL_Ausgabetag.assign(1, false);
    b.P_Mondphase(Vollmond);
    ASSERT_EQ(b.V_RD_Vetlonliste.size(), 1);
    // Fixed offset 0 leaves the full moon at its universal time, the host's format supplies the
    // dot, and the zone text carries no name.
    EXPECT_EQ(b.V_RD_Vetlonliste[0].text, u"25.01.2024 ist Vollmond (17.55 Uhr)."_qs);
}

TEST_F(Himmel, WithoutClockTimesMoonLinesEndInAPointSeasonsKeepTheirTime)
{
    a.optionen.C_MItem_Uhrzeit = false;
    a.P_SetTZ();
    fenster(QDate(2024, 3, 20), 5);
    a.P_Mondphase(Vollmond);
    a.P_Jahreszeiten();
    EXPECT_EQ(zeilen(AnzeigeMondphasen), QStringList({u"25.03.2024 ist Vollmond."_qs}));
    EXPECT_EQ(zeilen(AnzeigeJahreszeiten), QStringList({u"20.03.2024 ist Frühlingsanfang (04:06 Uhr MEZ)."_qs}));
}

TEST_F(Himmel, WindowFromDecemberIntoJanuary)
{
    uhr.setzen(2024, 12, 20);
    a.P_SetTZ();
    // 27 days from 20.12.2024 run to 16.01.2025, so phases of both years are searched.
    fenster(QDate(2024, 12, 20), 27);
    a.P_Mondphase(Vollmond);
    a.P_Mondphase(Neumond);
    a.P_Jahreszeiten();
    EXPECT_EQ(zeilen(AnzeigeJahreszeiten), QStringList({u"21.12.2024 ist Winteranfang (10:20 Uhr MEZ)."_qs}));
    const QStringList mond = zeilen(AnzeigeMondphasen);
    // Lines follow call order, not date order: the January full moon from the first call precedes
    // the December new moon.
    ASSERT_EQ(mond.size(), 2);
    EXPECT_TRUE(mond[0].startsWith(u"13.01.2025 ist Vollmond ("_qs)) << mond[0].toStdString();
    EXPECT_TRUE(mond[1].startsWith(u"30.12.2024 ist Neumond (23:27"_qs)) << mond[1].toStdString();
}

// A display run of the year view with every computed day switched on, in summer time.
TEST(BerechneteTageImLauf, YearViewWithAllComputedDays)
{
    TestHost host;
    // The zone here comes from TestHost's fields: 120 minutes with its summer flag, so every timed
    // line ends in MESZ.
    host.utcOffsetMinuten = 120;
    host.sommerzeitAb = true;
    FesteUhr uhr(QDateTime(QDate(2024, 7, 1), QTime(9, 0)));
    QtDateischreiber schreiber;
    Auswertung a(host, uhr, schreiber);
    Optionen& o = a.optionen;
    o.blockanzeige[AnzeigeOstern] = o.blockanzeige[AnzeigeAdvent] = o.blockanzeige[AnzeigeFeiertage] = true;
    o.C_MItem_Neumond = o.C_MItem_ZunHalbmond = o.C_MItem_Vollmond = o.C_MItem_AbnHalbmond = true;
    o.C_MItem_Uhrzeit = o.blockanzeige[AnzeigeJahreszeiten] = o.blockanzeige[AnzeigeBiorhythmus] = true;
    // The birth date lies inside 2024, so days before it get the non-existence text and the
    // biorhythm block has a line for each of the 366 days.
    o.V_IN_Geburtsdatum = tagAusJMT(2024, 6, 21);
    a.V_IN_Auswertungsdatum = tagAusJMT(2024, 7, 1);
    a.ansicht = AnsichtJahr;
    // The output is read back from the host after the run rather than from V_RD_Vetlonliste.
    a.P_Auswertung();

    Anzeigetabelle<int> bloecke{};
    QStringList texte;
    for (const V_RD_VetlonM& r : host.letzteAusgabe()) {
        ++bloecke[r.block];
        texte << r.text;
        if (r.block == AnzeigeMondphasen || r.block == AnzeigeJahreszeiten) {
            EXPECT_TRUE(r.text.endsWith(u" Uhr MESZ).")) << r.text.toStdString();
        }
    }
    EXPECT_EQ(bloecke[AnzeigeOstern], 12);
    EXPECT_EQ(bloecke[AnzeigeAdvent], 10);
    EXPECT_EQ(bloecke[AnzeigeFeiertage], 14);
    EXPECT_EQ(bloecke[AnzeigeMondphasen], 50);
    EXPECT_EQ(bloecke[AnzeigeJahreszeiten], 4);
    EXPECT_EQ(bloecke[AnzeigeBiorhythmus], 366);
    EXPECT_TRUE(texte.contains(u"21.06.2024 - Biorhythmus: k=0, e=0, g=0, M=0, A=0"_qs));
    EXPECT_TRUE(texte.contains(u"01.07.2024 - Biorhythmus: k=40, e=78, g=95, M=71, A=10"_qs));
    EXPECT_TRUE(texte.contains(u"20.06.2024 - Biorhythmus: Ist vor der Geburt nicht existent."_qs));
    EXPECT_TRUE(texte.contains(u"20.06.2024 war Sommeranfang (22:51 Uhr MESZ)."_qs));
    EXPECT_TRUE(texte.contains(u"09.05.2024 war Christi Himmelfahrt (Vatertag)."_qs));
}
