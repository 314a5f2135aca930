#pragma once
#include <QByteArray>
#include <QString>

namespace vetlon {

// What a file held when the program read or wrote it. A writer compares it with the file as it
// is now, so that it never replaces what another program (or a second Vetlon) wrote meanwhile.
struct Dateistand {
    bool bekannt = false;     // false: nothing was read yet, there is nothing to compare
    bool vorhanden = false;
    qint64 groesse = -1;
    QByteArray pruefsumme;    // over the whole content

    bool operator==(const Dateistand&) const = default;
};

// The file as it is on disk now; a file that cannot be read counts as changed against any stand.
Dateistand dateistand(const QString& pfad);
// The stand a file has after these bytes were written.
Dateistand dateistandVon(const QByteArray& daten);
// Whether the file differs from the stand taken earlier; an unknown stand never differs.
bool inzwischenGeaendert(const QString& pfad, const Dateistand& stand);

} // namespace vetlon
