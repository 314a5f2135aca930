#pragma once
#include <QDialog>
#include <functional>

#include "editing/veingabe.h"

namespace vetlon {

// Answers every showing of the entry dialog without a modal loop: `fuellen` sees the dialog
// after its first showing, then it ends with OK (or Cancel). `gezeigt` counts the showings.
inline void eingabedialogBeantworten(int& gezeigt, std::function<void(TC_FORM_VEingabe&)> fuellen, bool ok = true)
{
    TC_FORM_VEingabe::setzeAnzeigehaken([&gezeigt, fuellen, ok](QDialog& dlg) {
        auto* d = dynamic_cast<TC_FORM_VEingabe*>(&dlg);
        if (!d)
            return int(QDialog::Rejected);
        ++gezeigt;
        d->FormShow();
        fuellen(*d);
        if (!ok)
            return int(QDialog::Rejected);
        d->C_PSBT_OKClick();
        return d->result();
    });
}

} // namespace vetlon
