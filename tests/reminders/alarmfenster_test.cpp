/*
 * Tests the alarm window that an appointment, a reminder or the alarm clock opens. Two free
 * functions are checked against tables: `alarmPlatzierung` places a window in a work area, and
 * `ersteInternetadresse` finds the address in a text. The `AlarmfensterTest` fixture builds on
 * `ErinnerungenTest`, whose `e` raises the windows and whose `h` holds the options, settings and
 * alarm clock state. The tests answer message boxes through `meldungen.antworten`, read what was
 * shown through `boxen()` or `alarme()`, and inspect reminder slots, ini contents and opened
 * addresses.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "erinnerungen_testumgebung.h"

namespace vetlon {
namespace {

// ---- placement -------------------------------------------------------------------------------------

TEST(AlarmPlatzierung, MitteZufallUndArbeitsbereich)
{
    // Each case is a work area, a window size, the two random offsets and the expected rectangle.
    // The window is centred and offset, then pushed back inside the area. In the fourth case the
    // left edge would be 100+(400-300)/2+98=248, but the area ends at 500, so it becomes
    // 500-300=200. The top would be 40+50+98=188 and becomes 340-200=140.
    struct Fall {
        QRect bereich;
        QSize groesse;
        int dx, dy;
        QRect ergebnis;
    } faelle[] = {
        {{0, 0, 1000, 800}, {300, 200}, 0, 0, {350, 300, 300, 200}},
        {{0, 0, 1000, 800}, {300, 200}, 98, 98, {448, 398, 300, 200}},
        // a task bar on the left and a panel at the top: the work area where it lies
        {{100, 40, 900, 760}, {300, 200}, 0, 0, {400, 320, 300, 200}},
        {{100, 40, 400, 300}, {300, 200}, 98, 98, {200, 140, 300, 200}},
        // pushed back inside at the right and bottom
        {{0, 0, 400, 300}, {300, 200}, 98, 98, {100, 100, 300, 200}},
        // larger than the work area: shrunk to it
        {{0, 0, 400, 300}, {500, 400}, 0, 0, {0, 0, 400, 300}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(alarmPlatzierung(f.bereich, f.groesse, f.dx, f.dy), f.ergebnis) << f.dx;
}

// ---- web address -----------------------------------------------------------------------------------

TEST(Internetadresse, ErsteFundstelle)
{
    // The second and third cases show that the scheme decides, not the position. An https address
    // wins over an earlier ftp one, and an http address wins over an earlier www one.
    struct Fall {
        const char* text;
        const char* adresse;
    } faelle[] = {
        {"Siehe HTTP://WWW.Beispiel.DE/Seite heute", "HTTP://WWW.Beispiel.DE/Seite"},
        {"ftp://a.b und https://c.d", "https://c.d"},                 // https before ftp
        {"www.x.de und http://y.de", "http://y.de"},                 // http before www
        {"am Ende www.ende.de", "www.ende.de"},
        {"keine Adresse", ""},
    };
    // The result is converted to std::string so that it compares with the expected C string, where
    // "" means no address found.
    for (const Fall& f : faelle)
        EXPECT_EQ(ersteInternetadresse(QString::fromUtf8(f.text)).toStdString(), f.adresse) << f.text;
}

// ---- the window ------------------------------------------------------------------------------------

class AlarmfensterTest : public ErinnerungenTest {
protected:
    // Raises an appointment alarm with the title "Alarmmeldung von Vetlon" and the colour
    // 0x00FF00, and returns its window.
    TC_FORM_Alarm* termin(const QString& text = QStringLiteral("Heute ist Zahnarzt"))
    {
        return e->alarmAusloesen(QStringLiteral("Alarmmeldung von Vetlon"), text, 0x00FF00);
    }
    // The alarm clock passes no colour (std::nullopt), so its text colour must come from the main
    // display, as the end of the next test checks.
    TC_FORM_Alarm* wecker(const QString& text = QStringLiteral("Aufstehen"))
    {
        return e->alarmAusloesen(QStringLiteral("> > Vetlon - Wecker < <"), text, std::nullopt);
    }
};

TEST_F(AlarmfensterTest, AussehenNachDenOptionen)
{
    // The saved "ErinnernIn" value becomes the preset text of the minutes box.
    h->einstellungen.werte.V_ST_ErinnernIn = QStringLiteral("15");
    h->C_MItem_Dialogfenster->setChecked(false);
    h->C_MItem_Mindestgroesse->setChecked(false);
    // With the three options off, the text keeps the application's default colour, although green
    // was passed.
    TC_FORM_Alarm* f = termin();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->C_CMBX_Erinnern->currentText(), QStringLiteral("15"));
    EXPECT_EQ(f->C_RE_Alarm->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_TRUE(f->C_RE_Alarm->font().bold());
    EXPECT_EQ(f->C_RE_Alarm->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
    // With the minimum size option off, the minimum is exactly what the controls need.
    EXPECT_EQ(f->minimumSize(), f->noetigeGroesse());  // never smaller than its controls
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);

    // With the options on, the window takes the display's font and the alarm's own colour, and it
    // drops the stay-on-top flag.
    h->C_MItem_Dialogfenster->setChecked(true);
    h->C_MItem_Mindestgroesse->setChecked(true);
    h->C_MItem_AlarmvordergrundDeaktiviert->setChecked(true);
    QFont schrift(QStringLiteral("DejaVu Serif"));
    schrift.setPointSize(14);
    h->C_RE_VetlonAnzeige->setFont(schrift);
    f = termin();
    EXPECT_EQ(f->C_RE_Alarm->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(f->C_RE_Alarm->palette().color(QPalette::Text), QColor(0, 255, 0));
    // With the option on, the minimum is at least 328x115, or larger when the controls need more.
    EXPECT_EQ(f->minimumSize(), QSize(328, 115).expandedTo(f->noetigeGroesse()));
    EXPECT_FALSE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    // The alarm clock has no colour of its own: it takes the display's.
    EXPECT_EQ(wecker()->C_RE_Alarm->palette().color(QPalette::Text),
              h->C_RE_VetlonAnzeige->palette().color(QPalette::Text));
}

// The frame is centred in the primary screen's available area and then moved by the desktop's
// random numbers. The first number goes to x and the second to y.
TEST_F(AlarmfensterTest, PlatzAusArbeitsbereichUndZufallDesDesktops)
{
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    // These numbers are read in order, as dx = 30 and dy = 98.
    desktop.zufallszahlen = {30, 98};
    TC_FORM_Alarm* f = termin();
    const QSize g = f->frameGeometry().size();
    EXPECT_EQ(f->frameGeometry().topLeft(),
              QPoint(a.left() + (a.width() - g.width()) / 2 + 30, a.top() + (a.height() - g.height()) / 2 + 98));
}

// Only whole numbers from 1 to 1439 are accepted. Out-of-range values get one message, and text
// that is not a number is quoted in another. In every case the click returns false, the window
// stays open and no reminder is stored.
TEST_F(AlarmfensterTest, UngueltigeMinutenWerdenAbgewiesen)
{
    struct Fall {
        const char* eingabe;
        const char* meldung;
    } faelle[] = {
        {"0", "Bitte geben sie mindestens 1 und maximal 1439 Minuten vor !"},
        {"1440", "Bitte geben sie mindestens 1 und maximal 1439 Minuten vor !"},
        {"-5", "Bitte geben sie mindestens 1 und maximal 1439 Minuten vor !"},
        {"zehn", "Die eingegebene Anzahl der Minuten \"zehn\" ist keine (gültige) ganze Zahl.\r\rBitte korrigieren sie "
                 "die Zahl !"},
    };
    TC_FORM_Alarm* f = termin();
    for (const Fall& fall : faelle) {
        // Clearing the boxes first means `boxen()` holds only this case's message.
        meldungen.boxen.clear();
        f->C_CMBX_Erinnern->setEditText(QString::fromUtf8(fall.eingabe));
        EXPECT_FALSE(f->C_PSBT_ErinnernClick());
        EXPECT_EQ(boxen(), fall.meldung);
        EXPECT_TRUE(f->isVisible());
    }
    EXPECT_EQ(e->V_RD_Erinnerungen.anzahl(), 0);
}

// Reminder times are minutes of the day and wrap past midnight. 23:57 is 1437, and 1437+5=1442
// becomes 2. 1437+1439=2876 becomes 1436, which is 23:56.
TEST_F(AlarmfensterTest, ErinnernUeberMitternachtUndMerken)
{
    zeit(23, 57);
    TC_FORM_Alarm* f = termin(QStringLiteral("Verpasst: Heute ist Zahnarzt"));
    f->C_CMBX_Erinnern->setEditText(QStringLiteral("5"));
    EXPECT_TRUE(f->C_PSBT_ErinnernClick());
    EXPECT_FALSE(f->isVisible());
    ASSERT_EQ(e->V_RD_Erinnerungen.anzahl(), 1);
    EXPECT_EQ(e->V_RD_Erinnerungen.zeit[0], 2);
    EXPECT_EQ(e->V_RD_Erinnerungen.meldung[0], QStringLiteral("Verpasst: Heute ist Zahnarzt"));
    EXPECT_FALSE(ini().contains(QStringLiteral("ErinnernIn")));   // unchanged, not written

    f = termin();
    // The second window takes the next reminder slot, index 1. A value other than the saved one is
    // written to the ini and to the settings.
    f->C_CMBX_Erinnern->setEditText(QStringLiteral("1439"));
    EXPECT_TRUE(f->C_PSBT_ErinnernClick());
    EXPECT_EQ(e->V_RD_Erinnerungen.zeit[1], 23 * 60 + 56);
    EXPECT_TRUE(ini().contains(QStringLiteral("ErinnernIn=1439")));
    EXPECT_EQ(h->einstellungen.werte.V_ST_ErinnernIn, QStringLiteral("1439"));
}

// An alarm clock message must be a single line, so the window offers the first line instead. "No"
// leaves the window open and the clock unarmed. "Yes" arms it for 605 (10:05, as the title shows),
// saves the state and stores no reminder.
TEST_F(AlarmfensterTest, AlsWeckerNurEineZeile)
{
    TC_FORM_Alarm* f = termin(QStringLiteral("Erste Zeile\rZweite Zeile"));
    f->C_CHBX_Wecker->setChecked(true);
    meldungen.antworten = {IDNO};
    EXPECT_FALSE(f->C_PSBT_ErinnernClick());
    EXPECT_EQ(boxen(), "Achtung!\r\rDie Wecknachricht darf nur aus einer Zeile bestehen. Soll die erste Zeile\r\r"
                       "Erste Zeile\r\rals Wecknachricht übernommen werden?");
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(h->V_BL_Weckerzustand);

    meldungen.antworten = {IDYES};
    EXPECT_TRUE(f->C_PSBT_ErinnernClick());
    EXPECT_TRUE(h->V_BL_Weckerzustand);
    EXPECT_EQ(h->V_WD_Weckzeit, 605);
    EXPECT_EQ(h->einstellungen.werte.V_ST_Wecknachricht, QStringLiteral("Erste Zeile"));
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Vetlon (Weckzeit 10:05 Uhr)"));
    EXPECT_TRUE(ini().contains(QStringLiteral("Weckerzustand=1")));
    EXPECT_EQ(e->V_RD_Erinnerungen.anzahl(), 0);
}

// The clock is already armed for 420 (07:00). The question uses three buttons, with "&Erinnerung"
// in the third place.
TEST_F(AlarmfensterTest, WeckerBereitsAktiv)
{
    h->V_BL_Weckerzustand = true;
    h->V_WD_Weckzeit = 420;
    h->einstellungen.werte.V_ST_Wecknachricht = QStringLiteral("Aufstehen");
    TC_FORM_Alarm* f = termin();
    f->C_CHBX_Wecker->setChecked(true);

    // No, and Esc or the close box, which answer none of the buttons: nothing changes.
    for (const int antwort : {IDNO, IDCANCEL}) {
        meldungen.antworten = {antwort};
        EXPECT_FALSE(f->C_PSBT_ErinnernClick());
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->C_CHBX_Wecker->isChecked());
        EXPECT_EQ(e->V_RD_Erinnerungen.anzahl(), 0);
        EXPECT_EQ(h->V_WD_Weckzeit, 420);
    }
    // Two boxes were shown, one for each answer in the loop.
    ASSERT_EQ(meldungen.boxen.size(), 2);
    EXPECT_EQ(meldungen.boxen[0].knoepfe, Knoepfe::JaNeinOk);
    EXPECT_EQ(meldungen.boxen[0].beschriftungen.value(2), QStringLiteral("&Erinnerung"));

    // "&Erinnerung": a reminder instead, the alarm clock stays as it was.
    meldungen.antworten = {IDOK};
    EXPECT_TRUE(f->C_PSBT_ErinnernClick());
    EXPECT_EQ(h->V_WD_Weckzeit, 420);
    EXPECT_EQ(h->einstellungen.werte.V_ST_Wecknachricht, QStringLiteral("Aufstehen"));
    ASSERT_EQ(e->V_RD_Erinnerungen.anzahl(), 1);
    EXPECT_EQ(e->V_RD_Erinnerungen.zeit[0], 605);
    EXPECT_FALSE(f->C_CHBX_Wecker->isChecked());
}

// The message for a missing address names the window type: an appointment alarm and the alarm
// clock get different wording.
TEST_F(AlarmfensterTest, Internetadresse)
{
    TC_FORM_Alarm* f = termin(QStringLiteral("Heute ist Zahnarzt"));
    f->C_PSBT_URLClick();
    EXPECT_EQ(boxen(), "In der Alarmmeldung von Vetlon konnte keine Internetadresse gefunden werden.");
    meldungen.boxen.clear();
    wecker()->C_PSBT_URLClick();
    EXPECT_EQ(boxen(), "In der Meldung des Weckers von Vetlon konnte keine Internetadresse gefunden werden.");

    meldungen.boxen.clear();
    f = termin(QStringLiteral("Termin unter HTTPS://Praxis.DE/Termin bestätigen"));
    // The first click is answered "No" and opens nothing; the second is answered "Yes". The
    // question shows the address as found, while the opened address has a lowercase scheme and
    // host but keeps the path's case.
    meldungen.antworten = {IDNO, IDYES};
    f->C_PSBT_URLClick();
    EXPECT_TRUE(desktop.geoeffnet.isEmpty());
    f->C_PSBT_URLClick();
    EXPECT_EQ(desktop.geoeffnet, QStringList{QStringLiteral("https://praxis.de/Termin")});
    EXPECT_EQ(boxen(), "Soll Vetlon folgende URL im Standardbrowser öffnen?\r\rHTTPS://Praxis.DE/Termin\n"
                       "Soll Vetlon folgende URL im Standardbrowser öffnen?\r\rHTTPS://Praxis.DE/Termin");

    // With the question option off, the address opens at once and no box is shown.
    h->C_MItem_URLabfrage->setChecked(false);
    meldungen.boxen.clear();
    f->C_PSBT_URLClick();
    EXPECT_EQ(desktop.geoeffnet.size(), 2);
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

// The alarm text comes from the appointment file: only web and ftp addresses reach the desktop,
// never a local path or a file address.
TEST_F(AlarmfensterTest, NurInternetadressenWerdenGeoeffnet)
{
    struct Fall {
        const char* text;
        const char* geoeffnet;  // "" for nothing
        const char* meldung;
    } faelle[] = {
        {"Siehe www.Praxis.de/Termin", "http://www.praxis.de/Termin", ""},
        {"Akte http:///home/anna/.bashrc", "", ""},
        {"Liste ftp://", "", ""},
        {"Akte file:///etc/passwd", "", "In der Alarmmeldung von Vetlon konnte keine Internetadresse gefunden werden."},
        {"Akte /usr/bin/xterm", "", "In der Alarmmeldung von Vetlon konnte keine Internetadresse gefunden werden."},
    };
    // Turning the question off leaves only the no-address message to show in the table below.
    h->C_MItem_URLabfrage->setChecked(false);
    for (const Fall& fall : faelle) {
        desktop.geoeffnet.clear();
        meldungen.boxen.clear();
        termin(QString::fromUtf8(fall.text))->C_PSBT_URLClick();
        EXPECT_EQ(desktop.geoeffnet.join(u'|').toStdString(), fall.geoeffnet) << fall.text;
        EXPECT_EQ(boxen(), fall.meldung) << fall.text;
    }
}

// Esc in the second window's text closes that window alone; `alarme()` lists the remaining windows
// as "title | text" lines.
TEST_F(AlarmfensterTest, EscSchliesstNurSeinFenster)
{
    TC_FORM_Alarm* eins = termin(QStringLiteral("eins"));
    TC_FORM_Alarm* zwei = termin(QStringLiteral("zwei"));
    TC_FORM_Alarm* drei = termin(QStringLiteral("drei"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(zwei->C_RE_Alarm, &esc);
    EXPECT_TRUE(eins->isVisible());
    EXPECT_TRUE(drei->isVisible());
    EXPECT_EQ(alarme(), "Alarmmeldung von Vetlon | eins\nAlarmmeldung von Vetlon | drei");
    // A closed window is freed; the last-created pointer never dangles.
    drei->C_PSBT_okClick();
    // The window is freed by a deferred delete, so deferred deletes must be processed before the
    // guarded last-window pointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(e->C_FORM_Alarm.isNull());
    EXPECT_EQ(e->alarmfenster().size(), 1);
}

// The alarm window is a top-level window without a parent, and closing it does not quit the
// application. It survives when the main window is minimised, but it is destroyed together with
// the main window.
TEST_F(AlarmfensterTest, EigenesFensterDasMitDemHauptfensterEndet)
{
    QPointer<TC_FORM_Alarm> f = termin();
    EXPECT_EQ(f->parentWidget(), nullptr);
    EXPECT_FALSE(f->testAttribute(Qt::WA_QuitOnClose));
    h->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(f->isVisible());
    h.reset();
    EXPECT_TRUE(f.isNull());
}

} // namespace
} // namespace vetlon
