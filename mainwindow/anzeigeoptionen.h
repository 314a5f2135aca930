#pragma once
#include <QStringList>
#include <optional>

#include "mainwindow/extras.h"
#include "settings/iniwerte.h"

class QWidget;

namespace vetlon {

// The desktop's font and colour dialogs as the shared dialogs of the main window and the editor.
// The font dialog chooses the font; a colour dialog with the same caption then chooses its colour
// (Cancel there keeps the old colour, and so does OK on the colour it opened with, a system
// colour included).
std::optional<Schriftwerte> schriftdialogZeigen(QWidget* eltern, const Schriftwerte& start, const QString& titel);
std::optional<int> farbdialogZeigen(QWidget* eltern, int start, QStringList& benutzerfarben, const QString& titel);

} // namespace vetlon
