#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace vetlon {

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
// The entries of the first line equal to `land` (exact); false when there is no such line.
bool ferienEintraege(const QStringList& zeilen, const QString& land, QStringList& eintraege);

// An entry the evaluation can use: "TT.MM.JJJJ-TT.MM.JJJJ" with two real dates, the end not
// before the beginning, then the end of the line or a blank and the text.
bool ferieneintragGueltig(const QString& eintrag);

// The header line of the first school-holiday block at or after `ab`, or -1.
int ferienblockKopf(const QStringList& zeilen, int ab = 0);

// Inserts the entries (with " in " + land appended when `mitLand`) at the top of the block whose
// header is line `kopf`, in their order. An entry equal to a line of the block is skipped;
// `duplikat` is asked at the first one and ends the import when it answers false, later ones
// are skipped without asking. Returns the number inserted.
int ferienEinfuegen(QStringList& zeilen, int kopf, const QStringList& eintraege, bool mitLand,
                    const QString& land, const std::function<bool(const QString& eintrag)>& duplikat);

} // namespace vetlon
