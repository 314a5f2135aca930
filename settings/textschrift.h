#pragma once
#include <QFont>

#include "settings/iniwerte.h"

class QWidget;

namespace vetlon {

// The font a text draws for its stored keys. The one road from keys to a font: a start builds
// it from the settings file and a font dialog's answer builds it the same way, so that a window
// draws after the dialog exactly what it draws after the next start.
QFont schriftBauen(const Schriftwerte& werte);

// The keys of `schrift` with the colour `farbe`.
Schriftwerte schriftwerte(const QFont& schrift, int farbe);

// The keys of a text control's font and font colour, and putting them on one.
Schriftwerte schriftAus(const QWidget* text);
void schriftAnwenden(QWidget* text, const Schriftwerte& werte);

} // namespace vetlon
