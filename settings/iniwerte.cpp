/*
 * Turns settings text into values and back for the key groups of the settings file. Readers go
 * through ganzzahlLesen or zeitpunktLesen, which return nothing for unreadable text; callers then
 * fall back to a default or clamp bounded values. The composite readers query an IniDokument key
 * by key. The matching writers call IniDokument::schreiben in a fixed order, which becomes the key
 * order in a new section.
 */
#include "settings/iniwerte.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "evaluation/tagnummer.h"

namespace vetlon {

const QString kErsatzschrift = QStringLiteral("MS Sans Serif");

std::optional<int> ganzzahlLesen(const QString& text)
{
    QString t = text.trimmed();
    bool negativ = false;
    // The sign is removed first, so it may precede both decimal and "0x" forms; a lone "-" or "+"
    // leaves nothing to read.
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativ = t.startsWith(u'-');
        t.remove(0, 1);
    }
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString ziffern = t.mid(2);
        // Only ASCII hex digits pass; any other character is mapped to 'g', which fails the test.
        // A bare "0x" passes this loop but fails the conversion below.
        for (const QChar c : ziffern)
            if (!std::isxdigit(c.unicode() < 128 ? c.toLatin1() : 'g'))
                return std::nullopt;
        const qulonglong wert = ziffern.toULongLong(&ok, 16);
        if (!ok || wert > 0xFFFFFFFFull)
            return std::nullopt;
        // Values above 0x7FFFFFFF wrap to negative: "0xFF000008" gives -16777208. A minus negates
        // in unsigned arithmetic, so "-0x1" gives -1.
        const int w = int(quint32(wert));
        return negativ ? int(0u - quint32(w)) : w;
    }
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // Only digits reach this point. The range check below rejects anything outside int, so
    // "2147483648" gives nothing while "-2147483648" is read.
    const qlonglong wert = t.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    const qlonglong mitVorzeichen = negativ ? -wert : wert;
    if (mitVorzeichen < std::numeric_limits<int>::min() || mitVorzeichen > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(mitVorzeichen);
}

int ganzzahlLesen(const QString& text, int vorgabe)
{
    return ganzzahlLesen(text).value_or(vorgabe);
}

int ganzzahlLesen(const QString& text, int vorgabe, int min, int max)
{
    const std::optional<int> wert = ganzzahlLesen(text);
    // Only a number that was read is clamped; the default is returned as given. Example: "5000"
    // within [0, 1440] gives 1440.
    return wert ? std::clamp(*wert, min, max) : vorgabe;
}

QString wahrheitText(bool wert)
{
    return wert ? QStringLiteral("1") : QStringLiteral("0");
}

bool wahrheitLesen(const QString& text, bool vorgabe)
{
    const std::optional<int> w = ganzzahlLesen(text);
    // Example: "2" and "-1" are true, "0x0" is false, "ja" gives the default.
    return w ? *w != 0 : vorgabe;
}

// ---- fonts --------------------------------------------------------------------------

int schriftgroesseLesen(const QString& text, int vorgabe)
{
    const std::optional<int> wert = ganzzahlLesen(text);
    if (!wert)
        return vorgabe;
    // A negative size is the height in pixels at the 96 dots per inch the file was made for.
    const qint64 punkte = *wert < 0 ? (-qint64(*wert) * 72 + 48) / 96 : qint64(*wert);
    if (punkte < kKleinsteSchrift)
        return vorgabe;
    return int(std::min<qint64>(punkte, kGroessteSchrift));
}

Schriftwerte schriftLesen(const IniDokument& ini, const QString& abschnitt, const Schriftwerte& vorgabe,
                          const std::function<bool(const QString&)>& installiert)
{
    Schriftwerte s;
    s.name = ini.lesen(abschnitt, QStringLiteral("Font.Name"), vorgabe.name);
    // The default's name is used only when the key is missing. An empty or uninstalled name, the
    // default's included, becomes the substitute font.
    if (s.name.isEmpty() || !installiert(s.name))
        s.name = kErsatzschrift;
    // The other keys are read with a null default, which ganzzahlLesen cannot read, so a missing
    // key yields the field from `vorgabe`.
    s.groesse = schriftgroesseLesen(ini.lesen(abschnitt, QStringLiteral("Font.Size")), vorgabe.groesse);
    s.farbe = ganzzahlLesen(ini.lesen(abschnitt, QStringLiteral("Font.Color")), vorgabe.farbe);
    s.fett = wahrheitLesen(ini.lesen(abschnitt, QStringLiteral("Font.Style.fsBold")), vorgabe.fett);
    s.kursiv = wahrheitLesen(ini.lesen(abschnitt, QStringLiteral("Font.Style.fsItalic")), vorgabe.kursiv);
    s.unterstrichen = wahrheitLesen(ini.lesen(abschnitt, QStringLiteral("Font.Style.fsUnderline")), vorgabe.unterstrichen);
    s.durchgestrichen =
        wahrheitLesen(ini.lesen(abschnitt, QStringLiteral("Font.Style.fsStrikeOut")), vorgabe.durchgestrichen);
    return s;
}

void schriftSchreiben(IniDokument& ini, const QString& abschnitt, const Schriftwerte& s)
{
    ini.schreiben(abschnitt, QStringLiteral("Font.Name"), s.name);
    ini.schreiben(abschnitt, QStringLiteral("Font.Size"), QString::number(s.groesse));
    ini.schreiben(abschnitt, QStringLiteral("Font.Color"), QString::number(s.farbe));
    ini.schreiben(abschnitt, QStringLiteral("Font.Style.fsBold"), wahrheitText(s.fett));
    ini.schreiben(abschnitt, QStringLiteral("Font.Style.fsItalic"), wahrheitText(s.kursiv));
    ini.schreiben(abschnitt, QStringLiteral("Font.Style.fsUnderline"), wahrheitText(s.unterstrichen));
    ini.schreiben(abschnitt, QStringLiteral("Font.Style.fsStrikeOut"), wahrheitText(s.durchgestrichen));
}

