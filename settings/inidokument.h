#pragma once
#include <QString>
#include <QStringList>

#include "platform/textdatei.h"

namespace vetlon {

// The settings file as a list of lines, edited in place so that everything the program does
// not write (comments, unknown lines, foreign sections) stays where it is.
//
// Format: "[Section]" lines, then "Key=Value" lines without blanks around "=", no quoting.
// Section and key names compare case-insensitively; blanks at the end of a key name are part
// of the name (the key "AlarmMinuten " is another key than "AlarmMinuten"). Values are
// trimmed on reading. New sections go to the end of the file, new keys to the end of their
// section, so a fresh file lists both in the order of their first write.
//
// The document holds no file handle: laden() reads the whole file, speichern() replaces it
// as a whole, crash-safe. Callers load anew for every use, because other commands (import,
// a second window) may have changed the file in between.
class IniDokument {
public:
    IniDokument() = default;
    explicit IniDokument(QStringList zeilen, Textkodierung kodierung = Textkodierung::Windows1252)
        : m_zeilen(std::move(zeilen)), m_kodierung(kodierung)
    {
    }

    // Reads the file. A missing file gives an empty document and counts as success.
    struct Ladeergebnis {
        bool ok = true;
        QString fehler;
    };
    // Written in the encoding the file was read in (a new file in Windows-1252).
    Ladeergebnis laden(const QString& pfad);
    Schreibergebnis speichern(Dateischreiber& schreiber, const QString& pfad);

    bool hatAbschnitt(const QString& abschnitt) const;
    bool hat(const QString& abschnitt, const QString& schluessel) const;
    // The trimmed value, or `vorgabe` when the section or key is missing.
    QString lesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe = QString()) const;
    // Line breaks in the value become blanks: a value always stays on its own line.
    void schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert);

    // Removes every section of that name and returns its lines, header lines included.
    QStringList abschnittEntnehmen(const QString& abschnitt);

    const QStringList& zeilen() const { return m_zeilen; }
    Textkodierung kodierung() const { return m_kodierung; }

private:
    // Index of the header line of the first section with that name, or -1.
    int abschnittsbeginn(const QString& abschnitt) const;
    // One past the last line that belongs to the section starting at `kopf`.
    int abschnittsende(int kopf) const;
    int schluesselzeile(int kopf, int ende, const QString& schluessel) const;

    QStringList m_zeilen;
    Textkodierung m_kodierung = Textkodierung::Windows1252;
};

} // namespace vetlon
