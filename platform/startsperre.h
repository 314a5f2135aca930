#pragma once
#include <QString>

namespace vetlon {

// Where the named lock of every start lies: in the user's runtime folder, so that the users of
// one machine never share it (nor can one of them take it from another); where the system offers
// no usable runtime folder, in the data folder `datenordner`, which is the user's own as well.
QString startsperrePfad(const QString& datenordner);

} // namespace vetlon
