// The engine's year view against the calendar program remind on the same appointments: remind
// prints every occurrence of the workload's year (-s12), the engine loads the file and evaluates
// the year view of it, as a fresh start does. Both take the best of several runs in the same
// benchmark run, so that load on the machine touches both alike; the summary after the table
// gives the ratio and the growth.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <limits>

#include "bench/jahresansicht.h"
#include "bench/remindskript.h"
#include "bench/vergleich.h"

namespace {

using namespace vetlon;

// remind takes 24 s for a year of 100,000 entries: beyond this the engine runs alone.
constexpr int kRemindBis = 10000;

struct Remindlauf {
    double ms = -1;
    qsizetype zeilen = 0;
    QString fehler;
};

bool skriptSchreiben(const QString& pfad, const QStringList& zeilen)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write((zeilen.join(u'\n') + u'\n').toUtf8()) >= 0;
}

qsizetype zeilenZaehlen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().count('\n');
}

// One run of remind over the script, its output written to a file: the wall time from the
// start of the process to its end.
Remindlauf remindStarten(const QString& programm, const QString& skript, const QString& ausgabe, int jahr)
{
    Remindlauf lauf;
    QProcess p;
    p.setStandardOutputFile(ausgabe);
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer uhr;
    uhr.start();
    p.start(programm, {QStringLiteral("-s12"), QStringLiteral("-q"), skript, QString::number(jahr) + QStringLiteral("-01-01")});
    if (!p.waitForStarted(-1) || !p.waitForFinished(-1)) {
        lauf.fehler = p.errorString();
        return lauf;
    }
    lauf.ms = double(uhr.nsecsElapsed()) / 1e6;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        lauf.fehler = QStringLiteral("remind endete mit %1").arg(p.exitCode());
    lauf.zeilen = zeilenZaehlen(ausgabe);
    return lauf;
}

// The engine's time to load the file and evaluate the year view: the best of `runden` runs.
double engineLauf(Auswertung& a, int runden)
{
    double engine = std::numeric_limits<double>::max();
    for (int r = 0; r < runden; ++r) {
        QElapsedTimer t;
        t.start();
        a.F_DateiLaden();
        a.P_Auswertung();
        benchmark::DoNotOptimize(a.V_RD_Vetlonliste.data());
        engine = std::min(engine, double(t.nsecsElapsed()) / 1e6);
    }
    return engine;
}

void remindVergleich(benchmark::State& state, const bench::Arbeitslast& last)
{
    const int eintraege = int(state.range(0));
    bench::StillerHost host;
    const FesteUhr uhr(QDateTime(QDate(last.jahr, 6, 15), QTime(10, 0)));
    QtDateischreiber schreiber;
    Auswertung a(host, uhr, schreiber);
    bench::jahresansichtEinstellen(a, last.jahr);
    QTemporaryDir ordner;
    const QStringList datei = last.erzeugen(eintraege, last.jahr);
    if (!textdateiSchreiben(schreiber, ordner.filePath(QStringLiteral("vetlon.dat")), datei).ok) {
        state.SkipWithError("Die Vetlondatei lässt sich nicht schreiben.");
        return;
    }
    a.V_ST_Speicherpfad = ordner.path() + u'/';
    // The first run repairs what the generated file lacks and saves it; the measured runs then
    // read the file as the program leaves it.
    a.F_DateiLaden();
    a.P_Auswertung();

    const QString programm = QStandardPaths::findExecutable(QStringLiteral("remind"));
    const bool mitRemind = !programm.isEmpty() && eintraege <= kRemindBis;
    if (programm.isEmpty())
        bench::remindFehlt(QStringLiteral("remind ist nicht installiert (Debian-Paket remind)."));
    const QString skript = ordner.filePath(QStringLiteral("vetlon.rem"));
    const QString ausgabe = ordner.filePath(QStringLiteral("ausgabe.txt"));
    if (mitRemind && !skriptSchreiben(skript, bench::remindskript(datei))) {
        state.SkipWithError("Das remind-Skript lässt sich nicht schreiben.");
        return;
    }

    // Several engine runs per iteration, more for small files, so that the best of them is
    // steady on a machine shared with other work.
    const int engineRunden = std::max(2, 50000 / eintraege);
    bench::Jahreslauf bester{last.name, eintraege};
    for (auto _ : state) {
        const double engine = engineLauf(a, engineRunden);
        state.SetIterationTime(engine / 1000);
        bester.engineMs = bester.engineMs < 0 ? engine : std::min(bester.engineMs, engine);
        if (mitRemind) {
            const Remindlauf r = remindStarten(programm, skript, ausgabe, last.jahr);
            if (!r.fehler.isEmpty()) {
                state.SkipWithError(r.fehler.toStdString().c_str());
                return;
            }
            bester.remindMs = bester.remindMs < 0 ? r.ms : std::min(bester.remindMs, r.ms);
            bester.remindZeilen = r.zeilen;
        }
    }
    bester.engineZeilen = a.V_RD_Vetlonliste.size();
    bench::jahreslaufMerken(bester);
    state.counters["Engine_ms"] = bester.engineMs;
    state.counters["Zeilen"] = double(bester.engineZeilen);
    if (mitRemind) {
        state.counters["remind_ms"] = bester.remindMs;
        state.counters["remindZeilen"] = double(bester.remindZeilen);
        state.counters["remind_durch_Engine"] = bester.remindMs / bester.engineMs;
    }
}

BENCHMARK_CAPTURE(remindVergleich, gemischt, bench::kGemischt)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(remindVergleich, wiederholungen, bench::kWiederholungen)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
