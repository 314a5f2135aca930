#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>
#include <random>

#include "evaluation/alarmzeit.h"
#include "evaluation/ansicht.h"
#include "evaluation/gezeigtealarme.h"
#include "evaluation/optionen.h"
#include "evaluation/tabellen.h"
#include "evaluation/tagnummer.h"
#include "platform/dateistand.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"

namespace vetlon {

// One line of the evaluated view.
struct V_RD_VetlonM {
    QString tag;    // sort key: YYYYMMDD + " " (occurrence) or "9" (day separator); empty for tips
    QString text;
    int zeile = 0;  // file line, or one of the marks below
    // Two bytes each, so that a record takes 80 bytes instead of 88: a year view holds a
    // hundred thousand of them.
    std::uint16_t farbe = 0;  // colour code 0..17
    Anzeigeblock block = AnzeigeGeburtstage;
    // The file line's text as the run read it: a command finds its line again only by both.
    QString zeilentext;
};

// V_RD_VetlonM::zeile of a result line that stands for no file line.
constexpr int kZeileTipp = -7;           // the tip and the blank line before it
constexpr int kZeileBerechnet = -8;      // a computed day (feasts, moon phases, biorhythm …)
constexpr int kZeileTagestrenner = -9;   // the blank line after a day

} // namespace vetlon

// A record is moved by copying its bytes: the result list of a year view grows by reallocation
// instead of moving a hundred thousand records one by one each time it doubles.
Q_DECLARE_TYPEINFO(vetlon::V_RD_VetlonM, Q_RELOCATABLE_TYPE);

namespace vetlon {

// Three parallel arrays, one entry per alarm: the minute of the day it fires at (see
// alarmzeit.h); zeit >= 1441 marks a fired entry or a free slot.
struct V_RD_Alarmliste {
    QVector<int> zeit;
    QStringList meldung;
    QVector<std::uint32_t> farbe;

    void leeren()
    {
        zeit.clear();
        meldung.clear();
        farbe.clear();
    }
    int anzahl() const { return int(zeit.size()); }
};

// The four moon phases.
enum TMondPhase { Neumond, ZunHalbmond, Vollmond, AbnHalbmond };

// What the engine asks of the rest of the program. Every method has a harmless default,
// so a caller overrides only what it uses.
class AuswertungHost {
public:
    virtual ~AuswertungHost() = default;

    // Countdown stop, called before every message and by every finding.
    virtual void P_Timer() {}
    // Check mode: one line of the editor's check list.
    virtual void prueflisteHinzufuegen(const QString& zeile) { (void)zeile; }
    // Warning sound and an OK/Cancel warning box; answers 1 (OK) or 2 (Cancel).
    virtual int warnungOkAbbrechen(const QString& text) { (void)text; return 1; }
    // Warning sound and an error box with one OK button.
    virtual void fehlerbox(const QString& text) { (void)text; }
    // Check mode: mirror a repair into the editor's text.
    virtual void editorZeileErsetzen(int index, const QString& zeile) { (void)index; (void)zeile; }
    virtual void editorZeileEinfuegen(int index, const QString& zeile) { (void)index; (void)zeile; }
    // Display run: tab captions for the evaluation date.
    virtual void P_Reiter(int auswertungsdatum) { (void)auswertungsdatum; }
    // Display run: clear the display; in the year view show the waiting lines.
    virtual void anzeigeLeeren(bool jahresansicht) { (void)jahresansicht; }
    // Display run: write the sorted result list into the display.
    virtual void P_Vetlonausgabe(const QVector<V_RD_VetlonM>& liste) { (void)liste; }
    // End of every run: focus the display and draw the caret (when the window is visible).
    virtual void anzeigeFokussieren() {}
    // End of every run: store "now" in the settings section "Vetlonende".
    virtual void vetlonendeSpeichern(const QDateTime& jetzt) { (void)jetzt; }
    // Loading: enable or disable the command set of the main window.
    virtual void befehleFreigeben(bool an) { (void)an; }
    // Loading failed: the display is cleared and shows these lines.
    virtual void anzeigeFehlerzeilen(const QStringList& zeilen) { (void)zeilen; }
    // The file is missing or empty: write the standard file (the editor does it in the program).
    // Returns false to let the engine write it itself.
    virtual bool standarddateiSchreiben(const QString& pfad) { (void)pfad; return false; }
    // Local UTC offset in minutes and whether summer time is in force at the given moment.
    virtual void zeitzone(const QDateTime& wann, int& utcOffsetMinuten, bool& sommerzeit);
    // The user's short time format for clock times of moon phases and seasons.
    virtual QString uhrzeitText(const QTime& zeit) { return zeit.toString(QStringLiteral("hh:mm")); }
};

// The evaluation engine: the appointment file in memory and one evaluation run over it.
// Member names are the program's long-standing names of the run state.
class Auswertung {
public:
    // `schreiber` writes the appointment file; the windows that share the engine write theirs
    // through it too.
    Auswertung(AuswertungHost& host, const Uhr& uhr, Dateischreiber& schreiber);

