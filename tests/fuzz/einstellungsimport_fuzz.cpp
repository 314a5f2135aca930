// A settings file as arbitrary bytes, imported through the main window's import command:
// every section is read and applied to the window, its menus and the engine.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "mainwindow/haupt.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "tests/support/skriptdesktop.h"

using namespace vetlon;

namespace {

// Answers every box as a cautious user would: OK to notes, No and Cancel to questions.
class Vorsichtig : public Meldungen {
public:
    void ton(Ton) override {}
    int zeigen(const Box& box) override
    {
        switch (box.knoepfe) {
        case Knoepfe::Ok: return IDOK;
        case Knoepfe::JaNein: return IDNO;
        case Knoepfe::AbbrechenWiederholenIgnorieren: return IDABORT;
        default: return IDCANCEL;
        }
    }
};

struct Umgebung {
    Umgebung()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // No real home: pictures, desktop and data folders stay inside the temporary one.
        qputenv("HOME", wurzel.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", wurzel.filePath(QStringLiteral("daten")).toLocal8Bit());
        app = std::make_unique<QApplication>(argc, argv);
        uhr.setzen(2024, 3, 15, 10, 0);
        // Random pictures come from the empty temporary home, never from a scan of "/".
        desktop.bilder = wurzel.path() + u'/';
        haupt = std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, wurzel.path(), wurzel.path());
    }
    int argc = 1;
    char name[24] = "einstellungsimport_fuzz";
    char* argv[2] = {name, nullptr};
    QTemporaryDir wurzel;
    std::unique_ptr<QApplication> app;
    Vorsichtig meldungen;
    FesteUhr uhr;
    SkriptDesktop desktop;
    QtDateischreiber schreiber;
    std::unique_ptr<TC_FORM_Haupt> haupt;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Umgebung u;
    const QString quelle = u.wurzel.filePath(QStringLiteral("import.ini"));
    QFile f(quelle);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    f.close();
    u.haupt->einstellungen.einstellungenImportieren(quelle);
    return 0;
}
