// The main window's appointment commands: each runs the editor's own command on a hidden editor
// that loads the file, and reloads the file when the editor saved it.
#include <QAction>
#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextBlock>
#include <optional>

#include "editing/editor.h"
#include "editing/loeschen.h"
#include "editing/trennzeichen.h"
#include "evaluation/tagnummer.h"
#include "mainwindow/haupt.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {

// Tail of the tip messages that names where tips are switched off; each use puts it between a
// lead-in and a closing phrase.
const QString kTippHinweis = QStringLiteral("über den Menüpunkt Tipps zum Anzeigen weiterer Vetlone im Menü Ansicht");

// Maps F_VetlonAenderbar's action code to the participle its refusals end with: 1 change, 2
// delete, 3 copy, any other value move. In this file it is only called with codes 1 to 4, since
// action 5 (open the editor) always takes the question branch.
QString verb(int aktion)
{
    switch (aktion) {
    case 1: return QStringLiteral("geändert");
    case 2: return QStringLiteral("gelöscht");
    case 3: return QStringLiteral("kopiert");
    default: return QStringLiteral("verschoben");
    }
}

// Whether the editor, loaded from the file as it is now, holds the record's line unchanged at
// the record's line number. Anything else (another program changed the file, or the line index
// went wrong) would make the command act on another line.
bool zeileGefunden(TC_FORM_Editor& e, const V_RD_VetlonM& datensatz)
{
    // A record without a file line (negative zeile, as computed days and tips have) or an editor
    // whose load failed never counts as found.
    if (!e.V_BL_EditorDateiGeladen || datensatz.zeile < 0)
        return false;
    // findBlockByNumber counts from 0, the same base as the record's zeile; a file now shorter
    // than zeile + 1 lines gives an invalid block and so false.
    const QTextBlock b = e.C_RE_Vetlon->document()->findBlockByNumber(datensatz.zeile);
    return b.isValid() && ausEditortext(b.text()) == datensatz.zeilentext;
}

// The command is dropped: the user is told, and the display shows the file as it is now.
void zeileVerschobenMelden(TC_FORM_Haupt& h)
{
    h.meldungen().melden(Boxart::Warnung,
                         QStringLiteral("Die Vetlondatei wurde inzwischen geändert.\r\rDer gewählte Vetlon steht "
                                        "nicht mehr in der Zeile, aus der er gelesen wurde. Es wurde nichts "
                                        "geändert; die Anzeige wird neu geladen."));
    // Clears the display and runs the silent reload path of C_MItem_neuladenClick.
    h.anzeigeNeuLaden();
}

} // namespace

// Each command is reachable from a push button or toolbar button, a main menu item and a context
// menu item; every route calls the same handler with its own sender, which the handlers ignore.
void TC_FORM_Haupt::vetlonbefehleVerbinden()
{
    // Queued: the click (also the calendar's double click, which clicks the button) finishes
    // before the modal entry dialog opens.
    connect(C_PSBT_neu, &QPushButton::clicked, this, [this] { C_PSBT_neuClick(C_PSBT_neu); }, Qt::QueuedConnection);
    for (QAction* a : {C_TBu_neu, C_MItem_NeuerVetlon, C_KMItem_neuerVetlon})
        connect(a, &QAction::triggered, this, [this, a] { C_PSBT_neuClick(a); });
    connect(C_PSBT_aendern, &QPushButton::clicked, this, [this] { C_PSBT_aendernClick(C_PSBT_aendern); });
    for (QAction* a : {C_TBu_aendern, C_MItem_VetlonAendern, C_KMItem_VetlonAendern})
        connect(a, &QAction::triggered, this, [this, a] { C_PSBT_aendernClick(a); });
    // Del in the display clicks the push button.
    connect(C_PSBT_loeschen, &QPushButton::clicked, this, [this] { C_PSBT_loeschenClick(C_PSBT_loeschen); });
    for (QAction* a : {C_TBu_loeschen, C_MItem_VetlonLoeschen, C_KMitem_VetlonLoeschen})
        connect(a, &QAction::triggered, this, [this, a] { C_PSBT_loeschenClick(a); });
    for (QAction* a : {C_TBu_kopieren, C_MItem_VetlonKopieren, C_KMItem_VetlonKopieren})
        connect(a, &QAction::triggered, this, [this, a] { C_MItem_VetlonKopierenClick(a); });
    for (QAction* a : {C_TBu_verschieben, C_MItem_VetlonVerschieben, C_KMItem_VetlonVerschieben})
        connect(a, &QAction::triggered, this, [this, a] { C_MItem_VetlonVerschiebenClick(a); });
    // Going to the current line has no push button; both items call P_EditorAktuelleZeile
    // directly.
    for (QAction* a : {C_MItem_bearbeitenAktuellerVetlon, C_KMitem_bearbeitenAktuell})
        connect(a, &QAction::triggered, this, &TC_FORM_Haupt::P_EditorAktuelleZeile);
}

