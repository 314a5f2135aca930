#include "evaluation/optionsnamen.h"

namespace vetlon {

namespace {
const Optionsbindung kBindungen[] = {
    {"C_MItem_Geburtstage", &Optionen::C_MItem_Geburtstage},
    {"C_MItem_GeburtstageMit", &Optionen::C_MItem_GeburtstageMit},
    {"C_MItem_Namenstage", &Optionen::C_MItem_Namenstage},
    {"C_MItem_WoechentlicheVetlone", &Optionen::C_MItem_WoechentlicheVetlone},
    {"C_MItem_ZweiwoechentlVetlone", &Optionen::C_MItem_ZweiwoechentlVetlone},
    {"C_MItem_VierwoechentlVetlone", &Optionen::C_MItem_VierwoechentlVetlone},
    {"C_MItem_6woechentlVetlone", &Optionen::C_MItem_6woechentlVetlone},
    {"C_MItem_MonatlicheVetlone", &Optionen::C_MItem_MonatlicheVetlone},
    {"C_MItem_JaehrlicheVetlone", &Optionen::C_MItem_JaehrlicheVetlone},
    {"C_MItem_SeitxJahren", &Optionen::C_MItem_SeitxJahren},
    {"C_MItem_Xwotagauswerten", &Optionen::C_MItem_Xwotagauswerten},
    {"C_MItem_AllexTage", &Optionen::C_MItem_AllexTage},
    {"C_MItem_Ferien", &Optionen::C_MItem_Ferien},
    {"C_MItem_EinmaligeVetlone", &Optionen::C_MItem_EinmaligeVetlone},
    {"C_MItem_Todestage", &Optionen::C_MItem_Todestage},
    {"C_MItem_TodestageMit", &Optionen::C_MItem_TodestageMit},
    {"C_MItem_AllexMonate", &Optionen::C_MItem_AllexMonate},
    {"C_MItem_Ostern", &Optionen::C_MItem_Ostern},
    {"C_MItem_Advent", &Optionen::C_MItem_Advent},
    {"C_MItem_Feiertage", &Optionen::C_MItem_Feiertage},
    {"C_MItem_Neumond", &Optionen::C_MItem_Neumond},
    {"C_MItem_ZunHalbmond", &Optionen::C_MItem_ZunHalbmond},
    {"C_MItem_Vollmond", &Optionen::C_MItem_Vollmond},
    {"C_MItem_AbnHalbmond", &Optionen::C_MItem_AbnHalbmond},
    {"C_MItem_Uhrzeit", &Optionen::C_MItem_Uhrzeit},
    {"C_MItem_Jahreszeiten", &Optionen::C_MItem_Jahreszeiten},
    {"C_MItem_Biorhythmus", &Optionen::C_MItem_Biorhythmus},
    {"C_MItem_Leerzeile", &Optionen::C_MItem_Leerzeile},
    {"C_MItem_Tipps", &Optionen::C_MItem_Tipps},
    {"C_MItem_WTagHeute", &Optionen::C_MItem_WTagHeute},
    {"C_MItem_WTagRest", &Optionen::C_MItem_WTagRest},
    {"C_MItem_MitAmBeginnenHeute", &Optionen::C_MItem_MitAmBeginnenHeute},
    {"C_MItem_MitAmBeginnenRest", &Optionen::C_MItem_MitAmBeginnenRest},
    {"C_MItem_KWBeginn", &Optionen::C_MItem_KWBeginn},
    {"C_MItem_KWEnde", &Optionen::C_MItem_KWEnde},
    {"C_MItem_KWOhne", &Optionen::C_MItem_KWOhne},
    {"C_MItem_AlarmNachholen", &Optionen::C_MItem_AlarmNachholen},
};
} // namespace

std::span<const Optionsbindung> optionsbindungen()
{
    return kBindungen;
}

bool Optionen::*optionsfeld(const QString& name)
{
    for (const Optionsbindung& b : kBindungen)
        if (name == QLatin1String(b.name))
            return b.feld;
    return nullptr;
}

} // namespace vetlon
