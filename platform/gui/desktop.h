#pragma once
#include <QRect>
#include <QString>
#include <QStringList>

class QPrinter;
class QUrl;
class QWidget;

namespace vetlon {

class Meldungen;

// What the program asks of the desktop besides its own windows: opening web and mail
// addresses, the system tray, the installed fonts, the pictures folder,
// the printer and chance. The program builds `QtDesktop` in main(); tests pass a scripted one.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens an http, https, ftp or mailto address with the user's program for it; "www." gets
    // "http://". Anything else (a local path, a command, an address without host) is refused
    // with false, because the text may come from the appointment file or the settings.
    bool adresseOeffnen(const QString& adresse);

    virtual bool trayVerfuegbar() const = 0;
    // Whether the font system gives a face for a stored font name (see schriftVorhanden).
    virtual bool schriftInstalliert(const QString& name) const = 0;
    // The user's pictures folder with a trailing "/".
    virtual QString bilderordner() const = 0;
    // Shows the program's own help file with the user's viewer; false when that failed.
    virtual bool hilfeOeffnen(const QString& datei) = 0;
    // Lets the user choose and set up a printer; false when cancelled. An output file that may
    // not be printed into (see druckausgabeGesperrt) is refused through `meldungen` while the
    // choice stays open.
    virtual bool druckerWaehlen(QPrinter& drucker, QWidget* eltern, Meldungen& meldungen) = 0;
    // A whole number 0 <= n < grenze.
    virtual int zufall(int grenze) = 0;

protected:
    // Hands a checked address to the desktop.
    virtual bool urlOeffnen(const QUrl& adresse) = 0;
};

// The real desktop through Qt.
class QtDesktop : public Desktop {
public:
    bool trayVerfuegbar() const override;
    bool schriftInstalliert(const QString& name) const override;
    QString bilderordner() const override;
    bool hilfeOeffnen(const QString& datei) override;
    bool druckerWaehlen(QPrinter& drucker, QWidget* eltern, Meldungen& meldungen) override;
    int zufall(int grenze) override;

protected:
    bool urlOeffnen(const QUrl& adresse) override;
};

} // namespace vetlon
