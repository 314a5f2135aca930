#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <array>
#include <functional>
#include <memory>

#include "evaluation/auswertung.h"
#include "settings/einstellungen.h"
#include "dialogs/formatierung.h"
#include "dialogs/programmfenster.h"
#include "mainwindow/vetlonanzeige.h"
#include "platform/gui/desktop.h"

class QAction;
class QActionGroup;
class QCalendarWidget;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTimer;
class QToolBar;

namespace vetlon {

class Meldungen;
class TC_FORM_Haupt;

// The program's name with the maker's notice: the application title and the tray tip.
QString anwendungstitel();

// ---- layout arithmetic of the main window (pixels of the client area) ---------------------------
// The push-button box while it is shown.
constexpr int kSchaltflaechenHoehe = 41;
struct HauptLayoutEingabe {
    int clientBreite = 0;
    int clientHoehe = 0;
    bool symbolleisteSichtbar = true;
    int symbolleisteHoehe = 0;
    int bildleisteHoehe = 0;        // kBildleistenHoehe or 0
    int biorhythmusHoehe = 0;       // kBioHoehe or 0
    bool kalenderSichtbar = true;
    QSize kalender;
    QSize kalenderleiste;
    int kalenderleisteLinks = 0;    // kept while the tool bar is hidden
    int schaltflaechenHoehe = kSchaltflaechenHoehe;   // or 0
    int schaltflaechen = 4;         // number of push buttons in the box
};
struct HauptLayout {
    QRect symbolleiste, bildleiste, biorhythmus, kalender, kalenderleiste, reiter, schaltflaechenleiste;
    QVector<QRect> schaltflaechen;
};
HauptLayout hauptLayout(const HauptLayoutEingabe& e);

// Whole text lines that fit into a height, given the line height (character height + leading).
int sichtbareZeilen(int clientHoehe, int zeilenhoehe);

// ---- view tabs ----------------------------------------------------------------------------------
// The two step tabs that follow the views while the extra tabs are switched on.
constexpr int kReiterZurueck = kAnsichten;
constexpr int kReiterVor = kAnsichten + 1;
// The captions of the view tabs before the first evaluation, with the two step tabs when
// `zusaetzlich`.
QStringList ansichtsreiter(bool zusaetzlich);
// The captions of the five view tabs for evaluation date D, within the calendar limits.
std::array<QString, kAnsichten> reiterTexte(int D, int kalenderMinimum, int kalenderMaximum);
// The hint of the tab under the mouse (-1 over no tab).
QString reiterHinweis(int reiter, bool dateiGeladen, int D);

// The separator of a time format: its first character that is no letter, blank or quoted text;
// ":" when there is none.
QChar zeittrenner(const QString& zeitformat);

// ---- countdown captions -------------------------------------------------------------------------
// "Vetlon", or with the alarm clock armed "Vetlon (Weckzeit hh:mm Uhr)".
QString weckerTitel(bool weckerAktiv, int weckzeit);
// The base of the countdown's captions ("... Uhr )", with a blank) and the running caption.
QString countdownBasis(bool weckerAktiv, int weckzeit);
QString countdownTitel(int sekunden, bool beenden, bool weckerAktiv, int weckzeit);

// The engine's outside world as the main window provides it.
class HauptHost : public AuswertungHost {
public:
    HauptHost(TC_FORM_Haupt& haupt, Meldungen& meldungen) : m_haupt(haupt), m_meldungen(meldungen) {}
    void P_Timer() override;
    int warnungOkAbbrechen(const QString& text) override;
    void fehlerbox(const QString& text) override;
    void P_Reiter(int auswertungsdatum) override;
    void anzeigeLeeren(bool jahresansicht) override;
    void P_Vetlonausgabe(const QVector<V_RD_VetlonM>& liste) override;
    void anzeigeFokussieren() override;
    void vetlonendeSpeichern(const QDateTime& jetzt) override;
    void befehleFreigeben(bool an) override;
    void anzeigeFehlerzeilen(const QStringList& zeilen) override;
    QString uhrzeitText(const QTime& zeit) override;
    bool standarddateiSchreiben(const QString& pfad) override;

private:
    TC_FORM_Haupt& m_haupt;
    Meldungen& m_meldungen;
};

// The main window: menus, tool bars, calendar, view tabs, display and push buttons, the
// evaluation engine it owns, start, layout, end and the countdown. Every control is a member
// under its long-standing component name, which is also its objectName.
class TC_FORM_Haupt : public QMainWindow, public Einstellungsziel, public Programmfenster {
    Q_OBJECT
    // First, so that everything below may refer to them.
    Meldungen& m_meldungen;
    const Uhr& m_uhr;
    Desktop& m_desktop;
    Dateischreiber& m_schreiber;
    HauptHost m_host;
    Auswertung m_engine;

public:
    // The settings store, bound to this window.
    Einstellungsspeicher einstellungen;

