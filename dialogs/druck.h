#pragma once
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/meldungen.h"

class QPainter;
class QPrinter;
class QTextDocument;
class QWidget;

namespace vetlon {

class Desktop;

// The visible text of a tab caption: access-key ampersands removed, "&&" kept as one "&".
QString reiterText(const QString& beschriftung);

// The font families the system offers to its printers.
QStringList druckerschriften();

// The face a print uses for `schrift`, the same decision for every print: the font itself when
// the printer offers its name (or the family that stands in for it on this system) and can scale
// its face; otherwise, after the warning beep and the question whether to print with a standard
// font, a scalable standard face of its size and style. Nothing when the user answers No.
std::optional<QFont> druckschrift(const QFont& schrift, Meldungen& meldungen, const QStringList& druckerschriften);

// Begins a print job on `drucker`; when it cannot start (no printer, an output file that cannot
// be written or that is no regular file, see druckausgabeGesperrt), the German error message and
// false.
bool druckBeginnen(QPainter& maler, QPrinter& drucker, Meldungen& meldungen);

// Prints a text as it stands, colours included, inside the page rectangle left 250, top 250,
// right width - 200, bottom height - 200 (printer pixels), lines longer than the page wrapped;
// the job is named `dokumentname`. The document's default font is the font the user chose for
// the text (the stored one, whatever face draws it on screen); the face printed follows
// druckschrift. A page too small for the rectangle gives the message of druckBeginnen. Returns
// true when something was printed.
bool anzeigeDrucken(const QTextDocument& dokument, QPrinter& drucker, const QString& dokumentname,
                    Meldungen& meldungen, const QStringList& druckerschriften);
// The same with the fonts the system offers to its printers.
bool anzeigeDrucken(const QTextDocument& dokument, QPrinter& drucker, const QString& dokumentname,
                    Meldungen& meldungen);

// The print command: the desktop's printer choice over `eltern` (Cancel ends), then
// anzeigeDrucken.
bool druckbefehl(QWidget* eltern, const QTextDocument& dokument, const QString& dokumentname, Meldungen& meldungen,
                 Desktop& desktop);

} // namespace vetlon
