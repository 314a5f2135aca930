#pragma once
#include <QDialog>
#include <QPushButton>
#include <functional>

#include "editing/loeschen.h"
#include "support/eingabedialog.h"

namespace vetlon {

// Answers every showing of the delete-scope dialog: `waehlen` sees the dialog as shown (it may
// click a scope), then it ends with OK or Cancel. `gezeigt` counts the showings.
inline void loeschdialogBeantworten(int& gezeigt, std::function<void(TC_FORM_Loeschen&)> waehlen, bool ok = true)
{
    editordialogeBeantworten([&gezeigt, waehlen, ok](QDialog& dlg) {
        auto* d = dynamic_cast<TC_FORM_Loeschen*>(&dlg);
        if (!d)
            return int(QDialog::Rejected);
        ++gezeigt;
        if (waehlen)
            waehlen(*d);
        (ok ? d->C_PSBT_OK : d->C_PSBT_Abbrechen)->click();
        return d->result();
    });
}

// Chooses scope 1..4 through the static text beside its radio button, as a click would.
inline void bereichWaehlen(TC_FORM_Loeschen& d, int bereich)
{
    Zwillingstext* texte[] = {d.C_STTX_RDBT1, d.C_STTX_RDBT2, d.C_STTX_RDBT3, d.C_STTX_RDBT4};
    texte[bereich - 1]->klicken();
}

} // namespace vetlon
