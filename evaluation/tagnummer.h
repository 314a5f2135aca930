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
inline int tagAusJMT(int jahr, int monat, int tag) { return tagAusDatum(QDate(jahr, monat, tag)); }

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