void TC_FORM_Haupt::P_EditorAktuelleZeile()
{
    P_Timer();
    int anzeigezeile = 0;
    const int r = F_VetlonAenderbar(5, anzeigezeile);
    std::optional<V_RD_VetlonM> datensatz;
    if (r == 99)
        datensatz = m_engine.V_RD_Vetlonliste[caretDatensatz()];
    else if (r != 1)
        return;
    C_MItem_VetloneditorClick();
    // If the editor did not open or its load failed, there is no line to go to.
    if (!vetloneditor || !vetloneditor->V_BL_EditorDateiGeladen)
        return;
    if (datensatz && !zeileGefunden(*vetloneditor, *datensatz)) {
        // The editor read the file as it is now; at the record's number stands another line.
        vetloneditor->close();
        zeileVerschobenMelden(*this);
        return;
    }
    vetloneditor->V_IN_GeheZuZeile = datensatz ? datensatz->zeile + 1 : 1;
    vetloneditor->C_MItem_GeheZuClick(nullptr);
    // Put back to 1, the value the hidden-editor path also starts from.
    vetloneditor->V_IN_GeheZuZeile = 1;
}

// Strips from the record's display text the parts the view adds around the entry, so the editor is
// offered the entry's own text. The week-number options cut 8 characters at the end or start; what
// follows depends on the view tab and on whether the selected day lies within 7 days of today. An
// index outside the list gives an empty string.
QString TC_FORM_Haupt::anzeigetextOhneZusatz(int datensatz) const
{
    if (datensatz < 0 || datensatz >= m_engine.V_RD_Vetlonliste.size())
        return {};
    QString s = m_engine.V_RD_Vetlonliste[datensatz].text;
    if (C_MItem_KWEnde->isChecked())
        s.chop(8);   // " - KW nn"
    else if (C_MItem_KWBeginn->isChecked())
        s.remove(0, 8);   // "KW nn - "
    const int heute = m_engine.heute();
    // Near means within a week either way: with today 100, days 93 and 107 count as near, 108 does
    // not.
    const bool nah = std::abs(V_IN_Auswahltag - heute) <= 7;
    // Cuts after the first dot: 10 characters past it with the weekday shown, 9 without. A dot at
    // index 3 with the weekday gives the text from index 13; no dot keeps the text whole.
    auto nachDatum = [&](bool mitWochentag) {
        const int p = s.indexOf(u'.');
        return p < 0 ? s : s.mid(p + (mitWochentag ? 10 : 9));
    };
    // Outside the day view C_MItem_WTagRest decides; a day in the day view more than a week away
    // follows C_MItem_WTagHeute.
    if (C_TC_Vetlonansicht->currentIndex() != AnsichtTag)
        return nachDatum(C_MItem_WTagRest->isChecked());
    if (!nah)
        return nachDatum(C_MItem_WTagHeute->isChecked());
    // Near days with this option carry a prefix ending in ") "; the text starts two characters
    // after it.
    if (C_MItem_WTagHeute->isChecked()) {
        const int p = s.indexOf(QStringLiteral(") "));
        return p < 0 ? s : s.mid(p + 2);
    }
    // Otherwise a relative day word leads near days; each ab is the word's length plus one,
    // skipping the word and the character after it, e.g. Heute has 5 letters and ab 6.
    const struct {
        const char* wort;
        int ab;
    } woerter[] = {{"Heute", 6}, {"In einer Woche", 15}, {"Vor einer Woche", 16}, {"Gestern", 8}, {"Vorgestern", 11}};
    for (const auto& w : woerter)
        if (s.startsWith(QString::fromUtf8(w.wort)))
            return s.mid(w.ab);
    // Any other near day is cut three letters plus one character past the first "gen"; without it
    // the text stays whole.
    const int p = s.indexOf(QStringLiteral("gen"));
    return p < 0 ? s : s.mid(p + 4);
}

