#pragma once
#include <QDate>
#include <QIcon>
#include <QMainWindow>
#include <QRect>
#include <QVector>
#include <QStringList>
#include <functional>
#include <optional>

#include "editing/mehrzeilenreiter.h"
#include "editing/rahmenwache.h"
#include "editing/vetlontext.h"
#include "evaluation/blockarten.h"
#include "platform/dateistand.h"
#include "platform/textdatei.h"

class QAction;
class QCalendarWidget;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolBar;

namespace vetlon {

class Auswertung;
class Einstellungsspeicher;
class Editoreigner;
class Meldungen;
class TC_FORM_VEingabe;
class Zwischenablage;

// ---- the text's block structure (no widgets) -------------------------------------------------

// The kind whose header template the line begins with up to the template's first colon, if any.
std::optional<Dateiblock> kopfzeilenblock(const QString& zeile);
bool istEndezeile(const QString& zeile);
bool istRahmenzeile(const QString& zeile);  // a header or an end line
bool istKopfvorlage(const QString& zeile);  // exactly one of the fifteen header templates
// Whether line number `zeile` with `text` is protected: the file header always, the header and
// end lines of the blocks while their protection is on.
bool istGeschuetzteZeile(int zeile, const QString& text, bool rahmenschutz);

struct Zeilenblock {
    std::optional<Dateiblock> block;   // none: file header or outside every block
    bool geschuetzt = false;    // while the frame lines are protected
    bool bearbeitbar = false;   // an entry line: change, copy and move apply
    bool leerzeileErlaubt = false;
};
// Which block line `zeile` belongs to. Comment lines directly above a header belong to it.
Zeilenblock zeilenblock(const QStringList& zeilen, int zeile, bool rahmenschutz);

// The filter the backup dialogs preselect: 2 ("alle Dateien") when the name does not end in
// ".dat", else 1.
int sicherungsfilterIndex(const QString& pfad);

// Where FormResize puts the parts of the client area below the tool bar (pixels).
struct EditorLayout {
    QRect bild, reiter, kalender, jahr, feiertage, status, leiste;
    QVector<QRect> knoepfe;  // inside the push-button bar
};
// bildHoehe 100 or 0, leisteHoehe 41 or 0; kalender: the calendar panel is shown, with the
// calendar's size and the height of the year label under it.
EditorLayout editorLayout(QSize client, int bildHoehe, int leisteHoehe, int statusHoehe, bool kalender,
                          QSize kalendergroesse, int jahrHoehe, int knoepfe);

// What a file dialog of the editor is asked to show.
struct Dateiauswahl {
    QString titel;
    QString ordner;
    QString name;
    QString filter;       // Qt filter list, entries separated by ";;"
    int filterindex = 1;  // 1-based
    QString endung;       // default suffix of the save dialog
};

// The editor of the appointment file: the whole of vetlon.dat as one plain text. The same
// window serves the user (shown) and the main window's line commands (hidden: it never asks
// and saves a changed text when it closes).
class TC_FORM_Editor : public QMainWindow, private Textschutz {
    Q_OBJECT
public:
    // `eigner`: what the window that opens the editor lends it (none: those commands do nothing).
    TC_FORM_Editor(Auswertung& engine, Meldungen& meldungen, Einstellungsspeicher* einstellungen = nullptr,
                   QWidget* owner = nullptr, Editoreigner* eigner = nullptr);
    ~TC_FORM_Editor() override;

    // The file is loaded and editable.
    bool V_BL_EditorDateiGeladen = false;
    // The line of the go-to without a dialog (1-based).
    int V_IN_GeheZuZeile = 1;
    bool V_BL_Speicherstatus = false;

    // ---- controls -------------------------------------------------------------------------
    QPlainTextEdit* C_RE_Vetlon = nullptr;  // a Vetlontext
    Mehrzeilenreiter* C_TC_Vetlonblock = nullptr;
    QListWidget* C_LSBX_Fehler = nullptr;
    QStatusBar* C_SBAR_Editor = nullptr;
    QToolBar* C_TBa_Editor = nullptr;
    QLabel* C_Bild_Bildleiste = nullptr;
    QGroupBox* C_GRBX_PSBT = nullptr;
    QPushButton *C_PSBT_neu = nullptr, *C_PSBT_aendern = nullptr, *C_PSBT_loeschen = nullptr,
                *C_PSBT_leerzeile = nullptr;

