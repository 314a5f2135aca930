#pragma once
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <memory>

#include "dialogs/dialograhmen.h"

class QAction;
class QComboBox;
class QDateEdit;
class QFont;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace vetlon {

class Desktop;
class Meldungen;
class TC_FORM_Haupt;
class Uhr;

// ---- the special days, without widgets --------------------------------------------------------

// The Fridays the 13th of a year, each as "13.MM.JJJJ".
QStringList freitage13(int jahr);

// The bridge days of a year in their fixed order, each as "TT.MM.JJJJ (Wo) states (holiday)".
QStringList brueckentage(int jahr);

// The 19 entries of the bridge-day selection: all, none, all states, then the sixteen states.
const QStringList& brueckentagauswahl();

// Whether the bridge-day selection entry `eintrag` (from 2 on) marks the line: the line holds
// the entry's code (exact case) or "alle Bundesländer".
bool brueckentagGewaehlt(const QString& zeile, int eintrag);

// The days of the second tab: the start day moved on by whole years, at most 25 and never
// beyond 9998; a 29 February becomes the 28th in years without it.
QVector<QDate> tagXTage(const QDate& start);
// One line of the second tab: "Der " + date (dd.MM.yyyy, as everywhere in the program) + " ist ein "
// + weekday + "." or the day's name.
QString tagXZeile(const QDate& d);

// The sign of the zodiac with its element for a birthday (the year does not count).
QString tierkreis(const QDate& geburtstag);
struct Tierkreiszeile {
    const char* zeichen;
    const char* zeitraum;
    const char* element;
};
// The headings and the twelve signs, as the grid shows them.
const std::array<Tierkreiszeile, 13>& tierkreistabelle();

// ---- transfer of marked days into the appointment text -------------------------------------

// Where the transfer writes. The editor, once it exists, hands out a target that writes into its
// own text (so a shown editor can undo the new lines); without an editor the transfer uses a
// hidden editor of its own, which saves the file with backup.
class Uebernahmeziel {
public:
    virtual ~Uebernahmeziel() = default;
    // False when the appointment text is not at hand; the reason has been reported.
    virtual bool bereit() = 0;
    // The header line of the first one-time block; appends that block at the end when missing.
    virtual int einmaligeVetloneKopf() = 0;
    virtual int zeilenzahl() const = 0;
    virtual QString zeile(int i) const = 0;
    // Inserts `text` as line i. `fehlertext` names the line should a message have to mention it.
    virtual void einfuegen(int i, const QString& text, const QString& fehlertext) = 0;
    // End of the transfer. False when the changes could not be kept (reported already).
    virtual bool abschliessen() { return true; }
    // True when abschliessen wrote the appointment file, so the main window reloads it.
    virtual bool dateiGespeichert() const { return false; }
};

class TC_FORM_Editor;
class Auswertung;

// The text of an editor window: the one-time block is found through its block tabs and every
// line goes in as one undoable step. An editor of the transfer's own (hidden) is closed at the
// end, which saves a changed text with backup, and freed.
class Editorziel : public Uebernahmeziel {
public:
    // eigenes: the editor was made for this transfer; it is closed and freed at the end.
    Editorziel(TC_FORM_Editor* editor, bool eigenes, Auswertung& engine);
    ~Editorziel() override;
    bool bereit() override;
    int einmaligeVetloneKopf() override;
    int zeilenzahl() const override;
    QString zeile(int i) const override;
    void einfuegen(int i, const QString& text, const QString& fehlertext) override;
    bool abschliessen() override;
    bool dateiGespeichert() const override { return m_gespeichert; }

private:
    TC_FORM_Editor* m_editor = nullptr;
    bool m_eigenes;
    Auswertung& m_engine;
    bool m_gespeichert = false;
};


struct Uebernahmeergebnis {
    int freitage = 0;       // inserted Fridays
    int brueckentage = 0;   // inserted bridge days
};
// Inserts the marked lines at the top of the one-time block, Fridays first, each group in list
// order; a line the block already holds is skipped after asking whether to go on.
Uebernahmeergebnis tageUebernehmen(Uebernahmeziel& ziel, const QStringList& freitage,
                                   const QStringList& brueckentage, int farbcode, Meldungen& meldungen);
// The closing information.
QString uebernahmemeldung(const Uebernahmeergebnis& e);

// ---- the window ------------------------------------------------------------------------------

class TC_FORM_Kalendertage : public Dialograhmen {
    Q_OBJECT
public:
    TC_FORM_Kalendertage(Meldungen& meldungen, const Uhr& uhr, Desktop& desktop, QWidget* owner = nullptr);
    ~TC_FORM_Kalendertage() override;

    // Set by the window that opens it (kalendertageFenster): the transfer's target (unset,
    // nothing can be transferred) and what runs when the transfer wrote the appointment file.
    std::function<std::unique_ptr<Uebernahmeziel>()> uebernahmeziel;
    std::function<void()> neuLaden;

