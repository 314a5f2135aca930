#pragma once
#include <QObject>
#include <functional>

class QSystemTrayIcon;

namespace vetlon {

class TC_FORM_Haupt;

// The minimised program as an icon in the notification area, when "Minimieren in System Tray"
// is ticked. Where the desktop has no notification area the program minimises as usual.
class Tray : public QObject {
    Q_OBJECT
public:
    Tray(TC_FORM_Haupt& haupt, QObject* parent);

    // Whether the desktop offers a notification area; tests replace it.
    std::function<bool()> verfuegbar;

    // The icon in, the main window out; false (after a message) when that failed.
    bool TaskBarAddIcon();
    // The icon out, the main window back and restored.
    void TaskBarRemoveIcon();
    bool imTray() const;
    QSystemTrayIcon* symbol() const { return m_symbol; }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void ApplicationEvents1Minimize();
    TC_FORM_Haupt& m_haupt;
    QSystemTrayIcon* m_symbol = nullptr;
    bool m_intern = false;
};

} // namespace vetlon