    // menus, in the menu bar's order, and their submenus
    QMenu *C_MItem_Datei = nullptr, *C_MItem_Vetlon = nullptr, *C_MItem_Bearbeiten = nullptr,
          *C_MItem_Ansicht = nullptr, *C_MItem_Suchen = nullptr, *C_MItem_Format = nullptr,
          *C_MItem_Extras = nullptr, *C_MItem_Hilfe = nullptr;
    QMenu *C_MItem_Bildleistenmenue = nullptr, *C_MItem_HintergrundEditor = nullptr,
          *C_MItem_HintergrundPruefliste = nullptr, *C_MItem_VetloneingabeMenue = nullptr;
    QMenu *C_PopupMenu_Editor = nullptr, *C_PopupMenu_Bildleiste = nullptr, *popupSymbolleiste = nullptr,
          *popupSchaltflaechenleiste = nullptr;

    // "Datei"
    QAction *C_MItem_Neu_erstellen = nullptr, *C_MItem_letzte_Version_laden = nullptr, *C_MItem_speichern = nullptr,
        *C_MItem_Sicherungsdateiladen = nullptr, *C_MItem_SicherungErstellen = nullptr,
        *C_MItem_SicherungWiederherstellen = nullptr, *C_MItem_drucken = nullptr, *C_MItem_Ende = nullptr;
    // "Vetlon"
    QAction *C_MItem_NeuerVetlon = nullptr, *C_MItem_VetlonAendern = nullptr, *C_MItem_VetlonLoeschen = nullptr,
        *C_MItem_Leerzeile = nullptr, *C_MItem_VetlonKopieren = nullptr, *C_MItem_VetlonVerschieben = nullptr;
    // "Bearbeiten"
    QAction *C_MItem_Rueckgaengig = nullptr, *C_MItem_Ausschneiden = nullptr, *C_MItem_Kopieren = nullptr,
        *C_MItem_Einfuegen = nullptr, *C_MItem_AllesMarkieren = nullptr;
    // "Ansicht"
    QAction *C_MItem_Schaltflaechenleiste = nullptr, *C_MItem_Symbolleiste = nullptr, *C_MItem_Bildleiste = nullptr,
        *C_MItem_Bild_strecken = nullptr, *C_MItem_Bild_auswaehlen = nullptr, *C_MItem_Standardbild = nullptr,
        *C_MItem_Zufallsbild = nullptr, *C_MItem_Ordner_Zufallsbild = nullptr, *C_MItem_Bild_suchen = nullptr,
        *C_MItem_Cursor = nullptr;
    // "Suchen" (find and replace come with the search)
    QAction* C_MItem_GeheZu = nullptr;
    // "Format" (the check list's items come with the check list)
    QAction *C_MItem_SchriftEditor = nullptr, *C_MItem_Hintergrund_WindowsEditor = nullptr,
        *C_MItem_Hintergrund_persoenlichEditor = nullptr, *C_MItem_VetlonWieEditor = nullptr;
    // "Extras"
    QAction *C_MItem_URL = nullptr, *C_MItem_URLabfrage = nullptr, *C_MItem_BesondereKalendertage = nullptr,
        *C_MItem_Mindestgroesse = nullptr, *C_MItem_Vetlonblockzeilenschutz = nullptr,
        *C_MItem_VetlonblockauswahlStart = nullptr, *C_MItem_Vetlondatum = nullptr,
        *C_MItem_Vetlonbeschreibung = nullptr;
    // "Hilfe"
    QAction* C_MItem_VetlonHilfe = nullptr;
    // tool bar
    QAction *C_TBu_neu = nullptr, *C_TBu_aendern = nullptr, *C_TBu_loeschen = nullptr, *C_TBu_leerzeile = nullptr,
        *C_TBu_VetlonKopieren = nullptr, *C_TBu_verschieben = nullptr, *C_TBu_laden = nullptr,
        *C_TBu_speichern = nullptr, *C_TBu_drucken = nullptr, *C_TBu_rueckgaengig = nullptr,
        *C_TBu_ausschneiden = nullptr, *C_TBu_kopieren = nullptr, *C_TBu_einfuegen = nullptr, *C_TBu_GeheZu = nullptr,
        *C_TBu_Schrift = nullptr, *C_TBu_Hintergrundfarbe = nullptr, *C_TBu_Pruefliste = nullptr, *C_TBu_URL = nullptr,
        *C_TBu_BesondereKalendertage = nullptr, *C_TBu_Hilfe = nullptr;
    // popup menus: the text's, the check list's copy item, the picture bar's, the bars'
    QAction *C_KMItem_Rueckgaengig = nullptr, *C_KMItem_Ausschneiden = nullptr, *C_KMItem_Kopieren = nullptr,
        *C_KMItem_Einfuegen = nullptr, *C_KMItem_neuerVetlon = nullptr, *C_KMItem_VetlonAendern = nullptr,
        *C_KMItem_ZeilenLoeschen = nullptr, *C_KMItem_Leerzeile = nullptr, *C_KMItem_VetlonKopieren = nullptr,
        *C_KMItem_VetlonVerschieben = nullptr, *C_KMItem_AufFehlerUeberpruefen = nullptr, *C_KMItem_Cursor = nullptr,
        *C_KMItem_PrueflisteKopieren = nullptr;
    QAction *C_KMItem_AusblendenBildleiste = nullptr, *C_KMItem_Bild_strecken = nullptr,
        *C_KMItem_Bild_auswaehlen = nullptr, *C_KMItem_Standardbild = nullptr, *C_KMItem_Zufallsbild = nullptr,
        *C_KMItem_Ordner_Zufallsbild = nullptr, *C_KMItem_Bild_suchen = nullptr;
    QAction *C_KMItem_Ausblenden = nullptr, *C_KMItem_ausblendenSBL = nullptr;

