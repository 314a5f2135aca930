#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <memory>

class QSaveFile;

namespace vetlon {

// One reader and one writer for every text file of the program.
// Reading: a UTF-8 or UTF-16 (LE/BE) byte-order mark selects that encoding; UTF-16 saved
// without a mark is recognised by its zero bytes; anything else is Windows-1252.
// CR, LF and CR LF each end a line; a final line end adds no empty line.
QStringList textZeilen(const QByteArray& bytes);

// Writing: Windows-1252 with CR LF after every line; when a character cannot be held by
// Windows-1252, the whole text is written as UTF-8 with a byte-order mark instead, so that
// nothing typed turns into "?".
QByteArray textKodieren(const QStringList& zeilen);
bool inWindows1252Darstellbar(const QString& text);

struct Leseergebnis {
    bool ok = false;
    QString fehler;     // the system's error text when not ok
    QStringList zeilen;
};

// A German text for a failed file operation on `pfad` (without a final full stop); the
// system's own wording where no plainer one fits.
QString dateifehlerText(const QString& pfad, const QFileDevice& datei, bool lesen);

Leseergebnis textdateiLesen(const QString& pfad);

struct Schreibergebnis {
    bool ok = false;
    QString fehler;
};

// Crash-safe: a temporary file in the same folder is written, flushed to disk and renamed
// over the target, so the target is always either the complete old or the complete new text.
Schreibergebnis sicherSchreiben(const QString& pfad, const QByteArray& daten);

// The same write in two steps, for callers that must know the new text is written in full
// before they change anything else (a backup): `vorbereiten` writes the temporary file,
// `uebernehmen` renames it over the target. Dropping an unfinished write removes the
// temporary file and leaves the target alone.
class Schreibvorgang {
public:
    explicit Schreibvorgang(const QString& pfad);
    ~Schreibvorgang();
    Schreibvorgang(const Schreibvorgang&) = delete;
    Schreibvorgang& operator=(const Schreibvorgang&) = delete;

    Schreibergebnis vorbereiten(const QByteArray& daten);
    Schreibergebnis uebernehmen();

private:
    QString m_pfad;
    std::unique_ptr<QSaveFile> m_datei;
};
Schreibergebnis textdateiSchreiben(const QString& pfad, const QStringList& zeilen);

// Tests run as root, where permissions cannot make a write fail. A test may install a hook
// that returns an error text for a path; the write then fails with that text.
using Schreibfehlerhaken = QString (*)(const QString& pfad);
void setzeSchreibfehlerhaken(Schreibfehlerhaken haken);

} // namespace vetlon
