#include "platform/textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>
#include <optional>

namespace vetlon {

namespace {

Schreibfehlerhaken g_schreibfehlerhaken = nullptr;

bool hatBytereihenfolgemarke(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// UTF-16 saved without a byte-order mark: in text of Latin letters every other byte is zero,
// which Windows-1252 text never holds. Taken when at least half the characters have a zero
// on one side and the other side has hardly any.
std::optional<QStringDecoder::Encoding> utf16OhneMarke(const QByteArray& bytes)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return std::nullopt;
    qsizetype vorn = 0, hinten = 0;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        vorn += bytes.at(i) == 0;
        hinten += bytes.at(i + 1) == 0;
    }
    const qsizetype zeichen = bytes.size() / 2;
    if (hinten * 2 >= zeichen && vorn * 8 <= hinten)
        return QStringDecoder::Utf16LE;
    if (vorn * 2 >= zeichen && hinten * 8 <= vorn)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

// A broken UTF-16 file may hold halves of surrogate pairs; they become U+FFFD here, as in
// every other encoding, so that what is read can be written and read back alike.
QString ohneHalbeZeichen(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString dekodieren(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return ohneHalbeZeichen(d.decode(bytes.mid(2)));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return ohneHalbeZeichen(d.decode(bytes.mid(2)));
    }
    if (const auto utf16 = utf16OhneMarke(bytes)) {
        QStringDecoder d(*utf16);
        return ohneHalbeZeichen(d.decode(bytes));
    }
    QStringDecoder d("windows-1252");
    if (!d.isValid())
        return QString::fromLatin1(bytes);
    return d.decode(bytes);
}

// German wording for the system's most common reasons, found by the error number where the
// caller caught it, else by the system's English text; anything rarer keeps the system's own.
QString systemfehler(const QFileDevice& datei, int fehlernummer = 0)
{
    static const struct {
        int nummer;
        const char* englisch;
        const char* deutsch;
    } tabelle[] = {
        {EACCES, "Permission denied", "Zugriff verweigert"},
        {EACCES, "is not writable", "Zugriff verweigert"},
        {EPERM, "Operation not permitted", "Der Vorgang ist nicht zulässig"},
        {ENOSPC, "No space left on device", "Auf dem Datenträger ist nicht genug Speicherplatz frei"},
        {EFBIG, "File too large", "Die Datei wird zu groß"},
        {EROFS, "Read-only file system", "Der Datenträger ist schreibgeschützt"},
        {EDQUOT, "Disk quota exceeded", "Das Speicherkontingent ist erschöpft"},
        {EIO, "Input/output error", "Ein-/Ausgabefehler"},
    };
    for (const auto& t : tabelle)
        if (fehlernummer == t.nummer)
            return QString::fromUtf8(t.deutsch);
    const QString text = datei.errorString();
    for (const auto& t : tabelle)
        if (text.contains(QLatin1String(t.englisch), Qt::CaseInsensitive))
            return QString::fromUtf8(t.deutsch);
    return text;
}

} // namespace

QString dateifehlerText(const QString& pfad, const QFileDevice& datei, bool lesen)
{
    const QFileInfo fi(pfad);
    if (fi.isDir())
        return QStringLiteral("Der Pfad %1 ist ein Ordner und keine Datei").arg(QDir::toNativeSeparators(pfad));
    if (!fi.dir().exists())
        return QStringLiteral("Der Ordner %1 wurde nicht gefunden").arg(QDir::toNativeSeparators(fi.absolutePath()));
    // No right to write the file or into its folder: said plainly, whatever wording the
    // system or Qt would choose.
    if (!lesen && ((fi.exists() && !fi.isWritable()) || !QFileInfo(fi.absolutePath()).isWritable()))
        return QStringLiteral("Zugriff verweigert");
    if (datei.error() == QFileDevice::PermissionsError)
        return QStringLiteral("Zugriff verweigert (%1)").arg(QDir::toNativeSeparators(pfad));
    if (lesen && !fi.exists())
        return QStringLiteral("Die Datei %1 wurde nicht gefunden").arg(QDir::toNativeSeparators(pfad));
    return systemfehler(datei);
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
        const QByteArray bytes = e.encode(text);
        // A text that begins like a byte-order mark ("ÿþ", "þÿ", "ï»¿") or is full of zero
        // characters would be read back in another encoding; it gets a real mark instead.
        if (!hatBytereihenfolgemarke(bytes) && !utf16OhneMarke(bytes))
            return bytes;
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

Schreibvorgang::Schreibvorgang(const QString& pfad) : m_pfad(pfad) {}

Schreibvorgang::~Schreibvorgang()
{
    if (m_datei)
        m_datei->cancelWriting();
}

Schreibergebnis Schreibvorgang::vorbereiten(const QByteArray& daten)
{
    Schreibergebnis r;
    if (g_schreibfehlerhaken) {
        const QString fehler = g_schreibfehlerhaken(m_pfad);
        if (!fehler.isEmpty()) {
            r.fehler = fehler;
            return r;
        }
    }
    m_datei = std::make_unique<QSaveFile>(m_pfad);
    if (!m_datei->open(QIODevice::WriteOnly)) {
        r.fehler = dateifehlerText(m_pfad, *m_datei, false);
        m_datei.reset();
        return r;
    }
    // flush() hands everything to the system, so a full disk or a size limit shows here.
    errno = 0;
    if (m_datei->write(daten) != daten.size() || !m_datei->flush()) {
        r.fehler = systemfehler(*m_datei, errno);
        m_datei->cancelWriting();
        m_datei.reset();
        return r;
    }
    r.ok = true;
    return r;
}

Schreibergebnis Schreibvorgang::uebernehmen()
{
    Schreibergebnis r;
    if (!m_datei) {
        r.fehler = QStringLiteral("Die Datei %1 wurde nicht geschrieben").arg(QDir::toNativeSeparators(m_pfad));
        return r;
    }
    // commit() flushes the temporary file to disk and renames it over the target.
    errno = 0;
    const bool ok = m_datei->commit();
    if (!ok)
        r.fehler = systemfehler(*m_datei, errno);
    m_datei.reset();
    r.ok = ok;
    return r;
}

Schreibergebnis sicherSchreiben(const QString& pfad, const QByteArray& daten)
{
    Schreibvorgang s(pfad);
    const Schreibergebnis r = s.vorbereiten(daten);
    return r.ok ? s.uebernehmen() : r;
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
