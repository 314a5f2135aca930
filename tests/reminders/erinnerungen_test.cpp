#include <QCalendarWidget>
#include <QDialog>
#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTabBar>
#include <QTimeZone>
#include <QWindow>

#include <QMenu>
#include <QSystemTrayIcon>

#include "editing/editor.h"
#include "reminders/tray.h"
#include "reminders/wecker.h"
#include "erinnerungen_testumgebung.h"
#include "support/fensterpruefung.h"

namespace vetlon {
namespace {

const QDate kHeute(2024, 3, 15);
const QDate kMorgen(2024, 3, 16);

// ---- the missed rule ---------------------------------------------------------------------------

TEST(AlarmVerpasst, Regel)
{
    struct Fall {
        int U, jetzt, letzte;
        bool neuerTag, nachholen, verpasst;
    } faelle[] = {
        {420, 480, 0, true, true, true},        // closed overnight, started after the alarm
        {420, 480, 0, true, false, false},      // catching up off
        {420, 360, 0, true, true, false},       // still to come
        {420, 480, 450, false, true, false},    // passed while the program ran
        {0, 5, 0, true, true, true},            // midnight, first tick after it
        {0, 0, 0, true, true, false},           // midnight at its own minute: due, not missed
        {0, 5, 3, false, true, false},          // midnight already seen
        {kAlarmErledigt, 1439, 0, true, true, false},
    };
    auto um = [](int minute) { return QDateTime(kHeute, QTime(minute / 60, minute % 60)); };
    for (const Fall& f : faelle)
        EXPECT_EQ(alarmVerpasst(f.U, um(f.jetzt), f.letzte, f.neuerTag, f.nachholen), f.verpasst)
            << f.U << " " << f.jetzt << " " << f.letzte;
}

// ---- the tick ------------------------------------------------------------------------------------


TEST_F(ErinnerungenTest, NeuerTagSetztZurueckUndWertetFuerHeuteAus)
{
    datei({QStringLiteral("16.03.2024 ~11:00~ Zahnarzt")});
    h->V_IN_Timertag = tagAusDatum(kHeute);
    a().V_IN_Auswertungsdatum = tagAusDatum(QDate(2024, 1, 1));
    gesehen(1430);
    tick(8, 0, kMorgen);
    // The display run of the new day collected its alarm; no catch-up ran over it.
    EXPECT_EQ(h->V_IN_Timertag, tagAusDatum(kMorgen));
    EXPECT_EQ(a().V_IN_Auswertungsdatum, tagAusDatum(kMorgen));
    EXPECT_EQ(h->C_MCal_Kalender->selectedDate(), kMorgen);
    ASSERT_EQ(a().V_RD_Alarme.anzahl(), 1);
    EXPECT_EQ(a().V_RD_Alarme.zeit[0], 660);
    EXPECT_EQ(a().V_WD_letzteMinute, 480);
    EXPECT_FALSE(a().V_BL_neuerTag);
    EXPECT_TRUE(fenster().isEmpty());
}

TEST_F(ErinnerungenTest, LueckeHoltVerpassteAlarmeStillNach)
{
    datei({QStringLiteral("15.03.2024 ~09:00~ Zahnarzt")});
    h->C_RE_VetlonAnzeige->setPlainText(QStringLiteral("unberührt"));
    const int datum = tagAusDatum(QDate(2024, 2, 1));
    a().V_IN_Auswertungsdatum = datum;
    gesehen(480);   // the computer slept from 08:00 to 10:00
    tick(10, 0);
    const QString text = QString::fromStdString(alarme());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Alarmmeldung von Vetlon | Verpasst: Heute "))) << alarme();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Zahnarzt"))) << alarme();
    EXPECT_EQ(a().V_RD_Alarme.zeit[0], kAlarmErledigt);
    EXPECT_EQ(a().V_IN_Auswertungsdatum, datum);
    EXPECT_FALSE(a().V_BL_Alarmmodus);
    EXPECT_EQ(h->C_RE_VetlonAnzeige->toPlainText(), QStringLiteral("unberührt"));
    // The alarm is shown once only.
    tick(10, 1);
    EXPECT_EQ(fenster().size(), 1);
}

