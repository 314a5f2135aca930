/*
 * Drives the editor window through its main window with GoogleTest and Qt Test. Each test builds a
 * main window with neuesFenster, opens the editor through C_MItem_bearbeiten, triggers its menu
 * items, tool buttons and push buttons, and checks widgets, written files and the raw settings
 * file. Dialogs and message boxes are answered in advance: modalBeantworten, imNaechstenDialog and
 * editordialogeBeantworten install handlers, meldungen.antworten queues the answers, and
 * meldungen.texte() returns the texts shown. Printing and URL calls are captured through
 * desktop.pdfDatei and desktop.geoeffnet. abschnitt and ohneRahmen cut one section out of the
 * settings file, so a test can compare it before and after a session.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBlock>
#include <QToolBar>

#include "editing/editor.h"
#include "evaluation/tabellen.h"
#include "dialogs/dialograhmen.h"
#include "mainwindow/extras.h"
#include "mainwindow/kalendertage.h"
#include "platform/gui/schriften.h"
#include "support/eingabedialog.h"
#include "support/fenstertest.h"
#include "support/modal.h"
#include "support/pdftext.h"
#include "support/fensterpruefung.h"

namespace vetlon {
namespace {

// Every command of the editor window: where it stands, its caption (for tool buttons the hint)
// and its shortcut.
struct Befehl {
    // Object name the action or menu is looked up by with findChild.
    const char* name;
    // Object name of the widget whose actions() must contain the command: a menu, a popup or the
    // tool bar.
    const char* halter;
    // Expected caption as UTF-8, ampersand mnemonics included; for names starting with C_TBu_ the
    // tool tip is compared instead.
    const char* text;
    // Expected shortcut in QKeySequence text form; an empty string gives an empty sequence, so the
    // command must have no shortcut at all.
    const char* taste;
};

// Submenus are listed as commands too, with their own names, and they also serve as holders of the
// entries below them, e.g. C_MItem_Bildleistenmenue under C_MItem_Ansicht and as holder of
// C_MItem_Bildleiste. Only two tool buttons are listed; the tool bar's full order is checked
// against kSymbolleiste.
const Befehl kBefehle[] = {
    {"C_MItem_Neu_erstellen", "C_MItem_Datei", "&Neu erstellen", "Ctrl+N"},
    {"C_MItem_letzte_Version_laden", "C_MItem_Datei", "Zuletzt gespeicherte Version &laden", "Ctrl+L"},
    {"C_MItem_speichern", "C_MItem_Datei", "&Speichern", "Ctrl+S"},
    {"C_MItem_Sicherungsdateiladen", "C_MItem_Datei", "autom. Sicherungsdatei wiederherstellen...", "Ctrl+U"},
    {"C_MItem_SicherungErstellen", "C_MItem_Datei", "Sicherung &erstellen...", "Ctrl+E"},
    {"C_MItem_SicherungWiederherstellen", "C_MItem_Datei", "Sicherung &wiederherstellen...", "Ctrl+W"},
    {"C_MItem_drucken", "C_MItem_Datei", "&Drucken...", "Ctrl+P"},
    {"C_MItem_Ende", "C_MItem_Datei", "&Beenden", "Ctrl+Q"},
    {"C_MItem_NeuerVetlon", "C_MItem_Vetlon", "Neuen Vetlon eingeben...", "Alt+1"},
    {"C_MItem_VetlonAendern", "C_MItem_Vetlon", "Aktuellen Vetlon ändern...", "Alt+2"},
    {"C_MItem_VetlonLoeschen", "C_MItem_Vetlon", "Aktuellen Vetlon(block) bzw. akt. Zeile löschen...", "Alt+3"},
    {"C_MItem_Leerzeile", "C_MItem_Vetlon", "Leerzeile einfügen", "Alt+4"},
    {"C_MItem_VetlonKopieren", "C_MItem_Vetlon", "Aktuellen Vetlon kopieren...", "Alt+5"},
    {"C_MItem_VetlonVerschieben", "C_MItem_Vetlon", "Aktuellen Vetlon verschieben...", "Alt+6"},
    {"C_MItem_Rueckgaengig", "C_MItem_Bearbeiten", "&Rückgängig", "Ctrl+Z"},
    {"C_MItem_Ausschneiden", "C_MItem_Bearbeiten", "&Ausschneiden", "Ctrl+X"},
    {"C_MItem_Kopieren", "C_MItem_Bearbeiten", "&Kopieren", "Ctrl+C"},
    {"C_MItem_Einfuegen", "C_MItem_Bearbeiten", "&Einfügen", "Ctrl+V"},
    {"C_MItem_AllesMarkieren", "C_MItem_Bearbeiten", "Alles &markieren", "Ctrl+A"},
    {"C_MItem_Schaltflaechenleiste", "C_MItem_Ansicht", "&Schaltflächenleiste", ""},
    {"C_MItem_Symbolleiste", "C_MItem_Ansicht", "S&ymbolleiste", ""},
    {"C_MItem_Bildleistenmenue", "C_MItem_Ansicht", "Bildleiste", ""},
    {"C_MItem_Cursor", "C_MItem_Ansicht", "&Breiter Cursor", ""},
    {"C_MItem_Bildleiste", "C_MItem_Bildleistenmenue", "&Bildleiste anzeigen", ""},
    {"C_MItem_Bild_strecken", "C_MItem_Bildleistenmenue", "Bild strecken", ""},
    {"C_MItem_Bild_auswaehlen", "C_MItem_Bildleistenmenue", "Bild auswählen...", ""},
    {"C_MItem_Standardbild", "C_MItem_Bildleistenmenue", "Standardbild anzeigen", ""},
    {"C_MItem_Zufallsbild", "C_MItem_Bildleistenmenue", "Zufallsbild", ""},
    {"C_MItem_Ordner_Zufallsbild", "C_MItem_Bildleistenmenue", "Ordner mit Zufallsbildern auswählen...", ""},
    {"C_MItem_Bild_suchen", "C_MItem_Bildleistenmenue", "Im Internet nach einem Bild suchen...", ""},
    {"C_MItem_SuchenNach", "C_MItem_Suchen", "&Suchen...", "Ctrl+F"},
    {"C_MItem_NaechstesSuchen", "C_MItem_Suchen", "&Weitersuchen", "F3"},
    {"C_MItem_Ersetzen", "C_MItem_Suchen", "&Ersetzen...", "Ctrl+H"},
    {"C_MItem_GeheZu", "C_MItem_Suchen", "&Gehe zu...", "Ctrl+G"},
    {"C_MItem_SchriftEditor", "C_MItem_Format", "Schrift &Editor...", ""},
    {"C_MItem_SchriftPruefliste", "C_MItem_Format", "Schrift &Prüfliste...", ""},
    {"C_MItem_HintergrundEditor", "C_MItem_Format", "Hintergundfarbe E&ditor", ""},
    {"C_MItem_HintergrundPruefliste", "C_MItem_Format", "Hintergrundfarbe P&rüfliste", ""},
    {"C_MItem_VetlonWieEditor", "C_MItem_Format", "Editoreinstellungen an &Vetlon übertragen", ""},
    {"C_MItem_Hintergrund_WindowsEditor", "C_MItem_HintergrundEditor", "&Windows Standardfarbe", ""},
    {"C_MItem_Hintergrund_persoenlichEditor", "C_MItem_HintergrundEditor", "&Persönliche Farbe...", ""},
    {"C_MItem_Hintergrund_WindowsPruefliste", "C_MItem_HintergrundPruefliste", "&Windows Standardfarbe", ""},
    {"C_MItem_Hintergrund_persoenlichPruefliste", "C_MItem_HintergrundPruefliste", "&Persönliche Farbe...", ""},
    {"C_MItem_AufFehlerUeberpruefen", "C_MItem_Extras", "&Auf Fehler überprüfen (Prüfliste)", "F2"},
    {"C_MItem_Sortieren", "C_MItem_Extras", "&Sortieren", "F4"},
    {"C_MItem_URL", "C_MItem_Extras", "&URL der aktuellen Zeile im Standardbrowser aufrufen", "F5"},
    {"C_MItem_URLabfrage", "C_MItem_Extras", "S&icherheitsabfrage vor URL-Aufruf", ""},
    {"C_MItem_Verstrichene", "C_MItem_Extras", "&Verstrichene Vetlone löschen", "F6"},
    {"C_MItem_Aktivieren", "C_MItem_Extras", "&Deaktivierte Vetlone aktivieren", "F7"},
    {"C_MItem_BesondereKalendertage", "C_MItem_Extras", "&Besondere Kalendertage...", "F9"},
    {"C_MItem_Mindestgroesse", "C_MItem_Extras", "Mindestgröße für Vetlon, etc.", ""},
    {"C_MItem_Vetlonblockzeilenschutz", "C_MItem_Extras", "Vetlonblockzeilenschutz (Einleitungs- und Endezeile)", ""},
    {"C_MItem_VetloneingabeMenue", "C_MItem_Extras", "Vetloneingabe beginnen mit", ""},
    {"C_MItem_VetlonblockauswahlStart", "C_MItem_VetloneingabeMenue", "Vetlonblockauswahl", ""},
    {"C_MItem_Vetlondatum", "C_MItem_VetloneingabeMenue", "Vetlondatum", ""},
    {"C_MItem_Vetlonbeschreibung", "C_MItem_VetloneingabeMenue", "Vetlonbeschreibung", ""},
    {"C_MItem_VetlonHilfe", "C_MItem_Hilfe", "&Vetlon-Hilfe", "F1"},
    {"C_KMItem_Rueckgaengig", "C_PopupMenu_Editor", "&Rückgängig", ""},
    {"C_KMItem_Ausschneiden", "C_PopupMenu_Editor", "&Ausschneiden", ""},
    {"C_KMItem_Kopieren", "C_PopupMenu_Editor", "&Kopieren", ""},
    {"C_KMItem_Einfuegen", "C_PopupMenu_Editor", "&Einfügen", ""},
    {"C_KMItem_neuerVetlon", "C_PopupMenu_Editor", "&neuer Vetlon...", ""},
    {"C_KMItem_VetlonAendern", "C_PopupMenu_Editor", "Vetlon ä&ndern...", ""},
    {"C_KMItem_ZeilenLoeschen", "C_PopupMenu_Editor", "Zeile(n) &löschen...", ""},
    {"C_KMItem_Leerzeile", "C_PopupMenu_Editor", "Leerzeile ein&fügen", ""},
    {"C_KMItem_VetlonKopieren", "C_PopupMenu_Editor", "Vetlon k&opieren...", ""},
    {"C_KMItem_VetlonVerschieben", "C_PopupMenu_Editor", "Vetlon &verschieben...", ""},
    {"C_KMItem_AufFehlerUeberpruefen", "C_PopupMenu_Editor", "Auf &Fehler überprüfen (Prüfliste)", ""},
    {"C_KMItem_Sortieren", "C_PopupMenu_Editor", "Sortieren", ""},
    {"C_KMItem_Verstrichene", "C_PopupMenu_Editor", "Verstrichene Vetlone löschen", ""},
    {"C_KMItem_Aktivieren", "C_PopupMenu_Editor", "Deaktivierte Vetlone aktivieren", ""},
    {"C_KMItem_Cursor", "C_PopupMenu_Editor", "&Breiter Cursor", ""},
    {"C_MItem_FehlerAnzeigen", "C_PopupMenu_Pruefliste", "&Fehler im Editor anzeigen", ""},
    {"C_MItem_FehlerAendern", "C_PopupMenu_Pruefliste", "F&ehler im Editor anzeigen und zum Ändern öffnen", ""},
    {"C_MItem_PrueflisteVerlassen", "C_PopupMenu_Pruefliste",
     "&Prüfliste verlassen und zum Dateianfang der Vetlondatei springen", ""},
    {"C_KMItem_PrueflisteKopieren", "C_PopupMenu_Pruefliste", "P&rüfliste kopieren", ""},
    {"C_KMItem_AusblendenBildleiste", "C_PopupMenu_Bildleiste", "Bildleiste ausblenden", ""},
    {"C_KMItem_Bild_strecken", "C_PopupMenu_Bildleiste", "Bild strecken", ""},
    {"C_KMItem_Bild_auswaehlen", "C_PopupMenu_Bildleiste", "Bild auswählen...", ""},
    {"C_KMItem_Standardbild", "C_PopupMenu_Bildleiste", "Standardbild anzeigen", ""},
    {"C_KMItem_Zufallsbild", "C_PopupMenu_Bildleiste", "Zufallsbild anzeigen", ""},
    {"C_KMItem_Ordner_Zufallsbild", "C_PopupMenu_Bildleiste", "Ordner mit Zufallsbildern auswählen...", ""},
    {"C_KMItem_Bild_suchen", "C_PopupMenu_Bildleiste", "Im Internet nach einem Bild suchen...", ""},
    {"C_KMItem_Ausblenden", "popupSchaltflaechenleiste", "Schaltflächenleiste ausblenden.", ""},
    {"C_KMItem_ausblendenSBL", "popupSymbolleiste", "Symbolleiste ausblenden.", ""},
    // tool buttons: the hint
    {"C_TBu_neu", "C_TBa_Editor", "Neuer Vetlon", ""},
    {"C_TBu_kopieren", "C_TBa_Editor", "Den markierten Text kopieren.", ""},
};

// The tool bar's buttons in order, separators as "-".
const QStringList kSymbolleiste = {
    "C_TBu_neu", "C_TBu_aendern", "C_TBu_loeschen", "C_TBu_leerzeile", "C_TBu_VetlonKopieren", "C_TBu_verschieben", "-",
    "C_TBu_laden", "C_TBu_speichern", "C_TBu_drucken", "-", "C_TBu_rueckgaengig", "C_TBu_ausschneiden",
    "C_TBu_kopieren", "C_TBu_einfuegen", "C_TBu_suchen", "-", "C_TBu_ersetzen", "C_TBu_GeheZu", "-", "C_TBu_Schrift",
    "C_TBu_Hintergrundfarbe", "-", "C_TBu_Pruefliste", "C_TBu_sortieren", "C_TBu_URL", "C_TBu_BesondereKalendertage",
    "C_TBu_verstrichene", "-", "C_TBu_Hilfe"};

// The keys of one section of the settings file, in file order.
QStringList abschnitt(const QByteArray& ini, const QString& name)
{
    // Keys in the order they appear; a section given twice contributes the lines of both.
    QStringList zeilen;
    bool drin = false;
    // Splitting on '\n' leaves the '\r' of CRLF files at each line end, and trimmed() removes it
    // along with other surrounding blanks.
    for (const QByteArray& z : ini.split('\n')) {
        // Lines before the first header belong to no section and are skipped, because drin starts
        // out false.
        const QString t = QString::fromUtf8(z).trimmed();
        // Every header line decides anew, so a following section ends the collection. Example:
        // "[A]\r\nx=1\r\n\r\n[B]\r\ny=2" with name "A" gives {"x=1"}; the blank line is dropped
        // and "y=2" falls under [B].
        if (t.startsWith(u'['))
            drin = t == u'[' + name + u']';
        else if (drin && !t.isEmpty())
            zeilen << t;
    }
    // Empty when the section is missing or has no keys.
    return zeilen;
}

// Without the window bounds, which every closing writes anew.
QStringList ohneRahmen(QStringList zeilen)
{
    // Matching is by prefix, so "Top=" drops only the key Top, while "WindowState" drops every key
    // that begins with it.
    zeilen.removeIf([](const QString& z) {
        return z.startsWith(QLatin1String("Top=")) || z.startsWith(QLatin1String("Left=")) ||
               z.startsWith(QLatin1String("Width=")) || z.startsWith(QLatin1String("Height=")) ||
               z.startsWith(QLatin1String("WindowState"));
    });
    return zeilen;
}

// Fixture shared by all editor tests; neuesFenster, ini(), ordner, meldungen and desktop come from
// FensterTest.
class EditorFenster : public FensterTest {
protected:
    // Runs after each test, even a failing one, so no modal window stays visible into the next
    // test.
    void TearDown() override
    {
        // Only top-level widgets that are both modal and visible get closed; hidden ones are left
        // alone.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isModal() && w->isVisible())
                w->close();
    }
    // The editor as the user opens it from the main window.
    TC_FORM_Editor* oeffnen(TC_FORM_Haupt& h)
    {
        // A missing file is written as the standard file first.
        if (!h.engine().V_BL_DateiGeladen)
            h.engine().F_DateiLaden();
        // The editor is reached the way a user reaches it: through the main window's menu action.
        // The pointer is then read back from the main window; callers check it with ASSERT_TRUE
        // before use.
        h.C_MItem_bearbeiten->trigger();
        return h.vetloneditor;
    }
    // Tests call this before reading the settings file, because the closing writes it (see
    // ohneRahmen).
    static void schliessen(TC_FORM_Editor* e)
    {
        // close() alone does not free a widget; anything scheduled with deleteLater waits in the
        // event queue.
        e->close();
        // Flushes pending deferred deletions, so such objects are gone before the test goes on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Tests call this before neuesFenster, so the new window starts from this text.
    void iniSchreiben(const QString& text)
    {
        // The settings file lives in the test's own folder, next to vetlon.dat.
        QFile f(ordner.filePath(QStringLiteral("vetlon.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Every '\n' becomes "\r\n" and the text is stored as UTF-8, so a test can write plain C
        // line breaks and still get CRLF lines in the file.
        f.write(QString(text).replace(u'\n', QStringLiteral("\r\n")).toUtf8());
    }
    // Places the caret at the start of the first line whose whole text equals zeile.
    static void caretAuf(TC_FORM_Editor* e, const QString& zeile)
    {
        // indexOf needs an exact match of the entire line, so a partial text gives -1.
        const int i = int(e->zeilen().indexOf(zeile));
        // A failed ASSERT in a void helper returns only from the helper; the calling test is
        // marked failed but keeps running.
        ASSERT_GE(i, 0) << qPrintable(zeile);
        // Block number i is line i counted from zero, matching the index into zeilen().
        e->C_RE_Vetlon->setTextCursor(QTextCursor(e->C_RE_Vetlon->document()->findBlockByNumber(i)));
        // The editor is told of the new caret position explicitly, since setTextCursor here is not
        // a user action.
        e->P_CursorPos(true);
    }
    // A line inserted into the one-time block as the user would type it.
    static void zeileEinfuegen(TC_FORM_Editor* e, const QString& zeile)
    {
        // The blank line is made at the header line of the one-time block, so each inserted line
        // lands inside that block.
        caretAuf(e, V_ST_Blocksyntax[BlockEinmalig]);
        // Pressing the blank-line button first gives the pasted text a fresh line of its own.
        e->C_PSBT_leerzeileClick(e->C_PSBT_leerzeile);
        // The line goes in through the editor's paste path, as a user paste would.
        e->P_PasteFromClipboard(zeile, {});
    }
};

// Walks every command in kBefehle and checks its caption, its shortcut and its holder, then the
// tool bar order, the four push buttons and the named panels.
TEST_F(EditorFenster, JederBefehlMitNamenTextUndTasteAnSeinemPlatz)
{
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Vetloneditor"));

    QStringList menues;
    // Top-level menus in menu bar order; the list must match exactly, so a menu added or moved
    // fails here.
    for (QAction* a : e->menuBar()->actions())
        menues << a->text();
    EXPECT_EQ(menues, QStringList({"D&atei", "&Vetlon", "&Bearbeiten", "Ans&icht", "S&uchen", "F&ormat", "Ext&ras",
                                   "&Hilfe"}));

    // SCOPED_TRACE tags each failure with the command's name.
    for (const Befehl& b : kBefehle) {
        SCOPED_TRACE(b.name);
        // Menus are QMenu objects whose action comes from menuAction(). When a QMenu carries the
        // name, its action replaces any QAction found.
        QAction* a = e->findChild<QAction*>(QLatin1String(b.name));
        if (auto* m = e->findChild<QMenu*>(QLatin1String(b.name)))
            a = m->menuAction();
        ASSERT_NE(a, nullptr);
        const QString name = QLatin1String(b.name);
        // Tool buttons show their hint, not their caption, so for C_TBu_ names the tool tip is
        // compared.
        EXPECT_EQ(name.startsWith(QLatin1String("C_TBu_")) ? a->toolTip() : a->text(), QString::fromUtf8(b.text));
        // Comparing QKeySequence objects rather than strings avoids differences in how a shortcut
        // is written.
        EXPECT_EQ(a->shortcut(), QKeySequence(QLatin1String(b.taste)));
        QWidget* halter = e->findChild<QWidget*>(QLatin1String(b.halter));
        ASSERT_NE(halter, nullptr);
        // The very same action object must sit in the holder; a copy with equal text would fail.
        EXPECT_TRUE(halter->actions().contains(a));
    }
    // Only this command's tool tip is pinned; the table does not cover tool tips of menu items.
    EXPECT_EQ(e->C_MItem_Mindestgroesse->toolTip(),
              QStringLiteral("Falls aktiviert, können Vetlon, Vetloneditor und Alarmfenster nur bis zur Mindestgröße "
                             "verkleinert werden."));

    QStringList leiste;
    // Separators are written as "-" so the list can be compared directly with kSymbolleiste.
    for (QAction* a : e->C_TBa_Editor->actions())
        leiste << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(leiste, kSymbolleiste);
    // Every real tool button needs an icon and a tool tip.
    for (QAction* a : e->C_TBa_Editor->actions())
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->icon().isNull()) << qPrintable(a->objectName());
            EXPECT_FALSE(a->toolTip().isEmpty()) << qPrintable(a->objectName());
        }

    // The captions end in &1 to &4, the mnemonic digits of the buttons.
    const std::pair<QPushButton*, QString> knoepfe[] = {{e->C_PSBT_neu, "neuer Vetlon... &1"},
                                                        {e->C_PSBT_aendern, "Vetlon ändern... &2"},
                                                        {e->C_PSBT_loeschen, "Zeile(n) löschen  &3"},
                                                        {e->C_PSBT_leerzeile, "Leerzeile einfügen &4"}};
    for (const auto& [k, text] : knoepfe) {
        EXPECT_EQ(k->text(), text);
        EXPECT_EQ(k->parentWidget(), e->C_GRBX_PSBT);
        // Alt+1 .. Alt+4 belong to the menu items; a second owner would silence the key.
        EXPECT_TRUE(k->shortcut().isEmpty());
    }
    // Each main panel must exist as a widget under the editor with exactly this object name.
    for (const char* name : {"C_Bild_Bildleiste", "C_GRBX_PSBT", "C_TBa_Editor", "C_SBAR_Editor", "C_TC_Vetlonblock",
                             "C_RE_Vetlon", "C_LSBX_Fehler"})
        EXPECT_NE(e->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    schliessen(e);
}

// Checks the pure layout function with fixed sizes, without a window, so every rectangle can be
// written as numbers.
TEST_F(EditorFenster, LayoutDerFlaeche)
{
    // Four push buttons in a 617-pixel bar: 144 wide at 8, 160, 312 and 464.
    EditorLayout l = editorLayout(QSize(617, 600), 100, 41, 20, false, {}, 0, 4);
    // A count other than four would index out of range in the loop, so it is asserted first.
    ASSERT_EQ(l.knoepfe.size(), 4);
    // The step is 152 = 144 width + 8 gap: x = 8, 160, 312, 464; all buttons sit at y 10 and are
    // 25 high.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(l.knoepfe[i], QRect(8 + 152 * i, 10, 144, 25));
    EXPECT_EQ(l.bild, QRect(0, 0, 617, 100));
    // The tabs take what is left between the picture bar and the status bar: 600 - 20 - 41 - 100 =
    // 439 high, starting at y 100.
    EXPECT_EQ(l.reiter, QRect(0, 100, 617, 600 - 20 - 41 - 100));
    // Status bar directly above the bottom bar: 600 - 41 - 20 = 539.
    EXPECT_EQ(l.status, QRect(0, 539, 617, 20));
    // The bottom bar of height 41 ends at the window's bottom edge: 559 + 41 = 600.
    EXPECT_EQ(l.leiste, QRect(0, 559, 617, 41));

    // Every bar off and no calendar: the tabs fill everything above the status bar.
    l = editorLayout(QSize(500, 400), 0, 0, 20, false, {}, 0, 4);
    // With picture bar and bottom bar at 0: 400 - 20 = 380, starting at the top.
    EXPECT_EQ(l.reiter, QRect(0, 0, 500, 380));

    // The calendar: the feast-day list 208 wide at the right, the calendar centred over it.
    l = editorLayout(QSize(617, 600), 100, 41, 20, true, QSize(180, 150), 16, 4);
    // The tabs give up the list's 208 pixels: 617 - 208 = 409.
    EXPECT_EQ(l.reiter, QRect(0, 100, 409, 439));
    // Centred in the 208-wide column: (208 - 180) / 2 = 14; y 102 is two pixels below the 100-high
    // picture bar.
    EXPECT_EQ(l.kalender, QRect(409 + 14, 102, 180, 150));
    // The year row of height 16 follows the calendar: 102 + 150 = 252.
    EXPECT_EQ(l.jahr, QRect(409, 252, 208, 16));
    // The list starts under the year row at 252 + 16 = 268 and reaches the status bar at 539, so
    // it is 271 high.
    EXPECT_EQ(l.feiertage, QRect(409, 268, 208, 539 - 268));

    // A calendar wider than the list widens the column rather than being cut off.
    l = editorLayout(QSize(617, 600), 100, 41, 20, true, QSize(240, 150), 16, 4);
    // The column takes the calendar's 240 pixels, leaving 617 - 240 = 377 for the tabs.
    EXPECT_EQ(l.reiter, QRect(0, 100, 377, 439));
    // No centring offset once the calendar fills the column.
    EXPECT_EQ(l.kalender, QRect(377, 102, 240, 150));
    EXPECT_EQ(l.feiertage.width(), 240);
}

// Turns the three bars off through the view menu, checks the layout and the stored flags, then
// hides the push button bar through its own popup.
TEST_F(EditorFenster, BalkenAusUndWiederAnUeberDieAnsicht)
{
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    auto* flaeche = e->findChild<QWidget*>(QStringLiteral("C_Reiterflaeche"));
    ASSERT_TRUE(flaeche);
    // The picture bar must have a height before it is switched off, or the check that it
    // disappears would prove nothing.
    EXPECT_GT(e->C_Bild_Bildleiste->height(), 0);
    // Each trigger toggles a checked menu item, here from on to off.
    e->C_MItem_Schaltflaechenleiste->trigger();
    e->C_MItem_Symbolleiste->trigger();
    e->C_MItem_Bildleiste->trigger();
    EXPECT_FALSE(e->C_TBa_Editor->isVisible());
    EXPECT_FALSE(e->C_GRBX_PSBT->isVisible());
    // Geometry is checked against the central widget, in which the panels are laid out.
    const QWidget* client = e->centralWidget();
    // The calendar, shown by default, keeps its column at the right.
    ASSERT_TRUE(e->C_MItem_Kalender->isChecked());
    EXPECT_GE(e->C_LSBX_Feiertage->width(), 208);
    // Without the bars the tab area starts at 0,0 and fills the client, less the calendar column
    // at the right and the status bar below.
    EXPECT_EQ(flaeche->geometry(), QRect(0, 0, client->width() - e->C_LSBX_Feiertage->width(),
                                         client->height() - e->C_SBAR_Editor->height()));
    // QRect::bottom() is y + height - 1, so this puts the status bar's last row on the client's
    // last pixel row.
    EXPECT_EQ(e->C_SBAR_Editor->geometry().bottom(), client->height() - 1);
    // The two push/tool bar flags are the first two keys of AnzeigeEditor, in this order.
    EXPECT_EQ(abschnitt(ini(), QStringLiteral("AnzeigeEditor")).mid(0, 2),
              QStringList({"C_MItem_Schaltflaechenleiste=0", "C_MItem_Symbolleiste=0"}));
    // The picture bar flag is only required to be present, not at a fixed place.
    EXPECT_TRUE(abschnitt(ini(), QStringLiteral("AnzeigeEditor")).contains(QStringLiteral("C_MItem_Bildleiste=0")));

    // The bars' own popups hide them too.
    e->C_MItem_Schaltflaechenleiste->trigger();
    EXPECT_TRUE(e->C_GRBX_PSBT->isVisible());
    e->C_KMItem_Ausblenden->trigger();
    EXPECT_FALSE(e->C_GRBX_PSBT->isVisible());
    EXPECT_FALSE(e->C_MItem_Schaltflaechenleiste->isChecked());
    schliessen(e);
}

// What the main window writes for the editor (skins, settings transfer) is what the editor
// shows, and closing it leaves those sections as they were.
TEST_F(EditorFenster, SchriftUndFarbenDerHauptfensterbefehleUeberlebenDenEditor)
{
    auto h = neuesFenster();
    // Both main window commands are run in turn, each followed by a full editor session.
    for (QAction* befehl : {h->C_MItem_SilberBlau, h->C_MItem_EditorWieVetlon}) {
        SCOPED_TRACE(befehl->objectName().toStdString());
        befehl->trigger();
        const QStringList editor = abschnitt(ini(), QStringLiteral("Editor"));
        const QStringList pruefliste = abschnitt(ini(), QStringLiteral("Prüfliste"));
        // Asserted so the editor checks below test what the command wrote, not a default.
        ASSERT_TRUE(editor.contains(QStringLiteral("Font.Name=Times New Roman")));

        TC_FORM_Editor* e = oeffnen(*h);
        ASSERT_TRUE(e);
        // The family stays as stored only where it is installed; size and weight say it was read.
        EXPECT_EQ(e->C_RE_Vetlon->font().pointSize(), 12);
        EXPECT_FALSE(e->C_RE_Vetlon->font().bold());
        // Base is the text area's background, the colour the settings give the text.
        EXPECT_EQ(e->C_RE_Vetlon->palette().color(QPalette::Base), QColor(0, 0, 0x80));
        EXPECT_EQ(e->C_LSBX_Fehler->font().pointSize(), 12);
        EXPECT_EQ(e->C_LSBX_Fehler->palette().color(QPalette::Base), QColor(0, 0x80, 0xC0));
        schliessen(e);

        // Window bounds are dropped on both sides because every closing rewrites them; all other
        // Editor keys must be unchanged.
        EXPECT_EQ(ohneRahmen(abschnitt(ini(), QStringLiteral("Editor"))), ohneRahmen(editor));
        EXPECT_EQ(abschnitt(ini(), QStringLiteral("Prüfliste")), pruefliste);
    }
}

// The editor's own view settings come back as they were left, and a second session leaves them alone.
TEST_F(EditorFenster, AnsichtUndEingabebeginnKommenWieder)
{
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    e->C_MItem_Schaltflaechenleiste->trigger();
    e->C_MItem_Cursor->trigger();
    // The only queued answer is No to the question whether the choice should also apply to the
    // main window, so the setting stays with the editor.
    meldungen.antworten = {IDNO};  // only for the editor
    e->C_MItem_VetlonblockauswahlStart->trigger();
    schliessen(e);
    // Snapshot of the settings after the first session; the second session is compared against it.
    const QByteArray nachErster = ini();

    // Second session of the same main window, which reads the settings written by the first.
    e = oeffnen(*h);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->C_MItem_Schaltflaechenleiste->isChecked());
    EXPECT_FALSE(e->C_GRBX_PSBT->isVisible());
    EXPECT_TRUE(e->C_MItem_Cursor->isChecked());
    EXPECT_TRUE(e->C_MItem_VetlonblockauswahlStart->isChecked());
    EXPECT_FALSE(e->C_MItem_Vetlondatum->isChecked());
    // The main window's own entry choice stays unset, because the question was answered No.
    EXPECT_FALSE(h->C_MItem_VetlonblockauswahlStart->isChecked());
    schliessen(e);
    // Opening and closing without changes must leave these sections byte for byte the same.
    for (const char* s : {"AnzeigeEditor", "ExtrasEditor", "Kalender", "Prüfliste"})
        EXPECT_EQ(abschnitt(ini(), QLatin1String(s)), abschnitt(nachErster, QLatin1String(s))) << s;
    EXPECT_EQ(ohneRahmen(abschnitt(ini(), QStringLiteral("Editor"))),
              ohneRahmen(abschnitt(nachErster, QStringLiteral("Editor"))));
}

// The Yes path of the entry-start question: the choice is copied into the main window and into
// both settings sections.
TEST_F(EditorFenster, EingabebeginnAuchFuerVetlon)
{
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    ASSERT_FALSE(h->C_MItem_VetlonblockauswahlStart->isChecked());
    // Yes to the question whether the choice should also apply to the main window.
    meldungen.antworten = {IDYES};
    e->C_MItem_VetlonblockauswahlStart->trigger();
    EXPECT_TRUE(e->C_MItem_VetlonblockauswahlStart->isChecked());
    EXPECT_FALSE(e->C_MItem_Vetlondatum->isChecked());
    // The main window's radio-like items follow: block selection checked, description not.
    EXPECT_TRUE(h->C_MItem_VetlonblockauswahlStart->isChecked());
    EXPECT_FALSE(h->C_MItem_Vetlonbeschreibung->isChecked());
    // The editor's choice is stored in ExtrasEditor, the copy for the main window in Extras.
    EXPECT_TRUE(abschnitt(ini(), QStringLiteral("ExtrasEditor")).contains(QStringLiteral("C_MItem_VetlonblockauswahlStart=1")));
    EXPECT_TRUE(abschnitt(ini(), QStringLiteral("Extras")).contains(QStringLiteral("C_MItem_VetlonblockauswahlStart=1")));
    // First the question, then the confirmation that the choice was set in the main window.
    EXPECT_EQ(meldungen.texte(),
              QStringList({"Soll die getätigte Auswahl für den Beginn der Vetloneingabe auch für Vetlon gelten?",
                           "Die getroffene Auswahl für den Beginn der Vetloneingabe wurde in Vetlon gesetzt."}));
    schliessen(e);
}

// The shown editor begins the entry where its own menu says (the main window begins with the text).
TEST_F(EditorFenster, EingabedialogBeginntWieDasEditormenue)
{
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    // The caret is placed on the one-time block's header before the new entry is started from
    // there.
    caretAuf(e, V_ST_Blocksyntax[BlockEinmalig]);
    int gezeigt = 0;
    bool datumZuerst = false;
    // The handler counts each time the entry dialog is shown and records which field it would
    // start with.
    eingabedialogBeantworten(gezeigt, [&](TC_FORM_VEingabe& d) { datumZuerst = d.mitDatumBeginnen; }, false);
    // With the default menu setting the dialog starts with the date.
    e->C_MItem_NeuerVetlon->trigger();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(datumZuerst);

    // No keeps the description choice to the editor, so the main window is not changed.
    meldungen.antworten = {IDNO};
    e->C_MItem_Vetlonbeschreibung->trigger();
    // The push button shows the dialog a second time, now starting with the description.
    e->C_PSBT_neu->click();
    EXPECT_EQ(gezeigt, 2);
    EXPECT_FALSE(datumZuerst);
    // Removes the dialog handler, so it does not answer dialogs after this test.
    editordialogeBeantworten(nullptr);
    schliessen(e);
}

TEST_F(EditorFenster, SchriftAenderungIstKeineAenderungDerDatei)
{
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    QFont gewaehlt;
    // The face is set explicitly, and currentFont() is read back because the dialog may adjust the
    // font it was given.
    modalBeantworten<QFontDialog>([&](QFontDialog& d) {
        // A scalable face: the MS Sans Serif face offers only its designed sizes.
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSize(17);
        d.setCurrentFont(f);
        gewaehlt = d.currentFont();
        d.accept();
    });
    // The font command is answered for a colour dialog too; rejecting that dialog keeps the
    // colour.
    modalBeantworten<QColorDialog>([](QColorDialog& d) { d.reject(); });  // the colour stays
    e->C_MItem_SchriftEditor->trigger();
    EXPECT_EQ(e->C_RE_Vetlon->font().pointSize(), 17);
    EXPECT_EQ(e->C_RE_Vetlon->font().family(), gewaehlt.family());
    EXPECT_TRUE(e->C_RE_Vetlon->font().bold());   // the stored bold, which the user left alone
    // Save stays disabled: a font change does not mark the text as changed.
    EXPECT_FALSE(e->C_MItem_speichern->isEnabled());
    // Nor does it enter the undo history of the document.
    EXPECT_FALSE(e->C_RE_Vetlon->document()->isUndoAvailable());
    EXPECT_TRUE(abschnitt(ini(), QStringLiteral("Editor")).contains(QStringLiteral("Font.Size=17")));

    // ... and goes over to the main window's display on request.
    e->C_MItem_VetlonWieEditor->trigger();
    EXPECT_EQ(h->C_RE_VetlonAnzeige->font().pointSize(), 17);
    EXPECT_TRUE(abschnitt(ini(), QStringLiteral("Haupt")).contains(QStringLiteral("Font.Size=17")));
    EXPECT_EQ(meldungen.texte().last(), QStringLiteral("Die Einstellungen des Editors bezüglich Schrift und "
                                                       "Hintergrundfarbe wurden an den Vetlon übertragen."));
    schliessen(e);
}

// "Schrift Editor..." starts with the text's font; OK without a change stores it as it was,
// bold included, also for the bitmap MS Sans Serif, which has no bold face of its own.
TEST_F(EditorFenster, SchriftdialogOhneAenderungBehaeltDieSchrift)
{
    // Written before the window exists, so the editor starts with the bitmap face at size 10 and
    // bold.
    iniSchreiben(QStringLiteral("[Editor]\nFont.Name=MS Sans Serif\nFont.Size=10\nFont.Style.fsBold=1\n"));
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->C_RE_Vetlon->font().bold());
    QFont anfang;
    modalBeantworten<QFontDialog>([&](QFontDialog& d) {
        // The font the dialog was opened with, accepted without change.
        anfang = d.currentFont();
        d.accept();
    });
    modalBeantworten<QColorDialog>([](QColorDialog& d) { d.reject(); });
    e->C_MItem_SchriftEditor->trigger();
    // The dialog must start from the text's stored face, not from a fallback.
    EXPECT_EQ(anfang.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(anfang.pointSize(), 10);
    // All three stored values must come back unchanged, bold included.
    const QStringList editor = abschnitt(ini(), QStringLiteral("Editor"));
    for (const char* wert : {"Font.Name=MS Sans Serif", "Font.Size=10", "Font.Style.fsBold=1"})
        EXPECT_TRUE(editor.contains(QLatin1String(wert))) << wert << "\n" << editor.join(u'\n').toStdString();
    // Bold stays on the text after the OK.
    EXPECT_TRUE(e->C_RE_Vetlon->font().bold());
    schliessen(e);
}

// Go-to and undo put the line on the sixth visible row where the lines below fill the view,
// counted in the face the text is drawn with (a bold MS Sans Serif is drawn with a taller
// stand-in).
TEST_F(EditorFenster, GeheZuUndRueckgaengigStellenDieZeileInDieSechsteReihe)
{
    iniSchreiben(QStringLiteral("[Editor]\nFont.Name=MS Sans Serif\nFont.Size=10\nFont.Style.fsBold=1\n"));
    ASSERT_TRUE(beispieldateiAnlegen());
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    // A large window, so many lines fit in the view and the scroll value of 17 below can be
    // reached.
    e->resize(1500, 1400);
    // Lets the resize and layout take effect before the scroll bar is measured.
    QCoreApplication::processEvents();
    QPlainTextEdit* t = e->C_RE_Vetlon;
    QScrollBar* s = t->verticalScrollBar();
    // Birthdays below the block's header until the lines from line 17 on fill the view and
    // three more. How many lines fill it shows once the text is longer than the view.
    caretAuf(e, V_ST_Blocksyntax[BlockGeburtstage]);
    // Inserts anzahl birthday lines, each as its own line, after the caret's line.
    auto geburtstage = [&](int anzahl) {
        QStringList neu;
        for (int i = 0; i < anzahl; ++i)
            neu << QStringLiteral("01.01.2000 Person %1").arg(i);
        // The caret's line is taken from the editor and the cursor moved to that line's end, so
        // the paste starts with a line break after it.
        QTextCursor c(t->document()->findBlockByNumber(e->caretZeile()));
        c.movePosition(QTextCursor::EndOfBlock);
        t->setTextCursor(c);
        // One paste with CRLF line breaks, starting with one, so the header line keeps its own
        // text.
        e->P_PasteFromClipboard(QStringLiteral("\r\n") + neu.join(QStringLiteral("\r\n")), {});
        QCoreApplication::processEvents();
    };
    // 300 lines make the text longer than the view, so pageStep gives the number of visible rows.
    geburtstage(300);
    // The vertical scroll bar counts lines, so its page step is the number of lines that fit in
    // the view.
    const int zeilenImBild = s->pageStep();
    // Takes the 300 measuring lines back out before the real count is inserted.
    t->document()->undo();
    caretAuf(e, V_ST_Blocksyntax[BlockGeburtstage]);
    // Enough lines for indices 17 onward to fill the view and three more. Example: 35 visible rows
    // and 30 lines give 17 + 35 + 3 - 30 = 25 new lines, 55 in all, so indices 17 to 54 are 38 =
    // 35 + 3 lines.
    const int mehr = 17 + zeilenImBild + 3 - t->document()->blockCount();
    // At least 14 new lines, so index 22 is a birthday line for the undo check below.
    ASSERT_GE(mehr, 14) << zeilenImBild << " " << t->document()->blockCount();   // line 23 is one of them
    geburtstage(mehr);
    ASSERT_GT(s->maximum(), 17);

    // Focus on the text, so the go-to dialog returns to it and the later key clicks reach it.
    t->setFocus();
    // The dialog is answered by typing 23 into its focused field and pressing Return.
    ASSERT_TRUE(imNaechstenDialog([&] { e->C_MItem_GeheZu->trigger(); }, [](QDialog&) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("23"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }));
    EXPECT_EQ(e->caretZeile(), 22);
    EXPECT_EQ(s->value(), 17) << "Zeile 23 steht in Reihe " << 23 - s->value();

    // A change on line 23, the view at the end, undo.
    auto strg = [t](Qt::Key taste) {
        QTest::keyClick(t, taste, Qt::ControlModifier);
        // Without the release the held Control could carry over to the next key events.
        QTest::keyRelease(t, Qt::Key_Control);   // Control is up again for what follows
    };
    // A single typed character is the change that undo takes back.
    QTest::keyClicks(t, QStringLiteral("x"));
    strg(Qt::Key_End);
    ASSERT_GT(s->value(), 17);
    strg(Qt::Key_Z);
    EXPECT_EQ(e->caretZeile(), 22);
    EXPECT_TRUE(t->document()->findBlockByNumber(22).text().startsWith(QLatin1String("01.01.2000 Person")));
    EXPECT_EQ(s->value(), 17) << "Zeile 23 steht in Reihe " << 23 - s->value();
    // Queued in case the closing asks a question.
    meldungen.antworten = {IDNO};
    schliessen(e);
}

TEST_F(EditorFenster, PersoenlicheUndWindowsFarbe)
{
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    // The colour dialog accepts the colour 0x10, 0x20, 0x30.
    modalBeantworten<QColorDialog>([](QColorDialog& d) {
        d.setCurrentColor(QColor(0x10, 0x20, 0x30));
        d.accept();
    });
    // The tool button opens the same colour choice as the menu.
    e->C_TBu_Hintergrundfarbe->trigger();
    EXPECT_EQ(e->C_RE_Vetlon->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));
    // 0x30 * 65536 + 0x20 * 256 + 0x10 = 3153936, so the stored number has blue in the high byte
    // and red in the low one.
    EXPECT_TRUE(abschnitt(ini(), QStringLiteral("Editor")).contains(QStringLiteral("C_RE_Vetlon.Color=3153936")));
    // Switches to the system colour; the two items then behave as a pair.
    e->C_MItem_Hintergrund_WindowsEditor->trigger();
    EXPECT_TRUE(e->C_MItem_Hintergrund_WindowsEditor->isChecked());
    EXPECT_FALSE(e->C_MItem_Hintergrund_persoenlichEditor->isChecked());
    // farbeAufloesen turns the system colour constant into the concrete colour the palette holds.
    EXPECT_EQ(e->C_RE_Vetlon->palette().color(QPalette::Base), farbeAufloesen(kSystemfarbeFenster));
    EXPECT_TRUE(abschnitt(ini(), QStringLiteral("Editor")).contains(QStringLiteral("C_RE_Vetlon-WindowsFarbe=1")));
    schliessen(e);
}

TEST_F(EditorFenster, DruckenInPdf)
{
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    const QString pdf = ordner.filePath(QStringLiteral("vetlon.pdf"));
    // Printing is captured into this PDF file instead of a printer.
    desktop.pdfDatei = pdf;
    // Yes is queued for the font question, which is asked only when the printer lacks the text's
    // face.
    meldungen.antworten = {IDYES};  // print with a standard font where the printer lacks the text's
    e->C_MItem_drucken->trigger();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    // Every PDF file begins with %PDF.
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    // Over 1000 bytes, so the file carries content, not just an empty frame.
    EXPECT_GT(inhalt.size(), 1000);

    // While the check list shows, the list is printed.
    e->findChild<QAction*>(QStringLiteral("C_MItem_AufFehlerUeberpruefen"))->trigger();
    const QString liste = ordner.filePath(QStringLiteral("pruefliste.pdf"));
    desktop.pdfDatei = liste;
    meldungen.antworten = {IDYES};
    // The tool button prints the check list while it is visible.
    e->C_TBu_drucken->trigger();
    EXPECT_TRUE(QFile::exists(liste));
    schliessen(e);
}

// The text and the check list in the face of the default settings, a bitmap face no printer can
// scale: both prints ask the same question, No prints nothing. With Yes every line reaches the
// paper in full, a line wider than the page wrapped. A print that cannot start says so.
TEST_F(EditorFenster, DruckenFragtWieDiePruefisteUndVerliertNichts)
{
    ASSERT_TRUE(beispieldateiAnlegen());
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    // The test needs a bitmap face; where the default one is scalable there is no question to
    // check, so the test is skipped.
    if (skalierbar(e->C_RE_Vetlon->font()))
        GTEST_SKIP() << "no bitmap face installed";
    const QString frage = QStringLiteral("Die aktuelle Schriftart wird vom ausgewählten Drucker nicht unterstützt. "
                                         "Soll stattdessen mit einer Standardschrift gedruckt werden?");
    const QString pdf = ordner.filePath(QStringLiteral("vetlon.pdf"));
    desktop.pdfDatei = pdf;
    // Clears earlier boxes, so texts() holds only what this print shows.
    meldungen.boxen.clear();
    // No to the font question must abort the print.
    meldungen.antworten = {IDNO};
    e->C_MItem_drucken->trigger();
    EXPECT_EQ(meldungen.texte(), QStringList{frage});
    // No file, so nothing was printed.
    EXPECT_FALSE(QFile::exists(pdf));

    meldungen.boxen.clear();
    meldungen.antworten = {IDYES};
    e->C_MItem_drucken->trigger();
    EXPECT_EQ(meldungen.texte(), QStringList{frage});
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Whitespace is removed on both sides, because a wrapped line breaks its text at places the
    // source lacks.
    const auto ohneLeerraum = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
    // Ligatures ("ff", "fl") back to their letters.
    const QString gedruckt = ohneLeerraum(pdfInhalt(f.readAll()).text.normalized(QString::NormalizationForm_KC));
    const QString lang = V_ST_Blocksyntax[BlockGeburtstage];
    // Asserts that the long block header is present, the line most likely to be wider than the
    // page.
    ASSERT_TRUE(e->zeilen().contains(lang));
    for (const QString& zeile : e->zeilen())
        EXPECT_TRUE(gedruckt.contains(ohneLeerraum(zeile))) << zeile.toStdString();
    f.close();
    QFile::remove(pdf);

    e->findChild<QAction*>(QStringLiteral("C_MItem_AufFehlerUeberpruefen"))->trigger();
    ASSERT_TRUE(e->C_LSBX_Fehler->isVisible());
    meldungen.boxen.clear();
    meldungen.antworten = {IDNO};
    e->C_TBu_drucken->trigger();
    EXPECT_EQ(meldungen.texte(), QStringList{frage});
    EXPECT_FALSE(QFile::exists(pdf));

    // A path in a folder that does not exist, so the print cannot start.
    desktop.pdfDatei = ordner.filePath(QStringLiteral("fehlt/vetlon.pdf"));
    meldungen.boxen.clear();
    meldungen.antworten = {IDYES};
    e->C_TBu_drucken->trigger();
    // Both the font question and the failure message; message texts use '\r' as line break.
    EXPECT_EQ(meldungen.texte(), QStringList({frage, QStringLiteral("A C H T U N G ! ! !\r\rDer Druck konnte nicht "
                                                                    "gestartet werden.\rBitte prüfen Sie den "
                                                                    "ausgewählten Drucker und das Papierformat.")}));
    schliessen(e);
}

TEST_F(EditorFenster, UrlDerCaretzeile)
{
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    QStringList& geoeffnet = desktop.geoeffnet;
    // A line to insert and the URL expected to be opened from it.
    struct Fall {
        QString zeile;
        QString url;  // empty: nothing to open
    };
    const Fall faelle[] = {
        {"16.03.2024 Info unter www.Beispiel.de/Seite?a=1 bitte", "http://www.Beispiel.de/Seite?a=1"},
        {"17.03.2024 erst https://a.de/x dann http://B.de/y", "http://B.de/y"},
        {"18.03.2024 Link \"http://c.de/z\"", "http://c.de/z"},
        {"19.03.2024 Zahnarzt", ""},
    };
    // All lines are inserted first, so each case finds its line by exact text.
    for (const Fall& f : faelle)
        zeileEinfuegen(e, f.zeile);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile.toStdString());
        caretAuf(e, f.zeile);
        // Cleared per case, so each check sees only what this trigger did.
        geoeffnet.clear();
        meldungen.boxen.clear();
        meldungen.antworten = {IDYES};
        e->C_MItem_URL->trigger();
        if (f.url.isEmpty()) {
            EXPECT_TRUE(geoeffnet.isEmpty());
            EXPECT_EQ(meldungen.texte(),
                      QStringList({"In der aktuellen Zeile konnte keine Internetadresse gefunden werden."}));
        } else {
            ASSERT_EQ(geoeffnet.size(), 1);
            // Compared as QUrl, so differences that QUrl's parsing evens out, such as host letter
            // case, do not fail the test.
            EXPECT_EQ(QUrl(geoeffnet[0]), QUrl(f.url));
            ASSERT_EQ(meldungen.boxen.size(), 1);
            EXPECT_TRUE(meldungen.boxen[0].text.startsWith(
                QStringLiteral("Soll Vetlon folgende URL im Standardbrowser öffnen?\r\r")));
        }
    }
    // No: nothing opens. Without the question it opens at once.
    caretAuf(e, faelle[0].zeile);
    geoeffnet.clear();
    meldungen.antworten = {IDNO};
    e->C_TBu_URL->trigger();
    EXPECT_TRUE(geoeffnet.isEmpty());
    meldungen.boxen.clear();
    // Turning the question off in the editor also clears the main window's item.
    e->C_MItem_URLabfrage->trigger();
    EXPECT_FALSE(h->C_MItem_URLabfrage->isChecked());
    // With the question off, the URL opens and no message box appears.
    e->C_MItem_URL->trigger();
    EXPECT_EQ(geoeffnet.size(), 1);
    EXPECT_TRUE(meldungen.boxen.isEmpty());
    schliessen(e);
}

TEST_F(EditorFenster, BesondereKalendertageSchreibenInDenOffenenEditor)
{
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    // The data file as it is before the dialog; empty if it does not exist.
    const QByteArray datei = [&] {
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QString freitag;
    // The handler checks the first Friday-the-13th entry, takes it over with the apply button and
    // then closes the dialog.
    modalBeantworten<TC_FORM_Kalendertage>([&](TC_FORM_Kalendertage& k) {
        ASSERT_GT(k.C_CLSBX_Freitag13->count(), 0);
        freitag = k.C_CLSBX_Freitag13->item(0)->text().left(10);
        k.C_CLSBX_Freitag13->item(0)->setCheckState(Qt::Checked);
        // The apply step writes into the open editor's text while the dialog stays open.
        k.C_PSBT_uebernehmenClick();
        // Reject only closes the dialog; what was applied stays.
        k.reject();
    });
    e->C_MItem_BesondereKalendertage->trigger();
    ASSERT_FALSE(freitag.isEmpty());
    const QString neu = freitag + QStringLiteral(" Freitag der 13.");
    // The new line is the entry's first ten characters, the date, followed by " Freitag der 13.".
    EXPECT_TRUE(e->zeilen().contains(neu));
    // The editor counts the inserted line as a change to its text.
    EXPECT_TRUE(e->geaendert());
    // Nothing written behind the open editor, and no second editor.
    QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), datei);
    // Counts editor windows among the top-level widgets; exactly one means no second editor was
    // opened.
    int editoren = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        editoren += qobject_cast<TC_FORM_Editor*>(w) ? 1 : 0;
    EXPECT_EQ(editoren, 1);
    // Undo must remove the inserted line, so it went through the editor's undo history.
    e->C_MItem_Rueckgaengig->trigger();
    EXPECT_FALSE(e->zeilen().contains(neu));
    // Queued in case the changed text makes the closing ask.
    meldungen.antworten = {IDNO};
    schliessen(e);
}

TEST_F(EditorFenster, MinimierenMinimiertDasProgramm)
{
    auto h = neuesFenster();
    h->show();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    // Minimising the editor through its window state.
    e->setWindowState(e->windowState() | Qt::WindowMinimized);
    // The editor itself is not left minimised.
    EXPECT_FALSE(e->isMinimized());
    // The main window, shown beforehand, is minimised instead.
    EXPECT_TRUE(h->isMinimized());
    schliessen(e);
}

// The entry dialog opens without an owner; the main window lends it its windows through the
// editor all the same: it centres over the visible editor in the colours of its text, and
// minimising it takes the program down.
TEST_F(EditorFenster, EingabedialogOhneEignerKenntDieFensterDesProgramms)
{
    auto h = neuesFenster();
    h->show();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    // Setting the item directly, without triggering it.
    h->C_MItem_Dialogfenster->setChecked(true);
    // A dark blue text background, so the dialog colour can be traced back to it.
    QPalette p = e->C_RE_Vetlon->palette();
    p.setColor(QPalette::Base, QColor(Qt::darkBlue));
    e->C_RE_Vetlon->setPalette(p);
    QWidget* bezug = nullptr;
    QColor hinten;
    // The handler records the dialog's reference window and background, minimises it and then
    // returns Rejected.
    editordialogeBeantworten([&](QDialog& dlg) {
        auto& d = dynamic_cast<TC_FORM_VEingabe&>(dlg);
        bezug = d.bezugsfenster();
        hinten = d.palette().color(QPalette::Window);
        // Minimising the dialog is what must take the main window down.
        d.setWindowState(d.windowState() | Qt::WindowMinimized);
        // Rejected, so no entry is made.
        return int(QDialog::Rejected);
    });
    e->C_PSBT_neu->click();
    // Removes the handler again.
    editordialogeBeantworten({});
    // The reference window is the editor, not the main window.
    EXPECT_EQ(bezug, e);
    EXPECT_EQ(hinten, QColor(Qt::darkBlue));
    EXPECT_TRUE(h->isMinimized());
    schliessen(e);
}

TEST_F(EditorFenster, MindestgroesseFolgtDemHauptfenster)
{
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    // The option starts checked, and the editor then has a minimum of 470 by 470.
    EXPECT_TRUE(e->C_MItem_Mindestgroesse->isChecked());
    EXPECT_EQ(e->minimumSize(), QSize(470, 470));
    // Turning it off in the editor turns off the main window's item too and removes the minimum.
    e->C_MItem_Mindestgroesse->trigger();
    EXPECT_FALSE(h->C_MItem_Mindestgroesse->isChecked());
    EXPECT_FALSE(e->C_MItem_Mindestgroesse->isChecked());
    // No minimum left: 0 by 0.
    EXPECT_EQ(e->minimumSize(), QSize(0, 0));
    EXPECT_TRUE(abschnitt(ini(), QStringLiteral("Extras")).contains(QStringLiteral("C_MItem_Mindestgroesse=0")));
    schliessen(e);
}

TEST_F(EditorFenster, BildBeimZeigen)
{
    // Without a picture of its own: the default picture, without a message.
    {
        // The first window lives in this block only, so it is gone before the settings file is
        // rewritten.
        auto h = neuesFenster();
        TC_FORM_Editor* e = oeffnen(*h);
        ASSERT_TRUE(e);
        EXPECT_TRUE(meldungen.boxen.isEmpty());
        EXPECT_TRUE(e->C_MItem_Standardbild->isChecked());
        EXPECT_FALSE(e->C_Bild_Bildleiste->pixmap().isNull());
        schliessen(e);
    }
    // A picture that is gone: the default picture, the message, and only the folder is kept.
    const QString fehlt = ordner.filePath(QStringLiteral("bilder/fehlt.jpg"));
    // The picture path is set to a file that does not exist.
    iniSchreiben(QStringLiteral("[AnzeigeEditor]\nBildpfadEditor=") + fehlt + u'\n');
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    // Exactly one message, the load failure.
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.startsWith(
        QStringLiteral("A C H T U N G ! ! !\r\rDas bislang im Vetloneditor genutzte Bild der Bildleiste konnte nicht "
                       "geladen werden. Die Fehlermeldung lautet: ")));
    EXPECT_TRUE(meldungen.boxen[0].text.endsWith(QStringLiteral(
        "Der Vetloneditor verwendet daher die Option Standardbild anzeigen.\r\rIm Menü Ansicht -> Bildleiste -> Bild "
        "auswählen... kann ein anderes Bild ausgewählt werden.")));
    EXPECT_TRUE(e->C_MItem_Standardbild->isChecked());
    // Of the missing file's path only the folder, with its trailing slash, is stored.
    EXPECT_TRUE(abschnitt(ini(), QStringLiteral("AnzeigeEditor"))
                    .contains(QStringLiteral("BildpfadEditor=") + ordner.filePath(QStringLiteral("bilder/"))));
    schliessen(e);
}

TEST_F(EditorFenster, BildAuswaehlenAuchFuerVetlon)
{
    // A 40 by 20 red BMP written into the test folder, so the picture size can be checked.
    const QString datei = ordner.filePath(QStringLiteral("bild.bmp"));
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(datei, "BMP"));
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    // The file dialog selects the picture and is accepted through QDialog's accept().
    modalBeantworten<QFileDialog>([&](QFileDialog& d) {
        d.selectFile(datei);
        static_cast<QDialog&>(d).accept();
    });
    // Yes to showing the picture in the main window too.
    meldungen.antworten = {IDYES};
    e->C_MItem_Bild_auswaehlen->trigger();
    EXPECT_EQ(e->C_Bild_Bildleiste->pixmap().size(), QSize(40, 20));
    EXPECT_FALSE(e->C_MItem_Standardbild->isChecked());
    EXPECT_TRUE(abschnitt(ini(), QStringLiteral("AnzeigeEditor")).contains(QStringLiteral("BildpfadEditor=") + datei));
    // The main window takes the same path and shows the picture at the same size.
    EXPECT_EQ(h->V_ST_Bildpfad, datei);
    EXPECT_EQ(h->C_Bild_Bildleiste->pixmap().size(), QSize(40, 20));
    EXPECT_EQ(meldungen.texte(), QStringList({"Soll das ausgewählte Bild auch in Vetlon angezeigt werden?"}));
    schliessen(e);
}

// The other way round: a picture chosen in the main window and wanted in the editor too shows in
// the editor that is open.
TEST_F(EditorFenster, BildDesHauptfenstersAuchImOffenenEditor)
{
    const QString datei = ordner.filePath(QStringLiteral("bild.bmp"));
    QImage bild(30, 10, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(datei, "BMP"));
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    // The editor starts with the default picture, so the change below is visible.
    ASSERT_TRUE(e->C_MItem_Standardbild->isChecked());
    modalBeantworten<QFileDialog>([&](QFileDialog& d) {
        d.selectFile(datei);
        static_cast<QDialog&>(d).accept();
    });
    meldungen.antworten = {IDYES};
    // Chosen in the main window this time, with Yes for the editor.
    h->C_MItem_Bild_auswaehlen->trigger();
    // The already open editor takes the picture at once, without being reopened.
    EXPECT_EQ(e->C_Bild_Bildleiste->pixmap().size(), QSize(30, 10));
    EXPECT_FALSE(e->C_MItem_Standardbild->isChecked());
    EXPECT_TRUE(e->C_MItem_Bildleiste->isChecked());
    schliessen(e);
}

// The screenshot of the README, taken from the window as the program builds it: the example
// file, the picture bar and the check list. VETLON_SCREENSHOTS names the folder to save it in.
TEST_F(EditorFenster, Bildschirmfoto)
{
    ASSERT_TRUE(beispieldateiAnlegen());
    auto h = neuesFenster();
    TC_FORM_Editor* e = oeffnen(*h);
    ASSERT_TRUE(e);
    // A fixed size, so every picture comes out at the same size.
    e->resize(760, 640);
    // Opens the check list, so the list is part of the picture.
    e->findChild<QAction*>(QStringLiteral("C_MItem_AufFehlerUeberpruefen"))->trigger();
    EXPECT_TRUE(e->C_LSBX_Fehler->isVisible());
    EXPECT_GT(e->C_LSBX_Fehler->count(), 0);
    const QImage foto = e->grab().toImage();
    ASSERT_FALSE(foto.isNull());
    // Every push button must be visible and wholly inside the window.
    for (QPushButton* k : {e->C_PSBT_neu, e->C_PSBT_aendern, e->C_PSBT_loeschen, e->C_PSBT_leerzeile}) {
        EXPECT_TRUE(k->isVisible());
        // The button's rectangle is mapped into editor coordinates and must lie within the window.
        EXPECT_TRUE(e->rect().contains(QRect(k->mapTo(e, QPoint(0, 0)), k->size())));
    }
    // Only saved when the variable is set and not empty; the picture is named editor.png in that
    // folder.
    if (const QByteArray ziel = qgetenv("VETLON_SCREENSHOTS"); !ziel.isEmpty()) {
        EXPECT_TRUE(foto.save(QString::fromLocal8Bit(ziel) + QStringLiteral("/editor.png")));
    }
    meldungen.antworten = {IDNO};
    schliessen(e);
}

} // namespace
} // namespace vetlon
