// The program's run: the main window shown, the event loop, and the one way it ends.
#include <QApplication>

#include "mainwindow/haupt.h"
#include "platform/endesignale.h"
#include "platform/meldungen.h"

namespace vetlon {

int programmAusfuehren(TC_FORM_Haupt& haupt)
{
    // The program ends with its main window, also from the tray, where the window is hidden and
    // its closing alone would not end the loop. Queued: whatever was running when it closed (a
    // question, a dialog, the download) returns first. exit() leaves every loop still running
    // and lets none start; quit() would first close every window, alarm windows included.
    QApplication::setQuitOnLastWindowClosed(false);
    const QMetaObject::Connection ende = QObject::connect(
        &haupt, &TC_FORM_Haupt::programmende, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    // The session's end or Ctrl+C ends the program as closing its window does: settings written,
    // waiting dialogs cancelled. Nobody may be there to answer then: what the end cannot write is
    // reported on standard error, not in a box that would hold the end up.
    Endesignale signale;
    bool endet = false;
    QObject::connect(&haupt, &TC_FORM_Haupt::programmende, &signale, [&endet] { endet = true; });
    QObject::connect(&signale, &Endesignale::endeVerlangt, &haupt, [&haupt, &endet] {
        Meldungen& meldungen = haupt.meldungen();
        const bool vorher = meldungen.unbeaufsichtigt();
        meldungen.setzeUnbeaufsichtigt(true);
        haupt.C_MItem_EndeClick(nullptr);
        // The editor's question may have kept the program running: then its messages wait again.
        if (!endet)
            meldungen.setzeUnbeaufsichtigt(vorher);
    });
    haupt.show();
    const int ergebnis = QApplication::exec();
    QObject::disconnect(ende);
    return ergebnis;
}

} // namespace vetlon
