#pragma once
#include <QString>

namespace vetlon {

// How much of a line a message quotes: enough to recognise it. A box that quotes a line of
// megabytes takes minutes to lay out and cannot be read anyway.
constexpr int kZeilenauszugZeichen = 200;

// The line itself when it is short, else its first kZeilenauszugZeichen characters and "…".
QString zeilenauszug(const QString& zeile);

} // namespace vetlon
