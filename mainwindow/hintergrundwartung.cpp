// The main window's commands on elapsed and deactivated lines, run in a hidden editor.
#include "mainwindow/hintergrundwartung.h"

#include <QAction>

#include "editing/editor.h"
#include "editing/wartung.h"
#include "evaluation/auswertung.h"
#include "mainwindow/haupt.h"

namespace vetlon {

namespace {

// Runs a maintenance command in a hidden editor, which saves with backup when it closes; true
// when the file was written.
bool imHintergrund(TC_FORM_Haupt& haupt, const std::function<void(Wartung&)>& befehl)
{
    Auswertung& engine = haupt.engine();
    engine.V_BL_DateiGespeichert = false;
    TC_FORM_Editor* e = haupt.editorErzeugen();
    e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
    if (e->V_BL_EditorDateiGeladen && e->wartung)
        befehl(*e->wartung);
    e->close();  // a changed hidden editor saves with backup
    delete e;
    return engine.V_BL_DateiGespeichert;
}

// The main window's command around it: the countdown stops; a written file empties the
// display and reloads, otherwise the display takes the focus back.
void imHauptfenster(TC_FORM_Haupt& haupt, const std::function<void(Wartung&)>& befehl)
{
    haupt.P_Timer();
    if (imHintergrund(haupt, befehl)) {
        haupt.engine().V_BL_DateiGespeichert = false;
        haupt.anzeigeNeuLaden();
    } else if (haupt.isVisible()) {
        haupt.C_RE_VetlonAnzeige->setFocus();
        haupt.P_Caret();
    }
}

} // namespace

void verstricheneImHintergrund(TC_FORM_Haupt& haupt, QObject* Sender, int V_IN_LoeschenFrist)
{
    imHauptfenster(haupt, [&](Wartung& w) { w.C_MItem_VerstricheneClick(Sender, V_IN_LoeschenFrist); });
}

bool verstricheneBeimStart(TC_FORM_Haupt& haupt, int V_IN_LoeschenFrist)
{
    return imHintergrund(haupt, [&](Wartung& w) { w.C_MItem_VerstricheneClick(nullptr, V_IN_LoeschenFrist); });
}

void aktivierenImHintergrund(TC_FORM_Haupt& haupt)
{
    imHauptfenster(haupt, [](Wartung& w) { w.C_MItem_AktivierenClick(); });
}

void wartungImHauptfensterVerbinden(TC_FORM_Haupt& haupt)
{
    TC_FORM_Haupt* h = &haupt;
    for (const char* name : {"C_MItem_Verstrichene", "C_TBu_verstrichene", "C_KMItem_Verstrichene"})
        if (auto* a = haupt.findChild<QAction*>(QLatin1String(name)))
            QObject::connect(a, &QAction::triggered, h, [h] { verstricheneImHintergrund(*h, h); });
    for (const char* name : {"C_MItem_Aktivieren", "C_KMItem_Aktivieren"})
        if (auto* a = haupt.findChild<QAction*>(QLatin1String(name)))
            QObject::connect(a, &QAction::triggered, h, [h] { aktivierenImHintergrund(*h); });
}

void TC_FORM_Haupt::wartungVerbinden() { wartungImHauptfensterVerbinden(*this); }

} // namespace vetlon
