#pragma once
#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVector>
#include <functional>
#include <memory>

#include "editing/editor.h"
#include "mainwindow/sicherungen.h"
#include "support/dialogantworten.h"
#include "support/modal.h"

namespace vetlon {

// Answers every file dialog that shows while it lives as a user would: chooses `pfad` (empty:
// Cancel) and confirms replacing an existing file. Keeps what each dialog offered.
class Dateidialogantwort {
public:
    QString pfad;
    QVector<Dateiwahl> wahlen;

private:
    void beantworten(QFileDialog& d)
    {
        Dateiwahl w;
        w.speichern = d.acceptMode() == QFileDialog::AcceptSave;
        w.titel = d.windowTitle();
        w.ordner = d.directory().absolutePath();
        const QStringList vorgeschlagen = d.selectedFiles();
        if (!vorgeschlagen.isEmpty() && !QFileInfo(vorgeschlagen.first()).isDir())
            w.name = QFileInfo(vorgeschlagen.first()).fileName();
        w.filter = d.nameFilters();
        w.filterindex = int(w.filter.indexOf(d.selectedNameFilter())) + 1;
        w.endung = d.defaultSuffix();
        wahlen << w;
        if (pfad.isEmpty())
            return d.reject();
        d.selectFile(pfad);
        static_cast<QDialog&>(d).accept();  // the dialog's own checks, as its OK button runs them
    }

    Dauerantwort<QFileDialog> m_dialog{[this](QFileDialog& d) { beantworten(d); }};
    Dauerantwort<QMessageBox> m_ersetzen{[](QMessageBox& b) {
        if (QAbstractButton* ja = b.button(QMessageBox::Yes))
            ja->click();
        else
            b.reject();
    }};
};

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
            // The proposed file is deselected; the name field, which selectFile() leaves alone
            // while it has the focus, is typed into.
            dialog.selectFile(pfad);
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(pfad);
            static_cast<QDialog&>(dialog).accept();  // QFileDialog checks the choice as OK would
            return dialog.result();
        });
}

} // namespace vetlon
