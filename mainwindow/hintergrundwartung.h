#pragma once
class QObject;

namespace vetlon {

class TC_FORM_Haupt;

// The main window's commands on elapsed and deactivated lines, run in a hidden editor that saves
// with backup when it closes; the view reloads when the file was written.
void verstricheneImHintergrund(TC_FORM_Haupt& haupt, QObject* Sender, int V_IN_LoeschenFrist = 1);
// The quiet deletion at program start, before the first evaluation; true when it wrote the file.
bool verstricheneBeimStart(TC_FORM_Haupt& haupt, int V_IN_LoeschenFrist);
void aktivierenImHintergrund(TC_FORM_Haupt& haupt);
void wartungImHauptfensterVerbinden(TC_FORM_Haupt& haupt);

} // namespace vetlon