    // ---- the window around the text (editing/editor_fenster.cpp) ----------------------------
    // Settings, picture and colours when the window is shown.
    void FormShow();
    void FormResize();
    // The picture bar as its stored options now say (changed from the main window).
    void bildleisteAuffrischen();
    void C_MItem_SchaltflaechenleisteClick(QObject* Sender);
    void C_MItem_SymbolleisteClick(QObject* Sender);
    // The tool bar and the picture's stretching as their items say, for the commands and after
    // the settings were read; the bars' heights are FormResize's.
    void symbolleisteAnwenden();
    void bildStreckenAnwenden();
    // The random picture now shown in the editor's picture bar.
    QString V_ST_ZufallsbildEditor;
    // ---- picture bar (editing/editor_bild.cpp) ----
    void C_MItem_BildleisteClick(QObject* Sender);
    void C_MItem_Bild_streckenClick(QObject* Sender);
    void C_MItem_Bild_auswaehlenClick(QObject* Sender);
    void C_MItem_StandardbildClick(QObject* Sender);
    void C_MItem_ZufallsbildClick(QObject* Sender);
    void C_MItem_Ordner_ZufallsbildClick(QObject* Sender);
    void C_MItem_Bild_suchenClick(QObject* Sender);
    void C_Bild_BildleisteMouseDown();
    // ---- fonts and colours (editing/editor_format.cpp) ----
    void C_MItem_SchriftEditorClick(QObject* Sender);
    void C_MItem_Hintergrund_persoenlichEditorClick(QObject* Sender);
    void C_MItem_Hintergrund_WindowsEditorClick(QObject* Sender);
    void C_TBu_SchriftClick(QObject* Sender);
    void C_TBu_HintergrundfarbeClick(QObject* Sender);
    void C_MItem_VetlonWieEditorClick(QObject* Sender);
    // ---- print, web address, shared options, the main window's windows (editing/editor_extras.cpp) ----
    void C_MItem_druckenClick(QObject* Sender);
    void C_MItem_URLClick(QObject* Sender);
    void C_MItem_URLabfrageClick(QObject* Sender);
    void C_MItem_MindestgroesseClick(QObject* Sender);
    void C_MItem_VetloneingabeMenueClick(QObject* Sender);
    void C_MItem_BesondereKalendertageClick(QObject* Sender);
    void C_MItem_VetlonHilfeClick(QObject* Sender);

