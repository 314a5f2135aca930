#pragma once
#include <QColor>
#include <QIcon>
#include <QString>

namespace vetlon {

// A small symbol with one or two letters, for tool buttons without a standard icon.
QIcon buchstabensymbol(const QString& text, const QColor& farbe);

// The help symbol: a white question mark on a blue disc, the same on every system.
QIcon hilfesymbol();

} // namespace vetlon
