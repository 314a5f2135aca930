#pragma once
#include <QRect>

class QWidget;

namespace vetlon {

// The bounds a user sees of a top-level window: its outer frame with title bar and borders,
// those of its normal state while it is maximised.
QRect aussenrahmen(const QWidget& fenster);

// Places a top-level window so that its outer frame takes `rahmen`. Until the window manager
// has framed it, its frame is taken to be that of the program's other windows; where none is
// framed yet either, the size is set right once the frame is known.
void aussenrahmenSetzen(QWidget& fenster, const QRect& rahmen);

// Grows a top-level window towards `noetig` as far as its frame fits into `bereich`; never
// shrinks it. Says whether its size changed.
bool imArbeitsbereichWachsen(QWidget& fenster, QSize noetig, const QRect& bereich);

// Moves a top-level window that reaches beyond the right or bottom edge of `bereich` back onto
// it, as far as its frame allows.
void imArbeitsbereichHalten(QWidget& fenster, const QRect& bereich);

} // namespace vetlon
