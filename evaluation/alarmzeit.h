#pragma once
#include <QDateTime>

namespace vetlon {

// Alarm times are minutes of the local day (hour * 60 + minute), as the clock on the wall
// shows them; so is the latest minute of the day the alarm timer has seen. An alarm whose
// minute is not later than that one has been seen. Whether a minute has come is decided by
// the moment it stands for, so that neither change of the clocks repeats an alarm nor
// swallows one:
// - a minute the change to winter time repeats is one alarm: it comes at the pass of that
//   minute the program runs in first, and is seen from then on, in the second pass as well;
// - a minute the change to summer time skips comes at the moment of the change.

// The minute mark of an alarm that has fired, and of a free reminder slot.
constexpr int kAlarmErledigt = 1441;

// Which pass of a minute in the hour the change to winter time repeats.
enum class Durchgang { Erster, Letzter };

// The moment the clock of `zone` shows `minute` on `datum`; a skipped minute stands for the
// moment of the change that skips it.
QDateTime ortszeit(const QDate& datum, int minute, const QTimeZone& zone, Durchgang durchgang);

// The minute of the day a clock time stands for: hour * 60 + minute.
constexpr int minuteDesTages(int stunde, int minute) { return stunde * 60 + minute; }
// The same of the wall clock, seconds dropped.
int minuteDesTages(const QDateTime& zeit);
// The clock time of a minute of the day 0..1439.
inline QTime minuteAlsZeit(int minute) { return QTime(minute / 60, minute % 60); }

// The minute since the epoch that a moment falls in.
qint64 absoluteMinute(const QDateTime& t);

// The pass `jetzt` lies in: the later one in the hour the clocks repeat, else the first.
Durchgang durchgangVon(const QDateTime& jetzt);

// The moment alarm minute U comes on the day of `jetzt` in the pass `jetzt` lies in, as an
// absolute minute.
qint64 alarmmoment(int U, const QDateTime& jetzt);

// The latest minute of the day seen once a tick at `jetzt` has completed: the wall clock
// going back an hour does not make the minutes of that hour unseen again.
int gesehenBis(int letzteMinute, const QDateTime& jetzt);

// An alarm minute U counts as missed when catching up is on, U is later than the last minute
// seen, and its moment in the current pass lies before now; or when it is midnight and the
// first tick of the day comes later than 00:00. Fired alarms never count.
bool alarmVerpasst(int U, const QDateTime& jetzt, int letzteMinute, bool neuerTag, bool nachholen);

// An alarm minute U is still to come when its moment in the current pass is now or later and
// it is later than the last minute seen (midnight counts as unseen until the first tick of the
// day).
bool alarmKommend(int U, const QDateTime& jetzt, int letzteMinute, bool neuerTag);

// Whether alarm minute U fires in the tick at `jetzt`: at its minute, or, for a minute the
// change to summer time skipped, in the minute of the change.
bool alarmFaellig(int U, const QDateTime& jetzt);

} // namespace vetlon
