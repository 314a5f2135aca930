/*
 * Builds a single list that ties each menu component name to the option switch that mirrors it.
 * The list holds one entry for every display kind whose kAnzeigearten row names a menu item, bound
 * to that kind's blockanzeige slot, followed by the fixed fields of kWeitere. It is built once, on
 * first use, into a function-local static. optionsbindungen hands it out as a span, and
 * optionsschalter searches it by name.
 */
#include "evaluation/optionsnamen.h"

#include <vector>

#include "evaluation/blockarten.h"

namespace vetlon {

namespace {

// The check marks beside the display kinds' own: the 1000-day lines, the single moon phases and
// the list's layout.
const Optionsbindung kWeitere[] = {
    {"C_MItem_GeburtstageMit", &Optionen::C_MItem_GeburtstageMit},
    {"C_MItem_TodestageMit", &Optionen::C_MItem_TodestageMit},
    {"C_MItem_Neumond", &Optionen::C_MItem_Neumond},
    {"C_MItem_ZunHalbmond", &Optionen::C_MItem_ZunHalbmond},
    {"C_MItem_Vollmond", &Optionen::C_MItem_Vollmond},
    {"C_MItem_AbnHalbmond", &Optionen::C_MItem_AbnHalbmond},
    {"C_MItem_Uhrzeit", &Optionen::C_MItem_Uhrzeit},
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

const std::vector<Optionsbindung>& bindungen()
{
    static const std::vector<Optionsbindung> alle = [] {
        std::vector<Optionsbindung> b;
        // These entries leave feld null, so schalter falls through to blockanzeige[*art] for them.
        for (Anzeigeblock art : kAlleAnzeigebloecke)
            if (kAnzeigearten[art].menuepunkt)
                b.push_back({kAnzeigearten[art].menuepunkt, nullptr, art});
        // The fixed fields come after the display kinds, so a name found in both finds the display
        // kind's switch first.
        b.insert(b.end(), std::begin(kWeitere), std::end(kWeitere));
        return b;
    }();
    return alle;
}

} // namespace

std::span<const Optionsbindung> optionsbindungen()
{
    return bindungen();
}

bool* optionsschalter(Optionen& optionen, const QString& name)
{
    // The search is linear and the name must match exactly, case included. The first match wins.
    for (const Optionsbindung& b : bindungen())
        if (name == QLatin1String(b.name))
            return &b.schalter(optionen);
    return nullptr;
}

} // namespace vetlon
