// Fitting an outer frame into a work area that need not start at 0,0; a window that keeps the
// bounds the program asked for last; placements made again with the real frame.
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/gui/fensterrahmen.h"

namespace vetlon {
namespace {

TEST(Fensterrahmen, Einpassen)
{
    struct Fall {
        const char* name;
        QRect bereich, rahmen, erwartet;
    } faelle[] = {
        {"inside", {0, 0, 1280, 1000}, {20, 10, 720, 520}, {20, 10, 720, 520}},
        {"above", {0, 0, 1280, 1000}, {20, -50, 720, 520}, {20, 0, 720, 520}},
        {"left of it", {0, 0, 1280, 1000}, {-30, 10, 720, 520}, {0, 10, 720, 520}},
        {"reaches below", {0, 0, 1280, 1000}, {20, 700, 720, 520}, {20, 480, 720, 520}},
        {"reaches right", {0, 0, 1280, 1000}, {900, 10, 720, 520}, {560, 10, 720, 520}},
        {"taller", {0, 0, 1280, 1000}, {0, 100, 720, 1200}, {0, 0, 720, 1000}},
        {"wider", {0, 0, 1280, 1000}, {100, 0, 1500, 500}, {0, 0, 1280, 500}},
        // below a top panel: its bottom edge is the limit, not its height
        {"panel, reaches below", {0, 30, 1280, 970}, {20, 700, 720, 520}, {20, 480, 720, 520}},
        {"panel, above", {0, 30, 1280, 970}, {-5, -5, 720, 520}, {0, 30, 720, 520}},
        {"panel, taller", {0, 30, 1280, 970}, {0, 0, 720, 1200}, {0, 30, 720, 970}},
        // a second screen to the right
        {"second screen", {1920, 0, 1280, 1024}, {2000, 100, 720, 520}, {2000, 100, 720, 520}},
        {"second screen, reaches right", {1920, 0, 1280, 1024}, {3000, 100, 720, 520}, {2480, 100, 720, 520}},
        {"second screen, left of it", {1920, 0, 1280, 1024}, {1500, 100, 720, 520}, {1920, 100, 720, 520}},
        {"near the integer limits", {0, 0, 1280, 1000}, {2147482000, 0, 1000, 1}, {280, 0, 1000, 1}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(einpassen(f.rahmen, f.bereich), f.erwartet) << f.name;
}

// Under load the window manager may answer an earlier request after the last one, or drop a
// request made while it takes the window on; the window system then holds earlier bounds. The
// program asks once more. Bounds it never asked for (the user's) stay.
TEST(Fensterrahmen, SpaeteAntwortDesFenstermanagersWirdNachgeholt)
{
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect erster(bereich.topLeft() + QPoint(40, 30), QSize(500, 400));
    const QRect letzter(bereich.topLeft() + QPoint(60, 50), QSize(460, 360));
    struct Fall {
        const char* name;
        QRect antwort;  // client bounds the window system reports after the last request
        bool nachgeholt;
    };
    // A framed window of the program, so that both requests are made with the real margins.
    QWidget anderes;
    anderes.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anderes));
    const QMargins r = anderes.windowHandle()->frameMargins();
    const Fall faelle[] = {
        {"size and place of the first request", erster.marginsRemoved(r), true},
        {"the first request's size at the last place", QRect(letzter.marginsRemoved(r).topLeft(), erster.marginsRemoved(r).size()), true},
        {"a size never asked for", QRect(letzter.marginsRemoved(r).topLeft(), QSize(300, 200)), false},
    };
    for (const Fall& f : faelle) {
        QWidget w;
        aussenrahmenSetzen(w, erster);
        aussenrahmenSetzen(w, letzter);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w)) << f.name;
        QTest::qWait(50);
        const QRect gesetzt = w.windowHandle()->geometry();
        ASSERT_EQ(gesetzt, letzter.marginsRemoved(r)) << f.name;
        w.windowHandle()->setGeometry(f.antwort);
        QTest::qWait(100);
        EXPECT_EQ(w.windowHandle()->geometry(), f.nachgeholt ? gesetzt : f.antwort) << f.name;
        EXPECT_EQ(w.geometry(), w.windowHandle()->geometry()) << f.name;
    }
}

// A placement made before the frame is known is made again once it is: callbacks under other
// keys all run, one under the key of a waiting one replaces it, each runs once, and one left
// with the real frame already known has nothing to make again.
TEST(Fensterrahmen, NachEchtemRahmenBehaeltUndErsetztNachSchluessel)
{
    QWidget w;
    w.resize(300, 200);
    QStringList gelaufen;
    const auto merken = [&](const char* name) { return [&gelaufen, name] { gelaufen << QString::fromLatin1(name); }; };
    ASSERT_EQ(rahmenraender(w), QMargins()) << "no framed window to guess from";
    nachEchtemRahmen(w, QStringLiteral("platz"), merken("erster Platz"));
    nachEchtemRahmen(w, QStringLiteral("groesse"), merken("Groesse"));
    nachEchtemRahmen(w, QStringLiteral("platz"), merken("zweiter Platz"));
    EXPECT_EQ(gelaufen.join(u'|').toStdString(), "");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_NE(rahmenraender(w), QMargins());
    QTest::qWait(50);
    EXPECT_EQ(gelaufen.join(u'|').toStdString(), "Groesse|zweiter Platz");

    gelaufen.clear();
    nachEchtemRahmen(w, QStringLiteral("platz"), merken("mit echtem Rahmen"));
    w.move(w.pos() + QPoint(10, 10));
    QTest::qWait(50);
    EXPECT_EQ(gelaufen.join(u'|').toStdString(), "");
}

} // namespace
} // namespace vetlon
