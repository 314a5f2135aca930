#pragma once
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace vetlon {

// What a user would find wrong in a window as it stands: a control cut off by the window or by
// the box it sits in, a scroll area in a dialog, a tab bar that needs its scroll arrows or
// shows a tab only in part, a tool bar that hides buttons behind its "»", a label that shows
// its "&". One line per finding.
QStringList fenstermaengel(QWidget& fenster);

// Runs `befehl` (a menu command, a button) and hands the first modal dialog it opens to
// `darin`, inside the dialog's own modal loop; the dialog is then closed as Cancel would.
// False when no dialog came.
bool imNaechstenDialog(const std::function<void()>& befehl, const std::function<void(QDialog&)>& darin);

} // namespace vetlon
