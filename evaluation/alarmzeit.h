#pragma once
#include <QDateTime>

namespace vetlon {

// Alarm times are minutes of the local day (hour * 60 + minute). The moments they stand for are
// absolute, so that neither change of the clocks repeats an alarm nor swallows one: a minute the
// hour of the change to winter time repeats comes once, at its first pass; a minute the change to
// summer time skips comes at the moment of the change.

// The minute mark of an alarm that has fired, and of a free reminder slot.
constexpr int kAlarmErledigt = 1441;

// Which pass of a minute in the hour the change to winter time repeats.
enum class Durchgang { Erster, Letzter };

// The moment the clock of `zone` shows `minute` on `datum`; a skipped minute stands for the
// moment of the change that skips it.
QDateTime ortszeit(const QDate& datum, int minute, const QTimeZone& zone, Durchgang durchgang);

// The minute since the epoch that a moment falls in.
qint64 absoluteMinute(const QDateTime& t);

// The moment alarm minute U of the day of `jetzt` comes, as an absolute minute.
qint64 alarmmoment(int U, const QDateTime& jetzt);

// How far the alarm timer has seen the day of `jetzt`: up to `letzte`, the moment of its last
// completed tick; an invalid `letzte` stands for nothing after the day's start.
qint64 gesehenBis(const QDateTime& letzte, const QDateTime& jetzt);

// An alarm minute U counts as missed when catching up is on and its moment passed between the
// last tick and now, or when it is midnight and the first tick of the day comes later than
// 00:00. Fired alarms never count.
bool alarmVerpasst(int U, const QDateTime& jetzt, const QDateTime& letzte, bool neuerTag, bool nachholen);

// An alarm minute U is still to come when its moment is now or later and the alarm timer has
// not seen it yet (midnight counts as unseen until the first tick of the day).
bool alarmKommend(int U, const QDateTime& jetzt, const QDateTime& letzte, bool neuerTag);

// Whether alarm minute U fires in the tick at `jetzt`: at its minute, or, for a minute the
// change to summer time skipped, in the minute of the change.
bool alarmFaellig(int U, const QDateTime& jetzt);

} // namespace vetlon