// A first start (no vetlon.ini) has seen no minute of the day: the alarm of the start minute
// comes, and so does, caught up, an earlier one.
TEST_F(ErinnerungenTest, ErsterStartInDerMinuteEinesAlarms)
{
    datei({QStringLiteral("15.03.2024 ~08:00~ Frueh"), QStringLiteral("15.03.2024 ~23:59~ Spaet")});
    ASSERT_TRUE(ini().isEmpty());
    uhr.setzen(QDateTime(kHeute, QTime(23, 59, 20)));
    h->show();
    QCoreApplication::processEvents();
    e->C_Timer_AlarmTimer();
    EXPECT_EQ(alarme(), "Alarmmeldung von Vetlon | Verpasst: Heute Frueh\nAlarmmeldung von Vetlon | Heute Spaet");
}

// The start's run waits in a warning about a bad line from 09:59 to 10:03. An alarm it had
// collected comes at its minute inside the warning, one after the bad line comes as missed once
// the run goes on; the catch-up after the run shows neither again.
TEST_F(ErinnerungenTest, AlarmAusDerStartwarnungKommtNichtNochEinmal)
{
    datei({QStringLiteral("15.03.2024 ~10:00~ Vorher"), QStringLiteral("31.02.2024 Kein Tag"),
           QStringLiteral("15.03.2024 ~10:01~ Nachher")});
    QFile ende(ordner.filePath(QStringLiteral("vetlon.ini")));
    ASSERT_TRUE(ende.open(QIODevice::WriteOnly));
    ende.write("[Vetlonende]\r\nVetlonende=45366,415625\r\n");   // 15.03.2024 09:58:30
    ende.close();
    zeit(9, 59);
    meldungen.beiBox = [this](const Box& b) {
        if (!b.text.contains(QStringLiteral("31.02.2024")))
            return;
        meldungen.beiBox = nullptr;
        tick(10, 0);
        EXPECT_EQ(alarme(), "Alarmmeldung von Vetlon | Heute Vorher");
        zeit(10, 3);
    };
    h->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(meldungen.boxen.size(), 1);
    for (const int minute : {3, 4, 5})
        tick(10, minute);
    EXPECT_EQ(alarme(), "Alarmmeldung von Vetlon | Heute Vorher\nAlarmmeldung von Vetlon | Verpasst: Heute Nachher");
    // A later run of the day (the command "Heute") leaves them out as well.
    h->C_MItem_Rechnerdatum->trigger();
    tick(10, 6);
    EXPECT_EQ(fenster().size(), 2);
}

TEST_F(ErinnerungenTest, OhneNachholenBleibtDerVerpassteAlarmAus)
{
    datei({QStringLiteral("15.03.2024 ~09:00~ Zahnarzt")});
    nachholen(false);
    e->erinnerungAnlegen(540, QStringLiteral("Tee"), 0);
    gesehen(480);
    tick(10, 0);
    EXPECT_TRUE(fenster().isEmpty());
    EXPECT_EQ(a().V_RD_Alarme.anzahl(), 0);
    // A reminder is tied to no day: it comes when its minute comes again.
    tick(9, 0, kMorgen);
    EXPECT_EQ(alarme(), "Erinnerung von Vetlon | Tee");
}

TEST_F(ErinnerungenTest, WaehrendEinerAuswertungNurAusloesen)
{
    h->V_IN_Timertag = tagAusDatum(kHeute) - 1;
    e->erinnerungAnlegen(600, QStringLiteral("Tee"), 0);
    gesehen(300, true);
    a().V_BL_Auswertung = true;
    tick(10, 0);
    EXPECT_EQ(h->V_IN_Timertag, tagAusDatum(kHeute) - 1);
    EXPECT_EQ(a().V_WD_letzteMinute, 300);
    EXPECT_TRUE(a().V_BL_neuerTag);
    EXPECT_EQ(alarme(), "Erinnerung von Vetlon | Tee");
    a().V_BL_Auswertung = false;
}

