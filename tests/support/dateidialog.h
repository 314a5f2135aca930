#pragma once
#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QVector>

#include "mainwindow/sicherungen.h"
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

} // namespace vetlon
