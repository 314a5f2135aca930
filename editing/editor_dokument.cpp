// The editor's document: load, save with backup, changed mark, reload, backups and restores,
// the standard file and block skeletons.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBlock>

#include "editing/editor.h"
#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "evaluation/wiederherstellung.h"
#include "dialogs/dialograhmen.h"
#include "editing/editoreigner.h"
#include "editing/trennzeichen.h"
#include "settings/einstellungen.h"
#include "platform/dateilesen.h"
#include "platform/dateischreiber.h"
#include "platform/dateistand.h"
#include "platform/gui/zwischenablage.h"
#include "platform/meldungen.h"
#include "platform/sicherung.h"
#include "platform/textdatei.h"

namespace vetlon {

namespace {

// Shared by the question that offers a new file and the placeholder text shown when the user
// declines.
const QString kNichtGefunden = QStringLiteral("Die Vetlondatei vetlon.dat konnte nicht gefunden werden.");

// Folder and name part of a path as the backup dialogs start with them.
void aufteilen(const QString& pfad, QString& ordner, QString& name)
{
    // Only '/' separates the parts: "/a/b.dat" gives "/a" and "b.dat", "b.dat" gives an empty
    // folder, and "/a/" gives an empty name.
    const int s = pfad.lastIndexOf(u'/');
    ordner = s < 0 ? QString() : pfad.left(s);
    name = s < 0 ? pfad : pfad.mid(s + 1);
}

} // namespace

// Gives filter 1 (*.dat) for an empty name or a name ending in ".dat" in any case, otherwise 2
// (all files); "x.BAK" gives 2, "x.Dat" gives 1.
int sicherungsfilterIndex(const QString& pfad)
{
    QString ordner, name;
    aufteilen(pfad, ordner, name);
    return !name.isEmpty() && !name.right(4).toLower().endsWith(QStringLiteral(".dat")) ? 2 : 1;
}

// The storage path is joined without a separator, so it must already end with one.
QString TC_FORM_Editor::datei() const { return m_engine.V_ST_Speicherpfad + QStringLiteral("vetlon.dat"); }
QString TC_FORM_Editor::sicherung() const { return m_engine.V_ST_Speicherpfad + QStringLiteral("vetlon.bak"); }

// An empty document gives an empty list instead of one empty line; each block is turned back from
// the editor's form with ausEditortext.
QStringList TC_FORM_Editor::zeilen() const
{
    QStringList z;
    const QTextDocument* d = C_RE_Vetlon->document();
    if (d->isEmpty())
        return z;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        z << ausEditortext(b.text());
    return z;
}

// The changed state is read from the save command, so whatever enables or disables that command
// also decides what counts as changed.
bool TC_FORM_Editor::geaendert() const { return C_MItem_speichern->isEnabled(); }

// Callers pass the box kind as int(Boxart::...), and it is cast back here.
void TC_FORM_Editor::meldung(int art, const QString& text)
{
    Box b;
    b.art = static_cast<Boxart>(art);
    b.text = text;
    m_meldungen.melden(Ton::Warnung, b);
}

// Returns the box's answer, which callers compare with IDYES or IDNO.
int TC_FORM_Editor::frage(const QString& text, bool mitAbbrechen)
{
    Box b;
    b.art = Boxart::Bestaetigung;
    b.text = text;
    b.knoepfe = mitAbbrechen ? Knoepfe::JaNeinAbbrechen : Knoepfe::JaNein;
    return m_meldungen.melden(Ton::Warnung, b);
}

void TC_FORM_Editor::speicherbefehle(bool an)
{
    C_MItem_speichern->setEnabled(an);
    C_TBu_speichern->setEnabled(an);
}

void TC_FORM_Editor::rueckgaengigbefehle(bool an)
{
    C_MItem_Rueckgaengig->setEnabled(an);
    C_TBu_rueckgaengig->setEnabled(an);
}

// The restore-backup command follows whether vetlon.bak exists on disk at this moment, and the
// owner is told the same state.
void TC_FORM_Editor::sicherungsbefehleAbgleichen()
{
    const bool da = QFileInfo::exists(sicherung());
    C_MItem_Sicherungsdateiladen->setEnabled(da);
    if (m_eigner)
        m_eigner->sicherungLadbarSetzen(da);
}

// The flag is raised only while the text is replaced; the lines are joined with '\n' and converted
// to the editor's form as one text.
void TC_FORM_Editor::textSetzen(const QStringList& z)
{
    m_aenderungAus = true;
    C_RE_Vetlon->setPlainText(inEditortext(z.join(u'\n')));
    m_aenderungAus = false;
}

// An empty list changes nothing. A new block comes before each line except the first when the
// document is empty: an empty document plus ["a","b"] gives "a\nb", while "x" plus the same gives
// "x\na\nb".
void TC_FORM_Editor::zeilenAnhaengen(const QStringList& z)
{
    if (z.isEmpty())
        return;
    QTextCursor c(C_RE_Vetlon->document());
    c.movePosition(QTextCursor::End);
    // One edit block: a single undo takes the whole append back.
    c.beginEditBlock();
    bool erste = C_RE_Vetlon->document()->isEmpty();
    for (const QString& zeile : z) {
        if (!erste)
            c.insertBlock();
        erste = false;
        c.insertText(inEditortext(zeile));
    }
    c.endEditBlock();
}

// ---- load --------------------------------------------------------------------------------------

bool TC_FORM_Editor::F_DateiLaden()
{
    // Returns true both for a loaded file and for an accepted new standard text that is not yet on
    // disk.
    const QString pfad = datei();
    if (!QFileInfo::exists(pfad)) {
        // A file that appears before the save is a change; a new file is written as Windows-1252.
        m_dateistand = dateistand(pfad);
        m_kodierung = Textkodierung::Windows1252;
        textSetzen({});
        // Accepting leaves the standard text unsaved with the save command on; nothing is written
        // here.
        if (frage(kNichtGefunden + QStringLiteral("\rSoll sie erstellt werden?")) == IDYES) {
            standardtextBeginnen();
            return true;
        }
        // Declining shows an explanation in place of a file and turns editing off.
        textSetzen({kNichtGefunden,
                    QStringLiteral("Über das Menü Datei -> neu erstellen kann eine neue Vetlondatei erstellt werden.")});
        V_BL_EditorDateiGeladen = false;
        P_BearbeitungFreigeben(false);
        return false;
    }

    const Leseergebnis r = textdateiLesen(pfad);
    // On a read error ladefehlerMelden clears the loaded flag and decides how loudly to report.
    if (!r.ok) {
        ladefehlerMelden(r.fehler);
        return false;
    }
    // The stand of the bytes just read: a change after the read shows as a change at the save.
    m_dateistand = r.stand;
    m_kodierung = r.kodierung;
    QStringList z = r.zeilen;
    // The old-block handling gets the lines before they are shown, so the editor displays them as
    // they are after that call.
    m_engine.P_alteVBloecke(z);
    textSetzen(z);
    V_BL_EditorDateiGeladen = true;
    if (m_engine.V_BL_Fehlerkorrektur) {
        // An upgraded header is written back at once, without a backup.
        m_engine.P_Fehlerkorrektur_speichern(z, m_dateistand, m_kodierung);
        // After a header upgrade the caret goes to the first line and the status bar is brought up
        // to date.
        caretAnZeile(0);
        C_RE_Vetlon->ensureCursorVisible();
        P_CursorPos(true);
    }
    // Turning editing on also clears the modified mark and the save commands, so a freshly loaded
    // file counts as unchanged.
    P_BearbeitungFreigeben(true);
    return true;
}

// A visible editor replaces its text with the explanation and shows a box; a hidden editor shows a
// short box only when the main window had loaded the file; otherwise only the loaded flag is
// cleared.
void TC_FORM_Editor::ladefehlerMelden(const QString& fehler)
{
    const QString kopf = QStringLiteral("Die Vetlondatei (vetlon.dat) konnte nicht geladen werden.");
    const QString grund = QStringLiteral("Die Fehlermeldung lautet: ") + fehler + u'.';
    V_BL_EditorDateiGeladen = false;
    if (sichtbar()) {
        countdownStoppen();
        textSetzen({kopf, grund,
                    QStringLiteral("Nach Beheben der Fehlerursache kann über das Menü Datei -> Zuletzt gespeicherte "
                                   "Version laden die Vetlondatei geladen werden.")});
        P_BearbeitungFreigeben(false);
        meldung(int(Boxart::Fehler), kopf + QStringLiteral("\r\r") + grund + QStringLiteral("\r\r")
                                         + QStringLiteral("Nach Beheben der Fehlerursache kann über das Menü Datei -> ")
                                         + QStringLiteral("Zuletzt gespeicherte Version laden die Vetlondatei geladen werden."));
    } else if (m_engine.V_BL_DateiGeladen) {
        countdownStoppen();
        P_BearbeitungFreigeben(false);
        meldung(int(Boxart::Fehler), kopf + QStringLiteral("\r\r") + grund);
    }
}

// ---- save --------------------------------------------------------------------------------------

bool TC_FORM_Editor::fremdeAenderungKlaeren()
{
    // Returns true only when the user chooses to overwrite; every other path writes nothing.
    countdownStoppen();
    if (!sichtbar()) {
        // A hidden editor's command was made on the file as it was: nothing is written, and the
        // main window shows the file as it is now.
        meldung(int(Boxart::Warnung),
                QStringLiteral("Die Vetlondatei wurde inzwischen geändert.\r\rDie Änderung wurde daher nicht "
                               "gespeichert; die Anzeige wird neu geladen."));
        m_engine.V_BL_DateiGespeichert = true;
        return false;
    }
    Box b;
    b.art = Boxart::Warnung;
    b.knoepfe = Knoepfe::JaNeinAbbrechen;
    b.beschriftungen = {QStringLiteral("Über&schreiben"), QStringLiteral("&Laden"), QStringLiteral("Abbrechen")};
    b.standardknopf = 2;
    // Who changed it is not known: another program, a second Vetlon, or this one's own import.
    b.text = QStringLiteral("Die Vetlondatei vetlon.dat wurde nach dem Laden in den Vetloneditor geändert.\r\r"
                            "Überschreiben: Die Datei wird durch den Text des Vetloneditors "
                            "ersetzt; die anderen Änderungen gehen verloren.\rLaden: Die geänderte Datei wird geladen; "
                            "die Änderungen im Vetloneditor gehen verloren.\rAbbrechen: Es wird nichts gespeichert.");
    const int antwort = m_meldungen.melden(Ton::Warnung, b);
    // The captions replace Yes, No and Cancel in that order, so IDYES means overwrite and IDNO
    // means load.
    if (antwort == IDYES)
        return true;
    if (antwort == IDNO) {
        // Loading again discards the editor's text and takes the file's new stand.
        V_BL_EditorDateiGeladen = F_DateiLaden();
        // The main window shows the file as it is now when the editor closes.
        m_engine.V_BL_DateiGespeichert = true;
    }
    return false;
}

// The error is matched by comparing its exact text with the writer's too-large message for this
// path; the limit is shown in whole MB by integer division.
QString TC_FORM_Editor::speicherfehlerText(const QString& fehler) const
{
    // Too large a text is no matter of write protection: the writer refused it before writing,
    // because the next start could not load it.
    if (fehler == zuGrossZumSchreiben(datei()))
        return QStringLiteral("A C H T U N G ! ! !\r\rDie Vetlondatei vetlon.dat wurde nicht gespeichert, denn sie wäre "
                              "größer als %1 MB und könnte dann nicht mehr geladen werden.\rDer Text bleibt im "
                              "Vetloneditor; bitte kürzen Sie ihn und speichern Sie erneut.")
            .arg(kGroessteLesbareDatei / (1024 * 1024));
    return QStringLiteral("A C H T U N G ! ! !\r\rBeim Speichern der Vetlondatei vetlon.dat ist ein Fehler "
                          "aufgetreten!\rBitte heben Sie einen eventuellen Schreibschutz auf.");
}

bool TC_FORM_Editor::F_DateiSpeichern()
{
    // The file's stand is checked before anything is written; an unresolved outside change stops
    // the save with nothing written.
    if (inzwischenGeaendert(datei(), m_dateistand) && !fremdeAenderungKlaeren())
        return false;
    // The backup keeps the previous complete file; a missing or empty file never replaces it.
    const QStringList z = zeilen();
    const Sicherungsergebnis r = speichernMitSicherung(m_engine.schreiber(), datei(), sicherung(), z, m_kodierung);
    // A backup error is only reported; the save's own result is judged separately below.
    if (!r.sicherungsfehler.isEmpty())
        meldung(int(Boxart::Fehler),
                QStringLiteral("Beim automatischen Erstellen der Sicherungsdatei vetlon.bak ist folgender Fehler "
                               "aufgetreten: ")
                    + r.sicherungsfehler + u'.');
    bool ok = false;
    if (r.gespeichert) {
        // The stand of the file just written is kept, so the next save does not take this write
        // for an outside change.
        m_dateistand = r.stand;
        speicherbefehle(false);
        C_RE_Vetlon->document()->setModified(false);
        m_engine.V_BL_DateiGespeichert = true;
        ok = true;
    } else {
        countdownStoppen();
        // A failed save leaves the text and the save command as they were, so the user can retry.
        meldung(int(Boxart::Fehler), speicherfehlerText(r.fehler));
    }
    // A save may have created vetlon.bak, so the restore-backup command is checked again.
    sicherungsbefehleAbgleichen();
    return ok;
}

void TC_FORM_Editor::C_MItem_speichernClick() { F_DateiSpeichern(); }

// Undo stays off on the check-list tab even when the document could undo.
void TC_FORM_Editor::C_RE_VetlonChange()
{
    speicherbefehle(C_RE_Vetlon->document()->isModified());
    rueckgaengigbefehle(C_TC_Vetlonblock->currentIndex() != kReiterPruefliste
                        && C_RE_Vetlon->document()->isUndoAvailable());
    P_CursorPos(true);
}

// ---- reload, new file, skeletons ----------------------------------------------------------------

void TC_FORM_Editor::C_MItem_letzte_Version_ladenClick()
{
    // The question is asked only when there are unsaved changes.
    if (geaendert()
        && frage(QStringLiteral("Die Vetlondatei vetlon.dat wurde geändert.\r\rSollen alle Änderungen verworfen und "
                                "die zuletzt gespeicherte Version geladen werden?"))
               != IDYES)
        return;
    P_EditorZeigen(true);
    // Existence is checked before loading, because loading a missing file may offer the standard
    // text instead.
    const bool vorhanden = QFileInfo::exists(datei());
    V_BL_EditorDateiGeladen = F_DateiLaden();
    if (!V_BL_EditorDateiGeladen)
        return;
    // A standard file offered for a vanished file stays changed, so it is not lost on closing.
    if (vorhanden)
        speicherbefehle(false);
    Box b;
    b.art = Boxart::Information;
    b.text = QStringLiteral("Die Vetlondatei wurde neu geladen.");
    m_meldungen.melden(Ton::Information, b);
}

void TC_FORM_Editor::C_MItem_Neu_erstellenClick()
{
    // Only a loaded file is asked about; without one the standard text replaces the text at once.
    if (V_BL_EditorDateiGeladen
        && frage(QStringLiteral("Soll die aktuelle Vetlondatei gelöscht und durch eine Standardvetlondatei ersetzt "
                                "werden?\r\rHierdurch werden alle gespeichertern Vetlone gelöscht!\r\rHinweis:\rWerden "
                                "diese Änderungen im Vetloneditor nicht gespeichert, so wird nach dem Beenden des "
                                "Vetloneditors die bisherige Vetlondatei geladen."))
               != IDYES)
        return;
    P_EditorZeigen(true);
    textSetzen({});
    standardtextBeginnen();
}

void TC_FORM_Editor::P_Vetlonblock_erzeugen(Dateiblock V_WD_block)
{
    vorlageAnhaengen(blockskelett(V_WD_block));
}

void TC_FORM_Editor::standarddateiErzeugen()
{
    // The loaded flag is set before the template is appended, so the commands refreshed afterwards
    // treat the text as a loaded file.
    V_BL_EditorDateiGeladen = true;
    vorlageAnhaengen(standarddatei(m_engine.V_ST_Version, m_engine.V_ST_Versionsjahr));
}

// Repainting stays off while the lines are appended, and the change handler is then run once by
// hand so the save and undo commands match the new text.
void TC_FORM_Editor::vorlageAnhaengen(const QStringList& z)
{
    C_RE_Vetlon->setUpdatesEnabled(false);
    m_aenderungAus = true;
    zeilenAnhaengen(z);
    m_aenderungAus = false;
    C_RE_Vetlon->setUpdatesEnabled(true);
    C_RE_VetlonChange();
}

// ---- backups -------------------------------------------------------------------------------------

QString TC_FORM_Editor::sicherungspfadLesen()
{
    // With settings the path is read again from the ini each time; without them the member copy is
    // the only source.
    if (!m_einstellungen)
        return m_sicherungspfad;
    m_einstellungen->P_ReadIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
    return m_einstellungen->werte.V_ST_Sicherungspfad;
}

// The member always takes the path; the ini gets it only when speichern is true.
void TC_FORM_Editor::sicherungspfadSchreiben(const QString& pfad, bool speichern)
{
    m_sicherungspfad = pfad;
    if (!m_einstellungen)
        return;
    m_einstellungen->werte.V_ST_Sicherungspfad = pfad;
    if (speichern)
        m_einstellungen->P_WriteIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
}

void TC_FORM_Editor::C_MItem_SicherungErstellenClick()
{
    const QString bisher = sicherungspfadLesen();
    Dateiauswahl a;
    aufteilen(bisher, a.ordner, a.name);
    a.titel = QStringLiteral("Sicherung der Vetlondatei erstellen");
    a.filter = QStringLiteral("Vetlon-Dateien (*.dat);;alle Dateien (*.*)");
    a.filterindex = sicherungsfilterIndex(bisher);
    a.endung = QStringLiteral("dat");
    QString gewaehlt;
    if (!dateiWaehlen(a, gewaehlt, true))
        return;
    // Unsaved changes are saved first; the copy is then written from the editor's lines, in the
    // file's encoding and with the main file given as the last argument.
    if (geaendert())
        F_DateiSpeichern();
    // The copy holds the file's text in the file's encoding.
    Textkodierung kodierung = m_kodierung;
    const Schreibergebnis r = textdateiSchreiben(m_engine.schreiber(), gewaehlt, zeilen(), kodierung, datei());
    // The chosen path is kept as the next start, but written to the ini only when the copy
    // succeeded.
    sicherungspfadSchreiben(gewaehlt, r.ok);
    if (!r.ok) {
        // The system's own words first, in a plain box; then what to do about it.
        meldung(int(Boxart::Schlicht), r.fehler);
        meldung(int(Boxart::Fehler), QStringLiteral("A C H T U N G ! ! !\r\rBeim Erstellen der Sicherungsdatei ist "
                                                    "ein Fehler aufgetreten !\r\rVermutlich ist die Sicherungsdatei in "
                                                    "einer anderen Anwendung geöffnet."));
    }
}

void TC_FORM_Editor::C_MItem_SicherungsdateiladenClick()
{
    // Restores vetlon.bak over the main file; on success the file is reloaded and the backup
    // deleted.
    if (frage(QStringLiteral("Soll die aktuelle Vetlondatei (inklusive eventuell nicht gespeicherter Änderungen) "
                             "unwiderruflich gelöscht und durch die automatisch erstellte Sicherungsdatei ersetzt "
                             "werden?\r\rHierdurch wird die gespeicherte Vorgängerversion der Vetlondatei "
                             "wiederhergestellt."))
        != IDYES)
        return;
    const QString fehler = vetlondateiWiederherstellen(m_engine.schreiber(), sicherung(), datei());
    if (fehler.isEmpty()) {
        // The main window is to show the restored file as it now is on disk.
        m_engine.V_BL_DateiGespeichert = true;
        P_EditorZeigen(true);
        V_BL_EditorDateiGeladen = F_DateiLaden();
        if (V_BL_EditorDateiGeladen) {
            speicherbefehle(false);
            Box b;
            b.text = QStringLiteral("Die automatisch erstellte Sicherungsdatei wurde erfolgreich wiederhergestellt und "
                                    "zum Bearbeiten geöffnet.");
            m_meldungen.melden(Ton::Information, b);
        }
        // The backup is deleted once the restore succeeded, whether or not the reload worked.
        if (!QFile::remove(sicherung()))
            meldung(int(Boxart::Fehler), QStringLiteral("Die automatisch erstellte Sicherungsdatei (Vetlon.bak) konnte "
                                                        "nach deren Wiederherstellung nicht gelöscht werden.\r\rHeben "
                                                        "Sie einen ggf. vorhandenen Schreibschutz der Datei bitte auf."));
    } else {
        meldung(int(Boxart::Fehler), QStringLiteral("Die automatisch erstellte Sicherungsdatei (Vetlon.bak) konnte "
                                                    "nicht wiederhergestellt werden.\rDie Fehlermeldung lautet: ")
                                         + fehler + u'.');
    }
    // The deletion usually removes vetlon.bak, so the restore-backup command follows the disk
    // again.
    sicherungsbefehleAbgleichen();
}

void TC_FORM_Editor::C_MItem_SicherungWiederherstellenClick()
{
    if (frage(QStringLiteral("Soll die aktuelle Vetlondatei gelöscht und durch eine (im nächsten Schritt zu "
                             "wählende) Sicherungsdatei ersetzt werden?\r\rHierdurch wird die aktuelle Vetlondatei "
                             "unwiderruflich überschrieben!"))
        != IDYES)
        return;
    const QString bisher = sicherungspfadLesen();
    Dateiauswahl a;
    aufteilen(bisher, a.ordner, a.name);
    a.titel = QStringLiteral("Sicherung der Vetlondatei wiederherstellen");
    a.filter = QStringLiteral("Vetlondateien (*.dat *.bak);;alle Dateien (*.*)");
    a.filterindex = 1;
    QString gewaehlt;
    // A chosen file is needed before anything is overwritten; cancelling here leaves the main file
    // untouched.
    if (!dateiWaehlen(a, gewaehlt, false))
        return;
    // A file cannot be restored over itself; dieselbeDatei decides whether the two paths name the
    // same file.
    if (dieselbeDatei(gewaehlt, datei())) {
        meldung(int(Boxart::Warnung),
                QStringLiteral("A C H T U N G ! ! !\r\rDie aktuelle Vetlondatei kann nicht durch sich selbst "
                               "wiederhergestellt werden.\r\rMöchten Sie die zuletzt gespeicherte Version laden (und "
                               "somit alle nicht gespeicherten Änderungen verwerfen), benutzen Sie bitte den Menüpunkt "
                               "\"Zuletzt gespeicherte Version laden\" im Menü Datei."));
        return;
    }
    const QString fehler = vetlondateiWiederherstellen(m_engine.schreiber(), gewaehlt, datei());
    if (!fehler.isEmpty()) {
        meldung(int(Boxart::Fehler), QStringLiteral("A C H T U N G ! ! !\r\rDie Datei ") + gewaehlt
                                         + QStringLiteral(" konnte nicht wiederhergestellt werden!") + u'\r'
                                         + QStringLiteral("Die Fehlermeldung lautet: ") + fehler + u'.');
        return;
    }
    m_engine.V_BL_DateiGespeichert = true;
    // Only a successful restore makes the chosen path the next start, written to the ini at once.
    sicherungspfadSchreiben(gewaehlt, true);
    P_EditorZeigen(true);
    V_BL_EditorDateiGeladen = F_DateiLaden();
    if (V_BL_EditorDateiGeladen) {
        Box b;
        b.text = QStringLiteral("Die Sicherungsdatei wurde erfolgreich wiederhergestellt und zum Bearbeiten geöffnet.");
        m_meldungen.melden(Ton::Information, b);
        P_BearbeitungFreigeben(true);
    }
}

// ---- editing on or off ------------------------------------------------------------------------------

void TC_FORM_Editor::P_BearbeitungFreigeben(bool an)
{
    // Whatever an is, the modified mark and the save commands are cleared, so a caller that wants
    // the save command on must enable it afterwards.
    setzeSchreibschutz(!an);
    speicherbefehle(false);
    C_RE_Vetlon->document()->setModified(false);
    C_MItem_SicherungErstellen->setEnabled(an);
    if (C_MItem_FerienImportieren)
        C_MItem_FerienImportieren->setEnabled(an);
    // Undo follows the document's undo state alone, not an.
    rueckgaengigbefehle(C_RE_Vetlon->document()->isUndoAvailable());
    // Paste from the menu needs editing, text on the clipboard, a tab other than the check list
    // and a loaded file; the toolbar paste button follows an alone.
    C_MItem_Einfuegen->setEnabled(an && m_ablage->bietetText()
                                  && C_TC_Vetlonblock->currentIndex() != kReiterPruefliste && V_BL_EditorDateiGeladen);
    C_TBu_einfuegen->setEnabled(an);
    for (QAction* a : {C_MItem_Ausschneiden, C_TBu_ausschneiden, C_MItem_GeheZu, C_MItem_VetlonLoeschen, C_TBu_loeschen,
                       C_MItem_Leerzeile, C_TBu_leerzeile, C_MItem_VetlonAendern, C_TBu_aendern, C_MItem_VetlonKopieren,
                       C_TBu_VetlonKopieren, C_MItem_VetlonVerschieben, C_TBu_verschieben, C_TBu_neu})
        a->setEnabled(an);
    for (QPushButton* b : {C_PSBT_neu, C_PSBT_loeschen, C_PSBT_leerzeile, C_PSBT_aendern})
        b->setEnabled(an);
    textbefehle(an);
    // The check list's tool button follows its menu item.
    if (auto* a = findChild<QAction*>(QStringLiteral("C_MItem_AufFehlerUeberpruefen")))
        a->setEnabled(an);
    P_CursorPos(true);
    // Without a loaded file the caret update leaves the status bar alone, which still gives a
    // place in the text that the explanation of the failed or declined load replaced.
    if (!V_BL_EditorDateiGeladen) {
        // Shows the caret's place counted from 1, so the first character of the first line is 1:1.
        const QTextCursor c = C_RE_Vetlon->textCursor();
        C_SBAR_Editor->showMessage(
            QStringLiteral("(Zeile:Spalte) %1:%2").arg(c.blockNumber() + 1).arg(c.positionInBlock() + 1));
    }
}

void TC_FORM_Editor::textbefehle(bool an)
{
    // Created by the find, maintenance and check-list parts of the window.
    for (const char* name : {"C_MItem_SuchenNach", "C_TBu_suchen", "C_MItem_Ersetzen", "C_TBu_ersetzen",
                             "C_MItem_Sortieren", "C_TBu_sortieren", "C_MItem_Verstrichene", "C_TBu_verstrichene",
                             "C_MItem_Aktivieren"})
        if (auto* a = findChild<QAction*>(QLatin1String(name)))
            a->setEnabled(an);
}

// An empty text becomes the standard file, unsaved and not undoable, with the save commands on.
void TC_FORM_Editor::standardtextBeginnen()
{
    // Editing goes on first (clearing the modified mark); the template is appended, the first tab
    // is selected and its handler run, then the undo stack is emptied so the template cannot be
    // undone, and the modified mark and save commands are set last so nothing in between resets
    // them.
    P_BearbeitungFreigeben(true);
    speicherbefehle(true);
    standarddateiErzeugen();
    reiterSetzen(0);
    C_TC_VetlonblockChange(this);
    C_RE_Vetlon->document()->clearUndoRedoStacks();
    C_RE_Vetlon->document()->setModified(true);
    speicherbefehle(true);
    rueckgaengigbefehle(false);
}

} // namespace vetlon
