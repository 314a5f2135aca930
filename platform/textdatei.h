#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/dateischreiber.h"
#include "platform/dateistand.h"

namespace vetlon {

// One reader and one writer for every text file of the program.

// The encoding a file was read in, and so the one it is written back in: one file is always
// written in one encoding, so that every line nobody touched keeps its bytes.
enum class Textkodierung {
    Windows1252,       // no mark and not UTF-8 with non-ASCII characters; pure ASCII too
    Utf8,              // no mark, valid UTF-8 with non-ASCII characters (what Linux editors write)
    Utf8MitMarke,
    Utf16LE,           // no mark, recognised by its zero bytes
    Utf16BE,
    Utf16LEMitMarke,
    Utf16BEMitMarke,
};

// Reading: a UTF-8 or UTF-16 (LE/BE) byte-order mark selects that encoding; UTF-16 saved
// without a mark is recognised by its zero bytes; bytes that are valid UTF-8 and hold
// non-ASCII characters are UTF-8; anything else is Windows-1252.
// CR, LF and CR LF each end a line; a final line end adds no empty line.
Textkodierung textkodierungErkennen(const QByteArray& bytes);
QStringList textZeilen(const QByteArray& bytes, Textkodierung* kodierung = nullptr);

// Writing: in `kodierung`, with CR LF after every line. When a character cannot be held by it,
// or the bytes would be read back in another encoding, the whole text is written as UTF-8 with
// a byte-order mark instead (so that nothing typed turns into "?"), and `kodierung` says so
// from then on. The overload without an encoding writes a new file, in Windows-1252.
QByteArray textKodieren(const QStringList& zeilen, Textkodierung& kodierung);
QByteArray textKodieren(const QStringList& zeilen);
bool inWindows1252Darstellbar(const QString& text);

struct Leseergebnis {
    bool ok = false;
    QString fehler;     // the system's error text when not ok
    QStringList zeilen;
    Textkodierung kodierung = Textkodierung::Windows1252;
    Dateistand stand;   // of the very bytes that were read
};

// A German text for a failed file operation on `pfad` (without a final full stop); the
// system's own wording where no plainer one fits.
QString dateifehlerText(const QString& pfad, const QFileDevice& datei, bool lesen);
// The system's reason for a failed read or write, in German where a plain wording fits;
// `fehlernummer` is the error number where the caller caught it.
QString systemfehler(const QFileDevice& datei, int fehlernummer = 0);

// Reads the file through dateiLesen, so only a regular file of bounded size is opened.
Leseergebnis textdateiLesen(const QString& pfad);
// The same for bytes already read from `pfad`, which names the file in the reason.
Leseergebnis textAuswerten(const QString& pfad, const QByteArray& bytes);

struct Schreibergebnis {
    bool ok = false;
    QString fehler;
    Dateistand stand;   // of the bytes written, when ok
};

// Crash-safe: a temporary file in the same folder is written, flushed to disk and renamed
// over the target, so the target is always either the complete old or the complete new text.
// A copy names the file it copies as `vorbild`: the new file is no more open to others than it.
Schreibergebnis sicherSchreiben(Dateischreiber& schreiber, const QString& pfad, const QByteArray& daten,
                                const QString& vorbild = {});

// The same write in steps, for callers that must know the new text is written in full before
// they change anything else (a backup), or that receive it piece by piece (a download):
// `oeffnen` creates the temporary file, `anhaengen` writes to it and hands it to the system,
// `uebernehmen` flushes it to disk and renames it over the target; `vorbereiten` is `oeffnen`
// and one `anhaengen`. Dropping an unfinished write removes the temporary file and leaves the
// target alone. Every failure says why, in the system's words.
class Schreibvorgang {
public:
    Schreibvorgang(Dateischreiber& schreiber, const QString& pfad, const QString& vorbild = {});
    ~Schreibvorgang();
    Schreibvorgang(const Schreibvorgang&) = delete;
    Schreibvorgang& operator=(const Schreibvorgang&) = delete;

    Schreibergebnis oeffnen();
    Schreibergebnis anhaengen(const QByteArray& daten);
    Schreibergebnis vorbereiten(const QByteArray& daten);
    Schreibergebnis uebernehmen();
    void verwerfen();

private:
    Schreibergebnis fehlschlag(const QString& fehler);

    Dateischreiber& m_schreiber;
    QString m_pfad;
    QString m_vorbild;
    std::unique_ptr<Schreibdatei> m_datei;
};
// Writes in `kodierung` (see textKodieren); the overload without one writes a new file.
// `vorbild` as for sicherSchreiben.
Schreibergebnis textdateiSchreiben(Dateischreiber& schreiber, const QString& pfad, const QStringList& zeilen,
                                   Textkodierung& kodierung, const QString& vorbild = {});
Schreibergebnis textdateiSchreiben(Dateischreiber& schreiber, const QString& pfad, const QStringList& zeilen);

} // namespace vetlon
