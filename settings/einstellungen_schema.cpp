// The sections of vetlon.ini: their keys in write order, defaults, and what reading them sets.
#include "evaluation/optionsnamen.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QWidget>
#include <limits>

#include "evaluation/alarmzeit.h"
#include "evaluation/auswertung.h"
#include "evaluation/tabellen.h"
#include "settings/einstellungen.h"

namespace vetlon {

namespace {

// Minutes in a day (1440); the alarm clock time is kept within 0..1439 and the alarm offset within
// -1439..1439.
constexpr int kMinutenProTag = 24 * 60;
// The colour codes index the colour table.
constexpr int kHoechsterFarbcode = int(std::tuple_size_v<decltype(V_IN_Farbtabelle)>) - 1;

// Picks the window whose direct children a check mark is looked up among: the main window or the
// editor.
enum class Halter { Haupt, Editor };

// Gives s.haupt or s.editor as they stand, so an editor mark is looked up in a null holder while
// no editor window exists.
QObject* halterVon(Einstellungsspeicher& s, Halter h)
{
    return h == Halter::Haupt ? s.haupt : s.editor;
}


// A check mark counts as set only when its action is found and checked; a missing action reads as
// false.
bool gesetzt(Einstellungsspeicher& s, Halter h, const QString& name)
{
    QAction* a = s.aktion(halterVon(s, h), name);
    return a && a->isChecked();
}

// setCheckable comes first because QAction::setChecked has no effect on a non-checkable action.
// Main-window marks are also mirrored into the engine's option switch of the same name when
// optionsschalter knows it; editor marks never reach the engine options.
void setzen(Einstellungsspeicher& s, Halter h, const QString& name, bool wert)
{
    if (QAction* a = s.aktion(halterVon(s, h), name)) {
        a->setCheckable(true);
        a->setChecked(wert);
    }
    if (h == Halter::Haupt)
        if (bool* schalter = optionsschalter(s.auswertung().optionen, name))
            *schalter = wert;
}

// A check mark stored under `schluessel` (mostly the item's own name).
Schemaeintrag haken(const QString& schluessel, bool vorgabe, Halter h = Halter::Haupt, QString aktion = QString())
{
    // The key doubles as the action name unless one is given, e.g. key "Tooltipp" drives the
    // action C_MItem_Tooltip.
    if (aktion.isEmpty())
        aktion = schluessel;
    // A missing key falls back to vorgabe. The writer gives no value when the action cannot be
    // found in its window.
    return {schluessel,
            [=](Einstellungsspeicher& s, const std::optional<QString>& t) {
                setzen(s, h, aktion, t ? wahrheitLesen(*t, vorgabe) : vorgabe);
            },
            [=](Einstellungsspeicher& s) -> std::optional<QString> {
                QAction* a = s.aktion(halterVon(s, h), aktion);
                if (!a)
                    return std::nullopt;
                return wahrheitText(a->isChecked());
            }};
}

// A yes/no value kept in Einstellungswerte through a member pointer, with no widget involved.
Schemaeintrag wahr(const QString& schluessel, bool Einstellungswerte::*m, bool vorgabe)
{
    return {schluessel,
            [=](Einstellungsspeicher& s, const std::optional<QString>& t) {
                s.werte.*m = t ? wahrheitLesen(*t, vorgabe) : vorgabe;
            },
            [=](Einstellungsspeicher& s) -> std::optional<QString> { return wahrheitText(s.werte.*m); }};
}

// A number within [min, max], the range of the control that sets it.
Schemaeintrag zahl(const QString& schluessel, int Einstellungswerte::*m, int vorgabe, int min, int max)
{
    // Reading passes the default and the range to ganzzahlLesen, e.g. V_IN_RDBT_URL with default 1
    // in 1..3; writing stores the field as a decimal number.
    return {schluessel,
            [=](Einstellungsspeicher& s, const std::optional<QString>& t) {
                s.werte.*m = t ? ganzzahlLesen(*t, vorgabe, min, max) : vorgabe;
            },
            [=](Einstellungsspeicher& s) -> std::optional<QString> { return QString::number(s.werte.*m); }};
}

// Only a missing key takes the default; a key present with an empty value yields an empty string.
Schemaeintrag text(const QString& schluessel, QString Einstellungswerte::*m, const QString& vorgabe = QString())
{
    return {schluessel,
            [=](Einstellungsspeicher& s, const std::optional<QString>& t) { s.werte.*m = t.value_or(vorgabe); },
            [=](Einstellungsspeicher& s) -> std::optional<QString> { return s.werte.*m; }};
}

// The fixed sub-items of the block menu, built once and stored after the block items in section
// "Vetlonblock".
const QStringList& vetlonblockUnterpunkte()
{
    static const QStringList namen{
        QStringLiteral("C_MItem_GeburtstageMit"), QStringLiteral("C_MItem_GeburtstageNormal"),
        QStringLiteral("C_MItem_KeineGeburtstage"), QStringLiteral("C_MItem_TodestageMit"),
        QStringLiteral("C_MItem_TodestageNormal"), QStringLiteral("C_MItem_KeineTodestage"),
        QStringLiteral("C_MItem_Neumond"), QStringLiteral("C_MItem_ZunHalbmond"),
        QStringLiteral("C_MItem_Vollmond"), QStringLiteral("C_MItem_AbnHalbmond"),
        QStringLiteral("C_MItem_Uhrzeit")};
    return namen;
}

// The check mark of a display kind without stored settings; an item the table does not know
// is on.
bool blockpunktVorgabe(const QString& name)
{
    // Display kinds without a menu item are skipped; the first table entry with a matching item
    // gives the default.
    for (const Anzeigeart& art : kAnzeigearten)
        if (art.menuepunkt && name == QLatin1String(art.menuepunkt))
            return art.vorgabe;
    return true;
}

// Items ending in "Mit" or starting with "C_MItem_Keine" default to off, the rest to on:
// C_MItem_GeburtstageMit and C_MItem_KeineTodestage are off, C_MItem_GeburtstageNormal and
// C_MItem_Neumond are on.
bool unterpunktVorgabe(const QString& name)
{
    if (name.endsWith(QLatin1String("Mit")) || name.startsWith(QLatin1String("C_MItem_Keine")))
        return false;
    return true;
}

// The block items of the menu from C_MItem_Geburtstage to its end. When the window has the
// menu itself, its items are taken by position, so an item added at its end is stored too.
QStringList vetlonblockPunkte(Einstellungsspeicher& s)
{
    // The menu items of the display-kind table in table order, built once; this list is used
    // whenever the window's own menu cannot be read.
    static const QStringList feste = [] {
        QStringList punkte;
        for (const Anzeigeart& art : kAnzeigearten)
            if (art.menuepunkt)
                punkte << QLatin1String(art.menuepunkt);
        return punkte;
    }();
    // The block menu is looked up only among the main window's direct children, by object name.
    QMenu* menue =
        s.haupt ? s.haupt->findChild<QMenu*>(QStringLiteral("C_MItem_Vetlonblock"), Qt::FindDirectChildrenOnly) : nullptr;
    if (!menue)
        return feste;
    QStringList punkte;
    bool ab = false;
    // A submenu entry's action carries no object name of its own, so the submenu's name stands for
    // it.
    for (QAction* a : menue->actions()) {
        QString name = a->objectName();
        if (name.isEmpty() && a->menu())
            name = a->menu()->objectName();
        // Collecting starts at the first table item and runs to the menu's end; entries before it,
        // separators and nameless entries are left out.
        if (name == feste.first())
            ab = true;
        if (ab && !name.isEmpty() && !a->isSeparator())
            punkte << name;
    }
    // If the first table item never appears in the menu, the fixed table list is used instead, so
    // the section keeps its keys.
    return ab ? punkte : feste;
}

// ---- the sections -------------------------------------------------------------------

Schemaabschnitt haupt()
{
    // One check mark and no step after reading.
    return {QStringLiteral("Haupt"), {haken(QStringLiteral("C_MItem_Dialogfenster"), true)}, {}};
}

// Block items first, then the sub-items; the order of the entries is the order the keys are
// written in.
Schemaabschnitt vetlonblock(Einstellungsspeicher& s)
{
    Schemaabschnitt a{QStringLiteral("Vetlonblock"), {}, {}};
    for (const QString& name : vetlonblockPunkte(s))
        a.eintraege << haken(name, blockpunktVorgabe(name));
    for (const QString& name : vetlonblockUnterpunkte())
        a.eintraege << haken(name, unterpunktVorgabe(name));
    return a;
}

// One number per display kind, keyed by its block number.
Schemaabschnitt vblockfarbe()
{
    Schemaabschnitt a{QStringLiteral("VBlockfarbe"), {}, {}};
    // One key per display kind, its number.
    for (Anzeigeblock art : kAlleAnzeigebloecke)
        a.eintraege << Schemaeintrag{QString::number(blocknummer(art)),
                                     [art](Einstellungsspeicher& s, const std::optional<QString>& t) {
                                         // Stored straight into the engine's options; a missing
                                         // key gives colour code 0, a read value is limited to
                                         // 0..kHoechsterFarbcode.
                                         s.auswertung().optionen.V_IN_Blockfarbcode[art] =
                                             t ? ganzzahlLesen(*t, 0, 0, kHoechsterFarbcode) : 0;
                                     },
                                     [art](Einstellungsspeicher& s) -> std::optional<QString> {
                                         return QString::number(s.auswertung().optionen.V_IN_Blockfarbcode[art]);
                                     }};
    return a;
}

// Sixteen entries, keys "0" to "15", each one slot of the custom-colour list.
Schemaabschnitt farbdialog()
{
    Schemaabschnitt a{QStringLiteral("Farbdialog"), {}, {}};
    // Key "0" is written but never read: the first custom colour always comes back as the
    // default personal background.
    for (int i = 0; i < 16; ++i)
        a.eintraege << Schemaeintrag{QString::number(i),
                                     [i](Einstellungsspeicher& s, const std::optional<QString>& t) {
                                         // Default of slot i names the letter A+i, e.g. i = 1
                                         // gives "ColorB=FFFFFFFF" and i = 15 gives
                                         // "ColorP=FFFFFFFF".
                                         const QString vorgabe = i == 0 ? QStringLiteral("ColorA=B0FFFF")
                                                                        : QStringLiteral("Color") + QChar(u'A' + i)
                                                                              + QStringLiteral("=FFFFFFFF");
                                         // Entry 0 empties the list and each later entry appends,
                                         // so the entries must be read in order 0..15 for slot i
                                         // to land at index i.
                                         if (i == 0)
                                             s.werte.benutzerfarben.clear();
                                         s.werte.benutzerfarben << (i > 0 && t ? *t : vorgabe);
                                     },
                                     [i](Einstellungsspeicher& s) -> std::optional<QString> {
                                         // Before the list has been filled (section not read yet),
                                         // slots beyond its end give no value.
                                         if (i >= s.werte.benutzerfarben.size())
                                             return std::nullopt;
                                         return s.werte.benutzerfarben.at(i);
                                     }};
    return a;
}

// The default of C_MItem_MitAmBeginnenHeute follows the current state of
// C_MItem_MitAmBeginnenRest; its writer is the plain check-mark writer.
Schemaabschnitt anzeige()
{
    const auto mitAmHeute = Schemaeintrag{
        QStringLiteral("C_MItem_MitAmBeginnenHeute"),
        [](Einstellungsspeicher& s, const std::optional<QString>& t) {
            // This works only because the key C_MItem_MitAmBeginnen, which sets
            // C_MItem_MitAmBeginnenRest, comes earlier in this section's entry list and is read
            // first.
            const bool vorgabe = gesetzt(s, Halter::Haupt, QStringLiteral("C_MItem_MitAmBeginnenRest"));
            setzen(s, Halter::Haupt, QStringLiteral("C_MItem_MitAmBeginnenHeute"), t ? wahrheitLesen(*t, vorgabe) : vorgabe);
        },
        haken(QStringLiteral("C_MItem_MitAmBeginnenHeute"), true).schreiben};
    // Keys "C_MItem_MitAmBeginnen" and "Bildordner_gemeinsam" are stored under names that differ
    // from the actions they drive.
    return {QStringLiteral("Anzeige"),
            {
                haken(QStringLiteral("C_MItem_WTagHeute"), true),
                haken(QStringLiteral("C_MItem_WTagRest"), true),
                haken(QStringLiteral("C_MItem_MitAmBeginnen"), true, Halter::Haupt,
                      QStringLiteral("C_MItem_MitAmBeginnenRest")),
                mitAmHeute,
                haken(QStringLiteral("C_MItem_Leerzeile"), true),
                haken(QStringLiteral("C_MItem_KWBeginn"), false),
                haken(QStringLiteral("C_MItem_KWEnde"), false),
                haken(QStringLiteral("C_MItem_KWOhne"), true),
                haken(QStringLiteral("C_MItem_Tipps"), true),
                haken(QStringLiteral("C_MItem_Zeilenumbruch"), false),
                haken(QStringLiteral("C_MItem_Kalender"), true),
                haken(QStringLiteral("C_MItem_Schaltflaechenleiste"), true),
                haken(QStringLiteral("C_MItem_Symbolleiste"), true),
                text(QStringLiteral("Bildpfad"), &Einstellungswerte::V_ST_Bildpfad),
                text(QStringLiteral("Ordner_Zufallsbild"), &Einstellungswerte::V_ST_Ordner_Zufallsbild),
                haken(QStringLiteral("Bildordner_gemeinsam"), false, Halter::Haupt,
                      QStringLiteral("C_MItem_Bildordner_gemeinsam")),
                haken(QStringLiteral("C_MItem_Bildleiste"), true),
                haken(QStringLiteral("C_MItem_Bild_strecken"), true),
                haken(QStringLiteral("C_MItem_Zufallsbild"), false),
                haken(QStringLiteral("C_MItem_Biorhythmogramm_anzeigen"), false),
                haken(QStringLiteral("C_MItem_Biorhythmogramm_strecken"), true),
                haken(QStringLiteral("C_MItem_zusReiter"), false),
                text(QStringLiteral("V_ST_FreieURL"), &Einstellungswerte::V_ST_FreieURL),
                zahl(QStringLiteral("V_IN_RDBT_URL"), &Einstellungswerte::V_IN_RDBT_URL, 1, 1, 3),
                haken(QStringLiteral("C_MItem_Cursor"), false),
            },
            [](Einstellungsspeicher& s) {
                // After all keys, the week-number item is derived: it is checked exactly when "no
                // week number" (C_MItem_KWOhne) is not.
                if (QAction* kw = s.aktion(s.haupt, QStringLiteral("C_MItem_Kalenderwoche"))) {
                    kw->setCheckable(true);
                    kw->setChecked(!gesetzt(s, Halter::Haupt, QStringLiteral("C_MItem_KWOhne")));
                }
            }};
}

Schemaabschnitt anzeigeEditor()
{
    // When the main window shares its picture folder, the editor's random-picture folder is taken
    // from the main window's value and the stored key is ignored; this depends on the main
    // window's check mark and folder as they stand when "AnzeigeEditor" is read.
    const auto ordner = Schemaeintrag{
        QStringLiteral("Ordner_ZufallsbildEditor"),
        [](Einstellungsspeicher& s, const std::optional<QString>& t) {
            // A shared picture folder is the main window's.
            if (gesetzt(s, Halter::Haupt, QStringLiteral("C_MItem_Bildordner_gemeinsam")))
                s.werte.V_ST_Ordner_ZufallsbildEditor = s.werte.V_ST_Ordner_Zufallsbild;
            else
                s.werte.V_ST_Ordner_ZufallsbildEditor = t.value_or(QString());
        },
        [](Einstellungsspeicher& s) -> std::optional<QString> { return s.werte.V_ST_Ordner_ZufallsbildEditor; }};
    // Every check mark here belongs to the editor, so reading it while no editor window exists
    // changes only the plain values.
    return {QStringLiteral("AnzeigeEditor"),
            {
                haken(QStringLiteral("C_MItem_Schaltflaechenleiste"), true, Halter::Editor),
                haken(QStringLiteral("C_MItem_Symbolleiste"), true, Halter::Editor),
                text(QStringLiteral("BildpfadEditor"), &Einstellungswerte::V_ST_BildpfadEditor),
                ordner,
                haken(QStringLiteral("C_MItem_Bildleiste"), true, Halter::Editor),
                haken(QStringLiteral("C_MItem_Bild_strecken"), true, Halter::Editor),
                haken(QStringLiteral("C_MItem_Zufallsbild"), false, Halter::Editor),
                haken(QStringLiteral("C_MItem_Cursor"), false, Halter::Editor),
            },
            {}};
}

// Menu items indexed by view number, one per view tab.
Schemaabschnitt vetlonansicht()
{
    static const char* const punkte[] = {"C_MItem_AktTag", "C_MItem_NaechstenVierWochen", "C_MItem_AktMonat",
                                         "C_MItem_LetztenVierWochen", "C_MItem_Jahr"};
    return {QStringLiteral("Vetlonansicht"),
            {Schemaeintrag{QStringLiteral("Vetlonansicht"),
                           [](Einstellungsspeicher& s, const std::optional<QString>& t) {
                               // A missing key gives the day view; a read value is limited to
                               // AnsichtTag..AnsichtJahr.
                               const int i = t ? ganzzahlLesen(*t, AnsichtTag, AnsichtTag, AnsichtJahr) : AnsichtTag;
                               s.werte.V_WD_Vetlonansicht = Ansicht(i);
                               // Exactly the item whose index equals the stored view is checked
                               // and all others unchecked, like a radio group.
                               for (int k = 0; k < kAnsichten; ++k)
                                   if (QAction* a = s.aktion(s.haupt, QLatin1String(punkte[k]))) {
                                       a->setCheckable(true);
                                       a->setChecked(k == i);
                                   }
                           },
                           [](Einstellungsspeicher& s) -> std::optional<QString> {
                               // The first checked item gives the stored number; with none checked
                               // no value is given.
                               for (int k = 0; k < kAnsichten; ++k)
                                   if (gesetzt(s, Halter::Haupt, QLatin1String(punkte[k])))
                                       return QString::number(k);
                               return std::nullopt;
                           }}},
            {}};
}

// Alarm clock state, time of day in minutes, message and the "wake in" text.
Schemaabschnitt wecker()
{
    return {QStringLiteral("Wecker"),
            {wahr(QStringLiteral("Weckerzustand"), &Einstellungswerte::V_BL_Weckerzustand, false),
             zahl(QStringLiteral("Weckzeit"), &Einstellungswerte::V_WD_Weckzeit, 0, 0, kMinutenProTag - 1),
             text(QStringLiteral("Wecknachricht"), &Einstellungswerte::V_ST_Wecknachricht),
             text(QStringLiteral("WeckenIn"), &Einstellungswerte::V_ST_WeckenIn, QStringLiteral("5"))},
            [](Einstellungsspeicher& s) {
                // While the alarm clock is off, its message is reset to "Erinnerung." after
                // reading, whatever the file held.
                if (!s.werte.V_BL_Weckerzustand)
                    s.werte.V_ST_Wecknachricht = QStringLiteral("Erinnerung.");
            }};
}

Schemaabschnitt extras()
{
    // The birth date is a day number held in the engine's options.
    const auto geburtsdatum = Schemaeintrag{
        QStringLiteral("Geburtsdatum"),
        [](Einstellungsspeicher& s, const std::optional<QString>& t) {
            Optionen& o = s.auswertung().optionen;
            // A missing or unreadable value means no birth date.
            int tag = t ? ganzzahlLesen(*t, kKeinGeburtsdatum) : kKeinGeburtsdatum;
            // A day outside the engine's calendar range is treated as no birth date as well.
            if (tag < o.kalenderMinimum || tag > o.kalenderMaximum)
                tag = kKeinGeburtsdatum;
            o.V_IN_Geburtsdatum = tag;
        },
        [](Einstellungsspeicher& s) -> std::optional<QString> {
            return QString::number(s.auswertung().optionen.V_IN_Geburtsdatum);
        }};
    // The engine-side options here are reached through setzen's mirroring into the option
    // switches.
    return {QStringLiteral("Extras"),
            {
                haken(QStringLiteral("C_MItem_URLabfrage"), true),
                haken(QStringLiteral("C_MItem_LoeschenStart"), false),
                zahl(QStringLiteral("C_MItem_LoeschenFrist"), &Einstellungswerte::V_IN_LoeschenFrist, 1, 1, 9999),
                haken(QStringLiteral("C_MItem_Alarmvordergrund"), true),
                haken(QStringLiteral("C_MItem_AlarmvordergrundAusgabe"), false),
                haken(QStringLiteral("C_MItem_AlarmvordergrundDeaktiviert"), false),
                haken(QStringLiteral("C_MItem_AlarmNachholen"), true),
                haken(QStringLiteral("C_MItem_SystemTray"), false),
                haken(QStringLiteral("C_MItem_MinimiertStarten"), false),
                haken(QStringLiteral("C_MItem_Mindestgroesse"), true),
                haken(QStringLiteral("C_MItem_AutoUpdate"), true),
                geburtsdatum,
                haken(QStringLiteral("C_MItem_VetlonblockauswahlStart"), false),
                haken(QStringLiteral("C_MItem_Vetlondatum"), false),
                haken(QStringLiteral("C_MItem_Vetlonbeschreibung"), true),
            },
            [](Einstellungsspeicher& s) {
                // Sets a menu mirror of an option once all keys of the section are read.
                auto abgeleitet = [&](const char* name, bool wert) {
                    if (QAction* a = s.aktion(s.haupt, QLatin1String(name))) {
                        a->setCheckable(true);
                        a->setChecked(wert);
                    }
                };
                // The start-menu item repeats C_MItem_LoeschenStart; the foreground-alarm menu
                // item is the inverse of C_MItem_AlarmvordergrundDeaktiviert.
                abgeleitet("C_MItem_LoeschenStartMenue", gesetzt(s, Halter::Haupt, QStringLiteral("C_MItem_LoeschenStart")));
                abgeleitet("C_MItem_AlarmvordergrundMenue",
                           !gesetzt(s, Halter::Haupt, QStringLiteral("C_MItem_AlarmvordergrundDeaktiviert")));
                // qobject_cast skips the size step when the holder is not a widget, as with a
                // plain QObject in tests.
                if (auto* fenster = qobject_cast<QWidget*>(s.haupt)) {
                    // With the minimum-size option on the window cannot shrink below 410 by 410
                    // pixels; off gives 0 by 0, no limit.
                    const int m = gesetzt(s, Halter::Haupt, QStringLiteral("C_MItem_Mindestgroesse")) ? 410 : 0;
                    fenster->setMinimumSize(m, m);
                }
            }};
}

// The moment the last run was seen, stored as a day number with the minute as a fraction of the
// day.
Schemaabschnitt vetlonende()
{
    return {QStringLiteral("Vetlonende"),
            {Schemaeintrag{
                QStringLiteral("Vetlonende"),
                [](Einstellungsspeicher& s, const std::optional<QString>& t) {
                    Auswertung& a = s.auswertung();
                    // Without a readable time no run has been seen today; "now" would count the
                    // start minute as seen and swallow its alarm.
                    const std::optional<double> wert = t ? zeitpunktLesen(*t) : std::nullopt;
                    // A stored time before the timer's day counts as not seen: e.g. timer day
                    // 45000 and stored 44999.9 give minute 0 and a new day.
                    if (wert && *wert >= double(s.werte.V_IN_Timertag)) {
                        // Otherwise the catch-up starts from the stored minute of that day.
                        a.V_WD_letzteMinute = minuteDesTages(*wert);
                        a.V_BL_neuerTag = false;
                    } else {
                        a.V_WD_letzteMinute = 0;
                        a.V_BL_neuerTag = true;
                    }
                },
                [](Einstellungsspeicher& s) -> std::optional<QString> {
                    // The written value is normally the current time from the engine's clock.
                    const Auswertung& a = s.auswertung();
                    const QDateTime jetzt = a.uhr().jetzt();
                    // In the hour the clocks go back, the minutes seen in its first pass stay
                    // seen: a start in its second pass must not raise their alarms again.
                    const bool heuteGesehen = !a.V_BL_neuerTag && s.werte.V_IN_Timertag == tagAusDatum(jetzt.date());
                    // A later last minute than the current one on the same day means the clocks
                    // went back; e.g. last minute 150 (02:30) at 02:10 (minute 130) writes today +
                    // 150/1440, about today + 0.104.
                    if (!heuteGesehen || a.V_WD_letzteMinute <= minuteDesTages(jetzt))
                        return zeitpunktText(jetzt, s.dezimaltrenner);
                    return zeitpunktText(tagAusDatum(jetzt.date()) + a.V_WD_letzteMinute / 1440.0, s.dezimaltrenner);
                }}},
            {}};
}

} // namespace

// Maps a call's section name to its keys; reading and writing use the same table except for
// "Biorhythmus".
std::optional<Schemaabschnitt> Einstellungsspeicher::abschnittsschema(const QString& name, bool schreiben)
{
    Einstellungsspeicher& s = *this;
    const auto ist = [&](const char* n) { return name == QLatin1String(n); };
    // "Haupt" carries one check mark; "Editor" and "Prüfliste" carry no keys, so only the window
    // and text parts are handled for them.
    if (name == QStringLiteral("Haupt"))
        return vetlon::haupt();
    if (name == QStringLiteral("Editor") || name == QStringLiteral("Prüfliste"))
        return Schemaabschnitt{name, {}, {}};
    if (ist("Vetlonblock"))
        return vetlonblock(s);
    // Writing "Biorhythmus" stores just the biorhythm check mark into section "Vetlonblock"; when
    // reading, the name falls through to no section.
    if (ist("Biorhythmus") && schreiben)
        return Schemaabschnitt{QStringLiteral("Vetlonblock"), {haken(QStringLiteral("C_MItem_Biorhythmus"), false)}, {}};
    if (ist("VBlockfarbe"))
        return vblockfarbe();
    if (ist("Farbdialog"))
        return farbdialog();
    if (ist("Anzeige"))
        return anzeige();
    if (ist("AnzeigeEditor"))
        return anzeigeEditor();
    if (ist("Vetlonansicht"))
        return vetlonansicht();
    // Hint display time in milliseconds, kept within 1..60000 with default 2500.
    if (ist("Tooltipp"))
        return Schemaabschnitt{name,
                               {haken(QStringLiteral("Tooltipp"), true, Halter::Haupt, QStringLiteral("C_MItem_Tooltip")),
                                zahl(QStringLiteral("Anzeigedauer"), &Einstellungswerte::V_IN_Anzeigedauer, 2500, 1, 60000)},
                               {}};
    if (ist("Wecker"))
        return wecker();
    // The key "AlarmMinuten " ends in a space; files already written use that exact name, so
    // changing it would lose their value.
    if (ist("Alarm"))
        return Schemaabschnitt{
            name,
            {text(QStringLiteral("ErinnernIn"), &Einstellungswerte::V_ST_ErinnernIn, QStringLiteral("5")),
             zahl(QStringLiteral("Alarmoptionen"), &Einstellungswerte::V_WD_Alarmoptionen, 2, 1, 3),
             zahl(QStringLiteral("AlarmMinuten "), &Einstellungswerte::V_IN_AlarmMinuten, 0, -(kMinutenProTag - 1),
                  kMinutenProTag - 1)},
            {}};
    if (ist("Extras"))
        return extras();
    // The editor's own copies of three Extras marks, with defaults that differ from the main
    // window's for date and description.
    if (ist("ExtrasEditor"))
        return Schemaabschnitt{name,
                               {haken(QStringLiteral("C_MItem_VetlonblockauswahlStart"), false, Halter::Editor),
                                haken(QStringLiteral("C_MItem_Vetlondatum"), true, Halter::Editor),
                                haken(QStringLiteral("C_MItem_Vetlonbeschreibung"), false, Halter::Editor)},
                               {}};
    // Key "Kalender" drives the editor's C_MItem_Kalender item.
    if (ist("Kalender"))
        return Schemaabschnitt{name,
                               {haken(QStringLiteral("Kalender"), true, Halter::Editor, QStringLiteral("C_MItem_Kalender"))},
                               {}};
    // Reading the timer also resets its start value to the same number, so a restarted count
    // begins from the stored value.
    if (ist("Timer"))
        return Schemaabschnitt{name,
                               {Schemaeintrag{QStringLiteral("Timer"),
                                              [](Einstellungsspeicher& s, const std::optional<QString>& t) {
                                                  // A missing key gives 0; the value is kept at zero
                                                  // or above.
                                                  s.werte.V_IN_Timer = t ? ganzzahlLesen(*t, 0, 0, std::numeric_limits<int>::max()) : 0;
                                                  s.werte.V_IN_TimerStart = s.werte.V_IN_Timer;
                                              },
                                              [](Einstellungsspeicher& s) -> std::optional<QString> {
                                                  return QString::number(s.werte.V_IN_Timer);
                                              }},
                                text(QStringLiteral("Timerart"), &Einstellungswerte::V_ST_Timerart,
                                     QStringLiteral("Beenden"))},
                               {}};
    // Federal state number within 0..0xFFFF, whether its name is shown, and the holidays path.
    if (ist("Ferien"))
        return Schemaabschnitt{name,
                               {zahl(QStringLiteral("Bundesland"), &Einstellungswerte::V_WD_Bundesland, 0, 0, 0xFFFF),
                                wahr(QStringLiteral("Bundeslandname"), &Einstellungswerte::V_BL_Bundeslandname, false),
                                text(QStringLiteral("V_ST_Ferienpfad"), &Einstellungswerte::V_ST_Ferienpfad)},
                               {}};
    // Default is the bare file name "vetlon.dat" without a folder, for which sicherungsordner
    // gives an empty folder.
    if (ist("Sicherungspfad"))
        return Schemaabschnitt{name,
                               {text(QStringLiteral("Sicherungspfad"), &Einstellungswerte::V_ST_Sicherungspfad,
                                     QStringLiteral("vetlon.dat"))},
                               {}};
    if (ist("Vetlonende"))
        return vetlonende();
    // Any other name, including "Biorhythmus" when reading, is no section.
    return std::nullopt;
}

} // namespace vetlon
