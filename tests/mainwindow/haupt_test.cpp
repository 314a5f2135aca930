/*
 * Tests for the main window TC_FORM_Haupt, built in a temporary folder over scripted message
 * boxes, a scripted desktop, a test writer and a clock fixed at 15 March 2024 10:00. They check
 * that widgets, menus, actions and timers exist under their object names, the captions, shortcuts
 * and calendar bounds, and the free functions for tab captions, tab hints, countdown titles and
 * time separators. In the live window they check the countdown, the settings import and export,
 * the picture bar fallback, the engine options kept in step with check marks, the host callbacks
 * and the layout. An event filter counts changes into the minimised state so tests can tell
 * whether a start option or the countdown minimised the window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "dialogs/dialograhmen.h"
#include "dialogs/eingabe.h"
#include "mainwindow/haupt.h"
#include "support/dateidialog.h"
#include "support/modal.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// Counts how often a window becomes minimised.
class Minimierzaehler : public QObject {
public:
    // Counts only entries into the minimised state, read through minimiert in the fixture and
    // reset by tests between cases.
    int anzahl = 0;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::WindowStateChange) {
            auto* w = static_cast<QWidget*>(obj);
            const auto vorher = static_cast<QWindowStateChangeEvent*>(e)->oldState();
            // The old state from the event separates a new minimisation from a state change while
            // the window is already minimised, so that is not counted again.
            if (w->isMinimized() && !(vorher & Qt::WindowMinimized))
                ++anzahl;
        }
        // The event is always passed on; the filter only observes.
        return QObject::eventFilter(obj, e);
    }
};

class HauptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        // Fixed clock: today is 15.03.2024, which the calendar, tab and display expectations below
        // depend on.
        uhr.setzen(2024, 3, 15, 10, 0);
    }

    std::unique_ptr<TC_FORM_Haupt> fenster()
    {
        // Data path and ini path both point to the temporary folder, and the filter is installed
        // on each new window so that minimiert counts its minimisations.
        auto h = std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
        h->installEventFilter(&minimierungen);
        return h;
    }
    // Replaces vetlon.ini with the given raw text; f is closed when it goes out of scope, before
    // the window reads the file.
    void ini(const QByteArray& text)
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    FesteUhr uhr;
    Minimierzaehler minimierungen;
    // A reference into the filter's counter, so tests can read and reset it directly;
    // minimierungen is declared above it and is therefore built first.
    int& minimiert = minimierungen.anzahl;
};

// ---- components -------------------------------------------------------------------------------------

TEST_F(HauptTest, JedeKomponenteTraegtIhrenNamen)
{
    auto h = fenster();
    const char* widgets[] = {"C_TBa_Vetlon", "C_Bild_Bildleiste", "C_Bild_Standardbild", "C_Bild_Biorhythmogramm",
                             "C_MCal_Kalender", "C_TBa_Kalender", "C_TC_Vetlonansicht", "C_RE_VetlonAnzeige",
                             "C_RE_Druck", "C_GRBX_PSBT", "C_PSBT_neu", "C_PSBT_aendern", "C_PSBT_loeschen",
                             "C_PSBT_Vetloneditor"};
    // findChild returns nullptr for a missing name, and the name is streamed into the failure
    // message.
    for (const char* n : widgets)
        EXPECT_NE(h->findChild<QWidget*>(QLatin1String(n)), nullptr) << n;
    // The two timers are looked up as QTimer children under their object names.
    for (const char* n : {"C_Timer_Haupt", "C_Timer_Alarm"})
        EXPECT_NE(h->findChild<QTimer*>(QLatin1String(n)), nullptr) << n;
    const char* menues[] = {"C_MItem_Datei", "C_MItem_Vetlon", "C_MItem_Vetlondatei", "C_MItem_Ansicht",
                            "C_MItem_Suchen", "C_MItem_Auswertungsdatum", "C_MItem_Vetlonblock", "C_MItem_Format",
                            "C_MItem_Extras", "C_MItem_Hilfe", "C_MItem_Kalenderwoche", "C_MItem_SpeicherAnsicht",
                            "C_MItem_Bildleistenmenue", "C_MItem_Biorhythmogramm", "C_MItem_Geburtstage",
                            "C_MItem_Mondphasen", "C_MItem_Todestage", "C_MItem_Skin", "C_MItem_AlarmvordergrundMenue",
                            "C_MItem_VetloneingabeMenue", "C_MItem_LoeschenStartMenue", "C_MItem_MitAmBeginnen",
                            "C_PopupMenu_Haupt", "C_PopupMenu_Kalender", "C_PopupMenu_Bildleiste",
                            "C_PopupMenu_Biorhythmogramm", "C_PopupMenu_TrayIcon"};
    // Menus and popup menus are looked up as QMenu children.
    for (const char* n : menues)
        EXPECT_NE(h->findChild<QMenu*>(QLatin1String(n)), nullptr) << n;
    const char* aktionen[] = {
        // menu items
        "C_MItem_SicherungErstellen", "C_MItem_Sicherungsdateiladen", "C_MItem_SicherungWiederherstellen",
        "C_MItem_FerienImportieren", "C_MItem_FerienAnfordern", "C_MItem_EinstellungenExportieren",
        "C_MItem_EinstellungenImportieren", "C_MItem_aktEinstellung", "C_MItem_Drucken", "C_MItem_TimerSetzen",
        "C_MItem_TimerDeaktivieren", "C_MItem_Ende", "C_MItem_NeuerVetlon", "C_MItem_VetlonAendern",
        "C_MItem_VetlonLoeschen", "C_MItem_VetlonKopieren", "C_MItem_VetlonVerschieben", "C_MItem_Verstrichene",
        "C_MItem_Aktivieren", "C_MItem_Wecker", "C_MItem_bearbeiten", "C_MItem_bearbeitenAktuellerVetlon",
        "C_MItem_WTagHeute", "C_MItem_WTagRest", "C_MItem_MitAmBeginnenHeute", "C_MItem_MitAmBeginnenRest",
        "C_MItem_Leerzeile", "C_MItem_Tipps", "C_MItem_Kalenderwoche", "C_MItem_KWBeginn", "C_MItem_KWEnde",
        "C_MItem_KWOhne", "C_MItem_SpeicherAnsicht", "C_MItem_AktTag", "C_MItem_NaechstenVierWochen",
        "C_MItem_AktMonat", "C_MItem_LetztenVierWochen", "C_MItem_Jahr", "C_MItem_zusReiter", "C_MItem_Zeilenumbruch",
        "C_MItem_Cursor", "C_MItem_Kalender", "C_MItem_Schaltflaechenleiste", "C_MItem_Symbolleiste",
        "C_MItem_Bildleistenmenue", "C_MItem_Bildleiste", "C_MItem_Bild_strecken", "C_MItem_Bild_auswaehlen",
        "C_MItem_Standardbild", "C_MItem_Zufallsbild", "C_MItem_Ordner_Zufallsbild", "C_MItem_Bildordner_gemeinsam",
        "C_MItem_Bild_suchen", "C_MItem_Biorhythmogramm", "C_MItem_Biorhythmogramm_anzeigen",
        "C_MItem_Biorhythmogramm_strecken", "C_MItem_Biorhythmogramm_drucken", "C_MItem_Tooltip",
        "C_MItem_Anzeigedauer", "C_MItem_SuchenNach", "C_MItem_NaechstesSuchen", "C_MItem_Rechnerdatum",
        "C_MItem_Vor", "C_MItem_Zurueck", "C_MItem_eingeben", "C_MItem_Vetlonblockauswahl", "C_MItem_speichern",
        "C_MItem_Geburtstage", "C_MItem_GeburtstageMit", "C_MItem_GeburtstageNormal", "C_MItem_KeineGeburtstage",
        "C_MItem_Namenstage", "C_MItem_WoechentlicheVetlone", "C_MItem_ZweiwoechentlVetlone",
        "C_MItem_VierwoechentlVetlone", "C_MItem_6woechentlVetlone", "C_MItem_MonatlicheVetlone",
        "C_MItem_JaehrlicheVetlone", "C_MItem_SeitxJahren", "C_MItem_Xwotagauswerten", "C_MItem_AllexTage",
        "C_MItem_Ferien", "C_MItem_EinmaligeVetlone", "C_MItem_Ostern", "C_MItem_Advent", "C_MItem_Feiertage",
        "C_MItem_Mondphasen", "C_MItem_Neumond", "C_MItem_ZunHalbmond", "C_MItem_Vollmond", "C_MItem_AbnHalbmond",
        "C_MItem_Uhrzeit", "C_MItem_Jahreszeiten", "C_MItem_Biorhythmus", "C_MItem_Todestage", "C_MItem_TodestageMit",
        "C_MItem_TodestageNormal", "C_MItem_KeineTodestage", "C_MItem_AllexMonate", "C_MItem_Schrift",
        "C_MItem_Hintergrund_Windows", "C_MItem_Hintergrund_persoenlich", "C_MItem_Vetlonblockfarbe", "C_MItem_Skin",
        "C_MItem_Classic", "C_MItem_Modern", "C_MItem_SilberBlau", "C_MItem_GruenGelb", "C_MItem_Dialogfenster",
        "C_MItem_EditorWieVetlon", "C_MItem_BesondereKalendertage", "C_MItem_Geburtsdatum", "C_MItem_URL",
        "C_MItem_URLabfrage", "C_MItem_AlarmvordergrundMenue", "C_MItem_Alarmvordergrund",
        "C_MItem_AlarmvordergrundAusgabe", "C_MItem_AlarmvordergrundDeaktiviert", "C_MItem_AlarmNachholen",
        "C_MItem_SystemTray", "C_MItem_MinimiertStarten", "C_MItem_Mindestgroesse", "C_MItem_AutoUpdate",
        "C_MItem_Updatesuche", "C_MItem_VetloneingabeMenue", "C_MItem_VetlonblockauswahlStart", "C_MItem_Vetlondatum",
        "C_MItem_Vetlonbeschreibung", "C_MItem_LoeschenStartMenue", "C_MItem_LoeschenStart", "C_MItem_LoeschenFrist",
        "C_MItem_VetlonHilfe", "C_MItem_VetlonHompage", "C_MItem_Info",
        // popup items
        "C_KMItem_neuerVetlon", "C_KMItem_VetlonAendern", "C_KMitem_VetlonLoeschen", "C_KMItem_VetlonKopieren",
        "C_KMItem_VetlonVerschieben", "C_KMItem_kopieren", "C_KMitem_WTagHeute", "C_KMitem_WTagRest",
        "C_KMItem_MitAmBeginnenHeute", "C_KMItem_MitAmBeginnenRest", "C_KMitem_Leerzeile", "C_KMitem_Zeilenumbruch",
        "C_KMitem_bearbeiten", "C_KMitem_bearbeitenAktuell", "C_KMItem_Verstrichene", "C_KMItem_Aktivieren",
        "C_KMItem_Cursor", "C_KMItem_GeheZuHeute", "C_KMItem_AusblendenKalender", "C_KMItem_AusblendenBildleiste",
        "C_KMItem_Bild_strecken", "C_KMItem_Bild_auswaehlen", "C_KMItem_Standardbild", "C_KMItem_Zufallsbild",
        "C_KMItem_Ordner_Zufallsbild", "C_KMItem_Bildordner_gemeinsam", "C_KMItem_Bild_suchen",
        "C_KMItem_Biorhythmogramm_anzeigen", "C_KMItem_Biorhythmogramm_strecken", "C_KMItem_Biorhythmogramm_drucken",
        "C_KMItem_Geburtstag", "C_KMItem_Wiederherstellen", "C_KMItem_Beenden", "C_KMItem_Ausblenden",
        "C_KMItem_ausblendenSBL",
        // tool buttons
        "C_TBu_neu", "C_TBu_aendern", "C_TBu_loeschen", "C_TBu_kopieren", "C_TBu_verschieben", "C_TBu_Trenner1",
        "C_TBu_Sicherungsdatei", "C_TBu_drucken", "C_TBu_Trenner2", "C_TBu_Vetloneditor", "C_TBu_Trenner3",
        "C_TBu_KopierenVetlon", "C_TBu_Suchen", "C_TBu_Trenner4", "C_TBu_Heute", "C_TBu_zurueck", "C_TBu_vor",
        "C_TBu_eingeben", "C_TBu_Trenner5", "C_TBu_VbAuswahl", "C_TBu_Trenner6", "C_TBu_Schrift",
        "C_TBu_Hintergrundfarbe", "C_TBu_VbFarbe", "C_TBu_Wecker", "C_TBu_Trenner7", "C_TBu_BesondereKalendertage",
        "C_TBu_URL", "C_TBu_verstrichene", "C_TBu_Trenner8", "C_TBu_Hilfe", "C_TBu_Trenner9", "C_TBu_HeuteK",
        "C_TBu_zurueckK", "C_TBu_vorK", "C_TBu_eingebenK"};
    // Menu items, popup items and tool buttons, separators included, are all QAction children.
    for (const char* n : aktionen)
        EXPECT_NE(h->findChild<QAction*>(QLatin1String(n)), nullptr) << n;
    // The main tool bar holds its 32 buttons, the calendar's its 4.
    EXPECT_EQ(h->C_TBa_Vetlon->actions().size(), 32);
    EXPECT_EQ(h->C_TBa_Kalender->actions().size(), 4);
    // The display is read only: typing changes nothing and leaves the key to the window.
    const QString vorher = h->C_RE_VetlonAnzeige->toPlainText();
    // A plain x key with text, sent straight to the display: since the event stays unaccepted the
    // display passed it on, and its unchanged text shows nothing was typed in.
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(h->C_RE_VetlonAnzeige, &x);
    EXPECT_FALSE(x.isAccepted());
    EXPECT_EQ(h->C_RE_VetlonAnzeige->toPlainText(), vorher);
}

TEST_F(HauptTest, BeschriftungenTastenUndHinweise)
{
    auto h = fenster();
    struct Fall {
        const char* name;
        const char* text;
        const char* taste;
    } faelle[] = {
        {"C_MItem_Vetlonblockauswahl", "&Vetlonblockauswahl...", "Ctrl+B"},
        {"C_MItem_speichern", "S&peichern", "Ctrl+S"},
        {"C_MItem_Wecker", "Wecker/Erinnerung...", "Ctrl+W"},
        {"C_MItem_Info", "&Info", "Ctrl+I"},
        {"C_MItem_VetlonHilfe", "&Vetlon-Hilfe", "F1"},
        {"C_MItem_BesondereKalendertage", "Besondere Kalendertage...", "F9"},
        {"C_MItem_URL", "URL des Vetlons im Standardbrowser aufrufen", "F5"},
        {"C_MItem_Sicherungsdateiladen", "&autom. Sicherungsdatei laden", "Ctrl+U"},
        {"C_MItem_NeuerVetlon", nullptr, "Alt+1"},
        {"C_MItem_VetlonVerschieben", nullptr, "Alt+6"},
        {"C_MItem_bearbeitenAktuellerVetlon", nullptr, "Ctrl+Alt+E"},
        {"C_MItem_Uhrzeit", "&Jeweils mit Uhrzeit", ""},
        {"C_MItem_Bildordner_gemeinsam", "Gemeinsamer  Ordner für Vetlon und Vetloneditor", ""},
        {"C_MItem_Dialogfenster", "&Einstellungen für Dialogfenster übernehmen", ""},
        {"C_KMItem_Geburtstag", "Geburtsdatum für Biorhytmogramm...", ""},
        {"C_MItem_Vetlonblock", "Vetlon&blockanzeige", ""},
    };
    for (const Fall& f : faelle) {
        QAction* a = h->findChild<QAction*>(QLatin1String(f.name));
        ASSERT_NE(a, nullptr) << f.name;
        // Rows with a null text check only the shortcut.
        if (f.text) {
            EXPECT_EQ(a->text(), QString::fromUtf8(f.text)) << f.name;
        }
        // An empty key string gives an empty QKeySequence, so those rows check that the action has
        // no shortcut.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromUtf8(f.taste))) << f.name;
    }
    EXPECT_EQ(h->C_TBu_VbFarbe->toolTip(), QStringLiteral("Schriftfarbe für die einzelnen Vetlonblöcke ändern."));
    EXPECT_TRUE(h->C_MItem_Mindestgroesse->toolTip().startsWith(QStringLiteral("Falls aktiviert, können Vetlon")));
    // Block items carry their display block numbers.
    EXPECT_EQ(h->blockpunkte[AnzeigeBiorhythmus]->data().toInt(), 19);
    EXPECT_EQ(h->C_MItem_Uhrzeit->data().toInt(), 165);
    // The birthdays submenu's own action carries 0.
    EXPECT_EQ(h->C_MItem_Geburtstage->menuAction()->data().toInt(), 0);
    // Radio groups: only one of the three birthday items is checked.
    h->C_MItem_KeineGeburtstage->trigger();
    EXPECT_FALSE(h->C_MItem_GeburtstageNormal->isChecked());
    // In a fresh window the find-next item and the item that disables the countdown start
    // disabled.
    EXPECT_FALSE(h->C_MItem_NaechstesSuchen->isEnabled());
    EXPECT_FALSE(h->C_MItem_TimerDeaktivieren->isEnabled());
}

TEST_F(HauptTest, KalendergrenzenUndFormatierung)
{
    auto h = fenster();
    // The calendar is bounded from 1753-01-01 to 9998-12-31 and starts on the fixed clock's day.
    EXPECT_EQ(h->C_MCal_Kalender->minimumDate(), QDate(1753, 1, 1));
    EXPECT_EQ(h->C_MCal_Kalender->maximumDate(), QDate(9998, 12, 31));
    EXPECT_EQ(h->C_MCal_Kalender->selectedDate(), QDate(2024, 3, 15));
    // The engine's evaluation day and the window's timer day are day numbers from tagAusJMT for
    // that date.
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2024, 3, 15));
    EXPECT_EQ(h->V_IN_Timertag, tagAusJMT(2024, 3, 15));
    // The save path is the data folder with a trailing slash.
    EXPECT_EQ(h->engine().V_ST_Speicherpfad, ordner.path() + QLatin1Char('/'));
    EXPECT_EQ(h->V_RD_Formatierung.datum(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    EXPECT_EQ(h->V_RD_Formatierung.langesDatumText(QDate(2024, 3, 5)), QStringLiteral("Dienstag, 5. März 2024"));
    // datumAus gives an invalid QDate for a day that does not exist, here 29 February of a
    // non-leap year, instead of rolling it over.
    EXPECT_EQ(h->V_RD_Formatierung.datumAus(QStringLiteral("29.02.2023")), QDate());
    // Numbers are formatted with a decimal comma.
    EXPECT_EQ(h->V_RD_Formatierung.zahl(2.5, 1), QStringLiteral("2,5"));
}

// ---- view tabs --------------------------------------------------------------------------------------

TEST(Reiter, Beschriftungen)
{
    const int min = kalenderMinimum();
    const int max = kalenderMaximum();
    // reiterTexte gives the five captions, each starting with its & accelerator: the day, the next
    // four weeks, the month, the last four weeks and the year.
    auto t = reiterTexte(tagAusJMT(2024, 3, 15), min, max);
    EXPECT_EQ(t[0], QStringLiteral("&H Freitag, der 15.03.2024"));
    // The next four weeks span 28 days inclusive: 15.03 plus 27 days is 11.04.
    EXPECT_EQ(t[1], QStringLiteral("&N 15.03.2024 - 11.04.2024"));
    EXPECT_EQ(t[2], QStringLiteral("&M März 2024"));
    // Counting back 27 days through the leap-year February gives 17.02.2024.
    EXPECT_EQ(t[3], QStringLiteral("&L 17.02.2024 - 15.03.2024"));
    EXPECT_EQ(t[4], QStringLiteral("&J 2024"));
    // The four-week tabs stop at the calendar's limits.
    EXPECT_EQ(reiterTexte(tagAusJMT(9998, 12, 20), min, max)[1], QStringLiteral("&N 20.12.9998 - 31.12.9998"));
    EXPECT_EQ(reiterTexte(tagAusJMT(1753, 1, 10), min, max)[3], QStringLiteral("&L 01.01.1753 - 10.01.1753"));
    EXPECT_EQ(reiterTexte(tagAusJMT(1753, 1, 1), min, max)[0], QStringLiteral("&H Montag, der 01.01.1753"));
}

TEST(Reiter, Hinweise)
{
    const int D = tagAusJMT(2024, 3, 15);
    // Indexes 5 and 6 are the back and forward tabs; any index outside 0 to 6 gets the unknown
    // text with its number.
    const std::pair<int, const char*> faelle[] = {
        {0, "Vetlone für \"heute\" und der nächsten Woche: 15.03.2024-22.03.2024"},
        {1, "Vetlone der \"nächsten\" vier Wochen."},
        {2, "Vetlone des \"aktuellen\" Monats."},
        {3, "Vetlone der \"letzten\" vier Wochen."},
        {4, "Vetlone des \"aktuellen\" Jahrs."},
        {5, "Das Auswertungsdatum um den aktuellen Vetlonzeitraum zurückstellen."},
        {6, "Das Auswertungsdatum um den aktuellen Vetlonzeitraum vorstellen."},
        {-1, "Unbekanntes TabControl Nr. -1"},
        {7, "Unbekanntes TabControl Nr. 7"},
    };
    for (const auto& [reiter, text] : faelle)
        EXPECT_EQ(reiterHinweis(reiter, true, D), QString::fromUtf8(text)) << reiter;
    // Without a loaded file every index, valid or not, gets the same missing-file hint.
    for (int reiter : {-1, 0, 6})
        EXPECT_EQ(reiterHinweis(reiter, false, D),
                  QStringLiteral("Keine Vetlondatei vorhanden. Beachten sie den Hinweis im Fenster!"));
}

TEST_F(HauptTest, ReiterImFensterUndHinweisBeimUeberfahren)
{
    auto h = fenster();
    // A day near the upper bound shows the cut-off range in the live tab bar as well.
    h->engine().V_IN_Auswertungsdatum = tagAusJMT(9998, 12, 20);
    h->P_Reiter();
    EXPECT_EQ(h->C_TC_Vetlonansicht->tabText(1), QStringLiteral("&N 20.12.9998 - 31.12.9998"));
    // P_Reiter also splits the evaluation day into the engine's year, month and day fields.
    EXPECT_EQ(h->engine().V_WD_Jahr, 9998);
    EXPECT_EQ(h->engine().V_WD_Monat, 12);
    EXPECT_EQ(h->engine().V_WD_Tag, 20);

    // With the file marked loaded, hovering gives the per-tab hints instead of the missing-file
    // text.
    h->engine().V_BL_DateiGeladen = true;
    // Called directly with index -1, the handler shows the unknown-tab hint and stores -1 as the
    // last tab.
    h->C_TC_VetlonansichtMouseMove(-1);
    EXPECT_EQ(h->C_TC_Vetlonansicht->toolTip(), QStringLiteral("Unbekanntes TabControl Nr. -1"));
    EXPECT_EQ(h->V_WD_letzterReiter, -1);
    // A real mouse move over the first tab.
    const QPoint mitte = h->C_TC_Vetlonansicht->tabRect(2).center();
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(mitte), h->C_TC_Vetlonansicht->mapToGlobal(QPointF(mitte)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(h->C_TC_Vetlonansicht, &bewegung);
    EXPECT_EQ(h->C_TC_Vetlonansicht->toolTip(), QStringLiteral("Vetlone des \"aktuellen\" Monats."));
    EXPECT_EQ(h->V_WD_letzterReiter, 2);
}

TEST_F(HauptTest, OhneGeladeneDateiBleibtDerTagesreiter)
{
    auto h = fenster();
    h->show();
    h->engine().V_BL_DateiGeladen = false;
    // Without a loaded file the switch to tab 3 is refused and the day tab stays current.
    h->C_TC_Vetlonansicht->setCurrentIndex(3);
    EXPECT_EQ(h->C_TC_Vetlonansicht->currentIndex(), 0);
    EXPECT_EQ(h->C_TC_Vetlonansicht->tabText(0), QStringLiteral("&H Freitag, der 15.03.2024"));
}

// ---- start --------------------------------------------------------------------------------------------

TEST_F(HauptTest, ErsteAnzeigeSetztReiterUndBildleiste)
{
    auto h = fenster();
    // Showing the window runs the first display: the year caption comes from the fixed clock, the
    // alarm timer starts and the countdown timer does not.
    h->show();
    EXPECT_EQ(h->C_TC_Vetlonansicht->tabText(4), QStringLiteral("&J 2024"));
    // No stored picture: the built-in one, marked as such.
    EXPECT_TRUE(h->C_MItem_Standardbild->isChecked());
    EXPECT_FALSE(h->C_Bild_Bildleiste->pixmap().isNull());
    // The print editor exists but stays hidden.
    EXPECT_FALSE(h->C_RE_Druck->isVisible());
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
    EXPECT_TRUE(h->C_Timer_Alarm->isActive());
    // The button box starts at the left edge of the window.
    EXPECT_EQ(h->C_GRBX_PSBT->x(), 0);
}

TEST_F(HauptTest, UnlesbaresBildDerBildleisteGibtStandardbildUndMeldung)
{
    // A file with a picture's extension but no picture data, so loading it fails.
    QFile kaputt(ordner.filePath(QStringLiteral("bild.jpg")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Bild");
    kaputt.close();
    ini("[Anzeige]\r\nBildpfad=" + kaputt.fileName().toUtf8() + "\r\n");
    auto h = fenster();
    // Applied as after an import, the failed picture falls back to the standard picture and raises
    // exactly one error box whose text names the imported settings.
    h->P_EinstellungenSetzen(QStringLiteral("C_MItem_EinstellungenImportierenClick"));
    EXPECT_TRUE(h->C_MItem_Standardbild->isChecked());
    // The stored picture path keeps only the folder, with a trailing slash.
    EXPECT_EQ(h->V_ST_Bildpfad, ordner.path() + QLatin1Char('/'));
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Fehler);
    EXPECT_TRUE(meldungen.boxen[0].text.startsWith(
        QStringLiteral("A C H T U N G ! ! !\r\rDas in den importierten Vetloneinstellungen genutzte Bild der "
                       "Bildleiste konnte nicht geladen werden. Die Fehlermeldung lautet: ")));
    EXPECT_TRUE(meldungen.boxen[0].text.endsWith(
        QStringLiteral(".\rVetlon verwendet daher die Option Standardbild anzeigen.\r\rIm Menü Ansicht -> "
                       "Bildleiste -> \"Bild auswählen...\" kann ein anderes Bild ausgewählt werden.")));
    // With the picture bar hidden nothing is said.
    meldungen.boxen.clear();
    // With C_MItem_Bildleiste=0 the picture bar is hidden, and the same unreadable picture raises
    // no box.
    ini("[Anzeige]\r\nC_MItem_Bildleiste=0\r\nBildpfad=" + kaputt.fileName().toUtf8() + "\r\n");
    h->P_EinstellungenSetzen(QStringLiteral("FormCreate"));
    EXPECT_TRUE(meldungen.boxen.isEmpty());
    // The stored path is cut to its folder, so the box does not come again.
    EXPECT_EQ(h->V_ST_Bildpfad, ordner.path() + QLatin1Char('/'));
}

TEST_F(HauptTest, MinimiertStartenLaesstDenCountdownStehen)
{
    // The ini holds a 30-second end countdown; V_IN_Timer is also set directly, so only the
    // minimised start differs from the next test.
    ini("[Extras]\r\nC_MItem_MinimiertStarten=1\r\n[Timer]\r\nTimer=30\r\nTimerart=Beenden\r\n");
    auto h = fenster();
    h->C_MItem_MinimiertStarten->setChecked(true);
    h->V_IN_Timer = 30;
    h->show();
    // Events are processed so the minimisation has happened before it is counted; it happens once
    // and the countdown stays stopped.
    QCoreApplication::processEvents();
    EXPECT_EQ(minimiert, 1);
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
}

TEST_F(HauptTest, GespeicherterCountdownLaeuftBeimStart)
{
    ini("[Timer]\r\nTimer=30\r\nTimerart=Beenden\r\n");
    auto h = fenster();
    h->V_IN_Timer = 30;
    h->show();
    // Without a minimised start a stored countdown runs once the window is shown, and its disable
    // item is enabled.
    EXPECT_TRUE(h->C_Timer_Haupt->isActive());
    EXPECT_TRUE(h->C_MItem_TimerDeaktivieren->isEnabled());
    EXPECT_EQ(minimiert, 0);
}

// ---- countdown ------------------------------------------------------------------------------------------

TEST(Countdown, Beschriftungen)
{
    // 425 minutes is 7 hours and 5 minutes, shown as 07:05; without an alarm the title is the
    // plain name.
    EXPECT_EQ(weckerTitel(false, 425), QStringLiteral("Vetlon"));
    EXPECT_EQ(weckerTitel(true, 425), QStringLiteral("Vetlon (Weckzeit 07:05 Uhr)"));
    // countdownBasis puts a space before the closing bracket, which weckerTitel does not.
    EXPECT_EQ(countdownBasis(true, 0), QStringLiteral("Vetlon (Weckzeit 00:00 Uhr )"));
    // With the second argument true the title counts down to the program end; with it false and
    // the third true, the minimise wording follows the alarm part, here 1439 minutes shown as
    // 23:59.
    EXPECT_EQ(countdownTitel(2, true, false, 0),
              QStringLiteral("Vetlon - noch 2 Sekunde(n) bis zum Programmende. Abbruch mit F12 oder Mausklick ins "
                             "Fenster"));
    EXPECT_EQ(countdownTitel(5, false, true, 1439),
              QStringLiteral("Vetlon (Weckzeit 23:59 Uhr ) wird in 5 Sekunde(n) minimiert. Abbruch mit F12 oder "
                             "Mausklick"));
}

TEST_F(HauptTest, CountdownBeendetDasProgramm)
{
    auto h = fenster();
    h->show();
    // Each direct call of the tick handler counts one second: 3 becomes 2, then 1, and the third
    // call ends the program.
    h->V_IN_Timer = 3;
    h->V_ST_Timerart = QStringLiteral("Beenden");
    h->C_Timer_Haupt->start();
    h->C_Timer_HauptTimer(h->C_Timer_Haupt);
    EXPECT_EQ(h->windowTitle(), countdownTitel(2, true, false, 0));
    h->C_Timer_HauptTimer(h->C_Timer_Haupt);
    EXPECT_EQ(h->windowTitle(), countdownTitel(1, true, false, 0));
    EXPECT_TRUE(h->isVisible());
    h->C_Timer_HauptTimer(h->C_Timer_Haupt);
    // Ending hides the window and stops the timer, and does not minimise.
    EXPECT_FALSE(h->isVisible());
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
    EXPECT_EQ(minimiert, 0);
    // Closing stored the window's bounds and the end time.
    QFile ini(ordner.filePath(QStringLiteral("vetlon.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray inhalt = ini.readAll();
    EXPECT_TRUE(inhalt.contains("[Haupt]\r\n")) << inhalt.constData();
    EXPECT_TRUE(inhalt.contains("Width=")) << inhalt.constData();
    EXPECT_TRUE(inhalt.contains("[Vetlonende]\r\n")) << inhalt.constData();
}

TEST_F(HauptTest, CountdownMinimiertNurEinNichtMinimiertesProgramm)
{
    auto h = fenster();
    h->show();
    h->V_ST_Timerart = QStringLiteral("Minimieren");
    h->V_BL_Weckerzustand = true;
    // 8 * 60 + 30 is 510 minutes, shown as 08:30 in the restored title.
    h->V_WD_Weckzeit = 8 * 60 + 30;
    h->V_IN_Timer = 1;
    h->C_Timer_Haupt->start();
    // With one second left the tick minimises once, stops the timer and restores the alarm title;
    // the window is minimised but still visible.
    h->C_Timer_HauptTimer(h->C_Timer_Haupt);
    EXPECT_EQ(minimiert, 1);
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Vetlon (Weckzeit 08:30 Uhr )"));
    EXPECT_TRUE(h->isVisible());

    // An already minimised window is not minimised again on the last tick, so the count stays at
    // zero while the title is still restored.
    h->showMinimized();
    minimiert = 0;
    h->V_IN_Timer = 1;
    h->C_Timer_Haupt->start();
    h->C_Timer_HauptTimer(h->C_Timer_Haupt);
    EXPECT_EQ(minimiert, 0);
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Vetlon (Weckzeit 08:30 Uhr )"));
}

TEST_F(HauptTest, KlickInsFensterOderMenueStopptDenCountdown)
{
    auto h = fenster();
    h->show();
    // Puts the window in a running countdown: timer started, disable item enabled and a countdown
    // title.
    auto starten = [&] {
        h->V_IN_Timer = 10;
        h->C_Timer_Haupt->start();
        h->C_MItem_TimerDeaktivieren->setEnabled(true);
        h->setWindowTitle(countdownTitel(9, true, false, 0));
    };
    starten();
    QWidget* flaeche = h->centralWidget();
    // A left press on the central area stops the countdown, disables its item and restores the
    // plain title.
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(2, 2), flaeche->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(flaeche, &druck);
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
    EXPECT_FALSE(h->C_MItem_TimerDeaktivieren->isEnabled());
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Vetlon"));

    // Emitting aboutToShow stands for opening each of these menus, which also stops the countdown.
    for (QMenu* menue : {h->C_MItem_Datei, h->C_MItem_Vetlonblock, h->C_MItem_Hilfe}) {
        starten();
        emit menue->aboutToShow();
        EXPECT_FALSE(h->C_Timer_Haupt->isActive()) << menue->objectName().toStdString();
    }
    starten();
    // The disable item itself stops it too.
    h->C_MItem_TimerDeaktivieren->trigger();
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
}

TEST_F(HauptTest, TimerSetzen)
{
    auto h = fenster();
    QString gefragtMit;
    // V_IN_TimerStart is the value the input dialog is filled with, as the check on gefragtMit
    // shows.
    h->V_IN_TimerStart = 45;
    // The answer is set up before the trigger, since the dialog blocks until it is answered.
    modalBeantworten<TC_FORM_Eingabe>([&](TC_FORM_Eingabe& d) {
        gefragtMit = d.C_EDTX_Eingabe->text();
        d.C_EDTX_Eingabe->setText(QStringLiteral("30"));
        d.C_RDBT_2->setChecked(true);  // minimise
        d.accept();
    });
    h->C_MItem_TimerSetzen->trigger();
    EXPECT_EQ(gefragtMit, QStringLiteral("45"));
    // An accepted 30 becomes both the running count and the next prefill, and the minimise choice
    // sets the kind.
    EXPECT_EQ(h->V_IN_Timer, 30);
    EXPECT_EQ(h->V_IN_TimerStart, 30);
    EXPECT_EQ(h->V_ST_Timerart, QStringLiteral("Minimieren"));
    EXPECT_TRUE(h->C_Timer_Haupt->isActive());
    EXPECT_TRUE(h->C_MItem_TimerDeaktivieren->isEnabled());

    // Cancel keeps the countdown off, but the kind chosen in the dialog counts.
    h->P_Timer();
    modalBeantworten<TC_FORM_Eingabe>([](TC_FORM_Eingabe& d) {
        d.C_EDTX_Eingabe->setText(QStringLiteral("99"));
        d.C_RDBT_1->setChecked(true);  // end
        d.reject();
    });
    // On reject the 99 is ignored and the countdown stays off with its old count, yet the chosen
    // kind Beenden is kept.
    h->C_MItem_TimerSetzenClick(nullptr);
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
    EXPECT_EQ(h->V_IN_Timer, 30);
    EXPECT_EQ(h->V_ST_Timerart, QStringLiteral("Beenden"));

    // Zero switches the countdown off.
    modalBeantworten<TC_FORM_Eingabe>([](TC_FORM_Eingabe& d) {
        d.C_EDTX_Eingabe->setText(QStringLiteral("0"));
        d.accept();
    });
    // An accepted 0 leaves the countdown stopped.
    h->C_MItem_TimerSetzenClick(nullptr);
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
}

TEST_F(HauptTest, TimerEingabeDialogStandIn)
{
    auto h = fenster();
    // The single shot runs once the dialog's modal loop is spinning, and answers the real dialog
    // by its object names.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // C_RDBT_2 selects the minimise kind, which the checks below confirm.
        d->findChild<QAbstractButton*>(QStringLiteral("C_RDBT_2"))->click();
        d->findChild<QLineEdit*>(QStringLiteral("C_EDTX_Eingabe"))->setText(QStringLiteral("12"));
        d->accept();
    });
    h->C_MItem_TimerSetzenClick(nullptr);
    EXPECT_EQ(h->V_IN_Timer, 12);
    EXPECT_EQ(h->V_ST_Timerart, QStringLiteral("Minimieren"));
    EXPECT_TRUE(h->C_Timer_Haupt->isActive());
}

// ---- engine wiring ------------------------------------------------------------------------------------

TEST_F(HauptTest, HakenUndEngineOptionenBleibenImGleichschritt)
{
    auto h = fenster();
    // Changing a check mark with signals updates the engine's option at once; trigger then toggles
    // it back on.
    h->blockpunkte[AnzeigeOstern]->setChecked(false);
    EXPECT_FALSE(h->engine().optionen.blockanzeige[AnzeigeOstern]);
    h->blockpunkte[AnzeigeOstern]->trigger();
    EXPECT_TRUE(h->engine().optionen.blockanzeige[AnzeigeOstern]);
    // Triggering the week-end item sets it in the engine and clears the no-week item.
    h->C_MItem_KWEnde->trigger();
    EXPECT_TRUE(h->engine().optionen.C_MItem_KWEnde);
    EXPECT_FALSE(h->engine().optionen.C_MItem_KWOhne);
    // The birthdays submenu's check mark feeds the birthday block option.
    h->C_MItem_Geburtstage->menuAction()->setChecked(false);
    EXPECT_FALSE(h->engine().optionen.blockanzeige[AnzeigeGeburtstage]);
    // Check marks set without signals are picked up before every run.
    {
        // The blocker keeps toggled from firing, so only the sync at the start of auswerten can
        // carry the change to the engine.
        const QSignalBlocker sperre(h->C_MItem_AlarmNachholen);
        h->C_MItem_AlarmNachholen->setChecked(false);
    }
    h->auswerten();
    EXPECT_FALSE(h->engine().optionen.C_MItem_AlarmNachholen);
}

TEST_F(HauptTest, HostGibtWarnungenAusUndSchreibtDieAnzeige)
{
    auto h = fenster();
    // The host is the engine's callback interface to the window; every call below is checked
    // through the scripted messages or the display.
    AuswertungHost& host = h->engine().host();
    // The scripted IDCANCEL is what warnungOkAbbrechen must return.
    meldungen.antworten = {IDCANCEL};
    EXPECT_EQ(host.warnungOkAbbrechen(QStringLiteral("A C H T U N G ! ! !\r\rFehler")), IDCANCEL);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Warnung);
    EXPECT_EQ(meldungen.boxen[0].knoepfe, Knoepfe::OkAbbrechen);
    // A warning box also plays the warning sound.
    EXPECT_EQ(meldungen.toene.value(0), Ton::Warnung);
    host.fehlerbox(QStringLiteral("kaputt"));
    EXPECT_EQ(meldungen.boxen[1].art, Boxart::Fehler);
    EXPECT_EQ(meldungen.boxen[1].knoepfe, Knoepfe::Ok);

    // true shows the please-wait text in the display.
    host.anzeigeLeeren(true);
    EXPECT_EQ(h->C_RE_VetlonAnzeige->toPlainText(),
              QStringLiteral("Ansicht wird aktualisiert.\nBitte einen Augenblick Geduld."));
    // Element 1 keeps an empty text, so the display shows an empty line between the two texts and
    // counts three lines.
    QVector<V_RD_VetlonM> liste(3);
    liste[0].text = QStringLiteral("Heute hat Anna Geburtstag.");
    liste[2].text = QStringLiteral("Morgen ist Vollmond.");
    h->engine().V_RD_Vetlonliste = liste;  // the host writes the engine's own list
    host.P_Vetlonausgabe(liste);
    EXPECT_EQ(h->C_RE_VetlonAnzeige->zeilenanzahl(), 3);
    EXPECT_EQ(h->C_RE_VetlonAnzeige->toPlainText(),
              QStringLiteral("Heute hat Anna Geburtstag.\n\nMorgen ist Vollmond."));
    // Clock times of moon phases and seasons: hours and minutes only, whatever the locale shows.
    const QString uhrzeit = host.uhrzeitText(QTime(3, 6, 40));
    EXPECT_EQ(uhrzeit.size(), 5);
    EXPECT_TRUE(uhrzeit.startsWith(QStringLiteral("03")) && uhrzeit.endsWith(QStringLiteral("06")));
    host.anzeigeFehlerzeilen({QStringLiteral("Die Vetlondatei"), QStringLiteral("fehlt.")});
    EXPECT_EQ(h->C_RE_VetlonAnzeige->toPlainText(), QStringLiteral("Die Vetlondatei\nfehlt."));

    // false disables the file commands in buttons, tool bar, menus and popups.
    host.befehleFreigeben(false);
    EXPECT_FALSE(h->C_PSBT_neu->isEnabled());
    EXPECT_FALSE(h->C_TBu_verstrichene->isEnabled());
    EXPECT_FALSE(h->C_MItem_FerienImportieren->isEnabled());
    EXPECT_FALSE(h->C_KMItem_Aktivieren->isEnabled());
    EXPECT_TRUE(h->C_PSBT_Vetloneditor->isEnabled());  // the editor stays available
    host.befehleFreigeben(true);
    EXPECT_TRUE(h->C_MItem_SicherungErstellen->isEnabled());

    // P_Timer through the host stops a running countdown.
    h->C_Timer_Haupt->start();
    // The host's P_Timer reaches the window's and stops the running countdown.
    host.P_Timer();
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
}

TEST(Zeittrenner, ZitierteTexteZaehlenNicht)
{
    // Text in single quotes is skipped, '' stands for a quote mark and spaces do not count; with
    // no other separator left the result is ':'.
    EXPECT_EQ(zeittrenner(QStringLiteral("HH:mm")), u':');
    EXPECT_EQ(zeittrenner(QStringLiteral("h.mm AP")), u'.');
    EXPECT_EQ(zeittrenner(QStringLiteral("HH 'h' mm")), u':');      // nothing but a quoted text
    EXPECT_EQ(zeittrenner(QStringLiteral("'um' HH.mm")), u'.');
    EXPECT_EQ(zeittrenner(QStringLiteral("HH''mm")), u':');          // a quote mark as text
}

TEST_F(HauptTest, MondphasenUhrzeitOhneZitiertenTextDesGebietsschemas)
{
    // A locale whose short time format holds a quoted text.
    struct Gebietsschema {
        // Sets French (Canada) as the default locale for this test; the destructor restores the
        // system locale even when an assertion returns early.
        Gebietsschema() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }
        ~Gebietsschema() { QLocale::setDefault(QLocale::system()); }
    } kanada;
    // Checks the premise: without a quote in the short time format this test would show nothing.
    ASSERT_TRUE(QLocale().timeFormat(QLocale::ShortFormat).contains(u'\''));
    auto h = fenster();
    h->show();
    h->C_MItem_Vollmond->setChecked(true);
    h->C_MItem_Uhrzeit->setChecked(true);
    // Tab 2 is the current month, which with the fixed clock holds a full moon.
    h->C_TC_Vetlonansicht->setCurrentIndex(2);  // this month: full moon on 25 March
    const QString text = h->C_RE_VetlonAnzeige->toPlainText();
    const qsizetype vollmond = text.indexOf(QStringLiteral("Vollmond ("));
    ASSERT_GE(vollmond, 0) << text.toStdString();
    // The time must follow as two digits, a colon and two digits, with none of the locale's quoted
    // text in between.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Vollmond \\(\\d\\d:\\d\\d Uhr"))
                    .match(text.mid(vollmond))
                    .hasMatch())
        << text.mid(vollmond, 30).toStdString();
}

TEST_F(HauptTest, ScrollbereichEinerListe)
{
    auto h = fenster();
    // A sender that is not a list gives -1 and an error box.
    EXPECT_EQ(h->P_Scrollbar(h->C_RE_VetlonAnzeige), -1);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text,
              QStringLiteral("Der Sender in P_Scrollbar ist keine TListbox. Bitte den Programmierer informieren."));
    QListWidget liste;
    // An empty list gives 0.
    EXPECT_EQ(h->P_Scrollbar(&liste), 0);
    liste.addItems({QStringLiteral("kurz"), QStringLiteral("eine deutlich längere Zeile der Prüfliste")});
    // Otherwise the result is the width of the longest item in the list's font.
    EXPECT_EQ(h->P_Scrollbar(&liste),
              liste.fontMetrics().horizontalAdvance(QStringLiteral("eine deutlich längere Zeile der Prüfliste")));
}

TEST_F(HauptTest, LayoutImFenster)
{
    auto h = fenster();
    h->resize(800, 600);
    h->show();
    QCoreApplication::processEvents();
    const QWidget* flaeche = h->centralWidget();
    // The button box takes the bottom 41 pixels of the central area at full width.
    EXPECT_EQ(h->C_GRBX_PSBT->geometry(), QRect(0, flaeche->height() - 41, flaeche->width(), 41));
    EXPECT_EQ(h->C_MCal_Kalender->x(), 0);
    // Picture bar on, chart off: the view tabs stand beside the calendar.
    const QWidget* ansicht = h->findChild<QWidget*>(QStringLiteral("ansichtsflaeche"));
    ASSERT_NE(ansicht, nullptr);
    // The view area starts right of the calendar and below the tool bar plus the 100-pixel picture
    // bar, matching the first row of the layout table.
    EXPECT_EQ(ansicht->x(), h->C_MCal_Kalender->width());
    EXPECT_EQ(ansicht->y(), h->C_TBa_Vetlon->sizeHint().height() + 100);
    // After the layout the display has room for at least one line.
    EXPECT_GT(h->F_CountVisibleLines(h->C_RE_VetlonAnzeige), 0);
}

TEST_F(HauptTest, StartZeigtDieAusgewerteteVetlondatei)
{
    // A prepared data file is copied in before the window is built, so the start loads and
    // evaluates it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/hauptfenster/vetlon.dat"),
                            ordner.filePath(QStringLiteral("vetlon.dat"))));
    auto h = fenster();
    h->show();
    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    const QString anzeige = h->C_RE_VetlonAnzeige->toPlainText();
    EXPECT_TRUE(anzeige.contains(QStringLiteral("Anna"))) << qPrintable(anzeige);
    EXPECT_TRUE(anzeige.contains(QStringLiteral("Zahnarzt"))) << qPrintable(anzeige);
    // One display line for each entry of the engine's list.
    EXPECT_EQ(h->C_RE_VetlonAnzeige->zeilenanzahl(), h->engine().V_RD_Vetlonliste.size());
    EXPECT_EQ(h->C_TC_Vetlonansicht->tabText(0), QStringLiteral("&H Freitag, der 15.03.2024"));
    EXPECT_TRUE(meldungen.boxen.isEmpty()) << qPrintable(meldungen.texte().join(QLatin1Char('|')));
    // No automatic backup yet.
    EXPECT_FALSE(h->C_TBu_Sicherungsdatei->isEnabled());
    EXPECT_FALSE(h->C_MItem_Sicherungsdateiladen->isEnabled());
}

TEST_F(HauptTest, EinstellungenNeuLadenWendetSieAn)
{
    auto h = fenster();
    h->show();
    // The ini is written after show, so only the reload action can bring in tab 2 and the 7:05
    // alarm.
    ini("[Vetlonansicht]\r\nVetlonansicht=2\r\n[Wecker]\r\nWeckerzustand=1\r\nWeckzeit=425\r\n");
    h->C_MItem_aktEinstellung->trigger();
    EXPECT_EQ(h->C_TC_Vetlonansicht->currentIndex(), 2);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Vetlon (Weckzeit 07:05 Uhr)"));
    ASSERT_FALSE(meldungen.boxen.isEmpty());
    // The confirming box is the last one shown.
    EXPECT_EQ(meldungen.boxen.last().text, QStringLiteral("Die Vetloneinstellungen wurden neu geladen und angewandt."));
}

TEST_F(HauptTest, EinstellungenExportierenHaengtIniAn)
{
    auto h = fenster();
    h->show();
    QString endung;
    // Runs inside the file dialog's modal loop: it records the default suffix and accepts a name
    // without extension.
    QTimer::singleShot(0, h.get(), [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        endung = d->defaultSuffix();
        d->selectFile(ordner.filePath(QStringLiteral("export")));
        QMetaObject::invokeMethod(d, "accept");
    });
    // Should the dialog not come up as expected, it must not hang the test run.
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    // After five seconds any modal still open is closed, so the trigger below always returns.
    notbremse.start(5000);
    h->C_MItem_EinstellungenExportieren->trigger();
    EXPECT_EQ(endung, QStringLiteral("ini"));
    // The file exists only with the suffix appended.
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("export.ini"))));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("export"))));
}

TEST_F(HauptTest, RechtsklickAufSchaltflaechenUndSymbolleisteOeffnetIhrPopup)
{
    auto h = fenster();
    h->resize(900, 600);
    h->show();
    QCoreApplication::processEvents();
    // The first action's tool button stands for a right click on a button inside the tool bar.
    QWidget* symbolknopf = h->C_TBa_Vetlon->widgetForAction(h->C_TBa_Vetlon->actions().value(0));
    const std::pair<QWidget*, QMenu*> faelle[] = {{h->C_GRBX_PSBT, h->popupSchaltflaechenleiste},
                                                  {h->C_PSBT_neu, h->popupSchaltflaechenleiste},
                                                  {h->C_TBa_Vetlon, h->popupSymbolleiste},
                                                  {symbolknopf, h->popupSymbolleiste}};
    for (const auto& [ziel, menue] : faelle) {
        ASSERT_TRUE(ziel);
        SCOPED_TRACE(ziel->objectName().toStdString());
        // Through the window, as the desktop delivers it, so that the press becomes a context menu.
        const QPoint p = ziel->mapTo(h.get(), QPoint(2, ziel->height() / 2));
        // The group box and one of its buttons must open the button-bar popup, the tool bar and
        // one of its buttons the tool-bar popup.
        QTest::mouseClick(h->windowHandle(), Qt::RightButton, Qt::NoModifier, p);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), menue);
        // Each popup is closed before the next click, so activePopupWidget shows only the new one.
        menue->close();
    }
    QMenu* m = h->popupSchaltflaechenleiste;
    // The first item of each popup hides its bar.
    EXPECT_EQ(m->actions().value(0)->text(), QStringLiteral("Schaltflächenleiste ausblenden"));
    EXPECT_EQ(h->popupSymbolleiste->actions().value(0)->text(), QStringLiteral("Symbolleiste ausblenden"));
}

TEST_F(HauptTest, DateidialogeOhneEigenenOrdnerBeginnenImHeimatordner)
{
    // Not in the working directory, which means nothing to the user.
    const QString vorher = QDir::currentPath();
    // The working directory becomes the test folder, so a dialog starting there instead of in the
    // home folder would be noticed.
    QDir::setCurrent(ordner.path());
    auto h = fenster();
    h->show();
    {
        // While antwort exists, file dialogs are answered through it and their start folders
        // collected in wahlen.
        Dateidialogantwort antwort;
        h->C_MItem_EinstellungenExportieren->trigger();
        h->C_MItem_EinstellungenImportieren->trigger();
        // Both export and import each opened exactly one file dialog.
        ASSERT_EQ(antwort.wahlen.size(), 2);
        for (const Dateiwahl& w : antwort.wahlen)
            EXPECT_EQ(w.ordner, QDir::homePath()) << w.titel.toStdString();
    }
    QDir::setCurrent(vorher);
}

TEST_F(HauptTest, EndeSchliesstDasFenster)
{
    auto h = fenster();
    h->show();
    h->C_Timer_Haupt->start();
    // The tray menu's end item closes the window and stops a running countdown.
    h->C_KMItem_Beenden->trigger();
    EXPECT_FALSE(h->isVisible());
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
}

} // namespace
} // namespace vetlon
