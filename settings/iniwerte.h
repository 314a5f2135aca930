#pragma once
#include <QChar>
#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "settings/inidokument.h"

namespace vetlon {

// How values are spelled in the settings file.

// Integers: decimal, or hexadecimal after "0x" (up to 0xFFFFFFFF, read as a signed 32-bit
// value so that system colours round-trip); an optional sign; nothing else. Unreadable
// text gives nothing.
std::optional<int> ganzzahlLesen(const QString& text);
// A value whose every 32-bit number means something (a colour value).
int ganzzahlLesen(const QString& text, int vorgabe);
// A value that means something only within [min, max] (a count, an index, minutes, pixels): a
// number beyond either end is taken as that end, so that a hand-edited or damaged file never
// hands the program a value past what its controls and sums are made for.
int ganzzahlLesen(const QString& text, int vorgabe, int min, int max);

// Booleans: "1" and "0"; any readable integer other than 0 is true, unreadable text gives
// the default.
QString wahrheitText(bool wert);
bool wahrheitLesen(const QString& text, bool vorgabe);

// Colour values $00BBGGRR; system colours have the high byte $FF and are negative as signed
// integers (the window-text colour $FF000008 is -16777208).
constexpr int kSystemfarbeFenstertext = int(0xFF000008u);
constexpr int kSystemfarbeFenster = int(0xFF000005u);
constexpr int kFarbeRot = 0x0000FF;
inline bool istSystemfarbe(int farbe) { return (quint32(farbe) >> 24) == 0xFF; }
inline int systemfarbenIndex(int farbe) { return int(quint32(farbe) & 0xFFu); }

// The largest font size in points that a stored font keeps, and the smallest that is still
// readable on a screen.
constexpr int kGroessteSchrift = 512;
constexpr int kKleinsteSchrift = 6;
// "Font.Size" read: points; a negative value is a height in pixels (-13 is 10 points); a size
// too small to read, or no number, gives `vorgabe`.
int schriftgroesseLesen(const QString& text, int vorgabe);

// A font as its seven keys "Font.Name", "Font.Size", "Font.Color", "Font.Style.fsBold",
// "Font.Style.fsItalic", "Font.Style.fsUnderline", "Font.Style.fsStrikeOut".
struct Schriftwerte {
    QString name = QStringLiteral("MS Sans Serif");
    int groesse = 10;  // points
    int farbe = kSystemfarbeFenstertext;
    bool fett = true;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;

    friend bool operator==(const Schriftwerte&, const Schriftwerte&) = default;
};
extern const QString kErsatzschrift;  // "MS Sans Serif"
// `vorgabe` gives what a missing key means; a name that `installiert` denies becomes
// "MS Sans Serif".
Schriftwerte schriftLesen(const IniDokument& ini, const QString& abschnitt, const Schriftwerte& vorgabe,
                          const std::function<bool(const QString&)>& installiert);
void schriftSchreiben(IniDokument& ini, const QString& abschnitt, const Schriftwerte& schrift);

// Window bounds: "WindowState.wsMaximized", "Top", "Left", "Width", "Height". Far beyond any
// screen, all values are the same: read, they stay within a million pixels, and a size within
// 1 pixel and that.
struct Fensterrahmen {
    int top = 0;
    int left = 0;
    int width = 720;
    int height = 520;
    bool maximiert = false;

    friend bool operator==(const Fensterrahmen&, const Fensterrahmen&) = default;
};
Fensterrahmen fensterrahmenLesen(const IniDokument& ini, const QString& abschnitt);
void fensterrahmenSchreiben(IniDokument& ini, const QString& abschnitt, const Fensterrahmen& rahmen);

// Custom colours of the colour dialog, in the dialog's own form "ColorA=B0FFFF" (BBGGRR);
// "FFFFFFFF" stands for an unset slot.
QString benutzerfarbeEintrag(int index, int farbe);           // index 0..15 -> letter A..P
std::optional<int> benutzerfarbeWert(const QString& eintrag);  // nothing for an unset slot
// What reading section "Farbdialog" gives: the first slot is always "ColorA=B0FFFF", the
// others come from keys "1".."15".
QStringList benutzerfarbenLesen(const IniDokument& ini);
void benutzerfarbenSchreiben(IniDokument& ini, const QStringList& eintraege);

// "Vetlonende": a day number with the time of day as fraction, written with the user's
// decimal separator and 15 significant digits, read with either separator.
QString zeitpunktText(double zeitpunkt, QChar dezimaltrenner);
QString zeitpunktText(const QDateTime& zeitpunkt, QChar dezimaltrenner);
std::optional<double> zeitpunktLesen(const QString& text);
// Whole minutes of the day of a stored value, rounded to the millisecond first, because
// 15 digits turn 13:01 into 13:00:59.99999.
int minuteDesTages(double zeitpunkt);

} // namespace vetlon
