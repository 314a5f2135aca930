// The editor's text surface: the caret's block, block tabs, protection of the header and the
// block frame lines, go to, empty line, cut/copy/paste/undo and the undo-preserving change.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBlock>
#include <QToolTip>
#include <utility>

#include "editing/editor.h"
#include "editing/editorsuche.h"
#include "editing/pruefliste.h"
#include "editing/trennzeichen.h"
#include "dialogs/eingabe.h"
#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "settings/einstellungen.h"
#include "platform/gui/zwischenablage.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {

const QString kMeldungKopf = QStringLiteral("Die ersten 8 Zeilen (der Infobereich) können nicht geändert werden!");
const QString kMeldungRahmen =
    QStringLiteral("Die Einleitungs- und Endezeile eines Vetlonblocks sind vor versehentlichem Überschreiben geschützt!");

// Keys that type into the text: Backspace, Delete and every key that writes a visible character.
bool tipptaste(const QKeyEvent* e)
{
    const int K = e->key();
    if (K == Qt::Key_Backspace || K == Qt::Key_Delete || K == Qt::Key_Space || (K >= Qt::Key_0 && K <= Qt::Key_9)
        || (K >= Qt::Key_A && K <= Qt::Key_Z))
        return true;
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

// Whole lines may go in front of an end line: in its column 0, a text that ends with a line
// break of any kind (LF, CR LF or CR, as other programs put it on the clipboard).
bool vorEndezeile(const QString& zeile, int spalte, const QString& text)
{
    return zeile.startsWith(u'@') && spalte == 0 && !text.isEmpty() && istZeilenumbruch(text.back());
}

// The same for the clipboard's text while it is unknown: the paste decides once it has read it.
bool vorEndezeile(const QString& zeile, int spalte, const std::optional<QString>& text)
{
    return text ? vorEndezeile(zeile, spalte, *text) : zeile.startsWith(u'@') && spalte == 0;
}

Zeilenblock zeilenblockSuchen(const std::function<QString(int)>& zeile, int n, int L, bool schutz)
{
    Zeilenblock r;
    if (L < kKopfzeilenzahl) {
        r.geschuetzt = true;
        return r;
    }
    bool bearbeitbar = true;
    int i = L;
    while (i < n && zeile(i).startsWith(u'*')) {
        bearbeitbar = false;
        ++i;
    }
    while (i >= 0) {
        if (i < n) {
            const std::optional<Dateiblock> k = kopfzeilenblock(zeile(i));
            if (k) {
                if (i == L) {
                    bearbeitbar = false;
                    r.leerzeileErlaubt = true;
                    r.geschuetzt = schutz;
                }
                r.block = k;
                break;
            }
            if (i == L && istEndezeile(zeile(i))) {
                bearbeitbar = false;
                r.geschuetzt = schutz;
            }
        }
        --i;
        if (i >= 0 && istEndezeile(zeile(i))) {
            bearbeitbar = false;  // below an end line: outside every block
            break;
        }
    }
    r.bearbeitbar = r.block && bearbeitbar;
    r.leerzeileErlaubt = r.leerzeileErlaubt || r.bearbeitbar;
    return r;
}

} // namespace

std::optional<Dateiblock> kopfzeilenblock(const QString& zeile)
{
    const int c = zeile.indexOf(u':');
    if (c < 0)
        return std::nullopt;
    const QStringView kopf = QStringView(zeile).left(c + 1);
    for (Dateiblock k : kAlleDateibloecke)
        if (QStringView(V_ST_Blocksyntax[k]).left(c + 1) == kopf)
            return k;
    return std::nullopt;
}

bool istEndezeile(const QString& zeile) { return zeile.startsWith(kEndeZeile.left(9)); }

bool istRahmenzeile(const QString& zeile) { return istEndezeile(zeile) || kopfzeilenblock(zeile).has_value(); }

bool istGeschuetzteZeile(int zeile, const QString& text, bool rahmenschutz)
{
    return zeile < kKopfzeilenzahl || (rahmenschutz && istRahmenzeile(text));
}

bool istKopfvorlage(const QString& zeile)
{
    for (const QString& v : V_ST_Blocksyntax)
        if (zeile == v)
            return true;
    return false;
}

Zeilenblock zeilenblock(const QStringList& zeilen, int zeile, bool rahmenschutz)
{
    return zeilenblockSuchen([&](int i) { return zeilen[i]; }, zeilen.size(), zeile, rahmenschutz);
}

int TC_FORM_Editor::caretZeile() const { return C_RE_Vetlon->textCursor().blockNumber(); }

bool TC_FORM_Editor::zeileGeschuetzt(int zeile) const
{
    return istGeschuetzteZeile(zeile, C_RE_Vetlon->document()->findBlockByNumber(zeile).text(),
                               C_MItem_Vetlonblockzeilenschutz->isChecked());
}

