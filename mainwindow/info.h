#pragma once
#include <QString>

#include "dialogs/dialograhmen.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vetlon {

class Desktop;
class Meldungen;

// What the about box shows and uses.
struct Infodaten {
    QString version = QStringLiteral("19.00");
    QString versionsjahr = QStringLiteral("2022");
    bool portabel = false;
    Meldungen* meldungen = nullptr;  // sounds of the game; none without
};

// The about box: version, notice, the maker's contact and home page, and a small guessing game
// that a left click with Shift and Ctrl on the maker's name starts.
class TC_FORM_Info : public Dialograhmen {
    Q_OBJECT
public:
    // The desktop opens the home page and the mail to the maker and draws the game's number.
    TC_FORM_Info(QWidget* owner, Desktop& desktop, Infodaten daten);

    void FormShow();
    void C_LB_InternetClick();
    void C_LB_KontaktMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift);
    // False when the key character is dropped.
    bool C_EDTX_VersuchKeyPress(QChar Key);
    void C_PSBT_RatenClick();
    void C_PSBT_NeustartClick();

    // The game's state, kept between showings.
    static int V_IN_Zufallszahl;
    static int V_IN_Versuche;

    QLabel* C_Image_1 = nullptr;
    QLabel* C_LB_Vetlon = nullptr;
    QLabel* C_LB_portable = nullptr;
    QLabel* C_LB_copyright = nullptr;
    QLabel* C_LB_Kontakt = nullptr;
    QLabel* C_LB_Internet = nullptr;
    QPushButton* C_PSBT_Ok = nullptr;
    QGroupBox* C_GRBX_Easteregg = nullptr;
    QLabel* C_LB_Versuch = nullptr;
    QLineEdit* C_EDTX_Versuch = nullptr;
    QPushButton* C_PSBT_Raten = nullptr;
    QPushButton* C_PSBT_Neustart = nullptr;
    QLabel* C_LB_Auswertung = nullptr;
    QLabel* C_STTX_Easteregg = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    int zufallszahl();
    void zwillingAusrichten();
    void beep(int art);

    Desktop& m_desktop;
    Infodaten m_daten;
};

} // namespace vetlon
