#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace vetlon {

class Desktop;
class Meldungen;

// The main window's parts the tray works with.
struct Trayteile {
    QWidget* fenster = nullptr;           // the window that goes into the tray
    QMenu* menue = nullptr;               // the icon's popup menu
    QAction* wiederherstellen = nullptr;  // its "Wiederherstellen"
    QAction* systemTray = nullptr;        // the check mark "Minimieren in System Tray"
    QString tipp;                         // the icon's tip
};

// The minimised program as an icon in the notification area, when "Minimieren in System Tray"
// is ticked. Where the desktop has no notification area the program minimises as usual.
class Tray : public QObject {
    Q_OBJECT
public:
    Tray(const Trayteile& teile, Meldungen& meldungen, Desktop& desktop, QObject* parent);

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
    // An application-modal window becomes modal to its own windows only, until the icon goes.
    void lockern(QWidget& w);
    Trayteile m_teile;
    Meldungen& m_meldungen;
    Desktop& m_desktop;
    QSystemTrayIcon* m_symbol = nullptr;
    bool m_intern = false;
    bool m_fehlschlagGemeldet = false;   // for the minimising in force: the window did not go into the tray
    QList<QPointer<QWidget>> m_gelockert;   // open dialogs made modal to their own windows only
};

} // namespace vetlon
