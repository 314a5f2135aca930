// Find and replace in the editor's text.
#include "editing/editorsuche.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <functional>
#include <optional>

#include "editing/editor.h"
#include "editing/trennzeichen.h"
#include "evaluation/standarddatei.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {

// Line break used between the paragraphs of the message texts below.
const QString CR = QStringLiteral("\r");

// Message text for a search term that has no hit, used by both the find and the replace path.
QString nichtGefunden(const QString& text)
{
    return QStringLiteral("Die Zeichenkette \"") + text + QStringLiteral("\" wurde nicht gefunden.");
}

} // namespace

// ---- the dialog --------------------------------------------------------------------------------

Editorsuchdialog::Editorsuchdialog(bool mitErsetzen, QWidget* owner) : Dialograhmen(owner)
{
    // Each dialog has a different object name, so the find and the replace dialog can be told
    // apart.
    setObjectName(mitErsetzen ? QStringLiteral("C_ReplaceDialog_Editor") : QStringLiteral("C_FindDialog_Editor"));
    setWindowTitle(mitErsetzen ? QStringLiteral("Ersetzen") : QStringLiteral("Suchen"));
    // Non-modal, so the user can keep editing the text while the dialog stays open; the run state
    // in Editorsuche notices the change.
    setModal(false);
    // Placed by the command that opens it, not centred.
    setzeAnpassung(Anpassung::Keine);
    auto* g = new QGridLayout(inhalt());
    suchtext = new QLineEdit(inhalt());
    suchtext->setObjectName(QStringLiteral("suchtext"));
    auto* suchbeschriftung = new QLabel(QStringLiteral("Suchen &nach:"), inhalt());
    suchbeschriftung->setBuddy(suchtext);  // Alt+N goes to the field
    g->addWidget(suchbeschriftung, 0, 0);
    g->addWidget(suchtext, 0, 1);
    // Next free grid row: 1 for the find dialog and 2 for the replace dialog, where the
    // replacement field takes row 1.
    int zeile = 1;
    if (mitErsetzen) {
        ersatz = new QLineEdit(inhalt());
        ersatz->setObjectName(QStringLiteral("ersatz"));
        auto* ersatzbeschriftung = new QLabel(QStringLiteral("Ersetzen &durch:"), inhalt());
        ersatzbeschriftung->setBuddy(ersatz);
        g->addWidget(ersatzbeschriftung, zeile, 0);
        g->addWidget(ersatz, zeile++, 1);
    }
    ganzesWort = new QCheckBox(QStringLiteral("Nur &ganzes Wort suchen"), inhalt());
    grossKlein = new QCheckBox(QStringLiteral("Groß-/Klein&schreibung"), inhalt());
    g->addWidget(ganzesWort, zeile++, 0, 1, 2);
    g->addWidget(grossKlein, zeile++, 0, 1, 2);

    auto* knoepfe = new QVBoxLayout;
    weitersuchen = new QPushButton(QStringLiteral("&Weitersuchen"), inhalt());
    weitersuchen->setDefault(true);
    knoepfe->addWidget(weitersuchen);
    connect(weitersuchen, &QPushButton::clicked, this, &Editorsuchdialog::suchen);
    if (mitErsetzen) {
        ersetzenKnopf = new QPushButton(QStringLiteral("&Ersetzen"), inhalt());
        alleErsetzen = new QPushButton(QStringLiteral("&Alle ersetzen"), inhalt());
        knoepfe->addWidget(ersetzenKnopf);
        knoepfe->addWidget(alleErsetzen);
        connect(ersetzenKnopf, &QPushButton::clicked, this, &Editorsuchdialog::ersetzen);
        connect(alleErsetzen, &QPushButton::clicked, this, &Editorsuchdialog::alleErsetzenGedrueckt);
    }
    abbrechen = new QPushButton(QStringLiteral("Abbrechen"), inhalt());
    knoepfe->addWidget(abbrechen);
    knoepfe->addStretch();
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // The button column spans every row used so far (0 to zeile-1), so it sits beside both fields
    // and both check boxes.
    g->addLayout(knoepfe, 0, 2, zeile, 1);
    // Enables the search buttons only while the search field holds text. The null check skips the
    // replace buttons, which a find-only dialog does not create.
    auto knoepfeAbgleichen = [this] {
        const bool an = !suchtext->text().isEmpty();
        for (QPushButton* b : {weitersuchen, ersetzenKnopf, alleErsetzen})
            if (b)
                b->setEnabled(an);
    };
    connect(suchtext, &QLineEdit::textChanged, this, knoepfeAbgleichen);
    // Runs once at construction, so the buttons start disabled while the field is still empty.
    knoepfeAbgleichen();
}

