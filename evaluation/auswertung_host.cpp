/*
 * Reports the system time zone's offset and daylight-saving state for a moment, and binds an
 * evaluation to its host, clock and writer.
 */
#include "evaluation/auswertung.h"

#include <QTimeZone>

namespace vetlon {

void AuswertungHost::zeitzone(const QDateTime& wann, int& utcOffsetMinuten, bool& sommerzeit)
{
    const QTimeZone tz = QTimeZone::systemTimeZone();
    // Seconds become minutes: 7200 gives 120.
    utcOffsetMinuten = tz.offsetFromUtc(wann) / 60;
    sommerzeit = tz.isDaylightTime(wann);
}

Auswertung::Auswertung(AuswertungHost& host, const Uhr& uhr, Dateischreiber& schreiber)
    : m_host(host), m_uhr(uhr), m_schreiber(schreiber)
{
}

} // namespace vetlon
