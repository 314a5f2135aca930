#include "evaluation/tabellen.h"

namespace vetlon {

namespace {

// The names of the computed days between the file kinds' display numbers.
constexpr const char16_t* kBerechneteNamen[] = {u"Ostern", u"Advent", u"Feiertage", u"Mondphasen",
                                                u"Jahreszeiten", u"Tipps", u"Biorhythmus"};

} // namespace

const std::array<QString, kDateibloecke> V_ST_Blocksyntax = [] {
    std::array<QString, kDateibloecke> vorlagen;
    for (const Blockart& b : kBlockarten)
        vorlagen[std::size_t(b.datei)] =
            QString::fromUtf16(b.kopf) + QString::fromUtf16(b.optionsteil) + QString::fromUtf16(b.beschreibung);
    return vorlagen;
}();

const std::array<QString, kAnzeigebloecke> V_ST_Blocknamen = [] {
    std::array<QString, kAnzeigebloecke> namen;
    for (const Blockart& b : kBlockarten)
        namen[std::size_t(b.anzeige)] = QString::fromUtf16(b.name);
    int i = AnzeigeOstern;
    for (const char16_t* name : kBerechneteNamen)
        namen[std::size_t(i++)] = QString::fromUtf16(name);
    return namen;
}();

const std::array<QString, 8> V_ST_Wochentag = {
    QStringLiteral("Sonntag"), QStringLiteral("Montag"), QStringLiteral("Dienstag"), QStringLiteral("Mittwoch"),
    QStringLiteral("Donnerstag"), QStringLiteral("Freitag"), QStringLiteral("Samstag"), QStringLiteral("Sonntag"),
};

const std::array<QString, 13> V_ST_Monat = {
    QString(), QStringLiteral("Januar"), QStringLiteral("Februar"), QStringLiteral("März"), QStringLiteral("April"),
    QStringLiteral("Mai"), QStringLiteral("Juni"), QStringLiteral("Juli"), QStringLiteral("August"),
    QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember"),
};

const std::array<std::uint32_t, 18> V_IN_Farbtabelle = {
    0xF0FBFF, 0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0x0080FF,
};

int anzeigeblockVonDateiblock(int dateiblock)
{
    return istDateiblock(dateiblock) ? blockart(dateiblock).anzeige : dateiblock;
}

} // namespace vetlon
