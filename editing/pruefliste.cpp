// The editor's check list: a check run of the engine over the editor's text and the jump
// from a finding to its line.
#include "editing/pruefliste.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>

#include "dialogs/schriftdialog.h"
#include "editing/editor.h"
#include "editing/editorsuche.h"
#include "editing/trennzeichen.h"
#include "evaluation/auswertung.h"
#include "settings/einstellungen.h"
#include "settings/textschrift.h"

namespace vetlon {

namespace {

// The check run's host: findings go into the list, repairs into the editor's text, boxes and
// the countdown stop to the main engine's host.
class PrueflaufHost : public AuswertungHost {
public:
    // Forwards the timer, the boxes, the time zone and the clock text to the main host, while
    // lines and findings go to the widgets passed in. It holds references, so those widgets and
    // the host must outlive it; the check run keeps it on the stack.
    PrueflaufHost(AuswertungHost& haupt, QListWidget& liste, QPlainTextEdit& text)
        : m_haupt(haupt), m_liste(liste), m_text(text)
    {
    }
    void P_Timer() override { m_haupt.P_Timer(); }
    void prueflisteHinzufuegen(const QString& zeile) override { m_liste.addItem(zeile); }
    int warnungOkAbbrechen(const QString& text) override { return m_haupt.warnungOkAbbrechen(text); }
    void fehlerbox(const QString& text) override { m_haupt.fehlerbox(text); }
    void editorZeileErsetzen(int index, const QString& zeile) override
    {
        // index is a 0-based block number; an index past the document is ignored.
        QTextBlock b = m_text.document()->findBlockByNumber(index);
        if (!b.isValid())
            return;
        QTextCursor c(b);
        // The selection runs from the start of the block to its end, excluding the line break, so
        // only that line's text is replaced.
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.insertText(inEditortext(zeile));
    }
    void editorZeileEinfuegen(int index, const QString& zeile) override
    {
        QTextDocument* d = m_text.document();
        QTextCursor c(d);
        // An index at or past the block count appends a new last line, with the break before it.
        // Otherwise the line goes before block `index` with the break after it, pushing that block
        // down one.
        if (index >= d->blockCount()) {
            c.movePosition(QTextCursor::End);
            c.insertText(QStringLiteral("\n") + inEditortext(zeile));
        } else {
            c.setPosition(d->findBlockByNumber(index).position());
            c.insertText(inEditortext(zeile) + QStringLiteral("\n"));
        }
    }
    void zeitzone(const QDateTime& wann, int& utcOffsetMinuten, bool& sommerzeit) override
    {
        m_haupt.zeitzone(wann, utcOffsetMinuten, sommerzeit);
    }
    QString uhrzeitText(const QTime& zeit) override { return m_haupt.uhrzeitText(zeit); }

private:
    AuswertungHost& m_haupt;
    QListWidget& m_liste;
    QPlainTextEdit& m_text;
};

} // namespace

const QString Pruefliste::kKeineFehler = QStringLiteral("Die Vetlonliste enthält keine formalen Fehler.");

// Reads the target from the last "(" in the entry. The block is the text up to the next ";", and
// the line is the number between that ";" and the next ")". Example: "... (Termine; 12)" gives
// "Termine" and 12. It returns false when a mark is missing or the number does not parse; in that
// case zeile may already have been overwritten.
bool prueflistenziel(const QString& eintrag, QString& block, int& zeile)
{
    const int auf = eintrag.lastIndexOf(u'(');
    if (auf < 0)
        return false;
    const int semikolon = eintrag.indexOf(u';', auf + 1);
    if (semikolon < 0)
        return false;
    const int zu = eintrag.indexOf(u')', semikolon + 1);
    if (zu < 0)
        return false;
    bool ok = false;
    zeile = eintrag.mid(semikolon + 1, zu - semikolon - 1).trimmed().toInt(&ok);
    if (!ok)
        return false;
    block = eintrag.mid(auf + 1, semikolon - auf - 1);
    return true;
}

Pruefliste::Pruefliste(TC_FORM_Editor& editor) : QObject(&editor), m_editor(editor)
{
    setObjectName(QStringLiteral("Pruefliste"));
    QListWidget* liste = m_editor.C_LSBX_Fehler;
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    C_MItem_AufFehlerUeberpruefen = new QAction(QStringLiteral("&Auf Fehler überprüfen (Prüfliste)"), &editor);
    C_MItem_AufFehlerUeberpruefen->setObjectName(QStringLiteral("C_MItem_AufFehlerUeberpruefen"));
    C_MItem_AufFehlerUeberpruefen->setShortcut(QKeySequence(Qt::Key_F2));
    connect(C_MItem_AufFehlerUeberpruefen, &QAction::triggered, this, [this] { C_MItem_AufFehlerUeberpruefenClick(); });

    C_PopupMenu_Pruefliste = new QMenu(liste);
    C_PopupMenu_Pruefliste->setObjectName(QStringLiteral("C_PopupMenu_Pruefliste"));
    C_MItem_FehlerAnzeigen = C_PopupMenu_Pruefliste->addAction(QStringLiteral("&Fehler im Editor anzeigen"));
    C_MItem_FehlerAnzeigen->setObjectName(QStringLiteral("C_MItem_FehlerAnzeigen"));
    C_MItem_FehlerAendern =
        C_PopupMenu_Pruefliste->addAction(QStringLiteral("F&ehler im Editor anzeigen und zum Ändern öffnen"));
    C_MItem_FehlerAendern->setObjectName(QStringLiteral("C_MItem_FehlerAendern"));
    C_MItem_PrueflisteVerlassen = C_PopupMenu_Pruefliste->addAction(
        QStringLiteral("&Prüfliste verlassen und zum Dateianfang der Vetlondatei springen"));
    C_MItem_PrueflisteVerlassen->setObjectName(QStringLiteral("C_MItem_PrueflisteVerlassen"));
    // The sender decides what the jump does. This action only jumps, while nullptr means jump and
    // open the line for change.
    connect(C_MItem_FehlerAnzeigen, &QAction::triggered, this, [this] { C_LSBX_FehlerDblClick(C_MItem_FehlerAnzeigen); });
    connect(C_MItem_FehlerAendern, &QAction::triggered, this, [this] { C_LSBX_FehlerDblClick(nullptr); });
    // Leaving the list restores the copy tooltip, selects the first tab without marking a block,
    // and gives the focus back to the text.
    connect(C_MItem_PrueflisteVerlassen, &QAction::triggered, this, [this] {
        m_editor.C_TBu_kopieren->setToolTip(QStringLiteral("Den markierten Text kopieren."));
        m_editor.C_TC_Vetlonblock->setCurrentIndex(0);
        m_editor.C_RE_Vetlon->setFocus();
    });

    // The list itself as sender means jump only, with no change dialog.
    connect(liste, &QListWidget::itemDoubleClicked, this, [this] { C_LSBX_FehlerDblClick(m_editor.C_LSBX_Fehler); });
    // Mouse events reach the viewport, not the list, so the filter sits there.
    liste->viewport()->installEventFilter(this);
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(liste, &QListWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QListWidgetItem* i = m_editor.C_LSBX_Fehler->currentItem();
        // The jump items follow the same test as C_LSBX_FehlerDblClick: a selected entry that
        // contains "(".
        const bool an = i && i->isSelected() && i->text().contains(u'(');
        C_MItem_FehlerAnzeigen->setEnabled(an);
        C_MItem_FehlerAendern->setEnabled(an);
        C_PopupMenu_Pruefliste->popup(m_editor.C_LSBX_Fehler->viewport()->mapToGlobal(p));
    });

