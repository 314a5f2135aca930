#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "evaluation/auswertung.h"

class QDateTime;

namespace vetlon {

class TC_FORM_Haupt;
class TC_FORM_Alarm;
class TC_FORM_Wecker;
class Tray;

// The minute mark of an alarm that has fired, and of a free reminder slot.
constexpr int kAlarmErledigt = 1441;

// hour * 60 + minute, seconds dropped.
int minuteDesTages(const QDateTime& zeit);

// An alarm minute U is missed when it passed between the last tick and now, or when it is
// midnight and the first tick of the day comes later than 00:00. Fired alarms never count.
bool alarmVerpasst(int U, int jetzt, int letzteMinute, bool neuerTag, bool nachholen);

// The program's colour value ($BBGGRR) of a screen colour and back.
std::uint32_t bgrAus(const QColor& farbe);
QColor farbeAusBgr(std::uint32_t bgr);

// Everything that pops up at a minute of the day: the alarm timer's tick, the alarm windows,
// the reminders and the alarm clock. Owned by the main window.
class Erinnerungen : public QObject {
    Q_OBJECT
public:
    explicit Erinnerungen(TC_FORM_Haupt& haupt);
    ~Erinnerungen() override;

    TC_FORM_Haupt& haupt() const { return m_haupt; }

    // Reminders live only in memory; free slots are reused, the list never shrinks.
    V_RD_Alarmliste V_RD_Erinnerungen;
    // The alarm window created last, and the alarm clock dialog while it is open.
    QPointer<TC_FORM_Alarm> C_FORM_Alarm;
    QPointer<TC_FORM_Wecker> C_FORM_Wecker;
    Tray* tray = nullptr;

    // Opens a web address; tests replace it.
    std::function<void(const QString&)> urlOeffnen;
    // The random offset of a new alarm window, 0..98; tests replace it.
    std::function<int()> zufall;

    // The one-second tick of C_Timer_Alarm.
    void C_Timer_AlarmTimer();
    // The alarm clock dialog, modal.
    void C_MItem_WeckerClick();

    // Shows one alarm window. Without a colour the alarm clock's look is used.
    TC_FORM_Alarm* alarmAusloesen(const QString& titel, const QString& text, std::optional<std::uint32_t> farbe);
    // Takes the first free reminder slot (or a new one); returns its index.
    int erinnerungAnlegen(int zeit, const QString& meldung, std::uint32_t farbe);
    // The main window's caption for the current alarm clock state.
    void weckerTitelSetzen();
    int jetztMinute() const;
    bool option(const char* name) const;
    // Every alarm window that still exists.
    QList<TC_FORM_Alarm*> alarmfenster() const;

private:
    void tageswechsel();
    // Once per tick: the visible editor's caret state, else the wide caret of the display.
    void caretPflegen();
    void nachholen();
    TC_FORM_Haupt& m_haupt;
    QList<QPointer<TC_FORM_Alarm>> m_fenster;
};

} // namespace vetlon