    // ---- input of a run -------------------------------------------------------------
    QStringList V_SL_Vetlondatei;
    Optionen optionen;
    int V_IN_Auswertungsdatum = 0;   // day number
    Ansicht ansicht = AnsichtTag;    // view tab of a display run
    bool V_BL_Pruefmodus = false;
    bool V_BL_Alarmmodus = false;

    // ---- the appointment file -------------------------------------------------------
    QString V_ST_Speicherpfad;       // data folder, with trailing '/'
    QString programmordner;          // folder of the executable, with trailing '/'
    bool V_BL_portabel = false;
    bool V_BL_DateiGeladen = false;
    bool V_BL_DateiGespeichert = false;
    bool V_BL_Fehlerkorrektur = false;
    // vetlon.dat as V_SL_Vetlondatei was read from it (or last written): what is written back
    // must not replace a text another program saved meanwhile, and goes in the file's encoding.
    Dateistand geladenerStand;
    Textkodierung geladeneKodierung = Textkodierung::Windows1252;
    QString V_ST_Version = QStringLiteral("19.00");
    QString V_ST_Versionsjahr = QStringLiteral("2022");

    void P_Speicherpfad_ermitteln();
    bool F_DateiLaden();
    void P_alteVBloecke(QStringList& Datei);
    static bool F_VBlockBeginn(const QString& V_ST_zeile);
    bool F_VBlockpruefen(Dateiblock V_WD_vBlockZeile, const QString& V_ST_vBlockName);
    void P_Ende_pruefen(const QString& V_ST_VBlock);
    bool F_Kommentar();
    // Writes V_SL_Vetlondatei (or the given lines, read as `stand` in `kodierung`) when repairs
    // are pending and check mode is off, unless the file changed since it was read; on success
    // `stand` and `kodierung` describe the file as written.
    void P_Fehlerkorrektur_speichern();
    void P_Fehlerkorrektur_speichern(const QStringList& zeilen, Dateistand& stand, Textkodierung& kodierung);
    // The reason of the last repair save that failed; the same failure is reported once.
    QString gemeldeterReparaturfehler;

    // ---- date fields and window tests ----------------------------------------------
    static QString F_2stellig(int V_WD_X);
    static QString F_Datum10(int V_IN_datum);
    QString F_WoDatum(int V_IN_datum) const;
    bool F_DatumOkML(const QString& V_ST_vetlondatum, const QString& V_ST_vetlonblock, bool V_BL_bereich);
    // This year's date of a line of kind `art` in the window, reported under the kind's name. For
    // a kind that recurs on its day each year, a 29 February the year lacks counts as the 28th,
    // without a finding.
    bool F_imIntervallML(const QString& V_ST_vetlondatum, Dateiblock art);
    bool F_imIntervall(int V_TDT_vetlondatum);
    bool F_imIntervall_1000(const QString& V_ST_vetlondatum, int& V_IN_alter);
    bool F_WochentagML(const QString& V_ST_wotag, const QString& V_ST_vetlonblock, int& V_WD_wotag);

    // ---- option fields --------------------------------------------------------------
    bool F_NichtinFerien(QString& V_ST_vetlon);
    bool F_imZeitraum(QString& V_ST_vetlon, const QString& V_ST_vetlonblock);
    static bool F_Alarmzeit(QString& V_ST_vetlon, int& V_WD_stunde, int& V_WD_minuten, bool& V_BL_alarmzeit_ok);
    bool F_Farbcode_ok(int& V_WD_farbcode);
    bool F_Ausnahmetag(QString& V_ST_vetlon, const QString& V_ST_vetlonblock);

    // ---- output and findings --------------------------------------------------------
    void P_Anzeige(const QString& V_ST_verb, bool V_BL_block, Anzeigeblock V_WD_vetlonblock);
    void P_AnzeigeF(const QString& V_ST_text, Anzeigeblock V_WD_vetlonblock);
    void P_FehlerML(const QString& V_ST_fehler, int V_IN_zeile, const QString& V_ST_vetlonblock, bool V_BL_behoben);

    // ---- the run --------------------------------------------------------------------
    void P_Auswertung();
    void P_BlockEnde();
    static void P_ErgebnisseSortieren(QVector<V_RD_VetlonM>& liste, int hi);
    static void P_Quicksort(QVector<V_RD_VetlonM>& liste, int lo, int hi);

    // ---- block evaluators -----------------------------------------------------------
    void P_Ferien();
    void P_Geburtstag();
    void P_Todestag();
    void P_Namenstag();
    void P_Woechentlich();
    void P_Monatlich();
    void P_Jaehrlich();
    void P_AlleXTage(int V_WD_anzahl, Dateiblock V_WD_vetlonblock, bool V_BL_block);
    void P_Einmalig();
    void P_Seit_X_Jahren();
    void P_X_Wotag_Monat();
    void P_AlleXMonateJahre();
    // The evaluator of a block kind, started on its header line.
    void blockAuswerten(Dateiblock art);

