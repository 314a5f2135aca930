// The editor window: its controls, menus and tool bar, creation and closing.
#include "editing/editor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "dialogs/dateiwahl.h"
#include "dialogs/dialograhmen.h"
#include "editing/editoreigner.h"
#include "editing/trennzeichen.h"
#include "platform/gui/schriften.h"
#include "platform/gui/zwischenablage.h"
#include "settings/einstellungen.h"

namespace vetlon {

// Built once: "&Dateianfang", then one tab per entry of kBlockarten in its order, then
// "&Prüfliste". A block's tab index is therefore its number plus one, as reiterVonBlock computes.
const QStringList TC_FORM_Editor::kReiter = [] {
    QStringList reiter{QStringLiteral("&Dateianfang")};
    for (const Blockart& b : kBlockarten)
        reiter << QString::fromUtf16(b.reiter);
    reiter << QStringLiteral("&Prüfliste");
    return reiter;
}();

namespace {


} // namespace

// Creates the widgets, then wires the commands. The restore command's state is copied before the
// remaining groups are connected and the menus ordered. The text's guard is set last.
TC_FORM_Editor::TC_FORM_Editor(Auswertung& engine, Meldungen& meldungen, Einstellungsspeicher* einstellungen,
                               QWidget* owner, Editoreigner* eigner)
    : QMainWindow(owner, Qt::Window), m_engine(engine), m_meldungen(meldungen), m_einstellungen(einstellungen),
      m_eigner(eigner), m_ablage(new Zwischenablage(editortextAus, this))
{
    setObjectName(QStringLiteral("C_FORM_Editor"));
    setWindowTitle(QStringLiteral("Vetloneditor"));
    setAttribute(Qt::WA_DeleteOnClose, false);  // the owner decides; close() only hides
    oberflaecheAnlegen();
    befehleVerbinden();

    // A new editor takes the opener's state of the restore command.
    if (m_eigner)
        C_MItem_Sicherungsdateiladen->setEnabled(m_eigner->sicherungLadbar());
    vetlonbefehleVerbinden();
    wartungVerbinden();
    prueflisteVerbinden();
    kalenderVerbinden();
    fensterVerbinden();
    menuesOrdnen();
    m_text->setSchutz(this);  // only now are the commands there that the guard sets
}

// Clears the settings store's pointer to this editor so it does not point to a destroyed window.
TC_FORM_Editor::~TC_FORM_Editor()
{
    m_text->setSchutz(nullptr);  // the text outlives this part of the window
    if (m_einstellungen && m_einstellungen->editor == this)
        m_einstellungen->editor = nullptr;
}

// The action belongs to this window. An empty key sequence leaves it without a shortcut. A null
// menu creates it unplaced, so the caller can put it into a tool bar or popup.
QAction* TC_FORM_Editor::aktion(QMenu* menue, const char* name, const QString& text, const QKeySequence& taste)
{
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(name));
    if (!taste.isEmpty())
        a->setShortcut(taste);
    if (menue)
        menue->addAction(a);
    return a;
}