    // ---- the document ---------------------------------------------------------------------
    bool F_DateiLaden();
    bool F_DateiSpeichern();
    void C_RE_VetlonChange();
    void C_MItem_speichernClick();
    void C_MItem_EndeClick();
    void C_MItem_letzte_Version_ladenClick();
    void C_MItem_Neu_erstellenClick();
    // Appends the skeleton of one block kind, or the whole standard file (which counts as loaded).
    void P_Vetlonblock_erzeugen(Dateiblock V_WD_block);
    void standarddateiErzeugen();
    void C_MItem_SicherungErstellenClick();
    void C_MItem_SicherungsdateiladenClick();
    void C_MItem_SicherungWiederherstellenClick();
    void P_BearbeitungFreigeben(bool bearbeitbar);
    // Find, replace, sort, delete elapsed and reactivate: the commands that work on the text.
    void textbefehle(bool an);
    // The save commands' state: the document's changed mark.
    bool geaendert() const;
    QStringList zeilen() const;

    // ---- the text surface -----------------------------------------------------------------
    std::optional<Dateiblock> F_AktuellerBlock(bool& geschuetzt);
    void P_CursorPos(bool V_BL_direkt);
    void C_TC_VetlonblockChange(QObject* Sender);
    void C_MItem_GeheZuClick(QObject* Sender);
    void C_PSBT_leerzeileClick(QObject* Sender);
    void P_EditorZeigen(bool ersterReiter);
    void P_EndeAnzeigen();
    void C_MItem_VetlonblockzeilenschutzClick();
    void P_Caret();
    void C_MItem_CursorClick();
    // The hint of the block tab under the mouse (-1: over no tab, the hint stays).
    void C_TC_VetlonblockMouseMove(int reiter);
    int V_WD_HinweisReiter = 999;
    void C_MItem_BearbeitenClick();
    void C_MItem_AusschneidenClick();
    void C_MItem_KopierenClick();
    void C_MItem_EinfuegenClick();
    void C_MItem_RueckgaengigClick();
    // Replaces the selection (an empty one inserts at the caret) by lines of the file, as one
    // undoable step, and then runs the change handler once. Only CR and LF end a line of
    // `V_ST_paste`; the editor's own text may come as it is.
    void P_PasteFromClipboard(const QString& V_ST_paste, const QString& V_ST_fehlerML);
    // The caret line is protected: typing goes nowhere.
    bool schreibgeschuetzt() const { return m_schreibschutz; }
    // Whether the selection may be replaced by `text`, as `P_PasteFromClipboard` takes it: while
    // the frame lines are protected, no line it leaves may become a header or an end line.
    bool ersetzbar(const QString& text) const;
    int caretZeile() const;
    // Whether line `zeile` of the text is protected now (typing there goes nowhere).
    bool zeileGeschuetzt(int zeile) const;

    // Holds the caret update back while a run of many changes goes on ("Alle ersetzen"): each
    // update searches the caret's block, which over a long block and many changes adds up. The
    // caret is shown and updated once when the run ends.
    class Caretpause {
    public:
        explicit Caretpause(TC_FORM_Editor& editor);
        ~Caretpause();
        Caretpause(const Caretpause&) = delete;
        Caretpause& operator=(const Caretpause&) = delete;

    private:
        TC_FORM_Editor& m_editor;
    };
    bool caretPausiert() const { return m_caretPause > 0; }

    // The tabs: the file's beginning, one per block kind in the file's order, the check list.
    static const QStringList kReiter;
    static constexpr int kReiterDateianfang = 0;
    static constexpr int kReiterPruefliste = kDateibloecke + 1;
    // The tab of a block kind; no block gives the file's beginning.
    static constexpr int reiterVonBlock(std::optional<Dateiblock> block) { return block ? blocknummer(*block) + 1 : 0; }
    // The block kind of a tab; none for the file's beginning and the check list.
    static constexpr std::optional<Dateiblock> blockVonReiter(int reiter) { return dateiblockNr(reiter - 1); }

