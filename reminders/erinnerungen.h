#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "evaluation/alarmzeit.h"
#include "evaluation/auswertung.h"
#include "reminders/erinnerungen_host.h"
#include "settings/einstellungen.h"
#include "settings/farbwert.h"

class QDateTime;

namespace vetlon {

class Desktop;
class Meldungen;
class Uhr;
class TC_FORM_Alarm;
class TC_FORM_Wecker;

// The program's colour value ($BBGGRR) of a screen colour and back.

// Everything that pops up at a minute of the day: the alarm timer's tick, the alarm windows,
// the reminders and the alarm clock. Owned by the main window, which drives the tick and the
// alarm clock command and is reached only through `host`.
class Erinnerungen : public QObject {
    Q_OBJECT
public:
    Erinnerungen(std::unique_ptr<ErinnerungenHost> host, Auswertung& auswertung, Einstellungsspeicher& einstellungen,
                 Meldungen& meldungen, const Uhr& uhr, Desktop& desktop, QObject* parent);
    ~Erinnerungen() override;

    ErinnerungenHost& host() const { return *m_host; }
    Einstellungsspeicher& einstellungen() const { return m_einstellungen; }
    // The alarm clock's state and the minute boxes' texts live among the settings.
    Einstellungswerte& werte() const { return m_einstellungen.werte; }
    Meldungen& meldungen() const { return m_meldungen; }
    const Uhr& uhr() const { return m_uhr; }
    Desktop& desktop() const { return m_desktop; }

    // Reminders live only in memory; free slots are reused, the list never shrinks.
    V_RD_Alarmliste V_RD_Erinnerungen;
    // The alarm window created last, and the alarm clock dialog while it is open.
    QPointer<TC_FORM_Alarm> C_FORM_Alarm;
    QPointer<TC_FORM_Wecker> C_FORM_Wecker;

    // The one-second tick of C_Timer_Alarm.
    void C_Timer_AlarmTimer();
    // The alarm clock dialog, modal.
    void C_MItem_WeckerClick();

    // Shows one alarm window. Without a colour the alarm clock's look is used.
    TC_FORM_Alarm* alarmAusloesen(const QString& titel, const QString& text, std::optional<std::uint32_t> farbe);
    // Takes the first free reminder slot (or a new one); returns its index.
    int erinnerungAnlegen(int zeit, const QString& meldung, std::uint32_t farbe);
    int jetztMinute() const;
    // Every alarm window that still exists.
    QList<TC_FORM_Alarm*> alarmfenster() const;

private:
    void tageswechsel();
    void nachholen();
    std::unique_ptr<ErinnerungenHost> m_host;
    Auswertung& m_auswertung;
    Einstellungsspeicher& m_einstellungen;
    Meldungen& m_meldungen;
    const Uhr& m_uhr;
    Desktop& m_desktop;
    QList<QPointer<TC_FORM_Alarm>> m_fenster;
};

} // namespace vetlon
