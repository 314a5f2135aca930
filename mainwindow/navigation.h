#pragma once
#include <QString>
#include <QVector>
#include <optional>

#include "evaluation/auswertung.h"
#include "mainwindow/vetlonausgabe.h"

namespace vetlon {

// The view tabs of the display.
enum Ansicht { AnsichtTag = 0, AnsichtVierWochen = 1, AnsichtMonat = 2, AnsichtLetzteVierWochen = 3, AnsichtJahr = 4 };

// One period forward or back for a view: 7 days, 28 days, a calendar month or twelve months
// (month steps keep the day or fall back to the month's last day). A result beyond the
// calendar's limits is clamped; `meldung` then holds the information text, else it is empty.
struct Datumsschritt {
    int datum = 0;
    QString meldung;
};
Datumsschritt datumSchritt(int datum, int ansicht, bool vor, int minimum = kalenderMinimum(),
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

// The caret targets for scrolling to a calendar day, in paragraphs of the display (see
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
// a tip, the bottom line or a line without record.
int kalendertagDerZeile(const QVector<V_RD_VetlonM>& liste, const Zeilenindex& index, int zeile,
                        const Auswertung::Fenster& fenster);

// The action of a click on a calendar day: inside the display run's window only the caret
// moves there; outside it the day becomes the evaluation date.
enum class Kalenderklick { Scrollen, Auswerten };
Kalenderklick kalenderklick(int tag, const Auswertung::Fenster& fenster);

} // namespace vetlon

class QTextEdit;
class QPlainTextEdit;

namespace vetlon {

// Puts the caret on a scroll target in the display: first at the start of its bottom line,
// then of its top line, so that the day scrolls into view as far as it fits and its first line
// carries the caret. With `anfang` the top line also becomes the first visible line, as far as
// the text reaches (the view never scrolls past the end, so a short text stays at the bottom).
void caretAufZiel(QTextEdit& anzeige, const Scrollziel& ziel, bool anfang);
void caretAufZiel(QPlainTextEdit& anzeige, const Scrollziel& ziel, bool anfang);

// Width of the caret in pixels for a font of the given pixel height: a third of it for the
// wide caret (at least 1), else 1.
int caretbreite(int schrifthoehePixel, bool breit);

} // namespace vetlon
