// The editor's picture bar: its picture when the window is shown and its commands. The
// dialogs, the random choice and the default picture are those of the window that opened it.
#include <QAction>
#include <QFileInfo>
#include <QLabel>

#include "editing/editor.h"
#include "dialogs/bildleiste.h"
#include "editing/editoreigner.h"
#include "settings/einstellungen.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {

// Prefix put in front of both error texts of this file; each "\r" is a line break in the box, so
// the warning stands on its own line above the message.
const QString kAchtung = QStringLiteral("A C H T U N G ! ! !\r\r");

// Shows an error box with the warning sound; the answer of the box is not used.
void fehlerMelden(Meldungen& m, const QString& text)
{
    Box b;
    b.art = Boxart::Fehler;
    b.text = text;
    m.melden(Ton::Warnung, b);
}

} // namespace

// Without an owner the label keeps whatever picture it already shows.
void TC_FORM_Editor::standardbildZeigen()
{
    if (m_eigner)
        C_Bild_Bildleiste->setPixmap(m_eigner->standardbild());
}

// Writes section "AnzeigeEditor", through showing the bar when it is hidden (which writes too).
void TC_FORM_Editor::bildSchreibenOderZeigen()
{
    // When the bar is hidden, the bar's click handler turns it on and writes the section itself,
    // so writing here as well would write it twice.
    if (!C_MItem_Bildleiste->isChecked())
        C_MItem_BildleisteClick(C_MItem_Bildleiste);
    else
        einstellungSchreiben(QStringLiteral("AnzeigeEditor"));
}

// Stretching is applied before the picture is set, and the window is laid out last so the resize
// sees the new picture.
void TC_FORM_Editor::bildleisteAuffrischen()
{
    bildStreckenAnwenden();
    bildBeimZeigen();
    FormResize();
}

void TC_FORM_Editor::bildStreckenAnwenden()
{
    C_Bild_Bildleiste->setScaledContents(C_MItem_Bild_strecken->isChecked());
}

// Picks one of three sources in order: a random picture when both random and bar are checked, the
// default picture when the stored path names no file, otherwise the stored file, falling back to
// the default when it fails to load.
void TC_FORM_Editor::bildBeimZeigen()
{
    Editoreigner* h = m_eigner;
    if (!h || !m_einstellungen)
        return;
    Einstellungswerte& w = m_einstellungen->werte;
    // Random is used only while the bar is visible; with the bar hidden the stored path is used
    // even if random is checked.
    if (C_MItem_Zufallsbild->isChecked() && C_MItem_Bildleiste->isChecked()) {
        h->zufallsbild(w.V_ST_Ordner_ZufallsbildEditor, V_ST_ZufallsbildEditor, C_Bild_Bildleiste);
        return;
    }
    QString& pfad = w.V_ST_BildpfadEditor;
    // A path that is only a folder, such as "/home/x/Bilder/", has an empty file name and so means
    // the default picture.
    if (QFileInfo(pfad).fileName().isEmpty()) {
        standardbildZeigen();
        C_MItem_Standardbild->setChecked(true);
        return;
    }
    QString fehler;
    if (bildLaden(C_Bild_Bildleiste, pfad, &fehler))
        return;
    standardbildZeigen();
    C_MItem_Standardbild->setChecked(true);
    // A hidden bar falls back to the default silently; only a visible bar reports the load error.
    if (C_MItem_Bildleiste->isChecked())
        fehlerMelden(m_meldungen,
                     kAchtung
                         + QStringLiteral("Das bislang im Vetloneditor genutzte Bild der Bildleiste konnte nicht geladen "
                                          "werden. Die Fehlermeldung lautet: ")
                         + fehler + QStringLiteral(".\rDer Vetloneditor verwendet daher die Option Standardbild "
                                                   "anzeigen.\r\rIm Menü Ansicht -> Bildleiste -> Bild auswählen... "
                                                   "kann ein anderes Bild ausgewählt werden."));
    // Only the folder stays, so the next start does not try the file again.
    pfad = ordnerteil(pfad);
    // Writes the section so the shortened path is kept for the next start.
    einstellungSchreiben(QStringLiteral("AnzeigeEditor"));
}

