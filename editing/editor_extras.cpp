// Printing, the web address of the caret line, the options the editor shares with the window
// that opened it, and that window's special-days window and help opened from the editor.
#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

#include "editing/editor.h"
#include "dialogs/internetadresse.h"
#include "editing/editoreigner.h"
#include "platform/meldungen.h"

namespace vetlon {

// Prints whichever of the check list and the text is showing; the owner does the printing and sets
// its options, and without an owner nothing happens.
void TC_FORM_Editor::C_MItem_druckenClick(QObject* Sender)
{
    (void)Sender;
    if (!m_eigner)
        return;
    // isVisibleTo(this) asks whether the list would show inside this window, so the choice does
    // not depend on whether the editor itself is on screen at the moment.
    if (C_LSBX_Fehler->isVisibleTo(this)) {
        // The list's items become the lines of a plain-text document in the list's font, printed
        // under the title "Prüfliste".
        QStringList zeilen;
        for (int i = 0; i < C_LSBX_Fehler->count(); ++i)
            zeilen << C_LSBX_Fehler->item(i)->text();
        QTextDocument liste;
        liste.setDefaultFont(C_LSBX_Fehler->font());
        liste.setPlainText(zeilen.join(u'\n'));
        m_eigner->drucken(this, liste, QStringLiteral("Prüfliste"));
        return;
    }
    // The text's document carries the face that draws the font on screen; the print decides on
    // the font the user chose, as for the check list.
    const std::unique_ptr<QTextDocument> text(C_RE_Vetlon->document()->clone());
    // The clone is owned by the unique_ptr and freed when the method returns, so the font change
    // never reaches the editor's own document.
    text->setDefaultFont(C_RE_Vetlon->font());
    m_eigner->drucken(this, *text, QStringLiteral("vetlon.dat"));
}

// Takes the selected check-list line or the caret's text line, finds a web address in it, asks
// first if the option is ticked, and hands the address to the owner to open.
void TC_FORM_Editor::C_MItem_URLClick(QObject* Sender)
{
    (void)Sender;
    const bool liste = C_LSBX_Fehler->isVisibleTo(this);
    QString quelle;
    if (liste) {
        // Only a current item that is also selected counts; otherwise the source stays empty and
        // the "no address found" message appears.
        const QListWidgetItem* i = C_LSBX_Fehler->currentItem();
        if (i && i->isSelected())
            quelle = i->text();
    } else {
        // A selection that ends with a line break belongs to the line it ends on.
        const QTextCursor c = C_RE_Vetlon->textCursor();
        int ende = c.hasSelection() ? c.selectionEnd() : c.position();
        // Example: "abc" occupies positions 0 to 2, its separator is at 3, and the next line
        // starts at 4; selecting 0 to 4 gives ende 4, character 3 is the separator, so ende
        // becomes 3 and findBlock picks the "abc" line.
        if (c.hasSelection() && ende > 0 && C_RE_Vetlon->document()->characterAt(ende - 1) == QChar::ParagraphSeparator)
            --ende;
        quelle = C_RE_Vetlon->document()->findBlock(ende).text();
    }
    QString adresse = adresseImText(quelle);
    // A quote left at the end of the found address is cut off so it does not become part of the
    // opened address.
    if (adresse.endsWith(u'"'))
        adresse.chop(1);
    // Short-circuiting means the question box appears only while the ask-first item is ticked;
    // when it is not ticked, the address opens at once.
    if (adresse.isEmpty()) {
        m_meldungen.melden(Boxart::Information,
                           QStringLiteral("In der aktuellen Zeile konnte keine Internetadresse gefunden werden."));
    } else if (!C_MItem_URLabfrage->isChecked()
               || m_meldungen.melden(Boxart::Bestaetigung,
                                     QStringLiteral("Soll Vetlon folgende URL im Standardbrowser öffnen?\r\r") + adresse,
                                     Knoepfe::JaNein)
                      == IDYES) {
        // Without an owner nothing opens, even after the user answers Yes.
        if (m_eigner)
            m_eigner->adresseOeffnen(adresse);
    }
    // Only the text gets its caret treatment afterwards; the list case skips it.
    if (!liste)
        P_Caret();
}

// ---- options shared with the main window ----------------------------------------------------------

void TC_FORM_Editor::C_MItem_URLabfrageClick(QObject* Sender)
{
    (void)Sender;
    // The owner toggles its own value and returns the new state, and the tick is set from that
    // return, so the menu shows the owner's value rather than the click's.
    if (m_eigner)
        C_MItem_URLabfrage->setChecked(m_eigner->urlAbfrageUmschalten());
}

void TC_FORM_Editor::C_MItem_MindestgroesseClick(QObject* Sender)
{
    (void)Sender;
    if (!m_eigner)
        return;
    // The owner keeps the setting; 470 by 470 is the minimum size while it is on, and 0 by 0 lifts
    // the limit again.
    const bool an = m_eigner->mindestgroesseUmschalten();
    C_MItem_Mindestgroesse->setChecked(an);
    setMinimumSize(an ? QSize(470, 470) : QSize(0, 0));
}

void TC_FORM_Editor::C_MItem_VetloneingabeMenueClick(QObject* Sender)
{
    // The three entry-start items reach this handler directly with their action, and any other
    // sender gets the message and nothing else.
    auto* punkt = qobject_cast<QAction*>(Sender);
    if (!punkt) {
        m_meldungen.melden(Boxart::Schlicht,
                           QStringLiteral("Der Sender in C_MItem_VetloneingabeMenueClick im Editor ist kein "
                                              "TMenuItem. Bitte den Programmierer informieren."));
        return;
    }
    // Only these three items are known; an unknown action is neither ticked nor stored, but the
    // question is still asked and then ends in the failure message.
    const bool bekannt =
        punkt == C_MItem_VetlonblockauswahlStart || punkt == C_MItem_Vetlondatum || punkt == C_MItem_Vetlonbeschreibung;
    if (bekannt) {
        // These items are connected without the tick reversal used for the other commands, so the
        // chosen one always ends up ticked before the ExtrasEditor section is written.
        punkt->setChecked(true);
        einstellungSchreiben(QStringLiteral("ExtrasEditor"));
    }
    if (m_meldungen.melden(Boxart::Bestaetigung,
                           QStringLiteral("Soll die getätigte Auswahl für den Beginn der Vetloneingabe auch für "
                                          "Vetlon gelten?"),
                           Knoepfe::JaNein)
        != IDYES)
        return;
    // The failure message covers three cases: an unknown sender, no owner, or the owner refusing
    // the item's object name.
    if (!bekannt || !m_eigner || !m_eigner->vetloneingabeUebernehmen(punkt->objectName())) {
        m_meldungen.melden(Boxart::Schlicht,
                           QStringLiteral("Die getroffene Auswahl konnte nicht an Vetlon übertragen werden, da der "
                                              "Sender unbekannt ist.\r\rBitte den Programmierer informieren."));
        return;
    }
    m_meldungen.melden(Boxart::Schlicht,
                       QStringLiteral("Die getroffene Auswahl für den Beginn der Vetloneingabe wurde in Vetlon "
                                          "gesetzt."));
}

// ---- the opener's windows ------------------------------------------------------------------

void TC_FORM_Editor::C_MItem_BesondereKalendertageClick(QObject* Sender)
{
    (void)Sender;
    // The window transfers into this editor's text while it is open.
    if (m_eigner)
        m_eigner->besondereKalendertage(this);
}

void TC_FORM_Editor::C_MItem_VetlonHilfeClick(QObject* Sender)
{
    (void)Sender;
    if (m_eigner)
        m_eigner->hilfe(this);
}

} // namespace vetlon
