#include "platform/dateistand.h"

#include <QCryptographicHash>
#include <QFile>

namespace vetlon {

namespace {

// A cryptographic hash as safe against two texts with one sum as SHA-256, at less than half
// its time: every load of the appointment file takes the sum of all its bytes.
constexpr QCryptographicHash::Algorithm kSumme = QCryptographicHash::Blake2b_256;

} // namespace

Dateistand dateistandVon(const QByteArray& daten)
{
    Dateistand s;
    s.bekannt = true;
    s.vorhanden = true;
    s.groesse = daten.size();
    s.pruefsumme = QCryptographicHash::hash(daten, kSumme);
    return s;
}

Dateistand dateistand(const QString& pfad)
{
    QFile f(pfad);
    if (!f.exists()) {
        Dateistand s;
        s.bekannt = true;
        return s;
    }
    QCryptographicHash h(kSumme);
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f)) {
        // Unreadable: a stand no later reading can equal.
        Dateistand s;
        s.bekannt = true;
        s.vorhanden = true;
        s.pruefsumme = QByteArrayLiteral("?");
        return s;
    }
    Dateistand s;
    s.bekannt = true;
    s.vorhanden = true;
    s.groesse = f.size();
    s.pruefsumme = h.result();
    return s;
}

bool inzwischenGeaendert(const QString& pfad, const Dateistand& stand)
{
    if (!stand.bekannt)
        return false;
    const Dateistand jetzt = dateistand(pfad);
    return !(jetzt == stand) || jetzt.pruefsumme == QByteArrayLiteral("?");
}

} // namespace vetlon
