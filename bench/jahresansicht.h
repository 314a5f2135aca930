#pragma once
#include "bench/generator.h"
#include "evaluation/auswertung.h"

namespace vetlon::bench {

// A host that answers the time zone without asking the system and shows nothing.
class StillerHost : public AuswertungHost {
public:
    void zeitzone(const QDateTime&, int& offset, bool& sommerzeit) override
    {
        offset = 60;
        sommerzeit = false;
    }
};

// A generated appointment file and the year whose view it is measured in.
struct Arbeitslast {
    QString name;
    int jahr;
    QStringList (*erzeugen)(int eintraege, int jahr);
};

// Mostly birthdays and one-time appointments, about one line each in the year view.
inline const Arbeitslast kGemischt{QStringLiteral("Gemischte Datei"), 2024,
                                   [](int eintraege, int) { return vetlondatei(eintraege); }};
// Many weekly and monthly appointments, about twelve lines each.
inline const Arbeitslast kWiederholungen{QStringLiteral("Wiederholungen"), 2026,
                                         [](int eintraege, int jahr) { return wiederholungsdatei(eintraege, jahr); }};

inline const Arbeitslast* arbeitslastNamens(const QString& name)
{
    for (const Arbeitslast* last : {&kGemischt, &kWiederholungen})
        if (last->name == name)
            return last;
    return nullptr;
}

// The year view of `jahr` on 15 June with every computed day, the 1000-day lines, separators
// and tips on.
inline void jahresansichtEinstellen(Auswertung& a, int jahr = 2024)
{
    a.V_IN_Auswertungsdatum = tagAusJMT(jahr, 6, 15);
    a.ansicht = AnsichtJahr;
    Optionen& o = a.optionen;
    o.C_MItem_GeburtstageMit = o.C_MItem_TodestageMit = true;
    o.blockanzeige[AnzeigeOstern] = o.blockanzeige[AnzeigeAdvent] = o.blockanzeige[AnzeigeFeiertage] = true;
    o.C_MItem_Neumond = o.C_MItem_ZunHalbmond = o.C_MItem_Vollmond = o.C_MItem_AbnHalbmond = true;
    o.C_MItem_Uhrzeit = o.blockanzeige[AnzeigeJahreszeiten] = o.blockanzeige[AnzeigeBiorhythmus] = true;
    o.V_IN_Geburtsdatum = tagAusJMT(1980, 5, 17);
    o.C_MItem_Leerzeile = o.C_MItem_Tipps = true;
    o.C_MItem_WTagRest = true;
    o.C_MItem_KWOhne = false;
    o.C_MItem_KWEnde = true;
    o.C_MItem_AlarmNachholen = true;
}

} // namespace vetlon::bench
