#include "platform/textdatei.h"

#include "platform/dateilesen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <optional>

namespace vetlon {

namespace {

// UTF-16 saved without a byte-order mark: in text of Latin letters every other byte is zero,
// which Windows-1252 text never holds. Taken when at least half the characters have a zero
// on one side and the other side has hardly any. A file cut by one byte is still UTF-16: its
// whole characters decide, and the last half becomes U+FFFD.
std::optional<QStringDecoder::Encoding> utf16OhneMarke(const QByteArray& bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    qsizetype vorn = 0, hinten = 0;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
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

// Valid UTF-8 that holds at least one non-ASCII character: what Linux editors write. A
// Windows-1252 text with umlauts is hardly ever valid UTF-8, so this takes nothing from it.
bool utf8MitNichtAscii(const QByteArray& bytes)
{
    bool nichtAscii = false;
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const uchar c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        nichtAscii = true;
        // The well-formed sequences of UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
        int folge = 0;
        uchar min = 0x80, max = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            min = c == 0xE0 ? 0xA0 : 0x80;
            max = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            min = c == 0xF0 ? 0x90 : 0x80;
            max = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + folge >= n)
            return false;
        if (b[i + 1] < min || b[i + 1] > max)
            return false;
        for (int k = 2; k <= folge; ++k)
            if (b[i + k] < 0x80 || b[i + k] > 0xBF)
                return false;
        i += folge + 1;
    }
    return nichtAscii;
}

qsizetype markenlaenge(Textkodierung k)
{
    switch (k) {
    case Textkodierung::Utf8MitMarke:
        return 3;
    case Textkodierung::Utf16LEMitMarke:
    case Textkodierung::Utf16BEMitMarke:
        return 2;
    default:
        return 0;
    }
}

QString dekodieren(const QByteArray& bytes, Textkodierung k)
{
    const QByteArrayView inhalt = QByteArrayView(bytes).sliced(markenlaenge(k));
    switch (k) {
    case Textkodierung::Utf8:
    case Textkodierung::Utf8MitMarke:
        return QString::fromUtf8(inhalt);
    case Textkodierung::Utf16LE:
    case Textkodierung::Utf16LEMitMarke: {
        QStringDecoder d(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        return ohneHalbeZeichen(d.decode(inhalt));
    }
    case Textkodierung::Utf16BE:
    case Textkodierung::Utf16BEMitMarke: {
        QStringDecoder d(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        return ohneHalbeZeichen(d.decode(inhalt));
    }
    case Textkodierung::Windows1252:
        break;
    }
    QStringDecoder d("windows-1252");
    if (!d.isValid())
        return QString::fromLatin1(inhalt);
    return d.decode(inhalt);
}

QByteArray kodiert(const QString& text, Textkodierung k)
{
    switch (k) {
    case Textkodierung::Windows1252: {
        QStringEncoder e("windows-1252");
        return e.encode(text);
    }
    case Textkodierung::Utf8:
        return text.toUtf8();
    case Textkodierung::Utf8MitMarke:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Textkodierung::Utf16LE:
    case Textkodierung::Utf16LEMitMarke: {
        QStringEncoder e(QStringEncoder::Utf16LE);
        const QByteArray b = e.encode(text);
        return k == Textkodierung::Utf16LE ? b : QByteArray("\xFF\xFE") + b;
    }
    case Textkodierung::Utf16BE:
    case Textkodierung::Utf16BEMitMarke: {
        QStringEncoder e(QStringEncoder::Utf16BE);
        const QByteArray b = e.encode(text);
        return k == Textkodierung::Utf16BE ? b : QByteArray("\xFE\xFF") + b;
    }
    }
    return {};
}

// Zero bytes in a file read by guess (no mark, not UTF-16) say that the guess is wrong: most
// often UTF-16 that the zero bytes did not give away. Its CR and LF bytes are halves of
// characters, and writing its lines back would scramble it for good.
bool nullbytesOhneKodierung(const QByteArray& bytes, Textkodierung k)
{
    return (k == Textkodierung::Windows1252 || k == Textkodierung::Utf8) && bytes.contains('\0');
}

// Whether the reader takes these bytes in `k` again. Pure ASCII reads alike in every encoding
// without a mark.
bool liestSichAls(const QByteArray& bytes, Textkodierung k)
{
    if (nullbytesOhneKodierung(bytes, k))
        return false;
    const Textkodierung erkannt = textkodierungErkennen(bytes);
    if (erkannt == k)
        return true;
    return erkannt == Textkodierung::Windows1252 && k == Textkodierung::Utf8
           && std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

} // namespace

// German wording for the system's most common reasons, found by the error number where the
// caller caught it, else by the system's English text; anything rarer keeps the system's own.
QString systemfehler(const QFileDevice& datei, int fehlernummer)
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

Textkodierung textkodierungErkennen(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Textkodierung::Utf8MitMarke;
    if (bytes.startsWith("\xFF\xFE"))
        return Textkodierung::Utf16LEMitMarke;
    if (bytes.startsWith("\xFE\xFF"))
        return Textkodierung::Utf16BEMitMarke;
    if (const auto utf16 = utf16OhneMarke(bytes))
        return *utf16 == QStringDecoder::Utf16LE ? Textkodierung::Utf16LE : Textkodierung::Utf16BE;
    if (utf8MitNichtAscii(bytes))
        return Textkodierung::Utf8;
    return Textkodierung::Windows1252;
}

QStringList textZeilen(const QByteArray& bytes, Textkodierung* kodierung)
{
    const Textkodierung k = textkodierungErkennen(bytes);
    if (kodierung)
        *kodierung = k;
    const QString text = dekodieren(bytes, k);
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

QByteArray textKodieren(const QStringList& zeilen, Textkodierung& kodierung)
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
    // A text that Windows-1252 cannot hold, or whose bytes would be read back in another
    // encoding (they begin like a byte-order mark, are full of zero characters, or happen to be
    // UTF-8), moves the whole file to UTF-8 with a mark.
    if (kodierung != Textkodierung::Windows1252 || inWindows1252Darstellbar(text)) {
        const QByteArray bytes = kodiert(text, kodierung);
        if (liestSichAls(bytes, kodierung))
            return bytes;
    }
    kodierung = Textkodierung::Utf8MitMarke;
    return kodiert(text, kodierung);
}

QByteArray textKodieren(const QStringList& zeilen)
{
    Textkodierung neu = Textkodierung::Windows1252;
    return textKodieren(zeilen, neu);
}

Leseergebnis textdateiLesen(const QString& pfad)
{
    const Dateiinhalt d = dateiLesen(pfad);
    if (!d.ok) {
        Leseergebnis r;
        r.fehler = d.fehler;
        return r;
    }
    return textAuswerten(pfad, d.bytes);
}

Leseergebnis textAuswerten(const QString& pfad, const QByteArray& bytes)
{
    Leseergebnis r;
    r.zeilen = textZeilen(bytes, &r.kodierung);
    if (nullbytesOhneKodierung(bytes, r.kodierung)) {
        // Not read at all, so that nothing is written back over it.
        r.zeilen.clear();
        r.fehler = QStringLiteral("Die Datei %1 enthält Nullbytes und ist in keiner lesbaren Textkodierung "
                                  "(Windows-1252, UTF-8 oder UTF-16) gespeichert")
                       .arg(QDir::toNativeSeparators(pfad));
        return r;
    }
    r.stand = dateistandVon(bytes);
    r.ok = true;
    return r;
}

Schreibvorgang::Schreibvorgang(Dateischreiber& schreiber, const QString& pfad, const QString& vorbild)
    : m_schreiber(schreiber), m_pfad(pfad), m_vorbild(vorbild)
{
}

Schreibvorgang::~Schreibvorgang()
{
    verwerfen();
}

void Schreibvorgang::verwerfen()
{
    m_datei.reset();
}

Schreibergebnis Schreibvorgang::fehlschlag(const QString& fehler)
{
    verwerfen();
    Schreibergebnis r;
    r.fehler = fehler;
    return r;
}

namespace {
QString nichtGeoeffnet(const QString& pfad)
{
    return QStringLiteral("Die Datei %1 wurde nicht geschrieben").arg(QDir::toNativeSeparators(pfad));
}
} // namespace

Schreibergebnis Schreibvorgang::oeffnen()
{
    QString fehler;
    m_datei = m_schreiber.oeffnen(m_pfad, fehler, m_vorbild);
    if (!m_datei)
        return fehlschlag(fehler);
    Schreibergebnis r;
    r.ok = true;
    return r;
}

Schreibergebnis Schreibvorgang::anhaengen(const QByteArray& daten)
{
    if (!m_datei)
        return fehlschlag(nichtGeoeffnet(m_pfad));
    if (const QString fehler = m_datei->anhaengen(daten); !fehler.isEmpty())
        return fehlschlag(fehler);
    Schreibergebnis r;
    r.ok = true;
    return r;
}

Schreibergebnis Schreibvorgang::vorbereiten(const QByteArray& daten)
{
    const Schreibergebnis r = oeffnen();
    return r.ok ? anhaengen(daten) : r;
}

Schreibergebnis Schreibvorgang::uebernehmen()
{
    if (!m_datei)
        return fehlschlag(nichtGeoeffnet(m_pfad));
    if (const QString fehler = m_datei->uebernehmen(); !fehler.isEmpty())
        return fehlschlag(fehler);
    m_datei.reset();
    Schreibergebnis r;
    r.ok = true;
    return r;
}

Schreibergebnis sicherSchreiben(Dateischreiber& schreiber, const QString& pfad, const QByteArray& daten,
                                const QString& vorbild)
{
    Schreibvorgang s(schreiber, pfad, vorbild);
    Schreibergebnis r = s.vorbereiten(daten);
    if (r.ok)
        r = s.uebernehmen();
    if (r.ok)
        r.stand = dateistandVon(daten);
    return r;
}

Schreibergebnis textdateiSchreiben(Dateischreiber& schreiber, const QString& pfad, const QStringList& zeilen,
                                   Textkodierung& kodierung, const QString& vorbild)
{
    Textkodierung neu = kodierung;
    const Schreibergebnis r = sicherSchreiben(schreiber, pfad, textKodieren(zeilen, neu), vorbild);
    // What failed to reach the disk changes nothing about the file's encoding.
    if (r.ok)
        kodierung = neu;
    return r;
}

Schreibergebnis textdateiSchreiben(Dateischreiber& schreiber, const QString& pfad, const QStringList& zeilen)
{
    Textkodierung neu = Textkodierung::Windows1252;
    return textdateiSchreiben(schreiber, pfad, zeilen, neu);
}

} // namespace vetlon
