// The editor window around the text: showing with the stored settings, the layout of the
// client area, the push-button bar and the tool bar, minimising, and the wiring of the
// window's own commands.
#include <QAction>
#include <QCalendarWidget>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include "editing/editor.h"
#include "editing/editorsuche.h"
#include "dialogs/bildleiste.h"
#include "dialogs/dialograhmen.h"
#include "editing/editoreigner.h"
#include "settings/einstellungen.h"

namespace vetlon {

namespace {
// Height the push-button bar gets in FormResize while its menu item is ticked.
constexpr int kSchaltflaechen = 41;
// Least width of the special-days column; editorLayout widens it to the calendar's width when that
// is larger.
constexpr int kFeiertagsbreite = 208;

// Menu items and tool buttons that are on and off with their push button.
class Knopfzwillinge : public QObject {
public:
    // Parented to the push button, so the filter object is deleted along with the button and needs
    // no other owner.
    Knopfzwillinge(QPushButton* knopf, QList<QAction*> zwillinge) : QObject(knopf), m_zwillinge(std::move(zwillinge))
    {
        knopf->installEventFilter(this);
    }
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        // EnabledChange arrives after the button's state has changed, so each twin copies the new
        // state; returning false leaves the event to the button as well.
        if (e->type() == QEvent::EnabledChange)
            for (QAction* a : m_zwillinge)
                a->setEnabled(static_cast<QWidget*>(obj)->isEnabled());
        return false;
    }

private:
    QList<QAction*> m_zwillinge;
};
} // namespace

// Computes every rectangle without touching widgets: picture bar at the top, tabs below it, then
// status bar and push-button bar at the bottom, with an optional calendar column on the right.
// Example: client 600 by 400, no picture bar, bar 41 and status 20 give status at y 339, bar at y
// 359 and tabs 339 high.
EditorLayout editorLayout(QSize client, int bildHoehe, int leisteHoehe, int statusHoehe, bool kalender,
                          QSize kalendergroesse, int jahrHoehe, int knoepfe)
{
    const int B = client.width();
    const int H = client.height();
    EditorLayout l;
    l.bild = QRect(0, 0, B, bildHoehe);
    l.status = QRect(0, H - leisteHoehe - statusHoehe, B, statusHoehe);
    l.leiste = QRect(0, H - leisteHoehe, B, leisteHoehe);
    if (knoepfe > 0) {
        // Buttons share the width with 8-pixel gaps at both edges and between them: 600 wide with
        // 4 buttons gives (600-32-8)/4 = 140, at x 8, 156, 304 and 452, so the last one ends at
        // 592 and leaves 8 pixels.
        const int breite = (B - 8 * knoepfe - 8) / knoepfe;
        for (int i = 0; i < knoepfe; ++i)
            l.knoepfe << QRect(i * (breite + 8) + 8, 10, breite, 25);
    }
    // Clamped at zero when the bars together are taller than the client area.
    const int reiterHoehe = std::max(0, H - statusHoehe - leisteHoehe - bildHoehe);
    if (!kalender) {
        l.reiter = QRect(0, bildHoehe, B, reiterHoehe);
        return l;
    }
    // The column is as wide as the list, or as the calendar where this system's font makes it wider.
    const int spalte = std::max(kFeiertagsbreite, kalendergroesse.width());
    const int links = B - spalte;
    l.reiter = QRect(0, bildHoehe, std::max(0, links), reiterHoehe);
    const int oben = bildHoehe + 2;
    l.kalender = QRect(links + (spalte - kalendergroesse.width()) / 2, oben, kalendergroesse.width(),
                       kalendergroesse.height());
    l.jahr = QRect(links, oben + kalendergroesse.height(), spalte, jahrHoehe);
    // QRect::bottom() is top plus height minus one, so adding one starts the list directly under
    // the year label.
    const int listeOben = l.jahr.bottom() + 1;
    // The list reaches down to the bottom of the tab area, which ends just above the status bar.
    l.feiertage = QRect(links, listeOben, spalte, std::max(0, bildHoehe + reiterHoehe - listeOben));
    return l;
}

// Without a settings object nothing is stored.
void TC_FORM_Editor::einstellungSchreiben(const QString& abschnitt)
{
    if (m_einstellungen)
        m_einstellungen->P_WriteIni(nullptr, nullptr, abschnitt);
}

