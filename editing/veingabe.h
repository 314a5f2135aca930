#pragma once
#include <QDate>
#include <QHash>
#include <QStringList>
#include <functional>

#include "editing/zeilenbau.h"
#include "dialogs/dialograhmen.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QTimeEdit;
class QVBoxLayout;

namespace vetlon {

class Einstellungsspeicher;
class Farbliste;
class Meldungen;
class Uhr;

// The hint of a feast-day list for the item under the mouse at `lage`: the item's name followed
// by `anhang`. `gemerkt` is the item whose hint shows (999: none); nothing changes while the
// mouse stays on it.
void feiertagHinweis(QListWidget* liste, const QPoint& lage, int& gemerkt, const QString& anhang);

// What the entry dialog is opened for, numbered as the dialog has always kept it: a new
// appointment, a change, a copy, or a move of a recurring or of a one-time appointment.
enum class Eingabemodus { VerschiebenEinmalig = 0, Neu = 1, Aendern = 2, Kopieren = 3, VerschiebenWiederkehrend = 4 };

// The entry dialog: composes one appointment line. The caller sets the mode and the controls,
// shows it modally and, on OK, inserts `zeile()` as the first entry of block `V_IN_Blockart`
// (when `einfuegen()`) or replaces the selected line with it.
class TC_FORM_VEingabe : public Dialograhmen {
    Q_OBJECT
public:
    // With a settings store the alarm presets come from section "Alarm" and a change made with
    // "*..." is stored there.
    TC_FORM_VEingabe(QWidget* owner, Meldungen& meldungen, const Uhr& uhr, Einstellungsspeicher* einstellungen = nullptr);

    // Fills the dialog for a new appointment as the editor opens it: the block of the caret line
    // (none outside any block proposes the one-time block), the calendar's date, the alarm box
    // unticked at the current time, and the first focus ("Vetloneingabe beginnen mit").
    void neuerVetlon(std::optional<Dateiblock> aktuellerBlock, const QDate& datum, bool blockZuerst, bool textZuerst, bool datumZuerst);
    // The first focus for every mode, from "Vetloneingabe beginnen mit": the block list (where
    // it can be chosen), the description, or the block's date control, which the block set-up
    // focuses when the dialog shows.
    void beginnenMit(bool blockZuerst, bool textZuerst, bool datumZuerst);

    // The mode and the caption that names it.
    void setzeModus(Eingabemodus modus);
    Eingabemodus modus() const { return m_tag; }

    // Block set-up; `vonCode` is true when the dialog itself runs it (first showing).
    void C_CMBX_VetlonBlockChange(bool vonCode = false);
    // Checks and composes; on success the dialog ends with OK.
    void C_PSBT_OKClick();
    // Leaving the number fields; true when the typed value was replaced.
    bool C_EDTX_TageExit();
    bool C_EDTX_Tage2Exit();
    void C_RDBT_TagClick();
    void C_RDBT_WocheClick();
    void C_RDBT_TagDblClick();
    void C_RDBT_WocheDblClick();
    void C_EDTX_Text1Change();
    void C_PSBT_AusnahmenClick();
    // The exception button in bold while exception days are set.
    void ausnahmenHervorheben(bool an);
    void C_PSBT_VetlonblockClick();
    void C_PSBT_AlarmeinstellungenClick();
    // Feast-day list beside the entry.
    void C_DTP_FeiertagsjahrChange();
    void C_DTP_DatumChange();
    void C_LSBX_FeiertageDblClick();
    void C_LSBX_FeiertageMouseMove(const QPoint& lage);

    // The dialog's values as the composer takes them.
    Eintragswerte werte() const;
    const QString& zeile() const { return m_zeile; }
    // OK inserts a new line (block list enabled, or copy and move) rather than replacing.
    bool einfuegen() const;
    // The controls of the validity period that follow its check box.
    QList<QWidget*> zeitraumsteuerung() const;

    // ---- shared state of the entry ----------------------------------------------------------
    Dateiblock V_IN_Blockart = BlockEinmalig;
    int V_IN_Startdatum = 0;            // day number
    QStringList V_ST_Ausnahmetage;      // sorted, at most six
    int V_WD_Alarmoptionen = 2;         // 1 tick and set, 2 only set, 3 ignore
    int V_IN_AlarmMinuten = 0;
    bool mitDatumBeginnen = false;      // "Vetloneingabe beginnen mit" the date

    // The date calculator for `feld`, owned by the "..." button `knopf`; takes over its result.
    void datumBerechnen(QPushButton* knopf, QDateEdit* feld);