TC_FORM_Editor::Caretpause::Caretpause(TC_FORM_Editor& editor) : m_editor(editor) { ++m_editor.m_caretPause; }

TC_FORM_Editor::Caretpause::~Caretpause()
{
    if (--m_editor.m_caretPause > 0 || !std::exchange(m_editor.m_caretFaellig, false))
        return;
    m_editor.C_RE_Vetlon->ensureCursorVisible();
    m_editor.P_CursorPos(true);
}

void TC_FORM_Editor::caretAnZeile(int zeile)
{
    QTextDocument* d = C_RE_Vetlon->document();
    QTextCursor c(d);
    if (zeile >= d->blockCount())
        c.movePosition(QTextCursor::End);
    else
        c.setPosition(d->findBlockByNumber(std::max(0, zeile)).position());
    C_RE_Vetlon->setTextCursor(c);
}

void TC_FORM_Editor::reiterSetzen(int index)
{
    m_reiterIntern = true;
    C_TC_Vetlonblock->setCurrentIndex(index);
    m_reiterIntern = false;
}

void TC_FORM_Editor::setzeSchreibschutz(bool an)
{
    m_schreibschutz = an;
    // Keyboard navigation stays possible on a protected line; only typing goes nowhere.
    C_RE_Vetlon->setTextInteractionFlags(an ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                            : Qt::TextEditorInteraction);
}

std::optional<QString> TC_FORM_Editor::einfuegetext()
{
    if (!C_MItem_Einfuegen->isEnabled())
        return std::nullopt;
    const QString text = m_ablage->lesen();
    // With the text known, the rules of the caret's line decide.
    P_CursorPos(true);
    if (!C_MItem_Einfuegen->isEnabled())
        return std::nullopt;
    // Another program's separators end its lines; the editor's own text holds only its line ends.
    return zeilenumbruecheVereinheitlichen(text);
}

void TC_FORM_Editor::einfuegezustand()
{
    if (V_BL_EditorDateiGeladen)
        P_CursorPos(false);
}

// ---- the caret's block -----------------------------------------------------------------------------

Zeilenblock TC_FORM_Editor::blockVon(int zeile) const
{
    const QTextDocument* d = C_RE_Vetlon->document();
    return zeilenblockSuchen([d](int i) { return d->findBlockByNumber(i).text(); }, d->blockCount(), zeile,
                             C_MItem_Vetlonblockzeilenschutz->isChecked());
}

std::optional<Dateiblock> TC_FORM_Editor::F_AktuellerBlock(bool& geschuetzt)
{
    const int L = caretZeile();
    const Zeilenblock r = blockVon(L);
    const bool kopf = L < kKopfzeilenzahl;
    C_PSBT_loeschen->setEnabled(!kopf);
    C_TBu_loeschen->setEnabled(!kopf);
    C_MItem_VetlonLoeschen->setEnabled(!kopf);
    if (!r.block)
        reiterSetzen(0);
    C_PSBT_aendern->setEnabled(r.bearbeitbar);
    for (QAction* a : {C_TBu_aendern, C_MItem_VetlonAendern, C_TBu_VetlonKopieren, C_MItem_VetlonKopieren,
                       C_TBu_verschieben, C_MItem_VetlonVerschieben})
        a->setEnabled(r.bearbeitbar);
    C_PSBT_leerzeile->setEnabled(r.leerzeileErlaubt);
    C_TBu_leerzeile->setEnabled(r.leerzeileErlaubt);
    C_MItem_Leerzeile->setEnabled(r.leerzeileErlaubt);
    geschuetzt = r.geschuetzt;
    return r.block;
}

