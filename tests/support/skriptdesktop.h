#pragma once
#include <QPrinter>
#include <QStringList>
#include <QUrl>
#include <deque>

#include "platform/gui/desktop.h"
#include "platform/gui/schriften.h"

namespace vetlon {

// A desktop that records the addresses it is asked to open, prints into a PDF file and draws
// its chance from a preset list.
class SkriptDesktop : public Desktop {
public:
    bool trayVerfuegbar() const override { return tray; }
    bool schriftInstalliert(const QString& name) const override { return inSchriftfamilien(name, familien); }
    QString bilderordner() const override { return bilder; }
    bool hilfeOeffnen(const QString& datei) override
    {
        geoeffnet << QUrl::fromLocalFile(datei).toString();
        return oeffnenGelingt;
    }
    bool druckerWaehlen(QPrinter& drucker, QWidget*, Meldungen&) override
    {
        ++druckerfragen;
        if (pdfDatei.isEmpty())
            return false;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdfDatei);
        return true;
    }
    int zufall(int grenze) override
    {
        if (zufallszahlen.empty())
            return 0;
        const int z = zufallszahlen.front();
        zufallszahlen.pop_front();
        return grenze > 0 ? z % grenze : 0;
    }

    QStringList geoeffnet;         // every address and help file handed to the desktop
    bool oeffnenGelingt = true;
    bool tray = true;
    QStringList familien{QStringLiteral("Tahoma"), QStringLiteral("Courier New")};
    QString bilder;
    QString pdfDatei;              // empty: the printer choice is cancelled
    int druckerfragen = 0;
    std::deque<int> zufallszahlen;

protected:
    bool urlOeffnen(const QUrl& adresse) override
    {
        geoeffnet << adresse.toString();
        return oeffnenGelingt;
    }
};

} // namespace vetlon
