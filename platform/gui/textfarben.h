#pragma once
#include <QColor>
#include <QPalette>

namespace vetlon {

// The colour of a disabled text over `grund`: halfway between the text's own colour and its
// ground. A fixed grey from the system's palette may be the very colour of enabled text (light
// text on a dark ground); halfway always looks out of use, and stays readable, on any ground.
QColor deaktivierteSchrift(const QColor& schrift, const QColor& grund);

// A ground colour (`rolle` such as Window, Base, Button) for every group: a disabled control
// stands on the same ground as an enabled one.
void grundfarbeSetzen(QPalette& p, QPalette::ColorRole rolle, const QColor& farbe);

// A text colour (`rolle` such as WindowText, Text, ButtonText) for the active and inactive
// window; the disabled group gets the out-of-use colour over `grund`.
void schriftfarbeSetzen(QPalette& p, QPalette::ColorRole rolle, const QColor& farbe, const QColor& grund);

} // namespace vetlon