    // ---- controls -----------------------------------------------------------------------------
    QComboBox* C_CMBX_VetlonBlock = nullptr;
    QPushButton* C_PSBT_Vetlonblock = nullptr;
    QDateEdit* C_DTP_Datum = nullptr;
    QPushButton* C_PSBT_DatumBerechnen = nullptr;
    QPushButton* C_PSBT_FerienendeBerechnen = nullptr;
    QPushButton* C_PSBT_BeginnBerechnen = nullptr;
    QPushButton* C_PSBT_EndeBerechnen = nullptr;
    QCheckBox* C_CHBX_GebJahr = nullptr;
    QCheckBox* C_CHBX_Februar = nullptr;
    QComboBox* C_CMBX_WoTag = nullptr;
    QComboBox* C_CMBX_xterTag = nullptr;
    QCheckBox* C_CHBX_Vorzeichen = nullptr;
    QComboBox* C_CMBX_xterWoTag = nullptr;
    QComboBox* C_CMBX_Monat = nullptr;
    QLineEdit* C_EDTX_Tage2 = nullptr;
    QRadioButton* C_RDBT_vor = nullptr;
    QRadioButton* C_RDBT_nach = nullptr;
    QLineEdit* C_EDTX_Tage = nullptr;
    QScrollBar* C_UpDown_Tage = nullptr;     // up-down of the interval, limit by unit
    QScrollBar* C_UpDown_Tage2 = nullptr;    // up-down of the day offset, 0..28
    QRadioButton* C_RDBT_Tag = nullptr;
    QRadioButton* C_RDBT_Woche = nullptr;
    QDateEdit* C_DTP_Ferienende = nullptr;
    QLineEdit* C_EDTX_Text1 = nullptr;
    QLineEdit* C_EDTX_Text2 = nullptr;
    QLabel* C_LB_Text1 = nullptr;
    QLabel* C_LB_Text2 = nullptr;
    QLabel* C_LB_Text3 = nullptr;
    QLabel* C_LB_Ferienende = nullptr;
    QLabel* C_LB_Wiederholung = nullptr;
    QLabel* C_LB_Beginn = nullptr;
    QLabel* C_LB_Ende = nullptr;
    QCheckBox* C_CHBX_Ferien = nullptr;
    QCheckBox* C_CHBX_Zeitraum = nullptr;
    QDateEdit* C_DTP_Beginn = nullptr;
    QDateEdit* C_DTP_Ende = nullptr;
    QCheckBox* C_CHBX_Alarm = nullptr;
    QTimeEdit* C_DTP_Alarm = nullptr;
    QPushButton* C_PSBT_Alarmeinstellungen = nullptr;
    Farbliste* C_CMBX_Farbe = nullptr;
    QPushButton* C_PSBT_Ausnahmen = nullptr;
    QCheckBox* C_CHBX_Deaktiviert = nullptr;
    QPushButton* C_PSBT_OK = nullptr;
    QPushButton* C_PSBT_Abbrechen = nullptr;
    // Static texts beside the check boxes and radio buttons; a click acts on the box.
    Zwillingstext* C_STTX_GebJahr = nullptr;
    Zwillingstext* C_STTX_Februar = nullptr;
    Zwillingstext* C_STTX_Vorzeichen = nullptr;
    Zwillingstext* C_STTX_vor = nullptr;
    Zwillingstext* C_STTX_nach = nullptr;
    Zwillingstext* C_STTX_Tag = nullptr;
    Zwillingstext* C_STTX_Woche = nullptr;
    Zwillingstext* C_STTX_Ferien = nullptr;
    Zwillingstext* C_STTX_Deaktiviert = nullptr;
    Zwillingstext* C_STTX_Zeitraum = nullptr;
    Zwillingstext* C_STTX_Alarm2 = nullptr;
    QSpinBox* C_DTP_Feiertagsjahr = nullptr;
    QListWidget* C_LSBX_Feiertage = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    // What the first showing does: records the entry date, replaces unset dates by today, runs
    // the block set-up.
    void FormShow();
    void fokus(const QString& feld);
    int intervall() const;

    // The steps of building the dialog: the feast-day list and the buttons in the right column,
    // the groups in the main column from top to bottom.
    void feiertagslisteAnlegen(QVBoxLayout* rechts);
    // Returns the "oder" between the list and the button, which takes the dialog's colours.
    QLabel* blockwahlAnlegen(QVBoxLayout* haupt);
    void datumAnlegen(QVBoxLayout* haupt);
    void beschreibungAnlegen(QVBoxLayout* haupt);
    void farbeUndAlarmAnlegen(QVBoxLayout* haupt);
    void deaktivierenAnlegen(QVBoxLayout* haupt);
    void zeitraumAnlegen(QVBoxLayout* haupt);
    void knoepfeAnlegen(QVBoxLayout* rechts);
    // The static texts beside the boxes and the groups of the radio button pairs.
    void zwillingeAnlegen();
    // The dates the caller has not set, and the controls the block set-up switches.
    void startwerteSetzen();
    void verbinden();

    Meldungen& m_meldungen;
    const Uhr& m_uhr;
    Einstellungsspeicher* m_einstellungen = nullptr;
    Eingabemodus m_tag = Eingabemodus::Neu;
    QString m_zeile;
    bool m_gezeigt = false;
    int m_hinweisIndex = 999;                // feast-day item whose hint is shown; 999 none
    QHash<QObject*, QWidget*> m_zwillinge;   // box -> its static text
    QList<QWidget*> m_datumssteuerung;   // every control the block set-up switches
    QWidget* m_zeitraumgruppe = nullptr;
};

} // namespace vetlon
