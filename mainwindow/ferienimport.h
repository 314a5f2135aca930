#pragma once
#include <QString>
#include <QStringList>

namespace vetlon {

class Sicherungen;

// The main window's import of a school-holiday file (*.fer) into the first school-holiday
// block of the appointment file; saves the file with a backup itself. One object per run.
class Ferienimport {
public:
    explicit Ferienimport(Sicherungen& sicherungen) : m_s(sicherungen) {}
    void ausfuehren();

private:
    // false: the block errors end the command without the button update.
    bool importieren();
    // Drops the entries the evaluation could not use, after telling the user which; false
    // when nothing is left or the user does not want the rest.
    bool nurGueltigeEintraege(QStringList& eintraege);
    void feriendateiLoeschen();
    QString zitiert() const;

    Sicherungen& m_s;
    QString m_pfad;
};

} // namespace vetlon
