/*
 * Builds the constant lookup tables once, during static initialisation. The block header lines and
 * display names are assembled from the UTF-16 fields of kBlockarten and kAnzeigearten, while the
 * day, month and colour tables are fixed literals.
 */
#include "evaluation/tabellen.h"

namespace vetlon {

// Each header line is the kind's head, option part and description joined with no separator,
// stored at the kind's datei index.
const Dateitabelle<QString> V_ST_Blocksyntax = [] {
    Dateitabelle<QString> vorlagen;
    for (const Blockart& b : kBlockarten)
        vorlagen[b.datei] =
            QString::fromUtf16(b.kopf) + QString::fromUtf16(b.optionsteil) + QString::fromUtf16(b.beschreibung);
    return vorlagen;
}();

const Anzeigetabelle<QString> V_ST_Blocknamen = [] {
    Anzeigetabelle<QString> namen;
    for (Anzeigeblock art : kAlleAnzeigebloecke)
        namen[art] = QString::fromUtf16(kAnzeigearten[art].name);
    return namen;
}();

// Sunday appears at both index 0 and index 7, so weekday codes counted from 0 and codes 1..7 both
// index directly.
const std::array<QString, 8> V_ST_Wochentag = {
    QStringLiteral("Sonntag"), QStringLiteral("Montag"), QStringLiteral("Dienstag"), QStringLiteral("Mittwoch"),
    QStringLiteral("Donnerstag"), QStringLiteral("Freitag"), QStringLiteral("Samstag"), QStringLiteral("Sonntag"),
};

// The empty entry at index 0 lets month numbers 1..12 index directly.
const std::array<QString, 13> V_ST_Monat = {
    QString(), QStringLiteral("Januar"), QStringLiteral("Februar"), QStringLiteral("März"), QStringLiteral("April"),
    QStringLiteral("Mai"), QStringLiteral("Juni"), QStringLiteral("Juli"), QStringLiteral("August"),
    QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember"),
};

const std::array<std::uint32_t, 18> V_IN_Farbtabelle = {
    0xF0FBFF, 0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0x0080FF,
};

} // namespace vetlon