// Menus and tool bar are created before the client area. The popups come after the text and the
// buttons they act on.
void TC_FORM_Editor::oberflaecheAnlegen()
{
    setFont(QFont(QStringLiteral("MS Sans Serif")));
    menuesAnlegen();
    symbolleisteAnlegen();

    // The client area is laid out by FormResize: picture bar, block tabs with the text or the
    // check list, the calendar at the right, the status bar and the push-button bar at the bottom.
    m_flaeche = new QWidget(this);
    m_flaeche->setObjectName(QStringLiteral("C_Flaeche"));
    setCentralWidget(m_flaeche);

    C_Bild_Bildleiste = new QLabel(m_flaeche);
    C_Bild_Bildleiste->setObjectName(QStringLiteral("C_Bild_Bildleiste"));
    C_Bild_Bildleiste->setScaledContents(true);
    C_Bild_Bildleiste->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    C_Bild_Bildleiste->setMinimumSize(0, 0);
    C_Bild_Bildleiste->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    m_reiterflaeche = new QWidget(m_flaeche);
    m_reiterflaeche->setObjectName(QStringLiteral("C_Reiterflaeche"));
    auto* senkrecht = new QVBoxLayout(m_reiterflaeche);
    senkrecht->setContentsMargins(0, 0, 0, 0);
    senkrecht->setSpacing(0);
    // The tab order follows kReiter, so tab indexes match kReiterDateianfang, reiterVonBlock and
    // kReiterPruefliste.
    C_TC_Vetlonblock = new Mehrzeilenreiter(m_reiterflaeche);
    C_TC_Vetlonblock->setObjectName(QStringLiteral("C_TC_Vetlonblock"));
    for (const QString& r : kReiter)
        C_TC_Vetlonblock->addTab(r);
    senkrecht->addWidget(C_TC_Vetlonblock);

    // m_text and C_RE_Vetlon are the same object: one typed as Vetlontext for the guard, the other
    // as the plain text edit the commands use.
    m_text = new Vetlontext(m_reiterflaeche);
    C_RE_Vetlon = m_text;
    C_RE_Vetlon->setObjectName(QStringLiteral("C_RE_Vetlon"));
    C_RE_Vetlon->setLineWrapMode(QPlainTextEdit::NoWrap);
    C_RE_Vetlon->setWordWrapMode(QTextOption::NoWrap);
    C_RE_Vetlon->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    C_RE_Vetlon->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPixelSize(13);
    schrift.setBold(true);
    C_RE_Vetlon->setFont(schrift);
    zeichenschriftVerwenden(C_RE_Vetlon);
    // The tab rows keep their height at every window size; the text and the check list below
    // them take what is left, down to nothing.
    C_RE_Vetlon->setSizePolicy(C_RE_Vetlon->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    senkrecht->addWidget(C_RE_Vetlon, 1);
    // The check list shares the tab area with the text at the same stretch and starts hidden; only
    // one of the two is meant to be visible at a time.
    C_LSBX_Fehler = new QListWidget(m_reiterflaeche);
    C_LSBX_Fehler->setObjectName(QStringLiteral("C_LSBX_Fehler"));
    zeichenschriftVerwenden(C_LSBX_Fehler);
    C_LSBX_Fehler->setSizePolicy(C_LSBX_Fehler->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    C_LSBX_Fehler->hide();
    senkrecht->addWidget(C_LSBX_Fehler, 1);
    kalenderAnlegen(m_flaeche);

    C_SBAR_Editor = new QStatusBar(m_flaeche);
    C_SBAR_Editor->setObjectName(QStringLiteral("C_SBAR_Editor"));
    C_SBAR_Editor->setSizeGripEnabled(false);
    C_SBAR_Editor->setToolTip(QStringLiteral("Zeigt die aktuelle Cursorposition"));

    C_GRBX_PSBT = new QGroupBox(m_flaeche);
    C_GRBX_PSBT->setObjectName(QStringLiteral("C_GRBX_PSBT"));
    auto pknopf = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, C_GRBX_PSBT);
        b->setObjectName(QLatin1String(name));
        // The menu items carry Alt+1 to Alt+4; a second owner of the key would silence both.
        b->setShortcut(QKeySequence());
        return b;
    };
    C_PSBT_neu = pknopf("C_PSBT_neu", QStringLiteral("neuer Vetlon... &1"));
    C_PSBT_aendern = pknopf("C_PSBT_aendern", QStringLiteral("Vetlon ändern... &2"));
    C_PSBT_loeschen = pknopf("C_PSBT_loeschen", QStringLiteral("Zeile(n) löschen  &3"));
    C_PSBT_leerzeile = pknopf("C_PSBT_leerzeile", QStringLiteral("Leerzeile einfügen &4"));

    popupsAnlegen();
    C_RE_Vetlon->setContextMenuPolicy(Qt::CustomContextMenu);

    // The window's design: nothing to save, nothing to undo yet.
    speicherbefehle(false);
    rueckgaengigbefehle(false);
    // The menu bar's height is added, so the area below it gets the same height whatever the menu
    // bar needs.
    resize(617, 763 + menuBar()->sizeHint().height());
}