    // ---- appointment commands: new and change through the entry dialog (editing/vetlonbefehle.cpp)
    void vetlonbefehleVerbinden();
    void C_PSBT_neuClick(QObject* Sender);
    // Change, copy or move the caret line through the entry dialog.
    enum class Aenderung { Aendern, Kopieren, Verschieben };
    void C_PSBT_aendernClick(QObject* Sender, Aenderung art = Aenderung::Aendern);
    // Inserts `zeile` as the first entry of the first block `block` in file order (of the last
    // school-holiday block, the one the evaluation reads), appending the block's skeleton when
    // the file has none; one undo step.
    void vetlonEinfuegen(Dateiblock block, const QString& zeile);
    // What a hidden editor proposes: the main window's calendar day (invalid: today) and the
    // main window's "Vetloneingabe beginnen mit" choice.
    QDate V_DT_Vorschlag;
    bool V_BL_BlockZuerst = false, V_BL_TextZuerst = false, V_BL_DatumZuerst = false;
    void C_MItem_VetlonKopierenClick();
    void C_MItem_VetlonVerschiebenClick();
    // For a copy or move from the main window: the day of the chosen display line (0: today)
    // and its text without the display's decoration (empty: the file line's text).
    int V_IN_Auswahltag = 0;
    QString V_ST_Anzeigetext;
    // ---- bulk maintenance and deleting (editing/wartung.cpp, editing/loeschen.cpp) ----
    class Wartung* wartung = nullptr;
    class Loeschen* loeschen = nullptr;
    void wartungVerbinden();

    // ---- check list, find and replace (editing/pruefliste.cpp, editing/editorsuche.cpp) ----
    Auswertung& engine() { return m_engine; }
    Meldungen& meldungen() { return m_meldungen; }
    Einstellungsspeicher* einstellungen() { return m_einstellungen; }
    class Pruefliste* pruefliste = nullptr;
    class Editorsuche* suche = nullptr;
    void prueflisteVerbinden();

    // ---- calendar, feast days, date transfer and school-holiday import (editing/editor_kalender.cpp)
    QCalendarWidget* C_MCal_Kalender = nullptr;   // its "Tag": the date the calculator handed over
    QLabel* C_LB_Feiertagsjahr = nullptr;
    QListWidget* C_LSBX_Feiertage = nullptr;
    QMenu *C_PopupMenu_Kalender = nullptr, *C_PopupMenu_Feiertage = nullptr;
    QAction *C_MItem_Kalender = nullptr, *C_KMItem_Kalender = nullptr, *C_KMItem_Kalender_PL = nullptr,
            *C_KMItem_AusblendenKalender = nullptr, *MenuItem2 = nullptr, *C_KMItem_GeheZuHeute = nullptr,
            *MenuItem1 = nullptr, *C_MItem_VetlondatumBerchnen = nullptr, *C_MItem_FerienAnfordern = nullptr,
            *C_MItem_FerienImportieren = nullptr;
    // Fills `liste` with the feast days of `V_WD_fjahr` (the entry dialog's list, the editor's own).
    static void P_Feiertage(QListWidget* liste, int V_WD_fjahr);
    void C_MItem_KalenderClick();
    void C_MCal_KalenderClick();
    void C_KMItem_GeheZuHeuteClick();
    void C_LSBX_FeiertageMouseMove(const QPoint& lage);
    void C_LSBX_FeiertageDblClick();
    void C_MCal_KalenderDblClick(QObject* Sender);
    void C_MItem_VetlondatumBerechnenClick();
    void C_MItem_FerienAnfordernClick();
    void C_MItem_FerienImportierenClick();
    int V_WD_HinweisFeiertag = 999;