// Checks whether the record under the caret may take the action (1 change, 2 delete, 3 copy, 4
// move, 5 open the editor) and explains refusals. Returns 99 when allowed, 98 after an information
// box or a silent refusal, and for questions 1 on OK and 2 otherwise. It also hands back the
// caret's display line and sets V_IN_Auswahltag to the record's day, or to today when there is no
// record, it is a tip, or its tag lacks a valid date.
int TC_FORM_Haupt::F_VetlonAenderbar(int V_WD_aktion, int& V_IN_anzeigezeile)
{
    V_IN_anzeigezeile = C_RE_VetlonAnzeige->caretZeile();
    const int s = caretDatensatz();
    const V_RD_VetlonM* r = s >= 0 ? &m_engine.V_RD_Vetlonliste[s] : nullptr;
    V_IN_Auswahltag = m_engine.heute();
    if (r && r->block != AnzeigeTipps) {
        // Only the first 8 characters of tag are read, as yyyyMMdd.
        const QDate d = QDate::fromString(r->tag.left(8), QStringLiteral("yyyyMMdd"));
        if (d.isValid())
            V_IN_Auswahltag = tagAusDatum(d);
    }

    auto info = [this](const QString& text) {
        Box b;
        b.art = Boxart::Information;
        b.text = text;
        m_meldungen.zeigen(b);
        return 98;
    };
    auto frage = [this](const QString& text) {
        Box b;
        b.art = Boxart::Bestaetigung;
        b.knoepfe = Knoepfe::OkAbbrechen;
        b.text = text;
        return m_meldungen.zeigen(b) == IDOK ? 1 : 2;
    };
    // Warning sound before refusals and questions; computed records sound only for change and
    // delete.
    auto piep = [this] { m_meldungen.ton(Ton::Warnung); };

    // Ordinary records touch no branch below and keep 99.
    int antwort = 99;
    if (!r) {
        piep();
        antwort = V_WD_aktion == 5
                      ? frage(QStringLiteral("Die unterste Leerzeile wird nicht in der Vetlondatei gespeichert.\r\r"
                                             "Den Vetloneditor dennoch öffnen?"))
                      : info(QStringLiteral("Die unterste Leerzeile kann nicht ") + verb(V_WD_aktion)
                             + QStringLiteral(" werden."));
    } else if (r->zeile == kZeileTagestrenner) {
        // A separator line between days: every edit is refused with a box, opening the editor is
        // asked first.
        piep();
        antwort = V_WD_aktion == 5
                      ? frage(QStringLiteral("Die Leerzeile zwischen den Vetlontagen wird nicht in der Vetlondatei "
                                             "gespeichert.\r\rSie kann über das Menü Ansicht (Strg+L) abgeschaltet "
                                             "werden.\r\rDen Vetloneditor dennoch öffnen?"))
                      : info(QStringLiteral("Die Leerzeile zwischen den Vetlontagen kann nicht ") + verb(V_WD_aktion)
                             + QStringLiteral(" werden.\r\rSie kann über das Menü Ansicht (Strg+L) abgeschaltet "
                                              "werden."));
    } else if (r->zeile == kZeileBerechnet) {
        const QString intern = QStringLiteral("Interne Vetlone (Ostern, Advent, Feiertage, Mondphasen, Jahreszeiten und "
                                              "Biorhythmus) können nicht ");
        const QString farbe = QStringLiteral("Die Farbe kann über den Menüpunkt Vetlonblockfarbe im Menü Format "
                                             "geändert werden.\r\r");
        const QString aus = QStringLiteral("Sollen sie nicht mehr angezeigt werden, so ist der zugehörige Vetlonblock "
                                           "im Menü Vetlonblockanzeige zu deaktivieren.");
        // Computed entries: change and delete are refused with a box, copy is allowed (99), move
        // is refused silently with 98 so the move handler can offer a copy, and opening the editor
        // asks first.
        switch (V_WD_aktion) {
        case 1: piep(); antwort = info(intern + QStringLiteral("geändert werden.\r\r") + farbe + aus); break;
        case 2: piep(); antwort = info(intern + QStringLiteral("gelöscht werden.\r\r") + aus); break;
        case 3: antwort = 99; break;
        case 4: antwort = 98; break;
        default:
            antwort = frage(QStringLiteral("Die internen Vetlone (Ostern, Advent, Feiertage, Mondphasen und "
                                           "Jahreszeiten) werden direkt von Vetlon berechnet und nicht in der "
                                           "Vetlondatei gespeichert.\r\r")
                            + farbe + aus + QStringLiteral("\r\rSoll der Vetloneditor dennoch geöffnet werden?"));
        }
    } else if (r->block == AnzeigeTipps) {
        piep();
        // An empty tip record is the blank line shown before a tip.
        const bool leer = r->text.isEmpty();
        switch (V_WD_aktion) {
        case 1:
            antwort = info(QStringLiteral("Tipps und die vorherige Leerzeile können nicht geändert werden.\r\rDie Farbe "
                                          "der Tipps kann über den Menüpunkt Vetlonblockfarbe im Menü Format geändert "
                                          "werden.\r\rSollen Tipps nicht mehr angezeigt werden, können sie ")
                           + kTippHinweis + QStringLiteral(" abgeschaltet werden."));
            break;
        case 2:
            antwort = info(QStringLiteral("Der Tipp und die vorherige Leerzeile können nicht gelöscht werden.\r\rSie "
                                          "können ")
                           + kTippHinweis + QStringLiteral(" abgeschaltet werden."));
            break;
        case 3:
        case 4:
            // Copy and move of the tip itself give 99 and 98 without a box, as with computed
            // entries; only the blank line before it gets an explanation.
            antwort = leer ? info(QStringLiteral("Die Leerzeile vor dem Tipp kann nicht ") + verb(V_WD_aktion)
                                  + QStringLiteral(" werden.\r\rSie kann zusammen mit dem Tipp ") + kTippHinweis
                                  + QStringLiteral(" abgeschaltet werden."))
                           : (V_WD_aktion == 3 ? 99 : 98);
            break;
        default:
            antwort = frage(QStringLiteral("Der Tipp und die vorherige Leerzeile werden nicht in der Vetlondatei "
                                           "gespeichert.\r\rSie können ")
                            + kTippHinweis + QStringLiteral(" abgeschaltet werden.\r\rDen Vetloneditor dennoch öffnen?"));
        }
    }
    // Focus and caret go back to the display after any box, but only while the main window is
    // shown.
    if (isVisible()) {
        C_RE_VetlonAnzeige->setFocus();
        P_Caret();
    }
    return antwort;
}

