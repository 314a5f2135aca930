#pragma once
#include <QStringList>
#include <array>
#include <functional>

#include "dialogs/dialograhmen.h"

class QCheckBox;
class QDateEdit;
class QPushButton;

namespace vetlon {

class Meldungen;
class Uhr;

// Up to six days on which a recurring appointment is not shown. A row counts as chosen while
// its date picker is enabled; OK stores the chosen days sorted and without duplicates.
class TC_FORM_Ausnahmen : public Dialograhmen {
    Q_OBJECT
public:
    TC_FORM_Ausnahmen(QWidget* owner, Meldungen& meldungen, const Uhr& uhr);

    // Fills the rows from the stored days (day i into row i); a day outside the calendar
    // limits is dropped with a warning.
    void laden(const QStringList& tage);
    // The chosen days, sorted, duplicates removed.
    QStringList gewaehlteTage() const;

    void C_CHBX_AusnahmetagClick(int zeile);   // 0..5
    void C_PSBT_OkClick();
    // The date calculator for a row, starting from the row's date.
    void C_PSBT_AusnahmetagBerechnenClick(int zeile);

    std::array<QCheckBox*, 6> C_CHBX_Ausnahmetag{};
    std::array<Zwillingstext*, 6> C_STTX_Ausnahmetag{};
    std::array<QDateEdit*, 6> C_DTP_Ausnahmetag{};
    std::array<QPushButton*, 6> C_PSBT_AusnahmetagBerechnen{};
    QPushButton* C_PSBT_Ok = nullptr;
    QPushButton* C_PBST_Abbruch = nullptr;

    QStringList ergebnis;   // set by OK

private:
    Meldungen& m_meldungen;
    const Uhr* m_uhr = nullptr;
};

} // namespace vetlon
