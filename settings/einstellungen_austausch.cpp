// Export, import and reload of the settings file.
#include <QFile>
#include <QFileInfo>

#include "evaluation/auswertung.h"
#include "settings/einstellungen.h"
#include "settings/inidokument.h"
#include "platform/dateilesen.h"
#include "platform/meldungen.h"
#include "platform/sicherung.h"

namespace vetlon {

namespace {

const QString kEigenerAbschnitt = QStringLiteral("Update");

struct Kopie {
    bool ok = false;
    QString fehler;
};

// The settings from another file, with this program's own section "Update" (the server it
// asks for new versions) kept as it is here: a file from someone else must not redirect that.
Kopie uebernehmen(Dateischreiber& schreiber, const QString& quelle, const QString& ziel)
{
    Kopie k;
    const Leseergebnis gelesen = textdateiLesen(quelle);
    if (!gelesen.ok) {
        k.fehler = gelesen.fehler;
        return k;
    }
    // The settings file becomes a copy of the chosen one, in its encoding.
    IniDokument neu(gelesen.zeilen, gelesen.kodierung);
    neu.abschnittEntnehmen(kEigenerAbschnitt);
    IniDokument bisher;
    QStringList zeilen = neu.zeilen();
    if (bisher.laden(ziel).ok)
        zeilen += bisher.abschnittEntnehmen(kEigenerAbschnitt);
    Textkodierung kodierung = gelesen.kodierung;
    const Schreibergebnis r = textdateiSchreiben(schreiber, ziel, zeilen, kodierung);
    k.ok = r.ok;
    k.fehler = r.fehler;
    return k;
}

QString ordnerMitTrenner(const QString& datei)
{
    QString o = QFileInfo(datei).absolutePath();
    if (!o.endsWith(u'/'))
        o += u'/';
    return o;
}

} // namespace

QString Einstellungsspeicher::sicherungsordner()
{
    P_ReadIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
    const qsizetype schnitt = werte.V_ST_Sicherungspfad.lastIndexOf(u'/');
    return schnitt < 0 ? QString() : werte.V_ST_Sicherungspfad.left(schnitt + 1);
}

bool Einstellungsspeicher::einstellungenExportieren(const QString& zieldatei)
{
    P_ReadIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
    const QString name = QFileInfo(werte.V_ST_Sicherungspfad).fileName();
    // Read whole before the target is replaced crash-safe, so a failure on either side leaves
    // the target as it was.
    const QString fehler = dateiKopieren(m_auswertung.schreiber(), inipfad(), zieldatei);
    if (!fehler.isEmpty()) {
        m_meldungen.melden(Boxart::Fehler,
                  QStringLiteral("A C H T U N G ! ! !\r\rBeim Exportieren der Vetloneinstellungen ist der folgende "
                                 "Fehler aufgetreten: ")
                      + fehler + u'.');
        return false;
    }
    werte.V_ST_Sicherungspfad = ordnerMitTrenner(zieldatei) + name;
    P_WriteIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
    return true;
}

bool Einstellungsspeicher::einstellungenImportieren(const QString& quelldatei)
{
    P_ReadIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
    const QString name = QFileInfo(werte.V_ST_Sicherungspfad).fileName();
    if (dieselbeDatei(quelldatei, inipfad())) {
        m_meldungen.melden(Boxart::Fehler,
                  QStringLiteral("A C H T U N G ! ! !\r\rBei der ausgewählten Datei handelt es sich um die aktuell "
                                 "genutzte Vetloneinstellungsdatei. Sie kann nicht durch sich selbst ersetzt werden."));
        return false;
    }
    const Kopie k = uebernehmen(m_auswertung.schreiber(), quelldatei, inipfad());
    if (!k.ok) {
        m_meldungen.melden(Boxart::Fehler,
                           QStringLiteral("A C H T U N G ! ! !\r\rDie Vetloneinstellungen der Datei ") + quelldatei
                                   + QStringLiteral(" konnten nicht importiert werden!\rDie Fehlermeldung lautet: ")
                                   + k.fehler + u'.');
        return false;
    }
    // A read-only source must not give a settings file that later writes cannot replace.
    QFile::setPermissions(inipfad(), QFile::permissions(inipfad()) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    werte.V_ST_Sicherungspfad = ordnerMitTrenner(quelldatei) + name;
    P_WriteIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
    if (ziel)
        ziel->einstellungenAnwenden(QStringLiteral("C_MItem_EinstellungenImportierenClick"));
    m_meldungen.melden(Boxart::Information,
                       QStringLiteral("Die Vetloneinstellungen wurden erfolgreich importiert und angewandt."));
    return true;
}

void Einstellungsspeicher::einstellungenNeuLaden()
{
    if (ziel)
        ziel->einstellungenAnwenden(QStringLiteral("C_MItem_aktEinstellungClick"));
    m_meldungen.melden(Boxart::Information,
                       QStringLiteral("Die Vetloneinstellungen wurden neu geladen und angewandt."));
}

} // namespace vetlon
