// The alarm timer: day change, catching up, the alarm clock, today's alarms and reminders.
#include "reminders/erinnerungen.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTimeZone>
#include <utility>

#include "evaluation/tagnummer.h"
#include "platform/gui/desktop.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "reminders/alarmfenster.h"
#include "reminders/wecker.h"

namespace vetlon {

// Takes ownership of the host; the evaluation, settings store, messages, clock and desktop are
// held by reference and must outlive this object.
Erinnerungen::Erinnerungen(std::unique_ptr<ErinnerungenHost> host, Auswertung& auswertung,
                           Einstellungsspeicher& einstellungen, Meldungen& meldungen, const Uhr& uhr, Desktop& desktop,
                           QObject* parent)
    : QObject(parent),
      m_host(std::move(host)),
      m_auswertung(auswertung),
      m_einstellungen(einstellungen),
      m_meldungen(meldungen),
      m_uhr(uhr),
      m_desktop(desktop)
{
    setObjectName(QStringLiteral("erinnerungen"));
}

// Alarm windows free themselves on close, which clears their QPointer entries; a cleared entry
// gives a null pointer here, and deleting it does nothing.
Erinnerungen::~Erinnerungen()
{
    // The alarm windows end with the main window.
    for (const QPointer<TC_FORM_Alarm>& f : std::as_const(m_fenster))
        delete f.data();
}

// Reads the injected clock, so a FesteUhr in tests fixes the minute that snoozing adds to.
int Erinnerungen::jetztMinute() const { return minuteDesTages(m_uhr.jetzt()); }

// Only windows still alive; entries of windows that were freed after closing are skipped.
QList<TC_FORM_Alarm*> Erinnerungen::alarmfenster() const
{
    QList<TC_FORM_Alarm*> da;
    for (const QPointer<TC_FORM_Alarm>& f : m_fenster)
        if (f)
            da << f.data();
    return da;
}

// Storing today as the timer day keeps the check in the tick from repeating the change. Resetting
// the last seen minute to 0 makes the whole new day count as unseen for missed alarms.
void Erinnerungen::tageswechsel()
{
    Auswertung& a = m_auswertung;
    werte().V_IN_Timertag = a.heute();
    a.V_BL_neuerTag = true;
    a.V_WD_letzteMinute = 0;
    m_host->heuteAuswerten();
}

// Evaluates today in alarm mode so that missed alarms are collected, then puts back the date the
// user was looking at.
void Erinnerungen::nachholen()
{
    Auswertung& a = m_auswertung;
    // Without a loaded file there is nothing to collect.
    if (!a.V_BL_DateiGeladen)
        return;
    m_host->optionenUebernehmen();
    const int datum = a.V_IN_Auswertungsdatum;
    // The mode must be set before the evaluation runs and cleared only after it returns.
    a.V_BL_Alarmmodus = true;
    a.V_IN_Auswertungsdatum = a.heute();
    a.P_Auswertung();
    a.V_BL_Alarmmodus = false;
    a.V_IN_Auswertungsdatum = datum;
}

// One tick of the alarm timer; the steps run in this order, and steps 3 to 5 read the last seen
// minute before step 7 moves it on.
void Erinnerungen::C_Timer_AlarmTimer()
{
    Auswertung& a = m_auswertung;
    Einstellungswerte& w = werte();
    const QDateTime jetztZeit = m_uhr.jetzt();
    const int jetzt = minuteDesTages(jetztZeit);
    const int heute = tagAusDatum(jetztZeit.date());
    const bool nachholenAn = m_host->option(Alarmoption::Nachholen);

    // 1. day change or catching up, never inside a running evaluation
    if (!a.V_BL_Auswertung) {
        // Example: last seen minute 600 and now 603 gives a gap of 3, which is more than 1, so
        // today's alarms are caught up when the option is on. A gap of 1 is the normal next tick.
        if (w.V_IN_Timertag < heute)
            tageswechsel();
        else if (jetzt - a.V_WD_letzteMinute > 1 && nachholenAn)
            nachholen();
    }

    // 2. the clock of an open alarm clock dialog
    if (C_FORM_Wecker && C_FORM_Wecker->isVisible())
        C_FORM_Wecker->uhrzeitAnzeigen();

    // 3. the alarm clock
    if (w.V_BL_Weckerzustand) {
        // A longer caption is the countdown's, which shows the alarm clock itself.
        if (m_host->programmfenster().hauptfenster().windowTitle().size() <= 27)
            m_host->weckerTitelZeigen();
        QString praefix;
        // A missed alarm clock is moved to now so that the due check below fires it in this same
        // tick; the prefix is added only once, even when the message already carries it.
        if (alarmVerpasst(w.V_WD_Weckzeit, jetztZeit, a.V_WD_letzteMinute, a.V_BL_neuerTag, nachholenAn)) {
            if (!w.V_ST_Wecknachricht.startsWith(QStringLiteral("Verpasst: ")))
                praefix = QStringLiteral("Verpasst: ");
            w.V_WD_Weckzeit = jetzt;
        }
        if (alarmFaellig(w.V_WD_Weckzeit, jetztZeit)) {
            // Disarmed before the window exists, so a tick nested in a message cannot fire it twice.
            w.V_BL_Weckerzustand = false;
            alarmAusloesen(QStringLiteral("> > Vetlon - Wecker < <"), praefix + w.V_ST_Wecknachricht, std::nullopt);
            if (C_FORM_Wecker)
                C_FORM_Wecker->setWindowTitle(QStringLiteral("Wecker - deaktiviert"));
            m_host->weckerTitelZeigen();
            m_einstellungen.P_WriteIni(nullptr, nullptr, QStringLiteral("Wecker"));
        }
    }

    // 4. today's alarms from the file; the evaluation has already moved missed ones to now
    V_RD_Alarmliste& alarme = a.V_RD_Alarme;
    // The count is taken once so entries added during the loop are not visited; the second bound
    // keeps the index inside a list that shrank meanwhile.
    const int n = alarme.anzahl();
    for (int i = 0; i < n && i < alarme.anzahl(); ++i) {
        if (!alarmFaellig(alarme.zeit[i], jetztZeit))
            continue;
        // Marked as done before its window exists, for the same reason as the alarm clock above.
        alarme.zeit[i] = kAlarmErledigt;
        a.gezeigteAlarme.gezeigt(i);
        alarmAusloesen(QStringLiteral("Alarmmeldung von Vetlon"), alarme.meldung[i], alarme.farbe[i]);
    }

    // 5. reminders
    const int m = V_RD_Erinnerungen.anzahl();
    for (int i = 0; i < m && i < V_RD_Erinnerungen.anzahl(); ++i) {
        QString praefix;
        // Reminders are missed and moved to now in the same way as the alarm clock.
        if (alarmVerpasst(V_RD_Erinnerungen.zeit[i], jetztZeit, a.V_WD_letzteMinute, a.V_BL_neuerTag, nachholenAn)) {
            if (!V_RD_Erinnerungen.meldung[i].startsWith(QStringLiteral("Verpasst: ")))
                praefix = QStringLiteral("Verpasst: ");
            V_RD_Erinnerungen.zeit[i] = jetzt;
        }
        if (alarmFaellig(V_RD_Erinnerungen.zeit[i], jetztZeit)) {
            V_RD_Erinnerungen.zeit[i] = kAlarmErledigt;
            alarmAusloesen(QStringLiteral("Erinnerung von Vetlon"), praefix + V_RD_Erinnerungen.meldung[i],
                           V_RD_Erinnerungen.farbe[i]);
        }
    }

    // 6. caret upkeep
    m_host->caretPflegen();

    // 7. the minute counts as seen
    if (!a.V_BL_Auswertung) {
        // Only outside an evaluation, as in step 1, so the new-day flag stays set for the tick
        // after it.
        a.V_WD_letzteMinute = gesehenBis(a.V_WD_letzteMinute, jetztZeit);
        a.V_BL_neuerTag = false;
    }
}

// Plays the warning sound, then opens a new window; every window gets its text, colours, font and
// size before it is shown.
TC_FORM_Alarm* Erinnerungen::alarmAusloesen(const QString& titel, const QString& text,
                                            std::optional<std::uint32_t> farbe)
{
    m_meldungen.ton(Ton::Warnung);
    auto* fenster = new TC_FORM_Alarm(*this);
    // Drops the entries of freed windows, so the list does not grow with every alarm.
    m_fenster.removeAll(nullptr);
    m_fenster << fenster;
    C_FORM_Alarm = fenster;
    fenster->setzeText(text);
    fenster->setWindowTitle(titel);
    fenster->C_CMBX_Erinnern->setEditText(werte().V_ST_ErinnernIn);

    // With this option the text takes the display's colours and font, and the entry's own colour
    // (stored as BGR) when it has one; without it, default colours and a fixed bold font.
    if (m_host->option(Alarmoption::Dialogfenster)) {
        const QWidget& anzeige = m_host->anzeige();
        QPalette p = fenster->C_RE_Alarm->palette();
        p.setColor(QPalette::Base, anzeige.palette().color(QPalette::Base));
        p.setColor(QPalette::Text, farbe ? farbeAusBgr(*farbe) : anzeige.palette().color(QPalette::Text));
        fenster->C_RE_Alarm->setPalette(p);
        fenster->C_RE_Alarm->setFont(anzeige.font());
    } else {
        QPalette p = fenster->C_RE_Alarm->palette();
        p.setColor(QPalette::Base, QPalette().color(QPalette::Base));
        p.setColor(QPalette::Text, QPalette().color(QPalette::Text));
        fenster->C_RE_Alarm->setPalette(p);
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSize(10);
        f.setBold(true);
        fenster->C_RE_Alarm->setFont(f);
    }

    if (m_host->option(Alarmoption::Mindestgroesse))
        fenster->setMinimumSize(328, 115);
    else
        fenster->setMinimumSize(0, 0);

    const bool dauerhaft = m_host->option(Alarmoption::Vordergrund);
    if (dauerhaft)
        fenster->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    fenster->show();
    // So that a later start does not catch this alarm up again.
    m_einstellungen.P_WriteIni(nullptr, nullptr, QStringLiteral("Vetlonende"));
    if (m_host->option(Alarmoption::VordergrundAusgabe)) {
        fenster->raise();
        fenster->activateWindow();
    }
    QApplication::alert(fenster);
    return fenster;
}

// Reuses the first slot whose time is kAlarmErledigt or later, else appends one. Example: times
// {600, done, 720} reuse slot 1 and return 1.
int Erinnerungen::erinnerungAnlegen(int zeit, const QString& meldung, std::uint32_t farbe)
{
    int i = 0;
    while (i < V_RD_Erinnerungen.anzahl() && V_RD_Erinnerungen.zeit[i] < kAlarmErledigt)
        ++i;
    if (i == V_RD_Erinnerungen.anzahl()) {
        V_RD_Erinnerungen.zeit.append(kAlarmErledigt);
        V_RD_Erinnerungen.meldung.append(QString());
        V_RD_Erinnerungen.farbe.append(0);
    }
    V_RD_Erinnerungen.zeit[i] = zeit;
    V_RD_Erinnerungen.meldung[i] = meldung;
    V_RD_Erinnerungen.farbe[i] = farbe;
    return i;
}

// Stops the countdown and shows the alarm clock dialog modally. C_FORM_Wecker is set only while
// exec runs, so ticks that arrive during the dialog refresh its clock. The unique_ptr frees the
// dialog when this returns.
void Erinnerungen::C_MItem_WeckerClick()
{
    m_host->countdownAnhalten();
    auto dialog = std::make_unique<TC_FORM_Wecker>(*this, &m_host->programmfenster().hauptfenster());
    C_FORM_Wecker = dialog.get();
    dialog->exec();
    // Cleared before the dialog is freed, so no later tick reaches it.
    C_FORM_Wecker = nullptr;
}

} // namespace vetlon