// Reloads the file and re-evaluates the view. A null Sender marks the silent path used after
// edits; then, if today lies outside the display's window, an alarm run for today comes first.
void TC_FORM_Haupt::C_MItem_neuladenClick(QObject* Sender)
{
    // Emptied first so the load starts from no lines.
    m_engine.V_SL_Vetlondatei.clear();
    // 1 lets the load report every error, the same setting the visible editor's start uses.
    m_engine.V_IN_Fehlerdialog = 1;
    // A failed load ends here without evaluation.
    if (!m_engine.F_DateiLaden())
        return;
    const int heute = m_engine.heute();
    // The display's window, which a silent run never moves.
    const Auswertung::Fenster& f = m_engine.anzeigefenster;
    // The window covers beginn to beginn + laenge inclusive: beginn 100 and laenge 30 count days
    // 100 to 130 as inside, so today 131 triggers the alarm run.
    if (!Sender && (heute < f.beginn || heute > f.beginn + f.laenge)) {
        // Today's alarms come from the changed file even while the view shows another period.
        m_engine.V_BL_Alarmmodus = true;
        // Evaluation date and alarm mode hold only for this run and are restored before auswerten,
        // which then works on the view's own date.
        const int datum = m_engine.V_IN_Auswertungsdatum;
        m_engine.V_IN_Auswertungsdatum = heute;
        m_engine.P_Auswertung();
        m_engine.V_BL_Alarmmodus = false;
        m_engine.V_IN_Auswertungsdatum = datum;
    }
    auswerten();
}

