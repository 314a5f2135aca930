// Moon phases and seasons in the result list.
#include <QTime>
#include <cmath>

#include "evaluation/alarmzeit.h"
#include "evaluation/astronomie.h"
#include "evaluation/auswertung.h"

namespace vetlon {

namespace {

constexpr qint64 kMsProTag = 86400000;

// Calendar day and clock time (to the minute, seconds dropped) of a date-time value.
struct Zeitpunkt {
    int tag = 0;
    QTime uhrzeit;
};

Zeitpunkt zerlegen(double t)
{
    const qint64 ms = std::llround(t * double(kMsProTag));
    qint64 tag = ms / kMsProTag;
    qint64 rest = ms % kMsProTag;
    if (rest < 0) {  // days before 30.12.1899 count downwards, their times forwards
        rest += kMsProTag;
        --tag;
    }
    const int minute = int(rest / 60000);
    return {int(tag), minuteAlsZeit(minute)};
}

} // namespace

void Auswertung::P_SetTZ()
{
    const QDateTime jetzt = uhr().jetzt();
    int offset = 0;
    bool sommerzeit = false;
    host().zeitzone(jetzt, offset, sommerzeit);

    // Whether the zone knows summer time at all: look at both halves of the year.
    const int jahr = jetzt.date().year();
    int offsetJanuar = 0, offsetJuli = 0;
    bool sommerJanuar = false, sommerJuli = false;
    host().zeitzone(QDateTime(QDate(jahr, 1, 15), QTime(12, 0)), offsetJanuar, sommerJanuar);
    host().zeitzone(QDateTime(QDate(jahr, 7, 15), QTime(12, 0)), offsetJuli, sommerJuli);
    const bool mitSommerzeit = sommerzeit || sommerJanuar || sommerJuli || offsetJanuar != offsetJuli;

    // Universal time minus local time; a zone without summer time still keeps its own offset.
    V_IN_Zeitzone = -offset;
    if (!mitSommerzeit)
        V_ST_Zeitzone = QStringLiteral(" Uhr).");
    else if (sommerzeit)
        V_ST_Zeitzone = QStringLiteral(" Uhr MESZ).");
    else
        V_ST_Zeitzone = QStringLiteral(" Uhr MEZ).");
}

void Auswertung::P_Mondphase(TMondPhase V_Mondphase)
{
    static const char16_t* const namen[] = {u"Neumond", u"zunehmender Halbmond", u"Vollmond",
                                            u"abnehmender Halbmond"};
    const QString name = QString::fromUtf16(namen[V_Mondphase]);
    const int ende = V_IN_Zeitraumbeginn + V_IN_Zeitraumlaenge;

    double t = V_IN_Zeitraumbeginn;
    bool imFenster = true;
    while (imFenster) {
        t = next_phase(t, V_Mondphase, V_IN_Zeitzone);
        const Zeitpunkt z = zerlegen(t);
        const QString text = optionen.C_MItem_Uhrzeit
                                 ? name + QStringLiteral(" (") + host().uhrzeitText(z.uhrzeit) + V_ST_Zeitzone
                                 : name + QLatin1Char('.');
        V_IN_aktZeile = int(V_SL_Vetlondatei.size());
        if (F_imIntervall(z.tag))
            P_AnzeigeF(text, AnzeigeMondphasen);
        imFenster = z.tag <= ende;
        t += 27.0;
    }
}

void Auswertung::P_Jahreszeiten()
{
    static const char16_t* const namen[] = {u"Frühlingsanfang (", u"Sommeranfang (", u"Herbstanfang (",
                                            u"Winteranfang ("};
    const int jahr = datumAusTag(V_IN_Zeitraumbeginn).year();
    for (int i = 0; i < 4; ++i) {
        const Zeitpunkt z = zerlegen(jahreszeitLokal(jahr, i, V_IN_Zeitzone));
        V_IN_aktZeile = int(V_SL_Vetlondatei.size());
        if (F_imIntervall(z.tag))
            P_AnzeigeF(QString::fromUtf16(namen[i]) + host().uhrzeitText(z.uhrzeit) + V_ST_Zeitzone,
                       AnzeigeJahreszeiten);
    }
}

} // namespace vetlon
