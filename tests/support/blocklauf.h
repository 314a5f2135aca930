#pragma once
#include <QDate>
#include <QStringList>

#include "evaluation/auswertung.h"

namespace vetlon {

// A block of the appointment file: the header of file block `dateiblock`, the entries, the end line.
QStringList block(int dateiblock, const QStringList& eintraege);

// A display run of `datei` for `datum` in `ansicht`; the texts of the result list in its order.
// The clock stays as the caller set it.
QStringList ergebnistexte(Auswertung& a, const QStringList& datei, const QDate& datum, int ansicht);

} // namespace vetlon
