#pragma once
#include <QByteArray>
#include <QString>

namespace vetlon {

class Dateischreiber;

// Every file the program reads is one the user may have named: in a file dialog (where Enter
// takes any typed path), in a setting, or in a folder it lists. Only a regular file is read: a
// named pipe would block the program until another program writes to it, and a device such as
// /dev/zero never ends and fills the memory. Nothing larger than this is read.
constexpr qint64 kGroessteLesbareDatei = qint64(256) * 1024 * 1024;

struct Dateiinhalt {
    bool ok = false;
    bool fehlt = false; // nothing stands at the path (also a link that leads nowhere)
    QString fehler;     // why not, in German, without a final full stop
    QByteArray bytes;
};

// The whole file at `pfad` (links followed), when it is a regular file of at most `hoechstens`
// bytes. What the path names is looked at before it is opened, as opening a device can act on
// it, and checked once more on the very file that is opened, before a byte is read.
Dateiinhalt dateiLesen(const QString& pfad, qint64 hoechstens = kGroessteLesbareDatei);

// Why no file may be read or written at `pfad`: what stands there (links followed) is no
// regular file, such as a pipe, which would block, or a device, which a new file would replace.
// "" when the path names a regular file or nothing yet. The reasons are those of dateiLesen.
QString keineGewoehnlicheDatei(const QString& pfad);

// Whether `pfad` names a regular file (links followed).
bool gewoehnlicheDatei(const QString& pfad);

// Copies `quelle` over `ziel` in one crash-safe step: the source is read whole (see dateiLesen)
// before the target is replaced. "" on success, else why not; `ziel` then stays as it was.
QString dateiKopieren(Dateischreiber& schreiber, const QString& quelle, const QString& ziel);

} // namespace vetlon
