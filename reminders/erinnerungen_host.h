#pragma once

class QWidget;

namespace vetlon {

class Programmfenster;

// The main window's check marks that shape the reminders.
enum class Alarmoption {
    Nachholen,           // catch up the alarms of minutes in which the program did not run
    Dialogfenster,       // alarm windows take the display's colours and font
    Mindestgroesse,      // alarm windows keep their designed minimum size
    Vordergrund,         // alarm windows stay on top of all windows
    VordergrundAusgabe,  // alarm windows come to the top once, when shown
    UrlAbfrage,          // ask before a web address is opened
};

// What the reminders need of the main window. The main window implements it; the reminders
// know nothing else of it, so they sit below it.
class ErinnerungenHost {
public:
    virtual ~ErinnerungenHost() = default;

    // The program's windows: the main window owns the alarm clock dialog and bears the caption,
    // alarm windows show on its screen and minimise with it.
    virtual Programmfenster& programmfenster() = 0;
    // The display, whose colours and font the alarm windows may take.
    virtual const QWidget& anzeige() const = 0;
    virtual bool option(Alarmoption welche) const = 0;
    // The caption for the alarm clock's state: "Vetlon" or "Vetlon (Weckzeit hh:mm Uhr)".
    virtual void weckerTitelZeigen() = 0;
    // The first tick of a new day: the "today" command (countdown stopped, evaluation date and
    // calendar to today, a display run that collects today's alarms).
    virtual void heuteAuswerten() = 0;
    // The engine's options from the check marks, before a silent catch-up run.
    virtual void optionenUebernehmen() = 0;
    // Stops a running countdown before the alarm clock dialog opens.
    virtual void countdownAnhalten() = 0;
    // Once a tick: the visible editor's caret and paste command, else the display's wide caret.
    virtual void caretPflegen() = 0;
};

} // namespace vetlon
