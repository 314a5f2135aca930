#pragma once

class QWidget;

namespace vetlon {

// The program's windows as every dialog sees them: the main window with its display, which the
// whole program minimises with, the editor while it exists, and the main menu's options for
// dialogs. The main window implements it; a dialog reaches it through its owner.
class Programmfenster {
public:
    virtual ~Programmfenster() = default;

    virtual QWidget& hauptfenster() = 0;
    virtual QWidget* hauptanzeige() = 0;
    // The editor while it exists, shown or not, and its text; null without one.
    virtual QWidget* editorfenster() = 0;
    virtual QWidget* editortext() = 0;
    // "Mindestgröße" and "Dialogfenster" of the main menu.
    virtual bool mindestgroesse() const = 0;
    virtual bool dialogfenster() const = 0;
};

} // namespace vetlon
