/*
 * Restores the appointment file from a backup: the backup is read, decoded by textAuswerten only
 * as a check, refused when empty or holding only blank lines, and then written over the target
 * through sicherSchreiben.
 */
#include "evaluation/wiederherstellung.h"

#include <algorithm>

#include "platform/dateilesen.h"
#include "platform/textdatei.h"

namespace vetlon {

QString vetlondateiWiederherstellen(Dateischreiber& schreiber, const QString& quelle, const QString& ziel)
{
    const Dateiinhalt d = dateiLesen(quelle);
    if (!d.ok)
        return d.fehler;
    const Leseergebnis text = textAuswerten(quelle, d.bytes);
    if (!text.ok)
        return text.fehler;
    if (d.bytes.isEmpty())
        return QStringLiteral("Die Datei ist leer");
    if (std::all_of(text.zeilen.begin(), text.zeilen.end(), [](const QString& z) { return z.trimmed().isEmpty(); }))
        return QStringLiteral("Die Datei enthält nur Leerzeilen");
    // The raw bytes read are written, not the decoded lines, so the backup's text reaches the
    // target byte for byte.
    const Schreibergebnis s = sicherSchreiben(schreiber, ziel, d.bytes);
    return s.ok ? QString() : s.fehler;
}

} // namespace vetlon
