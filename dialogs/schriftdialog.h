#pragma once
#include <QString>
#include <optional>

#include "settings/iniwerte.h"

class QWidget;

namespace vetlon {

// The desktop's font dialog, the one every window's font command opens, over the keys of a
// text's font; empty on Cancel. The answer keeps the colour of `start`. What the user did not
// change in the dialog stays as `start` has it: a face picked alone keeps the size and the
// styles (the new face's matching style is selected, and a size the face does not list stays
// in the size field), also where the face lacks the style: the bitmap MS Sans Serif lists only
// "Medium", and a stored bold stays bold.
std::optional<Schriftwerte> schriftdialog(QWidget* eltern, const Schriftwerte& start, const QString& titel);

} // namespace vetlon
