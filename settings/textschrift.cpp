/*
 * Turns stored font keys into a QFont and back, and reads or applies them on a text widget
 * together with the text colour, so that a font and its colour move as one set of keys.
 */
#include "settings/textschrift.h"

#include <QWidget>

#include "settings/einstellungen.h"

namespace vetlon {

QFont schriftBauen(const Schriftwerte& s)
{
    QFont f(s.name);
    // A size of zero or less leaves the font's default size in place instead of setting it.
    if (s.groesse > 0)
        f.setPointSize(s.groesse);
    f.setBold(s.fett);
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    f.setStrikeOut(s.durchgestrichen);
    return f;
}

Schriftwerte schriftwerte(const QFont& f, int farbe)
{
    Schriftwerte s;
    s.name = f.family();
    s.groesse = f.pointSize() > 0 ? f.pointSize() : qRound(f.pointSizeF());
    s.farbe = farbe;
    s.fett = f.bold();
    s.kursiv = f.italic();
    s.unterstrichen = f.underline();
    s.durchgestrichen = f.strikeOut();
    return s;
}

Schriftwerte schriftAus(const QWidget* text)
{
    return schriftwerte(text->font(), textfarbe(text));
}

void schriftAnwenden(QWidget* text, const Schriftwerte& s)
{
    text->setFont(schriftBauen(s));
    textfarbeSetzen(text, s.farbe);
}

} // namespace vetlon
