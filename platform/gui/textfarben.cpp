/*
 * Fills palette colour groups so that a ground looks the same whether enabled or not. Disabled
 * text is derived per channel from its text and ground colours instead of taken from the system
 * palette.
 */
#include "platform/gui/textfarben.h"

namespace vetlon {

QColor deaktivierteSchrift(const QColor& schrift, const QColor& grund)
{
    const QColor s = schrift.toRgb();
    const QColor g = grund.toRgb();
    // Integer average per channel, e.g. white text (255) on black (0) gives 127 in each channel.
    // Any alpha is dropped.
    return QColor((s.red() + g.red()) / 2, (s.green() + g.green()) / 2, (s.blue() + g.blue()) / 2);
}

void grundfarbeSetzen(QPalette& p, QPalette::ColorRole rolle, const QColor& farbe)
{
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(gruppe, rolle, farbe);
}

void schriftfarbeSetzen(QPalette& p, QPalette::ColorRole rolle, const QColor& farbe, const QColor& grund)
{
    p.setColor(QPalette::Active, rolle, farbe);
    p.setColor(QPalette::Inactive, rolle, farbe);
    p.setColor(QPalette::Disabled, rolle, deaktivierteSchrift(farbe, grund));
}

} // namespace vetlon
