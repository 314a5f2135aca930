/*
 * Carries the main window's backup commands: a copy of vetlon.dat to a file the user picks, a
 * restore from the automatic backup vetlon.bak or from a chosen copy, and the school-holiday
 * import and e-mail request. Both file paths are built from the engine's storage path. The last
 * user copy is kept in the settings value Sicherungspfad: it is read before a dialog proposes it
 * and written after a copy or restore succeeds. Each copy and restore goes through the main
 * window's schreiber() and returns an error text, empty on success, which the command reports
 * through Meldungen. sicherungenVerbinden creates the object once, as a child of the main window,
 * and wires the menu and toolbar actions to it.
 */
#include "mainwindow/sicherungen.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "dialogs/dateiwahl.h"
#include "evaluation/standarddatei.h"
#include "evaluation/wiederherstellung.h"
#include "mainwindow/ferienimport.h"
#include "mainwindow/haupt.h"
#include "platform/dateilesen.h"
#include "platform/meldungen.h"
#include "platform/sicherung.h"
#include "platform/textdatei.h"

namespace vetlon {

namespace {
// Heading put in front of the warnings and error messages of the copy and restore commands.
const QString kAchtung = QStringLiteral("A C H T U N G ! ! !\r\r");
}

// As a child of the main window it is deleted with it, so m_haupt stays valid for as long as this
// object exists.
Sicherungen::Sicherungen(TC_FORM_Haupt& haupt) : QObject(&haupt), m_haupt(haupt)
{
    setObjectName(QStringLiteral("Sicherungen"));
}

QString Sicherungen::datendatei() const
{
    // Plain concatenation, so V_ST_Speicherpfad must end in a separator, e.g. "C:/Daten/" gives
    // "C:/Daten/vetlon.dat".
    return m_haupt.engine().V_ST_Speicherpfad + QStringLiteral("vetlon.dat");
}

QString Sicherungen::sicherungsdatei() const
{
    return m_haupt.engine().V_ST_Speicherpfad + QStringLiteral("vetlon.bak");
}

bool Sicherungen::istDatendatei(const QString& pfad) const
{
    // The same file on disk, also through a link; "VETLON.DAT" beside it is another file.
    return dieselbeDatei(pfad, datendatei());
}

QString Sicherungen::dateidialog(const Dateiwahl& w)
{
    // The 1-based filterindex picks a name filter; an index outside 1..filter.size() leaves Qt's
    // default, which is the first filter.
    QFileDialog dialog(&m_haupt, w.titel, startordner(w.ordner));
    dialog.setAcceptMode(w.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(w.speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(w.filter);
    if (w.filterindex >= 1 && w.filterindex <= w.filter.size())
        dialog.selectNameFilter(w.filter.at(w.filterindex - 1));
    if (!w.endung.isEmpty())
        dialog.setDefaultSuffix(w.endung);
    if (!w.name.isEmpty())
        dialog.selectFile(w.name);
    return bestaetigteDatei(dialog);
}

void Sicherungen::sicherungsknoepfeAktualisieren()
{
    // Checked at call time only, so it must be called again after anything that creates or removes
    // vetlon.bak, as the automatic-backup restore below does.
    const bool da = QFileInfo::exists(sicherungsdatei());
    m_haupt.C_TBu_Sicherungsdatei->setEnabled(da);
    m_haupt.C_MItem_Sicherungsdateiladen->setEnabled(da);
}

void Sicherungen::neuLaden()
{
    Auswertung& e = m_haupt.engine();
    e.V_SL_Vetlondatei.clear();
    // The display is evaluated only when the file was read successfully.
    if (e.F_DateiLaden())
        m_haupt.auswerten();
}

// The folder and name the dialogs propose from the last user copy; a bare name lies in the
// data folder.
static void vorschlag(TC_FORM_Haupt& haupt, Dateiwahl& w)
{
    const QFileInfo f(haupt.einstellungen.werte.V_ST_Sicherungspfad);
    // "D:/Kopien/v1.dat" gives the folder "D:/Kopien" and the name "v1.dat". "kopie.dat" or an
    // empty setting is relative, so it gives the data folder and the name "kopie.dat" or "".
    w.ordner = f.isAbsolute() ? f.absolutePath() : haupt.engine().V_ST_Speicherpfad;
    w.name = f.fileName();
}

void Sicherungen::C_MItem_SicherungErstellenClick()
{
    // Loads the stored last copy so the proposal below starts from it.
    m_haupt.P_ReadIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
    Dateiwahl w;
    w.speichern = true;
    w.titel = QStringLiteral("Sicherung der Vetlondatei erstellen");
    w.filter = {QStringLiteral("Vetlon-Dateien (*.dat)"), QStringLiteral("alle Dateien (*)")};
    w.endung = QStringLiteral("dat");
    vorschlag(m_haupt, w);
    // A proposed name that does not end in ".dat" (in any case) preselects "alle Dateien" so that
    // the file is listed: "kopie.bak" gives 2, while "Kopie.DAT" or an empty name gives 1.
    w.filterindex = (!w.name.isEmpty() && !w.name.right(4).toLower().endsWith(QStringLiteral(".dat"))) ? 2 : 1;
    const QString ziel = dateidialog(w);
    if (ziel.isEmpty())
        return;
    // A copy onto the file itself would be no copy at all, yet look like one.
    if (istDatendatei(ziel)) {
        m_haupt.meldungen().melden(
            Boxart::Warnung, kAchtung
                                 + QStringLiteral("Die Sicherung kann nicht in die aktuelle Vetlondatei selbst "
                                                  "geschrieben werden.\r\rBitte wählen Sie für die Sicherungsdatei "
                                                  "einen anderen Namen oder einen anderen Ordner."));
        return;
    }
    // The value in memory is set before the copy, but the settings file receives it only after the
    // copy succeeds.
    m_haupt.einstellungen.werte.V_ST_Sicherungspfad = ziel;
    const QString fehler = dateiKopieren(m_haupt.schreiber(), datendatei(), ziel);
    if (fehler.isEmpty()) {
        m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
        return;
    }
    m_haupt.meldungen().melden(Boxart::Fehler, kAchtung
                                                   + QStringLiteral("Beim Erstellen der Sicherungsdatei ist folgender "
                                                                    "Fehler aufgetreten: ")
                                                   + fehler + QStringLiteral("."));
}

void Sicherungen::C_MItem_SicherungsdateiladenClick()
{
    m_haupt.P_Timer();
    Meldungen& m = m_haupt.meldungen();
    const int a = m.melden(Boxart::Bestaetigung,
                           QStringLiteral("Soll die aktuelle Vetlondatei gelöscht und durch die Sicherungsdatei "
                                          "ersetzt werden?\r\rHierdurch wird die letzte Vetlonänderung rückgängig "
                                          "gemacht."),
                           Knoepfe::JaNein);
    // Only Yes goes on; any other answer leaves both files as they are.
    if (a != IDYES)
        return;
    const QString fehler = vetlondateiWiederherstellen(m_haupt.schreiber(), sicherungsdatei(), datendatei());
    if (fehler.isEmpty()) {
        QFile bak(sicherungsdatei());
        // If the backup cannot be removed, this is only reported: the restored file is still
        // reloaded.
        if (!bak.remove())
            m.melden(Boxart::Fehler, QStringLiteral("Die Sicherungsdatei (Vetlon.bak) konnte nach deren "
                                                    "Wiederherstellung nicht gelöscht werden.\r\rHeben Sie einen ggf. "
                                                    "vorhandenen Schreibschutz der Datei bitte auf."));
        m_haupt.engine().V_IN_Fehlerdialog = 1;
        neuLaden();
    } else {
        m.melden(Boxart::Fehler, QStringLiteral("Die Sicherungsdatei (Vetlon.bak) konnte nicht geladen werden.\rDie "
                                                "Fehlermeldung lautet: ")
                                     + fehler + QStringLiteral("."));
    }
    // Runs on both paths: after a success the removed backup disables the buttons, and after a
    // failure they stay as they were.
    sicherungsknoepfeAktualisieren();
}

void Sicherungen::C_MItem_SicherungWiederherstellenClick()
{
    Meldungen& m = m_haupt.meldungen();
    const int a = m.melden(Boxart::Bestaetigung,
                           QStringLiteral("Soll die aktuelle Vetlondatei gelöscht und durch eine (im nächsten Schritt "
                                          "zu wählende) Sicherungsdatei ersetzt werden?\r\rHierdurch wird die "
                                          "aktuelle Vetlondatei unwiderruflich überschrieben!"),
                           Knoepfe::JaNein);
    if (a != IDYES)
        return;
    m_haupt.P_ReadIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
    Dateiwahl w;
    w.titel = QStringLiteral("Sicherung der Vetlondatei wiederherstellen");
    w.filter = {QStringLiteral("Vetlondateien (*.dat *.bak)"), QStringLiteral("alle Dateien (*)")};
    vorschlag(m_haupt, w);
    const QString quelle = dateidialog(w);
    if (quelle.isEmpty())
        return;
    // Restoring from vetlon.dat itself would copy the file onto itself.
    if (istDatendatei(quelle)) {
        m.melden(Boxart::Warnung, kAchtung
                                      + QStringLiteral("Die aktuelle Vetlondatei kann nicht durch sich selbst "
                                                       "wiederhergestellt werden.\r\rMöchten Sie die letzte "
                                                       "automatisch gespeicherte Version laden, so benutzen Sie "
                                                       "bitte den Menüpunkt autom. Sicherungsdatei laden im Menü "
                                                       "Datei."));
        return;
    }
    const QString fehler = vetlondateiWiederherstellen(m_haupt.schreiber(), quelle, datendatei());
    if (!fehler.isEmpty()) {
        m.melden(Boxart::Fehler, kAchtung + QStringLiteral("Die Datei ") + quelle
                                     + QStringLiteral(" konnte nicht wiederhergestellt werden!\rDie "
                                                      "Fehlermeldung lautet: ")
                                     + fehler + QStringLiteral("."));
        return;
    }
    // The path is remembered only after a successful restore, so the next dialog proposes this
    // copy.
    m_haupt.einstellungen.werte.V_ST_Sicherungspfad = quelle;
    m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
    // The full reload: the restored file's alarms replace the old ones, warnings are shown again.
    m_haupt.C_MItem_neuladenClick(nullptr);
    // Reported only after the reload, so the user sees the restored data already evaluated.
    m.melden(Boxart::Information, QStringLiteral("Die Sicherungsdatei wurde erfolgreich "
                                                 "wiederhergestellt und ausgewertet."));
}

void Sicherungen::C_MItem_FerienImportierenClick()
{
    // The import runs to its end within this call, borrowing this object for its dialogs and
    // paths.
    Ferienimport import(*this);
    import.ausfuehren();
}

void Sicherungen::C_MItem_FerienAnfordernClick()
{
    m_haupt.P_Timer();
    // The mail's subject carries the version and leaves the school year blank for the user to fill
    // in.
    m_haupt.desktop().adresseOeffnen(QStringLiteral("mailto:") + V_ST_EMail + QStringLiteral("?subject=Vetlon ")
                + m_haupt.engine().V_ST_Version
                + QStringLiteral(" - Anforderung der Feriendatei für das Schuljahr  /"));
}

void TC_FORM_Haupt::sicherungenVerbinden()
{
    // Repeated calls add no second set of connections.
    if (sicherungen)
        return;
    sicherungen = new Sicherungen(*this);
    Sicherungen* s = sicherungen;
    connect(C_MItem_SicherungErstellen, &QAction::triggered, s, [s] { s->C_MItem_SicherungErstellenClick(); });
    connect(C_MItem_Sicherungsdateiladen, &QAction::triggered, s, [s] { s->C_MItem_SicherungsdateiladenClick(); });
    // The toolbar button and the menu item run the same command.
    connect(C_TBu_Sicherungsdatei, &QAction::triggered, s, [s] { s->C_MItem_SicherungsdateiladenClick(); });
    connect(C_MItem_SicherungWiederherstellen, &QAction::triggered, s,
            [s] { s->C_MItem_SicherungWiederherstellenClick(); });
    connect(C_MItem_FerienImportieren, &QAction::triggered, s, [s] { s->C_MItem_FerienImportierenClick(); });
    connect(C_MItem_FerienAnfordern, &QAction::triggered, s, [s] { s->C_MItem_FerienAnfordernClick(); });
}

} // namespace vetlon
