#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace vetlon {

class Meldungen;
class Uhr;
struct Einstellungswerte;

// Asks over `owner` for the state whose entries are imported from the school-holiday file
// `fer`, and whether its name is appended; remembers both choices in `werte`. false on Cancel.
bool bundeslandWaehlen(QWidget* owner, Meldungen& meldungen, const Uhr& uhr, const QStringList& fer,
                       Einstellungswerte& werte, QString& land, bool& mitLand);

} // namespace vetlon