    // datenordner empty: the engine finds the data folder itself. programmordner empty: the
    // folder of the executable.
    TC_FORM_Haupt(Meldungen& meldungen, const Uhr& uhr, Desktop& desktop, Dateischreiber& schreiber,
                  const QString& datenordner = {}, const QString& programmordner = {}, QWidget* parent = nullptr);
    ~TC_FORM_Haupt() override;

    Auswertung& engine() { return m_engine; }
    Meldungen& meldungen() { return m_meldungen; }
    const Uhr& uhr() const { return m_uhr; }
    Desktop& desktop() { return m_desktop; }
    Dateischreiber& schreiber() { return m_schreiber; }

    // ---- module state -----------------------------------------------------------------------
    // The values the settings store keeps live in its Einstellungswerte; these are their names.
    Formatierung V_RD_Formatierung;
    int& V_IN_Timertag = einstellungen.werte.V_IN_Timertag;
    int V_WD_letzterReiter = 999;
    // countdown
    int& V_IN_Timer = einstellungen.werte.V_IN_Timer;
    int& V_IN_TimerStart = einstellungen.werte.V_IN_TimerStart;
    QString& V_ST_Timerart = einstellungen.werte.V_ST_Timerart;
    // alarm clock, shown in the caption
    bool& V_BL_Weckerzustand = einstellungen.werte.V_BL_Weckerzustand;
    int& V_WD_Weckzeit = einstellungen.werte.V_WD_Weckzeit;
    // picture bar
    QString& V_ST_Bildpfad = einstellungen.werte.V_ST_Bildpfad;
    QString hilfedatei;

    // ---- operations -------------------------------------------------------------------------
    void FormCreate();
    void FormShow();
    void FormResize();
    void P_EinstellungenSetzen(const QString& V_ST_aufruf);
    void P_Reiter();
    void P_Timer();
    int F_CountVisibleLines(const QWidget* richEdit) const;
    // Horizontal scroll range of a list box: the widest item in pixels, or -1 for a wrong sender.
    int P_Scrollbar(QObject* Sender);
    // A display run for the selected view tab.
    void auswerten();

    // Settings store: one section of vetlon.ini per call.
    void P_ReadIni(QWidget* Form, QWidget* Text, const QString& Section);
    void P_WriteIni(QWidget* Form, QWidget* Text, const QString& Section);
    // What the store leaves to the window after reading a section, and import and reload.
    void abschnittGelesen(const QString& abschnitt) override;
    void einstellungenAnwenden(const QString& aufruf) override;

    // Engine options from the check marks of the menu items.
    void optionenUebernehmen();
    // Enables or disables the command set that needs a loaded appointment file.
    void befehleFreigeben(bool an);

    // ---- handlers -----------------------------------------------------------------------------
    void C_TC_VetlonansichtChange(QObject* Sender);
    void C_TC_VetlonansichtMouseMove(int reiter);
    void C_MItem_EndeClick(QObject* Sender);
    void C_MItem_TimerDeaktivierenClick(QObject* Sender);
    void C_MItem_TimerSetzenClick(QObject* Sender);
    void C_Timer_HauptTimer(QObject* Sender);
    void C_MItem_UpdatesucheClick(QObject* Sender);
    // Export, import and reload of the settings file.
    void C_MItem_EinstellungenExportierenClick(QObject* Sender);
    void C_MItem_EinstellungenImportierenClick(QObject* Sender);
    void C_MItem_aktEinstellungClick(QObject* Sender);
    // Navigation by one view period; these commands come with the navigation menu.
    void C_MItem_VorClick(QObject* Sender);
    void C_MItem_ZurueckClick(QObject* Sender);