void TC_FORM_Editor::P_CursorPos(bool V_BL_direkt)
{
    if (m_caretPause > 0) {
        m_caretFaellig = true;
        return;
    }
    const QTextCursor c = C_RE_Vetlon->textCursor();
    if (!V_BL_EditorDateiGeladen) {
        C_TBu_kopieren->setEnabled(c.hasSelection());
        return;
    }
    if (C_TC_Vetlonblock->currentIndex() == kReiterPruefliste)
        return;
    // What the clipboard offers as far as it is known: its owner is never asked here.
    const std::optional<QString>& ablage = m_ablage->bekannterText();
    const bool textDa = m_ablage->bietetText();
    const bool vorEnde = vorEndezeile(c.block().text(), c.positionInBlock(), ablage);
    if (V_BL_direkt) {
        if (!c.hasSelection()) {
            C_SBAR_Editor->showMessage(
                QStringLiteral("(Zeile:Spalte) %1:%2").arg(c.blockNumber() + 1).arg(c.positionInBlock() + 1));
        } else {
            // Where the selection began: its anchor, where a drag or Shift+click started. A find
            // hit and an undo give the selection's start.
            const bool treffer = suche && std::exchange(suche->V_BL_Suchtreffer, false);
            QTextCursor anfang(C_RE_Vetlon->document());
            anfang.setPosition(treffer || m_rueckgaengig ? c.selectionStart() : c.anchor());
            C_SBAR_Editor->showMessage(QStringLiteral("(Zeile:Spalte) %1:%2 (Beginn der Markierung)")
                                           .arg(anfang.blockNumber() + 1)
                                           .arg(anfang.positionInBlock() + 1));
        }
        C_TBu_kopieren->setEnabled(c.hasSelection());
        C_TBu_ausschneiden->setEnabled(c.hasSelection());
        bool geschuetzt = false;
        const std::optional<Dateiblock> block = F_AktuellerBlock(geschuetzt);
        reiterSetzen(reiterVonBlock(block));
        if (geschuetzt) {
            setzeSchreibschutz(true);
            C_MItem_Einfuegen->setEnabled(vorEnde);
            C_TBu_einfuegen->setEnabled(vorEnde);
            C_MItem_Ausschneiden->setEnabled(false);
            C_TBu_ausschneiden->setEnabled(false);
        } else {
            setzeSchreibschutz(false);
            C_MItem_Einfuegen->setEnabled(textDa);
            C_TBu_einfuegen->setEnabled(C_MItem_Einfuegen->isEnabled());
        }
    } else {
        const bool an = (!m_schreibschutz && textDa) || (m_schreibschutz && vorEnde);
        C_MItem_Einfuegen->setEnabled(an);
        C_TBu_einfuegen->setEnabled(an);
    }
    P_Caret();
}

// ---- block tabs ----------------------------------------------------------------------------------------

void TC_FORM_Editor::C_TC_VetlonblockChange(QObject* Sender)
{
    if (!V_BL_EditorDateiGeladen) {
        reiterSetzen(0);
        return;
    }
    const int t = C_TC_Vetlonblock->currentIndex();
    if (t == kReiterPruefliste) {
        if (pruefliste) {
            pruefliste->C_MItem_AufFehlerUeberpruefenClick();
        } else {
            // Without a check list the tab must not stay selected: the caret update waits for it.
            reiterSetzen(0);
            P_CursorPos(true);
        }
        return;
    }
    C_SBAR_Editor->setToolTip(QStringLiteral("Zeigt die aktuelle Cursorposition"));
    C_TBu_kopieren->setToolTip(QStringLiteral("Den markierten Text kopieren."));
    C_RE_Vetlon->setUpdatesEnabled(false);
    P_EditorZeigen(false);
    if (sichtbar())
        C_RE_Vetlon->setFocus();
    QTextDocument* d = C_RE_Vetlon->document();
    const std::optional<Dateiblock> art = blockVonReiter(t);
    if (!art) {
        caretAnZeile(0);
        C_RE_Vetlon->ensureCursorVisible();
        P_CursorPos(true);
    } else {
        const Dateiblock b = *art;
        const QString vorlage = V_ST_Blocksyntax[b].left(V_ST_Blocksyntax[b].indexOf(u':') + 1);
        int h = -1;
        for (QTextBlock z = d->begin(); z.isValid(); z = z.next())
            if (z.text().startsWith(vorlage)) {
                h = z.blockNumber();
                break;
            }
        if (h >= 0) {
            caretAnZeile(h);
            // The block's comment lines above the header belong to it, the e-mail line does not.
            int oben = h;
            while (oben - 1 >= 0) {
                const QString z = d->findBlockByNumber(oben - 1).text();
                if (!z.startsWith(u'*') || z == emailzeile())
                    break;
                --oben;
            }
            C_RE_Vetlon->verticalScrollBar()->setValue(oben);
            C_RE_Vetlon->ensureCursorVisible();
            P_EndeAnzeigen();
            P_CursorPos(true);
        } else {
            P_Vetlonblock_erzeugen(b);
            caretAnZeile(d->blockCount() - 2);
            C_RE_Vetlon->ensureCursorVisible();
            P_CursorPos(true);
        }
        if (!Sender)
            C_PSBT_leerzeileClick(nullptr);
    }
    C_RE_Vetlon->setUpdatesEnabled(true);
}

void TC_FORM_Editor::P_EditorZeigen(bool ersterReiter)
{
    if (!C_RE_Vetlon->isVisibleTo(this) || C_LSBX_Fehler->isVisibleTo(this)) {
        C_LSBX_Fehler->hide();
        C_RE_Vetlon->show();
        C_MItem_AllesMarkieren->setEnabled(true);
        for (QAction* a : {C_MItem_GeheZu, C_MItem_VetlonLoeschen, C_TBu_loeschen})
            a->setEnabled(V_BL_EditorDateiGeladen);
        C_PSBT_neu->setEnabled(V_BL_EditorDateiGeladen);
        C_PSBT_loeschen->setEnabled(V_BL_EditorDateiGeladen);
    }
    if (ersterReiter)
        reiterSetzen(0);
}

