#pragma once
#include <QComboBox>
#include <QStringList>
#include <array>

#include "dialogs/dialograhmen.h"
#include "evaluation/blocknummern.h"

class QGroupBox;
class QPainter;
class QPushButton;

namespace vetlon {

// The names of the colour codes 0..17, in list order.
const QStringList& farbnamen();

// Height of every entry of a colour list (pixels).
inline constexpr int kFarbzeilenhoehe = 15;

// One entry of a colour list: background, the name at x = 35, and a framed field in the
// code's colour at the left edge.
void farbeintragZeichnen(QPainter& p, const QRect& rechteck, int code, const QString& text, bool markiert,
                         const QPalette& palette);

// A drop-down list of the 18 colour codes, drawn with its colour fields also when closed.
class Farbliste : public QComboBox {
    Q_OBJECT
public:
    explicit Farbliste(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The default colour code of each display block, chosen from one list per block.
class TC_FORM_Vetlonblockfarbe : public Dialograhmen {
    Q_OBJECT
public:
    explicit TC_FORM_Vetlonblockfarbe(QWidget* owner = nullptr);

    // Each list selects the code of its block (an unknown code shows as the standard colour),
    // and back.
    void laden(const Anzeigetabelle<int>& codes);
    void uebernehmen(Anzeigetabelle<int>& codes) const;

    void C_PSBT_StandardClick();

    Anzeigetabelle<Farbliste*> listen{};

    QGroupBox* C_GRBX_Blockfarbe = nullptr;
    Farbliste* C_CMBX_Geburtstage = nullptr;
    Farbliste* C_CMBX_Namenstage = nullptr;
    Farbliste* C_CMBX_Woechentliche = nullptr;
    Farbliste* C_CMBX_Zweiwoechentliche = nullptr;
    Farbliste* C_CMBX_Vierwoechentliche = nullptr;
    Farbliste* C_CMBX_Sechswoechentliche = nullptr;
    Farbliste* C_CMBX_Monatliche = nullptr;
    Farbliste* C_CMBX_Jaehrliche = nullptr;
    Farbliste* C_CMBX_Seit_x_Jahren = nullptr;
    Farbliste* C_CMBX_X_wo_tag = nullptr;
    Farbliste* C_CMBX_alle_x_Tage = nullptr;
    Farbliste* C_CMBX_Ferien = nullptr;
    Farbliste* C_CMBX_Einmalige = nullptr;
    Farbliste* C_CMBX_Ostern = nullptr;
    Farbliste* C_CMBX_Advent = nullptr;
    Farbliste* C_CMBX_Feiertage = nullptr;
    Farbliste* C_CMBX_Mondphasen = nullptr;
    Farbliste* C_CMBX_Jahreszeiten = nullptr;
    Farbliste* C_CMBX_Tipps = nullptr;
    Farbliste* C_CMBX_Biorhythmus = nullptr;
    Farbliste* C_CMBX_Todestage = nullptr;
    Farbliste* C_CMBX_Alle_x_Monate = nullptr;
    QPushButton* C_PSBT_Standard = nullptr;
    QPushButton* C_PSBT_Ok = nullptr;
    QPushButton* C_PSBT_Abbruch = nullptr;
};

} // namespace vetlon