    // ---- controls -----------------------------------------------------------------------------
    QToolBar* C_TBa_Vetlon = nullptr;
    QLabel* C_Bild_Bildleiste = nullptr;
    QLabel* C_Bild_Standardbild = nullptr;
    QLabel* C_Bild_Biorhythmogramm = nullptr;
    QCalendarWidget* C_MCal_Kalender = nullptr;
    QToolBar* C_TBa_Kalender = nullptr;
    QTabBar* C_TC_Vetlonansicht = nullptr;
    Vetlonanzeige* C_RE_VetlonAnzeige = nullptr;
    QPlainTextEdit* C_RE_Druck = nullptr;
    QGroupBox* C_GRBX_PSBT = nullptr;
    QPushButton* C_PSBT_neu = nullptr;
    QPushButton* C_PSBT_aendern = nullptr;
    QPushButton* C_PSBT_loeschen = nullptr;
    QPushButton* C_PSBT_Vetloneditor = nullptr;
    QTimer* C_Timer_Haupt = nullptr;
    QTimer* C_Timer_Alarm = nullptr;

    // top-level menus
    QMenu* C_MItem_Datei = nullptr;
    QMenu* C_MItem_Vetlon = nullptr;
    QMenu* C_MItem_Vetlondatei = nullptr;
    QMenu* C_MItem_Ansicht = nullptr;
    QMenu* C_MItem_Suchen = nullptr;
    QMenu* C_MItem_Auswertungsdatum = nullptr;
    QMenu* C_MItem_Vetlonblock = nullptr;
    QMenu* C_MItem_Format = nullptr;
    QMenu* C_MItem_Extras = nullptr;
    QMenu* C_MItem_Hilfe = nullptr;
    // submenus
    QMenu* C_MItem_MitAmBeginnen = nullptr;
    QMenu* C_MItem_Kalenderwoche = nullptr;
    QMenu* C_MItem_SpeicherAnsicht = nullptr;
    QMenu* C_MItem_Bildleistenmenue = nullptr;
    QMenu* C_MItem_Biorhythmogramm = nullptr;
    QMenu* C_MItem_Geburtstage = nullptr;
    QMenu* C_MItem_Mondphasen = nullptr;
    QMenu* C_MItem_Todestage = nullptr;
    QMenu* C_MItem_Skin = nullptr;
    QMenu* C_MItem_AlarmvordergrundMenue = nullptr;
    QMenu* C_MItem_VetloneingabeMenue = nullptr;
    QMenu* C_MItem_LoeschenStartMenue = nullptr;
    QMenu* hintergrundMenue = nullptr;
    // popup menus
    QMenu* C_PopupMenu_Haupt = nullptr;
    QMenu* C_PopupMenu_Kalender = nullptr;
    QMenu* C_PopupMenu_Bildleiste = nullptr;
    QMenu* C_PopupMenu_Biorhythmogramm = nullptr;
    QMenu* C_PopupMenu_TrayIcon = nullptr;
    QMenu* popupSchaltflaechenleiste = nullptr;
    QMenu* popupSymbolleiste = nullptr;

