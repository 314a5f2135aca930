#pragma once
#include <QString>

namespace vetlon {

class Dateischreiber;

// Replaces the appointment file `ziel` by the backup `quelle` in one crash-safe step, but only
// when the backup reads as an appointment file: a regular file the reader takes (see
// textdateiLesen) that holds more than blank lines. An empty file would make the next load
// write the standard file, and every appointment would be gone. "" on success, else why not
// (German, without a final full stop); `ziel` then stays as it was. The bytes are copied as
// they are.
QString vetlondateiWiederherstellen(Dateischreiber& schreiber, const QString& quelle, const QString& ziel);

} // namespace vetlon
