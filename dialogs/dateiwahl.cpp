/*
 * Two helpers for file dialogs: one runs a dialog modally and returns the file confirmed with OK,
 * the other chooses the folder a dialog opens in.
 */
#include "dialogs/dateiwahl.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vetlon {

QString bestaetigteDatei(QFileDialog& dialog)
{
    QString gewaehlt;
    // The lambda writes into a local by reference, so the connection is dropped right after exec
    // and cannot outlive this call.
    const auto verbindung = QObject::connect(&dialog, &QFileDialog::filesSelected, &dialog, [&](const QStringList& dateien) {
        gewaehlt = dateien.value(0);
    });
    const bool ok = dialog.exec() == QDialog::Accepted;
    QObject::disconnect(verbindung);
    return ok ? gewaehlt : QString();
}

QString startordner(const QString& ordner)
{
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir())
        return ordner;
    return QDir::homePath();
}

} // namespace vetlon