    C_MItem_SchriftPruefliste = new QAction(QStringLiteral("Schrift &Prüfliste..."), &editor);
    C_MItem_SchriftPruefliste->setObjectName(QStringLiteral("C_MItem_SchriftPruefliste"));
    C_MItem_Hintergrund_persoenlichPruefliste = new QAction(QStringLiteral("&Persönliche Farbe..."), &editor);
    C_MItem_Hintergrund_persoenlichPruefliste->setObjectName(QStringLiteral("C_MItem_Hintergrund_persoenlichPruefliste"));
    C_MItem_Hintergrund_WindowsPruefliste = new QAction(QStringLiteral("&Windows Standardfarbe"), &editor);
    C_MItem_Hintergrund_WindowsPruefliste->setObjectName(QStringLiteral("C_MItem_Hintergrund_WindowsPruefliste"));
    for (QAction* a : {C_MItem_Hintergrund_persoenlichPruefliste, C_MItem_Hintergrund_WindowsPruefliste})
        a->setCheckable(true);
    C_MItem_Hintergrund_persoenlichPruefliste->setChecked(true);
    connect(C_MItem_SchriftPruefliste, &QAction::triggered, this, [this] { C_MItem_SchriftPrueflisteClick(); });
    // The items' marks follow the commands, not the click that toggled them.
    connect(C_MItem_Hintergrund_persoenlichPruefliste, &QAction::triggered, this, [this](bool an) {
        C_MItem_Hintergrund_persoenlichPruefliste->setChecked(!an);
        C_MItem_Hintergrund_persoenlichPrueflisteClick();
    });
    connect(C_MItem_Hintergrund_WindowsPruefliste, &QAction::triggered, this, [this](bool an) {
        C_MItem_Hintergrund_WindowsPruefliste->setChecked(!an);
        C_MItem_Hintergrund_WindowsPrueflisteClick();
    });
    // farbePruefliste reads the stored value, or m_farbe when there is no settings store.
    hintergrundSetzen(farbePruefliste());

}

