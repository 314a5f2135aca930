// The layout options of the View menu: what a command does to the window is what a start with
// the stored option does.
#include <QAction>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "platform/textdatei.h"
#include "support/fenstertest.h"

namespace vetlon {
namespace {

// What the layout options show of the window.
struct Ansichtszustand {
    bool umbruch;
    Qt::ScrollBarPolicy senkrecht, waagerecht;
    bool kalender, kalenderleiste, symbolleiste;
    int schaltflaechen, bildleiste, biorhythmogramm;
    bool bildGestreckt, biorhythmogrammGestreckt;
    QStringList reiter;
    // The defaulted comparison (C++20) covers every field, step-tab names included, so one
    // EXPECT_EQ checks all layout options at once; operator<< below prints both sides when it
    // fails.
    bool operator==(const Ansichtszustand&) const = default;
};

// Reads the state from the widgets themselves rather than from menu check marks, so it captures
// what a user sees: shown or hidden via isHidden, the bars via their maximum heights.
Ansichtszustand zustand(const TC_FORM_Haupt& h)
{
    QStringList reiter;
    for (int i = 0; i < h.C_TC_Vetlonansicht->count(); ++i)
        reiter << h.C_TC_Vetlonansicht->tabText(i);
    // The view tabs carry the evaluation date; the step tabs are what the option adds.
    return {h.C_RE_VetlonAnzeige->zeilenumbruch(),
            h.C_RE_VetlonAnzeige->verticalScrollBarPolicy(),
            h.C_RE_VetlonAnzeige->horizontalScrollBarPolicy(),
            !h.C_MCal_Kalender->isHidden(),
            !h.C_TBa_Kalender->isHidden(),
            !h.C_TBa_Vetlon->isHidden(),
            h.C_GRBX_PSBT->maximumHeight(),
            h.C_Bild_Bildleiste->maximumHeight(),
            h.C_Bild_Biorhythmogramm->maximumHeight(),
            h.C_Bild_Bildleiste->hasScaledContents(),
            h.C_Bild_Biorhythmogramm->hasScaledContents(),
            reiter.mid(kAnsichten)};
}

std::ostream& operator<<(std::ostream& o, const Ansichtszustand& z)
{
    // Scroll bar policies print as their integer values; the step-tab names are joined with
    // spaces.
    return o << "umbruch " << z.umbruch << ", Rollbalken " << z.senkrecht << "/" << z.waagerecht << ", Kalender "
             << z.kalender << "/" << z.kalenderleiste << ", Symbolleiste " << z.symbolleiste << ", Höhen "
             << z.schaltflaechen << "/" << z.bildleiste << "/" << z.biorhythmogramm << ", gestreckt "
             << z.bildGestreckt << "/" << z.biorhythmogrammGestreckt << ", Schrittreiter "
             << z.reiter.join(u' ').toStdString();
}

class HauptAnsichtsoptionen : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        // Every test starts from a settings file that holds only the update option, switched off,
        // so all layout options begin at their defaults.
        ASSERT_TRUE(textdateiAnlegen(ordner.filePath("vetlon.ini"), {"[Extras]", "C_MItem_AutoUpdate=0"}).ok);
    }

    // The window after a command, and a window started anew on the settings the command stored,
    // show the same.
    void wieNachNeustart(std::unique_ptr<TC_FORM_Haupt>& h, const char* befehl)
    {
        QCoreApplication::processEvents();
        const Ansichtszustand nachBefehl = zustand(*h);
        // The old window is destroyed before the new one is made, and h then holds the new one, so
        // the caller goes on with a window that has been through the restart.
        h.reset();
        h = gezeigtesFenster();
        EXPECT_EQ(zustand(*h), nachBefehl) << befehl;
    }
};

