#pragma once
#include <QString>
#include <QVector>

namespace vetlon {

// Today's alarms from the appointment file that the alarm timer has shown. A run that collects
// today's alarms anew leaves them out: the catch-up after a warning box held the start's run up
// past an alarm's minute would otherwise show the alarm a second time, as missed.
class GezeigteAlarme {
public:
    // A run that collects the alarms of `tag` anew, into an emptied alarm list, begins.
    void neuerLauf(int tag);
    // Takes an alarm the run found (its day, its own minute and its text without a prefix) as
    // the next entry of the alarm list; false, taking nothing, when it has been shown. Of two
    // equal alarms only as many are left out as were shown.
    bool aufnehmen(int tag, int minute, const QString& text);
    // Entry `eintrag` of the alarm list has been shown.
    void gezeigt(int eintrag);

private:
    struct Alarm {
        int tag = 0;
        int minute = 0;
        QString text;
        friend bool operator==(const Alarm&, const Alarm&) = default;
    };
    QVector<Alarm> m_gezeigt;   // shown on the current day
    QVector<Alarm> m_offen;     // shown ones the current run has not met yet
    QVector<Alarm> m_liste;     // what each entry of the alarm list stands for
};

} // namespace vetlon
