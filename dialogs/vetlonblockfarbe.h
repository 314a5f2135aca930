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

    // One list per display kind, C_CMBX_ and the kind's list name.
    Anzeigetabelle<Farbliste*> listen{};

    QGroupBox* C_GRBX_Blockfarbe = nullptr;
    QPushButton* C_PSBT_Standard = nullptr;
    QPushButton* C_PSBT_Ok = nullptr;
    QPushButton* C_PSBT_Abbruch = nullptr;
};

} // namespace vetlon
