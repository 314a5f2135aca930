/*
 * Collects the benchmark measurements of the year view in one process-wide Stand and turns them
 * into summary lines with goals. jahreslaufMerken and fensterMerken file each result under its
 * workload name and, for the engine runs, its entry count, keeping the best time of repeated
 * calls. remindFehlt keeps the reason remind was not run. zusammenfassung reads the collection
 * afterwards, so it shows only what was recorded before it is called.
 */
#include "bench/vergleich.h"

#include <algorithm>
#include <map>

namespace vetlon::bench {

namespace {

// Goals of the year view.
constexpr double kZielVerhaeltnis = 30;    // the engine at most 1/30 of remind's time
// For example 10000 entries may take at most 12 times the time of 1000.
constexpr double kZielWachstum = 12;       // at most 12 times the time for 10 times the entries
constexpr double kZielFensterMs = 200;
constexpr double kZielFensterMB = 70;

// What was measured on one workload.
struct Messwerte {
    // A std::map, so the sizes print in ascending order and the tenfold size is found by key.
    std::map<int, Jahreslauf> laeufe;   // by the number of entries
    double fensterMs = -1;
    double fensterMB = -1;
};

struct Stand {
    std::map<QString, Messwerte> lasten;
    QString remindGrund;
};

Stand& stand()
{
    static Stand s;
    return s;
}

// A negative time means not measured: besser(-1, 5) gives 5, besser(5, 3) gives 3 and besser(5,
// -1) keeps 5.
double besser(double alt, double neu)
{
    if (neu < 0)
        return alt;
    return alt < 0 ? neu : std::min(alt, neu);
}

QString ms(double wert)
{
    // Two decimals below 10 ms, one above: 3.456 gives "3.46 ms", 42.37 gives "42.4 ms".
    return QString::number(wert, 'f', wert < 10 ? 2 : 1) + QStringLiteral(" ms");
}

QString ziel(bool erreicht)
{
    return erreicht ? QStringLiteral("erreicht") : QStringLiteral("VERFEHLT");
}

// The engine against remind per file size, and the growth of the engine's time for ten times
// the entries.
void laeufeZusammenfassen(const std::map<int, Jahreslauf>& laeufe, QStringList& zeilen)
{
    for (const auto& [n, j] : laeufe) {
        QString z = QStringLiteral("    %1 Einträge: Engine %2 (%3 Zeilen)").arg(n).arg(ms(j.engineMs)).arg(j.engineZeilen);
        if (j.remindMs > 0) {
            // How many times the engine is faster: remind's 600 ms against the engine's 15 ms
            // gives 1/40.0, which meets the goal of 1/30; the goal is judged only at 10000
            // entries.
            const double teil = j.remindMs / j.engineMs;
            z += QStringLiteral(", remind %1 (%2 Zeilen): 1/%3")
                     .arg(ms(j.remindMs))
                     .arg(j.remindZeilen)
                     .arg(QString::number(teil, 'f', 1));
            if (n == 10000)
                z += QStringLiteral(" (Ziel 1/%1: %2)").arg(kZielVerhaeltnis).arg(ziel(teil >= kZielVerhaeltnis));
        }
        zeilen << z;
    }
    for (const auto& [n, j] : laeufe) {
        // Only sizes whose tenfold was also measured get a growth line: 2 ms at 1000 and 20 ms at
        // 10000 give 10.0x, within the goal of 12.
        const auto zehnfach = laeufe.find(n * 10);
        if (zehnfach == laeufe.end() || j.engineMs <= 0)
            continue;
        const double wachstum = zehnfach->second.engineMs / j.engineMs;
        zeilen << QStringLiteral("    Wachstum der Engine %1 -> %2 Einträge: %3x (Ziel höchstens %4x: %5)")
                      .arg(n)
                      .arg(n * 10)
                      .arg(QString::number(wachstum, 'f', 1))
                      .arg(kZielWachstum)
                      .arg(ziel(wachstum <= kZielWachstum));
    }
}

} // namespace

void jahreslaufMerken(const Jahreslauf& lauf)
{
    // The first run of a workload and size is stored as it is; later runs merge into it, with the
    // best times, the latest engine line count and the larger remind line count.
    auto [it, neu] = stand().lasten[lauf.datei].laeufe.try_emplace(lauf.eintraege, lauf);
    if (neu)
        return;
    Jahreslauf& j = it->second;
    j.engineMs = besser(j.engineMs, lauf.engineMs);
    j.remindMs = besser(j.remindMs, lauf.remindMs);
    j.engineZeilen = lauf.engineZeilen;
    j.remindZeilen = std::max(j.remindZeilen, lauf.remindZeilen);
}

void remindFehlt(const QString& grund)
{
    stand().remindGrund = grund;
}

void fensterMerken(const QString& datei, double zeit, double mb)
{
    Messwerte& last = stand().lasten[datei];
    last.fensterMs = besser(last.fensterMs, zeit);
    // Each call's memory probe starts a program of its own; the last one counts, as the table shows it.
    last.fensterMB = mb;
}

QStringList zusammenfassung()
{
    const Stand& s = stand();
    QStringList zeilen;
    // With no workload recorded nothing prints, even when remindFehlt was called.
    if (s.lasten.empty())
        return zeilen;
    zeilen << QStringLiteral("Jahresansicht, Engine (Datei laden und auswerten) gegen remind -s12, jeweils die beste Zeit:");
    for (const auto& [datei, last] : s.lasten) {
        zeilen << QStringLiteral("  ") + datei + u':';
        laeufeZusammenfassen(last.laeufe, zeilen);
        // The window line appears only for workloads whose window time was recorded.
        if (last.fensterMs >= 0)
            zeilen << QStringLiteral("    Wechsel zur Jahresansicht im Hauptfenster: %1 (Ziel %2 ms: %3), %4 MB (Ziel %5 MB: %6)")
                          .arg(ms(last.fensterMs))
                          .arg(kZielFensterMs)
                          .arg(ziel(last.fensterMs <= kZielFensterMs))
                          .arg(QString::number(last.fensterMB, 'f', 1))
                          .arg(kZielFensterMB)
                          .arg(ziel(last.fensterMB <= kZielFensterMB));
    }
    if (!s.remindGrund.isEmpty())
        zeilen << QStringLiteral("  Kein Vergleich mit remind: ") + s.remindGrund;
    return zeilen;
}

} // namespace vetlon::bench
