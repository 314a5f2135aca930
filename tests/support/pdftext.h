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

#include <QHash>
#include <QRegularExpression>
#include <QVector>
#include <cmath>

namespace vetlon {

// What a PDF of Qt's writer shows: its text, a line break at each text object, mapped back to
// characters through the fonts' ToUnicode tables, and the size in points of every text run
// (font size times the page's scale).
struct Pdfinhalt {
    QString text;
    QVector<double> punkte;
};

inline QByteArray pdfEntpacken(const QByteArray& roh)
{
    // qUncompress wants the expected length in front; it grows its buffer when that is short.
    const quint32 n = quint32(roh.size()) * 4 + 1024;
    QByteArray mit;
    for (int s = 24; s >= 0; s -= 8)
        mit.append(char((n >> s) & 0xFF));
    return qUncompress(mit + roh);
}

inline Pdfinhalt pdfInhalt(const QByteArray& pdf)
{
    QHash<int, QByteArray> koepfe, stroeme;
    const QString alles = QString::fromLatin1(pdf);
    static const QRegularExpression objekt(QStringLiteral("(\\d+) 0 obj(.*?)endobj"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto it = objekt.globalMatch(alles); it.hasNext();) {
        const auto m = it.next();
        const QByteArray rumpf = m.captured(2).toLatin1();
        const int id = m.captured(1).toInt();
        const int s = int(rumpf.indexOf("stream"));
        koepfe[id] = s < 0 ? rumpf : rumpf.left(s);
        if (s < 0)
            continue;
        int von = s + 6;
        if (rumpf.mid(von, 2) == "\r\n")
            von += 2;
        else if (rumpf[von] == '\n')
            ++von;
        const QByteArray daten = rumpf.mid(von, rumpf.lastIndexOf("endstream") - von);
        stroeme[id] = koepfe[id].contains("/FlateDecode") ? pdfEntpacken(daten) : daten;
    }

    // Glyph number to character, per font object.
    QHash<int, QHash<uint, QChar>> tabellen;
    static const QRegularExpression verweis(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    static const QRegularExpression bereich(QStringLiteral("<([0-9A-Fa-f]+)> <([0-9A-Fa-f]+)> \\[([^\\]]*)\\]"));
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (auto k = koepfe.cbegin(); k != koepfe.cend(); ++k) {
        const auto v = verweis.match(QString::fromLatin1(k.value()));
        if (!v.hasMatch())
            continue;
        QHash<uint, QChar>& t = tabellen[k.key()];
        const QString cmap = QString::fromLatin1(stroeme.value(v.captured(1).toInt()));
        for (auto b = bereich.globalMatch(cmap); b.hasNext();) {
            const auto m = b.next();
            uint g = m.captured(1).toUInt(nullptr, 16);
            for (auto z = hex.globalMatch(m.captured(3)); z.hasNext();)
                t[g++] = QChar(char16_t(z.next().captured(1).toUInt(nullptr, 16)));
        }
    }

    Pdfinhalt inhalt;
    static const QRegularExpression seite(QStringLiteral("([-\\d.]+) 0 0 ([-\\d.]+) [-\\d.]+ [-\\d.]+ cm"));
    static const QRegularExpression schritt(
        QStringLiteral("(\\bBT\\b)|/F(\\d+) ([\\d.]+) Tf|<([0-9A-Fa-f]*)> Tj"));
    for (const QByteArray& strom : std::as_const(stroeme)) {
        const QString s = QString::fromLatin1(strom);
        if (!s.contains(QStringLiteral(" Tf")))
            continue;
        const auto m = seite.match(s);
        const double massstab = m.hasMatch() ? std::abs(m.captured(1).toDouble()) : 1.0;
        const QHash<uint, QChar>* tabelle = nullptr;
        for (auto it = schritt.globalMatch(s); it.hasNext();) {
            const auto x = it.next();
            if (!x.captured(1).isEmpty()) {
                if (!inhalt.text.isEmpty() && !inhalt.text.endsWith(QLatin1Char('\n')))
                    inhalt.text += QLatin1Char('\n');
            } else if (!x.captured(2).isEmpty()) {
                tabelle = &tabellen[x.captured(2).toInt()];
                inhalt.punkte << x.captured(3).toDouble() * massstab;
            } else if (tabelle) {
                const QString glyphen = x.captured(4);
                for (int i = 0; i + 4 <= glyphen.size(); i += 4) {
                    // Fonts draw the tab with the blank's glyph, and the table may name the tab.
                    const QChar c = tabelle->value(glyphen.mid(i, 4).toUInt(nullptr, 16), QChar(u'?'));
                    inhalt.text += c == QLatin1Char('\t') ? QChar(u' ') : c;
                }
            }
        }
    }
    return inhalt;
}

} // namespace vetlon
