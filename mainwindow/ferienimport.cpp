#include "mainwindow/ferienimport.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>

#include "editing/ferdatei.h"
#include "evaluation/standarddatei.h"
#include "mainwindow/eingabe.h"
#include "mainwindow/haupt.h"
#include "mainwindow/sicherungen.h"
#include "platform/meldungen.h"
#include "platform/sicherung.h"
#include "platform/textdatei.h"

namespace vetlon {

namespace {
constexpr int kFerienblock = 11;

const QString kBlockfehler = QStringLiteral(
    "Der Vetlonblock für die Ferienvetlone konnte nicht angelegt werden. Import wird daher abgebrochen.\r\r"
    "Bitte informieren Sie den Programmierer.");

// The state dialog sets its own caption when shown; this keeps the school year's caption.
class Titelhalter : public QObject {
public:
    Titelhalter(QWidget* fenster, QString titel) : QObject(fenster), m_fenster(fenster), m_titel(std::move(titel))
    {
        fenster->installEventFilter(this);
        fenster->setWindowTitle(m_titel);
    }
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (obj == m_fenster && e->type() == QEvent::WindowTitleChange && m_fenster->windowTitle() != m_titel)
            m_fenster->setWindowTitle(m_titel);
        return false;
    }

private:
    QWidget* m_fenster;
    QString m_titel;
};
} // namespace

QString Ferienimport::zitiert() const
{
    return QStringLiteral("\"") + QFileInfo(m_pfad).fileName() + QStringLiteral("\"");
}

void Ferienimport::ausfuehren()
{
    if (importieren())
        m_s.sicherungsknoepfeAktualisieren();
}

void Ferienimport::feriendateiLoeschen()
{
    Meldungen& m = m_s.haupt().meldungen();
    QFile datei(m_pfad);
    if (datei.remove()) {
        m.melden(Ton::Warnung, {Boxart::Information, QStringLiteral("Die Feriendatei ") + zitiert()
                                                         + QStringLiteral(" wurde erfolgreich gelöscht.")});
        return;
    }
    m.melden(Ton::Warnung, {Boxart::Fehler, QStringLiteral("Die Feriendatei ") + zitiert()
                                                + QStringLiteral(" konnte nicht gelöscht werden.")
                                                + QStringLiteral("\rDie Fehlermeldung lautet: ")
                                                + datei.errorString() + QStringLiteral(".")});
}

bool Ferienimport::nurGueltigeEintraege(QStringList& eintraege)
{
    QStringList fehlerhaft;
    for (const QString& e : eintraege)
        if (!ferieneintragGueltig(e))
            fehlerhaft << e;
    if (fehlerhaft.isEmpty())
        return true;
    for (const QString& e : fehlerhaft)
        eintraege.removeOne(e);
    constexpr int kGezeigt = 10;
    QString liste = QStringList(fehlerhaft.mid(0, kGezeigt)).join(u'\r');
    if (fehlerhaft.size() > kGezeigt)
        liste += QStringLiteral("\r...");
    const QString text = QStringLiteral("Die folgenden Ferienvetlone der Feriendatei ") + zitiert()
                         + QStringLiteral(" haben kein gültiges Datum oder enden vor ihrem Beginn und werden daher "
                                          "nicht eingelesen:\r\r")
                         + liste;
    Meldungen& m = m_s.haupt().meldungen();
    if (eintraege.isEmpty()) {
        m.melden(Ton::Warnung, {Boxart::Fehler, text});
        return false;
    }
    return m.melden(Ton::Warnung, {Boxart::Bestaetigung,
                                   text + QStringLiteral("\r\rSollen die übrigen Ferienvetlone eingelesen werden?"),
                                   Knoepfe::JaNein})
           == IDYES;
}

