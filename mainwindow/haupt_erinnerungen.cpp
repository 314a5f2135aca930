// The main window's side of the reminders: what they need of it, and where they are wired in.
#include "mainwindow/haupt.h"

#include <QAction>
#include <QTimer>
#include <memory>

#include "editing/editor.h"
#include "reminders/erinnerungen.h"
#include "reminders/tray.h"

namespace vetlon {

namespace {

// Adapter through which the reminders reach the main window: its alarm menu options, title,
// display, evaluation and countdown, each handed on to the window.
class HauptfensterFuerErinnerungen final : public ErinnerungenHost {
public:
    explicit HauptfensterFuerErinnerungen(TC_FORM_Haupt& haupt) : m_haupt(haupt) {}

    Programmfenster& programmfenster() override { return m_haupt; }
    const QWidget& anzeige() const override { return *m_haupt.C_RE_VetlonAnzeige; }

    bool option(Alarmoption welche) const override
    {
        // Each option is the checked state of its menu item; a value outside the enum gives false.
        switch (welche) {
        case Alarmoption::Nachholen: return m_haupt.C_MItem_AlarmNachholen->isChecked();
        case Alarmoption::Dialogfenster: return m_haupt.C_MItem_Dialogfenster->isChecked();
        case Alarmoption::Mindestgroesse: return m_haupt.C_MItem_Mindestgroesse->isChecked();
        case Alarmoption::Vordergrund: return m_haupt.C_MItem_Alarmvordergrund->isChecked();
        case Alarmoption::VordergrundAusgabe: return m_haupt.C_MItem_AlarmvordergrundAusgabe->isChecked();
        case Alarmoption::UrlAbfrage: return m_haupt.C_MItem_URLabfrage->isChecked();
        }
        return false;
    }

    void weckerTitelZeigen() override
    {
        m_haupt.setWindowTitle(weckerTitel(m_haupt.V_BL_Weckerzustand, m_haupt.V_WD_Weckzeit));
    }
    // Runs C_MItem_RechnerdatumClick with no sender.
    void heuteAuswerten() override { m_haupt.C_MItem_RechnerdatumClick(nullptr); }
    void optionenUebernehmen() override { m_haupt.optionenUebernehmen(); }
    void countdownAnhalten() override { m_haupt.P_Timer(); }

    void caretPflegen() override
    {
        // The visible editor keeps its own caret and its paste command up to date with the
        // clipboard, which other programs may change at any time.
        if (m_haupt.vetloneditor && m_haupt.vetloneditor->isVisible())
            m_haupt.vetloneditor->P_CursorPos(false);
        else if (m_haupt.C_MItem_Cursor->isChecked())
            m_haupt.P_Caret();
    }

private:
    TC_FORM_Haupt& m_haupt;
};

} // namespace

void TC_FORM_Haupt::erinnerungenVerbinden()
{
    // The host goes in as a unique_ptr, so its ownership moves to Erinnerungen.
    erinnerungen = new Erinnerungen(std::make_unique<HauptfensterFuerErinnerungen>(*this), m_engine, einstellungen,
                                    m_meldungen, m_uhr, m_desktop, this);
    // The alarm timer and both alarm-clock commands go straight to Erinnerungen, not through a
    // handler of the window.
    connect(C_Timer_Alarm, &QTimer::timeout, erinnerungen, &Erinnerungen::C_Timer_AlarmTimer);
    connect(C_MItem_Wecker, &QAction::triggered, erinnerungen, &Erinnerungen::C_MItem_WeckerClick);
    connect(C_TBu_Wecker, &QAction::triggered, erinnerungen, &Erinnerungen::C_MItem_WeckerClick);

    // The tray gets the window, its tray menu and the restore and system-tray items; its tooltip
    // is the application title.
    Trayteile teile;
    teile.fenster = this;
    teile.menue = C_PopupMenu_TrayIcon;
    teile.wiederherstellen = C_KMItem_Wiederherstellen;
    teile.systemTray = C_MItem_SystemTray;
    teile.tipp = anwendungstitel();
    tray = new Tray(teile, m_meldungen, m_desktop, this);
}

} // namespace vetlon
