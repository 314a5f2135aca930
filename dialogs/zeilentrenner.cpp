/*
 * Tests for the characters of kInnereTrenner and blanks them one by one, keeping the text's length
 * and every other character.
 */
#include "dialogs/zeilentrenner.h"

#include <algorithm>
#include <iterator>

namespace vetlon {

bool istInnererTrenner(QChar c)
{
    return std::find(std::begin(kInnereTrenner), std::end(kInnereTrenner), c.unicode()) != std::end(kInnereTrenner);
}

QString innereTrennerAlsLeerzeichen(QString text)
{
    for (QChar& c : text)
        if (istInnererTrenner(c))
            c = u' ';
    return text;
}

} // namespace vetlon
