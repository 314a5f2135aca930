#pragma once
#include <QDate>
#include <QStringList>

#include "evaluation/auswertung.h"

namespace vetlon {

// A block of the appointment file: the header of file block `dateiblock`, the entries, the end line.
QStringList block(Dateiblock dateiblock, const QStringList& eintraege);

// A display run of `datei` for `datum` in `ansicht`; the texts of the result list in its order.
// The clock stays as the caller set it.
QStringList ergebnistexte(Auswertung& a, const QStringList& datei, const QDate& datum, int ansicht);

// The state a run leaves for its evaluators and its output: window S = `beginn`, L = `laenge`,
// the view, the date of S and empty day flags and result list. For tests that call parts of a run.
void fensterEinrichten(Auswertung& a, const QDate& beginn, int laenge, int ansicht);

} // namespace vetlon