// Returns the two check boxes as {whole word, case sensitive}, the order finden reads them in.
Editorsuchoptionen Editorsuchdialog::optionen() const { return {ganzesWort->isChecked(), grossKlein->isChecked()}; }

void Editorsuchdialog::done(int r)
{
    // geschlossen is sent only when a visible dialog really closes. done is reached by Cancel, Esc
    // and close(), and a second done on an already hidden dialog must not report an end of
    // replacing again.
    const bool offen = isVisible();
    QDialog::done(r);
    if (offen)
        emit geschlossen();
}

// ---- the search -------------------------------------------------------------------------------

Editorsuche::Editorsuche(TC_FORM_Editor& editor) : QObject(&editor), m_editor(editor)
{
    setObjectName(QStringLiteral("Editorsuche"));
    // Both dialogs are children of the editor, so they are created once and reused. Opening one
    // closes the other.
    C_FindDialog_Editor = new Editorsuchdialog(false, &editor);
    C_ReplaceDialog_Editor = new Editorsuchdialog(true, &editor);

    QMenu* m = editor.C_MItem_Bearbeiten;
    m->addSeparator();
    auto aktion = [&](const char* name, const QString& text, const QKeySequence& taste) {
        return editor.aktion(m, name, text, taste);
    };
    C_MItem_SuchenNach = aktion("C_MItem_SuchenNach", QStringLiteral("&Suchen..."), QKeySequence(QStringLiteral("Ctrl+F")));
    C_MItem_Ersetzen = aktion("C_MItem_Ersetzen", QStringLiteral("&Ersetzen..."), QKeySequence(QStringLiteral("Ctrl+H")));
    C_MItem_NaechstesSuchen = aktion("C_MItem_NaechstesSuchen", QStringLiteral("&Weitersuchen"), QKeySequence(Qt::Key_F3));
    // F3 stays off until a search term has been used. Both search paths turn it on.
    C_MItem_NaechstesSuchen->setEnabled(false);
    auto knopf = [&](const char* name, const QString& hinweis) {
        QAction* a = editor.C_TBa_Editor->addAction(hinweis);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hinweis);
        return a;
    };
    C_TBu_suchen = knopf("C_TBu_suchen", QStringLiteral("Suchen"));
    C_TBu_ersetzen = knopf("C_TBu_ersetzen", QStringLiteral("Ersetzen"));

    connect(C_MItem_SuchenNach, &QAction::triggered, this, &Editorsuche::C_MItem_SuchenNachClick);
    connect(C_TBu_suchen, &QAction::triggered, this, &Editorsuche::C_MItem_SuchenNachClick);
    connect(C_MItem_Ersetzen, &QAction::triggered, this, &Editorsuche::C_MItem_ErsetzenClick);
    connect(C_TBu_ersetzen, &QAction::triggered, this, &Editorsuche::C_MItem_ErsetzenClick);
    connect(C_MItem_NaechstesSuchen, &QAction::triggered, this, &Editorsuche::C_MItem_NaechstesSuchenClick);

    Editorsuchdialog* f = C_FindDialog_Editor;
    // The find dialog passes itself as sender, so a message during that search brings the dialog
    // forward again.
    connect(f, &Editorsuchdialog::suchen, this,
            [this, f] { C_FindDialog_EditorFind(f, f->suchtext->text(), f->optionen()); });
    connect(f, &Editorsuchdialog::geschlossen, this, &Editorsuche::C_FindDialog_EditorClose);
    Editorsuchdialog* r = C_ReplaceDialog_Editor;
    // All three replace dialog buttons read the current fields and options and differ only in the
    // Knopf they pass.
    auto ersetzen = [this, r](Knopf k) {
        C_ReplaceDialog_EditorFind(k, r->suchtext->text(), r->ersatz->text(), r->optionen());
    };
    connect(r, &Editorsuchdialog::suchen, this, [=] { ersetzen(Knopf::Weitersuchen); });
    connect(r, &Editorsuchdialog::ersetzen, this, [=] { ersetzen(Knopf::Ersetzen); });
    connect(r, &Editorsuchdialog::alleErsetzenGedrueckt, this, [=] { ersetzen(Knopf::AlleErsetzen); });
    connect(r, &Editorsuchdialog::geschlossen, this, &Editorsuche::C_ReplaceDialog_EditorClose);
}