int Pruefliste::farbePruefliste() const
{
    const Einstellungsspeicher* s = m_editor.einstellungen();
    return s ? s->werte.V_IN_FarbePruefliste : m_farbe;
}

void Pruefliste::hintergrundSetzen(int farbe)
{
    QPalette p = m_editor.C_LSBX_Fehler->palette();
    // farbeAufloesen turns the stored colour number into a QColor.
    p.setColor(QPalette::Base, farbeAufloesen(farbe));
    m_editor.C_LSBX_Fehler->setPalette(p);
}

// A shown list is hidden and shown again so it takes the change at once; a hidden one stays
// hidden, the text stays in front.
void Pruefliste::neuZeigen()
{
    if (!zeigt())
        return;
    m_editor.C_LSBX_Fehler->hide();
    m_editor.C_LSBX_Fehler->show();
}

void Pruefliste::speichern(const QString& abschnitt)
{
    // The list widget is handed over only for the "Prüfliste" section, whose font and colour it
    // carries.
    if (Einstellungsspeicher* s = m_editor.einstellungen())
        s->P_WriteIni(nullptr, abschnitt == QStringLiteral("Prüfliste") ? m_editor.C_LSBX_Fehler : nullptr, abschnitt);
}

void Pruefliste::C_MItem_SchriftPrueflisteClick()
{
    const std::optional<Schriftwerte> w =
        schriftdialog(&m_editor, schriftAus(m_editor.C_LSBX_Fehler), QStringLiteral("Schriftart Prüfliste"));
    // A cancelled dialog changes nothing and writes nothing.
    if (!w)
        return;
    schriftAnwenden(m_editor.C_LSBX_Fehler, *w);
    neuZeigen();
    speichern(QStringLiteral("Prüfliste"));
}

void Pruefliste::C_MItem_Hintergrund_persoenlichPrueflisteClick()
{
    const QColor c =
        QColorDialog::getColor(farbeAufloesen(farbePruefliste()), &m_editor, QStringLiteral("Hintergrundfarbe Prüfliste"));
    // Cancelling the colour dialog yields an invalid colour, and nothing changes.
    if (!c.isValid())
        return;
    const std::optional<int> farbe = farbwertAus(c);
    if (Einstellungsspeicher* s = m_editor.einstellungen()) {
        s->werte.V_IN_FarbePruefliste = *farbe;
        // The first user colour entry is added or overwritten with a fixed value.
        if (s->werte.benutzerfarben.isEmpty())
            s->werte.benutzerfarben << QStringLiteral("ColorA=B0FFFF");
        else
            s->werte.benutzerfarben[0] = QStringLiteral("ColorA=B0FFFF");
    }
    m_farbe = *farbe;
    hintergrundSetzen(*farbe);
    neuZeigen();
    C_MItem_Hintergrund_persoenlichPruefliste->setChecked(true);
    C_MItem_Hintergrund_WindowsPruefliste->setChecked(false);
    speichern(QStringLiteral("Farbdialog"));
    speichern(QStringLiteral("Prüfliste"));
}

