#pragma once
#include <QString>
#include <span>

#include "evaluation/auswertung.h"

namespace vetlon {

// A check mark of the main window and the field of the engine options that mirrors it.
struct Optionsbindung {
    const char* name;  // the menu item's component name, which is also its settings key
    bool Optionen::*feld;
};

// Every check mark that an evaluation reads.
std::span<const Optionsbindung> optionsbindungen();

// The field for a component name; nullptr when the engine does not read that item.
bool Optionen::*optionsfeld(const QString& name);

} // namespace vetlon