// Searches forward from position von and returns where the hit starts, or -1. An empty term never
// matches, so every caller can rely on -1 for it.
int Editorsuche::finden(const QString& text, Editorsuchoptionen o, int von) const
{
    if (text.isEmpty())
        return -1;
    QTextDocument::FindFlags f;
    if (o.ganzesWort)
        f |= QTextDocument::FindWholeWords;
    if (o.grossKlein)
        f |= QTextDocument::FindCaseSensitively;
    // The text holds the separators inside a line as the editor's text holds them.
    const QTextCursor c = m_editor.C_RE_Vetlon->document()->find(inEditortext(text), von, f);
    // A null cursor means no hit between von and the end. The search does not wrap; callers wrap
    // by searching again from 0.
    return c.isNull() ? -1 : c.selectionStart();
}

// True when the current selection is exactly a hit: it has the term's length, and a search
// starting at its start finds a hit right there. This is how a run knows the user left the last
// hit selected.
bool Editorsuche::trefferAnMarkierung(const QString& text, Editorsuchoptionen o) const
{
    const QTextCursor c = m_editor.C_RE_Vetlon->textCursor();
    if (!c.hasSelection() || c.selectionEnd() - c.selectionStart() != text.size())
        return false;
    return finden(text, o, c.selectionStart()) == c.selectionStart();
}

// Selects the hit from p to p+laenge and flags V_BL_Suchtreffer.
void Editorsuche::markieren(int p, int laenge)
{
    V_BL_Suchtreffer = true;
    QTextCursor c(m_editor.C_RE_Vetlon->document());
    c.setPosition(p);
    c.setPosition(p + laenge, QTextCursor::KeepAnchor);
    m_editor.C_RE_Vetlon->setTextCursor(c);
    // While replacing all holds the caret paused, the view is not scrolled to every hit.
    if (!m_editor.caretPausiert())
        m_editor.C_RE_Vetlon->ensureCursorVisible();
    m_editor.P_CursorPos(true);
    m_editor.C_RE_Vetlon->viewport()->update();
}

void Editorsuche::information(const QString& text)
{
    Box b;
    b.art = Boxart::Information;
    b.text = text;
    m_editor.meldungen().zeigen(b);
}

// Focus goes back only to a visible editor: to the error list if it is shown, otherwise to the
// text.
void Editorsuche::fokusZurueck()
{
    if (!m_editor.isVisible())
        return;
    if (m_editor.C_LSBX_Fehler->isVisibleTo(&m_editor))
        m_editor.C_LSBX_Fehler->setFocus();
    else
        m_editor.C_RE_Vetlon->setFocus();
}

void Editorsuche::dialogZeigen(Editorsuchdialog* d)
{
    d->show();
    d->raise();
}

