#pragma once
#include <QColor>
#include <QIcon>
#include <QString>

namespace vetlon {

// A small symbol with one or two letters, for tool buttons without a standard icon.
QIcon buchstabensymbol(const QString& text, const QColor& farbe);

// The «zurück» (vor = false) and «vor» symbols: two arrow heads, white with a dark rim, so that
// they stand out on a light window as on a dark one, whatever colours a skin gives it.
QIcon sprungsymbol(bool vor);

// The help symbol: a white question mark on a blue disc, the same on every system.
QIcon hilfesymbol();

} // namespace vetlon
