#pragma once
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <memory>

#include "editing/editor.h"
#include "support/dialogantworten.h"

namespace vetlon {

// What a file dialog shows: caption, folder, proposed name, filters and the preselected one.
inline Dateiauswahl auswahlVon(QFileDialog& d)
{
    Dateiauswahl a;
    a.titel = d.windowTitle();
    a.ordner = d.directory().absolutePath();
    if (const auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        a.name = name->text();
    a.filter = d.nameFilters().join(QStringLiteral(";;"));
    a.filterindex = int(d.nameFilters().indexOf(d.selectedNameFilter())) + 1;
    a.endung = d.defaultSuffix();
    return a;
}

// Answers every file dialog with the file `wahl` names (empty: Cancel), as a user who picks it
// would; the question whether to replace an existing file is answered Yes.
inline std::unique_ptr<Dialogantworten> dateidialogeBeantworten(std::function<QString(QFileDialog&)> wahl)
{
    return std::make_unique<Dialogantworten>(
        [](QDialog& d) {
            return qobject_cast<QFileDialog*>(&d)
                   || (qobject_cast<QMessageBox*>(&d) && qobject_cast<QFileDialog*>(d.parentWidget()));
        },
        [wahl](QDialog& d) {
            if (auto* frage = qobject_cast<QMessageBox*>(&d)) {
                frage->button(QMessageBox::Yes)->click();
                return int(QDialog::Accepted);
            }
            auto& dialog = static_cast<QFileDialog&>(d);
            const QString pfad = wahl(dialog);
            if (pfad.isEmpty())
                return int(QDialog::Rejected);
            // Typed into the name field, as selectFile() leaves a field that has the focus alone.
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(pfad);
            else
                dialog.selectFile(pfad);
            static_cast<QDialog&>(dialog).accept();  // QFileDialog checks the choice as OK would
            return dialog.result();
        });
}

} // namespace vetlon
