#pragma once
#include <QString>
#include <QStringList>

namespace vetlon {

// What the system's font configuration (fontconfig) knows beyond the families it lists.

// Whether the face fontconfig gives for `name` is one it matches by that name or by an alias
// of it (such as a metric-compatible face configured for the name), not the default face that
// any unknown name gets.
bool fontconfigKenntName(const QString& name);

// The files of the single faces of a family, each style once.
QStringList schriftdateien(const QString& familie);

} // namespace vetlon