// On a fresh opening the run is reset, and for the replace dialog so is the replacement count. A
// dialog that is already open keeps its run and just comes forward.
void Editorsuche::dialogOeffnen(Editorsuchdialog* d)
{
    if (!d->isVisible()) {
        V_IN_Treffer = -1;
        if (d == C_ReplaceDialog_Editor)
            V_IN_Ersetzungen = 0;
        // A selected text becomes the search term. selectedText separates lines with
        // QChar::ParagraphSeparator, so only the part before the first one is kept.
        const QTextCursor c = m_editor.C_RE_Vetlon->textCursor();
        // A search never spans lines: a selection over several lines gives its first line.
        if (c.hasSelection())
            d->suchtext->setText(c.selectedText().section(QChar::ParagraphSeparator, 0, 0));
        // Beside the text's upper left part, where it leaves most of the text in sight; the
        // place holds for the frame, also once the window manager has framed the dialog.
        d->adjustSize();
        const QRect e = sichtbarerRahmen(m_editor);
        const QRect flaeche = arbeitsbereichFuer(e);
        // x is 200 right of the editor's left edge, capped at 400 short of the work area's right
        // edge and at least 30 in from its left edge. Example: editor at (100,50) on a 1920x1080
        // area gives x = max(30, min(300, 1520)) = 300 and y = min(130, 880) = 130.
        const int x = std::max(flaeche.left() + 30, std::min(e.left() + 200, flaeche.left() + flaeche.width() - 400));
        const int y = std::min(e.top() + 80, flaeche.top() + flaeche.height() - 200);
        aussenrahmenSetzen(*d, QRect(QPoint(x, y), d->size().grownBy(rahmenraender(*d))));
    }
    // Tag 1 marks a replace dialog as open, so closing it reports "vorzeitig beendet" together
    // with the count.
    if (d == C_ReplaceDialog_Editor)
        ersetzenTag = 1;
    dialogZeigen(d);
    // The command is there to type what to look for: the text goes into the search field,
    // over what it holds.
    d->activateWindow();
    d->suchtext->setFocus(Qt::ShortcutFocusReason);
    d->suchtext->selectAll();
}

// Closing the replace dialog first goes through done, so an open replace run reports its result
// before the find dialog appears.
void Editorsuche::C_MItem_SuchenNachClick()
{
    if (C_ReplaceDialog_Editor->isVisible())
        C_ReplaceDialog_Editor->close();
    dialogOeffnen(C_FindDialog_Editor);
}

void Editorsuche::C_MItem_ErsetzenClick()
{
    if (C_FindDialog_Editor->isVisible())
        C_FindDialog_Editor->close();
    dialogOeffnen(C_ReplaceDialog_Editor);
}

// F3 serves the replace dialog when it is open, but only with Weitersuchen, so it never replaces.
// Otherwise it searches with the find dialog's term, passing the F3 action as sender.
void Editorsuche::C_MItem_NaechstesSuchenClick()
{
    if (C_ReplaceDialog_Editor->isVisible()) {
        Editorsuchdialog* r = C_ReplaceDialog_Editor;
        C_ReplaceDialog_EditorFind(Knopf::Weitersuchen, r->suchtext->text(), r->ersatz->text(), r->optionen());
    } else {
        Editorsuchdialog* f = C_FindDialog_Editor;
        C_FindDialog_EditorFind(C_MItem_NaechstesSuchen, f->suchtext->text(), f->optionen());
    }
}

