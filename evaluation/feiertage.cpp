// Easter and Advent feasts, fixed holidays, biorhythm values.
#include <array>

#include "evaluation/astronomie.h"
#include "evaluation/auswertung.h"
#include "evaluation/biorhythmus.h"
#include "evaluation/ostern.h"

namespace vetlon {

namespace {

// A day counted in days from the fourth Advent, with its display text.
struct Festtag {
    int versatz;
    const char16_t* text;
};

// Outputs one computed day when it lies in the window.
void berechneterTag(Auswertung& a, int tag, const QString& text, Anzeigeblock block)
{
    // A line index past the last line marks the record as computed.
    a.V_IN_aktZeile = int(a.V_SL_Vetlondatei.size());
    // F_imIntervall also sets V_IN_Differenz before the day is output.
    if (a.F_imIntervall(tag))
        a.P_AnzeigeF(text, block);
}

} // namespace

void Auswertung::P_Ostern()
{
    const int ostern = F_Ostertag(V_WD_Jahr);
    // A result of 0 means there is no Easter date for the year, so no Easter feast is output.
    if (ostern == 0)
        return;
    for (const Osterfest& f : kOsterfeste)
        berechneterTag(*this, ostern + f.versatz, QString::fromUtf16(f.name) + u'.', AnzeigeOstern);
}

void Auswertung::P_Advent()
{
    const int heiligabend = tagAusJMT(V_WD_Jahr, 12, 24);
    const int dezember1 = tagAusJMT(V_WD_Jahr, 12, 1);
    // 1 December is moved forward by (7 - weekday code) % 7 days to reach a Sunday. The fourth
    // Advent lies three weeks later and is pulled back a week when it falls after Christmas Eve.
    const int ersterSonntag = dezember1 + (7 - wochentagscode(dezember1)) % 7;
    int advent4 = ersterSonntag + 21;
    if (advent4 > heiligabend)
        advent4 -= 7;

    // The offsets count back from the fourth Advent: 35 days is two Sundays before the first
    // Advent, and -32 is the Wednesday that follows.
    static const Festtag feste[] = {
        {-35, u"Volkstrauertag."},
        {-32, u"Buß- und Bettag."},
        {-28, u"Totensonntag."},
        {-21, u"der 1. Advent."},
        {-14, u"der 2. Advent."},
        {-7, u"der 3. Advent."},
        {0, u"der 4. Advent."},
    };
    for (const Festtag& f : feste)
        berechneterTag(*this, advent4 + f.versatz, QString::fromUtf16(f.text), AnzeigeAdvent);
    // The Christmas days are tied to 24 December, not to Advent.
    berechneterTag(*this, heiligabend, QStringLiteral("Heiligabend."), AnzeigeAdvent);
    berechneterTag(*this, heiligabend + 1, QStringLiteral("der 1. Weihnachtstag."), AnzeigeAdvent);
    berechneterTag(*this, heiligabend + 2, QStringLiteral("der 2. Weihnachtstag."), AnzeigeAdvent);
}

void Auswertung::P_Feiertage()
{
    struct FesterTag {
        int monat, tag;
        const char16_t* text;
    };
    static const FesterTag tage[] = {
        {1, 1, u"Neujahr."},
        {1, 6, u"der Feiertag \"Heilige Drei Könige\"."},
        {2, 2, u"Mariä Lichtmess."},
        {2, 14, u"Valentinstag."},
        {3, 8, u"Internationaler Frauentag."},
        {5, 1, u"Maifeiertag."},
        {8, 15, u"Mariä Himmelfahrt."},
        {9, 20, u"Weltkindertag."},
        {10, 3, u"Tag der Deutschen Einheit."},
        {10, 31, u"Reformationstag."},
        {11, 1, u"Allerheiligen."},
        {11, 2, u"Allerseelen."},
        {12, 6, u"Nikolaustag."},
        {12, 31, u"Silvester."},
    };
    for (const FesterTag& f : tage) {
        const QString text = QString::fromUtf16(f.text);
        const int tag = tagAusJMT(V_WD_Jahr, f.monat, f.tag);
        // Each day is marked as a computed record, as berechneterTag does, because the current
        // year is tested inline first.
        V_IN_aktZeile = int(V_SL_Vetlondatei.size());
        if (F_imIntervall(tag)) {
            // Only January days are tried again in the next year, and only when V_WD_Monat is 12.
            P_AnzeigeF(text, AnzeigeFeiertage);
        } else if (f.monat == 1 && V_WD_Monat == 12) {
            // A window starting in December reaches the first days of the next year.
            berechneterTag(*this, tagAusJMT(V_WD_Jahr + 1, f.monat, f.tag), text, AnzeigeFeiertage);
        }
    }
}

bool Auswertung::F_Biorhythmuswerte(int t, int& k, int& e, int& g, int& M) const
{
    std::array<int, 4> w{};
    // The output parameters are written only on success; on false they keep their values.
    if (!biorhythmuswerte(t, optionen.V_IN_Geburtsdatum, w))
        return false;
    k = w[0];
    e = w[1];
    g = w[2];
    M = w[3];
    return true;
}

} // namespace vetlon