// Clearing and repainting first leaves an empty display on screen while the load runs.
void TC_FORM_Haupt::anzeigeNeuLaden()
{
    C_RE_VetlonAnzeige->clear();
    C_RE_VetlonAnzeige->repaint();
    C_MItem_neuladenClick(nullptr);
}

// The road shared by the commands: load the file as it is on disk into a hidden editor, caret
// on the record's file line (none for a new line), the editor's command, close (which saves a
// changed text), reload when saved.
static void imVerstecktenEditor(TC_FORM_Haupt& h, const V_RD_VetlonM* datensatz,
                                const std::function<void(TC_FORM_Editor&)>& befehl, bool caretDanach)
{
    Auswertung& a = h.engine();
    // Cleared so that afterwards it reports only a save made by this command's close.
    a.V_BL_DateiGespeichert = false;
    // Never shown; it lives only until the delete below.
    TC_FORM_Editor* e = h.editorErzeugen();
    // The editor takes the calendar's date as its suggestion and the main menu's field-order
    // options.
    e->V_DT_Vorschlag = h.C_MCal_Kalender->selectedDate();
    e->V_BL_BlockZuerst = h.C_MItem_VetlonblockauswahlStart->isChecked();
    e->V_BL_TextZuerst = h.C_MItem_Vetlonbeschreibung->isChecked();
    e->V_BL_DatumZuerst = h.C_MItem_Vetlondatum->isChecked();
    // The load itself is no change.
    {
        const QSignalBlocker sperre(e->C_RE_Vetlon);
        e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
        // Without this, the close below would treat the loaded text as an edit.
        e->C_RE_Vetlon->document()->setModified(false);
    }
    if (datensatz && e->V_BL_EditorDateiGeladen && !zeileGefunden(*e, *datensatz)) {
        // Deleted without the close, so nothing is saved.
        delete e;
        zeileVerschobenMelden(h);
        return;
    }
    // Jump to the first line first; a record then moves the cursor to its own block.
    e->V_IN_GeheZuZeile = 1;
    e->C_MItem_GeheZuClick(nullptr);
    if (datensatz) {
        QTextCursor c(e->C_RE_Vetlon->document()->findBlockByNumber(datensatz->zeile));
        e->C_RE_Vetlon->setTextCursor(c);
    }
    befehl(*e);
    // The check below reads the engine's saved flag, which only this close can have set since it
    // was cleared.
    e->C_MItem_EndeClick();
    delete e;
    if (a.V_BL_DateiGespeichert) {
        h.anzeigeNeuLaden();
        // Only the change command puts the caret back after the reload.
        if (caretDanach)
            h.P_Caret();
    } else if (h.isVisible()) {
        h.C_RE_VetlonAnzeige->setFocus();
        h.P_Caret();
    }
}

// Copy and move share the road; the record's index and the line's day go to the editor.
static void kopierenOderVerschieben(TC_FORM_Haupt& h, bool verschieben)
{
    // No record under the caret means nothing to copy or move.
    const int s = h.caretDatensatz();
    if (s < 0)
        return;
    const V_RD_VetlonM datensatz = h.engine().V_RD_Vetlonliste[s];
    const QString text = h.anzeigetextOhneZusatz(s);
    // Set from this record's day by F_VetlonAenderbar, which each caller runs just before.
    const int tag = h.V_IN_Auswahltag;
    // Computed days and tips have no file line: their copy is a new line.
    imVerstecktenEditor(h, datensatz.zeile >= 0 ? &datensatz : nullptr, [&](TC_FORM_Editor& e) {
        e.V_IN_Auswahltag = tag;
        e.V_ST_Anzeigetext = text;
        // Both run the editor's change command; the sender and the Aenderung kind tell it which
        // one.
        if (verschieben)
            e.C_PSBT_aendernClick(e.C_MItem_VetlonVerschieben, TC_FORM_Editor::Aenderung::Verschieben);
        else
            e.C_PSBT_aendernClick(e.C_MItem_VetlonKopieren, TC_FORM_Editor::Aenderung::Kopieren);
    }, false);
}

