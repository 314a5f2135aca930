#pragma once
#include <QObject>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

#include "evaluation/auswertung.h"
#include "mainwindow/eigener_bildlauf.h"
#include "mainwindow/vetlonausgabe.h"

namespace vetlon {

// One period forward or back for a view: 7 days, 28 days, a calendar month or twelve months
// (month steps keep the day or fall back to the month's last day). A result beyond the
// calendar's limits is clamped; `meldung` then holds the information text, else it is empty.
struct Datumsschritt {
    int datum = 0;
    QString meldung;
};
Datumsschritt datumSchritt(int datum, Ansicht ansicht, bool vor, int minimum = kalenderMinimum(),
                           int maximum = kalenderMaximum());

// Inside the window S..S+L of a display run, both ends included.
bool imFenster(int tag, const Auswertung::Fenster& fenster);

// The occurrence key of a day: YYYYMMDD followed by one blank.
QString tagSchluessel(int tag);
// The day of a line's record, from the first eight characters of its key; nullopt when none.
std::optional<int> tagAusSchluessel(const QString& schluessel);

// Where the view goes after an output, from the calendar's day and today.
struct Ansichtsplatz {
    enum Art { Scrollen, KalenderZeile } art = Scrollen;
    int kalendertag = 0;   // the calendar's (possibly new) day
    bool anfang = true;    // scroll the caret line to the top
};
Ansichtsplatz platzNachAusgabe(int kalendertag, int heute, const Auswertung::Fenster& fenster);

// The caret targets for scrolling to a calendar day, in lines of the display (see
// Zeilenindex): the caret goes first to `unten` (the day's last line, so the whole day scrolls
// into view as far as it fits) and then to `oben` (its first line). Both are the same line
// when the day has no lines. nullopt for an empty result list.
struct Scrollziel {
    int unten = 0;
    int oben = 0;
};
std::optional<Scrollziel> scrollziel(const QVector<V_RD_VetlonM>& liste, const Zeilenindex& index,
                                     int caretzeile, int kalendertag, bool leerzeile);

// The calendar's day for the caret line: the day of its record, or the window's last day for
// a tip or a line without record.
int kalendertagDerZeile(const QVector<V_RD_VetlonM>& liste, const Zeilenindex& index, int zeile,
                        const Auswertung::Fenster& fenster);

// The action of a click on a calendar day: inside the display run's window only the caret
// moves there; outside it the day becomes the evaluation date.
enum class Kalenderklick { Scrollen, Auswerten };
Kalenderklick kalenderklick(int tag, const Auswertung::Fenster& fenster);

} // namespace vetlon

namespace vetlon {

// Puts the caret on a scroll target in the display: first at the start of its bottom line,
// then of its top line, so that the day scrolls into view as far as it fits and its first line
// carries the caret. With `anfang` the top line also becomes the first visible line, as far as
// the text reaches (the view never scrolls past the end, so a short text stays at the bottom).
void caretAufZiel(Vetlonanzeige& anzeige, const Scrollziel& ziel, bool anfang);

// Width of the caret in pixels for a font of the given pixel height: a third of it for the
// wide caret (at least 1), else 1.
int caretbreite(int schrifthoehePixel, bool breit);
// The caret's height, wide or not: the font's pixel height and three pixels more.
int carethoehe(int schrifthoehePixel);

} // namespace vetlon

class QCalendarWidget;

namespace vetlon {

class Meldungen;

// The display and its calendar as one unit: output, line index, scrolling, caret and the date
// commands. The main window owns one and supplies what it does not own through the callbacks.
// Everything reads the window of the last display run (Auswertung::anzeigefenster), never the
// window a check or silent run left behind.
class Anzeigenavigation {
public:
    Anzeigenavigation(Auswertung& auswertung, Vetlonanzeige& anzeige, QCalendarWidget& kalender, Meldungen& meldungen);

