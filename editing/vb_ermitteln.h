#pragma once
#include <optional>

#include "dialogs/dialograhmen.h"
#include "evaluation/blocknummern.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace vetlon {

// Finds the block of an appointment by describing its kind in words.
class TC_FORM_VB_ermitteln : public Dialograhmen {
    Q_OBJECT
public:
    // `blocknamen`: the entry dialog's block list; `gewaehlt`: its selected kind (none: the
    // one-time appointments are proposed).
    TC_FORM_VB_ermitteln(QWidget* owner, const QStringList& blocknamen, std::optional<Dateiblock> gewaehlt);

    void C_RDBT_Click(Dateiblock block);
    void C_PSBT_OKClick();

    Dateiblock V_WD_gewaehlterBlock = BlockEinmalig;
    Dateitabelle<QRadioButton*> radio{};
    QLabel* C_LB_Vetlonblock = nullptr;
    QLabel* C_LB_Hinweis_monatl_jaehrl = nullptr;
    QPushButton* C_PSBT_OK = nullptr;
    QPushButton* C_PSBT_Abbrechen = nullptr;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    // The constructor's steps, in this order: the tab order follows the order of creation.
    void artenAnlegen(QVBoxLayout* haupt);
    void ergebnisreiheAnlegen(QVBoxLayout* haupt);
    void ergebnisbreiteFestlegen();

    QStringList m_blocknamen;
};

} // namespace vetlon
