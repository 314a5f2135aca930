#include "platform/startsperre.h"

#include <QDir>
#include <QStandardPaths>

namespace vetlon {

QString startsperrePfad(const QString& datenordner)
{
    // Empty when the folder is missing or belongs to someone else.
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (ordner.isEmpty())
        ordner = datenordner;
    return QDir(ordner).filePath(QStringLiteral("VetlonNP.lock"));
}

} // namespace vetlon
