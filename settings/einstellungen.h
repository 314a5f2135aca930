#pragma once
#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "evaluation/ansicht.h"
#include "evaluation/tagnummer.h"
#include "settings/einstellungen_schema.h"
#include "settings/iniwerte.h"

class QAction;
class QWidget;

namespace vetlon {

class Auswertung;
class Desktop;
class Meldungen;

// The settings that are not check marks: the module-level values of the main window and the
// editor, under the names the program has always used. The settings store reads into and
// writes from these; the windows read and change them directly. The block colour codes and
// the birth date live in the engine's options (Auswertung::optionen), the catch-up minute
// of the alarms in Auswertung::V_WD_letzteMinute and V_BL_neuerTag.
struct Einstellungswerte {
    // "Haupt", "Editor", "Prüfliste": personal background colours ($BBGGRR)
    int V_IN_FarbeAnzeige = 0xB0FFFF;
    int V_IN_FarbeEditor = 0xB0FFFF;
    int V_IN_FarbePruefliste = 0xDBDBDB;
    // "Farbdialog": the sixteen custom colours of the colour dialog, "ColorA=B0FFFF" ...
    QStringList benutzerfarben;
    // "Anzeige"
    QString V_ST_Bildpfad;
    QString V_ST_Ordner_Zufallsbild;
    QString V_ST_FreieURL;
    int V_IN_RDBT_URL = 1;
    // "AnzeigeEditor"
    QString V_ST_BildpfadEditor;
    QString V_ST_Ordner_ZufallsbildEditor;
    // "Vetlonansicht": the view tab selected at start
    Ansicht V_WD_Vetlonansicht = AnsichtTag;
    // "Tooltipp": how long a hint stays, in milliseconds
    int V_IN_Anzeigedauer = 2500;
    // "Wecker"
    bool V_BL_Weckerzustand = false;
    int V_WD_Weckzeit = 0;  // minute of the day
    QString V_ST_Wecknachricht;
    QString V_ST_WeckenIn = QStringLiteral("5");
    // "Alarm"
    QString V_ST_ErinnernIn = QStringLiteral("5");
    int V_WD_Alarmoptionen = 2;
    int V_IN_AlarmMinuten = 0;
    // "Extras"
    int V_IN_LoeschenFrist = 1;
    // "Timer"
    int V_IN_Timer = 0;
    int V_IN_TimerStart = 0;
    QString V_ST_Timerart = QStringLiteral("Beenden");
    // "Ferien"
    int V_WD_Bundesland = 0;
    bool V_BL_Bundeslandname = false;
    QString V_ST_Ferienpfad;
    // "Sicherungspfad": folder of the last backup, export or import + file name of the last backup
    QString V_ST_Sicherungspfad = QStringLiteral("vetlon.dat");
    // The alarm timer's day (day number); "Vetlonende" is compared with it.
    int V_IN_Timertag = 0;
};

// What a window does with settings beyond check marks, values and the simple widget effects
// the store applies itself. The main window implements it.
class Einstellungsziel {
public:
    virtual ~Einstellungsziel() = default;
    // After the keys of a section were read. The store has already set the check marks and
    // values, the derived check marks (C_MItem_Kalenderwoche, C_MItem_LoeschenStartMenue,
    // C_MItem_AlarmvordergrundMenue, the items of C_MItem_SpeicherAnsicht, the background
    // pairs) and the minimum size of the main window.
    // Left to the window: what the options of "Anzeige" do to its parts (wrapping, bars,
    // pictures, step tabs), hints on or off and their pause ("Tooltipp"), the selected view
    // tab ("Vetlonansicht"), the layout (FormResize), the caption of the alarm clock.
    virtual void abschnittGelesen(const QString& abschnitt) { (void)abschnitt; }
    // Import and reload: apply all settings at once (settings application with this caller
    // name, chart redraw when shown, evaluation when the file is loaded).
    virtual void einstellungenAnwenden(const QString& aufruf) { (void)aufruf; }
};

// The settings store: vetlon.ini in the data folder, one section per call.
//
// Binding: check marks are found by objectName among the direct children of `haupt` (the main
// window) or `editor` (the editor window; null while none exists) as QAction, or as the
// menuAction() of a QMenu of that name. Any QObject holding such children serves, so tests
// use a plain QObject with named QActions. What an option does to the window's parts, the
// window applies itself once a section is read.
//
// Every call reads the file anew and a write replaces the whole file in one crash-safe step,
// so a failing write leaves the file as it was.
class Einstellungsspeicher {
public:
    Einstellungsspeicher(Auswertung& auswertung, Meldungen& meldungen, Desktop& desktop);

    QObject* haupt = nullptr;
    QObject* editor = nullptr;
    Einstellungsziel* ziel = nullptr;
    Einstellungswerte werte;
    // The user's decimal separator, for "Vetlonende".
    QChar dezimaltrenner;

    QString inipfad() const;

    // Section part, then the window part (bounds of `Form`), then the text part (font and
    // background of `Text`: a QTextEdit/QPlainTextEdit or a list view).
    void P_ReadIni(QWidget* Form, QWidget* Text, const QString& Section);
    // False after a failure, which has been reported.
    bool P_WriteIni(QWidget* Form, QWidget* Text, const QString& Section);

    // File menu commands; the caller shows the file dialog.
    // Reads section "Sicherungspfad" and gives the folder the dialogs start in ("" for none).
    QString sicherungsordner();
    bool einstellungenExportieren(const QString& zieldatei);
    bool einstellungenImportieren(const QString& quelldatei);
    void einstellungenNeuLaden();

    Auswertung& auswertung() { return m_auswertung; }
    Meldungen& meldungen() { return m_meldungen; }
    QAction* aktion(QObject* halter, const QString& name) const;

private:
    void schreibfehlerMelden(const QString& fehler);
    // The reason last reported; the same failure again stays silent until a write succeeds.
    QString m_gemeldeterSchreibfehler;
    // The keys of the section a call names, or nothing for a name that is no section
    // ("Biorhythmus" is a section for writing only). The table is in einstellungen_schema.cpp.
    std::optional<Schemaabschnitt> abschnittsschema(const QString& name, bool schreiben);

    Auswertung& m_auswertung;
    Meldungen& m_meldungen;
    Desktop& m_desktop;
};

// The font colour of a text control as the program's colour value (a system colour stays
// one). Stored on the widget beside its palette, so that it round-trips through the file.
int textfarbe(const QWidget* text);
void textfarbeSetzen(QWidget* text, int farbe);
void hintergrundSetzen(QWidget* text, int farbe);
// A colour value as a screen colour; system colours from the application's palette.
QColor farbeAufloesen(int farbe);
int farbwertAus(const QColor& farbe);

} // namespace vetlon
