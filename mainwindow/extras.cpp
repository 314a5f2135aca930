// The Extras and Help commands of the main window, and the wiring of all display options.
#include "mainwindow/extras.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

#include "mainwindow/anzeigeoptionen.h"
#include "dialogs/eingabe.h"
#include "mainwindow/haupt.h"
#include "mainwindow/info.h"
#include "mainwindow/skins.h"
#include "platform/meldungen.h"

namespace vetlon {

// The address that C_MItem_VetlonHompageClick opens.
const QString kHomepage = QStringLiteral("https://vetlon.example.org/vetlon.php");
const QString kKontaktEMail = QStringLiteral("vetlon@example.org");

// Parented to the main window, which owns it; all connections and filters are set up here.
Extrasteuerung::Extrasteuerung(TC_FORM_Haupt& haupt) : QObject(&haupt), m_haupt(haupt)
{
    setObjectName(QStringLiteral("extrasteuerung"));
    verbinden();
}

// For a checkable action outside an exclusive group, the lambda undoes the flip Qt made on
// triggering, because the handlers flip the item themselves. An item of an exclusive group stays
// checked as Qt left it, and its handler checks it again.
void Extrasteuerung::klick(QAction* a, void (Extrasteuerung::*handler)(QObject*))
{
    connect(a, &QAction::triggered, this, [this, a, handler] {
        const bool radio = a->actionGroup() && a->actionGroup()->isExclusive();
        if (a->isCheckable() && !radio)
            a->setChecked(!a->isChecked());
        (this->*handler)(a);
    });
}

void Extrasteuerung::verbinden()
{
    TC_FORM_Haupt& h = m_haupt;
    // Menu items and their toolbar buttons share one handler, which gets the triggered action as
    // Sender.
    for (QAction* a : {h.C_MItem_Schrift, h.C_TBu_Schrift})
        klick(a, &Extrasteuerung::C_MItem_SchriftClick);
    for (QAction* a : {h.C_MItem_Hintergrund_persoenlich, h.C_TBu_Hintergrundfarbe})
        klick(a, &Extrasteuerung::C_Menu_Hintergrund_persoenlichClick);
    klick(h.C_MItem_Hintergrund_Windows, &Extrasteuerung::C_MItem_Hintergrund_WindowsClick);
    for (QAction* a : {h.C_MItem_Classic, h.C_MItem_Modern, h.C_MItem_SilberBlau, h.C_MItem_GruenGelb})
        klick(a, &Extrasteuerung::skinClick);
    klick(h.C_MItem_Dialogfenster, &Extrasteuerung::C_MItem_DialogfensterClick);
    klick(h.C_MItem_EditorWieVetlon, &Extrasteuerung::C_MItem_EditorWieVetlonClick);
    klick(h.C_MItem_Mindestgroesse, &Extrasteuerung::C_MItem_MindestgroesseClick);
    // These items share C_MItem_ExtrasClick, which tells them apart by the sender and by the menu
    // holding it.
    for (QAction* a : {h.C_MItem_URLabfrage, h.C_MItem_Alarmvordergrund, h.C_MItem_AlarmvordergrundAusgabe,
                       h.C_MItem_AlarmvordergrundDeaktiviert, h.C_MItem_AlarmNachholen, h.C_MItem_SystemTray,
                       h.C_MItem_MinimiertStarten, h.C_MItem_AutoUpdate, h.C_MItem_VetlonblockauswahlStart,
                       h.C_MItem_Vetlondatum, h.C_MItem_Vetlonbeschreibung})
        klick(a, &Extrasteuerung::C_MItem_ExtrasClick);
    klick(h.C_MItem_LoeschenStart, &Extrasteuerung::C_MItem_LoeschenStartClick);
    klick(h.C_MItem_LoeschenFrist, &Extrasteuerung::C_MItem_LoeschenFristClick);
    for (QAction* a : {h.C_MItem_URL, h.C_TBu_URL})
        klick(a, &Extrasteuerung::C_MItem_URLClick);
    for (QAction* a : {h.C_MItem_VetlonHilfe, h.C_TBu_Hilfe})
        klick(a, &Extrasteuerung::C_MItem_VetlonHilfeClick);
    klick(h.C_MItem_VetlonHompage, &Extrasteuerung::C_MItem_VetlonHompageClick);
    klick(h.C_MItem_Info, &Extrasteuerung::C_MItem_InfoClick);

    // A press on a button stops the countdown before the button acts.
    QList<QWidget*> knoepfe{h.C_GRBX_PSBT, h.C_PSBT_neu, h.C_PSBT_aendern, h.C_PSBT_loeschen, h.C_PSBT_Vetloneditor,
                            h.C_TBa_Vetlon};
    // Toolbar actions other than copy, move and the separator are watched. widgetForAction gives
    // null for an action with no widget in that toolbar, and such an action is skipped.
    for (QAction* a : h.C_TBa_Vetlon->actions())
        if (a != h.C_TBu_kopieren && a != h.C_TBu_verschieben && a != h.C_TBu_Trenner9)
            if (QWidget* w = h.C_TBa_Vetlon->widgetForAction(a))
                knoepfe << w;
    // Four calendar toolbar buttons are watched the same way.
    for (QAction* a : {h.C_TBu_HeuteK, h.C_TBu_zurueckK, h.C_TBu_vorK, h.C_TBu_eingebenK})
        if (QWidget* w = h.C_TBa_Kalender->widgetForAction(a))
            knoepfe << w;
    for (QWidget* w : knoepfe)
        w->installEventFilter(this);
}

bool Extrasteuerung::eventFilter(QObject* obj, QEvent* e)
{
    // Any mouse press on a watched widget calls P_Timer. The event is not consumed, so the widget
    // still handles it.
    if (e->type() == QEvent::MouseButtonPress)
        m_haupt.P_Timer();
    return QObject::eventFilter(obj, e);
}

// ---- Extras menu ------------------------------------------------------------------------------------

void Extrasteuerung::C_MItem_MindestgroesseClick(QObject* Sender)
{
    (void)Sender;
    QAction* a = m_haupt.C_MItem_Mindestgroesse;
    a->setChecked(!a->isChecked());
    // While ticked, the window cannot be made smaller than 410 x 410 pixels; 0 removes the limit.
    // The state is saved in the Extras section.
    const int m = a->isChecked() ? 410 : 0;
    m_haupt.setMinimumSize(m, m);
    m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("Extras"));
}