void TC_FORM_Editor::P_EndeAnzeigen()
{
    if (!sichtbar())
        return;
    QScrollBar* s = C_RE_Vetlon->verticalScrollBar();
    // The lines are drawn in the document's font, which may be a stand-in of another height
    // than the font the control holds.
    const qreal zeilenhoehe = QFontMetricsF(C_RE_Vetlon->document()->defaultFont()).lineSpacing();
    const int sichtbareZeilen = std::max(1, int(C_RE_Vetlon->viewport()->height() / zeilenhoehe));
    if (C_RE_Vetlon->document()->blockCount() - s->value() < sichtbareZeilen)
        s->setValue(s->maximum());
}

// ---- go to, empty line -------------------------------------------------------------------------------------

void TC_FORM_Editor::C_MItem_GeheZuClick(QObject* Sender)
{
    int a = V_IN_GeheZuZeile;
    if (Sender) {
        a = caretZeile() + 1;
        if (!TC_FORM_Eingabe(this, m_meldungen, m_engine.uhr()).GeheZu(a))
            return;
    }
    const int n = C_RE_Vetlon->document()->blockCount();
    a = std::clamp(a, 1, n + 1);
    C_RE_Vetlon->setUpdatesEnabled(false);
    caretAnZeile(a - 1);
    C_RE_Vetlon->verticalScrollBar()->setValue(std::max(0, a - 6));
    C_RE_Vetlon->ensureCursorVisible();
    P_EndeAnzeigen();
    P_CursorPos(true);
    C_RE_Vetlon->setUpdatesEnabled(true);
}

void TC_FORM_Editor::C_PSBT_leerzeileClick(QObject* Sender)
{
    V_BL_Speicherstatus = C_MItem_speichern->isEnabled();
    if (sichtbar())
        C_RE_Vetlon->setFocus();
    QTextCursor c = C_RE_Vetlon->textCursor();
    c.clearSelection();
    c.movePosition(QTextCursor::EndOfBlock);
    C_RE_Vetlon->setTextCursor(c);
    setzeSchreibschutz(false);
    P_PasteFromClipboard(QStringLiteral("\r\n"), QStringLiteral("wurde die Leerzeile direkt eingefügt."));
    P_CursorPos(true);
    if (!Sender || (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)) {
        C_RE_Vetlon->repaint();
        m_leerzeileFuerDialog = true;
        C_PSBT_aendernClick(nullptr);
        m_leerzeileFuerDialog = false;
    }
}

// ---- protection: keys and mouse --------------------------------------------------------------------------------

bool TC_FORM_Editor::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == C_RE_Vetlon || obj == C_RE_Vetlon->viewport()) {
        if (e->type() == QEvent::KeyPress)
            return tasteVerarbeiten(static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::InputMethod)
            return eingabeVerarbeiten(static_cast<QInputMethodEvent*>(e));
        if (e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat())
                tasteLosgelassen(k);
            return false;
        }
        // A held key reports once; a click or a drop is a new attempt, which says why it fails.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Drop)
            m_tasteGemeldet = false;
        if (e->type() == QEvent::MouseButtonRelease)
            P_CursorPos(true);
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton && (m->modifiers() & Qt::ControlModifier)) {
                // Ctrl(+Alt)+click on an entry line: change (move) it.
                C_RE_Vetlon->setTextCursor(C_RE_Vetlon->cursorForPosition(m->position().toPoint()));
                P_CursorPos(true);
                if (C_PSBT_aendern->isEnabled()) {
                    if (m->modifiers() & Qt::AltModifier)
                        C_MItem_VetlonVerschiebenClick();
                    else
                        C_PSBT_aendernClick(nullptr);
                    return true;
                }
            }
        }
    } else if (obj == C_TC_Vetlonblock && e->type() == QEvent::MouseMove) {
        C_TC_VetlonblockMouseMove(C_TC_Vetlonblock->tabAt(static_cast<QMouseEvent*>(e)->position().toPoint()));
    } else if (obj == C_TC_Vetlonblock && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        const int t = C_TC_Vetlonblock->tabAt(m->position().toPoint());
        if (t < 0 || m->button() != Qt::LeftButton)
            return false;
        // Also a click on the selected tab jumps to its block; Ctrl adds an empty line with the entry dialog.
        reiterSetzen(t);
        C_TC_VetlonblockChange((m->modifiers() & Qt::ControlModifier) ? nullptr : this);
        return true;
    }
    return QMainWindow::eventFilter(obj, e);
}

void TC_FORM_Editor::rahmenMelden(bool kopf)
{
    // A held key reports once; its further presses are taken back silently.
    if (m_tasteGemeldet)
        return;
    m_tasteGemeldet = true;
    Box b;
    b.text = kopf ? kMeldungKopf : kMeldungRahmen;
    m_meldungen.melden(Ton::Information, b);
}

