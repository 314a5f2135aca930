// Font and background of the editor's text through the dialogs it shares with the window that
// opened it, and the transfer of both to that window's display.
#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>

#include "editing/editor.h"
#include "editing/pruefliste.h"
#include "editing/editoreigner.h"
#include "settings/einstellungen.h"
#include "platform/meldungen.h"

namespace vetlon {

void TC_FORM_Editor::C_MItem_SchriftEditorClick(QObject* Sender)
{
    (void)Sender;
    if (!m_eigner)
        return;
    // A font is no change of the document: the change handler stays away and the save
    // commands keep their state.
    m_aenderungAus = true;
    const bool gewaehlt = m_eigner->schriftWaehlen(C_RE_Vetlon);
    m_aenderungAus = false;
    if (gewaehlt && m_einstellungen)
        m_einstellungen->P_WriteIni(nullptr, C_RE_Vetlon, QStringLiteral("Editor"));
}

void TC_FORM_Editor::C_MItem_Hintergrund_persoenlichEditorClick(QObject* Sender)
{
    (void)Sender;
    if (!m_eigner || !m_einstellungen)
        return;
    Einstellungswerte& w = m_einstellungen->werte;
    QStringList eigene = w.benutzerfarben;
    const std::optional<int> farbe = m_eigner->farbeWaehlen(this, w.V_IN_FarbeEditor, eigene);
    if (!farbe)
        return;
    w.V_IN_FarbeEditor = *farbe;
    hintergrundSetzen(C_RE_Vetlon, *farbe);
    C_MItem_Hintergrund_persoenlichEditor->setChecked(true);
    C_MItem_Hintergrund_WindowsEditor->setChecked(false);
    // The first slot always offers the default personal colour again.
    if (!eigene.isEmpty())
        eigene[0] = QStringLiteral("ColorA=B0FFFF");
    w.benutzerfarben = eigene;
    m_einstellungen->P_WriteIni(nullptr, nullptr, QStringLiteral("Farbdialog"));
    m_einstellungen->P_WriteIni(nullptr, C_RE_Vetlon, QStringLiteral("Editor"));
}

void TC_FORM_Editor::C_MItem_Hintergrund_WindowsEditorClick(QObject* Sender)
{
    (void)Sender;
    QAction* windows = C_MItem_Hintergrund_WindowsEditor;
    C_MItem_Hintergrund_persoenlichEditor->setChecked(windows->isChecked());
    windows->setChecked(!windows->isChecked());
    const int persoenlich = m_einstellungen ? m_einstellungen->werte.V_IN_FarbeEditor : 0xB0FFFF;
    hintergrundSetzen(C_RE_Vetlon, windows->isChecked() ? kSystemfarbeFenster : persoenlich);
    if (m_einstellungen)
        m_einstellungen->P_WriteIni(nullptr, C_RE_Vetlon, QStringLiteral("Editor"));
}

void TC_FORM_Editor::C_TBu_SchriftClick(QObject* Sender)
{
    if (C_LSBX_Fehler->isVisibleTo(this))
        pruefliste->C_MItem_SchriftPrueflisteClick();
    else
        C_MItem_SchriftEditorClick(Sender);
}

void TC_FORM_Editor::C_TBu_HintergrundfarbeClick(QObject* Sender)
{
    if (C_LSBX_Fehler->isVisibleTo(this))
        pruefliste->C_MItem_Hintergrund_persoenlichPrueflisteClick();
    else
        C_MItem_Hintergrund_persoenlichEditorClick(Sender);
}

void TC_FORM_Editor::C_MItem_VetlonWieEditorClick(QObject* Sender)
{
    (void)Sender;
    if (!m_eigner)
        return;
    m_eigner->anzeigeWieEditor(C_RE_Vetlon, C_MItem_Hintergrund_WindowsEditor->isChecked());
    Box b;
    b.art = Boxart::Schlicht;
    b.text = QStringLiteral("Die Einstellungen des Editors bezüglich Schrift und Hintergrundfarbe wurden an den "
                            "Vetlon übertragen.");
    m_meldungen.melden(Ton::Warnung, b);
}

} // namespace vetlon
