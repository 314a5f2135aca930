// Menus, popup menus and tool bars of the main window, and the engine options they carry.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

#include "mainwindow/haupt.h"
#include "mainwindow/vetlonblock.h"
#include "dialogs/symbole.h"
#include "platform/gui/schriften.h"
#include "evaluation/optionsnamen.h"
#include "settings/farbwert.h"

namespace vetlon {

namespace {

// The check marks' arguments of `aktion` and `untermenue`: checkable, and checked or not.
constexpr bool an = true;
constexpr bool aus = false;

// Builds a group in which checking one of the given actions unchecks the others; the group is a
// child of `halter`, so it lives as long as that object. Every caller here discards the returned
// pointer and relies on this parent. Every caller here also passes items of which exactly one
// starts checked, so each group begins with one choice.
QActionGroup* gruppe(QObject* halter, std::initializer_list<QAction*> aktionen)
{
    auto* g = new QActionGroup(halter);
    g->setExclusive(true);
    for (QAction* a : aktionen)
        g->addAction(a);
    return g;
}

} // namespace

// Creates a menu item owned by the window, not by the menu, so it lives as long as the window even
// when `menue` is null. In that case the item sits in no menu but can still be found by its object
// name. Every item in this file is built through this method or through `untermenue` and `knopf`.
QAction* TC_FORM_Haupt::aktion(QMenu* menue, const char* name, const QString& text, const QKeySequence& taste,
                               bool abhakbar, bool haken)
{
    auto* a = new QAction(text, this);
    // The object name is the lookup key: `optionenVerbinden` and `optionenUebernehmen` find the
    // option items with `findChild<QAction*>` by exactly this name, so it must match the binding's
    // name character for character.
    a->setObjectName(QLatin1String(name));
    // Callers pass `{}` for items without a key. An empty sequence leaves the item without a
    // shortcut instead of replacing one.
    if (!taste.isEmpty())
        a->setShortcut(taste);
    // Checkable must be set before the check mark. `QAction::setChecked` has no effect on an
    // action that is not checkable, so the reverse order would drop `haken`. For example,
    // `aktion(..., {}, an, an)` yields a checked item, while `(aus, an)` yields a plain unchecked
    // one.
    a->setCheckable(abhakbar);
    a->setChecked(haken);
    if (menue)
        menue->addAction(a);
    return a;
}

// Creates a submenu owned by the window. A null `oben` puts it on the menu bar, where menus appear
// in the order of these calls. `abhakbar` and `haken` act on the submenu's own entry, so a whole
// submenu can carry a check mark, as the Kalenderwoche and Alarmmeldung menus do.
QMenu* TC_FORM_Haupt::untermenue(QMenu* oben, const char* name, const QString& text, bool abhakbar, bool haken)
{
    auto* m = new QMenu(text, this);
    m->setObjectName(QLatin1String(name));
    // The entry in the parent menu is a separate `QAction` object. It gets the same name so that a
    // lookup of `QAction` by this name finds the submenu's check mark just as it finds a plain
    // item's. A lookup of `QMenu` finds the menu itself.
    m->menuAction()->setObjectName(QLatin1String(name));
    m->menuAction()->setCheckable(abhakbar);
    m->menuAction()->setChecked(haken);
    // Without a parent menu, `menuBar()` receives the submenu. `menuesAnlegen` therefore fixes the
    // menu bar's order only through the order in which it calls the builders.
    if (oben)
        oben->addMenu(m);
    else
        menuBar()->addMenu(m);
    return m;
}

// Adds an icon button to a tool bar. The hint serves as the action's text, its tool tip and its
// status-bar text. The action is owned by the window, like the menu items.
QAction* TC_FORM_Haupt::knopf(QToolBar* leiste, const char* name, const QString& hinweis, const QIcon& symbol)
{
    auto* a = new QAction(symbol, hinweis, this);
    a->setObjectName(QLatin1String(name));
    a->setToolTip(hinweis);
    a->setStatusTip(hinweis);
    leiste->addAction(a);
    // The tool bar creates a button widget for the action as it is added. Naming that widget like
    // the action lets a widget lookup by name reach the button too. The null check skips naming
    // when the tool bar hands back no widget.
    if (QWidget* w = leiste->widgetForAction(a))
        w->setObjectName(QLatin1String(name));
    return a;
}

// `QToolBar::addSeparator` returns the separator as an action. Naming it makes each separator
// findable by name, which is why each one is given a distinct name such as `C_TBu_Trenner1`.
QAction* TC_FORM_Haupt::trenner(QToolBar* leiste, const char* name)
{
    QAction* a = leiste->addSeparator();
    a->setObjectName(QLatin1String(name));
    return a;
}

// Datei: backups, holiday import, settings, printing, the timer, the end.
void TC_FORM_Haupt::dateimenueAnlegen()
{
    // The first call with a null parent, so Datei is the leftmost menu on the bar. Each builder
    // stores its menus and items in the window's members, which the rest of the window uses by
    // name.
    C_MItem_Datei = untermenue(nullptr, "C_MItem_Datei", QStringLiteral("&Datei"));
    QMenu* m = C_MItem_Datei;
    C_MItem_SicherungErstellen = aktion(m, "C_MItem_SicherungErstellen", QStringLiteral("Sicherung &erstellen..."));
    C_MItem_Sicherungsdateiladen = aktion(m, "C_MItem_Sicherungsdateiladen",
                                          QStringLiteral("&autom. Sicherungsdatei laden"), QKeySequence("Ctrl+U"));
    C_MItem_SicherungWiederherstellen =
        aktion(m, "C_MItem_SicherungWiederherstellen", QStringLiteral("Sicherung &wiederherstellen..."));
    m->addSeparator();
    C_MItem_FerienImportieren =
        aktion(m, "C_MItem_FerienImportieren", QStringLiteral("Ferienvetlone aus Datei einlesen..."));
    C_MItem_FerienAnfordern =
        aktion(m, "C_MItem_FerienAnfordern", QStringLiteral("Ferienvetlone per E-Mail anfordern..."));
    m->addSeparator();
    C_MItem_EinstellungenExportieren =
        aktion(m, "C_MItem_EinstellungenExportieren", QStringLiteral("Einstellungen e&xportieren..."));
    C_MItem_EinstellungenImportieren =
        aktion(m, "C_MItem_EinstellungenImportieren", QStringLiteral("Einstellungen &importieren..."));
    C_MItem_aktEinstellung = aktion(m, "C_MItem_aktEinstellung", QStringLiteral("a&ktuelle Einstellung neu laden"));
    m->addSeparator();
    C_MItem_Drucken = aktion(m, "C_MItem_Drucken", QStringLiteral("&Drucken..."), QKeySequence("Ctrl+P"));
    m->addSeparator();
    C_MItem_TimerSetzen = aktion(m, "C_MItem_TimerSetzen", QStringLiteral("&Timer setzen..."));
    C_MItem_TimerDeaktivieren = aktion(m, "C_MItem_TimerDeaktivieren", QStringLiteral("Timer &deaktivieren"));
    // The command to switch the timer off starts greyed out; this builder offers no way to enable
    // it.
    C_MItem_TimerDeaktivieren->setEnabled(false);
    m->addSeparator();
    C_MItem_Ende = aktion(m, "C_MItem_Ende", QStringLiteral("&Beenden"));
}

// Vetlon and Vetlondatei: the appointment commands and the editor.
void TC_FORM_Haupt::vetlonmenueAnlegen()
{
    C_MItem_Vetlon = untermenue(nullptr, "C_MItem_Vetlon", QStringLiteral("&Vetlon"));
    QMenu* m = C_MItem_Vetlon;
    C_MItem_NeuerVetlon = aktion(m, "C_MItem_NeuerVetlon", QStringLiteral("&Neuer Vetlon..."), QKeySequence("Alt+1"));
    C_MItem_VetlonAendern =
        aktion(m, "C_MItem_VetlonAendern", QStringLiteral("Vetlon ä&ndern..."), QKeySequence("Alt+2"));
    C_MItem_VetlonLoeschen =
        aktion(m, "C_MItem_VetlonLoeschen", QStringLiteral("Vetlon &löschen..."), QKeySequence("Alt+3"));
    C_MItem_VetlonKopieren =
        aktion(m, "C_MItem_VetlonKopieren", QStringLiteral("Vetlon &kopieren..."), QKeySequence("Alt+5"));
    C_MItem_VetlonVerschieben =
        aktion(m, "C_MItem_VetlonVerschieben", QStringLiteral("Vetlon &verschieben..."), QKeySequence("Alt+6"));
    m->addSeparator();
    C_MItem_Verstrichene =
        aktion(m, "C_MItem_Verstrichene", QStringLiteral("V&erstrichene Vetlone löschen..."), QKeySequence("F6"));
    C_MItem_Aktivieren =
        aktion(m, "C_MItem_Aktivieren", QStringLiteral("Deaktivierte Vetlone &aktivieren..."), QKeySequence("F7"));
    m->addSeparator();
    C_MItem_Wecker = aktion(m, "C_MItem_Wecker", QStringLiteral("Wecker/Erinnerung..."), QKeySequence("Ctrl+W"));

    // ---- Vetlondatei
    C_MItem_Vetlondatei = untermenue(nullptr, "C_MItem_Vetlondatei", QStringLiteral("Vetlon&datei"));
    m = C_MItem_Vetlondatei;
    C_MItem_bearbeiten =
        aktion(m, "C_MItem_bearbeiten", QStringLiteral("Vetlondatei &bearbeiten..."), QKeySequence("Ctrl+E"));
    C_MItem_bearbeitenAktuellerVetlon = aktion(m, "C_MItem_bearbeitenAktuellerVetlon",
                                               QStringLiteral("&Aktuellen Vetlon im Vetloneditor bearbeiten..."),
                                               QKeySequence("Ctrl+Alt+E"));
}

// Ansicht: how the list reads, the standard view, the window's parts.
void TC_FORM_Haupt::ansichtmenueAnlegen()
{
    C_MItem_Ansicht = untermenue(nullptr, "C_MItem_Ansicht", QStringLiteral("&Ansicht"));
    QMenu* m = C_MItem_Ansicht;
    // The view items are checkable and start checked. With `an, an` the item carries a check mark
    // that is on from the start.
    C_MItem_WTagHeute =
        aktion(m, "C_MItem_WTagHeute", QStringLiteral("&Wochentag in der Ansicht \"Heute\""), {}, an, an);
    C_MItem_WTagRest =
        aktion(m, "C_MItem_WTagRest", QStringLiteral("W&ochentag in den übrigen Ansichten"), {}, an, an);
    C_MItem_MitAmBeginnen = untermenue(m, "C_MItem_MitAmBeginnen", QStringLiteral("Mit \"&Am\" beginnen"));
    C_MItem_MitAmBeginnenHeute = aktion(C_MItem_MitAmBeginnen, "C_MItem_MitAmBeginnenHeute",
                                        QStringLiteral("in der Ansicht \"&Heute\""), {}, an, an);
    C_MItem_MitAmBeginnenRest = aktion(C_MItem_MitAmBeginnen, "C_MItem_MitAmBeginnenRest",
                                       QStringLiteral("in den &übrigen Ansichten"), {}, an, an);
    C_MItem_Leerzeile = aktion(m, "C_MItem_Leerzeile", QStringLiteral("&Leerzeile zwischen den Vetlontagen"),
                               QKeySequence("Ctrl+L"), an, an);
    C_MItem_Tipps = aktion(m, "C_MItem_Tipps", QStringLiteral("&Tipps zum Anzeigen weiterer Vetlone"), {}, an, an);
    // This submenu's own entry is checkable and unchecked, while of its three items only `ohne`
    // starts checked. The group below then keeps exactly one placement chosen.
    C_MItem_Kalenderwoche = untermenue(m, "C_MItem_Kalenderwoche", QStringLiteral("&Kalenderwoche"), an, aus);
    C_MItem_KWBeginn = aktion(C_MItem_Kalenderwoche, "C_MItem_KWBeginn", QStringLiteral("am &Anfang"), {}, an, aus);
    C_MItem_KWEnde = aktion(C_MItem_Kalenderwoche, "C_MItem_KWEnde", QStringLiteral("am &Ende"), {}, an, aus);
    C_MItem_KWOhne = aktion(C_MItem_Kalenderwoche, "C_MItem_KWOhne", QStringLiteral("&ohne"), {}, an, an);
    // The three week-number placements exclude one another. Choosing `am Ende`, for example,
    // unchecks `ohne`.
    gruppe(this, {C_MItem_KWBeginn, C_MItem_KWEnde, C_MItem_KWOhne});
    m->addSeparator();
    C_MItem_SpeicherAnsicht = untermenue(m, "C_MItem_SpeicherAnsicht", QStringLiteral("&Standardansicht"));
    C_MItem_AktTag = aktion(C_MItem_SpeicherAnsicht, "C_MItem_AktTag", QStringLiteral("Aktueller &Tag"), {}, an, an);
    C_MItem_NaechstenVierWochen = aktion(C_MItem_SpeicherAnsicht, "C_MItem_NaechstenVierWochen",
                                         QStringLiteral("&Nächste vier Wochen"), {}, an, aus);
    C_MItem_AktMonat =
        aktion(C_MItem_SpeicherAnsicht, "C_MItem_AktMonat", QStringLiteral("Aktueller &Monat"), {}, an, aus);
    C_MItem_LetztenVierWochen = aktion(C_MItem_SpeicherAnsicht, "C_MItem_LetztenVierWochen",
                                       QStringLiteral("&Letzte vier Wochen"), {}, an, aus);
    C_MItem_Jahr = aktion(C_MItem_SpeicherAnsicht, "C_MItem_Jahr", QStringLiteral("Aktuelles &Jahr"), {}, an, aus);
    // The five standard views form one exclusive choice, starting at `Aktueller Tag`, the only one
    // created checked.
    gruppe(this, {C_MItem_AktTag, C_MItem_NaechstenVierWochen, C_MItem_AktMonat, C_MItem_LetztenVierWochen,
                  C_MItem_Jahr});
    // Not part of the group above: it is added to the Ansicht menu itself and toggles on its own.
    C_MItem_zusReiter =
        aktion(m, "C_MItem_zusReiter", QStringLiteral("Zusätzliche &Reiter zum Blättern"), {}, an, aus);
    m->addSeparator();
    C_MItem_Zeilenumbruch =
        aktion(m, "C_MItem_Zeilenumbruch", QStringLiteral("&Zeilenumbruch"), QKeySequence("Ctrl+R"), an, aus);
    C_MItem_Cursor = aktion(m, "C_MItem_Cursor", QStringLiteral("&Breiter Cursor"), {}, an, aus);
    m->addSeparator();
    C_MItem_Kalender = aktion(m, "C_MItem_Kalender", QStringLiteral("&Kalender"), QKeySequence("Ctrl+K"), an, an);
    C_MItem_Schaltflaechenleiste =
        aktion(m, "C_MItem_Schaltflaechenleiste", QStringLiteral("Sc&haltflächenleiste"), {}, an, an);
    C_MItem_Symbolleiste = aktion(m, "C_MItem_Symbolleiste", QStringLiteral("S&ymbolleiste"), {}, an, an);
    // The picture-bar submenu is a plain submenu without a check mark of its own. Its show and
    // stretch items are checked, the rest unchecked or plain commands.
    C_MItem_Bildleistenmenue = untermenue(m, "C_MItem_Bildleistenmenue", QStringLiteral("B&ildleiste"));
    QMenu* b = C_MItem_Bildleistenmenue;
    C_MItem_Bildleiste = aktion(b, "C_MItem_Bildleiste", QStringLiteral("Bildleiste anzeigen"), {}, an, an);
    C_MItem_Bild_strecken = aktion(b, "C_MItem_Bild_strecken", QStringLiteral("Bild strecken"), {}, an, an);
    C_MItem_Bild_auswaehlen = aktion(b, "C_MItem_Bild_auswaehlen", QStringLiteral("Bild auswählen..."));
    C_MItem_Standardbild = aktion(b, "C_MItem_Standardbild", QStringLiteral("Standardbild anzeigen"), {}, an, aus);
    C_MItem_Zufallsbild = aktion(b, "C_MItem_Zufallsbild", QStringLiteral("Zufallsbild"), {}, an, aus);
    C_MItem_Ordner_Zufallsbild =
        aktion(b, "C_MItem_Ordner_Zufallsbild", QStringLiteral("Ordner mit Zufallsbildern auswählen..."));
    C_MItem_Bildordner_gemeinsam = aktion(b, "C_MItem_Bildordner_gemeinsam",
                                          QStringLiteral("Gemeinsamer  Ordner für Vetlon und Vetloneditor"), {}, an,
                                          aus);
    C_MItem_Bild_suchen = aktion(b, "C_MItem_Bild_suchen", QStringLiteral("Im Internet nach einem Bild suchen..."));
    // Reuses `b` for the biorhythm submenu. Its `anzeigen` item starts unchecked while `strecken`
    // starts checked.
    C_MItem_Biorhythmogramm = untermenue(m, "C_MItem_Biorhythmogramm", QStringLiteral("Biorhythmogramm"));
    b = C_MItem_Biorhythmogramm;
    C_MItem_Biorhythmogramm_anzeigen =
        aktion(b, "C_MItem_Biorhythmogramm_anzeigen", QStringLiteral("Biorhythmogramm anzeigen"), {}, an, aus);
    C_MItem_Biorhythmogramm_strecken =
        aktion(b, "C_MItem_Biorhythmogramm_strecken", QStringLiteral("Biorhythmogramm strecken"), {}, an, an);
    C_MItem_Biorhythmogramm_drucken =
        aktion(b, "C_MItem_Biorhythmogramm_drucken", QStringLiteral("Biorhythmogramm drucken..."));
    m->addSeparator();
    C_MItem_Tooltip = aktion(m, "C_MItem_Tooltip", QStringLiteral("T&ooltipps anzeigen"), {}, an, an);
    C_MItem_Anzeigedauer = aktion(m, "C_MItem_Anzeigedauer", QStringLiteral("Anzeigedauer der Tooltipps..."));
}

// Suchen and Auswertungsdatum.
void TC_FORM_Haupt::suchmenueAnlegen()
{
    C_MItem_Suchen = untermenue(nullptr, "C_MItem_Suchen", QStringLiteral("&Suchen"));
    C_MItem_SuchenNach =
        aktion(C_MItem_Suchen, "C_MItem_SuchenNach", QStringLiteral("&Suchen nach..."), QKeySequence("Ctrl+F"));
    C_MItem_NaechstesSuchen =
        aktion(C_MItem_Suchen, "C_MItem_NaechstesSuchen", QStringLiteral("&Weitersuchen"), QKeySequence("F3"));
    // `Weitersuchen` (F3) starts disabled. This file does not enable it again.
    C_MItem_NaechstesSuchen->setEnabled(false);

    // ---- Auswertungsdatum
    C_MItem_Auswertungsdatum = untermenue(nullptr, "C_MItem_Auswertungsdatum", QStringLiteral("A&uswertungsdatum"));
    QMenu* m = C_MItem_Auswertungsdatum;
    C_MItem_Rechnerdatum =
        aktion(m, "C_MItem_Rechnerdatum", QStringLiteral("&Heute (Rechnerdatum)"), QKeySequence("Ctrl+H"));
    C_MItem_Vor = aktion(m, "C_MItem_Vor", QStringLiteral("&Vor"), QKeySequence("Ctrl+Y"));
    C_MItem_Zurueck = aktion(m, "C_MItem_Zurueck", QStringLiteral("&Zurück"), QKeySequence("Ctrl+Z"));
    C_MItem_eingeben = aktion(m, "C_MItem_eingeben", QStringLiteral("Datum &eingeben..."), QKeySequence("Ctrl+D"));
}

// Vetlonblockanzeige: one check mark per display kind; the order of the block items is the
// order the settings keep.
void TC_FORM_Haupt::blockmenueAnlegen()
{
    // Built after Suchen and Auswertungsdatum, so this menu's place on the bar follows theirs. The
    // two commands come first; the loop below appends one entry per display kind after the
    // separator.
    C_MItem_Vetlonblock = untermenue(nullptr, "C_MItem_Vetlonblock", QStringLiteral("Vetlon&blockanzeige"));
    QMenu* m = C_MItem_Vetlonblock;
    C_MItem_Vetlonblockauswahl =
        aktion(m, "C_MItem_Vetlonblockauswahl", QStringLiteral("&Vetlonblockauswahl..."), QKeySequence("Ctrl+B"));
    C_MItem_speichern = aktion(m, "C_MItem_speichern", QStringLiteral("S&peichern"), QKeySequence("Ctrl+S"));
    m->addSeparator();
    // One check mark per display kind in number order, the tips aside; each carries its kind's
    // number as its tag.
    for (Anzeigeblock art : kAlleAnzeigebloecke)
        if (kAnzeigearten[art].menuepunkt)
            blockpunkte[art] = blockpunktAnlegen(m, art);
}

// A display kind's check mark; a kind with variants gets its submenu with them.
QAction* TC_FORM_Haupt::blockpunktAnlegen(QMenu* m, Anzeigeblock art)
{
    // Looks up the kind's table entry. `menuepunkt` serves both as the object name and as the test
    // in `blockmenueAnlegen` for whether a kind gets an entry at all.
    const Anzeigeart& a = kAnzeigearten[art];
    // The table keeps its menu texts as UTF-16, so they are converted without any 8-bit decoding.
    const QString text = QString::fromUtf16(a.menuetext);
    QAction* punkt = nullptr;
    // A kind marked `Untermenue` gets a checkable submenu whose own check mark starts at the
    // kind's `vorgabe`. Only birthdays, moon phases and death days are filled here; any other kind
    // of this sort keeps an empty submenu.
    if (a.punkt == Blockpunkt::Untermenue) {
        QMenu* unter = untermenue(m, a.menuepunkt, text, an, a.vorgabe);
        if (art == AnzeigeGeburtstage)
            geburtstagspunkteAnlegen(unter);
        else if (art == AnzeigeMondphasen)
            mondphasenAnlegen(unter);
        else if (art == AnzeigeTodestage)
            todestagspunkteAnlegen(unter);
        // For a submenu, the check mark and the tag live on the submenu's entry in the parent
        // menu. That entry is therefore what `blockpunkte` stores for the kind.
        punkt = unter->menuAction();
    } else {
        punkt = aktion(m, a.menuepunkt, text, {}, an, a.vorgabe);
    }
    // Tags the entry with the kind's number from `blocknummer`, so a handler can tell from the
    // action alone which display kind it toggles.
    punkt->setData(blocknummer(art));
    return punkt;
}

// The birthdays' submenu: with the 1000-day lines, plain, none.
void TC_FORM_Haupt::geburtstagspunkteAnlegen(QMenu* m)
{
    // Keeps the submenu made by `blockpunktAnlegen` so the window can reach it as
    // `C_MItem_Geburtstage`.
    C_MItem_Geburtstage = m;
    C_MItem_GeburtstageMit = aktion(m, "C_MItem_GeburtstageMit", QStringLiteral("mit &1000er Tagen"), {}, an, aus);
    C_MItem_GeburtstageNormal = aktion(m, "C_MItem_GeburtstageNormal", QStringLiteral("&normal"), {}, an, an);
    C_MItem_KeineGeburtstage = aktion(m, "C_MItem_KeineGeburtstage", QStringLiteral("&keine"), {}, an, aus);
    // The three birthday styles are mutually exclusive and start at `normal`. Unlike the death
    // days' items, these carry no data tag.
    gruppe(this, {C_MItem_GeburtstageMit, C_MItem_GeburtstageNormal, C_MItem_KeineGeburtstage});
}

// The moon phases' submenu: each phase, and their clock time. The items carry the tags of the
// block selection's boxes.
void TC_FORM_Haupt::mondphasenAnlegen(QMenu* m)
{
    // Keeps the moon-phase submenu made by `blockpunktAnlegen` for later access.
    C_MItem_Mondphasen = m;
    // All five items start checked and are not grouped, so any combination of phases and the clock
    // time can be on at once.
    C_MItem_Neumond = aktion(m, "C_MItem_Neumond", QStringLiteral("Ne&umond"), {}, an, an);
    C_MItem_ZunHalbmond = aktion(m, "C_MItem_ZunHalbmond", QStringLiteral("Zunehmender Hal&bmond"), {}, an, an);
    C_MItem_Vollmond = aktion(m, "C_MItem_Vollmond", QStringLiteral("&Vollmond"), {}, an, an);
    C_MItem_AbnHalbmond = aktion(m, "C_MItem_AbnHalbmond", QStringLiteral("Abnehmender Ha&lbmond"), {}, an, an);
    m->addSeparator();
    C_MItem_Uhrzeit = aktion(m, "C_MItem_Uhrzeit", QStringLiteral("&Jeweils mit Uhrzeit"), {}, an, an);
    // Each item's data is the number of its `Blockzusatz` value, which is the tag of the matching
    // box in the block selection. This ties a menu item to its box without comparing texts.
    C_MItem_Neumond->setData(int(Blockzusatz::Neumond));
    C_MItem_ZunHalbmond->setData(int(Blockzusatz::ZunHalbmond));
    C_MItem_Vollmond->setData(int(Blockzusatz::Vollmond));
    C_MItem_AbnHalbmond->setData(int(Blockzusatz::AbnHalbmond));
    C_MItem_Uhrzeit->setData(int(Blockzusatz::Uhrzeit));
}

// The death days' submenu, as the birthdays'; its items carry the death days' number.
void TC_FORM_Haupt::todestagspunkteAnlegen(QMenu* m)
{
    // Keeps the death days' submenu made by `blockpunktAnlegen` for later access.
    C_MItem_Todestage = m;
    C_MItem_TodestageMit = aktion(m, "C_MItem_TodestageMit", QStringLiteral("mit &1000er Tagen"), {}, an, aus);
    C_MItem_TodestageNormal = aktion(m, "C_MItem_TodestageNormal", QStringLiteral("&normal"), {}, an, an);
    C_MItem_KeineTodestage = aktion(m, "C_MItem_KeineTodestage", QStringLiteral("&keine"), {}, an, aus);
    // The three death-day styles exclude one another and start at `normal`, as the birthdays do.
    gruppe(this, {C_MItem_TodestageMit, C_MItem_TodestageNormal, C_MItem_KeineTodestage});
    // All three items carry the same tag, the death days' display number, which matches the tag
    // `blockpunktAnlegen` puts on their submenu entry. The tag names the display kind; the chosen
    // style comes from which item is checked.
    for (QAction* a : {C_MItem_TodestageMit, C_MItem_TodestageNormal, C_MItem_KeineTodestage})
        a->setData(blocknummer(AnzeigeTodestage));
}

// Format: font, background, block colours, skins.
void TC_FORM_Haupt::formatmenueAnlegen()
{
    C_MItem_Format = untermenue(nullptr, "C_MItem_Format", QStringLiteral("&Format"));
    QMenu* m = C_MItem_Format;
    C_MItem_Schrift = aktion(m, "C_MItem_Schrift", QStringLiteral("&Schrift..."));
    // The background submenu is stored in a member without the `C_MItem_` prefix but is named like
    // the others, so it can be looked up by its name.
    hintergrundMenue = untermenue(m, "hintergrundMenue", QStringLiteral("&Hintergrundfarbe"));
    C_MItem_Hintergrund_Windows =
        aktion(hintergrundMenue, "C_MItem_Hintergrund_Windows", QStringLiteral("&Windows Standardfarbe"), {}, an, aus);
    C_MItem_Hintergrund_persoenlich = aktion(hintergrundMenue, "C_MItem_Hintergrund_persoenlich",
                                             QStringLiteral("&Persönliche Farbe..."), {}, an, an);
    C_MItem_Vetlonblockfarbe = aktion(m, "C_MItem_Vetlonblockfarbe", QStringLiteral("&Vetlonblockfarbe..."));
    // The skin items are plain commands without check marks.
    C_MItem_Skin = untermenue(m, "C_MItem_Skin", QStringLiteral("S&kins"));
    C_MItem_Classic = aktion(C_MItem_Skin, "C_MItem_Classic", QStringLiteral("&Classic"));
    C_MItem_Modern = aktion(C_MItem_Skin, "C_MItem_Modern", QStringLiteral("&Modern"));
    C_MItem_SilberBlau = aktion(C_MItem_Skin, "C_MItem_SilberBlau", QStringLiteral("Sillau"));
    C_MItem_GruenGelb = aktion(C_MItem_Skin, "C_MItem_GruenGelb", QStringLiteral("Grülb"));
    m->addSeparator();
    // Starts checked. The following editor item is a plain command.
    C_MItem_Dialogfenster = aktion(m, "C_MItem_Dialogfenster",
                                   QStringLiteral("&Einstellungen für Dialogfenster übernehmen"), {}, an, an);
    C_MItem_EditorWieVetlon =
        aktion(m, "C_MItem_EditorWieVetlon", QStringLiteral("E&instellungen an Vetloneditor übertragen"));
}

// Extras.
void TC_FORM_Haupt::extrasmenueAnlegen()
{
    C_MItem_Extras = untermenue(nullptr, "C_MItem_Extras", QStringLiteral("&Extras"));
    QMenu* m = C_MItem_Extras;
    C_MItem_BesondereKalendertage =
        aktion(m, "C_MItem_BesondereKalendertage", QStringLiteral("Besondere Kalendertage..."), QKeySequence("F9"));
    C_MItem_Geburtsdatum = aktion(m, "C_MItem_Geburtsdatum", QStringLiteral("Geburtsdatum für Biorhythmus..."));
    C_MItem_URL =
        aktion(m, "C_MItem_URL", QStringLiteral("URL des Vetlons im Standardbrowser aufrufen"), QKeySequence("F5"));
    m->addSeparator();
    C_MItem_URLabfrage = aktion(m, "C_MItem_URLabfrage", QStringLiteral("Sicherheitsabfrage vor URL-Aufruf"), {}, an, an);
    // A checkable submenu whose entry starts checked. Its three items below form an exclusive
    // choice starting at `Dauerhaft`.
    C_MItem_AlarmvordergrundMenue = untermenue(m, "C_MItem_AlarmvordergrundMenue",
                                               QStringLiteral("Alarmmeldung im Vordergrund ausgeben"), an, an);
    C_MItem_Alarmvordergrund =
        aktion(C_MItem_AlarmvordergrundMenue, "C_MItem_Alarmvordergrund", QStringLiteral("Dauerhaft"), {}, an, an);
    C_MItem_AlarmvordergrundAusgabe = aktion(C_MItem_AlarmvordergrundMenue, "C_MItem_AlarmvordergrundAusgabe",
                                             QStringLiteral("Nur bei der Ausgabe"), {}, an, aus);
    C_MItem_AlarmvordergrundDeaktiviert = aktion(C_MItem_AlarmvordergrundMenue,
                                                 "C_MItem_AlarmvordergrundDeaktiviert", QStringLiteral("Deaktiviert"),
                                                 {}, an, aus);
    gruppe(this, {C_MItem_Alarmvordergrund, C_MItem_AlarmvordergrundAusgabe, C_MItem_AlarmvordergrundDeaktiviert});
    C_MItem_AlarmNachholen = aktion(m, "C_MItem_AlarmNachholen",
                                    QStringLiteral("Alarmmeldung(en) des Tages beim Vetlonstart nachholen"), {}, an, an);
    C_MItem_SystemTray = aktion(m, "C_MItem_SystemTray",
                                QStringLiteral("Minimieren in System Tray (Infobereich, Taskleistenecke)"), {}, an, aus);
    C_MItem_MinimiertStarten = aktion(m, "C_MItem_MinimiertStarten", QStringLiteral("Minimiert starten"), {}, an, aus);
    C_MItem_Mindestgroesse =
        aktion(m, "C_MItem_Mindestgroesse", QStringLiteral("Mindestgröße für Vetlon, etc."), {}, an, an);
    // The same text serves as tool tip and status-bar text, so it shows wherever the window
    // displays an action's hints.
    const QString mindestgroesse = QStringLiteral("Falls aktiviert, können Vetlon, Vetloneditor und Alarmfenster nur "
                                                  "bis zur Mindestgröße verkleinert werden.");
    C_MItem_Mindestgroesse->setToolTip(mindestgroesse);
    C_MItem_Mindestgroesse->setStatusTip(mindestgroesse);
    C_MItem_AutoUpdate = aktion(m, "C_MItem_AutoUpdate", QStringLiteral("Automatisch auf Update prüfen"), {}, an, an);
    C_MItem_Updatesuche = aktion(m, "C_MItem_Updatesuche", QStringLiteral("Nach Updates suchen..."));
    // The submenu for what new-entry input starts with. Its three items form an exclusive choice
    // starting at `Vetlonbeschreibung`.
    C_MItem_VetloneingabeMenue =
        untermenue(m, "C_MItem_VetloneingabeMenue", QStringLiteral("Vetloneingabe beginnen mit"));
    C_MItem_VetlonblockauswahlStart = aktion(C_MItem_VetloneingabeMenue, "C_MItem_VetlonblockauswahlStart",
                                             QStringLiteral("Vetlonblockauswahl"), {}, an, aus);
    C_MItem_Vetlondatum =
        aktion(C_MItem_VetloneingabeMenue, "C_MItem_Vetlondatum", QStringLiteral("Vetlondatum"), {}, an, aus);
    C_MItem_Vetlonbeschreibung = aktion(C_MItem_VetloneingabeMenue, "C_MItem_Vetlonbeschreibung",
                                        QStringLiteral("Vetlonbeschreibung"), {}, an, an);
    gruppe(this, {C_MItem_VetlonblockauswahlStart, C_MItem_Vetlondatum, C_MItem_Vetlonbeschreibung});
    // A checkable submenu whose entry starts unchecked. It holds one checkable item and one plain
    // command.
    C_MItem_LoeschenStartMenue = untermenue(m, "C_MItem_LoeschenStartMenue",
                                            QStringLiteral("Verstrichene Vetlone automatisch löschen"), an, aus);
    C_MItem_LoeschenStart = aktion(C_MItem_LoeschenStartMenue, "C_MItem_LoeschenStart",
                                   QStringLiteral("Alte Vetlone beim Start von Vetlon löschen"), {}, an, aus);
    C_MItem_LoeschenFrist = aktion(C_MItem_LoeschenStartMenue, "C_MItem_LoeschenFrist",
                                   QStringLiteral("Alter für automatisches Löschen..."));
}

// Hilfe.
void TC_FORM_Haupt::hilfemenueAnlegen()
{
    C_MItem_Hilfe = untermenue(nullptr, "C_MItem_Hilfe", QStringLiteral("H&ilfe"));
    C_MItem_VetlonHilfe =
        aktion(C_MItem_Hilfe, "C_MItem_VetlonHilfe", QStringLiteral("&Vetlon-Hilfe"), QKeySequence("F1"));
    C_MItem_VetlonHompage = aktion(C_MItem_Hilfe, "C_MItem_VetlonHompage", QStringLiteral("Vetlon-&Hompage"));
    C_MItem_Info = aktion(C_MItem_Hilfe, "C_MItem_Info", QStringLiteral("&Info"), QKeySequence("Ctrl+I"));
}

// The popup menus of the display, the calendar, the pictures, the tray, the button box and the
// tool bar.
void TC_FORM_Haupt::kontextmenuesAnlegen()
{
    // Popup menus are owned by the window and never added to the menu bar. Each one is shown only
    // where its widget's context-menu handling opens it. The object name again allows lookups by
    // name.
    auto popup = [this](const char* name) {
        auto* p = new QMenu(this);
        p->setObjectName(QLatin1String(name));
        return p;
    };
    C_PopupMenu_Haupt = popup("C_PopupMenu_Haupt");
    QMenu* m = C_PopupMenu_Haupt;
    // The display's popup repeats the Vetlon commands as separate actions without shortcuts, so
    // enabling or disabling them must cover these items as well; `befehleFreigeben` lists both
    // sets.
    C_KMItem_neuerVetlon = aktion(m, "C_KMItem_neuerVetlon", QStringLiteral("&Neuer Vetlon..."));
    C_KMItem_VetlonAendern = aktion(m, "C_KMItem_VetlonAendern", QStringLiteral("Vetlon ä&ndern..."));
    C_KMitem_VetlonLoeschen = aktion(m, "C_KMitem_VetlonLoeschen", QStringLiteral("Vetlon &löschen..."));
    C_KMItem_VetlonKopieren = aktion(m, "C_KMItem_VetlonKopieren", QStringLiteral("Vetlon &kopieren..."));
    C_KMItem_VetlonVerschieben = aktion(m, "C_KMItem_VetlonVerschieben", QStringLiteral("Vetlon &verschieben..."));
    m->addSeparator();
    C_KMItem_kopieren = aktion(m, "C_KMItem_kopieren", QStringLiteral("Markierten Text k&opieren"));
    m->addSeparator();
    // These check marks mirror items of the Ansicht menu but are separate objects, so each pair's
    // states are two values that change independently.
    C_KMitem_WTagHeute =
        aktion(m, "C_KMitem_WTagHeute", QStringLiteral("&Wochentag in der Ansicht \"Heute\""), {}, an, an);
    C_KMitem_WTagRest =
        aktion(m, "C_KMitem_WTagRest", QStringLiteral("W&ochentag in den übrigen Ansichten"), {}, an, an);
    C_KMItem_MitAmBeginnenHeute = aktion(m, "C_KMItem_MitAmBeginnenHeute",
                                         QStringLiteral("Mit \"Am\" beginnen in der Ansicht \"&Heute\""), {}, an, an);
    C_KMItem_MitAmBeginnenRest = aktion(m, "C_KMItem_MitAmBeginnenRest",
                                        QStringLiteral("Mit \"Am\" beginnen in den &übrigen Ansichten"), {}, an, an);
    C_KMitem_Leerzeile =
        aktion(m, "C_KMitem_Leerzeile", QStringLiteral("&Leerzeile zwischen den Vetlontagen"), {}, an, an);
    m->addSeparator();
    C_KMitem_Zeilenumbruch = aktion(m, "C_KMitem_Zeilenumbruch", QStringLiteral("&Zeilenumbruch"), {}, an, aus);
    m->addSeparator();
    C_KMitem_bearbeiten = aktion(m, "C_KMitem_bearbeiten", QStringLiteral("Vetlondatei &bearbeiten..."));
    C_KMitem_bearbeitenAktuell = aktion(m, "C_KMitem_bearbeitenAktuell",
                                        QStringLiteral("&Aktuellen Vetlon im Vetloneditor bearbeiten..."));
    m->addSeparator();
    C_KMItem_Verstrichene = aktion(m, "C_KMItem_Verstrichene", QStringLiteral("V&erstrichene Vetlone löschen..."));
    C_KMItem_Aktivieren = aktion(m, "C_KMItem_Aktivieren", QStringLiteral("Deaktivierte Vetlone a&ktivieren..."));
    m->addSeparator();
    C_KMItem_Cursor = aktion(m, "C_KMItem_Cursor", QStringLiteral("&Breiter Cursor"), {}, an, aus);

    // ---- popup menus of the calendar, the pictures, the tray, the button box and the tool bar
    C_PopupMenu_Kalender = popup("C_PopupMenu_Kalender");
    // The calendar's popup holds two plain commands.
    C_KMItem_GeheZuHeute = aktion(C_PopupMenu_Kalender, "C_KMItem_GeheZuHeute", QStringLiteral("&Gehe zu heute"));
    C_KMItem_AusblendenKalender =
        aktion(C_PopupMenu_Kalender, "C_KMItem_AusblendenKalender", QStringLiteral("Kalender &ausblenden"));

    // The picture bar's popup mirrors the Bildleiste submenu, except for the show item, which is
    // replaced by a hide command.
    C_PopupMenu_Bildleiste = popup("C_PopupMenu_Bildleiste");
    m = C_PopupMenu_Bildleiste;
    C_KMItem_AusblendenBildleiste = aktion(m, "C_KMItem_AusblendenBildleiste", QStringLiteral("Bildleiste ausblenden"));
    C_KMItem_Bild_strecken = aktion(m, "C_KMItem_Bild_strecken", QStringLiteral("Bild strecken"), {}, an, an);
    C_KMItem_Bild_auswaehlen = aktion(m, "C_KMItem_Bild_auswaehlen", QStringLiteral("Bild auswählen..."));
    C_KMItem_Standardbild =
        aktion(m, "C_KMItem_Standardbild", QStringLiteral("Standardbild anzeigen"), {}, an, aus);
    C_KMItem_Zufallsbild = aktion(m, "C_KMItem_Zufallsbild", QStringLiteral("Zufallsbild anzeigen"), {}, an, aus);
    C_KMItem_Ordner_Zufallsbild =
        aktion(m, "C_KMItem_Ordner_Zufallsbild", QStringLiteral("Ordner mit Zufallsbildern auswählen..."));
    C_KMItem_Bildordner_gemeinsam = aktion(m, "C_KMItem_Bildordner_gemeinsam",
                                           QStringLiteral("Gemeinsamer  Ordner für Vetlon und Vetloneditor"), {}, an,
                                           aus);
    C_KMItem_Bild_suchen = aktion(m, "C_KMItem_Bild_suchen", QStringLiteral("Im Internet nach einem Bild suchen..."));

    C_PopupMenu_Biorhythmogramm = popup("C_PopupMenu_Biorhythmogramm");
    m = C_PopupMenu_Biorhythmogramm;
    C_KMItem_Biorhythmogramm_anzeigen = aktion(m, "C_KMItem_Biorhythmogramm_anzeigen",
                                               QStringLiteral("Biorhythmogramm anzeigen"), {}, an, aus);
    C_KMItem_Biorhythmogramm_strecken = aktion(m, "C_KMItem_Biorhythmogramm_strecken",
                                               QStringLiteral("Biorhythmogramm strecken"), {}, an, an);
    C_KMItem_Biorhythmogramm_drucken =
        aktion(m, "C_KMItem_Biorhythmogramm_drucken", QStringLiteral("Biorhythmogramm drucken..."));
    C_KMItem_Geburtstag = aktion(m, "C_KMItem_Geburtstag", QStringLiteral("Geburtsdatum für Biorhytmogramm..."));

    // The tray's popup holds only `Wiederherstellen` and `Beenden`.
    C_PopupMenu_TrayIcon = popup("C_PopupMenu_TrayIcon");
    C_KMItem_Wiederherstellen =
        aktion(C_PopupMenu_TrayIcon, "C_KMItem_Wiederherstellen", QStringLiteral("Wiederherstellen"));
    C_KMItem_Beenden = aktion(C_PopupMenu_TrayIcon, "C_KMItem_Beenden", QStringLiteral("Beenden"));
    // The default item is the one the style draws in bold. Here that is `Wiederherstellen`.
    C_PopupMenu_TrayIcon->setDefaultAction(C_KMItem_Wiederherstellen);
    // The style shows the default item in bold; the windows' bitmap face has no bold, so the
    // menu takes the face that draws its font in bold too.
    QFont fett = C_PopupMenu_TrayIcon->font();
    fett.setBold(true);
    QFont trayschrift = zeichenschrift(fett);
    trayschrift.setBold(false);
    C_PopupMenu_TrayIcon->setFont(trayschrift);

    // The button box and the tool bar each get a popup holding only a hide command.
    popupSchaltflaechenleiste = popup("popupSchaltflaechenleiste");
    C_KMItem_Ausblenden =
        aktion(popupSchaltflaechenleiste, "C_KMItem_Ausblenden", QStringLiteral("Schaltflächenleiste ausblenden"));
    popupSymbolleiste = popup("popupSymbolleiste");
    C_KMItem_ausblendenSBL =
        aktion(popupSymbolleiste, "C_KMItem_ausblendenSBL", QStringLiteral("Symbolleiste ausblenden"));
}

// The call order fixes the menu bar, since each top-level `untermenue` call appends: Datei,
// Vetlon, Vetlondatei, Ansicht, Suchen, Auswertungsdatum, Vetlonblockanzeige, Format, Extras,
// Hilfe. Popups come last, as they take no place on the bar.
void TC_FORM_Haupt::menuesAnlegen()
{
    dateimenueAnlegen();
    vetlonmenueAnlegen();
    ansichtmenueAnlegen();
    suchmenueAnlegen();
    blockmenueAnlegen();
    formatmenueAnlegen();
    extrasmenueAnlegen();
    hilfemenueAnlegen();
    // All top-level menus exist at this point. This is required by the loop below, which connects
    // each menu's `aboutToShow` to the timer-stop handler and passes the menu being opened.
    kontextmenuesAnlegen();

    // Opening any top-level menu stops the countdown.
    for (QMenu* oben : {C_MItem_Datei, C_MItem_Vetlon, C_MItem_Vetlondatei, C_MItem_Ansicht, C_MItem_Suchen,
                        C_MItem_Auswertungsdatum, C_MItem_Vetlonblock, C_MItem_Format, C_MItem_Extras, C_MItem_Hilfe})
        connect(oben, &QMenu::aboutToShow, this, [this, oben] { C_MItem_TimerDeaktivierenClick(oben); });
}

// Fills the two tool bars, which must already exist, with named buttons. Most icons are letters
// drawn by `buchstabensymbol` in one of the three colours below; the rest are the style's standard
// icons.
void TC_FORM_Haupt::symbolleistenAnlegen()
{
    QStyle* s = style();
    // Shared colours: green for creating and today, blue for ordinary commands, red for deleting
    // and alarms.
    const QColor blau(0x2f, 0x5f, 0xa8);
    const QColor gruen(0x3a, 0x8a, 0x3a);
    const QColor rot(0xb0, 0x3a, 0x2e);
    QToolBar* t = C_TBa_Vetlon;
    C_TBu_neu = knopf(t, "C_TBu_neu", QStringLiteral("Neuen Vetlon eingeben."), buchstabensymbol("+", gruen));
    C_TBu_aendern = knopf(t, "C_TBu_aendern", QStringLiteral("Den ausgewählten Vetlon ändern."),
                          buchstabensymbol(QStringLiteral("Ä"), blau));
    C_TBu_loeschen = knopf(t, "C_TBu_loeschen", QStringLiteral("Den ausgewählten Vetlon löschen."),
                           buchstabensymbol(QStringLiteral("–"), rot));
    C_TBu_kopieren = knopf(t, "C_TBu_kopieren", QStringLiteral("Den ausgewählten Vetlon kopieren."),
                           buchstabensymbol("K", blau));
    C_TBu_verschieben = knopf(t, "C_TBu_verschieben", QStringLiteral("Den ausgewählten Vetlon verschieben."),
                              buchstabensymbol("V", blau));
    C_TBu_Trenner1 = trenner(t, "C_TBu_Trenner1");
    C_TBu_Sicherungsdatei = knopf(t, "C_TBu_Sicherungsdatei", QStringLiteral("Automatische Sicherungsdatei laden."),
                                  s->standardIcon(QStyle::SP_BrowserReload));
    C_TBu_drucken = knopf(t, "C_TBu_drucken", QStringLiteral("Die aktuelle Vetlonansicht drucken."),
                          buchstabensymbol("D", blau));
    C_TBu_Trenner2 = trenner(t, "C_TBu_Trenner2");
    C_TBu_Vetloneditor = knopf(t, "C_TBu_Vetloneditor", QStringLiteral("Vetloneditor aufrufen."),
                               buchstabensymbol("E", gruen));
    C_TBu_Trenner3 = trenner(t, "C_TBu_Trenner3");
    C_TBu_KopierenVetlon = knopf(t, "C_TBu_KopierenVetlon", QStringLiteral("Markierten Text kopieren."),
                                 buchstabensymbol("C", blau));
    // The copy button starts disabled.
    C_TBu_KopierenVetlon->setEnabled(false);
    C_TBu_Suchen = knopf(t, "C_TBu_Suchen", QStringLiteral("In der Vetlonansicht suchen."),
                         s->standardIcon(QStyle::SP_FileDialogContentsView));
    C_TBu_Trenner4 = trenner(t, "C_TBu_Trenner4");
    C_TBu_Heute = knopf(t, "C_TBu_Heute", QStringLiteral("Auswertungsdatum auf heute setzen."),
                        buchstabensymbol("H", gruen));
    C_TBu_zurueck = knopf(t, "C_TBu_zurueck", QStringLiteral("Auswertungsdatum zurückstellen."),
                          s->standardIcon(QStyle::SP_ArrowLeft));
    C_TBu_vor = knopf(t, "C_TBu_vor", QStringLiteral("Auswertungsdatum vorstellen."),
                      s->standardIcon(QStyle::SP_ArrowRight));
    C_TBu_eingeben = knopf(t, "C_TBu_eingeben", QStringLiteral("Auswertungsdatum eingeben."),
                           buchstabensymbol("31", blau));
    C_TBu_Trenner5 = trenner(t, "C_TBu_Trenner5");
    C_TBu_VbAuswahl = knopf(t, "C_TBu_VbAuswahl", QStringLiteral("Vetlonblöcke zur Anzeige (de)aktivieren."),
                            buchstabensymbol("B", blau));
    C_TBu_Trenner6 = trenner(t, "C_TBu_Trenner6");
    C_TBu_Schrift = knopf(t, "C_TBu_Schrift", QStringLiteral("Schriftart und Schriftfarbe ändern."),
                          buchstabensymbol("A", blau));
    C_TBu_Hintergrundfarbe =
        knopf(t, "C_TBu_Hintergrundfarbe", QStringLiteral("Persönliche Hintergrundfarbe für die Vetlonansichten auswählen."),
              buchstabensymbol("F", QColor(0xc0, 0x90, 0x20)));
    C_TBu_VbFarbe = knopf(t, "C_TBu_VbFarbe", QStringLiteral("Schriftfarbe für die einzelnen Vetlonblöcke ändern."),
                          buchstabensymbol("BF", QColor(0xc0, 0x90, 0x20)));
    C_TBu_Wecker = knopf(t, "C_TBu_Wecker", QStringLiteral("Wecker oder Erinnerung stellen."),
                         buchstabensymbol("W", rot));
    C_TBu_Trenner7 = trenner(t, "C_TBu_Trenner7");
    C_TBu_BesondereKalendertage = knopf(t, "C_TBu_BesondereKalendertage",
                                        QStringLiteral("Besondere Kalendertage aufrufen."), buchstabensymbol("13", rot));
    C_TBu_URL = knopf(t, "C_TBu_URL", QStringLiteral("URL des aktuellen Vetlons im Browser aufrufen."),
                      s->standardIcon(QStyle::SP_DriveNetIcon));
    C_TBu_verstrichene = knopf(t, "C_TBu_verstrichene", QStringLiteral("Verstrichene Vetlone löschen."),
                               s->standardIcon(QStyle::SP_TrashIcon));
    C_TBu_Trenner8 = trenner(t, "C_TBu_Trenner8");
    C_TBu_Hilfe = knopf(t, "C_TBu_Hilfe", QStringLiteral("Hilfedatei aufrufen."), hilfesymbol());
    C_TBu_Trenner9 = trenner(t, "C_TBu_Trenner9");

    // The calendar's tool bar repeats the four date buttons. They are separate actions with a `K`
    // suffix in their names, so lookups by name never confuse them with the main tool bar's
    // buttons.
    QToolBar* k = C_TBa_Kalender;
    C_TBu_HeuteK = knopf(k, "C_TBu_HeuteK", QStringLiteral("Auswertungsdatum auf heute setzen."),
                         buchstabensymbol("H", gruen));
    C_TBu_zurueckK = knopf(k, "C_TBu_zurueckK", QStringLiteral("Auswertungsdatum zurückstellen."),
                           s->standardIcon(QStyle::SP_ArrowLeft));
    C_TBu_vorK = knopf(k, "C_TBu_vorK", QStringLiteral("Auswertungsdatum vorstellen."),
                       s->standardIcon(QStyle::SP_ArrowRight));
    C_TBu_eingebenK = knopf(k, "C_TBu_eingebenK", QStringLiteral("Auswertungsdatum eingeben."),
                            buchstabensymbol("31", blau));
}

// Must run after `menuesAnlegen`, since it looks up each bound option item by name. The assertion,
// active in debug builds, requires each binding to have a matching item.
void TC_FORM_Haupt::optionenVerbinden()
{
    for (const Optionsbindung& b : optionsbindungen()) {
        QAction* a = findChild<QAction*>(QLatin1String(b.name));
        Q_ASSERT(a);
        // `b` is captured by value, so each connection keeps its own binding after the loop ends.
        // `schalter` yields the engine option's storage, which every toggle of the item sets,
        // whether the change comes from a click or from `setChecked`.
        connect(a, &QAction::toggled, this, [this, b](bool an) { b.schalter(m_engine.optionen) = an; });
    }
    // Toggles fire only on a change, so the initial check marks are copied into the options once
    // here. Otherwise the options would keep their previous values until the first toggle.
    optionenUebernehmen();
}

void TC_FORM_Haupt::optionenUebernehmen()
{
    // Reads every bound item's current check mark into the engine options. A name without a
    // matching item is skipped here instead of asserted.
    for (const Optionsbindung& b : optionsbindungen())
        if (QAction* a = findChild<QAction*>(QLatin1String(b.name)))
            b.schalter(m_engine.optionen) = a->isChecked();
    // The display's text colour goes to the engine as well, converted by `bgrAusFarbe`. This keeps
    // the engine's font colour in step with the palette whenever this method runs.
    const QColor schrift = C_RE_VetlonAnzeige->palette().color(QPalette::Text);
    m_engine.optionen.schriftfarbe = bgrAusFarbe(schrift);
}

// Enables or disables all editing commands at once: the three push buttons, the tool buttons, the
// menu items and the display's popup items.
void TC_FORM_Haupt::befehleFreigeben(bool an)
{
    // The push buttons are cast to `QWidget` so that the braced list has a single element type.
    for (QWidget* w : {static_cast<QWidget*>(C_PSBT_neu), static_cast<QWidget*>(C_PSBT_aendern),
                       static_cast<QWidget*>(C_PSBT_loeschen)})
        w->setEnabled(an);
    // The tool buttons are the actions from `knopf`, so disabling an action also greys out its
    // button on the tool bar. The menu and popup items are separate actions, and both sets are
    // listed.
    for (QAction* a : {C_TBu_neu, C_TBu_aendern, C_TBu_loeschen, C_TBu_kopieren, C_TBu_verschieben,
                       C_TBu_verstrichene, C_MItem_NeuerVetlon, C_MItem_VetlonAendern, C_MItem_VetlonLoeschen,
                       C_MItem_VetlonKopieren, C_MItem_VetlonVerschieben, C_MItem_Verstrichene, C_MItem_Aktivieren,
                       C_MItem_SicherungErstellen, C_MItem_FerienImportieren, C_KMItem_neuerVetlon,
                       C_KMItem_VetlonAendern, C_KMitem_VetlonLoeschen, C_KMItem_VetlonKopieren,
                       C_KMItem_VetlonVerschieben, C_KMItem_Verstrichene, C_KMItem_Aktivieren})
        a->setEnabled(an);
}

} // namespace vetlon
