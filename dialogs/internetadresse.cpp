/*
 * Finds a text's web address on a lowercase copy, cutting it from the original text.
 */
#include "dialogs/internetadresse.h"

namespace vetlon {

QString adresseImText(const QString& text)
{
    const QString klein = text.toLower();
    int start = -1;
    for (const char* praefix : {"http://", "https://", "www.", "ftp://"}) {
        start = int(klein.indexOf(QLatin1String(praefix)));
        if (start >= 0)
            break;
    }
    if (start < 0)
        return {};
    const int blank = int(text.indexOf(QLatin1Char(' '), start + 1));
    // A blank more than 999 characters after the start is ignored, and the address then runs to
    // the end.
    const int ende = blank >= 0 && blank <= start + 999 ? blank : int(text.size());
    return text.mid(start, ende - start);
}

} // namespace vetlon
