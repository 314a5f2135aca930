// Feeds arbitrary bytes as the appointment file through loading, header repair and a run in
// each mode and each view, at fixed dates including the calendar limits.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "evaluation/auswertung.h"
#include "platform/textdatei.h"

using namespace vetlon;

namespace {

// Answers every warning with OK and records nothing: the fuzzer looks for crashes and hangs.
class StilleHost : public AuswertungHost {
public:
    void zeitzone(const QDateTime&, int& offset, bool& sommer) override
    {
        offset = 60;
        sommer = false;
    }
};

QTemporaryDir& ordner()
{
    static QTemporaryDir dir;
    return dir;
}

void alleOptionen(Optionen& o)
{
    o.C_MItem_GeburtstageMit = o.C_MItem_TodestageMit = true;
    o.blockanzeige[AnzeigeOstern] = o.blockanzeige[AnzeigeAdvent] = o.blockanzeige[AnzeigeFeiertage] = true;
    o.C_MItem_Neumond = o.C_MItem_ZunHalbmond = o.C_MItem_Vollmond = o.C_MItem_AbnHalbmond = true;
    o.C_MItem_Uhrzeit = o.blockanzeige[AnzeigeJahreszeiten] = o.blockanzeige[AnzeigeBiorhythmus] = true;
    o.C_MItem_Leerzeile = o.C_MItem_Tipps = o.C_MItem_WTagHeute = o.C_MItem_KWBeginn = true;
    o.C_MItem_AlarmNachholen = true;
    o.V_IN_Geburtsdatum = tagAusJMT(1980, 5, 17);
}

} // namespace

// The first byte picks the date, the mode and the view; the rest is the file. One run per input
// keeps the fuzzer fast enough to go deep.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "vetlon_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    if (size < 1)
        return 0;

    const int daten[] = {tagAusJMT(2024, 2, 29), tagAusJMT(2023, 12, 24), kalenderMinimum() + 5,
                         kalenderMaximum() - 3};
    const uint8_t wahl = data[0];
    const int datum = daten[wahl % 4];
    const int modus = (wahl / 4) % 3;    // display, check, silent
    const int ansicht = (wahl / 12) % 5;

    StilleHost host;
    FesteUhr uhr(QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    QtDateischreiber schreiber;
    Auswertung a(host, uhr, schreiber);
    a.V_ST_Speicherpfad = ordner().path() + QDir::separator();
    alleOptionen(a.optionen);
    a.V_SL_Vetlondatei = textZeilen(QByteArray(reinterpret_cast<const char*>(data) + 1, int(size - 1)));
    a.P_alteVBloecke(a.V_SL_Vetlondatei);
    a.V_IN_Auswertungsdatum = datum;
    a.ansicht = Ansicht(ansicht);
    a.V_BL_Pruefmodus = modus == 1;
    a.V_BL_Alarmmodus = modus == 2;
    a.P_Auswertung();
    return 0;
}