void Editorsuche::C_FindDialog_EditorFind(QObject* Sender, const QString& text, Editorsuchoptionen o)
{
    if (text.isEmpty())
        return;
    // F3 with the dialog closed keeps it closed when a message comes up.
    const bool wiederZeigen = Sender != C_MItem_NaechstesSuchen || C_FindDialog_Editor->isVisible();
    // Both dialogs keep the same search term, so switching between them keeps it. The replace path
    // does the reverse.
    C_ReplaceDialog_Editor->suchtext->setText(text);
    C_MItem_NaechstesSuchen->setEnabled(true);
    V_BL_Suchbegriff = true;

    // A run has these parts: V_IN_Laufbeginn is where its first hit lies and where it ends after
    // wrapping, V_IN_Treffer is its last hit, and the run's term and options are kept. Three cases
    // follow. With no run yet, a selected hit starts one. A selection still on the last hit, with
    // the same term and options, continues the run. Anything else starts a new run.
    const QTextCursor c = m_editor.C_RE_Vetlon->textCursor();
    const bool anMarkierung = trefferAnMarkierung(text, o);
    if (V_IN_Laufbeginn == -1 && anMarkierung) {
        V_ST_SuchtextEditor = text;
        V_IN_Laufbeginn = c.selectionStart();
        V_WD_SuchoptionenEditor = o;
    } else if (c.selectionStart() == V_IN_Treffer && o == V_WD_SuchoptionenEditor
               && c.selectionEnd() - c.selectionStart() == text.size() && text == V_ST_SuchtextEditor) {
        // the run goes on
    } else {
        V_ST_SuchtextEditor = text;
        V_WD_SuchoptionenEditor = o;
        V_IN_Laufbeginn = V_IN_Treffer = anMarkierung ? c.selectionStart() : -1;
    }

    // The search has come full circle: a warning and message, then the run is cleared so the next
    // click starts a new one.
    auto ganzerText = [&] {
        m_editor.meldungen().ton(Ton::Warnung);
        information(QStringLiteral("Der gesamte Text wurde durchsucht.") + CR + CR
                    + QStringLiteral("Beim Klick auf Weitersuchen wird die Suche neu gestartet."));
        V_IN_Treffer = V_IN_Laufbeginn = -1;
        if (wiederZeigen)
            dialogZeigen(C_FindDialog_Editor);
    };
    // The first hit of a run that began without a selected hit fixes where that run starts.
    auto treffer = [&](int p) {
        if (V_IN_Laufbeginn < 0)
            V_IN_Laufbeginn = p;
        V_IN_Treffer = p;
        markieren(p, text.size());
    };

    // The search starts after the selection, so the current hit is not found again, or at the
    // caret when nothing is selected.
    const int von = c.hasSelection() ? c.selectionEnd() : c.position();
    int p = finden(text, o, von);
    // A forward hit lying exactly on the run's start means the wrapped search has come back
    // around.
    if (p >= 0) {
        if (p == V_IN_Laufbeginn)
            ganzerText();
        else
            treffer(p);
        return;
    }
    // Nothing lies ahead, so the search wraps to the start of the text.
    p = finden(text, o, 0);
    if (p < 0) {
        m_editor.meldungen().ton(Ton::Warnung);
        information(nichtGefunden(text));
        if (wiederZeigen)
            dialogZeigen(C_FindDialog_Editor);
    } else if (p == V_IN_Laufbeginn || (V_IN_Laufbeginn > 0 && p > V_IN_Laufbeginn)) {
        // The run ends after wrapping when the hit is its start, or lies past it because the start
        // hit has gone. Example: a run starting at 40 wraps to a hit at 60, which ends the run; a
        // wrapped hit at 10 is selected instead.
        ganzerText();
    } else {
        treffer(p);
    }
}

// Closing the find dialog ends its run, so reopening it starts counting afresh.
void Editorsuche::C_FindDialog_EditorClose()
{
    V_IN_Laufbeginn = V_IN_Treffer = -1;
    fokusZurueck();
}

// Replacing all holds the caret back until the run ends or a message shows it.
class Ersetzpause {
public:
    // The caret pause is held only for replacing all and is released when the object goes out of
    // scope.
    Ersetzpause(TC_FORM_Editor& editor, bool an) : m_editor(editor)
    {
        if (an)
            m_pause.emplace(editor);
    }
    // Shows a message with the caret where the run has got to.
    void melden(const std::function<void()>& meldung)
    {
        // The pause is lifted while the message shows and taken again only if it was held before,
        // so a single replace never gains a pause.
        const bool gehalten = m_pause.has_value();
        m_pause.reset();
        meldung();
        if (gehalten)
            m_pause.emplace(m_editor);
    }

private:
    TC_FORM_Editor& m_editor;
    std::optional<TC_FORM_Editor::Caretpause> m_pause;
};

