#pragma once
#include <QString>
#include <optional>
#include <span>

#include "evaluation/auswertung.h"

namespace vetlon {

// A check mark of the main window and the switch of the engine options that mirrors it: a
// display kind's entry in the block table, or a field of its own.
struct Optionsbindung {
    const char* name;  // the menu item's component name, which is also its settings key
    bool Optionen::*feld = nullptr;
    std::optional<Anzeigeblock> art = std::nullopt;

    bool& schalter(Optionen& o) const { return feld ? o.*feld : o.blockanzeige[*art]; }
};

// Every check mark that an evaluation reads.
std::span<const Optionsbindung> optionsbindungen();

// The switch for a component name; nullptr when the engine does not read that item.
bool* optionsschalter(Optionen& optionen, const QString& name);

} // namespace vetlon
