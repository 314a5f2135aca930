#pragma once
#include <QString>

namespace vetlon {

class Meldungen;

// Whether `pfad` may serve as a school-holiday file: the data folder's own files (the appointment
// file, its backup and the settings) never do, also through another spelling or a link, as the
// import would offer to delete its source afterwards. Says why when not.
bool ferienquelleZulaessig(Meldungen& meldungen, const QString& pfad, const QString& datenordner);

} // namespace vetlon
