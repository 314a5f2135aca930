/*
 * Shortens a line for quoting in messages, adding an ellipsis only when the line was cut.
 */
#include "evaluation/zeilenauszug.h"

namespace vetlon {

QString zeilenauszug(const QString& zeile)
{
    if (zeile.size() <= kZeilenauszugZeichen)
        return zeile;
    return zeile.left(kZeilenauszugZeichen) + QChar(0x2026);
}

} // namespace vetlon