void Extrasteuerung::C_MItem_ExtrasClick(QObject* Sender)
{
    Meldungen& meldungen = m_haupt.meldungen();
    // Only a QAction sender can be handled; any other sender gets a message and the handler
    // returns without saving.
    auto* a = qobject_cast<QAction*>(Sender);
    if (!a) {
        Box b;
        b.art = Boxart::Schlicht;
        b.text = QStringLiteral(
            "Der Sender in C_MItem_ExtrasClick ist kein TMenuItem. Bitte den Programmierer informieren.");
        meldungen.melden(Ton::Warnung, b);
        return;
    }
    const bool radio = a->actionGroup() && a->actionGroup()->isExclusive();
    // A radio item is checked outright, because Qt already made it the group's choice.
    if (radio) {
        a->setChecked(true);
        // A choice in the Vetloneingabe submenu may be copied to the editor. The editor's section
        // is read, the editor item with the same object name is checked, and the section is
        // written back. If no such twin exists, the user gets a message instead.
        if (m_haupt.C_MItem_VetloneingabeMenue->actions().contains(a)) {
            Box frage;
            frage.art = Boxart::Bestaetigung;
            frage.knoepfe = Knoepfe::JaNein;
            frage.text = QStringLiteral("Soll die getätigte Auswahl für den Beginn der Vetloneingabe auch für den "
                                        "Vetloneditor gelten?");
            if (meldungen.melden(Ton::Warnung, frage) == IDYES) {
                Editoreinstellungen editor(m_haupt);
                m_haupt.P_ReadIni(nullptr, nullptr, QStringLiteral("ExtrasEditor"));
                Box bericht;
                bericht.art = Boxart::Schlicht;
                if (QAction* zwilling = editor.punkt(a->objectName())) {
                    zwilling->setChecked(true);
                    m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("ExtrasEditor"));
                    bericht.text = QStringLiteral(
                        "Die getroffene Auswahl für den Beginn der Vetloneingabe wurde im Vetloneditor gesetzt.");
                } else {
                    bericht.text = QStringLiteral("Die getroffene Auswahl konnte nicht an den Vetloneditor übertragen "
                                                  "werden, da der Sender unbekannt ist.\r\rBitte den Programmierer "
                                                  "informieren.");
                }
                meldungen.melden(Ton::Warnung, bericht);
            }
        } else if (m_haupt.C_MItem_AlarmvordergrundMenue->actions().contains(a)) {
            // The alarm submenu's own tick shows whether a foreground choice other than
            // deactivated is made.
            m_haupt.C_MItem_AlarmvordergrundMenue->menuAction()->setChecked(
                !m_haupt.C_MItem_AlarmvordergrundDeaktiviert->isChecked());
        } else {
            // Any other radio sender gets an error message, and the Extras section is still
            // written below.
            Box b;
            b.art = Boxart::Fehler;
            b.text = QStringLiteral(
                "Unbekannter Menüpunkt in C_FORM_Haupt.C_MItem_ExtrasClick.\r\rBitte den Programmierer informieren");
            meldungen.melden(Ton::Warnung, b);
        }
    } else {
        // Plain checkable items flip here, because the connecting lambda undid Qt's flip.
        a->setChecked(!a->isChecked());
        // The editor passes its twin of this item here; the main window's minimum follows the tick.
        if (a == m_haupt.C_MItem_Mindestgroesse) {
            const int m = a->isChecked() ? 410 : 0;
            m_haupt.setMinimumSize(m, m);
        }
    }
    // Every handled sender, radio or not, ends with the Extras section saved.
    m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("Extras"));
}

