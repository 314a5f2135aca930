#pragma once
#include <QChar>
#include <array>
#include <cstdint>

#include "evaluation/blocknummern.h"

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

// How the block menu holds a display kind's check mark.
enum class Blockpunkt : std::uint8_t {
    Haken,        // a check item; checking it evaluates anew
    Untermenue,   // a checkable submenu with the kind's variants
    Befehl,       // a check item whose command does more than evaluate
};

// A display kind as the windows show it: its name, its check mark in the block menu, its box
// in the block selection and its list in the colour dialog. The tips have no check mark here
// (theirs is in the view menu).
struct Anzeigeart {
    const char16_t* name = nullptr;
    const char* menuepunkt = nullptr;        // the block menu's check mark, also its settings key
    const char16_t* menuetext = nullptr;     // with its accelerator
    Blockpunkt punkt = Blockpunkt::Haken;
    const char* kasten = nullptr;            // the block selection's box, its name after "C_CHBX_"
    const char16_t* kastentext = nullptr;    // the box's caption where it is not the menu text
    const char* farbliste = nullptr;         // the colour dialog's list, its name after "C_CMBX_"
    bool vorgabe = true;                     // the check mark without stored settings

    constexpr const char16_t* kastenbeschriftung() const { return kastentext ? kastentext : menuetext; }
};

// Everything the program knows of one block kind.
struct Blockart {
    Dateiblock datei;
    char16_t buchstabe;              // the header's first letter: the evaluation dispatches on it
    const char16_t* kopf;            // header template up to its option fields
    const char16_t* optionsteil;     // the option fields of the template
    const char16_t* beschreibung;    // the template's rest, after the option fields
    const char16_t* reiter;          // the editor's tab, with its accelerator
    Anzeigeblock anzeige;
    Anzeigeart art;                  // its name in messages and the entry dialog, and how the windows show it
    Datumsform datumsform;
    int abstand;                     // days between occurrences of the fixed-interval kinds, else 0
    bool jaehrlich;                  // recurs on its day each year: a 29 February falls on the 28th in a common year
};

