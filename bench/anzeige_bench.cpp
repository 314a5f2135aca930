// The main window with a large appointment file on the offscreen platform: the display filled
// with a year's result records, the start in the week view and the switch to the year view.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <iostream>
#include <memory>

#include "bench/jahresansicht.h"
#include "bench/vergleich.h"
#include "evaluation/auswertung.h"
#include "mainwindow/haupt.h"
#include "platform/gui/desktop.h"
#include "platform/meldungen.h"
#include "platform/textdatei.h"

namespace {

using namespace vetlon;

// Counts the boxes and answers Cancel, which silences the warnings about the generated file's
// few bad lines until the next load, as a user would.
class StilleMeldungen : public Meldungen {
public:
    void ton(Ton) override {}
    int zeigen(const Box&) override
    {
        ++anzahl;
        return IDCANCEL;
    }
    int anzahl = 0;
};

const FesteUhr& uhr()
{
    static const FesteUhr u(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    return u;
}

// Resident memory of the process in MB.
double residentMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// A data folder holding an appointment file.
std::unique_ptr<QTemporaryDir> datenordner(const QStringList& datei)
{
    auto ordner = std::make_unique<QTemporaryDir>();
    QtDateischreiber schreiber;
    textdateiSchreiben(schreiber, ordner->filePath(QStringLiteral("vetlon.dat")), datei);
    return ordner;
}

// The main window as the program builds it, on the system clock.
std::unique_ptr<TC_FORM_Haupt> hauptfenster(const QTemporaryDir& ordner, Meldungen& meldungen)
{
    static const Systemuhr systemuhr;
    static QtDesktop desktop;
    static QtDateischreiber schreiber;
    auto haupt = std::make_unique<TC_FORM_Haupt>(meldungen, systemuhr, desktop, schreiber, ordner.path(),
                                                 ordner.path());
    haupt->show();
    QApplication::processEvents();
    return haupt;
}

// At least `anzahl` records of a year view with every colour source: own colour codes, block
// colours, computed days, separators and the tips.
QVector<V_RD_VetlonM> jahresergebnis(int anzahl, Auswertung::Fenster& fenster)
{
    bench::StillerHost host;
    QtDateischreiber schreiber;
    Auswertung a(host, uhr(), schreiber);
    a.V_IN_Auswertungsdatum = tagAusJMT(2024, 6, 15);
    a.ansicht = AnsichtJahr;
    Optionen& o = a.optionen;
    o.blockanzeige[AnzeigeOstern] = o.blockanzeige[AnzeigeAdvent] = o.blockanzeige[AnzeigeFeiertage] = o.blockanzeige[AnzeigeJahreszeiten] = true;
    o.C_MItem_Neumond = o.C_MItem_ZunHalbmond = o.C_MItem_Vollmond = o.C_MItem_AbnHalbmond = true;
    o.C_MItem_Leerzeile = o.C_MItem_Tipps = true;
    for (int eintraege = anzahl / 5;; eintraege += eintraege / 4) {
        a.V_SL_Vetlondatei = bench::vetlondatei(eintraege);
        a.P_Auswertung();
        if (a.V_RD_Vetlonliste.size() >= anzahl)
            break;
    }
    fenster = a.anzeigefenster;
    QVector<V_RD_VetlonM> liste = a.V_RD_Vetlonliste;
    // Keep the two tip records at the end.
    liste.remove(anzahl - 2, liste.size() - anzahl);
    return liste;
}

// P_Vetlonausgabe of the main window: the display written in colour, the line index rebuilt,
// caret and view placed, and the display painted.
void anzeige(benchmark::State& state)
{
    const int anzahl = int(state.range(0));
    Auswertung::Fenster fenster;
    const QVector<V_RD_VetlonM> liste = jahresergebnis(anzahl, fenster);
    const auto ordner = datenordner(bench::vetlondatei(10));
    StilleMeldungen meldungen;
    auto haupt = hauptfenster(*ordner, meldungen);
    Auswertung& e = haupt->engine();
    e.optionen.V_IN_Blockfarbcode[AnzeigeGeburtstage] = 5;
    e.optionen.V_IN_Blockfarbcode[AnzeigeMondphasen] = 12;
    e.V_RD_Vetlonliste = liste;
    e.anzeigefenster = fenster;

    for (auto _ : state) {
        haupt->P_Vetlonausgabe();
        QApplication::processEvents();
        state.PauseTiming();
        haupt->C_RE_VetlonAnzeige->clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    haupt->P_Vetlonausgabe();
    state.counters["Ergebnisse"] = double(liste.size());
    state.counters["Absaetze"] = double(haupt->C_RE_VetlonAnzeige->zeilenanzahl());
    state.counters["Index"] = double(haupt->zeilenindex().size());
}
BENCHMARK(anzeige)->Arg(120000)->Unit(benchmark::kMillisecond);

// Building and showing the main window with 10,000 appointments in the week view.
void programmstart(benchmark::State& state)
{
    const auto ordner = datenordner(bench::vetlondatei(int(state.range(0))));
    StilleMeldungen meldungen;
    for (auto _ : state) {
        auto haupt = hauptfenster(*ordner, meldungen);
        benchmark::DoNotOptimize(haupt.get());
        state.PauseTiming();
        haupt.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["Meldungen"] = meldungen.anzahl;
}
BENCHMARK(programmstart)->Arg(10000)->Unit(benchmark::kMillisecond);

// Entries of the file in the window benchmarks.
constexpr int kFenstereintraege = 10000;

// The data folder of the window benchmarks. The window shows the year of the system clock, so
// the file is made for that year.
std::unique_ptr<QTemporaryDir> fensterordner(const bench::Arbeitslast& last)
{
    return datenordner(last.erzeugen(kFenstereintraege, QDate::currentDate().year()));
}

// The program's memory with the year view shown, measured in a process of its own: in this one
// the windows of earlier benchmarks and earlier calls have left their freed memory in the heap.
// Below 0 when the probe fails.
double speicherMitJahresansicht(const bench::Arbeitslast& last)
{
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QString::fromLatin1(bench::kSpeicherprobe), last.name);
    p.setProcessEnvironment(umgebung);
    p.start(QCoreApplication::applicationFilePath(), {});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    bool ok = false;
    const double mb = p.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? mb : -1;
}

// The click on the year tab with 10,000 appointments until the display has settled, and the
// memory of a program just started with that view shown.
void programmJahresansicht(benchmark::State& state, const bench::Arbeitslast& last)
{
    const auto ordner = fensterordner(last);
    StilleMeldungen meldungen;
    auto haupt = hauptfenster(*ordner, meldungen);
    QTabBar* reiter = haupt->C_TC_Vetlonansicht;
    double bester = -1;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        reiter->setCurrentIndex(4);
        QApplication::processEvents();
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        bester = bester < 0 ? ms : std::min(bester, ms);
        state.PauseTiming();
        reiter->setCurrentIndex(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    reiter->setCurrentIndex(4);
    QApplication::processEvents();
    state.counters["Ergebnisse"] = double(haupt->engine().V_RD_Vetlonliste.size());
    state.counters["MB_hier"] = residentMB();
    state.counters["Meldungen"] = meldungen.anzahl;
    haupt.reset();
    const double mb = speicherMitJahresansicht(last);
    state.counters["MB"] = mb;
    bench::fensterMerken(last.name, bester, mb);
}
BENCHMARK_CAPTURE(programmJahresansicht, gemischt, bench::kGemischt)->Arg(kFenstereintraege)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(programmJahresansicht, wiederholungen, bench::kWiederholungen)
    ->Arg(kFenstereintraege)
    ->Unit(benchmark::kMillisecond);

} // namespace

int vetlon::bench::speicherprobe(const QString& name)
{
    const Arbeitslast* last = arbeitslastNamens(name);
    if (!last)
        return 2;
    const auto ordner = fensterordner(*last);
    StilleMeldungen meldungen;
    auto haupt = hauptfenster(*ordner, meldungen);
    haupt->C_TC_Vetlonansicht->setCurrentIndex(4);
    QApplication::processEvents();
    std::cout << residentMB() << std::endl;
    return 0;
}