// A single click on Weitersuchen or Ersetzen does one round. Alle ersetzen repeats rounds of
// reconcile the run, replace the selection, select the next hit, until ersetzTrefferSuchen finds
// no further hit to work on.
void Editorsuche::C_ReplaceDialog_EditorFind(Knopf k, const QString& text, const QString& ersatzfeld, Editorsuchoptionen o)
{
    // The replacement goes into a line: it must not end it.
    const QString ersatz = feldtextInZeile(ersatzfeld);
    if (text.isEmpty())
        return;
    // A new action after a finished run (tag 0) makes the dialog count as open again, so closing
    // it reports an early end.
    if (ersetzenTag == 0)
        ersetzenTag = 1;
    C_FindDialog_Editor->suchtext->setText(text);
    C_MItem_NaechstesSuchen->setEnabled(true);
    V_BL_Suchbegriff = true;
    // Replacing all always starts a new run from the caret. It does not continue the hits of an
    // earlier single-step run.
    if (k == Knopf::AlleErsetzen) {
        V_IN_Laufbeginn = -1;
        V_BL_Umlauf = false;
        V_BL_BeginnVorUmlauf = false;
    }
    Ersetzpause pause(m_editor, k == Knopf::AlleErsetzen);
    // Every round moves forward and the text is wrapped once, so the run ends; the bound only
    // guards against a replacement that keeps recreating hits ahead of the search.
    for (qint64 runde = 0; runde < 10'000'000; ++runde) {
        // Each round reads the cursor again, because the previous round's replacement and
        // markieren have moved it.
        const QTextCursor c = m_editor.C_RE_Vetlon->textCursor();
        const bool anMarkierung = ersetzlaufAbgleichen(c, text, o, pause);
        const int von = markierungErsetzen(c, k, text, ersatz, anMarkierung);
        const bool weiter = ersetzTrefferSuchen(text, o, von, pause);
        if (k != Knopf::AlleErsetzen || !weiter)
            break;
    }
}

// Like the find run check, this returns whether the selection is a hit. It also resets the wrap
// flags, and when the term, options or caret changed after earlier hits, it reports the old run's
// result (tag 3) before starting the new one.
bool Editorsuche::ersetzlaufAbgleichen(const QTextCursor& c, const QString& text, Editorsuchoptionen o,
                                       Ersetzpause& pause)
{
    const bool anMarkierung = trefferAnMarkierung(text, o);
    const int markLaenge = c.selectionEnd() - c.selectionStart();
    if (V_IN_Laufbeginn == -1 && anMarkierung) {
        V_ST_SuchtextEditor = text;
        V_IN_Laufbeginn = c.selectionStart();
        V_WD_SuchoptionenEditor = o;
        V_BL_Umlauf = false;
        // A start taken from the selection always lies before any wrap.
        V_BL_BeginnVorUmlauf = true;
    } else if (c.selectionStart() == V_IN_Treffer && o == V_WD_SuchoptionenEditor && markLaenge == text.size()
               && text == V_ST_SuchtextEditor) {
        // the run goes on
    } else {
        if (V_IN_Treffer != -1) {
            pause.melden([&] {
                ersetzenTag = 3;
                P_ErsetzenBeenden();
                dialogZeigen(C_ReplaceDialog_Editor);
            });
            ersetzenTag = 1;  // the new run is going on
        }
        // P_ErsetzenBeenden has already cleared the count; here the new run's state is set from
        // the current selection.
        V_ST_SuchtextEditor = text;
        V_WD_SuchoptionenEditor = o;
        V_IN_Ersetzungen = 0;
        V_BL_Umlauf = false;
        if (anMarkierung) {
            V_IN_Laufbeginn = V_IN_Treffer = c.selectionStart();
            V_BL_BeginnVorUmlauf = true;
        } else {
            V_IN_Laufbeginn = V_IN_Treffer = -1;
            V_BL_BeginnVorUmlauf = false;
        }
    }
    return anMarkierung;
}