inline constexpr std::array<Blockart, kDateibloecke> kBlockarten{{
    {BlockGeburtstage, u'G', u"Geburtstage:  TT.MM.JJJJ ", kAlleOptionen, u"Name (unbekanntes Geburtsjahr = 9999)",
     u"&Geburtstage", AnzeigeGeburtstage,
     {u"Geburtstage", "C_MItem_Geburtstage", u"&Geburtstage", Blockpunkt::Untermenue, "Geburtstag", u"&Geburtstage ->", "Geburtstage"},
     Datumsform::Datum, 0, true},
    {BlockNamenstage, u'N', u"Namenstage:  TT.MM ", kAlleOptionen, u"Name(n)", u"&Namenstage", AnzeigeNamenstage,
     {u"Namenstage", "C_MItem_Namenstage", u"&Namenstage", Blockpunkt::Haken, "Namenstage", nullptr, "Namenstage"},
     Datumsform::TagMonat, 0, true},
    {BlockWoechentlich, u'W', u"Wöchentliche Vetlone:  Wo ", kAlleOptionen,
     u"Ereignis;wobei Wo=Wochentag(z. B.: Fr=Freitag)", u"&Wöchentliche Vetlone", AnzeigeWoechentlich,
     {u"Wöchentliche Vetlone", "C_MItem_WoechentlicheVetlone", u"&Wöchentliche Vetlone", Blockpunkt::Haken, "WoechentlicheVetlone",
      nullptr, "Woechentliche"},
     Datumsform::Wochentag, 0, false},
    {BlockZweiwoechentlich, u'Z', u"Zweiwöchentliche Vetlone:  TT.MM.JJJJ ", kAlleOptionen,
     u"Ereignis (ab diesem Tag)", u"&Zweiwöchentl. Vetlone", AnzeigeZweiwoechentlich,
     {u"Zweiwöchentliche Vetlone", "C_MItem_ZweiwoechentlVetlone", u"&Zweiwöchentl. Vetlone", Blockpunkt::Haken,
      "ZweiwoechentlVetlone", nullptr, "Zweiwoechentliche"},
     Datumsform::Datum, 14, false},
    {BlockVierwoechentlich, u'V', u"Vierwöchentliche Vetlone:  TT.MM.JJJJ ", kAlleOptionen,
     u"Ereignis (ab diesem Tag)", u"&Vierwöchentl. Vetlone", AnzeigeVierwoechentlich,
     {u"Vierwöchentliche Vetlone", "C_MItem_VierwoechentlVetlone", u"Vierw&öchentl. Vetlone", Blockpunkt::Haken,
      "VierwoechentlVetlone", nullptr, "Vierwoechentliche"},
     Datumsform::Datum, 28, false},
    {BlockSechswoechentlich, u'_', u"_6_wöchentliche Vetlone:  TT.MM.JJJJ ", kAlleOptionen,
     u"Ereignis (ab diesem Tag)", u"&_6_wöchentl. Vetlone", AnzeigeSechswoechentlich,
     {u"Sechswöchentliche Vetlone", "C_MItem_6woechentlVetlone", u"&6-wöchentl. Vetlone", Blockpunkt::Haken, "6woechentlVetlone",
      u"&_6_wöchentl. Vetlone", "Sechswoechentliche"},
     Datumsform::Datum, 42, false},
    {BlockMonatlich, u'M', u"Monatliche Vetlone:  +/-TT ", kAlleOptionen, u"Ereignis(in JEDEM Monat)",
     u"&Monatliche Vetlone", AnzeigeMonatlich,
     {u"Monatliche Vetlone", "C_MItem_MonatlicheVetlone", u"&Monatliche Vetlone", Blockpunkt::Haken, "MonatlicheVetlone", nullptr,
      "Monatliche"},
     Datumsform::Monatstag, 0, false},
    {BlockJaehrlich, u'J', u"Jährliche Vetlone:  TT.MM ", kAlleOptionen, u"Ereignis", u"&Jährliche Vetlone",
     AnzeigeJaehrlich,
     {u"Jährliche Vetlone", "C_MItem_JaehrlicheVetlone", u"&Jährliche Vetlone", Blockpunkt::Haken, "JaehrlicheVetlone", nullptr,
      "Jaehrliche"},
     Datumsform::TagMonat, 0, true},
    {BlockSeitXJahren, u'S', u"Seit x Jahren:  TT.MM.JJJJ ", kAlleOptionen, u"1.Satzteil |2.Satzteil",
     u"&Seit x Jahren", AnzeigeSeitXJahren,
     {u"Seit x Jahren", "C_MItem_SeitxJahren", u"&Seit x Jahren", Blockpunkt::Haken, "SeitxJahren", nullptr, "Seit_x_Jahren"},
     Datumsform::Datum, 0, true},
    {BlockXWoTag, u'X', u"X-Wo-Tag-auswerten:  x.Wo MM [~+/-xx~ ]", kAlleOptionen, u"Ereignis",
     u"&X-Wo-Tag-auswerten", AnzeigeXWoTag,
     {u"X-Wo-Tag-auswerten", "C_MItem_Xwotagauswerten", u"&X-Wo-Tag-auswerten", Blockpunkt::Haken, "Xwotagauswerten", nullptr,
      "X_wo_tag"},
     Datumsform::XterWochentag, 0, false},
    {BlockAlleXTage, u'+', u"+Alle x Tage/Wochen:  TT.MM.JJJJ xxx ", kAlleOptionen, u"Ereignis (ab diesem Tag)",
     u"&+Alle x Tage/Wochen", AnzeigeAlleXTage,
     {u"+Alle x Tage/Wochen", "C_MItem_AllexTage", u"&+Alle x Tage/Wochen", Blockpunkt::Haken, "AllexTage", nullptr, "alle_x_Tage"},
     Datumsform::DatumAnzahl, 0, false},
    {BlockFerien, u'F', u"Ferien:  TT.MM.JJJJ-TT.MM.JJJJ ", kFerienoptionen, u"Ferienname", u"&Ferien", AnzeigeFerien,
     {u"Ferien", "C_MItem_Ferien", u"Fe&rien", Blockpunkt::Haken, "Ferien", nullptr, "Ferien"}, Datumsform::Zeitraum, 0, false},
    {BlockEinmalig, u'E', u"Einmalige Vetlone:  TT.MM.JJJJ ", kEinmaligoptionen, u"Ereignis", u"&Einmalige Vetlone",
     AnzeigeEinmalig,
     {u"Einmalige Vetlone", "C_MItem_EinmaligeVetlone", u"&Einmalige Vetlone", Blockpunkt::Haken, "EinmaligeVetlone", nullptr,
      "Einmalige"},
     Datumsform::Datum, 0, false},
    {BlockTodestage, u'T', u"Todestage:  TT.MM.JJJJ ", kAlleOptionen,
     u"Name [ | Alter ggf. mit Zusatz Jahren/Monaten] (unbekanntes Sterbejahr = 9999)", u"&Todestage",
     AnzeigeTodestage,
     {u"Todestage", "C_MItem_Todestage", u"T&odestage", Blockpunkt::Untermenue, "Todestag", u"Todestage &->", "Todestage"},
     Datumsform::Datum, 0, true},
    {BlockAlleXMonate, u'A', u"Alle x Monate/Jahre:  TT.MM.JJJJ xxx ", kAlleOptionen, u"Ereignis (ab diesem Tag)",
     u"&Alle x Monate/Jahre", AnzeigeAlleXMonate,
     {u"Alle x Monate/Jahre", "C_MItem_AllexMonate", u"&Alle x Monate/Jahre", Blockpunkt::Haken, "AllexMonate", nullptr,
      "Alle_x_Monate"},
     Datumsform::DatumAnzahl, 0, false},
}};