void Pruefliste::C_MItem_Hintergrund_WindowsPrueflisteClick()
{
    // The mark before the toggle decides the direction. Switching on uses kSystemfarbeFenster;
    // switching off goes back to the stored personal colour.
    const bool vorher = C_MItem_Hintergrund_WindowsPruefliste->isChecked();
    C_MItem_Hintergrund_persoenlichPruefliste->setChecked(vorher);
    C_MItem_Hintergrund_WindowsPruefliste->setChecked(!vorher);
    hintergrundSetzen(!vorher ? kSystemfarbeFenster : farbePruefliste());
    neuZeigen();
    speichern(QStringLiteral("Prüfliste"));
}

void Pruefliste::textbefehleZurueck()
{
    m_editor.textbefehle(true);
    C_MItem_AufFehlerUeberpruefen->setEnabled(true);
    // Find-next comes back only when a search term exists.
    if (m_editor.suche)
        m_editor.suche->C_MItem_NaechstesSuchen->setEnabled(m_editor.suche->V_BL_Suchbegriff);
}

// Visibility is relative to the editor, so this stays true while the editor window itself is
// hidden, as long as the list is not.
bool Pruefliste::zeigt() const { return m_editor.C_LSBX_Fehler->isVisibleTo(&m_editor); }

bool Pruefliste::eventFilter(QObject* obj, QEvent* e)
{
    // The type comes first: the filter also sees events while the editor is being destroyed.
    if (e->type() == QEvent::MouseButtonRelease && obj == m_editor.C_LSBX_Fehler->viewport()) {
        auto* m = static_cast<QMouseEvent*>(e);
        // Ctrl+left release on an item selects it and runs the jump with nullptr, which opens the
        // line for change; the event is consumed. A release on empty space falls through.
        if (m->button() == Qt::LeftButton && (m->modifiers() & Qt::ControlModifier)) {
            QListWidgetItem* i = m_editor.C_LSBX_Fehler->itemAt(m->position().toPoint());
            if (i) {
                m_editor.C_LSBX_Fehler->setCurrentItem(i);
                C_LSBX_FehlerDblClick(nullptr);
                return true;
            }
        } else if (m->button() == Qt::LeftButton && (m->modifiers() & Qt::AltModifier)) {
            // Alt+click opens the web address of the item under the mouse.
            if (QListWidgetItem* i = m_editor.C_LSBX_Fehler->itemAt(m->position().toPoint()))
                m_editor.C_LSBX_Fehler->setCurrentItem(i);
            // An Alt+click is always consumed, even with no item under the mouse; in that case the
            // current item stays as it was.
            m_editor.C_MItem_URLClick(m_editor.C_LSBX_Fehler);
            return true;
        }
    }
    return QObject::eventFilter(obj, e);
}

void Pruefliste::befehleFuerListe()
{
    TC_FORM_Editor& e = m_editor;
    // Every text-changing command is off while the list is shown; copy stays on, and its tooltip
    // now refers to the list.
    for (QAction* a : {e.C_MItem_Einfuegen, e.C_TBu_einfuegen, e.C_TBu_rueckgaengig, e.C_TBu_ausschneiden,
                       e.C_MItem_AllesMarkieren, e.C_MItem_GeheZu, e.C_MItem_VetlonLoeschen, e.C_TBu_loeschen,
                       e.C_MItem_Leerzeile, e.C_TBu_leerzeile, e.C_MItem_VetlonAendern, e.C_TBu_aendern,
                       e.C_MItem_VetlonKopieren, e.C_TBu_VetlonKopieren, e.C_MItem_VetlonVerschieben,
                       e.C_TBu_verschieben, C_MItem_AufFehlerUeberpruefen})
        a->setEnabled(false);
    e.textbefehle(false);
    if (auto* a = e.findChild<QAction*>(QStringLiteral("C_MItem_NaechstesSuchen")))
        a->setEnabled(false);
    for (QPushButton* b : {e.C_PSBT_neu, e.C_PSBT_loeschen, e.C_PSBT_leerzeile, e.C_PSBT_aendern})
        b->setEnabled(false);
    e.C_TBu_kopieren->setEnabled(true);
    e.C_TBu_kopieren->setToolTip(QStringLiteral("Den Inhalt der Prüfliste kopieren."));
}