void TC_FORM_Editor::trennzeichenErsetzen()
{
    QTextDocument* d = C_RE_Vetlon->document();
    if (m_geaendertVon < 0)
        return;
    QTextCursor c(d);
    bool offen = false;
    const QTextBlock ende = d->findBlock(std::min(m_geaendertBis, d->characterCount() - 1)).next();
    for (QTextBlock b = d->findBlock(m_geaendertVon); b.isValid() && b != ende; b = b.next()) {
        const QString t = b.text();
        // From the end, so that splitting the line leaves the positions before it as they are.
        for (qsizetype i = t.size() - 1; i >= 0; --i) {
            if (!istZeilenumbruch(t[i]))
                continue;
            if (!offen)
                c.joinPreviousEditBlock();  // one undo step with the change that brought it
            offen = true;
            c.setPosition(b.position() + int(i));
            c.setPosition(b.position() + int(i) + 1, QTextCursor::KeepAnchor);
            zeilentreuEinsetzen(c, QStringLiteral("\n"));
        }
    }
    if (offen)
        c.endEditBlock();
}

bool TC_FORM_Editor::rahmenGeschuetzt(const std::function<void()>& aenderung)
{
    // Inside a guarded change the outermost guard checks the whole of it.
    if (m_wachtiefe > 0) {
        aenderung();
        return m_rahmenVeraltet;
    }
    QTextDocument* d = C_RE_Vetlon->document();
    const bool schutz = C_MItem_Vetlonblockzeilenschutz->isChecked();
    if (m_rahmenVeraltet) {
        m_wache.markieren(*d, schutz);
        m_rahmenVeraltet = false;
    }
    const int schritte = d->availableUndoSteps();
    const QTextCursor vorher = C_RE_Vetlon->textCursor();
    m_geaendertVon = m_geaendertBis = -1;
    ++m_wachtiefe;
    aenderung();
    --m_wachtiefe;
    if (!m_rahmenVeraltet)
        return false;
    trennzeichenErsetzen();
    bool kopf = false;
    if (!V_BL_EditorDateiGeladen)
        return true;  // the marks are taken anew at the next change
    if (m_wache.heil(*d, schutz, kopf)) {
        m_rahmenVeraltet = false;
        return true;
    }
    // A protected line was joined, overtyped, split, moved or removed, or a line became one:
    // the change goes again, and it cannot be redone.
    if (d->availableUndoSteps() > schritte) {
        setzeSchreibschutz(false);
        C_RE_Vetlon->undo();
        d->clearUndoRedoStacks(QTextDocument::RedoStack);
        // The caret goes back where it was, not where taking the change back leaves it.
        QTextCursor c(d);
        c.setPosition(vorher.anchor());
        c.setPosition(vorher.position(), QTextCursor::KeepAnchor);
        C_RE_Vetlon->setTextCursor(c);
    }
    m_rahmenVeraltet = true;
    P_CursorPos(true);
    rahmenMelden(kopf);
    return true;
}

void TC_FORM_Editor::bewacht(const std::function<void()>& aenderung)
{
    // What the text gets while a run of the editor's own checked changes goes on is nobody's
    // typing; watching every line for each of them would make the run quadratic.
    if (m_caretPause > 0) {
        aenderung();
        return;
    }
    if (rahmenGeschuetzt(aenderung) && m_wachtiefe == 0)
        P_CursorPos(true);
}

bool TC_FORM_Editor::einfuegbar(const QTextCursor& ziel, const QString& text)
{
    if (!V_BL_EditorDateiGeladen)
        return false;
    const QTextBlock b = ziel.block();
    return !blockVon(b.blockNumber()).geschuetzt || vorEndezeile(b.text(), ziel.positionInBlock(), text);
}

bool TC_FORM_Editor::entfernbar(const QTextCursor& auswahl)
{
    if (!V_BL_EditorDateiGeladen)
        return false;
    return rahmenEntfernbar(*C_RE_Vetlon->document(), auswahl.selectionStart(), auswahl.selectionEnd(),
                            C_MItem_Vetlonblockzeilenschutz->isChecked());
}

void TC_FORM_Editor::abgewiesen(const QTextCursor& ziel)
{
    m_tasteGemeldet = false;
    rahmenMelden(ziel.blockNumber() < kKopfzeilenzahl);
}

