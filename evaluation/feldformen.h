#pragma once
#include <QStringView>

namespace vetlon {

// The shapes of the option fields at the front of an appointment's text, in the order they
// stand, each with the blank that ends it. A shape says only that a field is there; what it
// holds is for each reader to judge.

// "~F~ " (either case): not on school-holiday days.
constexpr qsizetype kFerienfeldLaenge = 4;
inline bool istFerienfeld(QStringView t)
{
    return t.size() >= kFerienfeldLaenge && t[0] == u'~' && t[1].toUpper() == u'F' && t[2] == u'~' && t[3] == u' ';
}

// "~TT.MM.JJJJ-TT.MM.JJJJ~ ": the validity period.
constexpr qsizetype kZeitraumfeldLaenge = 24;
inline bool istZeitraumfeld(QStringView t)
{
    return t.size() >= kZeitraumfeldLaenge && t[0] == u'~' && t[11] == u'-' && t[22] == u'~' && t[23] == u' ';
}

// "~hh:mm~ ": the alarm time.
constexpr qsizetype kAlarmfeldLaenge = 8;
inline bool istAlarmfeld(QStringView t)
{
    return t.size() >= kAlarmfeldLaenge && t[0] == u'~' && t[3] == u':' && t[6] == u'~' && t[7] == u' ';
}

// "~xx~ ": the colour code.
constexpr qsizetype kFarbfeldLaenge = 5;
inline bool istFarbfeld(QStringView t)
{
    return t.size() >= kFarbfeldLaenge && t[0] == u'~' && t[3] == u'~' && t[4] == u' ';
}

// "~-TT.MM.JJJJ[,...,TT.MM.JJJJ]-~": the exception days. The index of the closing "-~", or -1
// when the text does not begin with such a field.
inline qsizetype ausnahmefeldEnde(QStringView t)
{
    if (!t.startsWith(u"~-"))
        return -1;
    const qsizetype ende = t.indexOf(u"-~");
    return ende >= 12 ? ende : -1;
}

} // namespace vetlon