    // ---- supplied by the main window --------------------------------------------------
    std::function<void()> timerStoppen;          // P_Timer
    std::function<void()> auswerten;             // a display run (P_Auswertung)
    std::function<void()> reiter;                // P_Reiter: tab captions only
    std::function<void()> biorhythmogramm;       // redraw the chart when it is shown
    std::function<Ansicht()> gewaehlteAnsicht;   // the selected view tab
    std::function<bool()> fensterSichtbar;       // the main window is visible
    std::function<bool()> breiterCursor;         // "Breiter Cursor" is checked
    std::function<void(bool)> kopierenFreigeben; // the copy tool button

    // ---- the display ------------------------------------------------------------------
    Zeilenindex V_IN_Zeilenindex;

    // Writes the result list, rebuilds the index, places caret and view; also for re-outputs
    // without a run (wrap, font, colours, resize).
    void P_Vetlonausgabe();
    void P_scrollen(bool anfang);
    void P_KalenderZeile();
    void P_Caret();
    // A failed (re)load: the display shows the lines, the result list and the index are emptied
    // so that no line command can reach a record of the previous file.
    void fehlerzeilenZeigen(const QStringList& zeilen);

    // The record of the caret line for the line commands; -1 on lines without record and
    // whenever no appointment file is loaded.
    int caretDatensatz() const;
    int caretAbsatz() const;

    // ---- date commands ----------------------------------------------------------------
    void heute();                    // C_MItem_RechnerdatumClick
    void vor();                      // C_MItem_VorClick
    void zurueck();                  // C_MItem_ZurueckClick
    void datumGewaehlt(int tag);     // C_MItem_eingebenClick after OK
    void kalenderKlick(bool vomBenutzer);   // C_MCal_KalenderClick
    void geheZuHeute();              // C_KMItem_GeheZuHeuteClick

    int kalendertag() const;
    void setKalendertag(int tag);

private:
    void schritt(bool vorwaerts);
    void datumEnde();                // the common ending of the date commands
    void stoppen() const;

    Auswertung& m_a;
    Vetlonanzeige& m_anzeige;
    QCalendarWidget& m_kalender;
    Meldungen& m_meldungen;
    EigenerBildlauf m_bildlauf;
};

} // namespace vetlon

namespace vetlon {

// The question before a new standard view is stored.
QString standardansichtFrage(Ansicht ansicht);

// Hints of the whole application: on or off, and how long one stays (ms; < 0 the default).
// Installed as an application event filter.
class Hinweissteuerung : public QObject {
public:
    explicit Hinweissteuerung(QObject* parent = nullptr);
    std::function<bool()> an;
    std::function<int()> dauerMs;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

} // namespace vetlon

class QAction;

namespace vetlon {

// Copies the check marks of the given menu items into the engine's options.
void optionenAusAktionen(Optionen& optionen, const QList<QAction*>& aktionen);

// A radio sub-item of birthdays or death days was chosen: it is checked, and the parent is
// checked unless the chosen item is the "none" item.
void blockvarianteWaehlen(QAction* gewaehlt, QAction* eltern, QAction* keine);

// The moon phase parent is checked exactly while at least one of the four phases is.
void mondphasenAbgleichen(QAction* eltern, const QList<QAction*>& phasen);

} // namespace vetlon

#include <QPointer>

#include "mainwindow/suche.h"

namespace vetlon {

// The display's helpers as the main window keeps them.
struct Anzeigeteile {
    Anzeigeteile(Auswertung& auswertung, Vetlonanzeige& anzeige, QCalendarWidget& kalender, Meldungen& meldungen)
        : nav(auswertung, anzeige, kalender, meldungen)
    {
    }
    Anzeigenavigation nav;
    QPointer<Anzeigesuche> suche;
    QPointer<Anzeigeereignisse> ereignisse;
    QPointer<Hinweissteuerung> hinweise;
    bool eigeneAusgabe = false;       // the display is being written from here
};

} // namespace vetlon
