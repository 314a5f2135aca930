// Font and background of the display, the dialog-colour option and the transfer to the editor.
#include "mainwindow/anzeigeoptionen.h"

#include <QAction>
#include <QColorDialog>
#include <QListWidget>
#include <QPlainTextEdit>

#include "dialogs/schriftdialog.h"
#include "editing/editor.h"
#include "settings/einstellungen.h"
#include "mainwindow/haupt.h"
#include "settings/iniwerte.h"
#include "settings/textschrift.h"
#include "mainwindow/skins.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {
// Which text the shared dialogs act on: the check list while an editor shows it, the editor
// while one exists, else the display.
QString dialogziel(const TC_FORM_Haupt& haupt)
{
    // Without an editor the dialogs act on the display, so the caption names the program itself.
    const TC_FORM_Editor* editor = haupt.editor();
    if (!editor)
        return QStringLiteral("Vetlon");
    // The check list is the target only while it is visible. A hidden list leaves the editor as
    // the target.
    return editor->C_LSBX_Fehler->isVisible() ? QStringLiteral("Prüfliste") : QStringLiteral("Editor");
}
} // namespace

// Each caption is the dialog's kind followed by the current target, for example "Schriftart
// Editor" while an editor exists without a visible check list.
QString schriftdialogTitel(const TC_FORM_Haupt& haupt) { return QStringLiteral("Schriftart ") + dialogziel(haupt); }
QString farbdialogTitel(const TC_FORM_Haupt& haupt) { return QStringLiteral("Hintergrundfarbe ") + dialogziel(haupt); }

std::optional<Schriftwerte> schriftdialogZeigen(QWidget* eltern, const Schriftwerte& start, const QString& titel)
{
    // Cancel in the font dialog ends everything here: no colour dialog is shown and the caller
    // gets nothing.
    std::optional<Schriftwerte> w = schriftdialog(eltern, start, titel);
    if (!w)
        return std::nullopt;
    // The stored value is resolved to a QColor once. The dialog starts from it, and the comparison
    // below uses the same resolved colour.
    const QColor vorher = farbeAufloesen(start.farbe);
    // Cancel gives an invalid colour, so w keeps the colour the font dialog returned, and the font
    // choice still counts.
    const QColor c = QColorDialog::getColor(vorher, eltern, titel);
    // The colour it opened with stays as stored: a system colour stays one.
    if (c.isValid() && c != vorher)
        w->farbe = farbwertAus(c);
    return w;
}

std::optional<int> farbdialogZeigen(QWidget* eltern, int start, QStringList& benutzerfarben, const QString& titel)
{
    // Only slots that exist both in the stored list and in the dialog are touched. Entries beyond
    // QColorDialog::customCount() stay as they are.
    const int n = std::min<int>(int(benutzerfarben.size()), QColorDialog::customCount());
    for (int i = 0; i < n; ++i)
        if (const std::optional<int> wert = benutzerfarbeWert(benutzerfarben[i]))
            QColorDialog::setCustomColor(i, farbeAufloesen(*wert));
    // The custom slots are read back below even after Cancel. The result is checked only
    // afterwards.
    const QColor c = QColorDialog::getColor(farbeAufloesen(start), eltern, titel);
    // What the user put into the custom slots is kept, unset slots that stayed white stay unset.
    for (int i = 0; i < n; ++i) {
        const QColor eigen = QColorDialog::customColor(i);
        const std::optional<int> vorher = benutzerfarbeWert(benutzerfarben[i]);
        // A readable entry is unchanged while its slot still shows its colour. An unreadable entry
        // is unchanged while its slot is white, so an untouched empty slot is never stored as
        // white.
        const bool unveraendert = vorher ? farbeAufloesen(*vorher) == eigen : eigen == QColor(Qt::white);
        if (!unveraendert)
            benutzerfarben[i] = benutzerfarbeEintrag(i, farbwertAus(eigen));
    }
    if (!c.isValid())
        return std::nullopt;
    return farbwertAus(c);
}

void Extrasteuerung::texteNeuAusgeben()
{
    // Lines without a colour of their own take the display's font colour.
    m_haupt.optionenUebernehmen();
    // Without a loaded file there is no text to reissue, so only the options are taken over.
    if (m_haupt.engine().V_BL_DateiGeladen)
        m_haupt.P_Vetlonausgabe();
}

void Extrasteuerung::C_MItem_SchriftClick(QObject* Sender)
{
    (void)Sender;
    m_haupt.P_Timer();
    Vetlonanzeige* anzeige = m_haupt.C_RE_VetlonAnzeige;
    // The dialog starts from the display's current font and colour.
    const std::optional<Schriftwerte> wahl = schriftdialogZeigen(&m_haupt, schriftAus(anzeige), schriftdialogTitel(m_haupt));
    if (!wahl)
        return;
    schriftAnwenden(anzeige, *wahl);
    texteNeuAusgeben();
    // Settings are written only after a choice, so Cancel leaves the stored ones untouched.
    m_haupt.P_WriteIni(nullptr, anzeige, QStringLiteral("Haupt"));
}

