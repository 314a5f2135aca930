#pragma once
#include <QObject>

#include "dialogs/dialograhmen.h"
#include "evaluation/blocknummern.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QPushButton;

namespace vetlon {

class TC_FORM_Haupt;

// The tags of the block selection's items that are no display kind (those of a display kind
// carry its number): the 1000-day lines and the moon phases with their clock time.
enum class Blockzusatz : int {
    TodestageMit = 98,
    GeburtstageMit = 99,
    Neumond = 161,
    ZunHalbmond = 162,
    Vollmond = 163,
    AbnHalbmond = 164,
    Uhrzeit = 165,
};

// The block selection: one check box per display block (and the 1000-day variants, moon
// phases and the moon time), which the opening command loads from the check marks of the
// block menu and writes back into them.
class TC_FORM_Vetlonblock : public Dialograhmen {
    Q_OBJECT
public:
    // The answers of the dialog: "Ok" applies, "Ok & Speichern" applies and stores.
    enum Ergebnis { Abbrechen = QDialog::Rejected, Ok = QDialog::Accepted, OkSpeichern = 2 };

    explicit TC_FORM_Vetlonblock(QWidget* owner = nullptr);

    // The check marks of the block menu held by `haupt` (found by their names and tags) into
    // the boxes, and back.
    void laden(QObject* haupt);
    void anwenden(QObject* haupt) const;

    // Every check box of the group, in creation order.
    QList<QCheckBox*> kaestchen() const;

    void C_BIBT_alleClick();
    void C_BIBT_keinClick();

    // One box per display kind with a check mark in the block menu (the tips have none), in
    // the kinds' order.
    Anzeigetabelle<QCheckBox*> kaesten{};

    QGroupBox* C_GRBX_block = nullptr;
    // The boxes that depend on each other: the birthdays and the death days with their 1000-day
    // lines, the moon phases with each phase and the clock time.
    QCheckBox *C_CHBX_Geburtstag = nullptr, *C_CHBX_GeburtstagMit = nullptr, *C_CHBX_Mondphasen = nullptr,
        *C_CHBX_Neumond = nullptr, *C_CHBX_zunHalbmond = nullptr, *C_CHBX_Vollmond = nullptr,
        *C_CHBX_abnHalbmond = nullptr, *C_CHBX_Uhrzeit = nullptr, *C_CHBX_Todestag = nullptr,
        *C_CHBX_TodestagMit = nullptr;
    QPushButton *C_BIBT_alle = nullptr, *C_BIBT_kein = nullptr, *C_PSBT_Ok = nullptr, *C_PSBT_sichern = nullptr,
        *C_PSBT_Abbruch = nullptr;

private:
    // The steps of building the dialog.
    void kaestenAnlegen();
    QCheckBox* kastenAnlegen(const char* name, int tag, const QString& text, bool eingerueckt, const QString& hinweis,
                             int zeile, int spalte);
    void knoepfeAnlegen();
    void abhaengigkeitenVerbinden();

    void C_CHBX_GeburtstagClick();
    void C_CHBX_GeburtstagMitClick();
    void C_CHBX_TodestagClick();
    void C_CHBX_TodestagMitClick();
    void C_CHBX_MondphasenClick();
    void P_CHBX_Mondphasen();
    void alleSetzen(bool an);
};

// The commands of the block menu and the format menu that open the two block dialogs, and
// the save command of the block menu. Owned by the main window.
class Blockbefehle : public QObject {
    Q_OBJECT
public:
    explicit Blockbefehle(TC_FORM_Haupt& haupt);

    void C_MItem_VetlonblockauswahlClick(QObject* Sender);
    void C_MItem_speichernClick(QObject* Sender);
    void C_MItem_VetlonblockfarbeClick(QObject* Sender);

private:
    // Fitting and centring over the main window, done here before the dialog is shown; on
    // showing the dialog then only takes the display colours.
    void einpassen(Dialograhmen& dialog);

    TC_FORM_Haupt& m_haupt;
};

} // namespace vetlon