void TC_FORM_Editor::befehleVerbinden()
{
    // Every text change marks the frame-line record stale. The change handler is skipped while
    // m_aenderungAus detaches it.
    connect(C_RE_Vetlon, &QPlainTextEdit::textChanged, this, [this] {
        m_rahmenVeraltet = true;
        if (!m_aenderungAus)
            C_RE_VetlonChange();
    });
    // Keeps one range covering all positions changed since m_geaendertVon was last negative.
    // Example: an insert of 3 at 5 gives [5,8]. A later removal of 1 at 2 shifts the end to 7 and
    // moves the start to 2, giving [2,7].
    connect(C_RE_Vetlon->document(), &QTextDocument::contentsChange, this, [this](int pos, int weg, int neu) {
        if (m_geaendertVon < 0) {
            m_geaendertVon = pos;
            m_geaendertBis = pos + neu;
            return;
        }
        // A change at or before the range's end moves the end by its net length, but never before
        // the change's own position.
        if (pos <= m_geaendertBis)
            m_geaendertBis = std::max(pos, m_geaendertBis + neu - weg);
        m_geaendertVon = std::min(m_geaendertVon, pos);
        m_geaendertBis = std::max(m_geaendertBis, pos + neu);
    });
    // The caret position is updated first, so the Bearbeiten states and the popup's states
    // describe the line under the click.
    connect(C_RE_Vetlon, &QPlainTextEdit::customContextMenuRequested, this, [this](const QPoint& p) {
        P_CursorPos(true);
        C_MItem_BearbeitenClick();
        popupZustaende();
        C_PopupMenu_Editor->popup(C_RE_Vetlon->mapToGlobal(p));
    });
    // The Bearbeiten items are brought up to date each time that menu opens, not only on text
    // changes.
    connect(C_MItem_Bearbeiten, &QMenu::aboutToShow, this, [this] { C_MItem_BearbeitenClick(); });
    // The window's eventFilter sees the text's keys and input, the viewport's mouse events and the
    // tab bar's events.
    C_RE_Vetlon->installEventFilter(this);
    C_RE_Vetlon->viewport()->installEventFilter(this);  // the mouse acts on the viewport
    C_TC_Vetlonblock->installEventFilter(this);
    // "Einfügen" follows what the clipboard offers as it changes; its text is read only to paste.
    connect(m_ablage, &Zwischenablage::geaendert, this, &TC_FORM_Editor::einfuegezustand);
    // Tab changes the caret makes with m_reiterIntern set do not run the tab handler, so they do
    // not move the caret back.
    connect(C_TC_Vetlonblock, &Mehrzeilenreiter::currentChanged, this, [this] {
        if (!m_reiterIntern)
            C_TC_VetlonblockChange(this);
    });

    // Connects an action to a handler without arguments; a menu item and its tool button share one
    // handler.
    auto an = [this](QAction* a, void (TC_FORM_Editor::*f)()) { connect(a, &QAction::triggered, this, f); };
    an(C_MItem_speichern, &TC_FORM_Editor::C_MItem_speichernClick);
    an(C_TBu_speichern, &TC_FORM_Editor::C_MItem_speichernClick);
    an(C_MItem_letzte_Version_laden, &TC_FORM_Editor::C_MItem_letzte_Version_ladenClick);
    an(C_TBu_laden, &TC_FORM_Editor::C_MItem_letzte_Version_ladenClick);
    an(C_MItem_Neu_erstellen, &TC_FORM_Editor::C_MItem_Neu_erstellenClick);
    an(C_MItem_SicherungErstellen, &TC_FORM_Editor::C_MItem_SicherungErstellenClick);
    an(C_MItem_Sicherungsdateiladen, &TC_FORM_Editor::C_MItem_SicherungsdateiladenClick);
    an(C_MItem_SicherungWiederherstellen, &TC_FORM_Editor::C_MItem_SicherungWiederherstellenClick);
    an(C_MItem_Ende, &TC_FORM_Editor::C_MItem_EndeClick);
    an(C_MItem_Rueckgaengig, &TC_FORM_Editor::C_MItem_RueckgaengigClick);
    an(C_TBu_rueckgaengig, &TC_FORM_Editor::C_MItem_RueckgaengigClick);
    an(C_MItem_Ausschneiden, &TC_FORM_Editor::C_MItem_AusschneidenClick);
    an(C_TBu_ausschneiden, &TC_FORM_Editor::C_MItem_AusschneidenClick);
    an(C_MItem_Kopieren, &TC_FORM_Editor::C_MItem_KopierenClick);
    an(C_TBu_kopieren, &TC_FORM_Editor::C_MItem_KopierenClick);
    an(C_MItem_Einfuegen, &TC_FORM_Editor::C_MItem_EinfuegenClick);
    an(C_TBu_einfuegen, &TC_FORM_Editor::C_MItem_EinfuegenClick);
    an(C_MItem_Vetlonblockzeilenschutz, &TC_FORM_Editor::C_MItem_VetlonblockzeilenschutzClick);
    an(C_MItem_Cursor, &TC_FORM_Editor::C_MItem_CursorClick);
    // Moves without a pressed button then reach the tab bar's filter, which shows the hint of the
    // tab under the mouse.
    C_TC_Vetlonblock->setMouseTracking(true);
    connect(C_MItem_AllesMarkieren, &QAction::triggered, C_RE_Vetlon, &QPlainTextEdit::selectAll);
    // The triggering action is passed as Sender, so the handler can tell the menu item from the
    // tool button.
    for (QAction* a : {C_MItem_GeheZu, C_TBu_GeheZu})
        connect(a, &QAction::triggered, this, [this, a] { C_MItem_GeheZuClick(a); });
    auto leer = [this](QObject* s) {
        // Ctrl held: the entry dialog opens on the new line.
        C_PSBT_leerzeileClick((QApplication::keyboardModifiers() & Qt::ControlModifier) ? nullptr : s);
    };
    connect(C_MItem_Leerzeile, &QAction::triggered, this, [this, leer] { leer(C_MItem_Leerzeile); });
    connect(C_TBu_leerzeile, &QAction::triggered, this, [this, leer] { leer(C_TBu_leerzeile); });
    connect(C_PSBT_leerzeile, &QPushButton::clicked, this, [this, leer] { leer(C_PSBT_leerzeile); });
    for (QAction* a : {C_MItem_NeuerVetlon, C_TBu_neu})
        connect(a, &QAction::triggered, this, [this, a] { C_PSBT_neuClick(a); });
}