    // menu "Datei"
    QAction *C_MItem_SicherungErstellen = nullptr, *C_MItem_Sicherungsdateiladen = nullptr,
        *C_MItem_SicherungWiederherstellen = nullptr, *C_MItem_FerienImportieren = nullptr,
        *C_MItem_FerienAnfordern = nullptr, *C_MItem_EinstellungenExportieren = nullptr,
        *C_MItem_EinstellungenImportieren = nullptr, *C_MItem_aktEinstellung = nullptr, *C_MItem_Drucken = nullptr,
        *C_MItem_TimerSetzen = nullptr, *C_MItem_TimerDeaktivieren = nullptr, *C_MItem_Ende = nullptr;
    // menu "Vetlon"
    QAction *C_MItem_NeuerVetlon = nullptr, *C_MItem_VetlonAendern = nullptr, *C_MItem_VetlonLoeschen = nullptr,
        *C_MItem_VetlonKopieren = nullptr, *C_MItem_VetlonVerschieben = nullptr, *C_MItem_Verstrichene = nullptr,
        *C_MItem_Aktivieren = nullptr, *C_MItem_Wecker = nullptr;
    // menu "Vetlondatei"
    QAction *C_MItem_bearbeiten = nullptr, *C_MItem_bearbeitenAktuellerVetlon = nullptr;
    // menu "Ansicht"
    QAction *C_MItem_WTagHeute = nullptr, *C_MItem_WTagRest = nullptr, *C_MItem_MitAmBeginnenHeute = nullptr,
        *C_MItem_MitAmBeginnenRest = nullptr, *C_MItem_Leerzeile = nullptr, *C_MItem_Tipps = nullptr,
        *C_MItem_KWBeginn = nullptr, *C_MItem_KWEnde = nullptr, *C_MItem_KWOhne = nullptr, *C_MItem_AktTag = nullptr,
        *C_MItem_NaechstenVierWochen = nullptr, *C_MItem_AktMonat = nullptr, *C_MItem_LetztenVierWochen = nullptr,
        *C_MItem_Jahr = nullptr, *C_MItem_zusReiter = nullptr, *C_MItem_Zeilenumbruch = nullptr,
        *C_MItem_Cursor = nullptr, *C_MItem_Kalender = nullptr, *C_MItem_Schaltflaechenleiste = nullptr,
        *C_MItem_Symbolleiste = nullptr, *C_MItem_Tooltip = nullptr, *C_MItem_Anzeigedauer = nullptr;
    QAction *C_MItem_Bildleiste = nullptr, *C_MItem_Bild_strecken = nullptr, *C_MItem_Bild_auswaehlen = nullptr,
        *C_MItem_Standardbild = nullptr, *C_MItem_Zufallsbild = nullptr, *C_MItem_Ordner_Zufallsbild = nullptr,
        *C_MItem_Bildordner_gemeinsam = nullptr, *C_MItem_Bild_suchen = nullptr;
    QAction *C_MItem_Biorhythmogramm_anzeigen = nullptr, *C_MItem_Biorhythmogramm_strecken = nullptr,
        *C_MItem_Biorhythmogramm_drucken = nullptr;
    // menu "Suchen"
    QAction *C_MItem_SuchenNach = nullptr, *C_MItem_NaechstesSuchen = nullptr;
    // menu "Auswertungsdatum"
    QAction *C_MItem_Rechnerdatum = nullptr, *C_MItem_Vor = nullptr, *C_MItem_Zurueck = nullptr,
        *C_MItem_eingeben = nullptr;
    // menu "Vetlonblockanzeige": one check mark per display kind (a submenu's is its menu
    // action; the tips have none), and the items of the submenus
    Anzeigetabelle<QAction*> blockpunkte{};
    QAction *C_MItem_Vetlonblockauswahl = nullptr, *C_MItem_speichern = nullptr, *C_MItem_GeburtstageMit = nullptr,
        *C_MItem_GeburtstageNormal = nullptr, *C_MItem_KeineGeburtstage = nullptr, *C_MItem_Neumond = nullptr,
        *C_MItem_ZunHalbmond = nullptr, *C_MItem_Vollmond = nullptr, *C_MItem_AbnHalbmond = nullptr,
        *C_MItem_Uhrzeit = nullptr, *C_MItem_TodestageMit = nullptr, *C_MItem_TodestageNormal = nullptr,
        *C_MItem_KeineTodestage = nullptr;
    // menu "Format"
    QAction *C_MItem_Schrift = nullptr, *C_MItem_Hintergrund_Windows = nullptr,
        *C_MItem_Hintergrund_persoenlich = nullptr, *C_MItem_Vetlonblockfarbe = nullptr, *C_MItem_Classic = nullptr,
        *C_MItem_Modern = nullptr, *C_MItem_SilberBlau = nullptr, *C_MItem_GruenGelb = nullptr,
        *C_MItem_Dialogfenster = nullptr, *C_MItem_EditorWieVetlon = nullptr;
    // menu "Extras"
    QAction *C_MItem_BesondereKalendertage = nullptr, *C_MItem_Geburtsdatum = nullptr, *C_MItem_URL = nullptr,
        *C_MItem_URLabfrage = nullptr, *C_MItem_Alarmvordergrund = nullptr, *C_MItem_AlarmvordergrundAusgabe = nullptr,
        *C_MItem_AlarmvordergrundDeaktiviert = nullptr, *C_MItem_AlarmNachholen = nullptr,
        *C_MItem_SystemTray = nullptr, *C_MItem_MinimiertStarten = nullptr, *C_MItem_Mindestgroesse = nullptr,
        *C_MItem_AutoUpdate = nullptr, *C_MItem_Updatesuche = nullptr, *C_MItem_VetlonblockauswahlStart = nullptr,
        *C_MItem_Vetlondatum = nullptr, *C_MItem_Vetlonbeschreibung = nullptr, *C_MItem_LoeschenStart = nullptr,
        *C_MItem_LoeschenFrist = nullptr;
    // menu "Hilfe"
    QAction *C_MItem_VetlonHilfe = nullptr, *C_MItem_VetlonHompage = nullptr, *C_MItem_Info = nullptr;

