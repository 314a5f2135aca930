#include "editing/ausnahmetage.h"

#include <QDate>
#include <QStringList>
#include <algorithm>

#include "editing/zeilenbau.h"
#include "evaluation/auswertung.h"
#include "evaluation/feldformen.h"
#include "evaluation/tagnummer.h"

namespace vetlon {

namespace {

bool ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

// "~", sign, two digits, "~", blank: the day offset of an x-th weekday line.
bool tagesversatzfeld(const QString& z, int i)
{
    if (z.size() < i + 6)
        return false;
    return z[i] == u'~' && (z[i + 1] == u'+' || z[i + 1] == u'-') && ziffer(z[i + 2]) && ziffer(z[i + 3])
           && z[i + 4] == u'~' && z[i + 5] == u' ';
}

} // namespace

int optionsbeginn(const QString& zeile, std::optional<Dateiblock> block)
{
    if (!block)
        return -1;
    const int t = zeile.startsWith(u'~') ? 1 : 0;
    if (block == BlockXWoTag)
        return (tagesversatzfeld(zeile, 8 + t) ? 14 : 8) + t;
    // A count written with two digits ends one column earlier.
    if (block == BlockAlleXTage)
        return (zeile.size() > 13 + t && ziffer(zeile[13 + t]) ? 15 : 14) + t;
    return textspalte(blockart(*block).datumsform) + t;
}

Ausnahmefeld ausnahmefeldSuchen(const QString& L, std::optional<Dateiblock> block)
{
    Ausnahmefeld f;
    int p = optionsbeginn(L, block);
    if (p < 0)
        return f;
    // The fields that precede the exception days, each only where the evaluation takes it.
    auto ab = [&] { return QStringView(L).mid(p); };
    if (istFerienfeld(ab()))
        p += kFerienfeldLaenge;
    if (istZeitraumfeld(ab()))
        p += kZeitraumfeldLaenge;
    if (istAlarmfeld(ab()))
        p += kAlarmfeldLaenge;
    if (istFarbfeld(ab()))
        p += kFarbfeldLaenge;
    f.beginn = f.ende = p;
    if (const qsizetype e = ausnahmefeldEnde(ab()); e >= 0) {
        f.vorhanden = true;
        f.ende = std::min(p + int(e) + 3, int(L.size()));
    }
    return f;
}

Ausnahmeergebnis ausnahmetagErgaenzen(Auswertung& engine, const QString& zeile, const QString& datum,
                                      std::optional<Dateiblock> block, int heute)
{
    Ausnahmeergebnis r;
    const Ausnahmefeld f = ausnahmefeldSuchen(zeile, block);
    if (f.beginn < 0)
        return r;
    // A line that ends before its option part gets the blanks the layout needs.
    const QString L = zeile.size() < f.beginn ? zeile.leftJustified(f.beginn, u' ') : zeile;
    QStringList tage;
    if (f.vorhanden) {
        const int schluss = int(L.indexOf(QStringLiteral("-~"), f.beginn));
        for (int p = f.beginn + 2, n = 0; p < schluss && n < V_WD_MaxAusnahmetage; p += 11, ++n) {
            const QString d = L.mid(p, 10);
            if (engine.F_DatumOkML(d, QStringLiteral("ohne ML"), false))
                tage << d;
        }
        tage = ausnahmetageOrdnen(tage);
        if (tage.contains(datum)) {
            r.ok = r.vorhanden = true;
            return r;
        }
    }
    if (tage.size() >= V_WD_MaxAusnahmetage) {
        // Full: the earliest day makes room only when it has passed.
        if (tagAusDatum(QDate::fromString(tage.first(), QStringLiteral("dd.MM.yyyy"))) >= heute)
            return r;
        tage.removeFirst();
    }
    tage << datum;
    tage = ausnahmetageOrdnen(tage);
    r.ok = true;
    r.zeile = L.left(f.beginn) + QStringLiteral("~-") + tage.join(u',') + QStringLiteral("-~ ") + L.mid(f.ende);
    return r;
}

} // namespace vetlon
