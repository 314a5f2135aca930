#pragma once
#include <QString>

#include "mainwindow/vetlonanzeige.h"

namespace vetlon {

// The first line of the display that contains `text`, -1 when none does.
inline int zeileMit(const Vetlonanzeige& anzeige, const QString& text)
{
    for (int k = 0; k < anzeige.zeilenanzahl(); ++k)
        if (anzeige.zeilentext(k).contains(text))
            return k;
    return -1;
}

// Puts the caret at the start of the first line that contains `text`; false when none does.
inline bool caretAufZeileMit(Vetlonanzeige& anzeige, const QString& text)
{
    const int k = zeileMit(anzeige, text);
    if (k >= 0)
        anzeige.caretSetzen({k, 0});
    return k >= 0;
}

// The colour of the first line that contains `text`, invalid when none does.
inline QColor farbeDerZeileMit(const Vetlonanzeige& anzeige, const QString& text)
{
    const int k = zeileMit(anzeige, text);
    return k >= 0 ? anzeige.zeilenfarbe(k) : QColor();
}

} // namespace vetlon