    // The frame every block evaluator shares: header check, line loop over the entry lines
    // (comments and deactivated lines skipped), stop after the end line. `zeile` evaluates
    // the entry line at V_IN_aktZeile; the frame clears V_BL_Folgeausgabe and moves on after it.
    void P_Blockrahmen(Dateiblock dateiblock, const QString& blockname, const std::function<void()>& zeile);
    // The text part of the current line from a 1-based column, at most 999 characters.
    QString textteil(int spalte) const;
    // One occurrence of the current line at offset `differenz` from S.
    void vorkommenAusgeben(int differenz, const QString& text, const QString& verb, bool gezeigt, Anzeigeblock block);
    // Check mode only: hand a line without occurrence to the output once, so its fields are checked.
    void pruefaufruf(const QString& text, Anzeigeblock block);

    // ---- computed days --------------------------------------------------------------
    void P_Ostern();
    void P_Advent();
    void P_Feiertage();
    // k, e, g and the mean M for day t; false before the birth date or without one.
    bool F_Biorhythmuswerte(int t, int& k, int& e, int& g, int& M) const;
    void P_SetTZ();
    void P_Mondphase(TMondPhase V_Mondphase);
    void P_Jahreszeiten();

    // ---- state of a run -------------------------------------------------------------
    bool V_BL_Auswertung = false;
    Ansicht V_WD_Ansicht = AnsichtTag;
    int V_IN_Zeitraumbeginn = 0;     // S
    int V_IN_Zeitraumlaenge = 0;     // L
    int V_WD_Jahr = 0, V_WD_Monat = 0, V_WD_Tag = 0, V_WD_Wochentag = 0;
    int V_IN_aktZeile = 0;
    int V_IN_Differenz = 0;
    bool V_BL_Folgejahr = false;
    bool V_BL_Folgeausgabe = false;
    QString V_ST_Vetlontext;
    std::vector<bool> V_BL_Ferientag;
    std::vector<bool> V_BL_Ausgabetag;
    QVector<V_RD_VetlonM> V_RD_Vetlonliste;
    V_RD_Alarmliste V_RD_Alarme;
    GezeigteAlarme gezeigteAlarme;
    int V_IN_Fehlerdialog = 1;
    // The latest minute of the day the alarm timer has seen (see alarmzeit.h).
    int V_WD_letzteMinute = 0;
    bool V_BL_neuerTag = false;
    int V_IN_Zeitzone = 0;           // UTC offset in minutes (set by P_SetTZ)
    QString V_ST_Zeitzone;           // " Uhr MEZ).", " Uhr MESZ)." or " Uhr)."

    // The window of the last display run. Check and silent runs leave it alone, so the main
    // window's navigation, scrolling and line commands always see what the display shows.
    struct Fenster {
        Ansicht ansicht = AnsichtTag;
        int beginn = 0;
        int laenge = 0;
    };
    Fenster anzeigefenster;

    // The tip generator, seeded once at start; tests may reseed it.
    std::mt19937 zufall{std::random_device{}()};

    AuswertungHost& host() { return m_host; }
    const Uhr& uhr() const { return m_uhr; }
    Dateischreiber& schreiber() { return m_schreiber; }
    // "Now" and today: inside a run the moment the run began (or the last message box of the
    // run closed), so that tens of thousands of occurrences do not each ask the system clock.
    QDateTime jetzt() const { return m_lauf.gueltig ? m_lauf.jetzt : m_uhr.jetzt(); }
    int heute() const { return m_lauf.gueltig ? m_lauf.heute : tagAusDatum(m_uhr.jetzt().date()); }
    int jetztMinute() const
    {
        if (m_lauf.gueltig)
            return m_lauf.minute;
        return minuteDesTages(m_uhr.jetzt());
    }

private:
    // The texts every occurrence on one day of the window shares, built on first use in a run.
    struct Tagestexte {
        bool gebaut = false;
        QString tag;       // the sort key of an occurrence
        QString datum;     // F_WoDatum
        QString kw;        // the calendar week as the options place it, or empty
    };
    // F_DatumOkML; with `jahrestag` a well-formed 29 February is refused without a finding, as
    // this year's date of a yearly kind may be.
    bool datumPruefenML(const QString& V_ST_vetlondatum, const QString& V_ST_vetlonblock, bool V_BL_bereich,
                        bool jahrestag);
    // F_DatumOkML under the name `praefix` + `block`, which is put together only for a bad date.
    bool datumOkML(const QString& datum, const QString& praefix, const QString& block);
    Tagestexte tagestexteBauen(int tag) const;
    const Tagestexte& tagestexte(int tag, Tagestexte& ersatz);
    void laufzeitLesen();

    struct Laufzeit {
        bool gueltig = false;
        QDateTime jetzt;
        int heute = 0;
        int minute = 0;   // minute of the day
    };
    friend struct Laufrahmen;

    AuswertungHost& m_host;
    const Uhr& m_uhr;
    Dateischreiber& m_schreiber;
    Laufzeit m_lauf;
    std::vector<Tagestexte> m_tagestexte;   // per day offset 0..L of the running evaluation
};

} // namespace vetlon