void Extrasteuerung::C_MItem_LoeschenStartClick(QObject* Sender)
{
    // At entry the tick still has its state from before the click. The question therefore offers
    // the opposite: switching off if ticked, otherwise switching on with the current age limit in
    // days.
    QAction* start = m_haupt.C_MItem_LoeschenStart;
    QString text;
    if (start->isChecked()) {
        text = QStringLiteral("Soll ab dem nächsten Programmstart das automatische Löschen verstrichener Vetlon "
                              "(ohne Nachfrage) abgeschaltet werden?");
    } else {
        text = QStringLiteral("Sollen ab dem nächsten Programmstart verstrichene Vetlone, die mindestens ") +
               QString::number(m_haupt.einstellungen.werte.V_IN_LoeschenFrist) +
               QStringLiteral(" Tag(e) alt sind, automatisch (ohne Nachfrage) gelöscht werden?");
        // The hint about the age submenu is left out when C_MItem_LoeschenFristClick asks, since
        // the user has just used that submenu.
        if (Sender != m_haupt.C_MItem_LoeschenFrist)
            text += QStringLiteral("\r\rDas Alter der zu löschenden Vetlone kann im Untermenü zu \"") +
                    m_haupt.C_MItem_LoeschenStartMenue->title() + QStringLiteral("\" im Menü Extras geändert werden.");
    }
    Box frage;
    frage.art = Boxart::Bestaetigung;
    frage.knoepfe = Knoepfe::JaNein;
    frage.text = text;
    // Only a yes flips the item and mirrors it onto the submenu's own tick; the section is saved
    // either way.
    if (m_haupt.meldungen().melden(Ton::Warnung, frage) == IDYES) {
        start->setChecked(!start->isChecked());
        m_haupt.C_MItem_LoeschenStartMenue->menuAction()->setChecked(start->isChecked());
    }
    m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("Extras"));
}

void Extrasteuerung::C_MItem_LoeschenFristClick(QObject* Sender)
{
    (void)Sender;
    int tage = m_haupt.einstellungen.werte.V_IN_LoeschenFrist;
    // The dialog edits a local copy of the days, so cancelling leaves the setting unchanged.
    if (!TC_FORM_Eingabe(&m_haupt, m_haupt.meldungen(), m_haupt.uhr()).LoeschenFristSetzen(tage))
        return;
    // The stored age is kept within 1 to 9999 days, so 0 becomes 1 and 12000 becomes 9999.
    m_haupt.einstellungen.werte.V_IN_LoeschenFrist = std::clamp(tage, 1, 9999);
    m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("Extras"));
    // If automatic deletion is off, the user is then offered to switch it on with the new age.
    if (!m_haupt.C_MItem_LoeschenStart->isChecked())
        C_MItem_LoeschenStartClick(m_haupt.C_MItem_LoeschenFrist);
}

