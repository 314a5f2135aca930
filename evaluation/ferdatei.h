#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace vetlon {

class Meldungen;
struct Leseergebnis;

// School-holiday files (*.fer): one record per line, read by the line's first character.
//   first line containing "/"   the school year, shown in the state choice's caption
//   A-Z, a-z, ÄÖÜäöü            a state name; its entries follow directly
//   0-9                         an entry: a line of the holiday block, taken over unchanged
//   anything else               ends the entries of the state above
// Used by the main window's import and by the editor's import alike.

bool istLandeszeile(const QString& zeile);
bool istFerieneintrag(const QString& zeile);

// "Ferien für das Schuljahr <erste Zeile> importieren", or "Ferien importieren".
QString ferienTitel(const QStringList& zeilen);
// The state names in file order.
QStringList ferienLaender(const QStringList& zeilen);
// The entries of the first line equal to `land` (exact); false when there is no such line. No
// state (an empty `land`) has no entries.
bool ferienEintraege(const QStringList& zeilen, const QString& land, QStringList& eintraege);

// An entry the evaluation can use: "TT.MM.JJJJ-TT.MM.JJJJ" with two real dates, the end not
// before the beginning, then the end of the line or a blank and the text.
bool ferieneintragGueltig(const QString& eintrag);

// The header line of the last school-holiday block at or after `ab`, or -1. The evaluation reads
// only the last such block, so new lines must go there.
int ferienblockKopf(const QStringList& zeilen, int ab = 0);

// Inserts the entries (with " in " + land appended when `mitLand`) at the top of the block whose
// header is line `kopf`, in their order. An entry equal to a line of the block is skipped;
// `duplikat` is asked at the first one and ends the import when it answers false, later ones
// are skipped without asking. Returns the number inserted.
int ferienEinfuegen(QStringList& zeilen, int kopf, const QStringList& eintraege, bool mitLand,
                    const QString& land, const std::function<bool(const QString& eintrag)>& duplikat);

// The messages both imports give, with the file's name (without its folder) in quotes.
// A failure while loading or reading the file; `grund` is the system's text.
void feriendateiLadefehler(Meldungen& meldungen, const QString& pfad, const QString& grund);
// The question at the first entry already present; true: go on and skip later ones silently.
bool ferienDuplikatFragen(Meldungen& meldungen, const QString& eintrag);
// Deletes the school-holiday file and reports the result.
void feriendateiLoeschen(Meldungen& meldungen, const QString& pfad);
// Whether the file as read can be offered: a read error and an empty file give the load error.
// A file without any state goes on with an empty state list. Checked before the state is chosen.
bool feriendateiBrauchbar(Meldungen& meldungen, const QString& pfad, const Leseergebnis& gelesen);
// Drops the entries the evaluation could not use after naming them; when some are left the
// user decides whether they are imported. false: nothing is to be imported.
bool nurGueltigeFerieneintraege(Meldungen& meldungen, const QString& pfad, QStringList& eintraege);
// The file's name without its folder, between double quotes.
QString feriendateiZitiert(const QString& pfad);

} // namespace vetlon
