#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>

#include "evaluation/auswertung.h"

namespace vetlon::golden {

// Golden-file cases of the evaluation engine, kept in tests/data/golden:
//
//   <name>.fall      the case: one "key=value" per line ('#' starts a comment)
//                      datei=<file>.dat          appointment file in the same folder (read as the program reads it)
//                      datum=TT.MM.JJJJ          evaluation date
//                      jetzt=TT.MM.JJJJ hh:mm    the clock (default: the evaluation date at 12:00)
//                      ansicht=0..4              view of a display run
//                      modus=anzeige|pruef|alarm run mode (default anzeige)
//                      C_MItem_...=0|1           any check mark of Optionen
//                      Geburtsdatum=TT.MM.JJJJ   birth date for the biorhythm
//                      Blockfarbcode=b:c,b:c     default colour code c of display block b
//                      schriftfarbe=BBGGRR      font colour of the display, hexadecimal
//                      letzteMinute=N, neuerTag=0|1, zufall=seed
//   <name>.erwartet  the expected result, UTF-8, one line each:
//                      "tag|zeile|farbe|block|text" per result record (text last, so it needs no escaping),
//                      then "Alarm|zeit|farbe|meldung" per alarm,
//                      then "Prüfliste|line" and "Warnung|text" (CR shown as "\r") per finding.
//
// Setting the environment variable VETLON_GOLDEN_SCHREIBEN=1 writes the actual result into the
// .erwartet file instead of comparing; review the file before committing it.

// One result record in the golden form.
QString ergebniszeile(const V_RD_VetlonM& r);

// Runs the case and returns its result lines in the golden form.
QStringList auswerten(const QString& name);

// Runs the case and compares its result line by line with <name>.erwartet.
::testing::AssertionResult vergleichen(const QString& name);

// Line-by-line comparison of two texts; the failure names the first lines that differ.
::testing::AssertionResult zeilenGleich(const QStringList& erwartet, const QStringList& ist);

} // namespace vetlon::golden
