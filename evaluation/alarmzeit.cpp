// Alarm minutes of the local day and the absolute moments they stand for.
#include "evaluation/alarmzeit.h"

#include <QTimeZone>

namespace vetlon {

namespace {

int minuteVon(const QDateTime& t) { return t.time().hour() * 60 + t.time().minute(); }

} // namespace

QDateTime ortszeit(const QDate& datum, int minute, const QTimeZone& zone, Durchgang durchgang)
{
    // The wall time read as UTC; each offset the zone has around it gives one candidate.
    const QDateTime wand(datum, QTime(minute / 60, minute % 60), Qt::UTC);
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
    if (!treffer.isValid())
        treffer = zone.previousTransition(wand.addSecs(-vorher)).atUtc;
    return treffer;
}

qint64 absoluteMinute(const QDateTime& t)
{
    const qint64 s = t.toSecsSinceEpoch();
    return s >= 0 ? s / 60 : -((-s + 59) / 60);
}

qint64 alarmmoment(int U, const QDateTime& jetzt)
{
    return absoluteMinute(ortszeit(jetzt.date(), U, jetzt.timeZone(), Durchgang::Erster));
}

qint64 gesehenBis(const QDateTime& letzte, const QDateTime& jetzt)
{
    return letzte.isValid() ? absoluteMinute(letzte) : alarmmoment(0, jetzt);
}

bool alarmVerpasst(int U, const QDateTime& jetzt, const QDateTime& letzte, bool neuerTag, bool nachholen)
{
    if (!nachholen || U >= kAlarmErledigt)
        return false;
    if (U == 0 && neuerTag && minuteVon(jetzt) != 0)
        return true;
    const qint64 A = alarmmoment(U, jetzt);
    return gesehenBis(letzte, jetzt) < A && A < absoluteMinute(jetzt);
}

bool alarmKommend(int U, const QDateTime& jetzt, const QDateTime& letzte, bool neuerTag)
{
    const qint64 A = alarmmoment(U, jetzt);
    return A >= absoluteMinute(jetzt) && (A > gesehenBis(letzte, jetzt) || (U == 0 && neuerTag));
}

bool alarmFaellig(int U, const QDateTime& jetzt)
{
    if (U >= kAlarmErledigt)
        return false;
    return U == minuteVon(jetzt) || alarmmoment(U, jetzt) == absoluteMinute(jetzt);
}

} // namespace vetlon