// Brings the editor's text to the given lines with as few changes as possible, so the
// undo history holds one step and the caret stays where it was.
void Pruefliste::textAngleichen(const QStringList& zeilen)
{
    const QStringList alt = m_editor.zeilen();
    // Identical lines mean no edit at all, so no empty undo step is recorded.
    if (alt == zeilen)
        return;
    QTextCursor c(m_editor.C_RE_Vetlon->document());
    // The whole replacement becomes one undo step.
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.insertText(inEditortext(zeilen.join(u'\n')));
    c.endEditBlock();
}

void Pruefliste::C_MItem_AufFehlerUeberpruefenClick()
{
    TC_FORM_Editor& e = m_editor;
    // A run while the list is shown, or with no file loaded, does nothing.
    if (zeigt() || !e.V_BL_EditorDateiGeladen)
        return;
    if (e.suche)
        for (QDialog* d : {static_cast<QDialog*>(e.suche->C_FindDialog_Editor), static_cast<QDialog*>(e.suche->C_ReplaceDialog_Editor)})
            if (d->isVisible())
                d->close();
    befehleFuerListe();
    e.C_SBAR_Editor->showMessage(QStringLiteral(
        "Doppeklick zeigt Fehler im Editor an, Strg+Klick öffnet zusätzlich den fehlerhaften Vetlon direkt zum Ändern."));
    e.C_SBAR_Editor->setToolTip(QString());
    {
        // Selecting the last tab without currentChanged keeps the handler in prueflisteVerbinden
        // from handing the text commands back.
        const QSignalBlocker still(e.C_TC_Vetlonblock);
        e.C_TC_Vetlonblock->setCurrentIndex(e.C_TC_Vetlonblock->count() - 1);
    }
    QListWidget* liste = e.C_LSBX_Fehler;
    // Updates are off while the list is filled, and back on once it is shown.
    liste->setUpdatesEnabled(false);
    liste->clear();

    // The check runs on an engine of its own: the main engine's lines and run state stay as
    // the display shows them, and its host never sees the check list or the editor mirror.
    Auswertung& haupt = e.engine();
    PrueflaufHost host(haupt.host(), *liste, *e.C_RE_Vetlon);
    Auswertung pruefung(host, haupt.uhr(), haupt.schreiber());
    pruefung.optionen = haupt.optionen;
    // A zero evaluation date falls back to the main engine's today.
    pruefung.V_IN_Auswertungsdatum = haupt.V_IN_Auswertungsdatum ? haupt.V_IN_Auswertungsdatum : haupt.heute();
    pruefung.V_ST_Speicherpfad = haupt.V_ST_Speicherpfad;
    pruefung.programmordner = haupt.programmordner;
    pruefung.V_BL_portabel = haupt.V_BL_portabel;
    pruefung.V_ST_Version = haupt.V_ST_Version;
    pruefung.V_ST_Versionsjahr = haupt.V_ST_Versionsjahr;
    pruefung.V_BL_DateiGeladen = true;

    QStringList zeilen = e.zeilen();
    e.C_RE_Vetlon->setUpdatesEnabled(false);
    // textAngleichen then brings the editor's text to zeilen; when they are equal it leaves the
    // text and undo history alone.
    pruefung.P_alteVBloecke(zeilen);
    textAngleichen(zeilen);
    e.C_RE_Vetlon->setUpdatesEnabled(true);

    pruefung.V_SL_Vetlondatei = zeilen;
    // The check mode is set only for the duration of P_Auswertung.
    pruefung.V_BL_Pruefmodus = true;
    pruefung.P_Auswertung();
    pruefung.V_BL_Pruefmodus = false;

    // The "no errors" entry has no "(", so the jump and its menu items ignore it.
    if (liste->count() == 0)
        liste->addItem(kKeineFehler);
    e.C_RE_Vetlon->hide();
    liste->show();
    liste->setUpdatesEnabled(true);
}

