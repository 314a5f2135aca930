#include "platform/textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace vetlon {

namespace {

Schreibfehlerhaken g_schreibfehlerhaken = nullptr;

QString dekodieren(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d.decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d.decode(bytes.mid(2));
    }
    QStringDecoder d("windows-1252");
    if (!d.isValid())
        return QString::fromLatin1(bytes);
    return d.decode(bytes);
}

} // namespace

QString dateifehlerText(const QString& pfad, const QFileDevice& datei, bool lesen)
{
    const QFileInfo fi(pfad);
    if (fi.isDir())
        return QStringLiteral("Der Pfad %1 ist ein Ordner und keine Datei").arg(QDir::toNativeSeparators(pfad));
    if (!fi.dir().exists())
        return QStringLiteral("Der Ordner %1 wurde nicht gefunden").arg(QDir::toNativeSeparators(fi.absolutePath()));
    if (datei.error() == QFileDevice::PermissionsError)
        return QStringLiteral("Zugriff verweigert (%1)").arg(QDir::toNativeSeparators(pfad));
    if (lesen && !fi.exists())
        return QStringLiteral("Die Datei %1 wurde nicht gefunden").arg(QDir::toNativeSeparators(pfad));
    // Anything rarer keeps the system's own wording.
    return datei.errorString();
}

QStringList textZeilen(const QByteArray& bytes)
{
    const QString text = dekodieren(bytes);
    QStringList zeilen;
    qsizetype anfang = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            zeilen.append(text.mid(anfang, i - anfang));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            anfang = i + 1;
        }
    }
    if (anfang < n)
        zeilen.append(text.mid(anfang));
    return zeilen;
}

bool inWindows1252Darstellbar(const QString& text)
{
    // ICU substitutes what it cannot map, so a lossless round trip is the test.
    QStringEncoder e("windows-1252", QStringEncoder::Flag::Stateless);
    QStringDecoder d("windows-1252");
    if (!e.isValid() || !d.isValid())
        return false;
    const QByteArray bytes = e.encode(text);
    return QString(d.decode(bytes)) == text;
}

QByteArray textKodieren(const QStringList& zeilen)
{
    QString text;
    qsizetype laenge = 0;
    for (const QString& z : zeilen)
        laenge += z.size() + 2;
    text.reserve(laenge);
    for (const QString& z : zeilen) {
        text += z;
        text += QLatin1String("\r\n");
    }
    if (inWindows1252Darstellbar(text)) {
        QStringEncoder e("windows-1252");
        return e.encode(text);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

Leseergebnis textdateiLesen(const QString& pfad)
{
    Leseergebnis r;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        r.fehler = dateifehlerText(pfad, f, true);
        return r;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        r.fehler = dateifehlerText(pfad, f, true);
        return r;
    }
    r.zeilen = textZeilen(bytes);
    r.ok = true;
    return r;
}

Schreibergebnis sicherSchreiben(const QString& pfad, const QByteArray& daten)
{
    Schreibergebnis r;
    if (g_schreibfehlerhaken) {
        const QString fehler = g_schreibfehlerhaken(pfad);
        if (!fehler.isEmpty()) {
            r.fehler = fehler;
            return r;
        }
    }
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        r.fehler = dateifehlerText(pfad, f, false);
        return r;
    }
    if (f.write(daten) != daten.size()) {
        r.fehler = f.errorString();
        f.cancelWriting();
        return r;
    }
    // commit() flushes the temporary file to disk and renames it over the target.
    if (!f.commit()) {
        r.fehler = f.errorString();
        return r;
    }
    r.ok = true;
    return r;
}

Schreibergebnis textdateiSchreiben(const QString& pfad, const QStringList& zeilen)
{
    return sicherSchreiben(pfad, textKodieren(zeilen));
}

void setzeSchreibfehlerhaken(Schreibfehlerhaken haken)
{
    g_schreibfehlerhaken = haken;
}

} // namespace vetlon