    // popup menu of the display
    QAction *C_KMItem_neuerVetlon = nullptr, *C_KMItem_VetlonAendern = nullptr, *C_KMitem_VetlonLoeschen = nullptr,
        *C_KMItem_VetlonKopieren = nullptr, *C_KMItem_VetlonVerschieben = nullptr, *C_KMItem_kopieren = nullptr,
        *C_KMitem_WTagHeute = nullptr, *C_KMitem_WTagRest = nullptr, *C_KMItem_MitAmBeginnenHeute = nullptr,
        *C_KMItem_MitAmBeginnenRest = nullptr, *C_KMitem_Leerzeile = nullptr, *C_KMitem_Zeilenumbruch = nullptr,
        *C_KMitem_bearbeiten = nullptr, *C_KMitem_bearbeitenAktuell = nullptr, *C_KMItem_Verstrichene = nullptr,
        *C_KMItem_Aktivieren = nullptr, *C_KMItem_Cursor = nullptr;
    // other popup menus
    QAction *C_KMItem_GeheZuHeute = nullptr, *C_KMItem_AusblendenKalender = nullptr;
    QAction *C_KMItem_AusblendenBildleiste = nullptr, *C_KMItem_Bild_strecken = nullptr,
        *C_KMItem_Bild_auswaehlen = nullptr, *C_KMItem_Standardbild = nullptr, *C_KMItem_Zufallsbild = nullptr,
        *C_KMItem_Ordner_Zufallsbild = nullptr, *C_KMItem_Bildordner_gemeinsam = nullptr,
        *C_KMItem_Bild_suchen = nullptr;
    QAction *C_KMItem_Biorhythmogramm_anzeigen = nullptr, *C_KMItem_Biorhythmogramm_strecken = nullptr,
        *C_KMItem_Biorhythmogramm_drucken = nullptr, *C_KMItem_Geburtstag = nullptr;
    QAction *C_KMItem_Wiederherstellen = nullptr, *C_KMItem_Beenden = nullptr;
    QAction *C_KMItem_Ausblenden = nullptr, *C_KMItem_ausblendenSBL = nullptr;

    // main tool bar, in order
    QAction *C_TBu_neu = nullptr, *C_TBu_aendern = nullptr, *C_TBu_loeschen = nullptr, *C_TBu_kopieren = nullptr,
        *C_TBu_verschieben = nullptr, *C_TBu_Trenner1 = nullptr, *C_TBu_Sicherungsdatei = nullptr,
        *C_TBu_drucken = nullptr, *C_TBu_Trenner2 = nullptr, *C_TBu_Vetloneditor = nullptr, *C_TBu_Trenner3 = nullptr,
        *C_TBu_KopierenVetlon = nullptr, *C_TBu_Suchen = nullptr, *C_TBu_Trenner4 = nullptr, *C_TBu_Heute = nullptr,
        *C_TBu_zurueck = nullptr, *C_TBu_vor = nullptr, *C_TBu_eingeben = nullptr, *C_TBu_Trenner5 = nullptr,
        *C_TBu_VbAuswahl = nullptr, *C_TBu_Trenner6 = nullptr, *C_TBu_Schrift = nullptr,
        *C_TBu_Hintergrundfarbe = nullptr, *C_TBu_VbFarbe = nullptr, *C_TBu_Wecker = nullptr, *C_TBu_Trenner7 = nullptr,
        *C_TBu_BesondereKalendertage = nullptr, *C_TBu_URL = nullptr, *C_TBu_verstrichene = nullptr,
        *C_TBu_Trenner8 = nullptr, *C_TBu_Hilfe = nullptr, *C_TBu_Trenner9 = nullptr;
    // calendar tool bar
    QAction *C_TBu_HeuteK = nullptr, *C_TBu_zurueckK = nullptr, *C_TBu_vorK = nullptr, *C_TBu_eingebenK = nullptr;

