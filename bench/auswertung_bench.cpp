// A display run of the year view over generated appointment files, with every computed day,
// separators and tips switched on.
#include <benchmark/benchmark.h>

#include "bench/generator.h"
#include "evaluation/auswertung.h"

namespace {

using namespace vetlon;

class StillerHost : public AuswertungHost {
public:
    void zeitzone(const QDateTime&, int& offset, bool& sommerzeit) override
    {
        offset = 60;
        sommerzeit = false;
    }
};

void jahresansicht(benchmark::State& state)
{
    StillerHost host;
    const FesteUhr uhr(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    Auswertung a(host, uhr);
    a.V_SL_Vetlondatei = bench::vetlondatei(int(state.range(0)));
    a.V_IN_Auswertungsdatum = tagAusJMT(2024, 6, 15);
    a.ansicht = 4;
    Optionen& o = a.optionen;
    o.C_MItem_GeburtstageMit = o.C_MItem_TodestageMit = true;
    o.C_MItem_Ostern = o.C_MItem_Advent = o.C_MItem_Feiertage = true;
    o.C_MItem_Neumond = o.C_MItem_ZunHalbmond = o.C_MItem_Vollmond = o.C_MItem_AbnHalbmond = true;
    o.C_MItem_Uhrzeit = o.C_MItem_Jahreszeiten = o.C_MItem_Biorhythmus = true;
    o.V_IN_Geburtsdatum = tagAusJMT(1980, 5, 17);
    o.C_MItem_Leerzeile = o.C_MItem_Tipps = true;
    o.C_MItem_WTagRest = true;
    o.C_MItem_KWOhne = false;
    o.C_MItem_KWEnde = true;
    o.C_MItem_AlarmNachholen = true;

    for (auto _ : state) {
        a.P_Auswertung();
        benchmark::DoNotOptimize(a.V_RD_Vetlonliste.data());
    }
    state.counters["Zeilen"] = double(a.V_SL_Vetlondatei.size());
    state.counters["Ergebnisse"] = double(a.V_RD_Vetlonliste.size());
    state.SetComplexityN(state.range(0));
}

BENCHMARK(jahresansicht)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
