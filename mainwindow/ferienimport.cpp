/*
 * Imports one school-holiday file into the appointment file. The user picks a *.fer file, which is
 * checked, read and narrowed to one federal state's entries; then the appointment file is reloaded
 * from disk, given a school-holiday block if it has none, receives the entries and is saved with a
 * backup. The chosen path stays in m_pfad for the messages and for the offer to delete the file
 * afterwards. Twice before writing, the inzwischen check compares the disk with e.geladenerStand
 * and abandons the write if another program changed the file. importieren returns false only on
 * the block-creation path, so ausfuehren then skips the backup-button refresh.
 */
#include "mainwindow/ferienimport.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>

#include "evaluation/blockarten.h"
#include "evaluation/ferdatei.h"
#include "evaluation/standarddatei.h"
#include "dialogs/bundeslandwahl.h"
#include "dialogs/ferienquelle.h"
#include "mainwindow/haupt.h"
#include "mainwindow/sicherungen.h"
#include "platform/dateistand.h"
#include "platform/meldungen.h"
#include "platform/sicherung.h"
#include "platform/textdatei.h"

namespace vetlon {

namespace {

const QString kBlockfehler = QStringLiteral(
    "Der Vetlonblock für die Ferienvetlone konnte nicht angelegt werden. Import wird daher abgebrochen.\r\r"
    "Bitte informieren Sie den Programmierer.");

const QString kInzwischenGeaendert = QStringLiteral(
    "Die Vetlondatei wurde während des Imports geändert.\r\rDie Ferienvetlone wurden "
    "daher nicht gespeichert; die Anzeige wird neu geladen. Bitte importieren Sie die Ferien erneut.");
} // namespace

void Ferienimport::ausfuehren()
{
    // This also runs after a cancelled dialog or a rejected file, since those paths return true as
    // well.
    if (importieren())
        m_s.sicherungsknoepfeAktualisieren();
}

bool Ferienimport::importieren()
{
    TC_FORM_Haupt& h = m_s.haupt();
    Meldungen& m = h.meldungen();
    Auswertung& e = h.engine();
    Einstellungswerte& w = h.einstellungen.werte;

    h.P_Timer();
    // Section "Ferien" is read before the questions and written back only after a federal state
    // was chosen, so a cancel at any earlier step leaves the stored choice as it was.
    h.P_ReadIni(nullptr, nullptr, QStringLiteral("Ferien"));
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Ferienvetlone aus Datei einlesen");
    wahl.filter = {QStringLiteral("Ferienvetlone (*.fer)"), QStringLiteral("alle Dateien (*)")};
    wahl.ordner = w.V_ST_Ferienpfad;
    m_pfad = m_s.dateidialog(wahl);
    // An empty path is the cancelled file dialog.
    if (m_pfad.isEmpty())
        return true;
    if (!ferienquelleZulaessig(m, m_pfad, e.V_ST_Speicherpfad))
        return true;

    const Leseergebnis gelesen = textdateiLesen(m_pfad);
    // The folder is remembered as soon as the file was read, even when the checks below then
    // reject its contents.
    w.V_ST_Ferienpfad = QFileInfo(m_pfad).absolutePath();
    if (!feriendateiBrauchbar(m, m_pfad, gelesen))
        return true;
    const QStringList& fer = gelesen.zeilen;

    QString land;
    bool mitLand = false;
    // Fills land and mitLand; false ends the import without anything written.
    if (!bundeslandWaehlen(&h, m, h.uhr(), fer, w, land, mitLand))
        return true;
    h.P_WriteIni(nullptr, nullptr, QStringLiteral("Ferien"));

    QStringList eintraege;
    if (!ferienEintraege(fer, land, eintraege)) {
        feriendateiLadefehler(m, m_pfad,
                              QStringLiteral("Das Bundesland \"") + land + QStringLiteral("\" ist in der Datei nicht enthalten"));
        return true;
    }
    if (!nurGueltigeFerieneintraege(m, m_pfad, eintraege))
        return true;

    // The file as it is on disk now, not as the display loaded it: another program may have
    // changed it since, and what it wrote must not be lost.
    e.V_SL_Vetlondatei.clear();
    e.V_BL_DateiGeladen = e.F_DateiLaden();
    if (!e.V_BL_DateiGeladen)
        return true;
    // Changed again while the questions below were open: nothing is written, the view reloads.
    auto inzwischen = [&] {
        if (!inzwischenGeaendert(m_s.datendatei(), e.geladenerStand))
            return false;
        m.melden(Boxart::Warnung, kInzwischenGeaendert);
        h.anzeigeNeuLaden();
        return true;
    };

    QStringList& liste = e.V_SL_Vetlondatei;
    int kopf = ferienblockKopf(liste);
    if (kopf < 0) {
        // No school-holiday block yet: append its skeleton and save, as a new appointment would.
        const int altesEnde = liste.size();
        // The block is built in a copy, so liste stays as loaded if the save fails.
        QStringList mitBlock = liste;
        mitBlock += blockskelett(BlockFerien);
        if (inzwischen())
            return false;
        const Sicherungsergebnis s = speichernMitSicherung(e.schreiber(), m_s.datendatei(), m_s.sicherungsdatei(),
                                                             mitBlock, e.geladeneKodierung);
        if (!s.gespeichert) {
            m.melden(Boxart::Fehler, kBlockfehler);
            return false;
        }
        e.V_BL_DateiGespeichert = true;
        liste.clear();
        e.V_BL_DateiGeladen = e.F_DateiLaden();
        // The search starts at the old end of the list, where the skeleton was appended: for a
        // file of 120 lines the new block's head is looked for from index 120 on.
        kopf = e.V_BL_DateiGeladen ? ferienblockKopf(liste, altesEnde) : -1;
        if (kopf < 0) {
            m.melden(Boxart::Fehler, kBlockfehler);
            return false;
        }
    }

    // Inserts the entries below block head kopf and returns how many went in; an entry that is
    // already there is handed to ferienDuplikatFragen, which puts it to the user.
    const int anzahl = ferienEinfuegen(liste, kopf, eintraege, mitLand, land,
                                       [&](const QString& eintrag) { return ferienDuplikatFragen(m, eintrag); });

    // Nothing was inserted, so nothing is saved; only deleting the source file is offered.
    if (anzahl == 0) {
        if (m.melden(Boxart::Bestaetigung,
                     QStringLiteral("Es wurden keine Ferienvetlone eingelesen.\r\rSoll die Feriendatei ")
                         + feriendateiZitiert(m_pfad) + QStringLiteral(" gelöscht werden?"),
                     Knoepfe::JaNein)
            == IDYES)
            feriendateiLoeschen(m, m_pfad);
        return true;
    }

    // Checked again because the duplicate questions above may have kept the import waiting for a
    // long time.
    if (inzwischen())
        return true;
    const Sicherungsergebnis s =
        speichernMitSicherung(e.schreiber(), m_s.datendatei(), m_s.sicherungsdatei(), liste, e.geladeneKodierung);
    // A failed backup is reported on its own; the appointment file may still have been saved.
    if (!s.sicherungsfehler.isEmpty())
        m.melden(Boxart::Fehler, QStringLiteral("Beim automatischen Erstellen der Sicherungsdatei "
                                                "vetlon.bak ist folgender Fehler aufgetreten: ")
                                     + s.sicherungsfehler + QStringLiteral("."));
    if (!s.gespeichert) {
        // The inserted lines stay in memory; a reload now would throw them away unasked.
        m.melden(Boxart::Fehler, QStringLiteral("A C H T U N G ! ! !\r\rBeim Speichern der "
                                                "Vetlondatei vetlon.dat ist folgender Fehler "
                                                "aufgetreten: ")
                                     + s.fehler + QStringLiteral("."));
        return true;
    }
    e.V_BL_DateiGespeichert = true;
    // The new stand becomes the reference of the next change check, so this program's own write is
    // not taken for another program's change.
    e.geladenerStand = s.stand;
    if (m.melden(Boxart::Bestaetigung,
                 QString::number(anzahl)
                     + QStringLiteral(" Ferienvetlone wurden erfolgreich eingelesen und gespeichert.\r\rSofern Sie "
                                      "nicht die Ferienvetlone anderer Bundesländer einlesen möchten, wird die Datei "
                                      "nicht mehr benötigt.\r\r Soll die Feriendatei ")
                     + feriendateiZitiert(m_pfad) + QStringLiteral(" jetzt gelöscht werden?"),
                 Knoepfe::JaNein)
        == IDYES)
        feriendateiLoeschen(m, m_pfad);
    m_s.haupt().anzeigeNeuLaden();
    return true;
}

} // namespace vetlon