bool TC_FORM_Editor::tasteVerarbeiten(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & Qt::ShiftModifier)) {
        // Shift+Enter would put a line separator inside the line: it is Enter.
        QKeyEvent ohne(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(), e->isAutoRepeat(),
                       e->count());
        return tasteVerarbeiten(&ohne);
    }
    if (!e->isAutoRepeat())
        m_tasteGemeldet = false;
    if (e->key() == Qt::Key_R && (e->modifiers() & Qt::ControlModifier))
        return true;
    if (e->matches(QKeySequence::Undo)) {
        C_MItem_RueckgaengigClick();
        return true;
    }
    // Protection and paste as they stand now: the caret or the clipboard may have changed
    // since the last update.
    P_CursorPos(true);
    const bool geschuetzt = m_schreibschutz;
    QTextCursor c = C_RE_Vetlon->textCursor();
    if (V_BL_EditorDateiGeladen && geschuetzt && enter && caretZeile() >= kKopfzeilenzahl) {
        if (!c.block().text().startsWith(u'@')) {
            // Enter on a header line: a new empty line below it; with Ctrl the entry dialog on it.
            C_PSBT_leerzeileClick((e->modifiers() & Qt::ControlModifier) ? nullptr : C_RE_Vetlon);
            return true;
        }
        if (c.positionInBlock() == 0)
            setzeSchreibschutz(false);  // Enter in front of an end line moves it down
    }
    // Tab on a protected line is ignored, rather than taking the focus out of the text; Space
    // there gets its message without paging the view as a read-only text would.
    const bool ohneStrgAlt = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (geschuetzt && (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && ohneStrgAlt)
        return true;
    if (geschuetzt && e->key() == Qt::Key_Space && ohneStrgAlt) {
        if (V_BL_EditorDateiGeladen)
            geschuetzteTasteMelden(e);
        return true;
    }
    const bool einfuegen = geschuetzt && e->matches(QKeySequence::Paste) && C_MItem_Einfuegen->isEnabled();
    // Qt merges neighbouring deletions into one undo step; one that crosses a line end stands
    // alone, so that taking it back takes back nothing else.
    const bool ohneZusatz = !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    const bool zeilengrenze = !c.hasSelection() && ohneZusatz
                              && ((e->key() == Qt::Key_Backspace && c.atBlockStart() && !c.atStart())
                                  || (e->key() == Qt::Key_Delete && c.atBlockEnd() && !c.atEnd()));
    // Enter as the text control would take it, but whole lines in front of a line leave that
    // line the block it is (an end line moves down as itself).
    const bool zeilenumbruch = enter && !(e->modifiers() & ~Qt::KeypadModifier);
    if (!geschuetzt && V_BL_EditorDateiGeladen && wirdRahmenzeile(e, c, ohneZusatz)) {
        // Typing joins the text control's previous undo step, which could not be taken back
        // alone: a key that would make a header or end line of its line goes nowhere.
        rahmenMelden(false);
        P_CursorPos(true);
        return true;
    }
    bool geaendert = false;
    if (e->matches(QKeySequence::Redo)) {
        // Redo only brings back states the protection has let pass.
        static_cast<QObject*>(C_RE_Vetlon)->event(e);
    } else {
        geaendert = rahmenGeschuetzt([&] {
            if (einfuegen) {
                if (const std::optional<QString> text = einfuegetext())
                    P_PasteFromClipboard(*text, QStringLiteral("wurde der Inhalt der Zwischenablage direkt eingefügt."));
                return;
            }
            if (zeilenumbruch && (C_RE_Vetlon->textInteractionFlags() & Qt::TextEditable)) {
                zeilentreuEinsetzen(c, QStringLiteral("\n"));
                C_RE_Vetlon->setTextCursor(c);
                C_RE_Vetlon->ensureCursorVisible();
                return;
            }
            if (zeilengrenze && !geschuetzt) {
                c.beginEditBlock();
                e->key() == Qt::Key_Backspace ? c.deletePreviousChar() : c.deleteChar();
                c.endEditBlock();
                C_RE_Vetlon->setTextCursor(c);
                C_RE_Vetlon->ensureCursorVisible();
                return;
            }
            static_cast<QObject*>(C_RE_Vetlon)->event(e);
        });
    }
    P_CursorPos(true);
    if (geschuetzt && !geaendert && V_BL_EditorDateiGeladen)
        geschuetzteTasteMelden(e);
    return true;
}