void Extrasteuerung::C_MItem_URLClick(QObject* Sender)
{
    (void)Sender;
    m_haupt.P_Timer();
    Meldungen& meldungen = m_haupt.meldungen();
    const Auswertung& a = m_haupt.engine();
    const int datensatz = m_haupt.caretDatensatz();
    // The caret's record index must lie inside the list. Otherwise the user is told that no
    // address was found, as happens when adresseImText finds none.
    const QString adresse = datensatz >= 0 && datensatz < a.V_RD_Vetlonliste.size()
                                ? adresseImText(a.V_RD_Vetlonliste[datensatz].text)
                                : QString();
    if (adresse.isEmpty()) {
        Box b;
        b.art = Boxart::Information;
        b.text = QStringLiteral("In der aktuellen Vetlonzeile konnte keine Internetadresse gefunden werden.");
        meldungen.melden(Ton::Warnung, b);
    } else {
        bool oeffnen = true;
        // With URLabfrage ticked, the address is shown for confirmation first, and a no opens
        // nothing.
        if (m_haupt.C_MItem_URLabfrage->isChecked()) {
            Box frage;
            frage.art = Boxart::Bestaetigung;
            frage.knoepfe = Knoepfe::JaNein;
            frage.text = QStringLiteral("Soll Vetlon folgende URL im Standardbrowser öffnen?\r\r") + adresse;
            oeffnen = meldungen.melden(Ton::Warnung, frage) == IDYES;
        }
        if (oeffnen)
            m_haupt.desktop().adresseOeffnen(adresse);
    }
    // Focus and caret return to the display only while the main window is visible.
    if (m_haupt.isVisible()) {
        m_haupt.C_RE_VetlonAnzeige->setFocus();
        m_haupt.P_Caret();
    }
}

// ---- Help menu ---------------------------------------------------------------------------------------

void Extrasteuerung::C_MItem_VetlonHilfeClick(QObject* Sender)
{
    (void)Sender;
    m_haupt.P_Timer();
    const QFileInfo datei(m_haupt.hilfedatei);
    // Because of the short-circuit, hilfeOeffnen is called only for an existing, readable regular
    // file. A missing file and a failed opening give the same message.
    const bool gezeigt =
        datei.isFile() && datei.isReadable() && m_haupt.desktop().hilfeOeffnen(datei.absoluteFilePath());
    if (!gezeigt) {
        Box b;
        b.art = Boxart::Fehler;
        b.text = QStringLiteral("Die Hilfedatei ist nicht vorhanden oder kann nicht angezeigt werden.");
        m_haupt.meldungen().melden(Ton::Warnung, b);
    }
}

void Extrasteuerung::C_MItem_VetlonHompageClick(QObject* Sender)
{
    (void)Sender;
    m_haupt.desktop().adresseOeffnen(kHomepage);
}

void Extrasteuerung::C_MItem_InfoClick(QObject* Sender)
{
    (void)Sender;
    // The version data and the message service are handed to the info dialog, which runs modally.
    Infodaten daten;
    daten.version = m_haupt.engine().V_ST_Version;
    daten.versionsjahr = m_haupt.engine().V_ST_Versionsjahr;
    daten.portabel = m_haupt.engine().V_BL_portabel;
    daten.meldungen = &m_haupt.meldungen();
    TC_FORM_Info info(&m_haupt, m_haupt.desktop(), daten);
    info.exec();
}

// ---- wiring into the main window -------------------------------------------------------------------

void TC_FORM_Haupt::extrasVerbinden()
{
    // Creates the controller on the first call only; later calls keep the existing one, so no
    // connection or filter is set up twice.
    if (!extras)
        extras = new Extrasteuerung(*this);
}

} // namespace vetlon