void Pruefliste::C_LSBX_FehlerDblClick(QObject* Sender)
{
    TC_FORM_Editor& e = m_editor;
    QListWidgetItem* item = e.C_LSBX_Fehler->currentItem();
    // Entries without "(", such as kKeineFehler, are no jump targets.
    if (!item || !item->text().contains(u'('))
        return;
    QString block;
    int zeile = 0;
    if (!prueflistenziel(item->text(), block, zeile))
        return;
    e.C_TBu_kopieren->setToolTip(QStringLiteral("Den markierten Text kopieren."));
    e.C_RE_Vetlon->setUpdatesEnabled(false);
    e.P_EditorZeigen(false);
    textbefehleZurueck();

    // The tab is found by the block name's first three characters against tabs 1 to kDateibloecke,
    // with a leading '&' stripped; the first match wins. Example: "Termine" matches a caption
    // "&Termine" via "Ter".
    const QString anfang = block.left(3);
    int reiter = 0;
    for (int t = 1; t <= kDateibloecke && t < e.C_TC_Vetlonblock->count(); ++t) {
        QString titel = e.C_TC_Vetlonblock->tabText(t);
        if (titel.startsWith(u'&'))
            titel.remove(0, 1);
        if (!anfang.isEmpty() && titel.startsWith(anfang)) {
            reiter = t;
            break;
        }
    }
    if (reiter > 0) {
        // setCurrentIndex ignores the tab already current, so the change handler is called
        // directly to still run the block jump.
        if (e.C_TC_Vetlonblock->currentIndex() == reiter)
            e.C_TC_VetlonblockChange(&e);
        else
            e.C_TC_Vetlonblock->setCurrentIndex(reiter);  // runs the block jump
    } else {
        // With no matching tab, tab 0 is selected without signals, so no block jump runs.
        const QSignalBlocker still(e.C_TC_Vetlonblock);
        e.C_TC_Vetlonblock->setCurrentIndex(0);
    }

    QTextDocument* d = e.C_RE_Vetlon->document();
    const int z = std::clamp(zeile, 1, d->blockCount()) - 1;
    QTextCursor c(d);
    c.setPosition(d->findBlockByNumber(z).position());
    e.C_RE_Vetlon->setTextCursor(c);
    e.C_RE_Vetlon->ensureCursorVisible();
    e.P_CursorPos(true);
    e.C_RE_Vetlon->setUpdatesEnabled(true);
    // The focus is set only when the editor is on screen.
    if (e.isVisible())
        e.C_RE_Vetlon->setFocus();

    // Ctrl+click passes nullptr and the change menu item passes C_MItem_FehlerAendern; both open
    // the change dialog, but only if its button is enabled.
    if ((!Sender || Sender == C_MItem_FehlerAendern) && e.C_PSBT_aendern->isEnabled())
        e.C_PSBT_aendernClick(nullptr);
}

} // namespace vetlon

namespace vetlon {

void TC_FORM_Editor::prueflisteVerbinden()
{
    suche = new Editorsuche(*this);
    pruefliste = new Pruefliste(*this);
    // Leaving the list by a block tab gives the text's commands back.
    connect(C_TC_Vetlonblock, &Mehrzeilenreiter::currentChanged, pruefliste, [this](int t) {
        // The last tab is the list's own, which the check run selects under a signal blocker. Any
        // other tab, while the check command is disabled as befehleFuerListe leaves it, restores
        // the text commands.
        if (t == C_TC_Vetlonblock->count() - 1)
            return;
        if (!pruefliste->C_MItem_AufFehlerUeberpruefen->isEnabled())
            pruefliste->textbefehleZurueck();
    });
}

} // namespace vetlon
