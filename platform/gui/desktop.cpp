/*
 * Implements the desktop services: adresseOeffnen screens the text and only then hands it to the
 * virtual urlOeffnen, and QtDesktop answers every request through Qt's tray, font, path,
 * desktop-service, print-dialog and random-number calls.
 */
#include "platform/gui/desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QPrintDialog>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QUrl>

#include "platform/gui/druckausgabe.h"
#include "platform/gui/schriften.h"

namespace vetlon {

bool Desktop::adresseOeffnen(const QString& adresse)
{
    QString text = adresse.trimmed();
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        text.prepend(QStringLiteral("http://"));
    const QUrl url(text, QUrl::TolerantMode);
    const QString schema = url.scheme().toLower();
    const bool mail = schema == QLatin1String("mailto");
    const bool erlaubt = mail || schema == QLatin1String("http") || schema == QLatin1String("https") ||
                         schema == QLatin1String("ftp");
    // A mailto address has no host, so only the other schemes need one; "http:abc" is refused for
    // its empty host.
    if (!url.isValid() || !erlaubt || (!mail && url.host().isEmpty()))
        return false;
    return urlOeffnen(url);
}

bool QtDesktop::trayVerfuegbar() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool QtDesktop::schriftInstalliert(const QString& name) const { return schriftVorhanden(name); }

QString QtDesktop::bilderordner() const
{
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Without a pictures location, the home folder stands in.
    if (ordner.isEmpty())
        ordner = QDir::homePath();
    return ordner + QLatin1Char('/');
}

bool QtDesktop::hilfeOeffnen(const QString& datei) { return QDesktopServices::openUrl(QUrl::fromLocalFile(datei)); }

bool QtDesktop::druckerWaehlen(QPrinter& drucker, QWidget* eltern, Meldungen& meldungen)
{
    QPrintDialog dialog(&drucker, eltern);
    dialog.setObjectName(QStringLiteral("C_PrintDialog_Haupt"));
    // When the check cannot be installed, the dialog still opens, just without it.
    if (!druckausgabePruefen(dialog, meldungen))
        qWarning("Vetlon: the print dialog's output file is checked only before printing");
    return dialog.exec() == QDialog::Accepted;
}

// bounded() gets only a positive bound; zufall(0) or a negative bound gives 0.
int QtDesktop::zufall(int grenze) { return grenze > 0 ? int(QRandomGenerator::global()->bounded(grenze)) : 0; }

bool QtDesktop::urlOeffnen(const QUrl& adresse) { return QDesktopServices::openUrl(adresse); }

} // namespace vetlon
