#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace vetlon {

class Meldungen;
class Sicherungen;
class Uhr;
struct Einstellungswerte;

// Asks over `owner` for the state whose entries are imported from the school-holiday file
// `fer`, and whether its name is appended; remembers both choices in `werte`. false on Cancel.
bool bundeslandWaehlen(QWidget* owner, Meldungen& meldungen, const Uhr& uhr, const QStringList& fer,
                       Einstellungswerte& werte, QString& land, bool& mitLand);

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
