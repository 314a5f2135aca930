#pragma once
#include <QByteArray>
#include <QString>

namespace vetlon {

// A text as the PDF writer stores a document title: UTF-16 big-endian.
inline QByteArray utf16be(const QString& s)
{
    QByteArray b;
    for (QChar c : s) {
        b.append(char(c.unicode() >> 8));
        b.append(char(c.unicode() & 0xFF));
    }
    return b;
}

} // namespace vetlon
