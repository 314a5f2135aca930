/*
 * Checks a chosen school-holiday file against the data folder's appointment file, its backup and
 * the settings, comparing each through dieselbeDatei, and reports a match as an error box.
 */
#include "dialogs/ferienquelle.h"

#include <QFileInfo>

#include "platform/meldungen.h"
#include "platform/sicherung.h"
#include "settings/einstellungen.h"

namespace vetlon {

bool ferienquelleZulaessig(Meldungen& meldungen, const QString& pfad, const QString& datenordner)
{
    for (const char* name : {"vetlon.dat", "vetlon.bak", "vetlon.ini"}) {
        // The folder is joined directly to the name, so `datenordner` must already end with a
        // separator.
        if (!dieselbeDatei(pfad, datenordner + QLatin1String(name)))
            continue;
        meldungen.melden(Boxart::Fehler,
                         QStringLiteral("A C H T U N G ! ! !\r\rBei der ausgewählten Datei \"")
                             + QFileInfo(pfad).fileName()
                             + QStringLiteral("\" handelt es sich um eine Datei von Vetlon selbst (")
                             + QLatin1String(name)
                             + QStringLiteral("). Sie kann nicht als Feriendatei eingelesen werden.\r\rBitte wählen "
                                              "Sie eine Feriendatei (*.fer)."));
        return false;
    }
    return true;
}

} // namespace vetlon