    // display and navigation
    // Creates the display's helpers and connects the display, find, print, date, block menu
    // and view commands. Runs by itself when the window is first polished (before it is first
    // shown); later calls do nothing.
    void anzeigeVerbinden();
    void navigationVerbinden();
    // The display line index: one entry per paragraph of the display (see vetlonausgabe.h).
    const QVector<int>& zeilenindex() const;
    // The record of the caret line for the line commands; -1 without one or without a file.
    int caretDatensatz() const;
    void P_Vetlonausgabe();
    void P_scrollen(bool V_BL_anfang);
    void P_Caret();
    void P_KalenderZeile();
    // A failed (re)load: the display shows the lines; the result list and the index are emptied.
    void anzeigeFehlerzeilenZeigen(const QStringList& zeilen);
    void C_KMItem_kopierenClick(QObject* Sender);
    void C_MItem_CursorClick(QObject* Sender);
    void C_MItem_SuchenNachClick(QObject* Sender);
    void C_MItem_NaechstesSuchenClick(QObject* Sender);
    void C_MItem_DruckenClick(QObject* Sender);
    void C_MItem_RechnerdatumClick(QObject* Sender);
    // One view period forward or back: the commands behind C_MItem_Vor and C_MItem_Zurueck, their
    // tool buttons and the step tabs.
    void schrittVorClick(QObject* Sender);
    void schrittZurueckClick(QObject* Sender);
    void C_MItem_eingebenClick(QObject* Sender);
    void C_MCal_KalenderClick(QObject* Sender);
    void C_MCal_KalenderDblClick(QObject* Sender);
    void C_KMItem_GeheZuHeuteClick(QObject* Sender);
    void C_MItem_VetlonblockClick(QObject* Sender);
    void C_MItem_VBGebTagClick(QObject* Sender);
    void C_MItem_VBTodTagClick(QObject* Sender);
    void C_MItem_VBMondphasenClick(QObject* Sender);
    void C_MItem_WochentagClick(QObject* Sender);
    void C_MItem_KWClick(QObject* Sender);
    void C_MItem_SpeicherAnsichtClick(QObject* Sender);
    void C_MItem_TooltipClick(QObject* Sender);
    void C_MItem_AnzeigedauerClick(QObject* Sender);
    void C_MItem_ZeilenumbruchClick(QObject* Sender);
    void C_MItem_KalenderClick(QObject* Sender);
    void C_MItem_SchaltflaechenleisteClick(QObject* Sender);
    void C_MItem_SymbolleisteClick(QObject* Sender);
    void C_MItem_zusReiterClick(QObject* Sender);
    // What the layout options of the View menu do to the window's parts, one function each,
    // for their commands and after section "Anzeige" was read (haupt_ansichtsoptionen.cpp).
    void ansichtsoptionenAnwenden();
    void zeilenumbruchAnwenden();
    void kalenderAnwenden();
    void schaltflaechenleisteAnwenden();
    void symbolleisteAnwenden();
    void zusReiterAnwenden();
    std::shared_ptr<struct Anzeigeteile> anzeigeteile;

    // ---- block selection and block colours (vetlonblock.cpp): connects their commands
    void blockbefehleVerbinden();

    // ---- picture bar and biorhythm chart ----------------------------------------------------
    class Bildleiste* bildleiste = nullptr;
    class Biorhythmogramm* biorhythmogramm = nullptr;
    void bildleisteVerbinden();

    // ---- reminders: alarm timer, alarm windows, alarm clock, tray (haupt_erinnerungen.cpp) ----
    class Erinnerungen* erinnerungen = nullptr;
    class Tray* tray = nullptr;
    void erinnerungenVerbinden();
    // display options, skins, Extras options and about box
    class Extrasteuerung* extras = nullptr;
    void extrasVerbinden();

    // ---- backups, school-holiday import, update check ----
    class Sicherungen* sicherungen = nullptr;
    void sicherungenVerbinden();

