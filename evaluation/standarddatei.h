#pragma once
#include <QString>
#include <QStringList>

#include "evaluation/blocknummern.h"

namespace vetlon {

// The eight header lines of every appointment file and the standard file written when there
// is none. The header upgrade recognises the lines by the fixed beginnings below.

// The header is lines 0 .. kKopfzeilenzahl - 1; the blocks begin below it.
constexpr int kKopfzeilenzahl = 8;

// The contact address of header line 7.
extern const QString V_ST_EMail;

// Line 1: "*    Vetlon " + version.
QString versionszeile(const QString& version);
// Line 3: the first notice line; ends with " - " + year. Its first 11 characters never change.
QString hinweiszeile1(const QString& jahr);
// Line 5: the second notice line.
extern const QString kHinweiszeile2;
// Line 7: "*    E-Mail: " + V_ST_EMail.
QString emailzeile();

// Older forms of header lines that the upgrade still recognises.
extern const QString kAlteVersionszeile;      // "*    V E T L O N" (16 characters compared)
extern const QString kAlteHinweiszeile1;      // first 15 characters compared
extern const QString kAlteHinweiszeile2;      // first 43 (repair) or 20 (removal) characters compared
extern const QString kAlteAnschriftzeile1;    // first 20 characters compared
extern const QString kAlteAnschriftzeile2;    // first 20 characters compared

// The end line of every block.
extern const QString kEndeZeile;

QStringList kopfzeilen(const QString& version, const QString& jahr);
// The skeleton of one block kind: comment lines, header line, end line.
QStringList blockskelett(Dateiblock block);
// Header plus the skeletons of all fifteen block kinds in index order.
QStringList standarddatei(const QString& version, const QString& jahr);

} // namespace vetlon
