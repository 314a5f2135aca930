/*
 * Drives the alarm-clock dialog TC_FORM_Wecker inside the reminder test environment and checks its
 * title, fields, questions and what it stores. The fixture builds the dialog on the shared engine
 * e and host window h. dialog() creates a fresh one, registers it in e->C_FORM_Wecker and shows it
 * without modality. scharf() arms an alarm and writes the Wecker section, so a dialog opened
 * afterwards reads it. Message boxes are scripted through meldungen.antworten and recorded in
 * meldungen.boxen, so each OK click can be traced to the question asked and the answer given.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include "reminders/wecker.h"
#include "erinnerungen_testumgebung.h"

namespace vetlon {
namespace {

class WeckerTest : public ErinnerungenTest {
protected:
    // The dialog was built on *e and h, so it is destroyed here, before the base teardown runs.
    void TearDown() override
    {
        d.reset();
        ErinnerungenTest::TearDown();
    }
    TC_FORM_Wecker& dialog()
    {
        // Assigning destroys any dialog from an earlier call, so at most one exists at a time and
        // a reference returned earlier must not be used after the next call.
        d = std::make_unique<TC_FORM_Wecker>(*e, h.get());
        // Registered in the engine the same way the menu item registers its modal dialog, which
        // MenuepunktOeffnetModalUndRaeumtAuf checks.
        e->C_FORM_Wecker = d.get();
        d->show();
        return *d;
    }
    void scharf(int minute, const QString& nachricht)
    {
        h->V_BL_Weckerzustand = true;
        h->V_WD_Weckzeit = minute;
        h->einstellungen.werte.V_ST_Wecknachricht = nachricht;
        // Writing the section is what a later dialog reads; the in-memory flag alone does not
        // reach it.
        h->P_WriteIni(nullptr, nullptr, QStringLiteral("Wecker"));
    }
    std::unique_ptr<TC_FORM_Wecker> d;
};

TEST_F(WeckerTest, OeffnenLiestDenGespeichertenZustand)
{
    // Without a stored alarm the dialog shows the defaults: 5 minutes from the fixture clock at
    // 10:00 gives 10:05, and the Aktivieren choice is preselected.
    TC_FORM_Wecker& w = dialog();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Wecker - deaktiviert"));
    EXPECT_EQ(w.C_EDTX_Nachricht->text(), QStringLiteral("Erinnerung."));
    EXPECT_EQ(w.C_CMBX_WeckenIn->currentText(), QStringLiteral("5"));
    EXPECT_EQ(w.C_DTP_Weckzeit->time(), QTime(10, 5));
    EXPECT_TRUE(w.C_RDBT_Aktivieren->isChecked());
    EXPECT_TRUE(w.C_LB_Uhrzeit->text().contains(QStringLiteral("10:00:00")));
    // Closed before arming, so the next dialog reads the new file.
    d.reset();

    // 7 * 60 + 30 = 450 minutes after midnight, shown as 07:30.
    scharf(7 * 60 + 30, QStringLiteral("Aufstehen"));
    h->V_BL_Weckerzustand = false;   // the dialog goes by the file
    TC_FORM_Wecker& v = dialog();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Wecker - aktiviert"));
    EXPECT_EQ(v.C_EDTX_Nachricht->text(), QStringLiteral("Aufstehen"));
    EXPECT_EQ(v.C_DTP_Weckzeit->time(), QTime(7, 30));
}

TEST_F(WeckerTest, WeckenInStelltDieZeit)
{
    // Each entry is typed in turn. A valid count moves the time from the clock's 10:00, so 1439
    // gives 09:59 the next day. An out-of-range or non-numeric entry keeps the previous time and
    // shows one message, and an empty entry changes nothing silently.
    struct Fall {
        const char* eingabe;
        QTime zeit;
        const char* meldung;
    } faelle[] = {
        {"0", QTime(10, 0), ""},
        {"90", QTime(11, 30), ""},
        {"1439", QTime(9, 59), ""},
        {"1440", QTime(9, 59), "Bitte geben sie mindestens 0 und maximal 1439 Minuten vor !"},
        {"x1", QTime(9, 59), "Die eingegebene Zahl \"x1\" ist keine (gültige) ganze Zahl.\r\rBitte korrigieren sie die Zahl !"},
        {"", QTime(9, 59), ""},
    };
    TC_FORM_Wecker& w = dialog();
    for (const Fall& f : faelle) {
        meldungen.boxen.clear();
        // Setting the edit text runs the check on every change; no OK click is needed.
        w.C_CMBX_WeckenIn->setEditText(QString::fromUtf8(f.eingabe));
        EXPECT_EQ(w.C_DTP_Weckzeit->time(), f.zeit) << f.eingabe;
        EXPECT_EQ(boxen(), f.meldung) << f.eingabe;
    }
    // Only the last valid count is kept; the rejected and empty entries after it did not replace
    // it.
    EXPECT_EQ(h->einstellungen.werte.V_ST_WeckenIn, QStringLiteral("1439"));
}

TEST_F(WeckerTest, AktivierenUndZwoelfStundenFrage)
{
    // jetzt and weckzeit are minutes after midnight. At 600 (10:00), 1321 lies 12 h 1 min ahead
    // and 599 lies 23 h 59 min ahead, so both ask. From 1320 (22:00), 480 comes 10 hours later and
    // does not ask.
    struct Fall {
        int jetzt, weckzeit;
        bool frage;
    } faelle[] = {
        {600, 660, false},
        {600, 1320, false},          // 12 hours ahead exactly
        {600, 1321, true},           // more than 12 hours ahead
        {600, 599, true},            // just passed
        {1320, 480, false},          // more than 12 hours back: tomorrow
    };
    for (const Fall& f : faelle) {
        zeit(f.jetzt / 60, f.jetzt % 60);
        // Each case starts disarmed in memory and in the file, so every dialog opens in the same
        // state.
        h->V_BL_Weckerzustand = false;
        h->P_WriteIni(nullptr, nullptr, QStringLiteral("Wecker"));
        TC_FORM_Wecker& w = dialog();
        w.C_DTP_Weckzeit->setTime(QTime(f.weckzeit / 60, f.weckzeit % 60));
        meldungen.boxen.clear();
        // No to the question keeps the dialog open and the alarm unarmed; when no question comes,
        // the answer goes unused.
        meldungen.antworten = {IDNO};
        const bool zu = w.C_PSBT_OkClick();
        EXPECT_EQ(!meldungen.boxen.isEmpty(), f.frage) << f.weckzeit;
        EXPECT_EQ(zu, !f.frage) << f.weckzeit;
        EXPECT_EQ(h->V_BL_Weckerzustand, !f.frage) << f.weckzeit;
    }
    // The last case leaves 480 as the armed time, which is also shown in the window title and
    // stored in the file.
    EXPECT_EQ(h->V_WD_Weckzeit, 480);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Vetlon (Weckzeit 08:00 Uhr)"));
    EXPECT_TRUE(ini().contains(QStringLiteral("Weckzeit=480")));
}

TEST_F(WeckerTest, BereitsAktivMitErinnerungBeantwortet)
{
    scharf(420, QStringLiteral("Aufstehen"));
    TC_FORM_Wecker& w = dialog();
    w.C_DTP_Weckzeit->setTime(QTime(11, 0));
    w.C_EDTX_Nachricht->setText(QStringLiteral("Tee"));
    meldungen.antworten = {IDNO};
    // The first No keeps the dialog open; the question offers three buttons.
    EXPECT_FALSE(w.C_PSBT_OkClick());
    EXPECT_EQ(meldungen.boxen.last().knoepfe, Knoepfe::JaNeinOk);
    meldungen.antworten = {IDOK};  // "&Erinnerung"
    // The reminder button leaves the armed alarm as it was and adds one reminder at 11:00 (660
    // minutes) with the new message instead.
    EXPECT_TRUE(w.C_PSBT_OkClick());
    EXPECT_TRUE(h->V_BL_Weckerzustand);
    EXPECT_EQ(h->V_WD_Weckzeit, 420);
    EXPECT_EQ(h->einstellungen.werte.V_ST_Wecknachricht, QStringLiteral("Aufstehen"));
    ASSERT_EQ(e->V_RD_Erinnerungen.anzahl(), 1);
    EXPECT_EQ(e->V_RD_Erinnerungen.zeit[0], 660);
    EXPECT_EQ(e->V_RD_Erinnerungen.meldung[0], QStringLiteral("Tee"));
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Vetlon (Weckzeit 07:00 Uhr)"));
}

TEST_F(WeckerTest, EscBeiBereitsAktivLaesstDenDialogOffenUndAllesWieEsWar)
{
    scharf(420, QStringLiteral("Aufstehen"));
    bool offen = false;
    // The menu item runs the dialog modally and blocks, so these steps run from a zero-delay timer
    // inside that dialog's event loop.
    QTimer::singleShot(0, h.get(), [&] {
        TC_FORM_Wecker* w = e->C_FORM_Wecker;
        if (!w)
            return;
        w->C_DTP_Weckzeit->setTime(QTime(11, 0));
        w->C_EDTX_Nachricht->setText(QStringLiteral("Tee"));
        meldungen.antworten = {IDCANCEL};  // Esc or the close box of the question
        w->C_PSBT_Ok->click();
        // Read before reject closes the dialog, so offen tells whether the cancelled question left
        // it open.
        offen = w->isVisible();
        w->reject();
    });
    h->C_MItem_Wecker->trigger();
    EXPECT_TRUE(offen);
    EXPECT_TRUE(meldungen.boxen.last().text.contains(QStringLiteral("Der Wecker ist bereits aktiv")));
    EXPECT_TRUE(h->V_BL_Weckerzustand);
    EXPECT_EQ(h->V_WD_Weckzeit, 420);
    EXPECT_EQ(h->einstellungen.werte.V_ST_Wecknachricht, QStringLiteral("Aufstehen"));
    EXPECT_EQ(e->V_RD_Erinnerungen.anzahl(), 0);
}

TEST_F(WeckerTest, DeaktivierenUndErinnerung)
{
    scharf(420, QStringLiteral("Aufstehen"));
    TC_FORM_Wecker& w = dialog();
    // With the reminder choice the armed alarm stays and a reminder is added at 10:30, 630
    // minutes.
    w.C_RDBT_Erinnerung->setChecked(true);
    w.C_DTP_Weckzeit->setTime(QTime(10, 30));
    EXPECT_TRUE(w.C_PSBT_OkClick());
    EXPECT_TRUE(h->V_BL_Weckerzustand);
    EXPECT_EQ(e->V_RD_Erinnerungen.zeit.value(0), 630);

    // A second dialog replaces the first; disarming asks no question.
    TC_FORM_Wecker& v = dialog();
    v.C_RDBT_Deaktivieren->setChecked(true);
    EXPECT_TRUE(v.C_PSBT_OkClick());
    EXPECT_TRUE(meldungen.boxen.isEmpty());
    EXPECT_FALSE(h->V_BL_Weckerzustand);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Vetlon"));
    EXPECT_TRUE(ini().contains(QStringLiteral("Weckerzustand=0")));
}

TEST_F(WeckerTest, TickBeiOffenemDialog)
{
    scharf(601, QStringLiteral("Aufstehen"));
    TC_FORM_Wecker& w = dialog();
    // The last seen minute is 600, so the tick to 10:01 crosses the armed minute 601 and fires the
    // alarm while the dialog is open.
    gesehen(600);
    tick(10, 1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Wecker - deaktiviert"));
    EXPECT_TRUE(w.C_LB_Uhrzeit->text().contains(QStringLiteral("10:01:00")));
    EXPECT_EQ(alarme(), "> > Vetlon - Wecker < < | Aufstehen");
}

TEST_F(WeckerTest, MenuepunktOeffnetModalUndRaeumtAuf)
{
    bool gesehen = false;
    QTimer::singleShot(0, h.get(), [&] {
        // Checked while the modal dialog from the menu is still running; reject then ends that
        // run.
        gesehen = e->C_FORM_Wecker && e->C_FORM_Wecker->isVisible() && e->C_FORM_Wecker->isModal();
        if (e->C_FORM_Wecker)
            e->C_FORM_Wecker->reject();
    });
    h->C_MItem_Wecker->trigger();
    EXPECT_TRUE(gesehen);
    // After the modal run the engine's guarded pointer is cleared again.
    EXPECT_TRUE(e->C_FORM_Wecker.isNull());
    EXPECT_FALSE(h->V_BL_Weckerzustand);
}

} // namespace
} // namespace vetlon