void TC_FORM_Editor::fensterVerbinden()
{
    // A checkable item ticks itself before triggered(); the handlers do the switching, as
    // the popup twins and calls from other commands need it.
    auto verbinden = [this](QAction* a, void (TC_FORM_Editor::*handler)(QObject*)) {
        // Example: clicking an unticked bar item makes Qt tick it, this line unticks it again, and
        // the handler ticks it, so the result is exactly one change.
        connect(a, &QAction::triggered, this, [this, a, handler] {
            if (a->isCheckable())
                a->setChecked(!a->isChecked());
            (this->*handler)(a);
        });
    };
    using E = TC_FORM_Editor;
    verbinden(C_MItem_Schaltflaechenleiste, &E::C_MItem_SchaltflaechenleisteClick);
    verbinden(C_KMItem_Ausblenden, &E::C_MItem_SchaltflaechenleisteClick);
    verbinden(C_MItem_Symbolleiste, &E::C_MItem_SymbolleisteClick);
    verbinden(C_KMItem_ausblendenSBL, &E::C_MItem_SymbolleisteClick);
    verbinden(C_MItem_Bildleiste, &E::C_MItem_BildleisteClick);
    verbinden(C_MItem_Bild_strecken, &E::C_MItem_Bild_streckenClick);
    verbinden(C_MItem_Bild_auswaehlen, &E::C_MItem_Bild_auswaehlenClick);
    verbinden(C_MItem_Standardbild, &E::C_MItem_StandardbildClick);
    verbinden(C_MItem_Zufallsbild, &E::C_MItem_ZufallsbildClick);
    verbinden(C_MItem_Ordner_Zufallsbild, &E::C_MItem_Ordner_ZufallsbildClick);
    verbinden(C_MItem_Bild_suchen, &E::C_MItem_Bild_suchenClick);
    verbinden(C_MItem_SchriftEditor, &E::C_MItem_SchriftEditorClick);
    verbinden(C_MItem_Hintergrund_persoenlichEditor, &E::C_MItem_Hintergrund_persoenlichEditorClick);
    verbinden(C_MItem_Hintergrund_WindowsEditor, &E::C_MItem_Hintergrund_WindowsEditorClick);
    verbinden(C_TBu_Schrift, &E::C_TBu_SchriftClick);
    verbinden(C_TBu_Hintergrundfarbe, &E::C_TBu_HintergrundfarbeClick);
    verbinden(C_MItem_VetlonWieEditor, &E::C_MItem_VetlonWieEditorClick);
    verbinden(C_MItem_drucken, &E::C_MItem_druckenClick);
    verbinden(C_TBu_drucken, &E::C_MItem_druckenClick);
    verbinden(C_MItem_URL, &E::C_MItem_URLClick);
    verbinden(C_TBu_URL, &E::C_MItem_URLClick);
    verbinden(C_MItem_URLabfrage, &E::C_MItem_URLabfrageClick);
    verbinden(C_MItem_Mindestgroesse, &E::C_MItem_MindestgroesseClick);
    // These three are connected without the reversal because their handler sets the tick itself.
    for (QAction* a : {C_MItem_VetlonblockauswahlStart, C_MItem_Vetlondatum, C_MItem_Vetlonbeschreibung})
        connect(a, &QAction::triggered, this, [this, a] { C_MItem_VetloneingabeMenueClick(a); });
    verbinden(C_MItem_BesondereKalendertage, &E::C_MItem_BesondereKalendertageClick);
    verbinden(C_TBu_BesondereKalendertage, &E::C_MItem_BesondereKalendertageClick);
    verbinden(C_MItem_VetlonHilfe, &E::C_MItem_VetlonHilfeClick);
    verbinden(C_TBu_Hilfe, &E::C_MItem_VetlonHilfeClick);

    // Owned by the push button, so no pointer to it is kept here.
    new Knopfzwillinge(C_PSBT_neu, {C_MItem_NeuerVetlon, C_TBu_neu});
    // Go-to is off wherever its menu item is, as while the check list shows.
    connect(C_MItem_GeheZu, &QAction::changed, C_TBu_GeheZu,
            [this] { C_TBu_GeheZu->setEnabled(C_MItem_GeheZu->isEnabled()); });

    // The check list's tool button and popup item run its command and follow its state.
    if (QAction* p = findChild<QAction*>(QStringLiteral("C_MItem_AufFehlerUeberpruefen"))) {
        // This runs only when an action with that object name exists; otherwise the tool button
        // and the popup item stay unconnected.
        for (QAction* a : {C_TBu_Pruefliste, C_KMItem_AufFehlerUeberpruefen})
            connect(a, &QAction::triggered, p, &QAction::trigger);
        // changed() fires on enabling as well, so the tool button follows the menu item's state.
        connect(p, &QAction::changed, C_TBu_Pruefliste, [this, p] { C_TBu_Pruefliste->setEnabled(p->isEnabled()); });
    }

    // The custom policy makes the widget emit a position in its own coordinates, which mapToGlobal
    // turns into screen coordinates for the popup.
    C_TBa_Editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(C_TBa_Editor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popupSymbolleiste->popup(C_TBa_Editor->mapToGlobal(p)); });
    C_GRBX_PSBT->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(C_GRBX_PSBT, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popupSchaltflaechenleiste->popup(C_GRBX_PSBT->mapToGlobal(p)); });
    C_Bild_Bildleiste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(C_Bild_Bildleiste, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The picture bar's mouse-down handler runs before its popup opens.
        C_Bild_BildleisteMouseDown();
        C_PopupMenu_Bildleiste->popup(C_Bild_Bildleiste->mapToGlobal(p));
    });
}