// The computed days, which the file has no block for.
struct Berechnete {
    Anzeigeblock anzeige;
    Anzeigeart art;
};
inline constexpr Berechnete kBerechnete[] = {
    {AnzeigeOstern, {u"Ostern", "C_MItem_Ostern", u"Os&tern", Blockpunkt::Haken, "Ostern", nullptr, "Ostern"}},
    {AnzeigeAdvent, {u"Advent", "C_MItem_Advent", u"A&dvent", Blockpunkt::Haken, "Advent", nullptr, "Advent"}},
    {AnzeigeFeiertage,
     {u"Feiertage", "C_MItem_Feiertage", u"&Feiertage (sonstige)", Blockpunkt::Haken, "Feiertage", nullptr, "Feiertage"}},
    {AnzeigeMondphasen,
     {u"Mondphasen", "C_MItem_Mondphasen", u"Mondphasen", Blockpunkt::Untermenue, "Mondphasen", u"Mondphasen&:", "Mondphasen"}},
    {AnzeigeJahreszeiten,
     {u"Jahreszeiten", "C_MItem_Jahreszeiten", u"Ja&hreszeiten", Blockpunkt::Haken, "Jahreszeiten", nullptr, "Jahreszeiten"}},
    {AnzeigeTipps, {u"Tipps", nullptr, nullptr, Blockpunkt::Haken, nullptr, nullptr, "Tipps"}},
    // Checking the biorhythm asks for a birth date when there is none.
    {AnzeigeBiorhythmus,
     {u"Biorhythmus", "C_MItem_Biorhythmus", u"Biorhythmus", Blockpunkt::Befehl, "Biorhythmus", u"Biorh&ythmus", "Biorhythmus",
      false}},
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
        t[b.anzeige] = b.art;
    for (const Berechnete& b : kBerechnete)
        t[b.anzeige] = b.art;
    return t;
}();

// One flag per display kind, set for the kinds the file has a block for.
constexpr Anzeigetabelle<bool> nurDateibloecke()
{
    Anzeigetabelle<bool> t{};
    for (const Blockart& b : kBlockarten)
        t[b.anzeige] = true;
    return t;
}

// Every kind has its row: a name and a colour list; one with a check mark in the block menu
// has its text and its box in the block selection.
constexpr bool jedeArtVollstaendig()
{
    for (const Anzeigeart& a : kAnzeigearten) {
        if (!a.name || !a.farbliste)
            return false;
        if (a.menuepunkt && (!a.menuetext || !a.kasten))
            return false;
    }
    return true;
}
static_assert(jedeArtVollstaendig());

} // namespace vetlon
