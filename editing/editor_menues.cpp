// The editor's menus, tool bar and popup menus: every command with its caption, shortcut and
// hint, and the order in which menus and bars show them.
#include <QAction>
#include <QActionGroup>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <set>
#include <tuple>

#include "editing/editor.h"
#include "editing/pruefliste.h"
#include "dialogs/symbole.h"

namespace vetlon {

namespace {

// Colours of the letter symbols made by buchstabensymbol. Each tool button and foreign symbol uses
// one of them.
const QColor kBlau(0x2f, 0x5f, 0xa8);
const QColor kGruen(0x3a, 0x8a, 0x3a);
const QColor kRot(0xb0, 0x3a, 0x2e);
const QColor kOcker(0xc0, 0x90, 0x20);

// What each menu and bar shows, in order; "-" is a separator. Commands of other parts of the
// editor (search, check list, maintenance, calendar) stand here under their names: a name
// without a command in this window is left out, and what another part put into a menu on
// its own keeps a place at the end.
struct Plan {
    // Object name of the menu or tool bar that receives the entries. menuesOrdnen skips a plan
    // whose holder it cannot find.
    const char* halter;
    // Command or submenu names in display order. A submenu is named like its QMenu, and is placed
    // through the menu's own action.
    std::vector<const char*> namen;
};

// The static is built on the first call and then shared by both loops of menuesOrdnen.
const std::vector<Plan>& menueplan()
{
    static const std::vector<Plan> plan = {
        {"C_MItem_Datei",
         {"C_MItem_Neu_erstellen", "C_MItem_letzte_Version_laden", "C_MItem_speichern", "-",
          "C_MItem_Sicherungsdateiladen", "C_MItem_SicherungErstellen", "C_MItem_SicherungWiederherstellen", "-",
          "C_MItem_drucken", "-", "C_MItem_Ende"}},
        {"C_MItem_Vetlon",
         {"C_MItem_NeuerVetlon", "C_MItem_VetlonAendern", "C_MItem_VetlonLoeschen", "C_MItem_Leerzeile", "-",
          "C_MItem_VetlonKopieren", "C_MItem_VetlonVerschieben"}},
        {"C_MItem_Bearbeiten",
         {"C_MItem_Rueckgaengig", "-", "C_MItem_Ausschneiden", "C_MItem_Kopieren", "C_MItem_Einfuegen", "-",
          "C_MItem_AllesMarkieren"}},
        {"C_MItem_Ansicht",
         {"C_MItem_Schaltflaechenleiste", "C_MItem_Symbolleiste", "C_MItem_Bildleistenmenue", "-", "C_MItem_Kalender",
          "C_MItem_Cursor"}},
        {"C_MItem_Bildleistenmenue",
         {"C_MItem_Bildleiste", "C_MItem_Bild_strecken", "-", "C_MItem_Bild_auswaehlen", "C_MItem_Standardbild",
          "C_MItem_Zufallsbild", "C_MItem_Ordner_Zufallsbild", "-", "C_MItem_Bild_suchen"}},
        {"C_MItem_Suchen", {"C_MItem_SuchenNach", "C_MItem_NaechstesSuchen", "C_MItem_Ersetzen", "-", "C_MItem_GeheZu"}},
        {"C_MItem_Format",
         {"C_MItem_SchriftEditor", "C_MItem_SchriftPruefliste", "-", "C_MItem_HintergrundEditor",
          "C_MItem_HintergrundPruefliste", "-", "C_MItem_VetlonWieEditor"}},
        {"C_MItem_HintergrundEditor", {"C_MItem_Hintergrund_WindowsEditor", "C_MItem_Hintergrund_persoenlichEditor"}},
        {"C_MItem_HintergrundPruefliste",
         {"C_MItem_Hintergrund_WindowsPruefliste", "C_MItem_Hintergrund_persoenlichPruefliste"}},
        {"C_MItem_Extras",
         {"C_MItem_AufFehlerUeberpruefen", "C_MItem_Sortieren", "-", "C_MItem_URL", "C_MItem_URLabfrage", "-",
          "C_MItem_Verstrichene", "C_MItem_Aktivieren", "-", "C_MItem_VetlondatumBerchnen",
          "C_MItem_BesondereKalendertage", "-", "C_MItem_Mindestgroesse", "C_MItem_Vetlonblockzeilenschutz",
          "C_MItem_VetloneingabeMenue", "-", "C_MItem_FerienAnfordern", "C_MItem_FerienImportieren"}},
        {"C_MItem_VetloneingabeMenue",
         {"C_MItem_VetlonblockauswahlStart", "C_MItem_Vetlondatum", "C_MItem_Vetlonbeschreibung"}},
        {"C_MItem_Hilfe", {"C_MItem_VetlonHilfe"}},
        {"C_PopupMenu_Editor",
         {"C_KMItem_Rueckgaengig", "-", "C_KMItem_Ausschneiden", "C_KMItem_Kopieren", "C_KMItem_Einfuegen", "-",
          "C_KMItem_neuerVetlon", "C_KMItem_VetlonAendern", "C_KMItem_ZeilenLoeschen", "C_KMItem_Leerzeile",
          "C_KMItem_VetlonKopieren", "C_KMItem_VetlonVerschieben", "-", "C_KMItem_Kalender",
          "C_KMItem_AufFehlerUeberpruefen", "C_KMItem_Sortieren", "C_KMItem_Verstrichene", "C_KMItem_Aktivieren", "-",
          "C_KMItem_Cursor"}},
        {"C_PopupMenu_Pruefliste",
         {"C_MItem_FehlerAnzeigen", "C_MItem_FehlerAendern", "C_MItem_PrueflisteVerlassen", "-", "C_KMItem_Kalender_PL",
          "C_KMItem_PrueflisteKopieren"}},
        {"C_TBa_Editor",
         {"C_TBu_neu", "C_TBu_aendern", "C_TBu_loeschen", "C_TBu_leerzeile", "C_TBu_VetlonKopieren",
          "C_TBu_verschieben", "-", "C_TBu_laden", "C_TBu_speichern", "C_TBu_drucken", "-", "C_TBu_rueckgaengig",
          "C_TBu_ausschneiden", "C_TBu_kopieren", "C_TBu_einfuegen", "C_TBu_suchen", "-", "C_TBu_ersetzen",
          "C_TBu_GeheZu", "-", "C_TBu_Schrift", "C_TBu_Hintergrundfarbe", "-", "C_TBu_Pruefliste", "C_TBu_sortieren",
          "C_TBu_URL", "C_TBu_BesondereKalendertage", "C_TBu_verstrichene", "-", "C_TBu_Hilfe"}},
    };
    return plan;
}

// Symbols of the tool buttons that other parts of the editor create without one.
QIcon fremdsymbol(const QString& name, const QStyle* stil)
{
    if (name == QLatin1String("C_TBu_suchen"))
        return stil->standardIcon(QStyle::SP_FileDialogContentsView);
    if (name == QLatin1String("C_TBu_ersetzen"))
        return buchstabensymbol(QStringLiteral("R"), kBlau);
    if (name == QLatin1String("C_TBu_sortieren"))
        return buchstabensymbol(QStringLiteral("S"), kBlau);
    if (name == QLatin1String("C_TBu_verstrichene"))
        return stil->standardIcon(QStyle::SP_TrashIcon);
    return {};
}

} // namespace

QAction* TC_FORM_Editor::knopf(const char* name, const QString& hinweis, const QIcon& symbol)
{
    auto* a = new QAction(symbol, hinweis, this);
    a->setObjectName(QLatin1String(name));
    a->setToolTip(hinweis);
    a->setStatusTip(hinweis);
    C_TBa_Editor->addAction(a);
    return a;
}

void TC_FORM_Editor::menuesAnlegen()
{
    // The lambda writes the new menu into the member through the reference.
    auto menue = [this](QMenu*& m, const char* name, const QString& text) {
        m = new QMenu(text, this);
        m->setObjectName(QLatin1String(name));
        // The menu's action gets the same name as the menu. This lets menuesOrdnen recognise a
        // planned submenu by its action's name, so it is not put in a second time.
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    // The top menus join the menu bar in this order. The submenus below are placed only through
    // the plan.
    for (auto [m, name, text] : std::initializer_list<std::tuple<QMenu**, const char*, QString>>{
             {&C_MItem_Datei, "C_MItem_Datei", QStringLiteral("D&atei")},
             {&C_MItem_Vetlon, "C_MItem_Vetlon", QStringLiteral("&Vetlon")},
             {&C_MItem_Bearbeiten, "C_MItem_Bearbeiten", QStringLiteral("&Bearbeiten")},
             {&C_MItem_Ansicht, "C_MItem_Ansicht", QStringLiteral("Ans&icht")},
             {&C_MItem_Suchen, "C_MItem_Suchen", QStringLiteral("S&uchen")},
             {&C_MItem_Format, "C_MItem_Format", QStringLiteral("F&ormat")},
             {&C_MItem_Extras, "C_MItem_Extras", QStringLiteral("Ext&ras")},
             {&C_MItem_Hilfe, "C_MItem_Hilfe", QStringLiteral("&Hilfe")}})
        menuBar()->addMenu(menue(*m, name, text));
    menue(C_MItem_Bildleistenmenue, "C_MItem_Bildleistenmenue", QStringLiteral("Bildleiste"));
    menue(C_MItem_HintergrundEditor, "C_MItem_HintergrundEditor", QStringLiteral("Hintergundfarbe E&ditor"));
    menue(C_MItem_HintergrundPruefliste, "C_MItem_HintergrundPruefliste", QStringLiteral("Hintergrundfarbe P&rüfliste"));
    menue(C_MItem_VetloneingabeMenue, "C_MItem_VetloneingabeMenue", QStringLiteral("Vetloneingabe beginnen mit"));

    // Items are placed by menuesOrdnen once every part of the editor has made its own.
    auto punkt = [this](const char* name, const QString& text, const QKeySequence& taste = {}) {
        return aktion(nullptr, name, text, taste);
    };
    // A check item with the state it starts in.
    auto haken = [this](const char* name, const QString& text, bool an) {
        QAction* a = aktion(nullptr, name, text);
        a->setCheckable(true);
        a->setChecked(an);
        return a;
    };
    // Text such as "Ctrl+N" is read as portable key text.
    auto taste = [](const char* t) { return QKeySequence(QLatin1String(t)); };

    C_MItem_Neu_erstellen = punkt("C_MItem_Neu_erstellen", QStringLiteral("&Neu erstellen"), taste("Ctrl+N"));
    C_MItem_letzte_Version_laden = punkt("C_MItem_letzte_Version_laden",
                                         QStringLiteral("Zuletzt gespeicherte Version &laden"), taste("Ctrl+L"));
    C_MItem_speichern = punkt("C_MItem_speichern", QStringLiteral("&Speichern"), taste("Ctrl+S"));
    C_MItem_Sicherungsdateiladen = punkt("C_MItem_Sicherungsdateiladen",
                                         QStringLiteral("autom. Sicherungsdatei wiederherstellen..."), taste("Ctrl+U"));
    C_MItem_SicherungErstellen =
        punkt("C_MItem_SicherungErstellen", QStringLiteral("Sicherung &erstellen..."), taste("Ctrl+E"));
    C_MItem_SicherungWiederherstellen =
        punkt("C_MItem_SicherungWiederherstellen", QStringLiteral("Sicherung &wiederherstellen..."), taste("Ctrl+W"));
    C_MItem_drucken = punkt("C_MItem_drucken", QStringLiteral("&Drucken..."), taste("Ctrl+P"));
    C_MItem_Ende = punkt("C_MItem_Ende", QStringLiteral("&Beenden"), taste("Ctrl+Q"));

    // Alt+1 to Alt+6 follow the order of the six commands on the text's entries.
    C_MItem_NeuerVetlon = punkt("C_MItem_NeuerVetlon", QStringLiteral("Neuen Vetlon eingeben..."), taste("Alt+1"));
    C_MItem_VetlonAendern =
        punkt("C_MItem_VetlonAendern", QStringLiteral("Aktuellen Vetlon ändern..."), taste("Alt+2"));
    C_MItem_VetlonLoeschen = punkt("C_MItem_VetlonLoeschen",
                                   QStringLiteral("Aktuellen Vetlon(block) bzw. akt. Zeile löschen..."), taste("Alt+3"));
    C_MItem_Leerzeile = punkt("C_MItem_Leerzeile", QStringLiteral("Leerzeile einfügen"), taste("Alt+4"));
    C_MItem_VetlonKopieren =
        punkt("C_MItem_VetlonKopieren", QStringLiteral("Aktuellen Vetlon kopieren..."), taste("Alt+5"));
    C_MItem_VetlonVerschieben =
        punkt("C_MItem_VetlonVerschieben", QStringLiteral("Aktuellen Vetlon verschieben..."), taste("Alt+6"));

    C_MItem_Rueckgaengig = punkt("C_MItem_Rueckgaengig", QStringLiteral("&Rückgängig"), taste("Ctrl+Z"));
    C_MItem_Ausschneiden = punkt("C_MItem_Ausschneiden", QStringLiteral("&Ausschneiden"), taste("Ctrl+X"));
    C_MItem_Kopieren = punkt("C_MItem_Kopieren", QStringLiteral("&Kopieren"), taste("Ctrl+C"));
    C_MItem_Einfuegen = punkt("C_MItem_Einfuegen", QStringLiteral("&Einfügen"), taste("Ctrl+V"));
    C_MItem_AllesMarkieren = punkt("C_MItem_AllesMarkieren", QStringLiteral("Alles &markieren"), taste("Ctrl+A"));

    // The bars and the picture start shown and stretched; the standard picture, the random picture
    // and the wide cursor start off.
    C_MItem_Schaltflaechenleiste = haken("C_MItem_Schaltflaechenleiste", QStringLiteral("&Schaltflächenleiste"), true);
    C_MItem_Symbolleiste = haken("C_MItem_Symbolleiste", QStringLiteral("S&ymbolleiste"), true);
    C_MItem_Bildleiste = haken("C_MItem_Bildleiste", QStringLiteral("&Bildleiste anzeigen"), true);
    C_MItem_Bild_strecken = haken("C_MItem_Bild_strecken", QStringLiteral("Bild strecken"), true);
    C_MItem_Bild_auswaehlen = punkt("C_MItem_Bild_auswaehlen", QStringLiteral("Bild auswählen..."));
    C_MItem_Standardbild = haken("C_MItem_Standardbild", QStringLiteral("Standardbild anzeigen"), false);
    C_MItem_Zufallsbild = haken("C_MItem_Zufallsbild", QStringLiteral("Zufallsbild"), false);
    C_MItem_Ordner_Zufallsbild =
        punkt("C_MItem_Ordner_Zufallsbild", QStringLiteral("Ordner mit Zufallsbildern auswählen..."));
    C_MItem_Bild_suchen = punkt("C_MItem_Bild_suchen", QStringLiteral("Im Internet nach einem Bild suchen..."));
    C_MItem_Cursor = haken("C_MItem_Cursor", QStringLiteral("&Breiter Cursor"), false);

    C_MItem_GeheZu = punkt("C_MItem_GeheZu", QStringLiteral("&Gehe zu..."), taste("Ctrl+G"));

    C_MItem_SchriftEditor = punkt("C_MItem_SchriftEditor", QStringLiteral("Schrift &Editor..."));
    // The two background items are separate checks, not a group, with the personal colour checked.
    C_MItem_Hintergrund_WindowsEditor =
        haken("C_MItem_Hintergrund_WindowsEditor", QStringLiteral("&Windows Standardfarbe"), false);
    C_MItem_Hintergrund_persoenlichEditor =
        haken("C_MItem_Hintergrund_persoenlichEditor", QStringLiteral("&Persönliche Farbe..."), true);
    C_MItem_VetlonWieEditor =
        punkt("C_MItem_VetlonWieEditor", QStringLiteral("Editoreinstellungen an &Vetlon übertragen"));

    C_MItem_URL = punkt("C_MItem_URL", QStringLiteral("&URL der aktuellen Zeile im Standardbrowser aufrufen"),
                        QKeySequence(Qt::Key_F5));
    C_MItem_URLabfrage = haken("C_MItem_URLabfrage", QStringLiteral("S&icherheitsabfrage vor URL-Aufruf"), true);
    C_MItem_BesondereKalendertage = punkt("C_MItem_BesondereKalendertage",
                                          QStringLiteral("&Besondere Kalendertage..."), QKeySequence(Qt::Key_F9));
    C_MItem_Mindestgroesse = haken("C_MItem_Mindestgroesse", QStringLiteral("Mindestgröße für Vetlon, etc."), true);
    C_MItem_Mindestgroesse->setToolTip(QStringLiteral(
        "Falls aktiviert, können Vetlon, Vetloneditor und Alarmfenster nur bis zur Mindestgröße verkleinert werden."));
    // The status bar shows the same text as the tool tip.
    C_MItem_Mindestgroesse->setStatusTip(C_MItem_Mindestgroesse->toolTip());
    C_MItem_Vetlonblockzeilenschutz = haken("C_MItem_Vetlonblockzeilenschutz",
                                            QStringLiteral("Vetlonblockzeilenschutz (Einleitungs- und Endezeile)"), true);
    C_MItem_VetlonblockauswahlStart =
        haken("C_MItem_VetlonblockauswahlStart", QStringLiteral("Vetlonblockauswahl"), false);
    C_MItem_Vetlondatum = haken("C_MItem_Vetlondatum", QStringLiteral("Vetlondatum"), true);
    C_MItem_Vetlonbeschreibung = haken("C_MItem_Vetlonbeschreibung", QStringLiteral("Vetlonbeschreibung"), false);
    // An action group is exclusive by default, so only one of the three start options can be
    // checked; the date option starts checked.
    auto* beginn = new QActionGroup(this);
    for (QAction* a : {C_MItem_VetlonblockauswahlStart, C_MItem_Vetlondatum, C_MItem_Vetlonbeschreibung})
        beginn->addAction(a);

    C_MItem_VetlonHilfe = punkt("C_MItem_VetlonHilfe", QStringLiteral("&Vetlon-Hilfe"), QKeySequence(Qt::Key_F1));
}

void TC_FORM_Editor::symbolleisteAnlegen()
{
    // The tool bar can be neither moved nor floated out of the window.
    C_TBa_Editor = addToolBar(QStringLiteral("Symbolleiste"));
    C_TBa_Editor->setObjectName(QStringLiteral("C_TBa_Editor"));
    C_TBa_Editor->setMovable(false);
    C_TBa_Editor->setFloatable(false);
    // The style supplies the standard icons; the other buttons get letter symbols.
    const QStyle* s = style();
    C_TBu_neu = knopf("C_TBu_neu", QStringLiteral("Neuer Vetlon"), buchstabensymbol(QStringLiteral("+"), kGruen));
    C_TBu_aendern = knopf("C_TBu_aendern", QStringLiteral("Aktuellen Vetlon ändern"),
                          buchstabensymbol(QStringLiteral("Ä"), kBlau));
    C_TBu_loeschen = knopf("C_TBu_loeschen", QStringLiteral("Aktuellen Vetlon(block) bzw. aktuelle Zeile löschen"),
                           buchstabensymbol(QStringLiteral("–"), kRot));
    C_TBu_leerzeile =
        knopf("C_TBu_leerzeile", QStringLiteral("Leerzeile einfügen"), buchstabensymbol(QStringLiteral("¶"), kBlau));
    C_TBu_VetlonKopieren = knopf("C_TBu_VetlonKopieren", QStringLiteral("Aktuellen Vetlon kopieren"),
                                 buchstabensymbol(QStringLiteral("K"), kBlau));
    C_TBu_verschieben = knopf("C_TBu_verschieben", QStringLiteral("Aktuellen Vetlon verschieben"),
                              buchstabensymbol(QStringLiteral("V"), kBlau));
    C_TBu_laden = knopf("C_TBu_laden", QStringLiteral("Zuletzt gespeicherte Version laden"),
                        s->standardIcon(QStyle::SP_BrowserReload));
    C_TBu_speichern = knopf("C_TBu_speichern", QStringLiteral("Speichern"), s->standardIcon(QStyle::SP_DialogSaveButton));
    C_TBu_drucken = knopf("C_TBu_drucken", QStringLiteral("Drucken"), buchstabensymbol(QStringLiteral("D"), kBlau));
    C_TBu_rueckgaengig =
        knopf("C_TBu_rueckgaengig", QStringLiteral("Rückgängig"), s->standardIcon(QStyle::SP_ArrowBack));
    C_TBu_ausschneiden =
        knopf("C_TBu_ausschneiden", QStringLiteral("Ausschneiden"), buchstabensymbol(QStringLiteral("X"), kBlau));
    C_TBu_kopieren = knopf("C_TBu_kopieren", QStringLiteral("Den markierten Text kopieren."),
                           buchstabensymbol(QStringLiteral("C"), kBlau));
    C_TBu_einfuegen =
        knopf("C_TBu_einfuegen", QStringLiteral("Einfügen"), buchstabensymbol(QStringLiteral("E"), kBlau));
    C_TBu_GeheZu =
        knopf("C_TBu_GeheZu", QStringLiteral("Gehe zu Zeile"), buchstabensymbol(QStringLiteral("G"), kBlau));
    C_TBu_Schrift = knopf("C_TBu_Schrift", QStringLiteral("Schriftart ändern"),
                          buchstabensymbol(QStringLiteral("A"), kBlau));
    C_TBu_Hintergrundfarbe = knopf("C_TBu_Hintergrundfarbe", QStringLiteral("Persönliche Hintergrundfarbe auswählen"),
                                   buchstabensymbol(QStringLiteral("F"), kOcker));
    C_TBu_Pruefliste = knopf("C_TBu_Pruefliste", QStringLiteral("Auf Fehler überprüfen (Prüfliste)"),
                             buchstabensymbol(QStringLiteral("P"), kRot));
    C_TBu_URL = knopf("C_TBu_URL", QStringLiteral("URL der aktuellen Zeile im Standardbrowser aufrufen"),
                      s->standardIcon(QStyle::SP_DriveNetIcon));
    C_TBu_BesondereKalendertage = knopf("C_TBu_BesondereKalendertage", QStringLiteral("Besondere Kalendertage"),
                                        buchstabensymbol(QStringLiteral("13"), kRot));
    C_TBu_Hilfe = knopf("C_TBu_Hilfe", QStringLiteral("Hilfe"), hilfesymbol());
}

void TC_FORM_Editor::popupsAnlegen()
{
    // Popups are filled either here or by menuesOrdnen, through the plan.
    auto popup = [this](QMenu*& m, const char* name) {
        m = new QMenu(this);
        m->setObjectName(QLatin1String(name));
    };
    popup(C_PopupMenu_Editor, "C_PopupMenu_Editor");
    popup(C_PopupMenu_Bildleiste, "C_PopupMenu_Bildleiste");
    popup(popupSymbolleiste, "popupSymbolleiste");
    popup(popupSchaltflaechenleiste, "popupSchaltflaechenleiste");

    // A popup item runs its menu twin, so both share one handler and one state.
    auto zwilling = [this](const char* name, const QString& text, QAction* twin) {
        // Popup items are made without a menu. The editor popup and the check-list popup get them
        // through the plan; the picture-bar popup is filled below.
        QAction* a = aktion(nullptr, name, text);
        // The popup item can be checked only if its twin can.
        a->setCheckable(twin->isCheckable());
        // The twin is the connection's context, so the connection ends when the twin is destroyed.
        connect(a, &QAction::triggered, twin, [a, twin] {
            // The item's own toggle is undone, and triggering the twin flips the twin's check. The
            // popup item shows the new state only where code copies it over, as popupZustaende
            // does for the cursor.
            if (a->isCheckable())
                a->setChecked(!a->isChecked());
            twin->trigger();
        });
        return a;
    };
    C_KMItem_Rueckgaengig = zwilling("C_KMItem_Rueckgaengig", QStringLiteral("&Rückgängig"), C_MItem_Rueckgaengig);
    C_KMItem_Ausschneiden = zwilling("C_KMItem_Ausschneiden", QStringLiteral("&Ausschneiden"), C_MItem_Ausschneiden);
    C_KMItem_Kopieren = zwilling("C_KMItem_Kopieren", QStringLiteral("&Kopieren"), C_MItem_Kopieren);
    C_KMItem_Einfuegen = zwilling("C_KMItem_Einfuegen", QStringLiteral("&Einfügen"), C_MItem_Einfuegen);
    C_KMItem_neuerVetlon = zwilling("C_KMItem_neuerVetlon", QStringLiteral("&neuer Vetlon..."), C_MItem_NeuerVetlon);
    C_KMItem_VetlonAendern =
        zwilling("C_KMItem_VetlonAendern", QStringLiteral("Vetlon ä&ndern..."), C_MItem_VetlonAendern);
    C_KMItem_ZeilenLoeschen =
        zwilling("C_KMItem_ZeilenLoeschen", QStringLiteral("Zeile(n) &löschen..."), C_MItem_VetlonLoeschen);
    C_KMItem_Leerzeile = zwilling("C_KMItem_Leerzeile", QStringLiteral("Leerzeile ein&fügen"), C_MItem_Leerzeile);
    C_KMItem_VetlonKopieren =
        zwilling("C_KMItem_VetlonKopieren", QStringLiteral("Vetlon k&opieren..."), C_MItem_VetlonKopieren);
    C_KMItem_VetlonVerschieben =
        zwilling("C_KMItem_VetlonVerschieben", QStringLiteral("Vetlon &verschieben..."), C_MItem_VetlonVerschieben);
    // This item is made without a twin; popupZustaende copies its enabled state from
    // C_MItem_AufFehlerUeberpruefen.
    C_KMItem_AufFehlerUeberpruefen =
        aktion(nullptr, "C_KMItem_AufFehlerUeberpruefen", QStringLiteral("Auf &Fehler überprüfen (Prüfliste)"));
    C_KMItem_Cursor = zwilling("C_KMItem_Cursor", QStringLiteral("&Breiter Cursor"), C_MItem_Cursor);
    C_KMItem_PrueflisteKopieren = aktion(nullptr, "C_KMItem_PrueflisteKopieren", QStringLiteral("P&rüfliste kopieren"));
    // Copying the check list runs the same handler as the Copy command.
    connect(C_KMItem_PrueflisteKopieren, &QAction::triggered, this, &TC_FORM_Editor::C_MItem_KopierenClick);

    C_KMItem_AusblendenBildleiste =
        zwilling("C_KMItem_AusblendenBildleiste", QStringLiteral("Bildleiste ausblenden"), C_MItem_Bildleiste);
    // Made uncheckable after the fact, the item skips the flip in the lambda and simply triggers
    // C_MItem_Bildleiste, which toggles that check.
    C_KMItem_AusblendenBildleiste->setCheckable(false);
    C_KMItem_Bild_strecken = zwilling("C_KMItem_Bild_strecken", QStringLiteral("Bild strecken"), C_MItem_Bild_strecken);
    C_KMItem_Bild_auswaehlen =
        zwilling("C_KMItem_Bild_auswaehlen", QStringLiteral("Bild auswählen..."), C_MItem_Bild_auswaehlen);
    C_KMItem_Standardbild =
        zwilling("C_KMItem_Standardbild", QStringLiteral("Standardbild anzeigen"), C_MItem_Standardbild);
    C_KMItem_Zufallsbild = zwilling("C_KMItem_Zufallsbild", QStringLiteral("Zufallsbild anzeigen"), C_MItem_Zufallsbild);
    C_KMItem_Ordner_Zufallsbild = zwilling("C_KMItem_Ordner_Zufallsbild",
                                           QStringLiteral("Ordner mit Zufallsbildern auswählen..."),
                                           C_MItem_Ordner_Zufallsbild);
    C_KMItem_Bild_suchen =
        zwilling("C_KMItem_Bild_suchen", QStringLiteral("Im Internet nach einem Bild suchen..."), C_MItem_Bild_suchen);
    // This popup is filled here directly; it is not in the plan, so menuesOrdnen leaves it as it
    // is.
    C_PopupMenu_Bildleiste->addActions({C_KMItem_AusblendenBildleiste, C_KMItem_Bild_strecken});
    C_PopupMenu_Bildleiste->addSeparator();
    C_PopupMenu_Bildleiste->addActions({C_KMItem_Bild_auswaehlen, C_KMItem_Standardbild, C_KMItem_Zufallsbild,
                                        C_KMItem_Ordner_Zufallsbild});
    C_PopupMenu_Bildleiste->addSeparator();
    C_PopupMenu_Bildleiste->addAction(C_KMItem_Bild_suchen);

    // The popups of the button bar and the tool bar each hold only their hide command.
    C_KMItem_Ausblenden = aktion(popupSchaltflaechenleiste, "C_KMItem_Ausblenden",
                                 QStringLiteral("Schaltflächenleiste ausblenden."));
    C_KMItem_ausblendenSBL =
        aktion(popupSymbolleiste, "C_KMItem_ausblendenSBL", QStringLiteral("Symbolleiste ausblenden."));
}

void TC_FORM_Editor::menuesOrdnen()
{
    // A menu is looked up first, because a menu and its action share one name; for a menu, its
    // action is what gets placed.
    auto finden = [this](const QString& name) -> QAction* {
        if (auto* m = findChild<QMenu*>(name))
            return m->menuAction();
        return findChild<QAction*>(name);
    };
    // A command the plan places somewhere keeps no other place it was put into meanwhile.
    std::set<QString> geplant;
    // Names collected from every plan. An action planned for another holder is dropped here and
    // placed only there.
    for (const Plan& p : menueplan())
        for (const char* name : p.namen)
            geplant.insert(QLatin1String(name));
    for (const Plan& p : menueplan()) {
        QWidget* halter = findChild<QWidget*>(QLatin1String(p.halter));
        if (!halter)
            continue;
        // The holder is emptied, but what it held is remembered for the leftover pass.
        const QList<QAction*> bisher = halter->actions();
        for (QAction* a : bisher)
            halter->removeAction(a);
        QList<QAction*> gezeigt;
        bool trennerFaellig = false;
        auto zeigen = [&](QAction* a) {
            // A separator goes in only if one is pending and something is already shown. This
            // means none at the start, a run of "-" makes one, and a "-" at the end makes none.
            // For example, "-", missing, "-", "-", "B", "-" shows only B.
            if (trennerFaellig && !gezeigt.isEmpty()) {
                QAction* t = new QAction(halter);
                t->setSeparator(true);
                halter->addAction(t);
            }
            trennerFaellig = false;
            halter->addAction(a);
            gezeigt << a;
        };
        auto* leiste = qobject_cast<QToolBar*>(halter);
        for (const char* name : p.namen) {
            // The name "-" marks a pending separator and is not a command.
            if (name[0] == '-' && name[1] == 0) {
                trennerFaellig = true;
                continue;
            }
            // A name with no command in this window is left out.
            if (QAction* a = finden(QLatin1String(name))) {
                // Buttons that other parts of the editor made without an icon get one from
                // fremdsymbol.
                if (leiste && a->icon().isNull())
                    a->setIcon(fremdsymbol(a->objectName(), style()));
                zeigen(a);
            }
        }
        // Old separators are dropped. Each unplanned action the holder had gets its own separator
        // and goes after the planned entries.
        for (QAction* a : bisher)
            if (!a->isSeparator() && !gezeigt.contains(a) && !geplant.count(a->objectName())) {
                trennerFaellig = true;
                zeigen(a);
            }
        // Each tool button widget gets its action's name, so a button can be found with findChild
        // under that name.
        if (leiste)
            for (QAction* a : gezeigt)
                if (QWidget* w = leiste->widgetForAction(a))
                    w->setObjectName(a->objectName());
    }
}

void TC_FORM_Editor::popupZustaende()
{
    const QTextCursor c = C_RE_Vetlon->textCursor();
    // Undo follows the document's undo stack.
    C_KMItem_Rueckgaengig->setEnabled(C_RE_Vetlon->document()->isUndoAvailable());
    // Cut needs a selection, a loaded file and writable text, while copy only needs a selection.
    C_KMItem_Ausschneiden->setEnabled(c.hasSelection() && V_BL_EditorDateiGeladen && !schreibgeschuetzt());
    C_KMItem_Kopieren->setEnabled(c.hasSelection());
    // Paste also needs a loaded file, on top of whatever enables the menu command.
    C_KMItem_Einfuegen->setEnabled(V_BL_EditorDateiGeladen && C_MItem_Einfuegen->isEnabled());
    C_KMItem_neuerVetlon->setEnabled(C_PSBT_neu->isEnabled());
    C_KMItem_VetlonAendern->setEnabled(C_PSBT_aendern->isEnabled());
    C_KMItem_ZeilenLoeschen->setEnabled(C_PSBT_loeschen->isEnabled());
    C_KMItem_Leerzeile->setEnabled(C_PSBT_leerzeile->isEnabled());
    // Copying and moving an entry are enabled just when changing it is.
    C_KMItem_VetlonKopieren->setEnabled(C_PSBT_aendern->isEnabled());
    C_KMItem_VetlonVerschieben->setEnabled(C_PSBT_aendern->isEnabled());
    // zwilling leaves the popup's own check alone, so the cursor check is copied from the menu
    // item here.
    C_KMItem_Cursor->setChecked(C_MItem_Cursor->isChecked());
    // Popup and menu items are paired by the suffix of their names. If either one is missing, the
    // pair is skipped.
    for (const char* paar : {"AufFehlerUeberpruefen", "Sortieren", "Verstrichene", "Aktivieren"}) {
        QAction* km = findChild<QAction*>(QStringLiteral("C_KMItem_") + QLatin1String(paar));
        QAction* m = findChild<QAction*>(QStringLiteral("C_MItem_") + QLatin1String(paar));
        if (km && m)
            km->setEnabled(m->isEnabled());
    }
}

} // namespace vetlon
