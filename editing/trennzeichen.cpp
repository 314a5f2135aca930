#include "editing/trennzeichen.h"

#include <QMimeData>

#include "dialogs/zeilentrenner.h"

namespace vetlon {

namespace {

// The file's characters of the editor's text, as UTF-8.
const QString kEigenerText = QStringLiteral("application/x-vetlon-zeilen");

// The stand-in of c: the low surrogate with c's low byte; 0 for every other character.
char16_t vertreter(char16_t c)
{
    return istInnererTrenner(c) ? char16_t(0xDC00 | (c & 0xFF)) : 0;
}

char16_t urzeichen(char16_t v)
{
    for (const char16_t c : kInnereTrenner)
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

QString dateitextInEditortext(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return inEditortext(text);
}

QString feldtextInZeile(QString text)
{
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

QStringList ausEditortext(QStringList zeilen)
{
    for (QString& z : zeilen)
        z = ausEditortext(z);
    return zeilen;
}

void editortextAblegen(QMimeData& daten, const QString& editortext)
{
    const QString text = ausEditortext(editortext);
    daten.setText(text);
    daten.setData(kEigenerText, text.toUtf8());
}

QString editortextAus(const QMimeData* daten)
{
    if (!daten)
        return {};
    // One look at the formats: another program's data asks its owner for them, who may answer
    // late or never; without formats there is nothing to read.
    const QStringList formate = daten->formats();
    if (formate.contains(kEigenerText))
        return inEditortext(QString::fromUtf8(daten->data(kEigenerText)));
    return formate.isEmpty() ? QString() : daten->text();
}

} // namespace vetlon