TEST_F(HauptAnsichtsoptionen, ZeilenumbruchPerTasteZeigtDieRollbalkenWieNachDemNeustart)
{
    auto h = gezeigtesFenster();
    ASSERT_FALSE(h->C_MItem_Zeilenumbruch->isChecked());
    // Both bars without wrapping, only the vertical one while lines wrap.
    for (const bool umbruch : {true, false}) {
        // The restart may have replaced the window, so it is activated again before each key press
        // to receive Ctrl+R.
        h->activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(h.get(), Qt::Key_R, Qt::ControlModifier);
        ASSERT_EQ(h->C_MItem_Zeilenumbruch->isChecked(), umbruch);
        EXPECT_EQ(h->C_RE_VetlonAnzeige->zeilenumbruch(), umbruch);
        EXPECT_NE(h->C_RE_VetlonAnzeige->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The horizontal bar is forced off exactly while lines wrap; the vertical one is never
        // forced off.
        EXPECT_EQ(h->C_RE_VetlonAnzeige->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff, umbruch);
        wieNachNeustart(h, umbruch ? "Zeilenumbruch an" : "Zeilenumbruch aus");
    }
}

TEST_F(HauptAnsichtsoptionen, JederLeistenbefehlWirktWieDieGespeicherteOption)
{
    auto h = gezeigtesFenster();
    const Ansichtszustand vorgabe = zustand(*h);
    EXPECT_TRUE(vorgabe.kalender && vorgabe.kalenderleiste && vorgabe.symbolleiste);
    // Default maximum heights: 41 for the button bar, 100 for the picture bar, 0 for the biorhythm
    // picture; no step tabs beyond the view tabs.
    EXPECT_EQ(vorgabe.schaltflaechen, 41);
    EXPECT_EQ(vorgabe.bildleiste, 100);
    EXPECT_EQ(vorgabe.biorhythmogramm, 0);
    EXPECT_TRUE(vorgabe.reiter.isEmpty());

    // Each switched off (or on) and back, every state checked against a new start.
    const std::pair<const char*, QAction* TC_FORM_Haupt::*> befehle[] = {
        {"C_MItem_Kalender", &TC_FORM_Haupt::C_MItem_Kalender},
        {"C_MItem_Schaltflaechenleiste", &TC_FORM_Haupt::C_MItem_Schaltflaechenleiste},
        {"C_MItem_Symbolleiste", &TC_FORM_Haupt::C_MItem_Symbolleiste},
        {"C_MItem_zusReiter", &TC_FORM_Haupt::C_MItem_zusReiter},
        {"C_MItem_Bildleiste", &TC_FORM_Haupt::C_MItem_Bildleiste},
        {"C_MItem_Bild_strecken", &TC_FORM_Haupt::C_MItem_Bild_strecken},
        {"C_MItem_Biorhythmogramm_strecken", &TC_FORM_Haupt::C_MItem_Biorhythmogramm_strecken},
    };
    for (const auto& [name, punkt] : befehle) {
        // Two triggers per command: the first flips it and the second restores it, each checked
        // against a restart, so every command ends where it began.
        for (int mal = 0; mal < 2; ++mal) {
            // punkt is a pointer to member, applied to whatever window h holds now, which changes
            // with each restart.
            const bool vorher = ((*h).*punkt)->isChecked();
            ((*h).*punkt)->trigger();
            ASSERT_NE(((*h).*punkt)->isChecked(), vorher) << name;
            wieNachNeustart(h, name);
        }
    }
    // After fourteen restarts every option is back at its default, so the last window must show
    // what the first did.
    EXPECT_EQ(zustand(*h), vorgabe);
}

TEST_F(HauptAnsichtsoptionen, StartMitGespeichertenOptionen)
{
    ASSERT_TRUE(textdateiAnlegen(ordner.filePath("vetlon.ini"),
                                   {"[Anzeige]", "C_MItem_Zeilenumbruch=1", "C_MItem_Kalender=0",
                                    "C_MItem_Schaltflaechenleiste=0", "C_MItem_Bild_strecken=0", "C_MItem_zusReiter=1",
                                    "[Extras]", "C_MItem_AutoUpdate=0"})
                    .ok);
    auto h = gezeigtesFenster();
    const Ansichtszustand z = zustand(*h);
    EXPECT_TRUE(z.umbruch);
    EXPECT_EQ(z.waagerecht, Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(z.kalender || z.kalenderleiste);
    EXPECT_EQ(z.schaltflaechen, 0);
    // The picture bar keeps its height of 100 when only stretching is off.
    EXPECT_EQ(z.bildleiste, 100);
    EXPECT_FALSE(z.bildGestreckt);
    // The two step tabs follow the view tabs, which zustand already cut away.
    EXPECT_EQ(z.reiter, (QStringList{"&<-", "-&>"}));
}

} // namespace
} // namespace vetlon
