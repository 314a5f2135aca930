#pragma once
#include <QDate>
#include <QMainWindow>
#include <QStringList>
#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabBar;
class QToolBar;

namespace vetlon {

class Auswertung;
class Einstellungsspeicher;
class Meldungen;

// ---- the text's block structure (no widgets) -------------------------------------------------

// The block 0..14 whose header template the line begins with up to the template's first colon,
// else -1.
int kopfzeilenblock(const QString& zeile);
bool istEndezeile(const QString& zeile);
bool istKopfvorlage(const QString& zeile);  // exactly one of the fifteen header templates

struct Zeilenblock {
    int block = -1;             // -1: file header or outside every block
    bool geschuetzt = false;    // while the frame lines are protected
    bool bearbeitbar = false;   // an entry line: change, copy and move apply
    bool leerzeileErlaubt = false;
};
// Which block line `zeile` belongs to. Comment lines directly above a header belong to it.
Zeilenblock zeilenblock(const QStringList& zeilen, int zeile, bool rahmenschutz);

// The filter the backup dialogs preselect: 2 ("alle Dateien") when the name does not end in
// ".dat", else 1.
int sicherungsfilterIndex(const QString& pfad);

// What a file dialog of the editor is asked to show; tests answer it without a dialog.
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
class TC_FORM_Editor : public QMainWindow {
    Q_OBJECT
public:
    TC_FORM_Editor(Auswertung& engine, Meldungen& meldungen, Einstellungsspeicher* einstellungen = nullptr,
                   QWidget* owner = nullptr);
    ~TC_FORM_Editor() override;

    // An editor window exists.
    inline static bool V_BL_EditorOffen = false;
    // The file is loaded and editable.
    bool V_BL_EditorDateiGeladen = false;
    // The line of the go-to without a dialog (1-based).
    int V_IN_GeheZuZeile = 1;
    bool V_BL_Speicherstatus = false;

    // ---- controls -------------------------------------------------------------------------
    QPlainTextEdit* C_RE_Vetlon = nullptr;
    QTabBar* C_TC_Vetlonblock = nullptr;
    QListWidget* C_LSBX_Fehler = nullptr;
    QStatusBar* C_SBAR_Editor = nullptr;
    QToolBar* C_TBa_Editor = nullptr;
    QMenu *C_MItem_Datei = nullptr, *C_MItem_Bearbeiten = nullptr, *C_MItem_Extras = nullptr,
          *C_PopupMenu_Editor = nullptr;
    QAction *C_MItem_speichern, *C_MItem_letzte_Version_laden, *C_MItem_Neu_erstellen, *C_MItem_SicherungErstellen,
        *C_MItem_Sicherungsdateiladen, *C_MItem_SicherungWiederherstellen, *C_MItem_Ende;
    QAction *C_MItem_Rueckgaengig, *C_MItem_Ausschneiden, *C_MItem_Kopieren, *C_MItem_Einfuegen,
        *C_MItem_AllesMarkieren, *C_MItem_GeheZu, *C_MItem_Leerzeile, *C_MItem_Vetlonaendern,
        *C_MItem_VetlonKopieren, *C_MItem_VetlonVerschieben, *C_MItem_Zeileloeschen;
    QAction *C_MItem_Vetlonblockzeilenschutz, *C_MItem_Cursor;
    QAction *C_TBu_speichern, *C_TBu_laden, *C_TBu_rueckgaengig, *C_TBu_ausschneiden, *C_TBu_kopieren,
        *C_TBu_einfuegen, *C_TBu_leerzeile, *C_TBu_aendern, *C_TBu_kopierenVetlon, *C_TBu_verschieben,
        *C_TBu_loeschen;
    QPushButton *C_PSBT_neu = nullptr, *C_PSBT_aendern = nullptr, *C_PSBT_loeschen = nullptr,
                *C_PSBT_leerzeile = nullptr;

    // ---- the document ---------------------------------------------------------------------
    bool F_DateiLaden();
    bool F_DateiSpeichern();
    void C_RE_VetlonChange();
    void C_MItem_speichernClick();
    void C_MItem_EndeClick();
    void C_MItem_letzte_Version_ladenClick();
    void C_MItem_Neu_erstellenClick();
    void P_Vetlonblock_erzeugen(int V_WD_block);
    void C_MItem_SicherungErstellenClick();
    void C_MItem_SicherungsdateiladenClick();
    void C_MItem_SicherungWiederherstellenClick();
    void P_BearbeitungFreigeben(bool bearbeitbar);
    // Find, replace, sort, delete elapsed and reactivate: the commands that work on the text.
    void textbefehle(bool an);
    // The save commands' state: the document's changed mark.
    bool geaendert() const;
    QStringList zeilen() const;

