#include "editing/trennzeichen.h"

namespace vetlon {

namespace {

// The stand-in of c: the low surrogate with c's low byte; 0 for every other character.
char16_t vertreter(char16_t c)
{
    switch (c) {
    case 0x2028:
    case 0x2029:
    case 0xFDD0:
    case 0xFDD1:
        return char16_t(0xDC00 | (c & 0xFF));
    default:
        return 0;
    }
}

char16_t urzeichen(char16_t v)
{
    for (const char16_t c : {char16_t(0x2028), char16_t(0x2029), char16_t(0xFDD0), char16_t(0xFDD1)})
        if (vertreter(c) == v)
            return c;
    return 0;
}

} // namespace

QString inEditortext(QString text)
{
    for (QChar& c : text)
        if (const char16_t v = vertreter(c.unicode()))
            c = QChar(v);
    return text;
}

QString ausEditortext(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The second half of a surrogate pair is a character's, not a stand-in.
        if (i > 0 && text.at(i - 1).isHighSurrogate())
            continue;
        if (const char16_t c = urzeichen(text.at(i).unicode()))
            text[i] = QChar(c);
    }
    return text;
}

QStringList ausEditortext(QStringList zeilen)
{
    for (QString& z : zeilen)
        z = ausEditortext(z);
    return zeilen;
}

} // namespace vetlon
