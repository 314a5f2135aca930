#pragma once
#include <QString>

class QPrintDialog;
class QPrinter;

namespace vetlon {

class Meldungen;

// The output file a user names for a print is opened as every file the user names: only what is
// no file yet or a regular file (links followed). A named pipe would block the program until
// another program reads it, and a device would receive the print.

// Why no print may go to `ausgabedatei`, in the reader's words; "" when it may.
QString druckausgabeGesperrt(const QString& ausgabedatei);
// The same for the file `drucker` prints into ("" for a real printer).
QString druckausgabeGesperrt(const QPrinter& drucker);

// The message that a print cannot start, for `grund`.
void druckausgabeAblehnen(Meldungen& meldungen, const QString& grund);

// Qt's print dialog tests its output file when "Drucken" is pressed by opening it, before it
// calls accept(), and that open waits for ever on a pipe. This puts the look above in front of
// Qt's test: a file that may not be printed into is refused with its reason, and the dialog stays
// open. False when the dialog is not built as this expects (no output file field, no button box
// whose acceptance leads to Qt's test); the dialog then stays as Qt made it.
bool druckausgabePruefen(QPrintDialog& dialog, Meldungen& meldungen);

} // namespace vetlon
