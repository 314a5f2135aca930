#pragma once
#include <QChar>
#include <array>

#include "evaluation/blocknummern.h"
#include "evaluation/optionen.h"

namespace vetlon {

// How an entry line of a kind begins, before its option fields.
enum class Datumsform {
    Datum,           // TT.MM.JJJJ
    TagMonat,        // TT.MM (the year does not count)
    Wochentag,       // Wo
    Monatstag,       // +/-TT
    XterWochentag,   // x.Wo MM [~+/-xx~]
    DatumAnzahl,     // TT.MM.JJJJ xxx
    Zeitraum,        // TT.MM.JJJJ-TT.MM.JJJJ
};

// The 1-based column of the blank before the text of a line without option fields, by how
// the line begins.
constexpr int textspalte(Datumsform form)
{
    switch (form) {
    case Datumsform::Datum: return 11;
    case Datumsform::TagMonat: return 6;
    case Datumsform::Wochentag: return 3;
    case Datumsform::Monatstag: return 4;
    case Datumsform::XterWochentag: return 8;
    case Datumsform::DatumAnzahl: return 15;
    case Datumsform::Zeitraum: return 22;
    }
    return 0;
}

// The option fields a header template lists; school holidays have no validity period and
// one-time appointments neither a period nor exception days.
inline constexpr char16_t kAlleOptionen[] =
    u"[~F~ ][~TT.MM.JJJJ-TT.MM.JJJJ~ ][~hh:mm~ ][~xx~ ][~-TT.MM.JJJJ[,...,TT.MM.JJJJ]-~ ]";
inline constexpr char16_t kFerienoptionen[] = u"[~F~ ][~hh:mm~ ][~xx~ ][~-TT.MM.JJJJ[,...,TT.MM.JJJJ]-~ ]";
inline constexpr char16_t kEinmaligoptionen[] = u"[~F~ ][~hh:mm~ ][~xx~ ]";

// Everything the program knows of one block kind.
struct Blockart {
    Dateiblock datei;
    char16_t buchstabe;              // the header's first letter: the evaluation dispatches on it
    const char16_t* kopf;            // header template up to its option fields
    const char16_t* optionsteil;     // the option fields of the template
    const char16_t* beschreibung;    // the template's rest, after the option fields
    const char16_t* name;            // the kind's name in messages and the entry dialog
    const char16_t* reiter;          // the editor's tab, with its accelerator
    const char* menuepunkt;          // the main window's check mark that shows the kind
    const char16_t* menuetext;       // that check mark's text, with its accelerator
    bool Optionen::*schalter;        // the engine's mirror of that check mark
    Anzeigeblock anzeige;
    Datumsform datumsform;
    int abstand;                     // days between occurrences of the fixed-interval kinds, else 0
};

inline constexpr std::array<Blockart, kDateibloecke> kBlockarten{{
    {BlockGeburtstage, u'G', u"Geburtstage:  TT.MM.JJJJ ", kAlleOptionen, u"Name (unbekanntes Geburtsjahr = 9999)",
     u"Geburtstage", u"&Geburtstage", "C_MItem_Geburtstage", u"&Geburtstage", &Optionen::C_MItem_Geburtstage, AnzeigeGeburtstage,
     Datumsform::Datum, 0},
    {BlockNamenstage, u'N', u"Namenstage:  TT.MM ", kAlleOptionen, u"Name(n)", u"Namenstage", u"&Namenstage",
     "C_MItem_Namenstage", u"&Namenstage", &Optionen::C_MItem_Namenstage, AnzeigeNamenstage, Datumsform::TagMonat, 0},
    {BlockWoechentlich, u'W', u"Wöchentliche Vetlone:  Wo ", kAlleOptionen,
     u"Ereignis;wobei Wo=Wochentag(z. B.: Fr=Freitag)", u"Wöchentliche Vetlone", u"&Wöchentliche Vetlone",
     "C_MItem_WoechentlicheVetlone", u"&Wöchentliche Vetlone", &Optionen::C_MItem_WoechentlicheVetlone, AnzeigeWoechentlich,
     Datumsform::Wochentag, 0},
    {BlockZweiwoechentlich, u'Z', u"Zweiwöchentliche Vetlone:  TT.MM.JJJJ ", kAlleOptionen,
     u"Ereignis (ab diesem Tag)", u"Zweiwöchentliche Vetlone", u"&Zweiwöchentl. Vetlone",
     "C_MItem_ZweiwoechentlVetlone", u"&Zweiwöchentl. Vetlone", &Optionen::C_MItem_ZweiwoechentlVetlone, AnzeigeZweiwoechentlich,
     Datumsform::Datum, 14},
    {BlockVierwoechentlich, u'V', u"Vierwöchentliche Vetlone:  TT.MM.JJJJ ", kAlleOptionen,
     u"Ereignis (ab diesem Tag)", u"Vierwöchentliche Vetlone", u"&Vierwöchentl. Vetlone",
     "C_MItem_VierwoechentlVetlone", u"Vierw&öchentl. Vetlone", &Optionen::C_MItem_VierwoechentlVetlone, AnzeigeVierwoechentlich,
     Datumsform::Datum, 28},
    {BlockSechswoechentlich, u'_', u"_6_wöchentliche Vetlone:  TT.MM.JJJJ ", kAlleOptionen,
     u"Ereignis (ab diesem Tag)", u"Sechswöchentliche Vetlone", u"&_6_wöchentl. Vetlone",
     "C_MItem_6woechentlVetlone", u"&6-wöchentl. Vetlone", &Optionen::C_MItem_6woechentlVetlone, AnzeigeSechswoechentlich,
     Datumsform::Datum, 42},
    {BlockMonatlich, u'M', u"Monatliche Vetlone:  +/-TT ", kAlleOptionen, u"Ereignis(in JEDEM Monat)",
     u"Monatliche Vetlone", u"&Monatliche Vetlone", "C_MItem_MonatlicheVetlone", u"&Monatliche Vetlone",
     &Optionen::C_MItem_MonatlicheVetlone, AnzeigeMonatlich, Datumsform::Monatstag, 0},
    {BlockJaehrlich, u'J', u"Jährliche Vetlone:  TT.MM ", kAlleOptionen, u"Ereignis", u"Jährliche Vetlone",
     u"&Jährliche Vetlone", "C_MItem_JaehrlicheVetlone", u"&Jährliche Vetlone", &Optionen::C_MItem_JaehrlicheVetlone, AnzeigeJaehrlich,
     Datumsform::TagMonat, 0},
    {BlockSeitXJahren, u'S', u"Seit x Jahren:  TT.MM.JJJJ ", kAlleOptionen, u"1.Satzteil |2.Satzteil",
     u"Seit x Jahren", u"&Seit x Jahren", "C_MItem_SeitxJahren", u"&Seit x Jahren", &Optionen::C_MItem_SeitxJahren,
     AnzeigeSeitXJahren, Datumsform::Datum, 0},
    {BlockXWoTag, u'X', u"X-Wo-Tag-auswerten:  x.Wo MM [~+/-xx~ ]", kAlleOptionen, u"Ereignis",
     u"X-Wo-Tag-auswerten", u"&X-Wo-Tag-auswerten", "C_MItem_Xwotagauswerten", u"&X-Wo-Tag-auswerten", &Optionen::C_MItem_Xwotagauswerten,
     AnzeigeXWoTag, Datumsform::XterWochentag, 0},
    {BlockAlleXTage, u'+', u"+Alle x Tage/Wochen:  TT.MM.JJJJ xxx ", kAlleOptionen, u"Ereignis (ab diesem Tag)",
     u"+Alle x Tage/Wochen", u"&+Alle x Tage/Wochen", "C_MItem_AllexTage", u"&+Alle x Tage/Wochen", &Optionen::C_MItem_AllexTage,
     AnzeigeAlleXTage, Datumsform::DatumAnzahl, 0},
    {BlockFerien, u'F', u"Ferien:  TT.MM.JJJJ-TT.MM.JJJJ ", kFerienoptionen, u"Ferienname", u"Ferien", u"&Ferien",
     "C_MItem_Ferien", u"Fe&rien", &Optionen::C_MItem_Ferien, AnzeigeFerien, Datumsform::Zeitraum, 0},
    {BlockEinmalig, u'E', u"Einmalige Vetlone:  TT.MM.JJJJ ", kEinmaligoptionen, u"Ereignis", u"Einmalige Vetlone",
     u"&Einmalige Vetlone", "C_MItem_EinmaligeVetlone", u"&Einmalige Vetlone", &Optionen::C_MItem_EinmaligeVetlone, AnzeigeEinmalig,
     Datumsform::Datum, 0},
    {BlockTodestage, u'T', u"Todestage:  TT.MM.JJJJ ", kAlleOptionen,
     u"Name [ | Alter ggf. mit Zusatz Jahren/Monaten] (unbekanntes Sterbejahr = 9999)", u"Todestage",
     u"&Todestage", "C_MItem_Todestage", u"T&odestage", &Optionen::C_MItem_Todestage, AnzeigeTodestage, Datumsform::Datum, 0},
    {BlockAlleXMonate, u'A', u"Alle x Monate/Jahre:  TT.MM.JJJJ xxx ", kAlleOptionen, u"Ereignis (ab diesem Tag)",
     u"Alle x Monate/Jahre", u"&Alle x Monate/Jahre", "C_MItem_AllexMonate", u"&Alle x Monate/Jahre", &Optionen::C_MItem_AllexMonate,
     AnzeigeAlleXMonate, Datumsform::DatumAnzahl, 0},
}};

// A display kind as the main window shows it: its name, and its check mark in the block menu
// (the tips have theirs in the view menu, the moon phases each one of their own).
struct Anzeigeart {
    const char16_t* name = nullptr;
    const char* menuepunkt = nullptr;      // the block menu's check mark, also its settings key
    const char16_t* menuetext = nullptr;   // with its accelerator
    bool Optionen::*schalter = nullptr;    // the engine's mirror of the check mark
    bool vorgabe = true;                   // the check mark without stored settings
};

// The computed days, which the file has no block for.
struct Berechnete {
    Anzeigeblock anzeige;
    Anzeigeart art;
};
inline constexpr Berechnete kBerechnete[] = {
    {AnzeigeOstern, {u"Ostern", "C_MItem_Ostern", u"Os&tern", &Optionen::C_MItem_Ostern}},
    {AnzeigeAdvent, {u"Advent", "C_MItem_Advent", u"A&dvent", &Optionen::C_MItem_Advent}},
    {AnzeigeFeiertage, {u"Feiertage", "C_MItem_Feiertage", u"&Feiertage (sonstige)", &Optionen::C_MItem_Feiertage}},
    {AnzeigeMondphasen, {u"Mondphasen", "C_MItem_Mondphasen", u"Mondphasen", nullptr}},
    {AnzeigeJahreszeiten, {u"Jahreszeiten", "C_MItem_Jahreszeiten", u"Ja&hreszeiten", &Optionen::C_MItem_Jahreszeiten}},
    {AnzeigeTipps, {u"Tipps", nullptr, nullptr, nullptr}},
    {AnzeigeBiorhythmus,
     {u"Biorhythmus", "C_MItem_Biorhythmus", u"Biorhythmus", &Optionen::C_MItem_Biorhythmus, false}},
};

// The table is in number order: a kind's entry is found by its number, and the name and
// template tables are filled by walking it.
constexpr bool inNummernfolge()
{
    for (std::size_t i = 0; i < kBlockarten.size(); ++i)
        if (platz(kBlockarten[i].datei) != i)
            return false;
    return true;
}
static_assert(inNummernfolge());

constexpr const Blockart& blockart(Dateiblock b) { return kBlockarten[platz(b)]; }

// The kind whose header begins with this upper-case letter, or none: every header begins with
// another one.
constexpr std::optional<Dateiblock> dateiblockVonBuchstabe(char16_t c)
{
    for (const Blockart& b : kBlockarten)
        if (b.buchstabe == c)
            return b.datei;
    return std::nullopt;
}

// The display kind of a file kind: the death days and the monthly intervals, added to the file
// last, come after the computed days.
constexpr Anzeigeblock anzeigeblockVonDateiblock(Dateiblock b) { return blockart(b).anzeige; }

// Every display kind: the file kinds from their table, the computed days beside it.
inline constexpr Anzeigetabelle<Anzeigeart> kAnzeigearten = [] {
    Anzeigetabelle<Anzeigeart> t{};
    for (const Blockart& b : kBlockarten)
        t[b.anzeige] = {b.name, b.menuepunkt, b.menuetext, b.schalter};
    for (const Berechnete& b : kBerechnete)
        t[b.anzeige] = b.art;
    return t;
}();
static_assert([] {
    for (const Anzeigeart& a : kAnzeigearten)
        if (!a.name)
            return false;
    return true;
}());

} // namespace vetlon