// ---- showing ------------------------------------------------------------------------------------

void TC_FORM_Editor::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The flag limits FormShow to the first show; later show events leave the settings as they
    // are.
    if (!m_gezeigt) {
        m_gezeigt = true;
        FormShow();
    }
}

void TC_FORM_Editor::FormShow()
{
    if (suche)
        suche->V_BL_Suchbegriff = false;
    // Held on until the text and its settings are loaded and the modified flag is cleared, so
    // loading does not count as an edit.
    m_aenderungAus = true;

    // The owner's value wins; without an owner the item keeps its current tick.
    const bool mindest = m_eigner ? m_eigner->mindestgroesse() : C_MItem_Mindestgroesse->isChecked();
    C_MItem_Mindestgroesse->setChecked(mindest);
    setMinimumSize(mindest ? QSize(470, 470) : QSize(0, 0));

    // Everything this window shows of the settings comes from them, so that closing writes
    // back what was stored and nothing the main window set is lost.
    if (m_einstellungen) {
        m_einstellungen->editor = this;
        kalenderEinstellung(false);
        for (const char* abschnitt : {"ExtrasEditor", "AnzeigeEditor"})
            m_einstellungen->P_ReadIni(nullptr, nullptr, QLatin1String(abschnitt));
        symbolleisteAnwenden();
        bildStreckenAnwenden();
    }
    bildBeimZeigen();
    if (m_einstellungen) {
        m_einstellungen->P_ReadIni(nullptr, C_LSBX_Fehler, QStringLiteral("Prüfliste"));
        m_einstellungen->P_ReadIni(this, C_RE_Vetlon, QStringLiteral("Editor"));
    }
    if (m_eigner)
        C_MItem_URLabfrage->setChecked(m_eigner->urlAbfrage());

    // Reading the Editor section fills the document, so the modified flag is cleared only after
    // it.
    C_RE_Vetlon->document()->setModified(false);
    m_aenderungAus = false;
    // Every first show starts with the text visible and the check list hidden.
    C_LSBX_Fehler->hide();
    C_RE_Vetlon->show();
    // Typing goes into the text from the start, never to the block tabs or a push button.
    C_RE_Vetlon->setFocus(Qt::OtherFocusReason);
    // The window keeps the stored size the user chose; a tool bar wider than that folds its last
    // buttons behind its "»".
    FormResize();
}

// ---- layout -------------------------------------------------------------------------------------

void TC_FORM_Editor::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    FormResize();
}