    // ---- the editor window (mainwindow/haupt_editor.cpp) ----
    QPointer<class TC_FORM_Editor> vetloneditor;  // the visible editor while it is open
    void editorVerbinden();
    void C_MItem_VetloneditorClick();
    // After the visible editor: the silenced warnings as before it, and a reload when it saved
    // or when it had a file loaded while the main window had none.
    void editorBeendet(int fehlerdialog, bool editorDateiGeladen);
    // A new editor window, lent what the main window shares with it.
    class TC_FORM_Editor* editorErzeugen();
    // The editor while one exists: the visible one, else one a command opened unseen.
    class TC_FORM_Editor* editor() const;

    // ---- the program's windows as its dialogs see them (mainwindow/haupt_editor.cpp) ----
    QWidget& hauptfenster() override { return *this; }
    QWidget* hauptanzeige() override;
    QWidget* editorfenster() override;
    QWidget* editortext() override;
    bool mindestgroesse() const override;
    bool dialogfenster() const override;

    // ---- appointment commands through the hidden editor (mainwindow/haupt_befehle.cpp) ----
    void vetlonbefehleVerbinden();
    void C_PSBT_neuClick(QObject* Sender);
    void C_PSBT_aendernClick(QObject* Sender);
    void C_PSBT_loeschenClick(QObject* Sender);
    // 99: the caret's display line stands for a file line; 98: refused (after saying why); for
    // action 5 on another line the answer to the question (1 OK, 2 Cancel).
    int F_VetlonAenderbar(int V_WD_aktion, int& V_IN_anzeigezeile);
    void C_MItem_neuladenClick(QObject* Sender);
    // After the file was written: the display emptied at once, then the reload with no sender.
    void anzeigeNeuLaden();
    int V_IN_Auswahltag = 0;  // day number of the last checked display line
    void C_MItem_VetlonKopierenClick(QObject* Sender);
    void C_MItem_VetlonVerschiebenClick(QObject* Sender);
    // The text of result record `datensatz` without the decoration the display adds.
    QString anzeigetextOhneZusatz(int datensatz) const;
    // Opens the visible editor at the file line of the display's caret line.
    void P_EditorAktuelleZeile();
    // ---- elapsed and deactivated lines through a hidden editor (mainwindow/hintergrundwartung.cpp) ----
    void wartungVerbinden();

    // special calendar days window
    void kalendertageVerbinden();
    void C_MItem_BesondereKalendertageClick(QObject* Sender);

signals:
    // The main window has closed: the program ends, whatever state it was in. Emitted once per
    // close; waiting dialogs close as if cancelled right after it.
    void programmende();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    friend class HauptHost;
    void menuesAnlegen();
    void dateimenueAnlegen();
    void vetlonmenueAnlegen();
    void ansichtmenueAnlegen();
    void suchmenueAnlegen();
    void blockmenueAnlegen();
    QAction* blockpunktAnlegen(QMenu* m, Anzeigeblock art);
    void geburtstagspunkteAnlegen(QMenu* m);
    void mondphasenAnlegen(QMenu* m);
    void todestagspunkteAnlegen(QMenu* m);
    void formatmenueAnlegen();
    void extrasmenueAnlegen();
    void hilfemenueAnlegen();
    void kontextmenuesAnlegen();
    void symbolleistenAnlegen();
    void flaecheAnlegen();
    void optionenVerbinden();
    void countdownVerbinden();
    QAction* aktion(QMenu* menue, const char* name, const QString& text, const QKeySequence& taste = {},
                    bool abhakbar = false, bool haken = false);
    QAction* knopf(QToolBar* leiste, const char* name, const QString& hinweis, const QIcon& symbol = {});
    QAction* trenner(QToolBar* leiste, const char* name);
    QMenu* untermenue(QMenu* oben, const char* name, const QString& text, bool abhakbar = false, bool haken = false);

    QString m_datenordner;
    QString m_programmordner;
    class Editoreigner* m_editoreigner = nullptr;  // a child of this window
    QWidget* m_flaeche = nullptr;          // client area
    QWidget* m_ansichtsflaeche = nullptr;  // the view tabs with the display below them
    bool m_gezeigt = false;
    bool m_reiterIntern = false;
    bool m_endet = false;  // closed: the program ends once the stack has unwound
};

// Shows the main window and runs the program until it ends. Its end quits from the event loop
// (queued), after what was running when it ended has returned; no other event ends it.
int programmAusfuehren(TC_FORM_Haupt& haupt);

} // namespace vetlon