    // File dialogs; tests replace them. false stands for Cancel.
    std::function<bool(const Dateiauswahl&, QString& pfad)> speichernDialog;
    std::function<bool(const Dateiauswahl&, QString& pfad)> oeffnenDialog;
    // The go-to dialog; false stands for Cancel.
    std::function<bool(int& zeile)> geheZuDialog;
    // Commands of other parts of the editor that the text surface starts.
    std::function<void()> aendernBefehl;        // entry dialog on the caret line
    std::function<void()> verschiebenBefehl;
    std::function<void()> prueflisteBefehl;     // the check list tab
    // The main window's countdown stop before a load or save error is shown.
    std::function<void()> countdownStoppen;

    // ---- the text surface -----------------------------------------------------------------
    int F_AktuellerBlock(bool& geschuetzt);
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
    // Replaces the selection (an empty one inserts at the caret) as one undoable step and then
    // runs the change handler once.
    void P_PasteFromClipboard(const QString& V_ST_paste, const QString& V_ST_fehlerML);
    // The caret line is protected: typing goes nowhere.
    bool schreibgeschuetzt() const { return m_schreibschutz; }
    int caretZeile() const;

    static const QStringList kReiter;

    // ---- appointment commands: new and change through the entry dialog (editing/vetlonbefehle.cpp)
    void vetlonbefehleVerbinden();
    void C_PSBT_neuClick(QObject* Sender);
    void C_PSBT_aendernClick(QObject* Sender);
    // Inserts `zeile` as the first entry of the first block `block` in file order, appending the
    // block's skeleton when the file has none; one undo step.
    void vetlonEinfuegen(int block, const QString& zeile);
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

    // A command of this window with its component name, in `menue` when one is given.
    QAction* aktion(QMenu* menue, const char* name, const QString& text, const QKeySequence& taste = {});

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void standardtextBeginnen();
    void oberflaecheAnlegen();
    void fensterSchliessen();
    void befehleVerbinden();
    QAction* knopf(const char* name, const QString& hinweis);
    bool sichtbar() const;
    QString datei() const;
    QString sicherung() const;
    void textSetzen(const QStringList& zeilen);
    void zeilenAnhaengen(const QStringList& zeilen);
    void speicherbefehle(bool an);
    void rueckgaengigbefehle(bool an);
    void sicherungsbefehleAbgleichen();
    void ladefehlerMelden(const QString& fehler);
    void meldung(int art, const QString& text);
    int frage(const QString& text, bool mitAbbrechen = false);
    void setzeSchreibschutz(bool an);
    void caretAnZeile(int zeile);
    void reiterSetzen(int index);
    bool tasteVerarbeiten(class QKeyEvent* e);
    bool eingabeVerarbeiten(class QInputMethodEvent* e);
    void tasteLosgelassen(class QKeyEvent* e);
    void geschuetzteTasteMelden(const class QKeyEvent* e);
    bool rahmenGeschuetzt(const std::function<void()>& aenderung);
    void rahmenMelden(bool kopf);
    QString zwischenablageText() const;
    QString sicherungspfadLesen();
    void sicherungspfadSchreiben(const QString& pfad, bool speichern);

    Auswertung& m_engine;
    Meldungen& m_meldungen;
    Einstellungsspeicher* m_einstellungen;
    inline static int s_anzahl = 0;  // editor windows alive
    bool m_aenderungAus = false;   // the change handler is detached
    bool m_reiterIntern = false;   // the tab index is set by the caret, not by the user
    bool m_schreibschutz = false;
    bool m_geaendert = false;
    // The protected lines as of the last check, renewed when the text changed since.
    struct Rahmenstand {
        QStringList kopf;          // lines 0..7
        QStringList rahmen;        // header and end lines while their protection is on
    };
    Rahmenstand rahmenstand() const;
    Rahmenstand m_rahmen;
    bool m_rahmenVeraltet = true;
    bool m_tasteGemeldet = false;  // a held key reports once
    bool m_leerzeileFuerDialog = false;  // the blank-line command opens the entry dialog on its own line
    bool m_rueckgaengig = false;
    QString m_sicherungspfad = QStringLiteral("vetlon.dat");  // without a settings store
};

} // namespace vetlon