TEST_F(ErinnerungenTest, TermineAlarmeMitIhrerFarbe)
{
    h->C_MItem_Dialogfenster->setChecked(true);
    a().V_RD_Alarme.zeit = {600, 601, 600};
    a().V_RD_Alarme.meldung = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    a().V_RD_Alarme.farbe = {0x0000FF, 0, 0xFF0000};
    gesehen(599);
    tick(10, 0);
    ASSERT_EQ(alarme(), "Alarmmeldung von Vetlon | A\nAlarmmeldung von Vetlon | C");
    EXPECT_EQ(a().V_RD_Alarme.zeit, (QVector<int>{kAlarmErledigt, 601, kAlarmErledigt}));
    EXPECT_EQ(fenster()[0]->C_RE_Alarm->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(fenster()[1]->C_RE_Alarm->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(meldungen.toene.count(Ton::Warnung), 2);
    EXPECT_EQ(e->C_FORM_Alarm, fenster()[1]);
    // Each alarm window records the time, so a restart does not raise it again.
    EXPECT_TRUE(ini().contains(QStringLiteral("[Vetlonende]")));
}

// ---- the alarm clock --------------------------------------------------------------------------------

struct WeckerFall {
    const char* name;
    int weckzeit;
    QDate tag1; int minute1;    // first tick
    QDate tag2; int minute2;    // second tick (-1: none)
    int letzte; bool neuerTag;  // state before the first tick
    const char* text;           // the window's text after the ticks, "" for none
};

class WeckerTick : public ErinnerungenTest, public ::testing::WithParamInterface<WeckerFall> {};

TEST_P(WeckerTick, FeuertEinmal)
{
    const WeckerFall& f = GetParam();
    h->V_BL_Weckerzustand = true;
    h->V_WD_Weckzeit = f.weckzeit;
    h->einstellungen.werte.V_ST_Wecknachricht = QStringLiteral("Aufstehen");
    gesehen(f.letzte, f.neuerTag);
    tick(f.minute1 / 60, f.minute1 % 60, f.tag1);
    if (f.minute2 >= 0)
        tick(f.minute2 / 60, f.minute2 % 60, f.tag2);
    if (*f.text == 0) {
        EXPECT_TRUE(fenster().isEmpty());
        EXPECT_TRUE(h->V_BL_Weckerzustand);
        return;
    }
    EXPECT_EQ(alarme(), std::string("> > Vetlon - Wecker < < | ") + f.text);
    EXPECT_FALSE(h->V_BL_Weckerzustand);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Vetlon"));
    EXPECT_TRUE(ini().contains(QStringLiteral("Weckerzustand=0")));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, WeckerTick,
    ::testing::Values(
        // closed overnight (last tick yesterday), started at 08:00 and at 06:00
        WeckerFall{"GestartetNachDerWeckzeit", 420, kHeute, 480, {}, -1, 0, true, "Verpasst: Aufstehen"},
        WeckerFall{"GestartetVorDerWeckzeit", 420, kHeute, 360, kHeute, 420, 0, true, "Aufstehen"},
        WeckerFall{"NochNichtFaellig", 420, kHeute, 360, {}, -1, 0, true, ""},
        // midnight: running through it, and asleep over it
        WeckerFall{"MitternachtImLauf", 0, kHeute, 1439, kMorgen, 0, 1438, false, "Aufstehen"},
        WeckerFall{"MitternachtVerschlafen", 0, kHeute, 1380, kMorgen, 300, 1379, false, "Verpasst: Aufstehen"}),
    [](const ::testing::TestParamInfo<WeckerFall>& i) { return std::string(i.param.name); });

TEST_F(ErinnerungenTest, WeckerTitelUndCountdown)
{
    h->V_BL_Weckerzustand = true;
    h->V_WD_Weckzeit = 7 * 60 + 5;
    gesehen(599);
    tick(10, 0);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Vetlon (Weckzeit 07:05 Uhr)"));
    const QString countdown = QStringLiteral("Vetlon (Weckzeit 07:05 Uhr ) - Beenden in 00:05:00");
    h->setWindowTitle(countdown);
    tick(10, 1);
    EXPECT_EQ(h->windowTitle(), countdown);
}

TEST_F(ErinnerungenTest, VerpasstWirdNichtVerdoppelt)
{
    h->V_BL_Weckerzustand = true;
    h->V_WD_Weckzeit = 420;
    h->einstellungen.werte.V_ST_Wecknachricht = QStringLiteral("Verpasst: Aufstehen");
    e->erinnerungAnlegen(430, QStringLiteral("Verpasst: Tee"), 0);
    gesehen(0, true);
    tick(8, 0);
    EXPECT_EQ(alarme(), "> > Vetlon - Wecker < < | Verpasst: Aufstehen\nErinnerung von Vetlon | Verpasst: Tee");
}

// ---- reminders --------------------------------------------------------------------------------------

TEST_F(ErinnerungenTest, ErinnerungFeuertEinmalUndGibtDenPlatzFrei)
{
    e->erinnerungAnlegen(601, QStringLiteral("eins"), 0);
    e->erinnerungAnlegen(602, QStringLiteral("zwei"), 0);
    e->erinnerungAnlegen(603, QStringLiteral("drei"), 0);
    gesehen(600);
    tick(10, 2);   // 10:01 was missed by a minute: caught up, then 10:02 is due
    EXPECT_EQ(alarme(), "Erinnerung von Vetlon | Verpasst: eins\nErinnerung von Vetlon | zwei");
    tick(10, 2);
    EXPECT_EQ(fenster().size(), 2);
    // The next reminder takes the first free slot; the list never shrinks.
    EXPECT_EQ(e->erinnerungAnlegen(700, QStringLiteral("vier"), 0), 0);
    EXPECT_EQ(e->erinnerungAnlegen(701, QStringLiteral("fünf"), 0), 1);
    EXPECT_EQ(e->erinnerungAnlegen(702, QStringLiteral("sechs"), 0), 3);
    EXPECT_EQ(e->V_RD_Erinnerungen.anzahl(), 4);
}

TEST_F(ErinnerungenTest, EinfuegebefehlDesSichtbarenEditorsFolgtDerZwischenablage)
{
    datei({QStringLiteral("15.03.2024 Zahnarzt")});
    QGuiApplication::clipboard()->clear();
    h->C_MItem_bearbeiten->trigger();
    TC_FORM_Editor* ed = h->vetloneditor;
    ASSERT_TRUE(ed && ed->isVisible());
    const int zeile = int(ed->zeilen().indexOf(QStringLiteral("15.03.2024 Zahnarzt")));
    ASSERT_GE(zeile, 0);
    ed->C_RE_Vetlon->setTextCursor(QTextCursor(ed->C_RE_Vetlon->document()->findBlockByNumber(zeile)));
    ed->P_CursorPos(true);
    ASSERT_FALSE(ed->C_MItem_Einfuegen->isEnabled());

    // Text comes onto the clipboard: its change signal offers to paste it, and the tick keeps it so.
    QGuiApplication::clipboard()->setText(QStringLiteral("16.03.2024 Neu"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(ed->C_MItem_Einfuegen->isEnabled());
    tick(10, 0);
    EXPECT_TRUE(ed->C_MItem_Einfuegen->isEnabled());
    QGuiApplication::clipboard()->clear();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ed->C_MItem_Einfuegen->isEnabled());
    ed->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- tray ---------------------------------------------------------------------------------------------

TEST_F(ErinnerungenTest, OhneInfobereichWirdGewoehnlichMinimiert)
{
    desktop.tray = false;
    h->show();   // reads the settings, so the option is ticked afterwards
    h->C_MItem_SystemTray->setChecked(true);
    h->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(boxen(), "Es gab Probleme beim Minimieren von Vetlon in den System Tray.");
    EXPECT_TRUE(h->isVisible());
    EXPECT_FALSE(h->tray->imTray());

    meldungen.boxen.clear();
    h->C_MItem_SystemTray->setChecked(false);
    h->showNormal();
    h->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

// A minimised start without a notification area: the failure is told once, not again for each
// report of the minimised state; the next minimising that fails tells it again.
TEST_F(ErinnerungenTest, OhneInfobereichMeldetMinimiertStartenEinmal)
{
    h.reset();
    QFile datei(ordner.filePath(QStringLiteral("vetlon.ini")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("[Extras]\r\nC_MItem_SystemTray=1\r\nC_MItem_MinimiertStarten=1\r\n");
    datei.close();
    desktop.tray = false;
    // While the message is open, the window system reports the minimised state once more.
    meldungen.beiBox = [this](const Box&) {
        meldungen.beiBox = nullptr;
        QWindowStateChangeEvent bericht(Qt::WindowNoState);
        QCoreApplication::sendEvent(h.get(), &bericht);
    };
    h = neuesFenster();
    h->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(boxen(), "Es gab Probleme beim Minimieren von Vetlon in den System Tray.");

    meldungen.boxen.clear();
    h->showNormal();
    QCoreApplication::processEvents();
    h->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxen(), "Es gab Probleme beim Minimieren von Vetlon in den System Tray.");
}

// The tray menu: "Wiederherstellen" is its default item and is drawn in bold, "Beenden" below it.
TEST_F(ErinnerungenTest, TraymenueMitWiederherstellenAlsFettemStandardpunkt)
{
    QMenu* menue = h->C_PopupMenu_TrayIcon;
    QStringList texte;
    for (const QAction* a : menue->actions())
        texte << a->text();
    EXPECT_EQ(texte, QStringList({"Wiederherstellen", "Beenden"}));
    EXPECT_EQ(menue->defaultAction(), h->C_KMItem_Wiederherstellen);

    // The ink of the item's text as drawn, with and without the default mark.
    const auto tinte = [menue] {
        menue->adjustSize();
        const QImage bild = menue->grab(menue->actionGeometry(menue->actions().value(0))).toImage();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += qGray(bild.pixel(x, y)) < 128;
        return n;
    };
    const int fett = tinte();
    menue->setDefaultAction(nullptr);
    const int normal = tinte();
    menue->setDefaultAction(h->C_KMItem_Wiederherstellen);
    ASSERT_GT(normal, 20);
    EXPECT_GT(fett, normal * 6 / 5) << fett << " " << normal;
}

TEST_F(ErinnerungenTest, InDenInfobereichUndZurueck)
{
    desktop.tray = true;
    h->show();
    h->C_MItem_SystemTray->setChecked(true);
    h->setWindowState(Qt::WindowMinimized);
    if (!h->tray->imTray())
        GTEST_SKIP() << "the platform shows no tray icon";
    EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(h->tray->symbol()->toolTip(), anwendungstitel());
    EXPECT_EQ(h->tray->symbol()->contextMenu(), h->C_PopupMenu_TrayIcon);
    h->C_KMItem_Wiederherstellen->trigger();
    EXPECT_TRUE(h->isVisible());
    EXPECT_FALSE(h->isMinimized());
    EXPECT_FALSE(h->tray->imTray());
}

// The program's own minimising (the countdown, a dialog's minimise box, a minimised start) goes
// into the tray as the window manager's does: the window is hidden, not left on the taskbar.
TEST_F(ErinnerungenTest, JedesMinimierenFuehrtInDenInfobereich)
{
    desktop.tray = true;
    h->show();
    h->C_MItem_SystemTray->setChecked(true);
    const auto imInfobereich = [this] { return h->tray->imTray() && !h->isVisible(); };

    h->V_IN_Timer = 1;
    h->V_ST_Timerart = QStringLiteral("Minimieren");
    h->C_Timer_HauptTimer(nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(imInfobereich()) << "Countdown";
    // The tray shows the program's symbol.
    ASSERT_TRUE(h->tray->symbol());
    EXPECT_FALSE(h->tray->symbol()->icon().isNull());
    h->C_KMItem_Wiederherstellen->trigger();
    ASSERT_TRUE(h->isVisible());

    bool dialogMinimiert = false;
    EXPECT_TRUE(imNaechstenDialog([&] { h->C_MItem_Vetlonblockauswahl->trigger(); }, [&](QDialog& d) {
        d.setWindowState(d.windowState() | Qt::WindowMinimized);
        QCoreApplication::processEvents();
        dialogMinimiert = imInfobereich();
    }));
    EXPECT_TRUE(dialogMinimiert) << "Dialog";
    h->C_KMItem_Wiederherstellen->trigger();
    ASSERT_TRUE(h->isVisible());

    h.reset();
    QFile datei(ordner.filePath(QStringLiteral("vetlon.ini")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("[Extras]\r\nC_MItem_SystemTray=1\r\nC_MItem_MinimiertStarten=1\r\n");
    datei.close();
    h = neuesFenster();
    h->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(imInfobereich()) << "Start";
}

// A dialog minimised into the tray stays open; it must not block the tray icon, or the program
// could never be brought back, and it comes back modal with the window.
TEST_F(ErinnerungenTest, AusDemInfobereichZurueckTrotzOffenemDialog)
{
    desktop.tray = true;
    h->show();
    h->C_MItem_SystemTray->setChecked(true);
    bool imInfobereich = false, erreichbar = false, zurueck = false;
    EXPECT_TRUE(imNaechstenDialog([&] { h->C_MItem_Vetlonblockauswahl->trigger(); }, [&](QDialog& d) {
        d.setWindowState(d.windowState() | Qt::WindowMinimized);
        QCoreApplication::processEvents();
        imInfobereich = h->tray->imTray() && !h->isVisible();
        // The icon's own window belongs to the platform; a window shown now stands in for it.
        QPushButton symbol(QStringLiteral("Symbol"));
        QObject::connect(&symbol, &QPushButton::clicked, [&] { erreichbar = true; });
        symbol.show();
        QTest::mouseClick(symbol.windowHandle(), Qt::LeftButton, {}, symbol.rect().center());
        h->C_KMItem_Wiederherstellen->trigger();
        zurueck = h->isVisible() && d.isVisible() && d.windowHandle()
                  && d.windowHandle()->modality() == Qt::ApplicationModal;
    }));
    EXPECT_TRUE(imInfobereich);
    EXPECT_TRUE(erreichbar);
    EXPECT_TRUE(zurueck);
}

// A dialog that opens while the program already lies in the tray must not block the icon either.
TEST_F(ErinnerungenTest, DialogImInfobereichGeoeffnetSperrtDasSymbolNicht)
{
    desktop.tray = true;
    h->show();
    h->C_MItem_SystemTray->setChecked(true);
    h->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    if (!h->tray->imTray())
        GTEST_SKIP() << "the platform shows no tray icon";
    bool erreichbar = false, zurueckModal = false;
    EXPECT_TRUE(imNaechstenDialog([&] { h->C_MItem_Wecker->trigger(); }, [&](QDialog& d) {
        QPushButton symbol(QStringLiteral("Symbol"));
        QObject::connect(&symbol, &QPushButton::clicked, [&] { erreichbar = true; });
        symbol.show();
        QTest::mouseClick(symbol.windowHandle(), Qt::LeftButton, {}, symbol.rect().center());
        h->C_KMItem_Wiederherstellen->trigger();
        zurueckModal = d.isVisible() && d.windowHandle() && d.windowHandle()->modality() == Qt::ApplicationModal;
    }));
    EXPECT_TRUE(erreichbar);
    EXPECT_TRUE(zurueckModal);
}

} // namespace
} // namespace vetlon
