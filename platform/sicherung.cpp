#include "platform/sicherung.h"

#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

#include "platform/dateilesen.h"
#include "platform/textdatei.h"

namespace vetlon {

namespace {

// Copies the current file to the backup name through the crash-safe writer.
QString sicherungAnlegen(Dateischreiber& schreiber, const QString& datei, const QString& sicherung)
{
    // Missing or empty as the bytes read say, not the size the file system reports.
    const Dateiinhalt gelesen = dateiLesen(datei);
    if (gelesen.fehlt || (gelesen.ok && gelesen.bytes.isEmpty()))
        return {};
    if (!gelesen.ok)
        return gelesen.fehler;
    const Schreibergebnis r = sicherSchreiben(schreiber, sicherung, gelesen.bytes, datei);
    if (!r.ok)
        return r.fehler;
    QFile ziel(sicherung);
    if (ziel.open(QIODevice::ReadWrite))
        ziel.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return {};
}

} // namespace

Sicherungsergebnis speichernMitSicherung(Dateischreiber& schreiber, const QString& datei, const QString& sicherung,
                                         const QStringList& zeilen, Textkodierung& kodierung)
{
    Sicherungsergebnis e;
    // The new text is written in full first: a save that fails (disk full, size limit, no
    // right to write) leaves both the file and its backup as they were.
    Schreibvorgang neu(schreiber, datei);
    Textkodierung neueKodierung = kodierung;
    const QByteArray bytes = textKodieren(zeilen, neueKodierung);
    const Schreibergebnis vorbereitet = neu.vorbereiten(bytes);
    if (!vorbereitet.ok) {
        e.fehler = vorbereitet.fehler;
        return e;
    }
    e.sicherungsfehler = sicherungAnlegen(schreiber, datei, sicherung);
    const Schreibergebnis r = neu.uebernehmen();
    e.gespeichert = r.ok;
    e.fehler = r.fehler;
    if (r.ok) {
        kodierung = neueKodierung;
        e.stand = dateistandVon(bytes);
    }
    return e;
}

bool dieselbeDatei(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace vetlon