bool TC_FORM_Editor::sichtbar() const { return isVisible(); }

// An answer of 2 keeps the window open, 6 saves first, and any other answer closes without saving.
void TC_FORM_Editor::closeEvent(QCloseEvent* e)
{
    // The save commands are the document's changed mark.
    if (!geaendert()) {
        e->accept();
        fensterSchliessen();
        return;
    }
    int antwort = 6;  // a hidden editor saves without asking
    if (sichtbar())
        antwort = frage(QStringLiteral("Die Vetlondatei vetlon.dat wurde geändert.\r\rÄnderungen speichern ?"), true);
    if (antwort == 2) {
        e->ignore();
        return;
    }
    // A failed save keeps a shown window open. A hidden editor closes even when its save failed,
    // since nobody could answer.
    if (antwort == 6 && !F_DateiSpeichern() && sichtbar()) {
        e->ignore();
        return;
    }
    e->accept();
    fensterSchliessen();
}

// Only a visible window stores its bounds, so a hidden editor's geometry never replaces the stored
// one.
void TC_FORM_Editor::fensterSchliessen()
{
    // The bounds only: font and colours are written by the commands that change them, so a
    // closing window cannot overwrite what the main window stored meanwhile.
    if (sichtbar() && m_einstellungen)
        m_einstellungen->P_WriteIni(this, nullptr, QStringLiteral("Editor"));
}

// Goes through closeEvent, so a changed text is saved or asked about as there.
void TC_FORM_Editor::C_MItem_EndeClick() { close(); }

// Qt's file dialogs; the filter preselection follows the 1-based index.
bool TC_FORM_Editor::dateiWaehlen(const Dateiauswahl& a, QString& pfad, bool speichern)
{
    QFileDialog d(this, a.titel, startordner(a.ordner));
    d.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filter = a.filter.split(QStringLiteral(";;"));
    d.setNameFilters(filter);
    // An index outside the list leaves Qt's own choice. For example, "a;;b" with index 2 selects
    // "b".
    if (a.filterindex >= 1 && a.filterindex <= filter.size())
        d.selectNameFilter(filter[a.filterindex - 1]);
    if (!a.endung.isEmpty())
        d.setDefaultSuffix(a.endung);
    if (!a.name.isEmpty())
        d.selectFile(a.name);
    // An empty result stands for Cancel, and `pfad` keeps its value.
    const QString gewaehlt = bestaetigteDatei(d);
    if (gewaehlt.isEmpty())
        return false;
    pfad = gewaehlt;
    return true;
}

// Without an opening window there is no countdown to stop, and nothing happens.
void TC_FORM_Editor::countdownStoppen()
{
    if (m_eigner)
        m_eigner->countdownStoppen();
}

} // namespace vetlon
