/*
 * Gives an OpenType or TrueType font file held in memory a new family name. It finds the name
 * table through the table directory, reads its records, drops the names that identify the family
 * and face, adds Windows English names built from the given family and the face's style, and
 * appends the rebuilt table to a copy of the file. All numbers are read and written big-endian by
 * the helpers below. Input it cannot parse (too short, an unknown file type, no name table,
 * offsets past the data) yields an empty array.
 */
#include "platform/gui/schriftname.h"

#include <QList>
#include <algorithm>
#include <optional>
#include <tuple>

namespace vetlon {

namespace {

// High byte first: bytes 0x01 0x02 give 258. The caller keeps i + 1 inside the data.
quint16 lese16(const QByteArray& d, qsizetype i)
{
    return quint16((quint8(d[i]) << 8) | quint8(d[i + 1]));
}

// Two 16-bit halves, the high one first.
quint32 lese32(const QByteArray& d, qsizetype i) { return (quint32(lese16(d, i)) << 16) | lese16(d, i + 2); }

void schreibe16(QByteArray& d, qsizetype i, quint16 w)
{
    d[i] = char(w >> 8);
    d[i + 1] = char(w & 0xFF);
}

void schreibe32(QByteArray& d, qsizetype i, quint32 w)
{
    schreibe16(d, i, quint16(w >> 16));
    schreibe16(d, i + 2, quint16(w & 0xFFFF));
}

void anhaengen16(QByteArray& d, quint16 w)
{
    d.append(char(w >> 8));
    d.append(char(w & 0xFF));
}

// QString iterates UTF-16 code units, so a character outside the BMP is written as its two
// surrogates.
QByteArray utf16be(const QString& text)
{
    QByteArray b;
    for (const QChar c : text)
        anhaengen16(b, c.unicode());
    return b;
}

struct Namenseintrag {
    quint16 plattform, kodierung, sprache, nummer;
    QByteArray text;
};

constexpr quint16 kWindows = 3, kUnicodeBmp = 1, kEnglischUS = 0x409;

// The names that say which family a face belongs to, which face it is and what it is called whole.
bool familienname(quint16 nummer)
{
    switch (nummer) {
    case 1:   // family
    case 3:   // unique identifier
    case 4:   // full name
    case 6:   // PostScript name
    case 16:  // typographic family
    case 17:  // typographic subfamily
    case 18:  // compatible full name
    case 21:  // WWS family
    case 22:  // WWS subfamily
        return true;
    default:
        return false;
    }
}

// Header: count at offset 2, storage offset at 4, then 12-byte records from offset 6. The count
// check ensures every record lies inside the table; three records need 6 + 36 = 42 bytes. Each
// string's offset counts from the storage area, and any string past the end rejects the whole
// table.
std::optional<QList<Namenseintrag>> namenLesen(const QByteArray& tabelle)
{
    if (tabelle.size() < 6)
        return std::nullopt;
    const quint16 anzahl = lese16(tabelle, 2);
    const quint16 speicher = lese16(tabelle, 4);
    if (6 + qsizetype(anzahl) * 12 > tabelle.size())
        return std::nullopt;
    QList<Namenseintrag> namen;
    for (quint16 i = 0; i < anzahl; ++i) {
        const qsizetype r = 6 + qsizetype(i) * 12;
        Namenseintrag n{lese16(tabelle, r), lese16(tabelle, r + 2), lese16(tabelle, r + 4), lese16(tabelle, r + 6), {}};
        const qsizetype laenge = lese16(tabelle, r + 8);
        const qsizetype anfang = qsizetype(speicher) + lese16(tabelle, r + 10);
        if (anfang + laenge > tabelle.size())
            return std::nullopt;
        n.text = tabelle.mid(anfang, laenge);
        namen.append(n);
    }
    return namen;
}

// The face's style name ("Bold Italic"), as the Windows names give it in English.
QString stilname(const QList<Namenseintrag>& namen)
{
    // Name ID 2, read as UTF-16BE in byte pairs; an odd trailing byte is ignored. With no such
    // name, "Regular" also makes the full name the bare family.
    for (const Namenseintrag& n : namen)
        if (n.plattform == kWindows && n.sprache == kEnglischUS && n.nummer == 2) {
            QString s;
            for (qsizetype i = 0; i + 1 < n.text.size(); i += 2)
                s.append(QChar(lese16(n.text, i)));
            if (!s.isEmpty())
                return s;
        }
    return QStringLiteral("Regular");
}

QByteArray namenstabelle(QList<Namenseintrag> namen)
{
    // Records sorted by platform, encoding, language and name ID, the order the name table format
    // requires.
    std::sort(namen.begin(), namen.end(), [](const Namenseintrag& a, const Namenseintrag& b) {
        return std::tie(a.plattform, a.kodierung, a.sprache, a.nummer) < std::tie(b.plattform, b.kodierung, b.sprache, b.nummer);
    });
    QByteArray t;
    // Format 0 header; the strings start right after the records, at 6 + 12n (54 for four
    // records). Each record's offset is the storage size so far, so the strings lie end to end in
    // sorted order.
    anhaengen16(t, 0);
    anhaengen16(t, quint16(namen.size()));
    anhaengen16(t, quint16(6 + namen.size() * 12));
    QByteArray speicher;
    for (const Namenseintrag& n : namen) {
        for (const quint16 w : {n.plattform, n.kodierung, n.sprache, n.nummer, quint16(n.text.size()), quint16(speicher.size())})
            anhaengen16(t, w);
        speicher.append(n.text);
    }
    return t + speicher;
}

quint32 pruefsumme(QByteArray tabelle)
{
    // Pads with zeros to a multiple of four and sums big-endian 32-bit words, wrapping modulo
    // 2^32.
    while (tabelle.size() % 4)
        tabelle.append('\0');
    quint32 summe = 0;
    for (qsizetype i = 0; i < tabelle.size(); i += 4)
        summe += lese32(tabelle, i);
    return summe;
}

} // namespace

QByteArray mitFamilienname(const QByteArray& schriftdatei, const QString& familie)
{
    const QByteArray& d = schriftdatei;
    if (d.size() < 12 || familie.isEmpty())
        return {};
    const quint32 art = lese32(d, 0);
    if (art != 0x00010000 && art != 0x4F54544F /* OTTO */ && art != 0x74727565 /* true */)
        return {};
    // Directory records of 16 bytes start at offset 12; each one is checked against the data, and
    // a later "name" record replaces an earlier one.
    const quint16 tabellen = lese16(d, 4);
    qsizetype eintrag = -1;
    for (quint16 i = 0; i < tabellen; ++i) {
        const qsizetype r = 12 + qsizetype(i) * 16;
        if (r + 16 > d.size())
            return {};
        if (lese32(d, r) == 0x6E616D65 /* name */)
            eintrag = r;
    }
    if (eintrag < 0)
        return {};
    // A directory record holds the table's offset at +8 and its length at +12.
    const qsizetype anfang = lese32(d, eintrag + 8);
    const qsizetype laenge = lese32(d, eintrag + 12);
    if (anfang + laenge > d.size())
        return {};
    std::optional<QList<Namenseintrag>> namen = namenLesen(d.mid(anfang, laenge));
    if (!namen)
        return {};

    const QString stil = stilname(*namen);
    // Names that rely on language tags go with the rest of the old table's format.
    namen->removeIf([](const Namenseintrag& n) { return familienname(n.nummer) || n.sprache >= 0x8000; });
    // For family "Neue Sans" and style "Bold Italic": full name "Neue Sans Bold Italic",
    // PostScript name "NeueSans-BoldItalic". With "Regular" the full name is "Neue Sans".
    const QString voll = stil == QLatin1String("Regular") ? familie : familie + u' ' + stil;
    const QString postscript = QString(familie).remove(u' ') + u'-' + QString(stil).remove(u' ');
    const std::pair<quint16, QString> neueNamen[] = {{1, familie}, {4, voll}, {6, postscript}};
    for (const auto& [nummer, text] : neueNamen)
        namen->append({kWindows, kUnicodeBmp, kEnglischUS, nummer, utf16be(text)});
    const QByteArray neu = namenstabelle(*namen);

    // The new table goes at the end, on a four-byte boundary; the old one stays unused.
    QByteArray kopie = d;
    while (kopie.size() % 4)
        kopie.append('\0');
    // The record is updated in place: +4 takes the new table's checksum, +8 the padded file size,
    // which is where the table is appended, and +12 its length. The final padding keeps the file
    // size a multiple of four.
    schreibe32(kopie, eintrag + 4, pruefsumme(neu));
    schreibe32(kopie, eintrag + 8, quint32(kopie.size()));
    schreibe32(kopie, eintrag + 12, quint32(neu.size()));
    kopie.append(neu);
    while (kopie.size() % 4)
        kopie.append('\0');
    return kopie;
}

} // namespace vetlon
