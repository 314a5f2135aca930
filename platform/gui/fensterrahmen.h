#pragma once
#include <QMargins>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace vetlon {

// Where every top-level window of the program gets its place and size. Bounds here are outer
// frames (title bar and borders included), as the user sees them and as they are stored.
//
// Under a window manager a window's frame arrives some time after it is shown (at first it may
// be reported as 1×1); until then its margins are guessed from another framed window of the
// program, and the placement is done once more when the window's own frame is known.

// ---- arithmetic (no widgets) ----------------------------------------------------------------

// The work area (the screen without panels) of the screen that holds most of `rahmen`; the
// nearest screen when it lies on none.
QRect arbeitsbereichFuer(const QRect& rahmen);

// `rahmen` moved into `bereich`: its top and left edges onto the work area; one that reaches
// beyond the right or bottom edge is moved back; one larger than the work area takes the work
// area's size there.
QRect einpassen(QRect rahmen, const QRect& bereich);

// Top-left corner of a frame of `groesse` centred over `bezug` (halves truncated), kept
// inside the work area.
QPoint zentrieren(const QRect& bezug, QSize groesse, const QRect& arbeitsbereich);

// ---- windows ----------------------------------------------------------------------------------

// The outer frame of a top-level window as the window system reports it now.
// QWidget::frameGeometry() keeps the margins of the last move or resize, which under a window
// manager may still be those of a frame of 1×1.
QRect rahmenJetzt(const QWidget& fenster);

// Whether the window manager has framed the shown window: the window system reports a frame
// around its client. Until then it may report one of 1×1, or the client's own bounds.
bool eingerahmt(const QWidget& fenster);

// Title bar and borders of a top-level window: its own once the window manager has framed it,
// else those of another framed window of the program, else none.
QMargins rahmenraender(const QWidget& fenster);

// Runs `nochmal` once the window's own frame is known, if its margins differ from those
// rahmenraender() gave now: a placement made with a guessed frame is made again. Callbacks wait
// side by side; one given under the `schluessel` of a waiting one replaces that one.
void nachEchtemRahmen(QWidget& fenster, const QString& schluessel, std::function<void()> nochmal);

// The key of a placement made again with the real frame: only the newest placement of a window
// is made again.
inline const QString kPlatzierung = QStringLiteral("platzierung");

// The bounds to store: the outer frame of the normal window, also while it is maximised.
QRect aussenrahmen(const QWidget& fenster);

// The outer frame where the user sees the window now (maximised, as it may be); the one
// the program set last while the window manager has not framed the window yet. What a dialog
// centres over.
QRect sichtbarerRahmen(const QWidget& fenster);

// Places a top-level window so that its outer frame takes `rahmen`, fitted into the work area
// of the screen that holds most of it.
void aussenrahmenSetzen(QWidget& fenster, const QRect& rahmen);

// Places a top-level window's outer frame centred on the work area of the screen that holds
// `bezug` (centred over `bezug` itself when `ueberBezug`), kept inside it.
void zentriertSetzen(QWidget& fenster, const QRect& bezug, bool ueberBezug = false);

} // namespace vetlon
