#pragma once
#include <array>
#include <cstdint>

#include "evaluation/blockarten.h"
#include "evaluation/tagnummer.h"

namespace vetlon {

// Every check mark of the main window that an evaluation reads, plus the values it needs
// from the main window. The main window keeps its menu items and this struct in step.
struct Optionen {
    // The check marks of the block menu, by display kind: the file kinds shown, the computed
    // days not. The moon phases' entry is not read (each phase has a check mark of its own),
    // nor the tips' (theirs is in the view menu).
    Anzeigetabelle<bool> blockanzeige = nurDateibloecke();
    bool C_MItem_GeburtstageMit = false;   // 1000-day lines of birthdays
    bool C_MItem_TodestageMit = false;     // 1000-day lines of death days
    // moon phases
    bool C_MItem_Neumond = false;
    bool C_MItem_ZunHalbmond = false;
    bool C_MItem_Vollmond = false;
    bool C_MItem_AbnHalbmond = false;
    bool C_MItem_Uhrzeit = false;          // clock times of moon phases and seasons
    // layout of the list
    bool C_MItem_Leerzeile = false;        // day separators
    bool C_MItem_Tipps = false;
    bool C_MItem_WTagHeute = false;        // weekday in the view "Heute"
    bool C_MItem_WTagRest = false;         // weekday in the other views
    bool C_MItem_MitAmBeginnenHeute = false;
    bool C_MItem_MitAmBeginnenRest = false;
    bool C_MItem_KWBeginn = false;
    bool C_MItem_KWEnde = false;
    bool C_MItem_KWOhne = true;
    // alarms
    bool C_MItem_AlarmNachholen = false;

    Anzeigetabelle<int> V_IN_Blockfarbcode{};   // default colour code per display block
    int V_IN_Geburtsdatum = kKeinGeburtsdatum;
    std::uint32_t schriftfarbe = 0x000000;      // font colour of the display, $BBGGRR
    int kalenderMinimum = vetlon::kalenderMinimum();
    int kalenderMaximum = vetlon::kalenderMaximum();
};

} // namespace vetlon