bool Ferienimport::importieren()
{
    TC_FORM_Haupt& h = m_s.haupt();
    Meldungen& m = h.meldungen();
    Auswertung& e = h.engine();
    Einstellungswerte& w = h.einstellungen.werte;

    h.P_Timer();
    h.P_ReadIni(nullptr, nullptr, QStringLiteral("Ferien"));
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Ferienvetlone aus Datei einlesen");
    wahl.filter = {QStringLiteral("Ferienvetlone (*.fer)"), QStringLiteral("alle Dateien (*)")};
    wahl.ordner = w.V_ST_Ferienpfad;
    m_pfad = m_s.dateidialog(wahl);
    if (m_pfad.isEmpty())
        return true;

    auto ladefehler = [&](const QString& grund) {
        m.melden(Ton::Warnung, {Boxart::Fehler, QStringLiteral("Die Feriendatei ") + zitiert()
                                                    + QStringLiteral(" konnte nicht geladen werden.\rDie "
                                                                     "Fehlermeldung lautet: ")
                                                    + grund + QStringLiteral(".")});
    };
    const Leseergebnis gelesen = textdateiLesen(m_pfad);
    w.V_ST_Ferienpfad = QFileInfo(m_pfad).absolutePath();
    if (!gelesen.ok) {
        ladefehler(gelesen.fehler);
        return true;
    }
    if (gelesen.zeilen.isEmpty()) {
        ladefehler(QStringLiteral("Die Datei ist leer"));
        return true;
    }
    const QStringList& fer = gelesen.zeilen;
    if (ferienLaender(fer).isEmpty()) {
        ladefehler(QStringLiteral("Die Datei enthält kein Bundesland und keine Ferienvetlone"));
        return true;
    }

    TC_FORM_Eingabe dialog(&h, m, h.uhr());
    new Titelhalter(&dialog, ferienTitel(fer));
    dialog.C_CMBX_Bundesland->clear();
    dialog.C_CMBX_Bundesland->addItems(ferienLaender(fer));
    QString land;
    bool mitLand = false;
    if (!dialog.FerienImportieren(land, mitLand, w.V_WD_Bundesland, w.V_BL_Bundeslandname))
        return true;
    h.P_WriteIni(nullptr, nullptr, QStringLiteral("Ferien"));

    QStringList eintraege;
    if (!ferienEintraege(fer, land, eintraege)) {
        ladefehler(QStringLiteral("Das Bundesland \"") + land + QStringLiteral("\" ist in der Datei nicht enthalten"));
        return true;
    }

    if (!nurGueltigeEintraege(eintraege))
        return true;

    // Inserting into a list that does not hold the file would overwrite the file with a fragment.
    if (!e.V_BL_DateiGeladen || e.V_SL_Vetlondatei.isEmpty()) {
        e.V_SL_Vetlondatei.clear();
        e.V_BL_DateiGeladen = e.F_DateiLaden();
        if (!e.V_BL_DateiGeladen)
            return true;
    }

    QStringList& liste = e.V_SL_Vetlondatei;
    int kopf = ferienblockKopf(liste);
    if (kopf < 0) {
        // No school-holiday block yet: append its skeleton and save, as a new appointment would.
        const int altesEnde = liste.size();
        QStringList mitBlock = liste;
        mitBlock += blockskelett(kFerienblock);
        const Sicherungsergebnis s = speichernMitSicherung(m_s.datendatei(), m_s.sicherungsdatei(), mitBlock);
        if (!s.gespeichert) {
            m.melden(Ton::Warnung, {Boxart::Fehler, kBlockfehler});
            return false;
        }
        e.V_BL_DateiGespeichert = true;
        liste.clear();
        e.V_BL_DateiGeladen = e.F_DateiLaden();
        kopf = e.V_BL_DateiGeladen ? ferienblockKopf(liste, altesEnde) : -1;
        if (kopf < 0) {
            m.melden(Ton::Warnung, {Boxart::Fehler, kBlockfehler});
            return false;
        }
    }

    const int anzahl = ferienEinfuegen(liste, kopf, eintraege, mitLand, land, [&](const QString& eintrag) {
        return m.melden(Ton::Warnung,
                        {Boxart::Bestaetigung,
                         QStringLiteral("Der nachfolgende Ferienvetlon ist bereits vorhanden und wird daher "
                                        "ignoriert!\r\r")
                             + eintrag
                             + QStringLiteral("\r\rSollen die übrigen Ferienvetlone noch eingelesen/importiert "
                                              "werden?\r\rHinweis:\rBeim weiteren Import werden bereits vorhandene "
                                              "Ferienvetlone ebenfalls ignoriert."),
                         Knoepfe::JaNein})
            == IDYES;
    });

    if (anzahl == 0) {
        if (m.melden(Ton::Warnung, {Boxart::Bestaetigung,
                                    QStringLiteral("Es wurden keine Ferienvetlone eingelesen.\r\rSoll die Feriendatei ")
                                        + zitiert() + QStringLiteral(" gelöscht werden?"),
                                    Knoepfe::JaNein})
            == IDYES)
            feriendateiLoeschen();
        return true;
    }

    const Sicherungsergebnis s = speichernMitSicherung(m_s.datendatei(), m_s.sicherungsdatei(), liste);
    if (!s.sicherungsfehler.isEmpty())
        m.melden(Ton::Warnung, {Boxart::Fehler, QStringLiteral("Beim automatischen Erstellen der Sicherungsdatei "
                                                               "vetlon.bak ist folgender Fehler aufgetreten: ")
                                                    + s.sicherungsfehler + QStringLiteral(".")});
    if (!s.gespeichert) {
        // The inserted lines stay in memory; a reload now would throw them away unasked.
        m.melden(Ton::Warnung, {Boxart::Fehler, QStringLiteral("A C H T U N G ! ! !\r\rBeim Speichern der "
                                                               "Vetlondatei vetlon.dat ist folgender Fehler "
                                                               "aufgetreten: ")
                                                    + s.fehler + QStringLiteral(".")});
        return true;
    }
    e.V_BL_DateiGespeichert = true;
    if (m.melden(Ton::Warnung,
                 {Boxart::Bestaetigung,
                  QString::number(anzahl)
                      + QStringLiteral(" Ferienvetlone wurden erfolgreich eingelesen und gespeichert.\r\rSofern Sie "
                                       "nicht die Ferienvetlone anderer Bundesländer einlesen möchten, wird die Datei "
                                       "nicht mehr benötigt.\r\r Soll die Feriendatei ")
                      + zitiert() + QStringLiteral(" jetzt gelöscht werden?"),
                  Knoepfe::JaNein})
        == IDYES)
        feriendateiLoeschen();
    m_s.neuLaden();
    return true;
}

} // namespace vetlon
