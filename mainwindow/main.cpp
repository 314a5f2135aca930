#include <QApplication>
#include <QLockFile>
#include <csignal>

#include "mainwindow/haupt.h"
#include "platform/gui/anwendung.h"
#include "platform/gui/desktop.h"
#include "platform/gui/qtmeldungen.h"
#include "platform/startsperre.h"

int main(int argc, char* argv[])
{
    // Under a file-size limit a write fails and is reported, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    vetlon::anwendungEinrichten(app);
    QApplication::setApplicationName(QStringLiteral("Vetlon"));
    app.setProperty("anwendungstitel", vetlon::anwendungstitel());

    vetlon::QtMeldungen meldungen;
    vetlon::Systemuhr uhr;
    vetlon::QtDesktop desktop;
    vetlon::QtDateischreiber schreiber;
    vetlon::TC_FORM_Haupt haupt(meldungen, uhr, desktop, schreiber);

    // The named lock of every start. Nothing depends on it: several instances may run.
    QLockFile sperre(vetlon::startsperrePfad(haupt.engine().V_ST_Speicherpfad));
    sperre.tryLock(0);

    return vetlon::programmAusfuehren(haupt);
}
