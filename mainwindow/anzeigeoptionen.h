#pragma once
#include <QStringList>
#include <optional>

#include "mainwindow/extras.h"

class QWidget;

namespace vetlon {

// The desktop's font and colour dialogs as the shared dialogs of the main window and the editor.
// The font dialog chooses the font; a colour dialog with the same caption then chooses its colour
// (Cancel there keeps the old colour).
std::optional<Schriftwahl> schriftdialogZeigen(QWidget* eltern, const Schriftwahl& start, const QString& titel);
std::optional<int> farbdialogZeigen(QWidget* eltern, int start, QStringList& benutzerfarben, const QString& titel);

// The font and font colour of a text control, and putting them on one.
Schriftwahl schriftVon(const QWidget* text);
void schriftSetzen(QWidget* text, const Schriftwahl& wahl);

} // namespace vetlon
