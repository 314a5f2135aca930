#pragma once
#include <QByteArray>
#include <QString>

namespace vetlon {

// A copy of the face in `schriftdatei` (a TrueType or OpenType file with one face) whose name
// table calls it `familie`: family, full and PostScript names are replaced, the style name and
// everything else stay. Empty when the file is no such face or its name table cannot be read.
QByteArray mitFamilienname(const QByteArray& schriftdatei, const QString& familie);

} // namespace vetlon
