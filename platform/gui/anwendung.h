#pragma once

class QApplication;

namespace vetlon {

// What the program sets up before its first window: the faces behind the font names the
// program and its stored settings use (Tahoma, MS Sans Serif, Arial, Times New Roman, Courier
// New), so that the windows keep their designed sizes on Linux, and Qt's German texts for its
// own dialogs and buttons. Missing packages leave the fallbacks in place; nothing fails.
void anwendungEinrichten(QApplication& app);

} // namespace vetlon
