#pragma once
#include <QDate>
#include <optional>

#include "dialogs/dialograhmen.h"
#include "dialogs/formatierung.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vetlon {

class Meldungen;
class Uhr;

// Units of the date calculator, as indexed in its unit list.
enum class Zeiteinheit { Tage = 0, Wochen = 1, Monate = 2, Jahre = 3 };

// The start date moved by n units forward (nach) or back. Month and year steps keep the day and
// fall back to the last day of a shorter month. No value when the result leaves 01.01.0100 to
// 31.12.9999, the range dates can be computed in.
std::optional<QDate> datumVerschieben(const QDate& beginn, int n, Zeiteinheit einheit, bool nach);

// The date calculator: a date a number of days, weeks, months or years before or after a start
// date. Its owner tells who opened it (the editor, a button of the entry dialog, the exception
// days or the input dialog); the caption, the placement and the editor option follow from it.
// The opener sets C_DTP_Beginn before showing it and reads C_LB_Vetlondatum after OK.
class TC_FORM_Datumsberechnung : public Dialograhmen {
    Q_OBJECT
public:
    enum class Aufrufer {
        Keiner,
        Editor,
        EingabeDatum,       // the entry dialog's date button
        EingabeFerienende,
        EingabeBeginn,
        EingabeEnde,
        Ausnahmen,
        Eingabedialog,
        Unbekannt
    };

    TC_FORM_Datumsberechnung(QWidget* owner, Meldungen& meldungen, const Uhr& uhr);

    // Shows the calculator for `owner`, starting from `beginn`: the computed date when OK takes
    // it over (for the editor only with the box that puts it into the line ticked), else none.
    static std::optional<QDate> berechnen(QWidget* owner, Meldungen& meldungen, const Uhr& uhr, const QDate& beginn);

    static Aufrufer aufruferVon(const QWidget* owner);
    Aufrufer aufrufer() const { return m_aufrufer; }

    // The text shown when no date could be computed.
    static QString unbekanntesDatum() { return QStringLiteral("??.??.????"); }

    // ---- handlers -------------------------------------------------------------------------------
    // true when the key may reach the count: Backspace and the digits only.
    static bool C_EDTX_AnzahlKeyPress(QChar taste);
    void C_EDTX_AnzahlExit();
    void C_EDTX_AnzahlChange();
    // Ends the dialog with OK unless the result cannot be taken over.
    void C_PSBT_OKClick();

    Formatierung V_RD_Formatierung = Formatierung::deutsch();

    // ---- controls -----------------------------------------------------------------------------
    QLineEdit* C_EDTX_Anzahl = nullptr;
    QScrollBar* C_UpDown1 = nullptr;
    QComboBox* C_CMBX_Einheit = nullptr;
    QRadioButton* C_RDBT_vor = nullptr;
    QRadioButton* C_RDBT_nach = nullptr;
    Zwillingstext* C_STTX_vor = nullptr;
    Zwillingstext* C_STTX_nach = nullptr;
    QDateEdit* C_DTP_Beginn = nullptr;
    QGroupBox* C_GRBX_Vetlondatum = nullptr;
    QLabel* C_LB_Hinweis2 = nullptr;
    QLabel* C_LB_Vetlondatum = nullptr;
    QCheckBox* C_CHBX_Zwischenablage = nullptr;
    Zwillingstext* C_STTX_Zwischenablage = nullptr;
    QCheckBox* C_CHBX_Uebernahme = nullptr;
    Zwillingstext* C_STTX_Uebernahme = nullptr;
    QPushButton* C_PSBT_OK = nullptr;
    QPushButton* C_PSBT_Abbrechen = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    // The constructor's steps, in this order: the tab order follows the order of creation.
    void anzahlAnlegen();
    void richtungAnlegen();
    void beginnAnlegen();
    void ergebnisAnlegen();
    void optionenAnlegen();
    void knoepfeAnlegen();
    void breiteAnpassen();
    void verbinden();
    // Caption, placement, editor option and colours by opener; then the result once. Runs when
    // the dialog is first shown.
    void FormShow();
    void interneFehlermeldung();

    Meldungen& m_meldungen;
    const Uhr& m_uhr;
    Aufrufer m_aufrufer = Aufrufer::Keiner;
    bool m_gezeigt = false;
};

} // namespace vetlon
