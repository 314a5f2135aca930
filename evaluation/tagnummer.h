#pragma once
#include <QDate>
#include <QDateTime>

namespace vetlon {

// Day numbers are whole days since 30.12.1899. All conversions go through here.
inline const QDate& tagnummerNullpunkt()
{
    static const QDate null(1899, 12, 30);
    return null;
}

inline int tagAusDatum(const QDate& d) { return int(tagnummerNullpunkt().daysTo(d)); }
inline QDate datumAusTag(int tag) { return tagnummerNullpunkt().addDays(tag); }

// Whether the day exists in the calendar from year 1 on.
constexpr bool kalendertagGueltig(int jahr, int monat, int tag)
{
    if (jahr < 1 || monat < 1 || monat > 12 || tag < 1)
        return false;
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    constexpr int laenge[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return tag <= laenge[monat - 1] + (monat == 2 && schalt ? 1 : 0);
}

// Days of a valid date since a fixed day, counted in the proleptic Gregorian calendar as QDate
// counts: evaluations convert dates per occurrence, and this needs no QDate.
constexpr qint64 kalendertage(int jahr, int monat, int tag)
{
    const qint64 j = jahr - (monat <= 2 ? 1 : 0);
    const qint64 aera = (j >= 0 ? j : j - 399) / 400;
    const qint64 jahrDerAera = j - aera * 400;
    const qint64 tagDesJahres = (153 * (monat + (monat > 2 ? -3 : 9)) + 2) / 5 + tag - 1;
    const qint64 tagDerAera = jahrDerAera * 365 + jahrDerAera / 4 - jahrDerAera / 100 + tagDesJahres;
    return aera * 146097 + tagDerAera;
}

inline int tagAusJMT(int jahr, int monat, int tag)
{
    if (!kalendertagGueltig(jahr, monat, tag))
        return tagAusDatum(QDate(jahr, monat, tag));
    return int(kalendertage(jahr, monat, tag) - kalendertage(1899, 12, 30));
}

// Day number with the time of day as fraction, as the settings file stores it.
inline double tagMitZeit(const QDateTime& t)
{
    return tagAusDatum(t.date()) + t.time().msecsSinceStartOfDay() / 86400000.0;
}

// The value of `anzahl` characters from `von` that the caller has checked to be ASCII digits.
inline int ziffernwert(QStringView s, qsizetype von, qsizetype anzahl)
{
    int wert = 0;
    for (qsizetype i = von; i < von + anzahl; ++i)
        wert = wert * 10 + (s[i].unicode() - u'0');
    return wert;
}

// Day number of a date field TT.MM.JJJJ that has passed the date check.
inline int tagAusDatumsfeld(QStringView feld)
{
    return tagAusJMT(ziffernwert(feld, 6, 4), ziffernwert(feld, 3, 2), ziffernwert(feld, 0, 2));
}

// The calendar range of the program: 01.01.1753 to 31.12.9998.
inline int kalenderMinimum() { return tagAusJMT(1753, 1, 1); }
inline int kalenderMaximum() { return tagAusJMT(9998, 12, 31); }

// No birth date set.
constexpr int kKeinGeburtsdatum = -141967;

// Weekday code 1 Monday .. 7 Sunday.
inline int wochentagscode(int tag) { return datumAusTag(tag).dayOfWeek(); }

} // namespace vetlon
