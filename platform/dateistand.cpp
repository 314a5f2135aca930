#include "platform/dateistand.h"

#include <QCryptographicHash>
#include <QFile>

#include "platform/dateilesen.h"

namespace vetlon {

namespace {

// A cryptographic hash as safe against two texts with one sum as SHA-256, at less than half
// its time: every load of the appointment file takes the sum of all its bytes.
constexpr QCryptographicHash::Algorithm kSumme = QCryptographicHash::Blake2b_256;

} // namespace

Dateistand dateistandVon(const QByteArray& daten)
{
    Dateistand s;
    s.bekannt = true;
    s.vorhanden = true;
    s.groesse = daten.size();
    s.pruefsumme = QCryptographicHash::hash(daten, kSumme);
    return s;
}

Dateistand dateistand(const QString& pfad)
{
    if (!QFile::exists(pfad)) {
        Dateistand s;
        s.bekannt = true;
        return s;
    }
    // Through the one reader: a pipe or device in the file's place is unreadable, not waited on.
    const Dateiinhalt inhalt = dateiLesen(pfad);
    if (!inhalt.ok) {
        // Unreadable: a stand no later reading can equal.
        Dateistand s;
        s.bekannt = true;
        s.vorhanden = true;
        s.pruefsumme = QByteArrayLiteral("?");
        return s;
    }
    return dateistandVon(inhalt.bytes);
}

bool inzwischenGeaendert(const QString& pfad, const Dateistand& stand)
{
    if (!stand.bekannt)
        return false;
    const Dateistand jetzt = dateistand(pfad);
    return !(jetzt == stand) || jetzt.pruefsumme == QByteArrayLiteral("?");
}

} // namespace vetlon