void TC_FORM_Haupt::C_MItem_VetlonKopierenClick(QObject* Sender)
{
    (void)Sender;
    P_Timer();
    int anzeigezeile = 0;
    // Only 99 continues: copy is allowed for ordinary and computed records and for tips with text.
    if (F_VetlonAenderbar(3, anzeigezeile) != 99)
        return;
    kopierenOderVerschieben(*this, false);
}

void TC_FORM_Haupt::C_MItem_VetlonVerschiebenClick(QObject* Sender)
{
    (void)Sender;
    P_Timer();
    int anzeigezeile = 0;
    // 99 means an ordinary record, which moves.
    if (F_VetlonAenderbar(4, anzeigezeile) == 99) {
        kopierenOderVerschieben(*this, true);
        return;
    }
    // Computed days and tips cannot move, but they can be copied.
    const int s = caretDatensatz();
    if (s < 0)
        return;
    // Computed entries and tips with text, which F_VetlonAenderbar refused without a box, get the
    // offer to copy; for other records the question stays empty and nothing more happens.
    const V_RD_VetlonM& r = m_engine.V_RD_Vetlonliste[s];
    QString frage;
    if (r.zeile == kZeileBerechnet)
        frage = QStringLiteral("Interne Vetlone (Ostern, Advent, Feiertage, Mondphasen, Jahreszeiten und Biorhythmus) "
                               "können nicht verschoben werden.\r\rSoll der Vetlon stattdessen kopiert werden?");
    else if (r.zeile == kZeileTipp && !r.text.isEmpty())
        frage = QStringLiteral("Tipps von Vetlon können nicht verschoben werden.\r\rSoll der Tipp stattdessen kopiert "
                               "werden?");
    if (frage.isEmpty())
        return;
    Box b;
    b.art = Boxart::Warnung;
    b.knoepfe = Knoepfe::JaNein;
    b.text = frage;
    // Yes copies through the same path as the copy command, with the day F_VetlonAenderbar has
    // just set.
    if (m_meldungen.zeigen(b) == IDYES)
        kopierenOderVerschieben(*this, false);
}

void TC_FORM_Haupt::C_PSBT_neuClick(QObject* Sender)
{
    (void)Sender;
    P_Timer();
    imVerstecktenEditor(*this, nullptr, [](TC_FORM_Editor& e) { e.C_PSBT_neuClick(nullptr); }, false);
}

void TC_FORM_Haupt::C_PSBT_aendernClick(QObject* Sender)
{
    (void)Sender;
    P_Timer();
    int anzeigezeile = 0;
    // Only ordinary records may be changed.
    if (F_VetlonAenderbar(1, anzeigezeile) != 99)
        return;
    const int s = caretDatensatz();
    if (s < 0)
        return;
    const V_RD_VetlonM datensatz = m_engine.V_RD_Vetlonliste[s];
    imVerstecktenEditor(*this, &datensatz, [](TC_FORM_Editor& e) { e.C_PSBT_aendernClick(nullptr); }, true);
}

void TC_FORM_Haupt::C_PSBT_loeschenClick(QObject* Sender)
{
    (void)Sender;
    P_Timer();
    int anzeigezeile = 0;
    // Only ordinary records may be deleted.
    if (F_VetlonAenderbar(2, anzeigezeile) != 99)
        return;
    const int s = caretDatensatz();
    if (s < 0)
        return;
    const int tag = V_IN_Auswahltag;
    // The editor's Tag names the record whose day and display text the delete offers.
    const V_RD_VetlonM datensatz = m_engine.V_RD_Vetlonliste[s];
    imVerstecktenEditor(*this, &datensatz, [&](TC_FORM_Editor& e) {
        e.V_IN_Auswahltag = tag;
        setzeTag(&e, s);
        // The delete runs only if the editor has a loeschen object.
        if (e.loeschen)
            e.loeschen->C_PSBT_loeschenClick();
    }, false);
}

} // namespace vetlon
