#pragma once
#include <array>

#include "dialogs/dialograhmen.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace vetlon {

// Finds the block of an appointment by describing its kind in words.
class TC_FORM_VB_ermitteln : public Dialograhmen {
    Q_OBJECT
public:
    // `blocknamen`: the entry dialog's block list; `gewaehlt`: its selected index (-1: none).
    TC_FORM_VB_ermitteln(QWidget* owner, const QStringList& blocknamen, int gewaehlt);

    void C_RDBT_Click(int block);
    void C_PSBT_OKClick();

    int V_WD_gewaehlterBlock = 12;
    // Radio button per file block index.
    std::array<QRadioButton*, 15> radio{};
    QLabel* C_LB_Vetlonblock = nullptr;
    QLabel* C_LB_Hinweis_monatl_jaehrl = nullptr;
    QPushButton* C_PSBT_OK = nullptr;
    QPushButton* C_PSBT_Abbrechen = nullptr;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    QStringList m_blocknamen;
};

} // namespace vetlon
