/*
 * Checks hauptLayout, which turns a HauptLayoutEingabe of client size, bar sizes and visibility
 * flags into one rectangle per region, and sichtbareZeilen. A table-driven test starts each row
 * from a fixed base case, lets a lambda change one input, and compares every region against the
 * listed rectangles. A second test checks how the buttons share the width of the button bar, and a
 * third checks the count of visible lines and its zero cases.
 */
#include <gtest/gtest.h>

#include "mainwindow/haupt.h"

namespace vetlon {
namespace {

// Base case: a 720 by 460 client area, a 30-pixel tool bar, a 100-pixel picture bar, no chart, a
// visible 250 by 190 calendar with a 100 by 24 calendar bar, and four buttons in a 41-pixel bar.
HauptLayoutEingabe basis()
{
    HauptLayoutEingabe e;
    e.clientBreite = 720;
    e.clientHoehe = 460;
    e.symbolleisteSichtbar = true;
    e.symbolleisteHoehe = 30;
    e.bildleisteHoehe = 100;
    e.biorhythmusHoehe = 0;
    e.kalenderSichtbar = true;
    e.kalender = QSize(250, 190);
    e.kalenderleiste = QSize(100, 24);
    e.kalenderleisteLinks = 5;
    e.schaltflaechenHoehe = 41;
    e.schaltflaechen = 4;
    return e;
}

struct LayoutFall {
    const char* name;
    std::function<void(HauptLayoutEingabe&)> aendern;
    // Expected rectangles per region; the tool bar is left out because every row expects it at 0,
    // 0, 720, 30.
    QRect bildleiste, biorhythmus, kalender, kalenderleiste, reiter, schaltflaechenleiste;
};

TEST(HauptLayout, Tabelle)
{
    // In the base row the calendar bar is centred under the calendar at (250 - 100) / 2 = 75 and
    // sits at 30 + 190 + 1 = 221, while the tabs run from 130 down to the button bar at 460 - 41 =
    // 419, a height of 289.
    const LayoutFall faelle[] = {
        {"picture bar only: tabs beside the calendar", [](HauptLayoutEingabe&) {}, QRect(250, 30, 470, 100),
         QRect(250, 130, 470, 0), QRect(0, 30, 250, 190), QRect(75, 221, 100, 24), QRect(250, 130, 470, 289),
         QRect(0, 419, 720, 41)},
        {"picture bar and chart: tabs below both, full width",
         [](HauptLayoutEingabe& e) { e.biorhythmusHoehe = 101; }, QRect(250, 30, 470, 100), QRect(250, 130, 470, 101),
         QRect(0, 30, 250, 190), QRect(75, 221, 100, 24), QRect(0, 231, 720, 188), QRect(0, 419, 720, 41)},
        {"chart only: tabs beside the calendar",
         [](HauptLayoutEingabe& e) {
             e.bildleisteHoehe = 0;
             e.biorhythmusHoehe = 101;
         },
         QRect(250, 30, 470, 0), QRect(250, 30, 470, 101), QRect(0, 30, 250, 190), QRect(75, 221, 100, 24),
         QRect(250, 131, 470, 288), QRect(0, 419, 720, 41)},
        {"tool bar hidden: everything moves up, calendar bar keeps its left",
         [](HauptLayoutEingabe& e) { e.symbolleisteSichtbar = false; }, QRect(250, 0, 470, 100),
         QRect(250, 100, 470, 0), QRect(0, 0, 250, 190), QRect(5, 191, 100, 24), QRect(250, 100, 470, 319),
         QRect(0, 419, 720, 41)},
        {"calendar hidden: full width", [](HauptLayoutEingabe& e) { e.kalenderSichtbar = false; },
         QRect(0, 30, 720, 100), QRect(0, 130, 720, 0), QRect(0, 30, 250, 190), QRect(75, 221, 100, 24),
         QRect(0, 130, 720, 289), QRect(0, 419, 720, 41)},
        {"button box hidden", [](HauptLayoutEingabe& e) { e.schaltflaechenHoehe = 0; }, QRect(250, 30, 470, 100),
         QRect(250, 130, 470, 0), QRect(0, 30, 250, 190), QRect(75, 221, 100, 24), QRect(250, 130, 470, 330),
         QRect(0, 460, 720, 0)},
        {"calendar bar wider than the calendar: centring truncates toward zero",
         [](HauptLayoutEingabe& e) { e.kalender = QSize(91, 190); }, QRect(91, 30, 629, 100), QRect(91, 130, 629, 0),
         QRect(0, 30, 91, 190), QRect(-4, 221, 100, 24), QRect(91, 130, 629, 289), QRect(0, 419, 720, 41)},
    };
    // SCOPED_TRACE adds the row's name to any failure, since every row runs through the same
    // EXPECT lines.
    for (const LayoutFall& f : faelle) {
        SCOPED_TRACE(f.name);
        HauptLayoutEingabe e = basis();
        // The lambda changes only its own inputs on a fresh copy of the base case, so rows never
        // affect each other.
        f.aendern(e);
        const HauptLayout l = hauptLayout(e);
        EXPECT_EQ(l.symbolleiste, QRect(0, 0, 720, 30));
        EXPECT_EQ(l.bildleiste, f.bildleiste);
        EXPECT_EQ(l.biorhythmus, f.biorhythmus);
        EXPECT_EQ(l.kalender, f.kalender);
        EXPECT_EQ(l.kalenderleiste, f.kalenderleiste);
        EXPECT_EQ(l.reiter, f.reiter);
        EXPECT_EQ(l.schaltflaechenleiste, f.schaltflaechenleiste);
    }
}

TEST(HauptLayout, SchaltflaechenGleichmaessigVerteilt)
{
    struct Fall {
        int breite, anzahl;
        QVector<int> links;
        int knopfbreite;
    } faelle[] = {
        {720, 4, {8, 186, 364, 542}, 170},  // (720 - 32 - 8) / 4
        {700, 3, {8, 238, 468}, 222},       // 668 / 3 truncated
        {410, 1, {8}, 394},
    };
    // The expected widths fit (width - 8 * (count + 1)) / count with lefts stepping by width plus
    // 8: for 720 and four buttons 680 / 4 = 170, giving 8, 186, 364 and 542; every button is 10
    // down and 25 high.
    for (const Fall& f : faelle) {
        HauptLayoutEingabe e = basis();
        e.clientBreite = f.breite;
        e.schaltflaechen = f.anzahl;
        const HauptLayout l = hauptLayout(e);
        ASSERT_EQ(l.schaltflaechen.size(), f.anzahl);
        for (int i = 0; i < f.anzahl; ++i)
            EXPECT_EQ(l.schaltflaechen[i], QRect(f.links[i], 10, f.knopfbreite, 25)) << f.breite << " " << i;
    }
}

TEST(HauptLayout, SichtbareZeilen)
{
    // 100 / 13 truncates to 7 lines; a height below one line or of zero gives 0, and a line height
    // of 0 also gives 0 instead of dividing by zero.
    EXPECT_EQ(sichtbareZeilen(100, 13), 7);
    EXPECT_EQ(sichtbareZeilen(12, 13), 0);
    EXPECT_EQ(sichtbareZeilen(0, 13), 0);
    EXPECT_EQ(sichtbareZeilen(100, 0), 0);
}

} // namespace
} // namespace vetlon
