#pragma once
#include <QRect>
#include <QStringList>
#include <functional>

#include "platform/gui/fensterrahmen.h"

class QDialog;
class QTabBar;
class QToolButton;
class QWidget;

namespace vetlon {

// What a user would find wrong in a window as it stands: a frame beyond the screen's work area,
// a control cut off by the window or by the box it sits in (a dialog's controls may lie beyond
// its scrolled view), scroll bars on a dialog that fits the work area, a tab row that cuts a tab
// (one that scrolls: its chosen tab and the first tab in view), a dialog's tool bar that hides buttons behind its "»", a
// label that shows its "&". One line per finding.
QStringList fenstermaengel(QWidget& fenster);

// The arrows shown to scroll the tab bar `t`: its own, or those of the tab row it stands in.
QList<QToolButton*> reiterpfeile(const QTabBar* t);
// The part of `t` in view beside those arrows, in its own coordinates.
QRect reitersicht(const QTabBar* t);

// Waits until a shown top-level window stands still in its frame: under a window manager the
// frame arrives after the window is shown, and the program may place the window once more then.
void fensterEingerichtet(QWidget& fenster);

// Runs `befehl` (a menu command, a button) and hands the first modal dialog it opens to
// `darin`, inside the dialog's own modal loop; the dialog is then closed as Cancel would.
// False when no dialog came.
bool imNaechstenDialog(const std::function<void()>& befehl, const std::function<void(QDialog&)>& darin);

} // namespace vetlon
