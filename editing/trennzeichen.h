#pragma once
#include <QString>
#include <QStringList>

class QMimeData;

namespace vetlon {

// A line of the file may hold line and paragraph separators (U+2028, U+2029, U+0085, vertical
// tab and form feed) and the two characters the text document takes as frame marks (U+FDD0,
// U+FDD1): characters of the line, written by other programs. The editor's text would break its
// line at each of them, or show a break there. In the editor's text each stands as an unpaired low surrogate instead, which no
// file read and nothing typed or pasted holds, and which shows as a replacement mark. Every
// line goes into the editor's text through `inEditortext` and leaves it through
// `ausEditortext`, so it is written back byte for byte.
QString inEditortext(QString text);
QString ausEditortext(QString text);
QStringList ausEditortext(QStringList zeilen);

// Lines of the file, each ended by CR LF, CR or LF, as the editor's text: LF between them, every
// other separator a character of its line. Every text that a dialog writes into lines goes into
// the editor's text this way, so that it is written as it was typed or pasted.
QString dateitextInEditortext(QString text);

// A one-line field's text as a part of a line: a CR or LF (pasted) becomes a blank, as the field
// shows it; the other separators stay characters of the line.
QString feldtextInZeile(QString text);

// The editor's own text on the clipboard and in drags. Other programs get the file's
// characters as plain text, where U+2028 and U+2029 break lines; the editor reads its own text
// back from a format of its own, in which only LF ends a line, so every line stays whole.
// `editortext` holds the editor's lines joined by LF.
void editortextAblegen(QMimeData& daten, const QString& editortext);
// The text `daten` brings into the editor: its own text as it left, other text as it came.
QString editortextAus(const QMimeData* daten);

} // namespace vetlon
