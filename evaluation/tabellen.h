#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "evaluation/blockarten.h"

namespace vetlon {

// Header line of each file block kind (the table's template).
extern const Dateitabelle<QString> V_ST_Blocksyntax;
// Name of each display block.
extern const Anzeigetabelle<QString> V_ST_Blocknamen;
// Weekday names 0..7 (0 and 7 are Sunday) and month names 1..12 (index 0 unused).
extern const std::array<QString, 8> V_ST_Wochentag;
extern const std::array<QString, 13> V_ST_Monat;
// Colour values $BBGGRR of the colour codes 0..17.
extern const std::array<std::uint32_t, 18> V_IN_Farbtabelle;

constexpr int V_WD_MaxAusnahmetage = 6;

} // namespace vetlon