    // The year the holiday list shows.
    int feiertagsjahr() const { return m_feiertagsjahr; }
    // The hint of the holiday list over line `zeile` while it offers its lines for a double click.
    QString feiertagHinweis(int zeile) const;
    // The text printed for the first two tabs, line by line.
    QStringList druckzeilen() const;

    // ---- handlers ----
    void FormCreate();
    void C_DTP_JahrChange();
    void C_CMBX_Freitag13Change();
    void C_CMBX_BrueckentageChange();
    void C_LB_BBClick(QLabel* Sender);
    void C_PSBT_uebernehmenClick();
    void C_DTP_DatumChange();
    void C_TBu_HeuteClick();
    void C_TBu_vorClick();
    void C_TBu_zurueckClick();
    void C_LSBX_TagXClick();
    void C_LSBX_FeiertageDblClick();
    void C_DTP_GebDatumChange();
    void C_PSBT_DruckenClick();
    // Prints a string grid; margins in points. False when nothing was printed.
    bool P_GridDruck(QPrinter& drucker, const QTableWidget& grd, int links, int oben, double scal);
    void C_TC_KalendertageChange();

    // ---- controls ----
    QTabWidget* C_TC_Kalendertage = nullptr;
    QLabel* C_LB_Feiertagsjahr = nullptr;
    QListWidget* C_LSBX_Feiertage = nullptr;
    QPushButton* C_PSBT_Drucken = nullptr;
    QPushButton* C_PSBT_Schliessen = nullptr;
    QPlainTextEdit* C_RE_Druck = nullptr;
    // first tab
    QGroupBox* C_GRBX_Freitag13 = nullptr;
    QDateEdit* C_DTP_Jahr = nullptr;
    QListWidget* C_CLSBX_Freitag13 = nullptr;
    QComboBox* C_CMBX_Freitag13 = nullptr;
    QListWidget* C_CLSBX_Brueckentage = nullptr;
    QComboBox* C_CMBX_Brueckentage = nullptr;
    QGroupBox* C_GRBX_Bundeslaender = nullptr;
    QVector<QLabel*> bundeslaender;   // C_LB_BW .. C_LB_TH
    QComboBox* C_CMBX_Farbe = nullptr;
    QPushButton* C_PSBT_uebernehmen = nullptr;
    // second tab
    QGroupBox* C_GRBX_TagX = nullptr;
    QDateEdit* C_DTP_Datum = nullptr;
    QToolBar* C_TBa_TagX = nullptr;
    QAction* C_TBu_Heute = nullptr;
    QAction* C_TBu_zurueck = nullptr;
    QAction* C_TBu_vor = nullptr;
    QListWidget* C_LSBX_TagX = nullptr;
    // third tab
    QGroupBox* C_GRBX_Tierkreiszeichen = nullptr;
    QDateEdit* C_DTP_GebDatum = nullptr;
    QLabel* C_LB_Tierkreisname = nullptr;
    QTableWidget* C_StrGr_Tierkreiszeichen = nullptr;
    QLabel* C_LB_Hinweis1 = nullptr;
    QLabel* C_LB_Hinweis2 = nullptr;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The constructor's steps, in this order: the tab order follows the order of creation.
    void freitagsseiteAnlegen();
    void tagXSeiteAnlegen();
    void tierkreisseiteAnlegen(const QFont& schrift);
    void seitenleisteAnlegen(QHBoxLayout* haupt);
    void druckfeldAnlegen();
    void groesseFestlegen();
    void verbinden();
    // The program's date field with its name, display format and hint.
    // The first row of each tab: its question and its date field.
    struct Feldzeile {
        QString frage;
        const char* frageName;
        const char* name;
        QString format;
        QString hinweis;
    };
    QDateEdit* datumszeile(QGridLayout* g, const Feldzeile& z);
    // Runs when the window is first shown.
    void FormShow();
    void feiertageZeigen(int jahr);
    void datumSetzen(QDateEdit* picker, const QDate& d);
    QStringList markierte(const QListWidget* liste) const;
    void alleMarkieren(QListWidget* liste, bool an);

    Meldungen& m_meldungen;
    const Uhr& m_uhr;
    Desktop& m_desktop;
    int m_feiertagsjahr = 0;
    bool m_gezeigt = false;
    // The holiday list's lines offer themselves for a double click: from the second tab on,
    // also on the third, until the first tab is shown again.
    bool m_feiertageAuswerten = false;
};

// The main window's command: shows the window modally over the main window.
// The window as the main window opens it: printing through its desktop, the transfer into the
// open editor or the file, the display reloaded after the file was written.
std::unique_ptr<TC_FORM_Kalendertage> kalendertageFenster(TC_FORM_Haupt& haupt);
void kalendertageOeffnen(TC_FORM_Haupt& haupt);

} // namespace vetlon
