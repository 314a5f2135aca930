#pragma once
#include <QString>

namespace vetlon {

class Sicherungen;

// The main window's import of a school-holiday file (*.fer) into the last school-holiday
// block of the appointment file (the one the evaluation reads); saves the file with a backup
// itself. One object per run.
class Ferienimport {
public:
    explicit Ferienimport(Sicherungen& sicherungen) : m_s(sicherungen) {}
    void ausfuehren();

private:
    // false: the block errors end the command without the button update.
    bool importieren();

    Sicherungen& m_s;
    QString m_pfad;
};

} // namespace vetlon
