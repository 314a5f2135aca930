#pragma once
#include <QString>

namespace vetlon {

// The web address in an appointment text: from the first of "http://", "https://", "www.",
// "ftp://" (in this order of preference, any letter case) up to the next blank or the end, in
// the text's own letter case. Empty when there is none.
QString adresseImText(const QString& text);

} // namespace vetlon
