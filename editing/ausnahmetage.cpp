#include "editing/ausnahmetage.h"

#include <QDate>
#include <QStringList>
#include <algorithm>

#include "editing/zeilenbau.h"
#include "evaluation/auswertung.h"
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

bool zeichen(const QString& z, int i, QChar c) { return i < z.size() && z[i] == c; }

} // namespace

int optionsbeginn(const QString& zeile, int block)
{
    const int t = zeile.startsWith(u'~') ? 1 : 0;
    switch (block) {
    case 0: case 3: case 4: case 5: case 8: case 12: case 13: return 11 + t;
    case 1: case 7: return 6 + t;
    case 2: return 3 + t;
    case 6: return 4 + t;
    case 9: return (tagesversatzfeld(zeile, 8 + t) ? 14 : 8) + t;
    // A count written with two digits ends one column earlier.
    case 10: return (zeile.size() > 13 + t && ziffer(zeile[13 + t]) ? 15 : 14) + t;
    case 11: return 22 + t;
    case 14: return 15 + t;
    default: return -1;
    }
}

Ausnahmefeld ausnahmefeldSuchen(const QString& L, int block)
{
    Ausnahmefeld f;
    int p = optionsbeginn(L, block);
    if (p < 0)
        return f;
    // The fields that precede the exception days, each only where the evaluation takes it.
    if (L.mid(p, 4).toUpper() == QStringLiteral("~F~ "))
        p += 4;
    if (L.size() - p >= 24 && zeichen(L, p, u'~') && zeichen(L, p + 11, u'-') && L.mid(p + 22, 2) == QStringLiteral("~ "))
        p += 24;
    if (zeichen(L, p, u'~') && zeichen(L, p + 3, u':') && L.mid(p + 6, 2) == QStringLiteral("~ "))
        p += 8;
    if (zeichen(L, p, u'~') && L.mid(p + 3, 2) == QStringLiteral("~ "))
        p += 5;
    f.beginn = f.ende = p;
    if (L.mid(p, 2) == QStringLiteral("~-")) {
        const int e = int(L.indexOf(QStringLiteral("-~"), p));
        if (e >= p + 12) {
            f.vorhanden = true;
            f.ende = std::min(e + 3, int(L.size()));
        }
    }
    return f;
}

Ausnahmeergebnis ausnahmetagErgaenzen(Auswertung& engine, const QString& zeile, const QString& datum, int block,
                                      int heute)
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
