// The program's run: the main window shown, the event loop, and the one way it ends.
#include <QApplication>

#include "mainwindow/haupt.h"
#include "platform/endesignale.h"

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
    // waiting dialogs cancelled.
    Endesignale signale;
    QObject::connect(&signale, &Endesignale::endeVerlangt, &haupt, [&haupt] { haupt.C_MItem_EndeClick(nullptr); });
    haupt.show();
    const int ergebnis = QApplication::exec();
    QObject::disconnect(ende);
    return ergebnis;
}

} // namespace vetlon
