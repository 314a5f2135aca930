#pragma once

class QApplication;
class QIcon;

namespace vetlon {

// What the program sets up before its first window: the platform's style with the program's
// additions (Programmstil), the faces behind the font names the program and its stored settings
// use (Tahoma, MS Sans Serif, Arial, Times New Roman, Courier New), so that the windows keep their
// designed sizes on Linux, and Qt's German texts for its own dialogs and buttons. Missing
// packages leave the fallbacks in place; nothing fails.
// The rules every text field follows (Feldregeln) watch the whole application from here on.
// The program symbol is every window's icon and the tray's.
void anwendungEinrichten(QApplication& app);

// Vetlon's own symbol, a calendar sheet, in the sizes 16 to 256 pixels.
QIcon programmsymbol();

} // namespace vetlon
