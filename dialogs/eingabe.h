#pragma once
#include <QString>
#include <functional>

#include "dialogs/dialograhmen.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vetlon {

class Meldungen;
class TC_FORM_Datumsberechnung;
class Einstellungsspeicher;
class Uhr;

// The completion of a free web address of the picture search: ".com" at the end when the host
// has no dot, "www." in front when no known scheme or "www." starts it. `hinweis` is the note
// the user confirms, empty when nothing was added.
struct UrlErgaenzung {
    QString adresse;
    QString hinweis;
};
UrlErgaenzung urlErgaenzen(const QString& text);

// The theme galleries the picture search offers besides a free address.
QString themenseiteFirefox();
QString themenseiteThunderbird();

// The small input dialog other commands borrow. One form with a pool of controls; each mode
// lays it out, presets it, shows it until the input is valid or the user cancels, and returns
// true for an accepted OK. Create one dialog per use.
class TC_FORM_Eingabe : public Dialograhmen {
    Q_OBJECT
public:
    TC_FORM_Eingabe(QWidget* owner, Meldungen& meldungen, const Uhr& uhr);

    // ---- modes ---------------------------------------------------------------------------------
    // Birth date with the three biorhythm options of the main window the store is bound to;
    // writes the settings itself.
    bool GebdatumHolen(Einstellungsspeicher& einstellungen);
    // Evaluation date; presets V_IN_adatum, which takes the picked day whatever the answer.
    bool DatumHolen(int& V_IN_adatum);
    // Line number for the editor's go-to, 0 or more.
    bool GeheZu(int& V_IN_zeile);
    // Countdown seconds (preset from V_IN_Timer) and kind "Beenden" or "Minimieren"; the kind is
    // set on Cancel too.
    bool TimerSetzen(int& V_IN_Timer, QString& V_ST_Timerart);
    // Hint display time in milliseconds, 1..60000, preset from V_IN_dauer.
    bool AnzeigedauerSetzen(int& V_IN_dauer);
    // School-holiday import: the caller fills C_CMBX_Bundesland first. Shown once; the results
    // are set whatever the answer.
    bool FerienImportieren(QString& V_ST_bundesland, bool& V_BL_name, int& V_WD_Bundesland,
                           bool& V_BL_Bundeslandname);
    // Age in days for deleting elapsed appointments, 1..9999, preset from V_IN_frist.
    bool LoeschenFristSetzen(int& V_IN_frist);
    // The web page of the picture search.
    bool URL_Auswahl(QString& V_ST_url, int& V_IN_RDBT_URL, QString& V_ST_FreieURL);
    // The entry dialog's alarm presets; unchanged on Cancel.
    bool AlarmEinstellungen(int& V_IN_AlarmMinuten, int& V_WD_Alarmoptionen);

    // The default layout every mode starts from.
    void P_initialisieren();
    // Shows the dialog modally; true when it ended with OK.
    bool F_ModalOk();
    // The "..." button: the date calculator for C_DTP_Datum.
    void C_PSBT_DatumBerechnenClick();

    int V_IN_Clienthoehe = 0;

    // ---- controls -----------------------------------------------------------------------------
    QLabel* C_LB_Eingabe1 = nullptr;
    QLabel* C_LB_Eingabe2 = nullptr;
    QLabel* C_LB_Hinweis = nullptr;
    QLabel* C_LB_Bundesland = nullptr;
    QLineEdit* C_EDTX_Eingabe = nullptr;
    QDateEdit* C_DTP_Datum = nullptr;
    QPushButton* C_PSBT_DatumBerechnen = nullptr;
    QRadioButton* C_RDBT_1 = nullptr;
    QRadioButton* C_RDBT_2 = nullptr;
    QRadioButton* C_RDBT_3 = nullptr;
    Zwillingstext* C_STTX_RDBT_1 = nullptr;
    Zwillingstext* C_STTX_RDBT_2 = nullptr;
    Zwillingstext* C_STTX_RDBT_3 = nullptr;
    QComboBox* C_CMBX_Bundesland = nullptr;
    QLineEdit* C_EDTX_FreieURL = nullptr;
    QGroupBox* C_GRBX_Bio = nullptr;
    QLabel* C_STTX_Bio = nullptr;
    QCheckBox* C_CHBX_VbBiorhythmus = nullptr;
    QCheckBox* C_CHBX_Biorhythmogramm = nullptr;
    QCheckBox* C_CHBX_BiorhythmogrammStrecken = nullptr;
    Zwillingstext* C_STTX_VbBiorhythmus = nullptr;
    Zwillingstext* C_STTX_Biorhythmogramm = nullptr;
    Zwillingstext* C_STTX_BiorhythmogrammStrecken = nullptr;
    QGroupBox* C_GRBX_Alarmzeitoptionen = nullptr;
    QLabel* C_STTX_Alarmzeitoptionen = nullptr;
    QComboBox* C_CMBX_Alarm = nullptr;
    QRadioButton* C_RDBT_vor = nullptr;
    QRadioButton* C_RDBT_nach = nullptr;
    Zwillingstext* C_STTX_RDBT_vor = nullptr;
    Zwillingstext* C_STTX_RDBT_nach = nullptr;
    QPushButton* C_PSBT_Ok = nullptr;
    QPushButton* C_PSBT_Abbruch = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    QSize entwurfImRahmen(QSize entwurf, const QMargins& raender) const override;

private:
    // The constructor's steps, in this order: the tab order follows the order of creation.
    void beschriftungenAnlegen();
    void eingabefelderAnlegen();
    void auswahlAnlegen();
    void biorhythmusAnlegen();
    void alarmzeitAnlegen();
    void knoepfeAnlegen();
    void verbinden();
    // The loop of the number modes: shows the dialog until `pruefen` accepts the parsed number.
    bool zahlEingabe(int& wert, const std::function<bool(int)>& pruefen);
    void warnung(const QString& text);
    void zeigen(QWidget* w, const QRect& lage, const QString& hinweis = {});
    void setzeClient(int breite, int hoehe);
    // The client's width and the window's outer height, title bar and borders included.
    void setzeGroesse(int clientBreite, int hoehe);
    // The picker's date for a day number; false when the picker cannot show it.
    bool datumVorbelegen(int tag);

    Meldungen& m_meldungen;
    const Uhr& m_uhr;
    int m_aussenhoehe = 0;  // the outer height setzeGroesse gave, 0 after setzeClient
};

// The evaluation date asked for over `bezug`: true and the picked day number in `tag` on OK.
bool datumEingeben(QWidget* bezug, Meldungen& meldungen, const Uhr& uhr, int& tag);

} // namespace vetlon
