#pragma once
#include <QFont>
#include <QString>
#include <optional>

class QWidget;

namespace vetlon {

// The desktop's font dialog, the one every window's font command opens. Empty on Cancel.
// A style the user did not change in the dialog (bold, italic, underline, strike-out) stays as
// `start` has it, also where the face lists no such style: the bitmap MS Sans Serif lists only
// "Medium", and the dialog would otherwise drop a stored bold on any other change.
std::optional<QFont> schriftdialog(QWidget* eltern, const QFont& start, const QString& titel);

// The font the dialog's answer stands for: `gewaehlt` with every style that is as the dialog
// first showed it (`gezeigt`) taken from `start` instead.
QFont unveraenderteStileBehalten(const QFont& start, const QFont& gezeigt, const QFont& gewaehlt);

} // namespace vetlon