void TC_FORM_Editor::C_MItem_BildleisteClick(QObject* Sender)
{
    (void)Sender;
    // Flips the check by hand because other handlers call this method directly to show the bar,
    // not only the menu.
    C_MItem_Bildleiste->setChecked(!C_MItem_Bildleiste->isChecked());
    if (C_MItem_Bildleiste->isChecked()) {
        // A random picture is drawn anew each time the bar is shown; otherwise the picture already
        // in the label stays.
        if (C_MItem_Zufallsbild->isChecked())
            if (m_eigner && m_einstellungen)
                m_eigner->zufallsbild(m_einstellungen->werte.V_ST_Ordner_ZufallsbildEditor, V_ST_ZufallsbildEditor,
                                      C_Bild_Bildleiste);
    } else {
        // A hidden bar clears the default-picture check.
        C_MItem_Standardbild->setChecked(false);
    }
    FormResize();
    einstellungSchreiben(QStringLiteral("AnzeigeEditor"));
}

void TC_FORM_Editor::C_MItem_Bild_streckenClick(QObject* Sender)
{
    (void)Sender;
    // When the bar is hidden, the bar's click handler shows it, lays out and writes the section,
    // so this method returns instead of doing both again.
    C_MItem_Bild_strecken->setChecked(!C_MItem_Bild_strecken->isChecked());
    bildStreckenAnwenden();
    if (!C_MItem_Bildleiste->isChecked()) {
        C_MItem_BildleisteClick(C_MItem_Bildleiste);
        return;
    }
    FormResize();
    einstellungSchreiben(QStringLiteral("AnzeigeEditor"));
}

void TC_FORM_Editor::C_MItem_Bild_auswaehlenClick(QObject* Sender)
{
    (void)Sender;
    Editoreigner* h = m_eigner;
    if (!h || !m_einstellungen)
        return;
    Einstellungswerte& w = m_einstellungen->werte;
    // An empty stored path falls back to the owner's picture path as the dialog's start.
    const QString bisher = w.V_ST_BildpfadEditor.isEmpty() ? h->bildpfad() : w.V_ST_BildpfadEditor;
    const QString datei = h->bildWaehlen(C_Bild_Bildleiste, bisher);
    // An empty result from the dialog leaves every setting as it was.
    if (datei.isEmpty())
        return;
    w.V_ST_BildpfadEditor = datei;
    // A chosen picture excludes both the default and the random picture.
    C_MItem_Standardbild->setChecked(false);
    C_MItem_Zufallsbild->setChecked(false);
    bildSchreibenOderZeigen();

    Box frage;
    frage.art = Boxart::Bestaetigung;
    frage.knoepfe = Knoepfe::JaNein;
    frage.text = QStringLiteral("Soll das ausgewählte Bild auch in Vetlon angezeigt werden?");
    // Any answer but yes leaves Vetlon's own bar as it was; the editor keeps the new picture
    // either way.
    if (m_meldungen.melden(Ton::Warnung, frage) != IDYES)
        return;
    QString fehler;
    if (!h->bildUebernehmen(datei, fehler))
        fehlerMelden(m_meldungen,
                     kAchtung
                         + QStringLiteral("Das ausgewählte Bild konnte nicht in die Bildleiste von Vetlon geladen werden. "
                                          "Die Fehlermeldung lautet: ")
                         + fehler
                         + QStringLiteral(".\rVetlon verwendet daher das Standardbild.\r\rIm Menü Ansicht -> Bildleiste "
                                          "-> Bild auswählen... kann ein anderes Bild ausgewählt werden."));
}

void TC_FORM_Editor::C_MItem_StandardbildClick(QObject* Sender)
{
    (void)Sender;
    // The check is read before anything changes it: a checked default means the user wants to
    // replace it, so a picture is asked for; if that dialog gives nothing, the check stays on.
    if (C_MItem_Standardbild->isChecked()) {
        Box b;
        b.art = Boxart::Information;
        b.text = QStringLiteral("Bitte wählen Sie ein Bild aus, dass das Standardbild ersetzen soll.");
        m_meldungen.melden(Ton::Warnung, b);
        C_MItem_Bild_auswaehlenClick(C_MItem_Standardbild);
        return;
    }
    standardbildZeigen();
    C_MItem_Standardbild->setChecked(true);
    C_MItem_Zufallsbild->setChecked(false);
    // Keeps only the folder so the next dialog starts there.
    if (m_einstellungen)
        m_einstellungen->werte.V_ST_BildpfadEditor = ordnerteil(m_einstellungen->werte.V_ST_BildpfadEditor);
    bildSchreibenOderZeigen();
}