void Extrasteuerung::C_Menu_Hintergrund_persoenlichClick(QObject* Sender)
{
    (void)Sender;
    m_haupt.P_Timer();
    Einstellungswerte& w = m_haupt.einstellungen.werte;
    // The custom colours are edited on a copy and stored only when a colour was chosen. Slot
    // changes made before a Cancel are discarded here.
    QStringList eigene = w.benutzerfarben;
    const std::optional<int> farbe = farbdialogZeigen(&m_haupt, w.V_IN_FarbeAnzeige, eigene, farbdialogTitel(m_haupt));
    if (!farbe)
        return;
    w.V_IN_FarbeAnzeige = *farbe;
    hintergrundSetzen(m_haupt.C_RE_VetlonAnzeige, *farbe);
    // Choosing a colour makes the personal background the active one of the pair.
    m_haupt.C_MItem_Hintergrund_persoenlich->setChecked(true);
    m_haupt.C_MItem_Hintergrund_Windows->setChecked(false);
    // The first slot always offers the default personal colour again.
    if (!eigene.isEmpty())
        eigene[0] = QStringLiteral("ColorA=B0FFFF");
    w.benutzerfarben = eigene;
    // Two sections are written: one for the dialog's custom colours and one for the display.
    m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("Farbdialog"));
    m_haupt.P_WriteIni(nullptr, m_haupt.C_RE_VetlonAnzeige, QStringLiteral("Haupt"));
}

void Extrasteuerung::C_MItem_Hintergrund_WindowsClick(QObject* Sender)
{
    (void)Sender;
    m_haupt.P_Timer();
    QAction* windows = m_haupt.C_MItem_Hintergrund_Windows;
    // The personal item takes the system item's old state before the system item flips. When the
    // two were opposite, they stay opposite.
    m_haupt.C_MItem_Hintergrund_persoenlich->setChecked(windows->isChecked());
    windows->setChecked(!windows->isChecked());
    // The system background is used while checked. Otherwise the stored personal colour comes
    // back.
    hintergrundSetzen(m_haupt.C_RE_VetlonAnzeige,
                      windows->isChecked() ? kSystemfarbeFenster : m_haupt.einstellungen.werte.V_IN_FarbeAnzeige);
    m_haupt.P_WriteIni(nullptr, m_haupt.C_RE_VetlonAnzeige, QStringLiteral("Haupt"));
}

void Extrasteuerung::C_MItem_DialogfensterClick(QObject* Sender)
{
    (void)Sender;
    m_haupt.P_Timer();
    // The handler toggles the check itself and stores it with section Haupt.
    m_haupt.C_MItem_Dialogfenster->setChecked(!m_haupt.C_MItem_Dialogfenster->isChecked());
    m_haupt.P_WriteIni(nullptr, m_haupt.C_RE_VetlonAnzeige, QStringLiteral("Haupt"));
}

void Extrasteuerung::C_MItem_EditorWieVetlonClick(QObject* Sender)
{
    (void)Sender;
    {
        // Editoreinstellungen lives only in this block, so it is gone before the message is shown.
        Editoreinstellungen editor(m_haupt);
        // Reading section Editor first loads the editor's stored settings. Writing it back below
        // then changes only font, colour and background checks.
        m_haupt.P_ReadIni(nullptr, editor.text(), QStringLiteral("Editor"));
        schriftAnwenden(editor.text(), schriftAus(m_haupt.C_RE_VetlonAnzeige));
        const bool windows = m_haupt.C_MItem_Hintergrund_Windows->isChecked();
        editor.punkt(QStringLiteral("C_MItem_Hintergrund_WindowsEditor"))->setChecked(windows);
        editor.punkt(QStringLiteral("C_MItem_Hintergrund_persoenlichEditor"))->setChecked(!windows);
        // The editor's personal colour takes the display's colour, whichever background is active.
        m_haupt.einstellungen.werte.V_IN_FarbeEditor = m_haupt.einstellungen.werte.V_IN_FarbeAnzeige;
        m_haupt.P_WriteIni(nullptr, editor.text(), QStringLiteral("Editor"));
    }
    Box b;
    b.art = Boxart::Schlicht;
    b.text = QStringLiteral(
        "Die Einstellungen bezüglich Schrift und Hintergrundfarbe wurden an den Vetloneditor übertragen.");
    m_haupt.meldungen().melden(Ton::Warnung, b);
}

} // namespace vetlon
