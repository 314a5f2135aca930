#pragma once
#include <QFont>

class QAbstractItemView;
class QPlainTextEdit;

namespace vetlon {

// The font that draws a font from the settings. A face that exists only in fixed bitmap sizes
// and lacks the asked style (bold, italic), or whose bold draws no heavier than its regular, is
// drawn with a scalable sans-serif face of similar metrics, so that bold shows as bold; every
// other font comes back as it is. The stored name stays the caller's business: only the drawing
// changes.
QFont zeichenschrift(const QFont& schrift);

// Lets a plain text control draw its text with zeichenschrift of its font, now and after every
// font change, while its font stays the one the settings hold (and store again).
void zeichenschriftVerwenden(QPlainTextEdit* text);
// The same for the items of a list: each item is drawn with zeichenschrift of its font.
void zeichenschriftVerwenden(QAbstractItemView* liste);

// Whether the face a font resolves to can be scaled to any size, a printer's included.
bool skalierbar(const QFont& schrift);

// A scalable standard face with the size and style of `vorlage`.
QFont standardschrift(const QFont& vorlage);

// Whether the font system gives a face for a stored font name: a family installed on the system
// or registered by the program (the name may be a part of one, as the settings check it), or a
// face fontconfig matches by that name or by an alias of it.
bool schriftVorhanden(const QString& name);
// The check against a list of families alone: `name` occurs in their names joined one per line.
bool inSchriftfamilien(const QString& name, const QStringList& familien);

} // namespace vetlon