void TC_FORM_Editor::FormResize()
{
    // Without the client-area widget there is nothing to lay out.
    if (!m_flaeche)
        return;
    // An unticked item gives a height of zero, which both hides the bar and takes its space out of
    // editorLayout.
    const int P = C_MItem_Bildleiste->isChecked() ? kBildleistenHoehe : 0;
    const int B = C_MItem_Schaltflaechenleiste->isChecked() ? kSchaltflaechen : 0;
    C_Bild_Bildleiste->setFixedHeight(P);
    C_Bild_Bildleiste->setVisible(P > 0);
    C_GRBX_PSBT->setFixedHeight(B);
    C_GRBX_PSBT->setVisible(B > 0);

    // The calendar panel is the calendar's business; here it only gets its place.
    auto teil = [this](const char* name) -> QWidget* {
        // setParent hides a widget, so each calendar part gets back the visibility it had before
        // it was moved into the client area.
        QWidget* w = findChild<QWidget*>(QLatin1String(name));
        if (w && w->parentWidget() != m_flaeche) {
            const bool an = !w->isHidden();
            w->setParent(m_flaeche);
            w->setVisible(an);
        }
        return w;
    };
    QWidget* kalender = teil("C_MCal_Kalender");
    QWidget* jahr = teil("C_LB_Feiertagsjahr");
    QWidget* liste = teil("C_LSBX_Feiertage");
    const QAction* kalenderpunkt = findChild<QAction*>(QStringLiteral("C_MItem_Kalender"));
    // The calendar column appears only when the widget and its menu item both exist and the item
    // is ticked.
    const bool mitKalender = kalender && kalenderpunkt && kalenderpunkt->isChecked();

    const QList<QPushButton*> knoepfe{C_PSBT_neu, C_PSBT_aendern, C_PSBT_loeschen, C_PSBT_leerzeile};
    const EditorLayout l = editorLayout(m_flaeche->size(), P, B, C_SBAR_Editor->sizeHint().height(), mitKalender,
                                        kalender ? kalender->sizeHint() : QSize(), jahr ? jahr->sizeHint().height() : 0,
                                        int(knoepfe.size()));
    C_Bild_Bildleiste->setGeometry(l.bild);
    m_reiterflaeche->setGeometry(l.reiter);
    C_SBAR_Editor->setGeometry(l.status);
    C_GRBX_PSBT->setGeometry(l.leiste);
    // editorLayout made one rectangle per button because it was passed knoepfe.size(), so the
    // indices match.
    for (int i = 0; i < knoepfe.size(); ++i)
        knoepfe[i]->setGeometry(l.knoepfe[i]);
    // Without the calendar the parts are only hidden and keep their last geometry.
    for (auto [w, r] : {std::pair{kalender, l.kalender}, std::pair{jahr, l.jahr}, std::pair{liste, l.feiertage}})
        if (w) {
            w->setVisible(mitKalender);
            if (mitKalender)
                w->setGeometry(r);
        }
    update();
    P_EndeAnzeigen();
    P_Caret();
}

// ---- bars ---------------------------------------------------------------------------------------

void TC_FORM_Editor::C_MItem_SchaltflaechenleisteClick(QObject* Sender)
{
    (void)Sender;
    // The handler flips the tick itself; see the reversal in fensterVerbinden. The layout is then
    // redone and the AnzeigeEditor section saved.
    C_MItem_Schaltflaechenleiste->setChecked(!C_MItem_Schaltflaechenleiste->isChecked());
    FormResize();
    einstellungSchreiben(QStringLiteral("AnzeigeEditor"));
}

void TC_FORM_Editor::C_MItem_SymbolleisteClick(QObject* Sender)
{
    (void)Sender;
    C_MItem_Symbolleiste->setChecked(!C_MItem_Symbolleiste->isChecked());
    // The tool bar's visibility is set before the layout, so FormResize works with its new state.
    symbolleisteAnwenden();
    FormResize();
    einstellungSchreiben(QStringLiteral("AnzeigeEditor"));
}

void TC_FORM_Editor::symbolleisteAnwenden() { C_TBa_Editor->setVisible(C_MItem_Symbolleiste->isChecked()); }

// ---- minimising ---------------------------------------------------------------------------------

void TC_FORM_Editor::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // m_minimierend stops the state changes made below from re-entering this handler.
    if (e->type() != QEvent::WindowStateChange || m_minimierend || !(windowState() & Qt::WindowMinimized))
        return;
    // The editor does not go down on its own: the whole program does, as with every dialog.
    QWidget* h = m_eigner ? &m_eigner->programmfenster().hauptfenster() : nullptr;
    // When the main window is already minimised the editor is left minimised with it.
    if (h && h->isMinimized())
        return;
    m_minimierend = true;
    // The editor's own minimise is undone first, and then the whole program is minimised through
    // the main window.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    if (h)
        anwendungMinimieren(*h);
    m_minimierend = false;
}

} // namespace vetlon
