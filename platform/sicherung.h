#pragma once
#include <QString>
#include <QStringList>

#include "platform/dateistand.h"
#include "platform/textdatei.h"

namespace vetlon {

struct Sicherungsergebnis {
    bool gespeichert = false;  // the new text is the file now
    QString fehler;            // why saving failed
    QString sicherungsfehler;  // why the backup could not be made (saving still went on)
    Dateistand stand;          // of the file as written, when saved
};

// Saves `zeilen` over `datei` and keeps its previous version as `sicherung` (the file date of
// the backup is "now"). At every instant `datei` is the complete old or the complete new text,
// and `sicherung` is only ever replaced by a complete copy of an earlier `datei`: the backup is
// first written beside the target and renamed over it, and only then is `datei` replaced.
// A missing or empty `datei` leaves an existing backup alone. The text is written in the
// file's `kodierung`, which may move to UTF-8 with a mark (see textKodieren); the backup keeps
// the old file's bytes.
Sicherungsergebnis speichernMitSicherung(Dateischreiber& schreiber, const QString& datei, const QString& sicherung,
                                         const QStringList& zeilen, Textkodierung& kodierung);

// Whether two paths name the same file: the same file on disk (also through links), or, while
// one of them does not exist, the same path. Letter case counts, as it does for the file system.
bool dieselbeDatei(const QString& a, const QString& b);

} // namespace vetlon
