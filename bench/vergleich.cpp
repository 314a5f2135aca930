#include "bench/vergleich.h"

#include <algorithm>
#include <map>

namespace vetlon::bench {

namespace {

// Goals of the year view.
constexpr double kZielVerhaeltnis = 30;    // the engine at most 1/30 of remind's time
constexpr double kZielWachstum = 12;       // at most 12 times the time for 10 times the entries
constexpr double kZielFensterMs = 200;
constexpr double kZielFensterMB = 70;

struct Stand {
    std::map<int, Jahreslauf> laeufe;
    QString remindGrund;
    double fensterMs = -1;
    double fensterMB = -1;
};

Stand& stand()
{
    static Stand s;
    return s;
}

double besser(double alt, double neu)
{
    if (neu < 0)
        return alt;
    return alt < 0 ? neu : std::min(alt, neu);
}

QString ms(double wert)
{
    return QString::number(wert, 'f', wert < 10 ? 2 : 1) + QStringLiteral(" ms");
}

QString ziel(bool erreicht)
{
    return erreicht ? QStringLiteral("erreicht") : QStringLiteral("VERFEHLT");
}

} // namespace

void jahreslaufMerken(const Jahreslauf& lauf)
{
    auto [it, neu] = stand().laeufe.try_emplace(lauf.eintraege, lauf);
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

void fensterMerken(double zeit, double mb)
{
    stand().fensterMs = besser(stand().fensterMs, zeit);
    // The memory of the last window, as the table shows it: the library calls a benchmark more
    // than once, and an earlier window may not have given all of its memory back yet.
    stand().fensterMB = mb;
}

QStringList zusammenfassung()
{
    const Stand& s = stand();
    QStringList zeilen;
    if (!s.laeufe.empty()) {
        zeilen << QStringLiteral("Jahresansicht 2024, Engine gegen remind -s12 (jeweils die beste Zeit):");
        for (const auto& [n, j] : s.laeufe) {
            QString z = QStringLiteral("  %1 Einträge: Engine %2 (%3 Zeilen)").arg(n).arg(ms(j.engineMs)).arg(j.engineZeilen);
            if (j.remindMs > 0) {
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
        if (!s.remindGrund.isEmpty())
            zeilen << QStringLiteral("  Kein Vergleich mit remind: ") + s.remindGrund;
        for (const auto& [n, j] : s.laeufe) {
            const auto zehnfach = s.laeufe.find(n * 10);
            if (zehnfach == s.laeufe.end() || j.engineMs <= 0)
                continue;
            const double wachstum = zehnfach->second.engineMs / j.engineMs;
            zeilen << QStringLiteral("  Wachstum der Engine %1 -> %2 Einträge: %3x (Ziel höchstens %4x: %5)")
                          .arg(n)
                          .arg(n * 10)
                          .arg(QString::number(wachstum, 'f', 1))
                          .arg(kZielWachstum)
                          .arg(ziel(wachstum <= kZielWachstum));
        }
    }
    if (s.fensterMs >= 0)
        zeilen << QStringLiteral("Wechsel zur Jahresansicht im Hauptfenster: %1 (Ziel %2 ms: %3), %4 MB (Ziel %5 MB: %6)")
                      .arg(ms(s.fensterMs))
                      .arg(kZielFensterMs)
                      .arg(ziel(s.fensterMs <= kZielFensterMs))
                      .arg(QString::number(s.fensterMB, 'f', 1))
                      .arg(kZielFensterMB)
                      .arg(ziel(s.fensterMB <= kZielFensterMB));
    return zeilen;
}

} // namespace vetlon::bench