// ---- window bounds ------------------------------------------------------------------

Fensterrahmen fensterrahmenLesen(const IniDokument& ini, const QString& abschnitt)
{
    // v holds the struct's defaults for missing or unreadable keys. Example: "Width=0" becomes 1,
    // and a missing Height stays 520.
    const Fensterrahmen v;
    Fensterrahmen r;
    constexpr int weit = 1000000;
    r.top = ganzzahlLesen(ini.lesen(abschnitt, QStringLiteral("Top")), v.top, -weit, weit);
    r.left = ganzzahlLesen(ini.lesen(abschnitt, QStringLiteral("Left")), v.left, -weit, weit);
    // No size at all would push the window off the screen when it is fitted in.
    r.width = ganzzahlLesen(ini.lesen(abschnitt, QStringLiteral("Width")), v.width, 1, weit);
    r.height = ganzzahlLesen(ini.lesen(abschnitt, QStringLiteral("Height")), v.height, 1, weit);
    r.maximiert = wahrheitLesen(ini.lesen(abschnitt, QStringLiteral("WindowState.wsMaximized")), v.maximiert);
    return r;
}

void fensterrahmenSchreiben(IniDokument& ini, const QString& abschnitt, const Fensterrahmen& r)
{
    ini.schreiben(abschnitt, QStringLiteral("WindowState.wsMaximized"), wahrheitText(r.maximiert));
    ini.schreiben(abschnitt, QStringLiteral("Top"), QString::number(r.top));
    ini.schreiben(abschnitt, QStringLiteral("Left"), QString::number(r.left));
    ini.schreiben(abschnitt, QStringLiteral("Width"), QString::number(r.width));
    ini.schreiben(abschnitt, QStringLiteral("Height"), QString::number(r.height));
}

// ---- custom colours -----------------------------------------------------------------

QString benutzerfarbeEintrag(int index, int farbe)
{
    // Only the low 24 bits are written, as six upper-case hex digits: index 2 and 0x12AB give
    // "ColorC=0012AB".
    return QStringLiteral("Color") + QChar(u'A' + index) + u'='
           + QStringLiteral("%1").arg(quint32(farbe) & 0xFFFFFFu, 6, 16, QChar(u'0')).toUpper();
}

std::optional<int> benutzerfarbeWert(const QString& eintrag)
{
    const qsizetype gleich = eintrag.indexOf(u'=');
    if (gleich < 0)
        return std::nullopt;
    const QString hex = eintrag.mid(gleich + 1).trimmed();
    // More than eight digits cannot be a 32-bit value and is refused. "FFFFFFFF" reads but exceeds
    // 0xFFFFFF, so an unset slot gives nothing.
    if (hex.isEmpty() || hex.size() > 8)
        return std::nullopt;
    bool ok = false;
    const uint wert = hex.toUInt(&ok, 16);
    if (!ok || wert > 0xFFFFFFu)
        return std::nullopt;
    return int(wert);
}

QStringList benutzerfarbenLesen(const IniDokument& ini)
{
    // The first slot is fixed and not read from the file. The list always has 16 entries, and a
    // missing key is filled with the unset form of its letter.
    QStringList eintraege{QStringLiteral("ColorA=B0FFFF")};
    for (int i = 1; i < 16; ++i) {
        const QString vorgabe = QStringLiteral("Color") + QChar(u'A' + i) + QStringLiteral("=FFFFFFFF");
        // The whole "ColorB=..." text is the value of key "1", so the section stores the dialog's
        // form unchanged.
        eintraege << ini.lesen(QStringLiteral("Farbdialog"), QString::number(i), vorgabe);
    }
    return eintraege;
}

void benutzerfarbenSchreiben(IniDokument& ini, const QStringList& eintraege)
{
    for (int i = 0; i < eintraege.size() && i < 16; ++i)
        ini.schreiben(QStringLiteral("Farbdialog"), QString::number(i), eintraege.at(i));
}

// ---- "Vetlonende" -------------------------------------------------------------------

QString zeitpunktText(double zeitpunkt, QChar dezimaltrenner)
{
    // Example: 45000.75 with ',' gives "45000,75".
    QString t = QString::number(zeitpunkt, 'g', 15);
    t.replace(u'.', dezimaltrenner);
    return t;
}

QString zeitpunktText(const QDateTime& zeitpunkt, QChar dezimaltrenner)
{
    return zeitpunktText(tagMitZeit(zeitpunkt), dezimaltrenner);
}

std::optional<double> zeitpunktLesen(const QString& text)
{
    QString t = text.trimmed();
    // Either separator reads, because commas become points; text that parses to an infinity or NaN
    // is refused.
    t.replace(u',', u'.');
    bool ok = false;
    const double wert = t.toDouble(&ok);
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

int minuteDesTages(double zeitpunkt)
{
    const double tag = std::floor(zeitpunkt);
    // Rounded to whole milliseconds before dividing, so a fraction just below a minute counts as
    // that minute; a value that rounds up to the full day wraps to minute 0. floor makes negative
    // values count from their day's start: -0.25 gives minute 1080.
    long long ms = std::llround((zeitpunkt - tag) * 86400000.0);
    if (ms >= 86400000LL)
        ms -= 86400000LL;
    return int(ms / 60000);
}

} // namespace vetlon
