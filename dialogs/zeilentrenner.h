#pragma once
#include <QChar>
#include <QString>

namespace vetlon {

// Characters that a text control takes as a line or paragraph end, or as a frame mark, but that
// are characters of a line here: other programs write them into lines and fields. They are
// U+2028, U+2029, U+0085, vertical tab, form feed and the text document's U+FDD0 and U+FDD1.
// Only CR and LF end a line of the program's files.
inline constexpr char16_t kInnereTrenner[] = {u'\v', u'\f', 0x85, 0x2028, 0x2029, 0xFDD0, 0xFDD1};

bool istInnererTrenner(QChar c);

// `text` as a text control shows it on the lines it has: each of those characters a blank.
QString innereTrennerAlsLeerzeichen(QString text);

} // namespace vetlon
