#pragma once
#include <QDialog>
#include <functional>
#include <memory>

#include "dialogs/datumsberechnung.h"
#include "dialogs/eingabe.h"
#include "editing/ausnahmen.h"
#include "editing/loeschen.h"
#include "editing/vb_ermitteln.h"
#include "editing/veingabe.h"
#include "support/dialogantworten.h"

namespace vetlon {

// Answers, until called with an empty function, every showing of the editor's line dialogs
// (entry, delete scope, exception days, block finder) and of the date calculator: `antwort`
// returns the dialog's result.
inline void editordialogeBeantworten(std::function<int(QDialog&)> antwort)
{
    static std::unique_ptr<Dialogantworten> laufend;
    laufend.reset();
    if (!antwort)
        return;
    laufend = std::make_unique<Dialogantworten>(
        [](QDialog& d) {
            return dynamic_cast<TC_FORM_VEingabe*>(&d) || dynamic_cast<TC_FORM_Loeschen*>(&d)
                   || dynamic_cast<TC_FORM_Ausnahmen*>(&d) || dynamic_cast<TC_FORM_VB_ermitteln*>(&d)
                   || dynamic_cast<TC_FORM_Datumsberechnung*>(&d);
        },
        std::move(antwort));
}

// Answers, until called with an empty function, every showing of the input dialog: `antwort`
// fills it in; true ends it with OK.
inline void eingabenBeantworten(std::function<bool(TC_FORM_Eingabe&)> antwort)
{
    static std::unique_ptr<Dialogantworten> laufend;
    laufend.reset();
    if (!antwort)
        return;
    laufend = std::make_unique<Dialogantworten>(
        [](QDialog& d) { return dynamic_cast<TC_FORM_Eingabe*>(&d) != nullptr; },
        [antwort](QDialog& d) {
            return antwort(dynamic_cast<TC_FORM_Eingabe&>(d)) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
}

// Answers every showing of the entry dialog: `fuellen` sees the dialog as shown, then it ends
// with OK (or Cancel). `gezeigt` counts the showings.
inline void eingabedialogBeantworten(int& gezeigt, std::function<void(TC_FORM_VEingabe&)> fuellen, bool ok = true)
{
    editordialogeBeantworten([&gezeigt, fuellen, ok](QDialog& dlg) {
        auto* d = dynamic_cast<TC_FORM_VEingabe*>(&dlg);
        if (!d)
            return int(QDialog::Rejected);
        ++gezeigt;
        fuellen(*d);
        if (!ok)
            return int(QDialog::Rejected);
        d->C_PSBT_OKClick();
        return d->result();
    });
}

} // namespace vetlon