int Editorsuche::markierungErsetzen(const QTextCursor& c, Knopf k, const QString& text, const QString& ersatz,
                                    bool anMarkierung)
{
    // Without a selection, the search continues at the caret and nothing is replaced.
    if (!c.hasSelection())
        return c.position();
    const int anfang = c.selectionStart();
    int von = c.selectionEnd();
    // Only Ersetzen and Alle ersetzen replace, and only a selection that is a hit. With
    // Weitersuchen, a selected hit may start the run but stays untouched.
    if (k != Knopf::Weitersuchen && anMarkierung) {
        m_editor.P_CursorPos(true);
        // A protected line keeps its text, and no line becomes a frame line.
        const int zeile = m_editor.C_RE_Vetlon->document()->findBlock(anfang).blockNumber();
        // The hit stays as it is and von stays at its end, so the next search steps over it.
        if (m_editor.zeileGeschuetzt(zeile) || !m_editor.ersetzbar(ersatz)) {
            m_editor.meldungen().ton(Ton::Warnung);
            // Replacing all only sounds the warning, so it does not stop with a message at every
            // refused hit.
            if (k != Knopf::AlleErsetzen) {
                information(zeile >= kKopfzeilenzahl
                                ? QStringLiteral("Die Einleitungs- und Endezeile eines Vetlonblocks sind vor "
                                                 "versehentlichen Überschreiben geschützt!")
                                : QStringLiteral("Die ersten 8 Zeilen (der Infobereich) können nicht geändert werden!"));
                dialogZeigen(C_ReplaceDialog_Editor);
            }
        } else {
            // A change before the run's start shifts that start by the length difference. Example:
            // start 100, "ab" replaced by "xyz" at 20 gives 101.
            if (anfang < V_IN_Laufbeginn)
                V_IN_Laufbeginn += ersatz.size() - text.size();
            if (V_IN_Laufbeginn == -1)
                V_IN_Laufbeginn = anfang;
            m_editor.P_PasteFromClipboard(ersatz, QStringLiteral("wurde der Text direkt ersetzt."));
            ++V_IN_Ersetzungen;
            // The search resumes after the inserted text, so a replacement that contains the term
            // (like "a" replaced by "aa") is not hit again at once.
            von = anfang + ersatz.size();
        }
    } else if (V_IN_Laufbeginn == -1 && anMarkierung) {
        V_IN_Laufbeginn = anfang;
    }
    return von;
}

// Selects the next hit and returns true when there is one and the run is not complete, which tells
// Alle ersetzen to go on. A complete run reports its count through P_ErsetzenBeenden.
bool Editorsuche::ersetzTrefferSuchen(const QString& text, Editorsuchoptionen o, int von, Ersetzpause& pause)
{
    bool komplett = false;
    int p = finden(text, o, von);
    bool gefunden = p >= 0;
    if (gefunden) {
        // After wrapping, a forward hit at or past a start that was found before the wrap means
        // every hit has been visited.
        if (V_IN_Laufbeginn != -1 && V_BL_Umlauf && V_BL_BeginnVorUmlauf && p >= V_IN_Laufbeginn)
            komplett = true;
        else
            ersetzTreffer(p, text.size());
    } else if (V_BL_Umlauf) {
        // A second search to the end after the wrap has found nothing, so the whole text has been
        // gone through.
        komplett = true;
    } else {
        // V_BL_Umlauf records the wrap, so the run can end the next time it reaches the end of the
        // text.
        V_BL_Umlauf = true;
        p = finden(text, o, 0);
        gefunden = p >= 0;
        if (!gefunden) {
            // No hit anywhere and no run: nothing was replaced. Tag 0 afterwards keeps closing the
            // dialog from reporting a second time.
            if (V_IN_Laufbeginn == -1) {
                ersetzenTag = 2;
                pause.melden([&] {
                    m_editor.meldungen().ton(Ton::Warnung);
                    information(nichtGefunden(text) + CR + CR
                                + QStringLiteral("Es wurde keine Ersetzung vorgenommen."));
                    dialogZeigen(C_ReplaceDialog_Editor);
                });
                ersetzenTag = 0;
            } else {
                komplett = true;
            }
        } else if (V_IN_Laufbeginn == -1 || p < V_IN_Laufbeginn) {
            // Hits before the run's start, or any hit when no start exists yet, are still to be
            // handled.
            ersetzTreffer(p, text.size());
        } else {
            // The wrapped search has reached the run's start, so the run is complete.
            V_IN_Laufbeginn = -1;
            komplett = true;
        }
    }
    // Clearing V_IN_Treffer makes the next click begin a new run instead of continuing this one.
    if (komplett) {
        V_IN_Treffer = -1;
        ersetzenTag = 2;
        pause.melden([&] {
            P_ErsetzenBeenden();
            dialogZeigen(C_ReplaceDialog_Editor);
        });
    }
    return gefunden && !komplett;
}

