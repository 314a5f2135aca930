#pragma once
#include <QString>
#include <QStringList>

#include "platform/meldungen.h"

class QPrinter;
class QTextDocument;
class QWidget;

namespace vetlon {

class Desktop;

// The visible text of a tab caption: access-key ampersands removed, "&&" kept as one "&".
QString reiterText(const QString& beschriftung);

// Prints the display's text as it stands, colours included, inside the page rectangle
// left 250, top 250, right width - 200, bottom height - 200 (printer pixels); the job is named
// `dokumentname`. When the printer offers neither the display's font nor the family that stands
// in for it on this system, or that face cannot be scaled, asks whether to print with a
// standard font (a scalable face at the display's size); No prints nothing.
// Returns true when something was printed.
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
