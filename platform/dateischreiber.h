#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

namespace vetlon {

// One file on its way to disk: a temporary file beside the target, which takes the target's
// place only when it is taken over. Dropped unfinished, it is removed and the target stays as
// it was. Each step returns why it failed, in the system's words, or an empty text.
class Schreibdatei {
public:
    virtual ~Schreibdatei() = default;
    // Hands the bytes to the system, so that a full disk or a size limit shows here. Bytes that
    // would make the file larger than the program reads (kGroessteLesbareDatei) are refused
    // whole, with zuGrossZumSchreiben.
    virtual QString anhaengen(const QByteArray& daten) = 0;
    // Flushes the file to disk and renames it over the target.
    virtual QString uebernehmen() = 0;
};

// The writing side of the file system. Every file the program writes goes through the one
// main() builds; tests pass one that fails where a full disk or a locked file would.
class Dateischreiber {
public:
    virtual ~Dateischreiber() = default;
    // Creates the temporary file for `pfad`; null, and the reason in `fehler`, when that failed.
    // It is open to its owner only until it replaces the target; then it takes the target's
    // mode (a new file what the umask leaves, a new copy its source's), its group's rights only
    // for the same group, and is no more open to group and others than `vorbild`, the file it
    // copies (when given): a private file's copies and backups stay private.
    virtual std::unique_ptr<Schreibdatei> oeffnen(const QString& pfad, QString& fehler, const QString& vorbild) = 0;
};

// Why a write of `pfad` was refused: the file would be larger than the program reads.
QString zuGrossZumSchreiben(const QString& pfad);

// Writes to disk.
class QtDateischreiber : public Dateischreiber {
public:
    std::unique_ptr<Schreibdatei> oeffnen(const QString& pfad, QString& fehler, const QString& vorbild) override;
};

} // namespace vetlon