    // A command of this window with its component name, in `menue` when one is given.
    QAction* aktion(QMenu* menue, const char* name, const QString& text, const QKeySequence& taste = {});


protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void kalenderAnlegen(QWidget* flaeche);
    void kalenderVerbinden();
    void kalenderEinstellung(bool schreiben);
    void kalenderAbgleichen();
    void feiertageZeigen();
    void ferienzeileEinfuegen(int zeile, const QString& eintrag);
    void standardtextBeginnen();
    void oberflaecheAnlegen();
    void menuesAnlegen();
    void symbolleisteAnlegen();
    void popupsAnlegen();
    void fensterVerbinden();
    void menuesOrdnen();
    void popupZustaende();
    void einstellungSchreiben(const QString& abschnitt);
    void bildSchreibenOderZeigen();
    void standardbildZeigen();
    void bildBeimZeigen();
    void fensterSchliessen();
    void befehleVerbinden();
    QAction* knopf(const char* name, const QString& hinweis, const QIcon& symbol = {});
    bool sichtbar() const;
    // Where the entry dialog starts ("Vetloneingabe beginnen mit").
    void eingabebeginnSetzen(TC_FORM_VEingabe& d) const;
    QString datei() const;
    QString sicherung() const;
    void textSetzen(const QStringList& zeilen);
    void zeilenAnhaengen(const QStringList& zeilen);
    // Appends a skeleton as one change without the changed mark's round trip per line.
    void vorlageAnhaengen(const QStringList& zeilen);
    void speicherbefehle(bool an);
    void rueckgaengigbefehle(bool an);
    void sicherungsbefehleAbgleichen();
    void ladefehlerMelden(const QString& fehler);
    // vetlon.dat changed on disk since this editor read it; true: the save may write over it.
    bool fremdeAenderungKlaeren();
    // The box for a save that failed for the writer's reason `fehler`.
    QString speicherfehlerText(const QString& fehler) const;
    // The file dialogs; false stands for Cancel.
    bool dateiWaehlen(const Dateiauswahl& auswahl, QString& pfad, bool speichern);
    void countdownStoppen();
    void meldung(int art, const QString& text);
    int frage(const QString& text, bool mitAbbrechen = false);
    void setzeSchreibschutz(bool an);
    void caretAnZeile(int zeile);
    void reiterSetzen(int index);
    bool tasteVerarbeiten(class QKeyEvent* e);
    bool eingabeVerarbeiten(class QInputMethodEvent* e);
    // Whether a key that types within the caret's line would make a header or end line of it.
    bool wirdRahmenzeile(const class QKeyEvent* e, const QTextCursor& c, bool ohneZusatz) const;
    void tasteLosgelassen(class QKeyEvent* e);
    void geschuetzteTasteMelden(const class QKeyEvent* e);
    bool rahmenGeschuetzt(const std::function<void()>& aenderung);
    void rahmenMelden(bool kopf);
    // The guard the text asks around its events, drops and middle clicks.
    void bewacht(const std::function<void()>& aenderung) override;
    bool einfuegbar(const QTextCursor& ziel, const QString& text) override;
    bool entfernbar(const QTextCursor& auswahl) override;
    void abgewiesen(const QTextCursor& ziel) override;
    Zeilenblock blockVon(int zeile) const;
    // Line breaks a key, an input method or a paste left inside the changed lines become line ends.
    void trennzeichenErsetzen();
    // The clipboard's text for a paste the user makes, when it may go in at the caret; none
    // when it may not (the paste command is then disabled).
    std::optional<QString> einfuegetext();
    void einfuegezustand();
    QString sicherungspfadLesen();
    void sicherungspfadSchreiben(const QString& pfad, bool speichern);

    Auswertung& m_engine;
    Meldungen& m_meldungen;
    Einstellungsspeicher* m_einstellungen = nullptr;
    Editoreigner* m_eigner = nullptr;  // what the opening window lends, or null
    Vetlontext* m_text = nullptr;  // C_RE_Vetlon
    Zwischenablage* m_ablage = nullptr;
    bool m_aenderungAus = false;   // the change handler is detached
    Dateistand m_dateistand;       // vetlon.dat as this editor read or last wrote it
    Textkodierung m_kodierung = Textkodierung::Windows1252;   // and the encoding it is in
    bool m_reiterIntern = false;   // the tab index is set by the caret, not by the user
    bool m_schreibschutz = false;
    bool m_geaendert = false;
    // The protected lines as of the last check, marked anew when the text changed since
    // outside the guard.
    Rahmenwache m_wache;
    int m_wachtiefe = 0;  // changes under way inside the guard
    int m_geaendertVon = -1, m_geaendertBis = -1;  // the positions the guarded change touched
    bool m_rahmenVeraltet = true;
    bool m_tasteGemeldet = false;  // a held key reports once
    bool m_leerzeileFuerDialog = false;  // the blank-line command opens the entry dialog on its own line
    bool m_rueckgaengig = false;
    int m_caretPause = 0;         // Caretpausen under way
    bool m_caretFaellig = false;  // a caret update was held back
    QString m_sicherungspfad = QStringLiteral("vetlon.dat");  // without a settings store
    QWidget* m_flaeche = nullptr;       // the client area below the tool bar
    QWidget* m_reiterflaeche = nullptr; // the block tabs with the text and the check list
    bool m_gezeigt = false;             // FormShow ran for this showing
    bool m_minimierend = false;
};

} // namespace vetlon
