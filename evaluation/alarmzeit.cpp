// Alarm minutes of the local day and the absolute moments they stand for.
#include "evaluation/alarmzeit.h"

#include <QTimeZone>
#include <algorithm>

namespace vetlon {

namespace {

qint64 moment(int U, const QDateTime& jetzt, Durchgang durchgang)
{
    return absoluteMinute(ortszeit(jetzt.date(), U, jetzt.timeZone(), durchgang));
}

} // namespace

int minuteDesTages(const QDateTime& zeit) { return minuteDesTages(zeit.time().hour(), zeit.time().minute()); }

QDateTime ortszeit(const QDate& datum, int minute, const QTimeZone& zone, Durchgang durchgang)
{
    // The wall time read as UTC; each offset the zone has around it gives one candidate.
    const QDateTime wand(datum, minuteAlsZeit(minute), Qt::UTC);
    const int vorher = zone.offsetFromUtc(wand.addDays(-1));
    const int nachher = zone.offsetFromUtc(wand.addDays(1));
    QDateTime treffer;
    for (const int versatz : {vorher, nachher}) {
        const QDateTime t = wand.addSecs(-versatz);
        if (zone.offsetFromUtc(t) != versatz)
            continue;
        if (!treffer.isValid() || (durchgang == Durchgang::Erster ? t < treffer : t > treffer))
            treffer = t;
    }
    // A skipped minute: the change lies after the wall time read with the later offset and
    // at or before it read with the earlier one. Asked for the transition before the latter,
    // the zone would pass over a change at exactly that instant (the first skipped minute).
    if (!treffer.isValid())
        treffer = zone.nextTransition(wand.addSecs(-nachher)).atUtc;
    // A zone that names no change there: the wall time read with the earlier offset.
    if (!treffer.isValid())
        treffer = wand.addSecs(-vorher);
    return treffer;
}

qint64 absoluteMinute(const QDateTime& t)
{
    const qint64 s = t.toSecsSinceEpoch();
    return s >= 0 ? s / 60 : -((-s + 59) / 60);
}

Durchgang durchgangVon(const QDateTime& jetzt)
{
    return moment(minuteDesTages(jetzt), jetzt, Durchgang::Erster) < absoluteMinute(jetzt) ? Durchgang::Letzter
                                                                                        : Durchgang::Erster;
}

qint64 alarmmoment(int U, const QDateTime& jetzt) { return moment(U, jetzt, durchgangVon(jetzt)); }

int gesehenBis(int letzteMinute, const QDateTime& jetzt) { return std::max(letzteMinute, minuteDesTages(jetzt)); }

bool alarmVerpasst(int U, const QDateTime& jetzt, int letzteMinute, bool neuerTag, bool nachholen)
{
    if (!nachholen || U >= kAlarmErledigt)
        return false;
    if (U == 0 && neuerTag && minuteDesTages(jetzt) != 0)
        return true;
    return letzteMinute < U && alarmmoment(U, jetzt) < absoluteMinute(jetzt);
}

bool alarmKommend(int U, const QDateTime& jetzt, int letzteMinute, bool neuerTag)
{
    return alarmmoment(U, jetzt) >= absoluteMinute(jetzt) && (U > letzteMinute || (U == 0 && neuerTag));
}

bool alarmFaellig(int U, const QDateTime& jetzt)
{
    if (U >= kAlarmErledigt)
        return false;
    return U == minuteDesTages(jetzt) || alarmmoment(U, jetzt) == absoluteMinute(jetzt);
}

} // namespace vetlon
