/*
 * Holds the settings file as a list of lines and answers each query by scanning that list again. A
 * section starts at its header line and ends at the next header line or the end of the file. A key
 * is the first line in the section whose text before the first "=" matches. Because nothing is
 * indexed, edits by schreiben() and abschnittEntnehmen() show in the next call at once, and
 * speichern() writes the list back in the encoding laden() found.
 */
#include "settings/inidokument.h"

#include <QFileInfo>

namespace vetlon {

namespace {

// The name of a section header line, or a null string when the line is none.
QString abschnittsname(const QString& zeile)
{
    // A line that does not start with "[" after trimming, or has no "]", is no header; text after
    // the "]" is ignored, so "[Farben] ; note" names the section "Farben".
    const QString z = zeile.trimmed();
    if (z.size() < 2 || !z.startsWith(u'['))
        return QString();
    const qsizetype zu = z.indexOf(u']');
    if (zu < 0)
        return QString();
    return z.mid(1, zu - 1);
}

// Leading blanks are not part of a key name; trailing ones are.
QString schluesselname(const QString& zeile, qsizetype gleich)
{
    qsizetype anfang = 0;
    while (anfang < gleich && zeile.at(anfang).isSpace())
        ++anfang;
    // Example: for "  Width =720" the name is "Width ", which does not match the key "Width".
    return zeile.mid(anfang, gleich - anfang);
}

bool gleicherName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString einzeilig(QString text)
{
    // The pair "\r\n" is replaced first, so it becomes one blank rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

IniDokument::Ladeergebnis IniDokument::laden(const QString& pfad)
{
    // Cleared before anything can fail, so a missing or unreadable file leaves an empty document
    // in the default encoding, with no lines from an earlier load.
    m_zeilen.clear();
    m_kodierung = Textkodierung::Windows1252;
    Ladeergebnis r;
    if (!QFileInfo::exists(pfad))
        return r;
    const Leseergebnis l = textdateiLesen(pfad);
    if (!l.ok) {
        r.ok = false;
        r.fehler = l.fehler;
        return r;
    }
    m_zeilen = l.zeilen;
    m_kodierung = l.kodierung;
    return r;
}

Schreibergebnis IniDokument::speichern(Dateischreiber& schreiber, const QString& pfad)
{
    return textdateiSchreiben(schreiber, pfad, m_zeilen, m_kodierung);
}

int IniDokument::abschnittsbeginn(const QString& abschnitt) const
{
    for (int i = 0; i < m_zeilen.size(); ++i) {
        const QString name = abschnittsname(m_zeilen.at(i));
        if (!name.isNull() && gleicherName(name, abschnitt))
            return i;
    }
    return -1;
}

int IniDokument::abschnittsende(int kopf) const
{
    int i = kopf + 1;
    while (i < m_zeilen.size() && abschnittsname(m_zeilen.at(i)).isNull())
        ++i;
    return i;
}

int IniDokument::schluesselzeile(int kopf, int ende, const QString& schluessel) const
{
    for (int i = kopf + 1; i < ende; ++i) {
        const QString& z = m_zeilen.at(i);
        const qsizetype gleich = z.indexOf(u'=');
        // Lines without "=" (blank lines, comments) are never keys.
        if (gleich < 0)
            continue;
        if (gleicherName(schluesselname(z, gleich), schluessel))
            return i;
    }
    return -1;
}

bool IniDokument::hatAbschnitt(const QString& abschnitt) const
{
    return abschnittsbeginn(abschnitt) >= 0;
}

bool IniDokument::hat(const QString& abschnitt, const QString& schluessel) const
{
    const int kopf = abschnittsbeginn(abschnitt);
    return kopf >= 0 && schluesselzeile(kopf, abschnittsende(kopf), schluessel) >= 0;
}

QString IniDokument::lesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe) const
{
    const int kopf = abschnittsbeginn(abschnitt);
    if (kopf < 0)
        return vorgabe;
    const int zeile = schluesselzeile(kopf, abschnittsende(kopf), schluessel);
    if (zeile < 0)
        return vorgabe;
    const QString& z = m_zeilen.at(zeile);
    // Everything after the first "=" is the value, so "Titel=a=b" reads as "a=b".
    return z.mid(z.indexOf(u'=') + 1).trimmed();
}

void IniDokument::schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert)
{
    const QString neu = schluessel + u'=' + einzeilig(wert);
    const int kopf = abschnittsbeginn(abschnitt);
    if (kopf < 0) {
        // A missing section is appended at the end of the file, spelled as the caller passed it.
        m_zeilen << u'[' + abschnitt + u']' << neu;
        return;
    }
    const int ende = abschnittsende(kopf);
    const int zeile = schluesselzeile(kopf, ende, schluessel);
    if (zeile >= 0) {
        // The key keeps the spelling it has in the file.
        const QString& alt = m_zeilen.at(zeile);
        m_zeilen[zeile] = alt.left(alt.indexOf(u'=') + 1) + einzeilig(wert);
        return;
    }
    // After the last non-blank line of the section, so blank separator lines stay at its end.
    int nach = ende;
    // Example: header at 3, "A=1" at 4, a blank at 5, the next header at 6. Then ende is 6, nach
    // stops at 5, and the new key lands at 5, before the blank. A section of only blank lines gets
    // the key right below its header.
    while (nach > kopf + 1 && m_zeilen.at(nach - 1).trimmed().isEmpty())
        --nach;
    m_zeilen.insert(nach, neu);
}

QStringList IniDokument::abschnittEntnehmen(const QString& abschnitt)
{
    // One pass, so that a file of many such sections costs no more than reading it.
    QStringList entnommen;
    QStringList bleiben;
    bool drin = false;
    // Lines before the first header belong to no section and stay. Each header switches collection
    // on or off, so every section of that name is taken.
    for (const QString& zeile : std::as_const(m_zeilen)) {
        const QString name = abschnittsname(zeile);
        if (!name.isNull())
            drin = gleicherName(name, abschnitt);
        (drin ? entnommen : bleiben) << zeile;
    }
    m_zeilen = bleiben;
    return entnommen;
}

} // namespace vetlon
