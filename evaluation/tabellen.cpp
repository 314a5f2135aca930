#include "evaluation/tabellen.h"

namespace vetlon {

namespace {
const QString kOptionen = QStringLiteral(
    "[~F~ ][~TT.MM.JJJJ-TT.MM.JJJJ~ ][~hh:mm~ ][~xx~ ][~-TT.MM.JJJJ[,...,TT.MM.JJJJ]-~ ]");
}

const std::array<QString, 15> V_ST_Blocksyntax = {
    QStringLiteral("Geburtstage:  TT.MM.JJJJ ") + kOptionen + QStringLiteral("Name (unbekanntes Geburtsjahr = 9999)"),
    QStringLiteral("Namenstage:  TT.MM ") + kOptionen + QStringLiteral("Name(n)"),
    QStringLiteral("Wöchentliche Vetlone:  Wo ") + kOptionen
        + QStringLiteral("Ereignis;wobei Wo=Wochentag(z. B.: Fr=Freitag)"),
    QStringLiteral("Zweiwöchentliche Vetlone:  TT.MM.JJJJ ") + kOptionen + QStringLiteral("Ereignis (ab diesem Tag)"),
    QStringLiteral("Vierwöchentliche Vetlone:  TT.MM.JJJJ ") + kOptionen + QStringLiteral("Ereignis (ab diesem Tag)"),
    QStringLiteral("_6_wöchentliche Vetlone:  TT.MM.JJJJ ") + kOptionen + QStringLiteral("Ereignis (ab diesem Tag)"),
    QStringLiteral("Monatliche Vetlone:  +/-TT ") + kOptionen + QStringLiteral("Ereignis(in JEDEM Monat)"),
    QStringLiteral("Jährliche Vetlone:  TT.MM ") + kOptionen + QStringLiteral("Ereignis"),
    QStringLiteral("Seit x Jahren:  TT.MM.JJJJ ") + kOptionen + QStringLiteral("1.Satzteil |2.Satzteil"),
    QStringLiteral("X-Wo-Tag-auswerten:  x.Wo MM [~+/-xx~ ]") + kOptionen + QStringLiteral("Ereignis"),
    QStringLiteral("+Alle x Tage/Wochen:  TT.MM.JJJJ xxx ") + kOptionen + QStringLiteral("Ereignis (ab diesem Tag)"),
    QStringLiteral("Ferien:  TT.MM.JJJJ-TT.MM.JJJJ [~F~ ][~hh:mm~ ][~xx~ ][~-TT.MM.JJJJ[,...,TT.MM.JJJJ]-~ ]Ferienname"),
    QStringLiteral("Einmalige Vetlone:  TT.MM.JJJJ [~F~ ][~hh:mm~ ][~xx~ ]Ereignis"),
    QStringLiteral("Todestage:  TT.MM.JJJJ ") + kOptionen
        + QStringLiteral("Name [ | Alter ggf. mit Zusatz Jahren/Monaten] (unbekanntes Sterbejahr = 9999)"),
    QStringLiteral("Alle x Monate/Jahre:  TT.MM.JJJJ xxx ") + kOptionen + QStringLiteral("Ereignis (ab diesem Tag)"),
};

const std::array<QString, 22> V_ST_Blocknamen = {
    QStringLiteral("Geburtstage"), QStringLiteral("Namenstage"), QStringLiteral("Wöchentliche Vetlone"),
    QStringLiteral("Zweiwöchentliche Vetlone"), QStringLiteral("Vierwöchentliche Vetlone"),
    QStringLiteral("Sechswöchentliche Vetlone"), QStringLiteral("Monatliche Vetlone"),
    QStringLiteral("Jährliche Vetlone"), QStringLiteral("Seit x Jahren"), QStringLiteral("X-Wo-Tag-auswerten"),
    QStringLiteral("+Alle x Tage/Wochen"), QStringLiteral("Ferien"), QStringLiteral("Einmalige Vetlone"),
    QStringLiteral("Ostern"), QStringLiteral("Advent"), QStringLiteral("Feiertage"), QStringLiteral("Mondphasen"),
    QStringLiteral("Jahreszeiten"), QStringLiteral("Tipps"), QStringLiteral("Biorhythmus"),
    QStringLiteral("Todestage"), QStringLiteral("Alle x Monate/Jahre"),
};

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
    if (dateiblock == 13)
        return 20;
    if (dateiblock == 14)
        return 21;
    return dateiblock;
}

} // namespace vetlon
