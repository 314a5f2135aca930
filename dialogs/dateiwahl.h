#pragma once
#include <QString>

class QFileDialog;

namespace vetlon {

// Shows a file dialog modally: the file or folder the user confirmed with OK, or nothing. Taken
// at the moment of OK, as the dialog's own selection may still change while it closes.
QString bestaetigteDatei(QFileDialog& dialog);

// The folder a file dialog opens in: the given one when it exists, else the user's home folder
// (never the process's working directory, which means nothing to the user).
QString startordner(const QString& ordner);

} // namespace vetlon