void TC_FORM_Editor::C_MItem_ZufallsbildClick(QObject* Sender)
{
    (void)Sender;
    Editoreigner* h = m_eigner;
    if (!h || !m_einstellungen)
        return;
    Einstellungswerte& w = m_einstellungen->werte;
    // Toggles first and branches on the new state; this order also means the folder dialog below,
    // called with this item as sender, finds random already checked and does not call back here.
    C_MItem_Zufallsbild->setChecked(!C_MItem_Zufallsbild->isChecked());
    if (C_MItem_Zufallsbild->isChecked()) {
        C_MItem_Standardbild->setChecked(false);
        // Without a valid folder the folder dialog opens; passing this item as sender makes it
        // draw a random picture even when no folder is chosen.
        if (istOrdner(w.V_ST_Ordner_ZufallsbildEditor))
            h->zufallsbild(w.V_ST_Ordner_ZufallsbildEditor, V_ST_ZufallsbildEditor, C_Bild_Bildleiste);
        else
            C_MItem_Ordner_ZufallsbildClick(C_MItem_Zufallsbild);
    } else if (!V_ST_ZufallsbildEditor.isEmpty()) {
        // The random picture on show becomes the chosen one.
        w.V_ST_BildpfadEditor = V_ST_ZufallsbildEditor;
    }
    bildSchreibenOderZeigen();
}

void TC_FORM_Editor::C_MItem_Ordner_ZufallsbildClick(QObject* Sender)
{
    Editoreigner* h = m_eigner;
    if (!h || !m_einstellungen)
        return;
    QString& ordner = m_einstellungen->werte.V_ST_Ordner_ZufallsbildEditor;
    // A missing folder is replaced by the owner's picture folder and written before the dialog, so
    // the dialog starts in an existing folder.
    if (!istOrdner(ordner)) {
        ordner = h->bilderordner();
        einstellungSchreiben(QStringLiteral("AnzeigeEditor"));
    }
    QString gewaehlt = ordner;
    // When no folder is chosen, only a call from the random item draws a picture and shows the
    // bar; a call from the menu does nothing more.
    if (!h->bildordnerWaehlen(this, gewaehlt)) {
        if (Sender == C_MItem_Zufallsbild) {
            h->zufallsbild(ordner, V_ST_ZufallsbildEditor, C_Bild_Bildleiste);
            if (!C_MItem_Bildleiste->isChecked())
                C_MItem_BildleisteClick(C_MItem_Bildleiste);
        }
        return;
    }
    ordner = gewaehlt;
    einstellungSchreiben(QStringLiteral("AnzeigeEditor"));
    // With random already on, a picture is drawn from the new folder; otherwise the random handler
    // turns random on and, since the folder is now valid, draws from it.
    if (C_MItem_Zufallsbild->isChecked()) {
        h->zufallsbild(ordner, V_ST_ZufallsbildEditor, C_Bild_Bildleiste);
        if (!C_MItem_Bildleiste->isChecked())
            C_MItem_BildleisteClick(C_MItem_Bildleiste);
    } else {
        C_MItem_ZufallsbildClick(Sender);
    }
    // The owner learns the folder only after it is stored and written.
    h->zufallsordnerGewaehlt(ordner);
}

void TC_FORM_Editor::C_MItem_Bild_suchenClick(QObject* Sender)
{
    (void)Sender;
    if (m_eigner)
        m_eigner->bildSuchen();
}

// The context menu's checks are synced from the main menu only here, just before it opens, so its
// items always start from the main menu's state.
void TC_FORM_Editor::C_Bild_BildleisteMouseDown()
{
    C_KMItem_Bild_strecken->setChecked(C_MItem_Bild_strecken->isChecked());
    C_KMItem_Standardbild->setChecked(C_MItem_Standardbild->isChecked());
    C_KMItem_Zufallsbild->setChecked(C_MItem_Zufallsbild->isChecked());
}

} // namespace vetlon
