#pragma once
#include "dialogs/dialograhmen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace vetlon {

class Erinnerungen;

// The alarm clock dialog: arm, disarm or re-time the alarm clock, or set a reminder instead.
class TC_FORM_Wecker : public Dialograhmen {
    Q_OBJECT
public:
    TC_FORM_Wecker(Erinnerungen& erinnerungen, QWidget* owner);

    QTimeEdit* C_DTP_Weckzeit = nullptr;
    QComboBox* C_CMBX_WeckenIn = nullptr;
    QLineEdit* C_EDTX_Nachricht = nullptr;
    QRadioButton* C_RDBT_Aktivieren = nullptr;
    QRadioButton* C_RDBT_Deaktivieren = nullptr;
    QRadioButton* C_RDBT_Erinnerung = nullptr;
    Zwillingstext* C_STTX_Aktiviert = nullptr;
    Zwillingstext* C_STTX_Deaktivieren = nullptr;
    Zwillingstext* C_STTX_Erinnerung = nullptr;
    QLabel* C_LB_Uhrzeitbeschriftung = nullptr;
    QLabel* C_LB_Uhrzeit = nullptr;
    QPushButton* C_PSBT_Ok = nullptr;
    QPushButton* C_PBST_Abbruch = nullptr;

    // The state of the alarm clock is loaded from the settings when the dialog is shown.
    void FormShow();
    void C_CMBX_WeckenInChange();
    // False while the dialog stays open.
    bool C_PSBT_OkClick();
    // The running clock: the current time with seconds.
    void uhrzeitAnzeigen();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Erinnerungen& m_erinnerungen;
    bool m_intern = false;
};

} // namespace vetlon
