#pragma once
// Where the option fields of an appointment line stand, and the writer that adds one exception
// day to a line (deleting a single occurrence, moving an occurrence elsewhere).
#include <QString>
#include <optional>

#include "evaluation/blocknummern.h"

namespace vetlon {

class Auswertung;

// Index (0-based) where the option part of an entry line of file block `block` begins: after the
// date part (and, for the x-th weekday, after a day offset field), one further with a leading
// "~". The columns are those the evaluation reads the text from; a line outside every block
// gives -1.
int optionsbeginn(const QString& zeile, std::optional<Dateiblock> block);

// The exception-day field of an entry line, found where the evaluation looks for it: after the
// "~F~ ", validity period, alarm and colour fields that stand at the option part's beginning.
struct Ausnahmefeld {
    int beginn = -1;        // where the field stands, or where a new one goes
    int ende = -1;          // the first index after the field's closing blank; beginn when none
    bool vorhanden = false;
};
Ausnahmefeld ausnahmefeldSuchen(const QString& zeile, std::optional<Dateiblock> block);

// Adds `datum` ("TT.MM.JJJJ") to the exception days of an entry line of file block `block`.
// Only the exception-day field changes; a full list drops its earliest day when that lies before
// `heute`, else nothing is written.
struct Ausnahmeergebnis {
    bool ok = false;             // the date is an exception day of the line afterwards
    bool vorhanden = false;      // it already was; the line is unchanged
    QString zeile;               // the new line (ok and not vorhanden)
};
Ausnahmeergebnis ausnahmetagErgaenzen(Auswertung& engine, const QString& zeile, const QString& datum,
                                      std::optional<Dateiblock> block, int heute);

} // namespace vetlon