bool TC_FORM_Editor::wirdRahmenzeile(const QKeyEvent* e, const QTextCursor& c, bool ohneZusatz) const
{
    if (c.hasSelection() || c.blockNumber() < kKopfzeilenzahl || !C_MItem_Vetlonblockzeilenschutz->isChecked())
        return false;
    QString zeile = c.block().text();
    const int p = c.positionInBlock();
    const QString t = e->text();
    if (e->key() == Qt::Key_Backspace && ohneZusatz && p > 0)
        zeile.remove(p - 1, 1);
    else if (e->key() == Qt::Key_Delete && ohneZusatz && p < zeile.size())
        zeile.remove(p, 1);
    else if (!t.isEmpty() && t.at(0).isPrint() && (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != Qt::ControlModifier)
        zeile.insert(p, t);
    else
        return false;
    return istRahmenzeile(zeile);
}

bool TC_FORM_Editor::ersetzbar(const QString& text) const
{
    if (!C_MItem_Vetlonblockzeilenschutz->isChecked())
        return true;
    const QTextCursor c = C_RE_Vetlon->textCursor();
    const QTextDocument* d = C_RE_Vetlon->document();
    const QTextBlock erste = d->findBlock(c.selectionStart()), letzte = d->findBlock(c.selectionEnd());
    const QString neu = erste.text().left(c.selectionStart() - erste.position()) + dateitextInEditortext(text)
                        + letzte.text().mid(c.selectionEnd() - letzte.position());
    for (const QString& z : neu.split(u'\n'))
        if (istRahmenzeile(z))
            return false;
    return true;
}

bool TC_FORM_Editor::eingabeVerarbeiten(QInputMethodEvent* e)
{
    if (e->commitString().isEmpty())
        return false;
    P_CursorPos(true);  // the caret may have moved since the last update (a click into a selection)
    if (m_schreibschutz)
        return true;  // composed text goes nowhere on a protected line
    m_tasteGemeldet = false;
    const QString text = zeilenumbruecheVereinheitlichen(e->commitString());
    if (e->preeditString().isEmpty() && e->replacementLength() == 0) {
        // A finished text goes in as a paste would put it: as an undo step of its own, which
        // the guard can take back alone.
        rahmenGeschuetzt([&] {
            QTextCursor c = C_RE_Vetlon->textCursor();
            zeilentreuEinsetzen(c, text);
            C_RE_Vetlon->setTextCursor(c);
        });
        P_CursorPos(true);
        return true;
    }
    QInputMethodEvent einfach(e->preeditString(), e->attributes());
    einfach.setCommitString(text, e->replacementStart(), e->replacementLength());
    rahmenGeschuetzt([&] { static_cast<QObject*>(C_RE_Vetlon)->event(&einfach); });
    P_CursorPos(true);
    return true;
}

void TC_FORM_Editor::geschuetzteTasteMelden(const QKeyEvent* e)
{
    // Keys that type nothing and shortcuts are no attempt to change the line.
    if (!tipptaste(e))
        return;
    const int K = e->key();
    const Qt::KeyboardModifiers mod = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (mod == Qt::AltModifier)
        return;
    if (mod == Qt::ControlModifier && K != Qt::Key_V && K != Qt::Key_X)
        return;
    if (mod == (Qt::ControlModifier | Qt::AltModifier) && K != Qt::Key_E && K != Qt::Key_Q && K != Qt::Key_Less)
        return;
    const QTextCursor c = C_RE_Vetlon->textCursor();
    const QString zeile = c.block().text();
    const QString zeichen = e->text().toUpper();
    if (!zeichen.isEmpty() && !zeile.isEmpty() && zeichen[0] == zeile[0] && zeichen != QStringLiteral("*")
        && zeichen != QStringLiteral("+") && zeichen != QStringLiteral("@"))
        return;
    if (c.blockNumber() == 0 && (K == Qt::Key_D || K == Qt::Key_E))
        return;
    if (mod == Qt::ControlModifier && K == Qt::Key_V && C_MItem_Einfuegen->isEnabled())
        return;
    if (m_tasteGemeldet)
        return;
    m_tasteGemeldet = true;
    Box b;
    b.text = c.blockNumber() < kKopfzeilenzahl ? kMeldungKopf : kMeldungRahmen;
    m_meldungen.melden(Ton::Information, b);
}

void TC_FORM_Editor::tasteLosgelassen(QKeyEvent* e)
{
    (void)e;
    P_CursorPos(true);
    if (V_BL_EditorDateiGeladen)
        P_EndeAnzeigen();
}

void TC_FORM_Editor::C_MItem_VetlonblockzeilenschutzClick()
{
    m_rahmenVeraltet = true;  // the protected lines are others now
    P_CursorPos(true);
    if (!C_MItem_Vetlonblockzeilenschutz->isChecked()) {
        Box b;
        b.art = Boxart::Warnung;
        b.text = QStringLiteral("Achtung, der Vetlonblockzeilenschutz wurde deaktiviert.\r\rDiese Option ist nur für "
                                "Notfälle gedacht und wird nur vorübergehend gesetzt.\r\rBitte seien Sie vorsichtig.");
        m_meldungen.melden(Ton::Warnung, b);
    }
}

void TC_FORM_Editor::P_Caret()
{
    if (!C_MItem_Cursor->isChecked() || !C_RE_Vetlon->hasFocus() || C_RE_Vetlon->textCursor().hasSelection())
        return;
    C_RE_Vetlon->setCursorWidth(std::max(1, std::abs(C_RE_Vetlon->fontMetrics().height() / 3)));
}

void TC_FORM_Editor::C_MItem_CursorClick()
{
    // The section also holds the editor's bars; it is written once the window binds them.
    if (m_einstellungen && m_einstellungen->editor == this)
        m_einstellungen->P_WriteIni(nullptr, nullptr, QStringLiteral("AnzeigeEditor"));
    if (C_MItem_Cursor->isChecked())
        P_Caret();
    else
        C_RE_Vetlon->setCursorWidth(1);
}

void TC_FORM_Editor::C_TC_VetlonblockMouseMove(int reiter)
{
    if (reiter < 0)
        return;
    QString hinweis;
    if (!V_BL_EditorDateiGeladen)
        hinweis = QStringLiteral("Sie müssen zunächst eine Vetlondatei erstellen, laden oder wiederherstellen!");
    else if (reiter == kReiterPruefliste)
        hinweis = QStringLiteral("Die Vetlondatei auf Fehler überprüfen.");
    else if (reiter == kReiterDateianfang)
        hinweis = QStringLiteral("Zum Anfang der Vetlondatei wechseln.");
    else
        hinweis = QStringLiteral("Zum Vetlonblock \"") + kReiter[reiter].mid(1) + QStringLiteral("\" wechseln.");
    if (reiter != V_WD_HinweisReiter) {
        QToolTip::hideText();
        V_WD_HinweisReiter = reiter;
    }
    C_TC_Vetlonblock->setToolTip(hinweis);
}

// ---- cut, copy, paste, undo ------------------------------------------------------------------------------------

void TC_FORM_Editor::C_MItem_BearbeitenClick()
{
    const bool markiert = C_RE_Vetlon->textCursor().hasSelection();
    const bool pruefliste = C_TC_Vetlonblock->currentIndex() == kReiterPruefliste;
    rueckgaengigbefehle(C_RE_Vetlon->document()->isUndoAvailable() && !pruefliste);
    C_MItem_Ausschneiden->setEnabled(markiert && V_BL_EditorDateiGeladen);
    C_MItem_Kopieren->setEnabled(markiert || C_LSBX_Fehler->isVisibleTo(this));
    P_CursorPos(true);
}

void TC_FORM_Editor::C_MItem_AusschneidenClick()
{
    m_tasteGemeldet = false;
    if (!m_schreibschutz)
        rahmenGeschuetzt([this] { C_RE_Vetlon->cut(); });
}

void TC_FORM_Editor::C_MItem_KopierenClick()
{
    if (C_LSBX_Fehler->isVisibleTo(this)) {
        QStringList z;
        for (int i = 0; i < C_LSBX_Fehler->count(); ++i)
            z << C_LSBX_Fehler->item(i)->text();
        QGuiApplication::clipboard()->setText(z.join(QStringLiteral("\r\n")));
        return;
    }
    C_RE_Vetlon->copy();
    P_CursorPos(true);
}

void TC_FORM_Editor::C_MItem_EinfuegenClick()
{
    P_CursorPos(true);
    m_tasteGemeldet = false;
    const std::optional<QString> text = einfuegetext();
    if (text)
        rahmenGeschuetzt([&] {
            P_PasteFromClipboard(*text, QStringLiteral("wurde der Inhalt der Zwischenablage direkt eingefügt."));
        });
    else
        m_meldungen.ton(Ton::Standard);
}

void TC_FORM_Editor::C_MItem_RueckgaengigClick()
{
    setzeSchreibschutz(false);
    m_rueckgaengig = true;
    C_RE_Vetlon->setUpdatesEnabled(false);
    C_RE_Vetlon->undo();
    // The caret line on the sixth visible row where the text allows it.
    QScrollBar* s = C_RE_Vetlon->verticalScrollBar();
    const int n = C_RE_Vetlon->document()->blockCount();
    const int L = caretZeile();
    s->setValue(s->value() + std::min(n - L, L - 5 - s->value()));
    C_RE_Vetlon->ensureCursorVisible();
    P_EndeAnzeigen();
    P_CursorPos(true);
    C_RE_Vetlon->setUpdatesEnabled(true);
    m_rueckgaengig = false;
}

void TC_FORM_Editor::P_PasteFromClipboard(const QString& V_ST_paste, const QString& V_ST_fehlerML)
{
    // The text control takes the change as one undo step; the clipboard is never involved, so
    // no message about a blocked clipboard is ever due. The text is lines of the file: only CR
    // and LF end them, whatever a dialog's field held.
    (void)V_ST_fehlerML;
    const QString text = dateitextInEditortext(V_ST_paste);
    setzeSchreibschutz(false);
    QTextCursor c = C_RE_Vetlon->textCursor();
    m_aenderungAus = true;
    zeilentreuEinsetzen(c, text);
    C_RE_Vetlon->setTextCursor(c);
    m_aenderungAus = false;
    C_RE_VetlonChange();
}

} // namespace vetlon
