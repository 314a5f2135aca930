/*
 * Checks that a settings store working on a fresh data folder creates nothing while reading, then
 * writes a file that matches a reference file byte for byte. Modell builds checkable actions named
 * after the main window's and the editor's menu items and fixes the clock. It points the engine's
 * storage path at a temporary folder and connects all of this to an Einstellungsspeicher.
 * allesLesen and allesSchreiben then walk every section in file order, handing over the window and
 * text control that belong to each section. Ziel records which sections were read and which apply
 * calls came in.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "evaluation/auswertung.h"
#include "mainwindow/einstellungen.h"
#include "mainwindow/inidokument.h"
#include "support/skriptmeldungen.h"

using namespace vetlon;

namespace {

// Each name becomes a checkable QAction under Modell::haupt. The store finds each one by its
// object name, so a name missing here is a menu item the store cannot see.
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

// Several of these names also occur in kHauptpunkte. They hang under a different parent
// (Modell::editor), so a lookup by name under each parent still finds exactly one action.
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

QString g_fehlerpfad;
// Yields the full-disk message only for the one path equal to g_fehlerpfad, and a null QString for
// every other path.
QString schreibfehler(const QString& pfad)
{
    return pfad == g_fehlerpfad ? QStringLiteral("Datenträger voll") : QString();
}

// Keeps, in call order, the section names reported as read and the text of each apply call.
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
    // The actions are created before the store gets its pointers to their parents. The storage
    // path ends in a slash, so a file name can be appended directly, for example "/tmp/abc"
    // becomes "/tmp/abc/". The work area of 1280x1000, the three font families and the comma
    // decimal separator are fixed, so the written file does not depend on the machine running the
    // test.
    explicit Modell(const QString& ordner)
    {
        for (const QString& n : kHauptpunkte)
            aktion(haupt, n);
        for (const QString& n : kEditorpunkte)
            aktion(editor, n);
        uhr.setzen(QDateTime(QDate(2023, 3, 15), QTime(13, 1)));
        engine.V_ST_Speicherpfad = ordner + u'/';
        speicher.haupt = &haupt;
        speicher.editor = &editor;
        speicher.ziel = &ziel;
        speicher.arbeitsbereich = [] { return QRect(0, 0, 1280, 1000); };
        speicher.schriftfamilien = [] { return QStringList{"DejaVu Sans", "DejaVu Sans Mono", "Liberation Serif"}; };
        speicher.dezimaltrenner = u',';
        anzeige.setObjectName("C_RE_VetlonAnzeige");
        editortext.setObjectName("C_RE_Vetlon");
        pruefliste.setObjectName("C_LSBX_Fehler");
    }

    // The action is parented to halter, which owns and deletes it. It is checkable so that
    // setChecked keeps the value, and it starts unchecked.
    static void aktion(QObject& halter, const QString& name)
    {
        auto* a = new QAction(&halter);
        a->setObjectName(name);
        a->setCheckable(true);
    }
    // These helpers dereference the findChild result directly, so the name passed in must be one
    // of the names created from the lists above.
    bool an(const char* name) { return haupt.findChild<QAction*>(name)->isChecked(); }
    bool editorAn(const char* name) { return editor.findChild<QAction*>(name)->isChecked(); }
    void setzen(const char* name, bool wert) { haupt.findChild<QAction*>(name)->setChecked(wert); }

    // What the program reads at start, and what each window stores; in file order.
    void allesLesen()
    {
        for (const QString& a : kAbschnitte) {
            // "Haupt" gets the main window and its display, "Editor" gets the editor window and
            // its text, "Prüfliste" gets only the list, and every other section gets two null
            // pointers.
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
            // The write is evaluated before `ok`, so every section is still written after an
            // earlier one failed. Writing `ok && ...` would short-circuit and skip all later
            // sections.
            ok = speicher.P_WriteIni(form, text, a) && ok;
        }
        return ok;
    }

    QObject haupt, editor;
    QWidget hauptfenster, editorfenster;
    QTextEdit anzeige, editortext;
    QListWidget pruefliste;
    // The declaration order matters: engine is built from host and uhr, and speicher from engine
    // and meldungen, so each of these must be declared above its user.
    AuswertungHost host;
    FesteUhr uhr;
    Auswertung engine{host, uhr};
    SkriptMeldungen meldungen;
    Ziel ziel;
    Einstellungsspeicher speicher{engine, meldungen};
};

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void schreibeDatei(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// dir is declared before m, so the temporary folder exists when Modell gets its path. TearDown
// removes the write-error hook so that it cannot leak into the next test.
class Einstellungen : public ::testing::Test {
protected:
    void TearDown() override { setzeSchreibfehlerhaken(nullptr); }
    QString ini() const { return dir.filePath("vetlon.ini"); }
    QTemporaryDir dir;
    Modell m{dir.path()};
};

} // namespace

TEST_F(Einstellungen, FrischerDatenordnerSchreibtJedenSchluesselInSeinerReihenfolge)
{
    m.allesLesen();
    EXPECT_FALSE(QFile::exists(ini()));  // reading creates nothing
    ASSERT_TRUE(m.allesSchreiben());
    const QByteArray erwartet = inhalt(QStringLiteral(VETLON_TESTDATA "/einstellungen/frisch.ini"));
    // inhalt returns an empty array when the reference file cannot be opened. This guard reports a
    // missing reference clearly instead of as a content mismatch.
    ASSERT_FALSE(erwartet.isEmpty());
    const QByteArray geschrieben = inhalt(ini());
    // Comparing the split lines gives a readable per-line difference on failure, and the byte
    // comparison after it also covers the line endings.
    EXPECT_EQ(QString::fromLatin1(geschrieben).split("\r\n"), QString::fromLatin1(erwartet).split("\r\n"));
    EXPECT_EQ(geschrieben, erwartet);
}
