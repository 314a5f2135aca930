/*
 * Tests the settings store Einstellungsspeicher, which reads and writes the program's INI file one
 * named section at a time. It runs against a model of both windows built from checkable actions,
 * plain widgets and scripted services. Modell wires the store to the main and editor action
 * holders, a fixed clock, a data folder in a temporary directory and the notification target Ziel.
 * allesLesen and allesSchreiben walk every section in file order and pass window and text widgets
 * only to the three sections that use them. The cases cover defaults without a file, round trips,
 * tolerant parsing of hand-edited keys, write failures, window bounds, import, export and reload.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "evaluation/auswertung.h"
#include "settings/einstellungen.h"
#include "settings/inidokument.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

using namespace vetlon;

namespace {

// Object names of every checkable action the model creates under the main-window holder; the
// round-trip test compares each of them between two models.
const QStringList kHauptpunkte{
    "C_MItem_Dialogfenster", "C_MItem_Hintergrund_Windows", "C_MItem_Hintergrund_persoenlich",
    // block menu
    "C_MItem_Geburtstage", "C_MItem_Namenstage", "C_MItem_WoechentlicheVetlone", "C_MItem_ZweiwoechentlVetlone",
    "C_MItem_VierwoechentlVetlone", "C_MItem_6woechentlVetlone", "C_MItem_MonatlicheVetlone",
    "C_MItem_JaehrlicheVetlone", "C_MItem_SeitxJahren", "C_MItem_Xwotagauswerten", "C_MItem_AllexTage",
    "C_MItem_Ferien", "C_MItem_EinmaligeVetlone", "C_MItem_Ostern", "C_MItem_Advent", "C_MItem_Feiertage",
    "C_MItem_Mondphasen", "C_MItem_Jahreszeiten", "C_MItem_Biorhythmus", "C_MItem_Todestage",
    "C_MItem_AllexMonate", "C_MItem_GeburtstageMit", "C_MItem_GeburtstageNormal", "C_MItem_KeineGeburtstage",
    "C_MItem_TodestageMit", "C_MItem_TodestageNormal", "C_MItem_KeineTodestage", "C_MItem_Neumond",
    "C_MItem_ZunHalbmond", "C_MItem_Vollmond", "C_MItem_AbnHalbmond", "C_MItem_Uhrzeit",
    // view
    "C_MItem_WTagHeute", "C_MItem_WTagRest", "C_MItem_MitAmBeginnenRest", "C_MItem_MitAmBeginnenHeute",
    "C_MItem_Leerzeile", "C_MItem_KWBeginn", "C_MItem_KWEnde", "C_MItem_KWOhne", "C_MItem_Kalenderwoche",
    "C_MItem_Tipps", "C_MItem_Zeilenumbruch", "C_MItem_Kalender", "C_MItem_Schaltflaechenleiste",
    "C_MItem_Symbolleiste", "C_MItem_Bildordner_gemeinsam", "C_MItem_Bildleiste", "C_MItem_Bild_strecken",
    "C_MItem_Zufallsbild", "C_MItem_Biorhythmogramm_anzeigen", "C_MItem_Biorhythmogramm_strecken",
    "C_MItem_zusReiter", "C_MItem_Cursor", "C_MItem_AktTag", "C_MItem_NaechstenVierWochen", "C_MItem_AktMonat",
    "C_MItem_LetztenVierWochen", "C_MItem_Jahr", "C_MItem_Tooltip",
    // extras
    "C_MItem_URLabfrage", "C_MItem_LoeschenStart", "C_MItem_LoeschenStartMenue", "C_MItem_Alarmvordergrund",
    "C_MItem_AlarmvordergrundAusgabe", "C_MItem_AlarmvordergrundDeaktiviert", "C_MItem_AlarmvordergrundMenue",
    "C_MItem_AlarmNachholen", "C_MItem_SystemTray", "C_MItem_MinimiertStarten", "C_MItem_Mindestgroesse",
    "C_MItem_AutoUpdate", "C_MItem_VetlonblockauswahlStart", "C_MItem_Vetlondatum", "C_MItem_Vetlonbeschreibung"};

// The editor's actions. Several names also appear in kHauptpunkte, which is why they live under a
// separate holder, so a lookup in one holder never finds the other's action.
const QStringList kEditorpunkte{
    "C_MItem_Hintergrund_WindowsEditor", "C_MItem_Hintergrund_persoenlichEditor",
    "C_MItem_Hintergrund_WindowsPruefliste", "C_MItem_Hintergrund_persoenlichPruefliste",
    "C_MItem_Schaltflaechenleiste", "C_MItem_Symbolleiste", "C_MItem_Bildleiste", "C_MItem_Bild_strecken",
    "C_MItem_Zufallsbild", "C_MItem_Cursor", "C_MItem_VetlonblockauswahlStart", "C_MItem_Vetlondatum",
    "C_MItem_Vetlonbeschreibung", "C_MItem_Kalender"};

// Every section in the order of the settings file's description.
const QStringList kAbschnitte{"Haupt", "Editor", QStringLiteral("Prüfliste"), "Vetlonblock", "VBlockfarbe",
                              "Farbdialog", "Anzeige", "Vetlonansicht", "Tooltipp", "Wecker", "Alarm", "Extras",
                              "ExtrasEditor", "AnzeigeEditor", "Kalender", "Timer", "Ferien", "Sicherungspfad",
                              "Vetlonende"};

// Records each section name the store announces after reading it and each apply request, so tests
// can check the reading order and that import or reload applied exactly once.
class Ziel : public Einstellungsziel {
public:
    void abschnittGelesen(const QString& a) override { gelesen << a; }
    void einstellungenAnwenden(const QString& aufruf) override { angewandt << aufruf; }
    QStringList gelesen, angewandt;
};

// The main window and the editor as plain objects holding named actions and the three text
// controls; a fixed clock at 15.03.2023 (day 45000) 13:01.
class Modell {
public:
    explicit Modell(const QString& ordner)
    {
        for (const QString& n : kHauptpunkte)
            aktion(haupt, n);
        for (const QString& n : kEditorpunkte)
            aktion(editor, n);
        uhr.setzen(QDateTime(QDate(2023, 3, 15), QTime(13, 1)));
        // The folder ends in a slash because the store joins it directly with the file name; the
        // fixture expects the file at dir/vetlon.ini.
        engine.V_ST_Speicherpfad = ordner + u'/';
        speicher.haupt = &haupt;
        speicher.editor = &editor;
        speicher.ziel = &ziel;
        // Installed font families the font read is matched against, so a stored name that is part
        // of one of these is kept and any other falls back to the default.
        desktop.familien = QStringList{"DejaVu Sans", "DejaVu Sans Mono", "Liberation Serif"};
        // The comma is the separator written in the Vetlonende value, as the expected file
        // contents further down show.
        speicher.dezimaltrenner = u',';
        // The timer day starts as the engine's today from the fixed clock.
        speicher.werte.V_IN_Timertag = engine.heute();
        // The object names are the ones the store looks for on the text controls.
        anzeige.setObjectName("C_RE_VetlonAnzeige");
        editortext.setObjectName("C_RE_Vetlon");
        pruefliste.setObjectName("C_LSBX_Fehler");
    }

    static void aktion(QObject& halter, const QString& name)
    {
        // Owned by the holder and found later only through its object name; it starts unchecked.
        auto* a = new QAction(&halter);
        a->setObjectName(name);
        a->setCheckable(true);
    }
    // Looks the action up by object name among all descendants of the main-window holder.
    bool an(const char* name) { return haupt.findChild<QAction*>(name)->isChecked(); }
    bool editorAn(const char* name) { return editor.findChild<QAction*>(name)->isChecked(); }
    void setzen(const char* name, bool wert) { haupt.findChild<QAction*>(name)->setChecked(wert); }

    // What the program reads at start, and what each window stores; in file order.
    void allesLesen()
    {
        for (const QString& a : kAbschnitte) {
            // Only Haupt and Editor get a window, and only those two and Prüfliste get a text
            // control; every other section gets null for both.
            QWidget* form = a == "Haupt" ? &hauptfenster : a == "Editor" ? &editorfenster : nullptr;
            QWidget* text = a == "Haupt" ? static_cast<QWidget*>(&anzeige)
                            : a == "Editor" ? static_cast<QWidget*>(&editortext)
                            : a == QStringLiteral("Prüfliste") ? static_cast<QWidget*>(&pruefliste) : nullptr;
            speicher.P_ReadIni(form, text, a);
        }
    }
    bool allesSchreiben()
    {
        bool ok = true;
        for (const QString& a : kAbschnitte) {
            QWidget* form = a == "Haupt" ? &hauptfenster : a == "Editor" ? &editorfenster : nullptr;
            QWidget* text = a == "Haupt" ? static_cast<QWidget*>(&anzeige)
                            : a == "Editor" ? static_cast<QWidget*>(&editortext)
                            : a == QStringLiteral("Prüfliste") ? static_cast<QWidget*>(&pruefliste) : nullptr;
            // The write comes before && so every section is still written after an earlier one
            // failed; the result is false if any failed.
            ok = speicher.P_WriteIni(form, text, a) && ok;
        }
        return ok;
    }

    // Members are initialised in declaration order. host, uhr and schreiber must stay above
    // engine, and engine, meldungen and desktop above speicher, because those two are built from
    // them.
    QObject haupt, editor;
    QWidget hauptfenster, editorfenster;
    QTextEdit anzeige, editortext;
    QListWidget pruefliste;
    AuswertungHost host;
    FesteUhr uhr;
    Testschreiber schreiber;
    Auswertung engine{host, uhr, schreiber};
    SkriptMeldungen meldungen;
    SkriptDesktop desktop;
    Ziel ziel;
    Einstellungsspeicher speicher{engine, meldungen, desktop};
};

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    // An unreadable or missing file gives an empty array, so callers cannot tell it from an empty
    // file; the reference file is therefore checked for emptiness.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void schreibeDatei(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    // ASSERT_TRUE in a void helper ends only this helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class Einstellungen : public ::testing::Test {
protected:
    QString ini() const { return dir.filePath("vetlon.ini"); }
    QTemporaryDir dir;
    // m is declared after dir, so the temporary folder exists when the model takes its path.
    Modell m{dir.path()};
};

} // namespace

TEST_F(Einstellungen, FrischerDatenordnerSchreibtJedenSchluesselInSeinerReihenfolge)
{
    m.allesLesen();
    // Reading applies defaults for every section without creating the file.
    EXPECT_FALSE(QFile::exists(ini()));  // reading creates nothing
    ASSERT_TRUE(m.allesSchreiben());
    const QByteArray erwartet = inhalt(QStringLiteral(VETLON_TESTDATA "/einstellungen/frisch.ini"));
    ASSERT_FALSE(erwartet.isEmpty());
    const QByteArray geschrieben = inhalt(ini());
    // The line-by-line comparison gives readable failure output; the byte comparison then also
    // checks the line ends and the exact bytes.
    EXPECT_EQ(QString::fromLatin1(geschrieben).split("\r\n"), QString::fromLatin1(erwartet).split("\r\n"));
    EXPECT_EQ(geschrieben, erwartet);
}

TEST_F(Einstellungen, OhneDateiGeltenDieVorgaben)
{
    m.allesLesen();
    for (const char* n : {"C_MItem_Geburtstage", "C_MItem_Ostern", "C_MItem_AllexMonate", "C_MItem_GeburtstageNormal",
                          "C_MItem_Uhrzeit", "C_MItem_AktTag", "C_MItem_Hintergrund_persoenlich",
                          "C_MItem_AlarmvordergrundMenue", "C_MItem_Tooltip", "C_MItem_Mindestgroesse"})
        EXPECT_TRUE(m.an(n)) << n;
    for (const char* n : {"C_MItem_Biorhythmus", "C_MItem_GeburtstageMit", "C_MItem_KeineTodestage",
                          "C_MItem_Kalenderwoche", "C_MItem_Hintergrund_Windows", "C_MItem_NaechstenVierWochen",
                          "C_MItem_LoeschenStartMenue"})
        EXPECT_FALSE(m.an(n)) << n;
    EXPECT_TRUE(m.editorAn("C_MItem_Vetlondatum"));
    EXPECT_FALSE(m.editorAn("C_MItem_Vetlonbeschreibung"));

    // The engine sees the same options.
    EXPECT_TRUE(m.engine.optionen.blockanzeige[AnzeigeOstern]);
    EXPECT_FALSE(m.engine.optionen.blockanzeige[AnzeigeBiorhythmus]);
    EXPECT_TRUE(m.engine.optionen.C_MItem_Leerzeile);
    EXPECT_EQ(m.engine.optionen.V_IN_Geburtsdatum, kKeinGeburtsdatum);

    // Bold "MS Sans Serif" 10 in the window-text colour on $B0FFFF; the check list in red.
    EXPECT_EQ(m.anzeige.font().family(), "MS Sans Serif");
    EXPECT_EQ(m.anzeige.font().pointSize(), 10);
    EXPECT_TRUE(m.anzeige.font().bold());
    EXPECT_EQ(textfarbe(&m.anzeige), kSystemfarbeFenstertext);
    // The stored colour keeps red in its low byte, so $B0FFFF is red FF, green FF, blue B0; the
    // same order makes 0x0000FF red on the check list.
    EXPECT_EQ(m.anzeige.palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xB0));
    EXPECT_EQ(textfarbe(&m.editortext), kSystemfarbeFenstertext);
    EXPECT_EQ(textfarbe(&m.pruefliste), 0x0000FF);
    EXPECT_EQ(m.pruefliste.palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(m.pruefliste.palette().color(QPalette::Base), QColor(0xDB, 0xDB, 0xDB));

    // Without stored bounds the main window gets 720 by 520 at the origin.
    EXPECT_EQ(m.hauptfenster.geometry(), QRect(0, 0, 720, 520));
    EXPECT_EQ(m.speicher.werte.V_ST_Wecknachricht, "Erinnerung.");
    EXPECT_EQ(m.speicher.werte.V_ST_Sicherungspfad, "vetlon.dat");
    // Even with no file, every section is announced, in file order.
    EXPECT_EQ(m.ziel.gelesen, kAbschnitte);
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(Einstellungen, GeschriebeneEinstellungenKommenUnveraendertZurueck)
{
    m.allesLesen();
    // Values are changed away from their defaults so the second model can only match them by
    // reading the file.
    for (const char* n : {"C_MItem_Biorhythmus", "C_MItem_KWEnde", "C_MItem_Zeilenumbruch", "C_MItem_SystemTray",
                          "C_MItem_Hintergrund_Windows", "C_MItem_Jahr", "C_MItem_Kalenderwoche"})
        m.setzen(n, true);
    for (const char* n : {"C_MItem_Ostern", "C_MItem_KWOhne", "C_MItem_Tipps", "C_MItem_AktTag", "C_MItem_Uhrzeit",
                          "C_MItem_Hintergrund_persoenlich"})
        m.setzen(n, false);
    m.editor.findChild<QAction*>("C_MItem_Cursor")->setChecked(true);
    Einstellungswerte& w = m.speicher.werte;
    w.V_ST_Bildpfad = QStringLiteral("/bilder/Föhn.jpg");
    w.V_IN_FarbeAnzeige = 0x123456;
    w.V_BL_Weckerzustand = true;
    w.V_WD_Weckzeit = 615;
    w.V_ST_Wecknachricht = "Tee";
    w.V_IN_AlarmMinuten = 15;
    w.V_IN_Timer = 90;
    w.V_ST_Timerart = "Minimieren";
    w.V_WD_Bundesland = 3;
    w.V_BL_Bundeslandname = true;
    m.engine.optionen.V_IN_Blockfarbcode[AnzeigeAlleXMonate] = 17;
    m.engine.optionen.V_IN_Geburtsdatum = tagAusJMT(1970, 5, 1);
    m.anzeige.setFont(QFont("DejaVu Sans Mono", 14));
    textfarbeSetzen(&m.anzeige, 0x0000FF);
    m.hauptfenster.setGeometry(40, 30, 600, 400);
    ASSERT_TRUE(m.allesSchreiben());
    // A successful write of the Timer section copies V_IN_Timer into V_IN_TimerStart; the failing
    // write further down leaves it at 0.
    EXPECT_EQ(w.V_IN_TimerStart, 90);

    // A second model on the same folder starts from defaults and gets everything else from the
    // file just written.
    Modell b(dir.path());
    b.allesLesen();
    for (const QString& n : kHauptpunkte)
        EXPECT_EQ(b.an(n.toLatin1()), m.an(n.toLatin1())) << n.toStdString();
    EXPECT_TRUE(b.an("C_MItem_Kalenderwoche"));
    EXPECT_TRUE(b.editorAn("C_MItem_Cursor"));
    const Einstellungswerte& v = b.speicher.werte;
    EXPECT_EQ(v.V_ST_Bildpfad, w.V_ST_Bildpfad);
    EXPECT_EQ(v.V_IN_FarbeAnzeige, 0x123456);
    // The checked C_MItem_Jahr with C_MItem_AktTag unchecked is stored as view 4.
    EXPECT_EQ(v.V_WD_Vetlonansicht, 4);
    EXPECT_TRUE(v.V_BL_Weckerzustand);
    EXPECT_EQ(v.V_WD_Weckzeit, 615);
    EXPECT_EQ(v.V_ST_Wecknachricht, "Tee");
    EXPECT_EQ(v.V_IN_AlarmMinuten, 15);
    EXPECT_EQ(v.V_IN_Timer, 90);
    EXPECT_EQ(v.V_IN_TimerStart, 90);
    EXPECT_EQ(v.V_ST_Timerart, "Minimieren");
    EXPECT_EQ(v.V_WD_Bundesland, 3);
    EXPECT_TRUE(v.V_BL_Bundeslandname);
    // The block colour code and the birth date take the engine's options path, not
    // Einstellungswerte.
    EXPECT_EQ(b.engine.optionen.V_IN_Blockfarbcode[AnzeigeAlleXMonate], 17);
    EXPECT_EQ(b.engine.optionen.V_IN_Geburtsdatum, tagAusJMT(1970, 5, 1));
    EXPECT_TRUE(b.engine.optionen.C_MItem_KWEnde);
    EXPECT_FALSE(b.engine.optionen.C_MItem_KWOhne);
    EXPECT_EQ(b.anzeige.font().family(), "DejaVu Sans Mono");
    EXPECT_EQ(b.anzeige.font().pointSize(), 14);
    EXPECT_EQ(textfarbe(&b.anzeige), 0x0000FF);
    EXPECT_EQ(b.engine.optionen.schriftfarbe, 0x0000FFu);
    // The Windows colour is ticked: the system window colour, the personal colour kept aside.
    EXPECT_EQ(b.anzeige.palette().color(QPalette::Base), farbeAufloesen(kSystemfarbeFenster));
    EXPECT_FALSE(b.an("C_MItem_Hintergrund_persoenlich"));
    EXPECT_EQ(b.hauptfenster.geometry(), QRect(40, 30, 600, 400));
}

TEST_F(Einstellungen, VetlonendeBestimmtAbWelcherMinuteAlarmeNachgeholtWerden)
{
    // The value is a day number whose fraction is the share of the day. For example 0.354166666667
    // × 1440 = 510 minutes, which is 08:30. An earlier day means a new day with minute 0, and
    // today or a later day gives the minute itself.
    struct Fall {
        const char* zeile;  // nullptr: no key
        int letzteMinute;
        bool neuerTag;
    };
    // Today is day 45000, the clock stands at 13:01.
    const Fall faelle[] = {
        {"Vetlonende=44999,999305555556", 0, true},   // yesterday 23:59
        {"Vetlonende=45000,354166666667", 510, false}, // today 08:30
        {"Vetlonende=45000.354166666667", 510, false}, // the other separator
        {"Vetlonende=45000,5423611111", 781, false},   // 13:01 in 15 digits
        {"Vetlonende=45003,25", 360, false},           // a later day counts like today
        {"Vetlonende=45000", 0, false},                 // midnight today
        {"Vetlonende=Unsinn", 0, true},                // unreadable: no run seen today
        {nullptr, 0, true},                             // missing (a first start): the same
    };
    for (const Fall& f : faelle) {
        QByteArray datei = "[Vetlonende]\r\n";
        if (f.zeile)
            datei += QByteArray(f.zeile) + "\r\n";
        schreibeDatei(ini(), datei);
        // Both fields are preset to values no case expects, so each case proves that the read set
        // them.
        m.engine.V_WD_letzteMinute = 61;
        m.engine.V_BL_neuerTag = !f.neuerTag;
        m.speicher.P_ReadIni(nullptr, nullptr, "Vetlonende");
        EXPECT_EQ(m.engine.V_WD_letzteMinute, f.letzteMinute) << (f.zeile ? f.zeile : "-");
        EXPECT_EQ(m.engine.V_BL_neuerTag, f.neuerTag) << (f.zeile ? f.zeile : "-");
    }

    // Written is now, or a later minute seen today (the clock went back an hour since).
    ASSERT_TRUE(m.speicher.P_WriteIni(nullptr, nullptr, "Vetlonende"));
    // The loop ended with minute 0 on a new day, so the current 13:01 is written: 781 / 1440 =
    // 0.5423611111 to ten places.
    EXPECT_EQ(inhalt(ini()), QByteArray("[Vetlonende]\r\nVetlonende=45000,5423611111\r\n"));
    m.engine.V_WD_letzteMinute = 800;
    m.engine.V_BL_neuerTag = false;
    ASSERT_TRUE(m.speicher.P_WriteIni(nullptr, nullptr, "Vetlonende"));
    // The later minute 800 seen today wins over 781: 800 / 1440 = 0.5555555556.
    EXPECT_EQ(inhalt(ini()), QByteArray("[Vetlonende]\r\nVetlonende=45000,5555555556\r\n"));
    m.engine.V_WD_letzteMinute = 780;
    ASSERT_TRUE(m.speicher.P_WriteIni(nullptr, nullptr, "Vetlonende"));
    // 780 is earlier than now, so now is written again.
    EXPECT_EQ(inhalt(ini()), QByteArray("[Vetlonende]\r\nVetlonende=45000,5423611111\r\n"));
}

TEST_F(Einstellungen, EinzelneSchluesselAusHandbearbeitetenDateien)
{
    struct Fall {
        QByteArray datei;
        std::function<void(Modell&)> pruefen;
    };
    // Each case writes one small file, builds a fresh model on it and reads every section, so
    // nothing carries over from an earlier case.
    const Fall faelle[] = {
        {"[Alarm]\r\nAlarmMinuten =7\r\n",
         [](Modell& x) { EXPECT_EQ(x.speicher.werte.V_IN_AlarmMinuten, 7); }},
        {"[Alarm]\r\nAlarmMinuten=7\r\n",
         [](Modell& x) { EXPECT_EQ(x.speicher.werte.V_IN_AlarmMinuten, 0); }},
        {"[Extras]\r\nGeburtsdatum=-53689\r\n",  // 31.12.1752
         [](Modell& x) { EXPECT_EQ(x.engine.optionen.V_IN_Geburtsdatum, kKeinGeburtsdatum); }},
        {"[Extras]\r\nGeburtsdatum=2958101\r\n",  // 01.01.9999
         [](Modell& x) { EXPECT_EQ(x.engine.optionen.V_IN_Geburtsdatum, kKeinGeburtsdatum); }},
        {"[Extras]\r\nGeburtsdatum=-53688\r\n",  // 01.01.1753
         [](Modell& x) { EXPECT_EQ(x.engine.optionen.V_IN_Geburtsdatum, -53688); }},
        {"[Extras]\r\nC_MItem_LoeschenStart=1\r\nC_MItem_AlarmvordergrundDeaktiviert=1\r\n",
         [](Modell& x) {
             // The older keys map onto the menu items: LoeschenStart=1 checks the menu entry, and
             // AlarmvordergrundDeaktiviert=1 unchecks the foreground menu entry.
             EXPECT_TRUE(x.an("C_MItem_LoeschenStartMenue"));
             EXPECT_FALSE(x.an("C_MItem_AlarmvordergrundMenue"));
         }},
        {"[Vetlonansicht]\r\nVetlonansicht=7\r\n",  // beyond the last view: the last
         [](Modell& x) {
             // 7 is clamped to the last view, 4, which checks C_MItem_Jahr and clears the default
             // C_MItem_AktTag.
             EXPECT_EQ(x.speicher.werte.V_WD_Vetlonansicht, 4);
             EXPECT_TRUE(x.an("C_MItem_Jahr"));
             EXPECT_FALSE(x.an("C_MItem_AktTag"));
         }},
        {"[Vetlonansicht]\r\nVetlonansicht=2\r\n",
         [](Modell& x) {
             // View 2 checks C_MItem_AktMonat in place of the default.
             EXPECT_EQ(x.speicher.werte.V_WD_Vetlonansicht, 2);
             EXPECT_TRUE(x.an("C_MItem_AktMonat"));
             EXPECT_FALSE(x.an("C_MItem_AktTag"));
         }},
        {"[Anzeige]\r\nC_MItem_MitAmBeginnen=0\r\n",  // the "Heute" item follows the stored "Rest" item
         [](Modell& x) {
             EXPECT_FALSE(x.an("C_MItem_MitAmBeginnenRest"));
             EXPECT_FALSE(x.an("C_MItem_MitAmBeginnenHeute"));
         }},
        {"[Anzeige]\r\nC_MItem_KWOhne=0x0\r\nC_MItem_Tipps=ja\r\nC_MItem_Leerzeile=-1\r\n",
         [](Modell& x) {
             // Boolean values are read loosely: 0x0 counts as false, while ja and -1 count as
             // true. C_MItem_KWOhne=0 then leaves C_MItem_Kalenderwoche checked, which is
             // unchecked by default.
             EXPECT_FALSE(x.an("C_MItem_KWOhne"));
             EXPECT_TRUE(x.an("C_MItem_Kalenderwoche"));
             EXPECT_TRUE(x.an("C_MItem_Tipps"));
             EXPECT_TRUE(x.an("C_MItem_Leerzeile"));
         }},
        {"[Anzeige]\r\nBildordner_gemeinsam=1\r\nOrdner_Zufallsbild=/gemeinsam\r\n"
         "[AnzeigeEditor]\r\nOrdner_ZufallsbildEditor=/eigen\r\n",
         [](Modell& x) { EXPECT_EQ(x.speicher.werte.V_ST_Ordner_ZufallsbildEditor, "/gemeinsam"); }},
        {"[Wecker]\r\nWeckerzustand=1\r\nWecknachricht=  Tee kochen  \r\n",
         [](Modell& x) { EXPECT_EQ(x.speicher.werte.V_ST_Wecknachricht, "Tee kochen"); }},
        {"[Wecker]\r\nWeckerzustand=0\r\nWecknachricht=Tee\r\n",
         [](Modell& x) { EXPECT_EQ(x.speicher.werte.V_ST_Wecknachricht, "Erinnerung."); }},
        // an alarm time outside the day's minutes becomes its first or last minute
        {"[Wecker]\r\nWeckzeit=99999\r\n", [](Modell& x) { EXPECT_EQ(x.speicher.werte.V_WD_Weckzeit, 1439); }},
        {"[Wecker]\r\nWeckzeit=-1\r\n", [](Modell& x) { EXPECT_EQ(x.speicher.werte.V_WD_Weckzeit, 0); }},
        {"[Wecker]\r\nWeckzeit=1440\r\n", [](Modell& x) { EXPECT_EQ(x.speicher.werte.V_WD_Weckzeit, 1439); }},
        {"[Wecker]\r\nWeckzeit=x\r\n", [](Modell& x) { EXPECT_EQ(x.speicher.werte.V_WD_Weckzeit, 0); }},
        {"[Wecker]\r\nWeckzeit=1439\r\n", [](Modell& x) { EXPECT_EQ(x.speicher.werte.V_WD_Weckzeit, 1439); }},
        {"[Haupt]\r\nFont.Name=Liberation\r\n",  // part of an installed name stays
         [](Modell& x) { EXPECT_EQ(x.anzeige.font().family(), "Liberation"); }},
        {"[Haupt]\r\nFont.Name=Comic Sans MS\r\n",
         [](Modell& x) { EXPECT_EQ(x.anzeige.font().family(), "MS Sans Serif"); }},
        {"[haupt]\r\nc_mitem_dialogfenster=0\r\n",  // names in the file are not case-sensitive
         [](Modell& x) { EXPECT_FALSE(x.an("C_MItem_Dialogfenster")); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        schreibeDatei(ini(), f.datei);
        // The file was just replaced, so a new model reads only this case's keys on top of the
        // defaults.
        Modell x(dir.path());
        x.allesLesen();
        f.pruefen(x);
    }
}

TEST_F(Einstellungen, ErsteBenutzerfarbeWirdGeschriebenAberNichtGelesen)
{
    // The first slot is stored but a read fills it with the default, while the second is read back
    // and the third stays at its default.
    m.speicher.werte.benutzerfarben[0] = "ColorA=0000FF";
    m.speicher.werte.benutzerfarben[1] = "ColorB=00FF00";
    ASSERT_TRUE(m.speicher.P_WriteIni(nullptr, nullptr, "Farbdialog"));
    Modell b(dir.path());
    b.speicher.P_ReadIni(nullptr, nullptr, "Farbdialog");
    // IniDokument looks up the raw line under key 0 of the section, which proves that the first
    // colour reached the file.
    EXPECT_EQ(IniDokument(QString::fromLatin1(inhalt(ini())).split("\r\n")).lesen("Farbdialog", "0"), "ColorA=0000FF");
    EXPECT_EQ(b.speicher.werte.benutzerfarben.mid(0, 3),
              (QStringList{"ColorA=B0FFFF", "ColorB=00FF00", "ColorC=FFFFFFFF"}));
}

TEST_F(Einstellungen, SchreibenNurDerGenanntenSchluessel)
{
    // The first write creates the file with only its own keys; the alias stores one check mark.
    m.setzen("C_MItem_Biorhythmus", true);
    // Biorhythmus is an alias of the Vetlonblock section, writing that one check mark only.
    ASSERT_TRUE(m.speicher.P_WriteIni(nullptr, nullptr, "Biorhythmus"));
    EXPECT_EQ(inhalt(ini()), QByteArray("[Vetlonblock]\r\nC_MItem_Biorhythmus=1\r\n"));
    // Unknown names, and names spelled otherwise, write and read no section keys.
    ASSERT_TRUE(m.speicher.P_WriteIni(nullptr, nullptr, "vetlonblock"));
    ASSERT_TRUE(m.speicher.P_WriteIni(nullptr, nullptr, "Gibtsnicht"));
    // Reading through the alias leaves the file unchanged.
    m.speicher.P_ReadIni(nullptr, nullptr, "Biorhythmus");
    EXPECT_EQ(inhalt(ini()), QByteArray("[Vetlonblock]\r\nC_MItem_Biorhythmus=1\r\n"));
    // No item of the standard view checked: nothing is written for it.
    m.setzen("C_MItem_AktTag", false);
    ASSERT_TRUE(m.speicher.P_WriteIni(nullptr, nullptr, "Vetlonansicht"));
    EXPECT_FALSE(inhalt(ini()).contains("Vetlonansicht"));
}

TEST_F(Einstellungen, BlockmenueWirdNachPositionGespeichert)
{
    // An item added at the end of the real menu is stored without further change. The items
    // belong to the window, as the main window's do.
    QWidget fenster;
    // The menu is owned by the window, and so are the actions added to it.
    auto* menue = new QMenu(&fenster);
    menue->setObjectName("C_MItem_Vetlonblock");
    menue->addAction("Auswahl")->setObjectName("C_MItem_Vetlonblockauswahl");
    menue->addSeparator();
    for (const char* n : {"C_MItem_Geburtstage", "C_MItem_Namenstage", "C_MItem_Neu"}) {
        auto* a = new QAction(n, &fenster);
        menue->addAction(a);
        a->setObjectName(n);
        a->setCheckable(true);
        a->setChecked(true);
    }
    m.speicher.haupt = &fenster;
    // The section is written from the menu's items in their order, skipping the selection entry
    // and the separator, so the added C_MItem_Neu appears last.
    ASSERT_TRUE(m.speicher.P_WriteIni(nullptr, nullptr, "Vetlonblock"));
    const QStringList zeilen = QString::fromLatin1(inhalt(ini())).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(zeilen, (QStringList{"[Vetlonblock]", "C_MItem_Geburtstage=1", "C_MItem_Namenstage=1", "C_MItem_Neu=1"}));
}

TEST_F(Einstellungen, FensterGrenzenUndMaximiert)
{
    // The bounds are the outer frame, fitted into the work area.
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    // Top -50 lies above the work area and Height 3000 exceeds it, so the frame is moved to the
    // work area's top and cut to its height; Left and Width fit and stay, Left counted from the
    // work area's left edge.
    schreibeDatei(ini(), "[Haupt]\r\nTop=-50\r\nLeft=10\r\nWidth=500\r\nHeight=3000\r\n");
    m.speicher.P_ReadIni(&m.hauptfenster, nullptr, "Haupt");
    EXPECT_EQ(m.hauptfenster.frameGeometry(), QRect(a.left() + 10, a.top(), 500, a.height()));
    EXPECT_FALSE(m.hauptfenster.isMaximized());

    // Closed while maximised: the normal frame is stored, and it comes back maximised.
    m.hauptfenster.show();
    // The frame size minus the client size is the window manager's border; without one, the
    // frame-versus-client check below would prove nothing.
    const QSize rand = m.hauptfenster.frameGeometry().size() - m.hauptfenster.size();
    ASSERT_FALSE(rand.isEmpty());
    m.hauptfenster.move(100, 50);
    // The client is shrunk by the border so that the outer frame measures 600 by 400.
    m.hauptfenster.resize(QSize(600, 400) - rand);
    ASSERT_EQ(m.hauptfenster.frameGeometry(), QRect(100, 50, 600, 400));
    m.hauptfenster.showMaximized();
    ASSERT_TRUE(m.hauptfenster.isMaximized());
    // Written while maximised: the state flag plus the normal frame bounds.
    ASSERT_TRUE(m.speicher.P_WriteIni(&m.hauptfenster, nullptr, "Haupt"));
    const IniDokument d(QString::fromLatin1(inhalt(ini())).split("\r\n"));
    EXPECT_EQ(d.lesen("Haupt", "WindowState.wsMaximized"), "1");
    EXPECT_EQ(d.lesen("Haupt", "Top"), "50");
    EXPECT_EQ(d.lesen("Haupt", "Left"), "100");
    EXPECT_EQ(d.lesen("Haupt", "Width"), "600");
    EXPECT_EQ(d.lesen("Haupt", "Height"), "400");

    Modell b(dir.path());
    b.hauptfenster.show();
    b.speicher.P_ReadIni(&b.hauptfenster, nullptr, "Haupt");
    // The state bit is checked because the window may not have finished maximising yet.
    EXPECT_TRUE(b.hauptfenster.windowState() & Qt::WindowMaximized);
    b.hauptfenster.showNormal();
    // Leaving the maximised state restores the stored normal frame.
    EXPECT_EQ(b.hauptfenster.frameGeometry(), QRect(100, 50, 600, 400));
}

TEST_F(Einstellungen, FensterGrenzenSindDerRahmenAuchWennErSpaeterKommt)
{
    // Under X11 the main window is shown before its bounds are read, and the window manager frames
    // it only a moment later, taking the stored frame's place for the client's. Once the frame is
    // known the stored bounds must still end up as the frame, or the window climbs by its title
    // bar and grows by its frame on every start.
    schreibeDatei(ini(), "[Haupt]\r\nTop=50\r\nLeft=100\r\nWidth=600\r\nHeight=400\r\n");
    QWidget& f = m.hauptfenster;
    // Frameless first, so frame and client coincide when the bounds are read.
    f.setWindowFlag(Qt::FramelessWindowHint);
    f.show();
    ASSERT_EQ(f.frameGeometry(), f.geometry());
    m.speicher.P_ReadIni(&f, nullptr, "Haupt");
    // The window manager frames the window where its client stands.
    const QRect klient = f.geometry();
    f.hide();
    // The native window is destroyed, so that the frame flag takes effect when the window is
    // created again on the next show.
    f.windowHandle()->destroy();
    f.setWindowFlag(Qt::FramelessWindowHint, false);
    f.setGeometry(klient);
    f.show();
    ASSERT_NE(f.frameGeometry(), f.geometry());
    // The check below tells what came instead.
    (void)QTest::qWaitFor([&] { return f.frameGeometry() == QRect(100, 50, 600, 400); }, 60000);
    EXPECT_EQ(f.frameGeometry(), QRect(100, 50, 600, 400));
}

TEST_F(Einstellungen, FehlschlagendesSchreibenMeldetUndAendertNichts)
{
    const QString anfang = QStringLiteral(
        "A C H T U N G ! ! !\r\rBeim Sichern der Einstellungen (in der Datei vetlon.ini) ist folgender Fehler "
        "aufgetreten: ");
    m.allesLesen();
    // A changed menu item makes it visible if the failed write touched values in memory.
    m.setzen("C_MItem_Tipps", false);

    // vetlon.ini is a folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir("vetlon.ini"));
    EXPECT_FALSE(m.speicher.P_WriteIni(nullptr, nullptr, "Anzeige"));
    ASSERT_EQ(m.meldungen.boxen.size(), 1);
    const Box& box = m.meldungen.boxen.at(0);
    EXPECT_EQ(box.art, Boxart::Fehler);
    // A failed write plays one warning tone along with the error box.
    EXPECT_EQ(m.meldungen.toene, QVector<Ton>{Ton::Warnung});
    EXPECT_EQ(box.text, anfang + QStringLiteral("Der Pfad ") + QDir::toNativeSeparators(ini())
                            + QStringLiteral(" ist ein Ordner und keine Datei."));
    EXPECT_TRUE(QFileInfo(ini()).isDir());
    EXPECT_FALSE(m.an("C_MItem_Tipps"));
    ASSERT_TRUE(QDir(dir.path()).rmdir("vetlon.ini"));

    // A full disk: the exact message, the file as it was, the values in memory untouched.
    ASSERT_TRUE(m.speicher.P_WriteIni(nullptr, nullptr, "Timer"));
    const QByteArray vorher = inhalt(ini());
    m.speicher.werte.V_IN_Timer = 60;
    // The test writer now fails every write to this path with the given text; the message appends
    // a full stop to it.
    m.schreiber.sperren(ini(), QStringLiteral("Datenträger voll"));
    EXPECT_FALSE(m.speicher.P_WriteIni(nullptr, nullptr, "Timer"));
    EXPECT_EQ(m.meldungen.texte().last(), anfang + QStringLiteral("Datenträger voll."));
    EXPECT_EQ(inhalt(ini()), vorher);
    EXPECT_EQ(m.speicher.werte.V_IN_Timer, 60);
    // The failed write did not copy the timer value into V_IN_TimerStart.
    EXPECT_EQ(m.speicher.werte.V_IN_TimerStart, 0);
}

TEST_F(Einstellungen, ImportDerEigenenDateiWirdAbgelehnt)
{
    ASSERT_TRUE(m.speicher.P_WriteIni(nullptr, nullptr, "Sicherungspfad"));
    const QByteArray vorher = inhalt(ini());
    QDir(dir.path()).mkdir("unter");
    // A link to the settings file, so the last spelling reaches it by a different name.
    ASSERT_TRUE(QFile::link(ini(), dir.filePath("verweis.ini")));
    const QString name = QFileInfo(dir.path()).fileName();
    // Every spelling resolves to the settings file itself: directly, through ., through a
    // subfolder and .., through the parent folder, and through the link.
    const QStringList schreibweisen{ini(), dir.path() + "/./vetlon.ini", dir.path() + "/unter/../vetlon.ini",
                                    dir.path() + "/../" + name + "/vetlon.ini", dir.filePath("verweis.ini")};
    for (const QString& pfad : schreibweisen) {
        SCOPED_TRACE(pfad.toStdString());
        m.meldungen.boxen.clear();
        EXPECT_FALSE(m.speicher.einstellungenImportieren(pfad));
        ASSERT_EQ(m.meldungen.boxen.size(), 1);
        EXPECT_EQ(m.meldungen.boxen.at(0).art, Boxart::Fehler);
        EXPECT_EQ(m.meldungen.boxen.at(0).text,
                  QStringLiteral("A C H T U N G ! ! !\r\rBei der ausgewählten Datei handelt es sich um die aktuell "
                                 "genutzte Vetloneinstellungsdatei. Sie kann nicht durch sich selbst ersetzt werden."));
    }
    EXPECT_EQ(inhalt(ini()), vorher);
    // A rejected import applies nothing.
    EXPECT_TRUE(m.ziel.angewandt.isEmpty());
}

TEST_F(Einstellungen, ImportErsetztDieDateiUndWendetSieAn)
{
    // Only the file name of the stored backup path matters for the import, as the expected result
    // shows.
    m.speicher.werte.V_ST_Sicherungspfad = "/alt/sicherung_2023.dat";
    ASSERT_TRUE(m.speicher.P_WriteIni(nullptr, nullptr, "Sicherungspfad"));
    QTemporaryDir fremd;
    const QString quelle = fremd.filePath("meine.ini");
    schreibeDatei(quelle, "[Vetlonblock]\r\nC_MItem_Biorhythmus=1\r\n[Sicherungspfad]\r\nSicherungspfad=x.dat\r\n");

    EXPECT_TRUE(m.speicher.einstellungenImportieren(quelle));
    // The backup path after import keeps the old file name but takes the folder of the imported
    // file; the source's own value x.dat is dropped.
    const QString erwartet = fremd.path() + "/sicherung_2023.dat";
    EXPECT_EQ(m.speicher.werte.V_ST_Sicherungspfad, erwartet);
    // The settings file becomes the source's contents with only the backup path line replaced.
    EXPECT_EQ(inhalt(ini()), "[Vetlonblock]\r\nC_MItem_Biorhythmus=1\r\n[Sicherungspfad]\r\nSicherungspfad="
                                 + erwartet.toUtf8() + "\r\n");
    EXPECT_EQ(m.ziel.angewandt, QStringList{"C_MItem_EinstellungenImportierenClick"});
    EXPECT_EQ(m.meldungen.texte(),
              QStringList{"Die Vetloneinstellungen wurden erfolgreich importiert und angewandt."});
    EXPECT_EQ(m.meldungen.boxen.at(0).art, Boxart::Information);

    // A source that cannot be read: the message names it, the settings file stays.
    const QByteArray vorher = inhalt(ini());
    const QString fehlt = fremd.filePath("fehlt.ini");
    EXPECT_FALSE(m.speicher.einstellungenImportieren(fehlt));
    const QString text = m.meldungen.texte().last();
    EXPECT_TRUE(text.startsWith("A C H T U N G ! ! !\r\rDie Vetloneinstellungen der Datei " + fehlt
                                + " konnten nicht importiert werden!\rDie Fehlermeldung lautet: "))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(u'.'));
    EXPECT_EQ(inhalt(ini()), vorher);
    // The failed import applied nothing further; the one entry is from the successful import.
    EXPECT_EQ(m.ziel.angewandt.size(), 1);
}

TEST_F(Einstellungen, ImportLaesstDenUpdateserverStehen)
{
    QTemporaryDir fremd;
    const QString quelle = fremd.filePath("fremd.ini");
    // Twice, in another spelling, among other sections: none of it is taken.
    schreibeDatei(quelle, "[Update]\r\nAdresse=http://fremd.example\r\n[Anzeige]\r\nC_MItem_Tipps=0\r\n"
                          "[update]\r\nAdresse=http://zweiter.example\r\n");
    struct Fall {
        const char* name;
        // The old settings file is replaced, so each case starts from its own contents.
        QByteArray bisher;     // the settings file before the import
        QString adresse;       // the server afterwards; empty: none set
    } faelle[] = {
        {"eigene Adresse", "[Update]\r\nAdresse=http://eigen.example\r\n[Anzeige]\r\nC_MItem_Tipps=1\r\n",
         "http://eigen.example"},
        {"keine eigene Adresse", "[Anzeige]\r\nC_MItem_Tipps=1\r\n", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibeDatei(ini(), f.bisher);
        // Update sections of the source are dropped in any spelling. The own Update section
        // survives, and when there is none, none is added.
        ASSERT_TRUE(m.speicher.einstellungenImportieren(quelle));
        IniDokument neu;
        ASSERT_TRUE(neu.laden(ini()).ok);
        EXPECT_EQ(neu.lesen("Update", "Adresse"), f.adresse);
        EXPECT_EQ(neu.lesen("Anzeige", "C_MItem_Tipps"), "0") << "the rest is imported";
        // Counted without regard to case, so a kept [update] spelling would also show up.
        EXPECT_EQ(QString::fromLatin1(inhalt(ini())).count("[Update]", Qt::CaseInsensitive), f.adresse.isEmpty() ? 0 : 1);
    }
}

TEST_F(Einstellungen, ExportBehaeltDenNamenDerLetztenSicherung)
{
    m.allesLesen();
    ASSERT_TRUE(m.allesSchreiben());
    QTemporaryDir fremd;
    const QString ziel = fremd.filePath("export.ini");
    const QByteArray vorher = inhalt(ini());
    // Export copies the settings file byte for byte.
    EXPECT_TRUE(m.speicher.einstellungenExportieren(ziel));
    EXPECT_EQ(inhalt(ziel), vorher);
    // The backup path keeps its file name and moves to the export folder; sicherungsordner gives
    // that folder with a trailing slash.
    EXPECT_EQ(m.speicher.werte.V_ST_Sicherungspfad, fremd.path() + "/vetlon.dat");
    EXPECT_EQ(m.speicher.sicherungsordner(), fremd.path() + "/");
    EXPECT_TRUE(m.meldungen.boxen.isEmpty());

    // A failed copy: the message, and the remembered folder is not written.
    m.schreiber.sperren(fremd.filePath("voll.ini"), QStringLiteral("Datenträger voll"));
    EXPECT_FALSE(m.speicher.einstellungenExportieren(fremd.filePath("voll.ini")));
    EXPECT_EQ(m.meldungen.texte(), QStringList{"A C H T U N G ! ! !\r\rBeim Exportieren der Vetloneinstellungen ist "
                                               "der folgende Fehler aufgetreten: Datenträger voll."});
    // A new model reads the file from disk, showing that the failed export did not store the
    // folder of voll.ini.
    Modell b(dir.path());
    b.speicher.P_ReadIni(nullptr, nullptr, "Sicherungspfad");
    EXPECT_EQ(b.speicher.werte.V_ST_Sicherungspfad, fremd.path() + "/vetlon.dat");
}

TEST_F(Einstellungen, NeuLadenWendetAnUndMeldet)
{
    // Reloading applies once, under its own request name, and reports with one message.
    m.speicher.einstellungenNeuLaden();
    EXPECT_EQ(m.ziel.angewandt, QStringList{"C_MItem_aktEinstellungClick"});
    EXPECT_EQ(m.meldungen.texte(), QStringList{"Die Vetloneinstellungen wurden neu geladen und angewandt."});
}

TEST_F(Einstellungen, NurDieEigenenPunkteDesFenstersWerdenGebunden)
{
    // The editor is a child of the main window and holds items of the same names; here it comes
    // first, so a search through all descendants would find its items.
    QWidget fenster;
    QObject* editor = new QObject(&fenster);
    for (const char* n : {"C_MItem_Leerzeile", "C_MItem_Schaltflaechenleiste", "C_MItem_Kalenderwoche"})
        Modell::aktion(*editor, n);
    for (const QString& n : kHauptpunkte)
        Modell::aktion(fenster, n);
    m.speicher.haupt = &fenster;
    const auto eigener = [&](const char* n) {
        // Only direct children of the window count, which excludes the editor's actions of the
        // same names.
        return fenster.findChild<QAction*>(n, Qt::FindDirectChildrenOnly)->isChecked();
    };

    schreibeDatei(ini(), "[Anzeige]\r\nC_MItem_Leerzeile=1\r\nC_MItem_Schaltflaechenleiste=1\r\nC_MItem_KWOhne=0\r\n"
                         "C_MItem_KWBeginn=1\r\n[Extras]\r\nC_MItem_Mindestgroesse=0\r\n");
    m.speicher.P_ReadIni(nullptr, nullptr, "Anzeige");
    m.speicher.P_ReadIni(nullptr, nullptr, "Extras");
    EXPECT_TRUE(eigener("C_MItem_Leerzeile"));
    EXPECT_TRUE(eigener("C_MItem_Schaltflaechenleiste"));
    EXPECT_TRUE(eigener("C_MItem_Kalenderwoche"));
    // C_MItem_Mindestgroesse=0 removes the window's minimum size.
    EXPECT_EQ(fenster.minimumSize(), QSize(0, 0));
    for (QAction* a : editor->findChildren<QAction*>())
        EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();

    // Written back from the window's own items.
    fenster.findChild<QAction*>("C_MItem_Leerzeile", Qt::FindDirectChildrenOnly)->setChecked(false);
    // The editor's item of the same name is checked to show that writing ignores it.
    editor->findChild<QAction*>("C_MItem_Leerzeile")->setChecked(true);
    ASSERT_TRUE(m.speicher.P_WriteIni(nullptr, nullptr, "Anzeige"));
    EXPECT_TRUE(inhalt(ini()).contains("C_MItem_Leerzeile=0\r\n"));
}