// BeginnVorUmlauf records whether the run's start was found before the wrap. Only then does a
// later forward hit past the start end the run. Example: caret at 50 with hits only at 10 and 30:
// the start is 10, found after the wrap, and the run ends when no hit lies ahead.
void Editorsuche::ersetzTreffer(int p, int laenge)
{
    if (V_IN_Laufbeginn == -1) {
        V_IN_Laufbeginn = p;
        V_BL_BeginnVorUmlauf = !V_BL_Umlauf;
    }
    V_IN_Treffer = p;
    markieren(p, laenge);
}

void Editorsuche::C_ReplaceDialog_EditorClose()
{
    // Only an open run (tag above 0) is reported on closing. Finished runs have set the tag back
    // to 0.
    if (m_editor.isVisible() && ersetzenTag > 0)
        P_ErsetzenBeenden();
    fokusZurueck();
}

// Reports why replacing ended and how many replacements were made, then clears tag, run and count.
// Focus returns to the editor first.
void Editorsuche::P_ErsetzenBeenden()
{
    fokusZurueck();
    QString grund;
    switch (ersetzenTag) {
    case 1:
        grund = QStringLiteral("Der Ersetzen-Dialog wurde vorzeitig beendet.");
        break;
    case 2:
        grund = QStringLiteral("Der gesamte Text wurde durchsucht.");
        break;
    case 3:
        grund = QStringLiteral("Der Suchbegriff oder eine Suchoption wurden geändert oder die Cursorposition im "
                               "Vetloneditor wurde manuell  verändert, daher beginnt eine neue Suche.")
                + CR + CR
                + QStringLiteral("Sofern die Option \"Ersetzen\" gewählt wurde und der aktuell markierte Text den "
                                 "Suchoptionen entspricht, wird dieser nach dem Schließen dieser Meldung ersetzt.")
                + CR + CR + QStringLiteral("Für die bisherige Suche gilt:");
        break;
    // Tag values other than 1 to 3 give an error box. The count message still follows.
    default: {
        m_editor.meldungen().ton(Ton::Warnung);
        Box b;
        b.art = Boxart::Fehler;
        b.text = QStringLiteral("C_ReplaceDialog_Editor.Tag = ") + QString::number(ersetzenTag)
                 + QStringLiteral(", dieser Wert sollte nicht auftreten!") + QStringLiteral("Bitte den Programmierer informieren.");
        m_editor.meldungen().zeigen(b);
        break;
    }
    }
    ersetzenTag = 0;
    V_IN_Treffer = V_IN_Laufbeginn = -1;
    m_editor.meldungen().ton(Ton::Warnung);
    QString anzahl;
    // The count message has a singular and a plural form: 0, 1 or n replacements.
    if (V_IN_Ersetzungen == 0)
        anzahl = QStringLiteral("Es wurde keine Ersetzung vorgenommen.");
    else if (V_IN_Ersetzungen == 1)
        anzahl = QStringLiteral("Es wurde eine Ersetzung vorgenommen.");
    else
        anzahl = QStringLiteral("Es wurden ") + QString::number(V_IN_Ersetzungen) + QStringLiteral(" Ersetzungen vorgenommen.");
    information(grund + CR + CR + anzahl);
    V_IN_Ersetzungen = 0;
}

} // namespace vetlon
