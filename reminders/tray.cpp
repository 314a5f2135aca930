// The notification-area icon of the minimised program.
#include "reminders/tray.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>

#include "mainwindow/haupt.h"
#include "platform/meldungen.h"

namespace vetlon {

Tray::Tray(TC_FORM_Haupt& haupt, QObject* parent) : QObject(parent), m_haupt(haupt)
{
    verfuegbar = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    m_haupt.installEventFilter(this);
    if (m_haupt.C_KMItem_Wiederherstellen) {
        m_haupt.C_PopupMenu_TrayIcon->setDefaultAction(m_haupt.C_KMItem_Wiederherstellen);
        connect(m_haupt.C_KMItem_Wiederherstellen, &QAction::triggered, this, &Tray::TaskBarRemoveIcon);
    }
}

bool Tray::imTray() const { return m_symbol && m_symbol->isVisible(); }

bool Tray::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == &m_haupt && e->type() == QEvent::WindowStateChange && !m_intern && m_haupt.isMinimized())
        ApplicationEvents1Minimize();
    return QObject::eventFilter(obj, e);
}

void Tray::ApplicationEvents1Minimize()
{
    const auto* a = m_haupt.findChild<QAction*>(QStringLiteral("C_MItem_SystemTray"));
    if (a && a->isChecked())
        TaskBarAddIcon();
}

bool Tray::TaskBarAddIcon()
{
    bool ok = verfuegbar();
    if (ok) {
        if (!m_symbol) {
            m_symbol = new QSystemTrayIcon(this);
            m_symbol->setObjectName(QStringLiteral("trayicon"));
            m_symbol->setContextMenu(m_haupt.C_PopupMenu_TrayIcon);
            connect(m_symbol, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason grund) {
                if (grund == QSystemTrayIcon::Trigger)
                    TaskBarRemoveIcon();
            });
        }
        QIcon icon = QApplication::windowIcon();
        if (icon.isNull())
            icon = m_haupt.windowIcon();
        m_symbol->setIcon(icon);
        m_symbol->setToolTip(anwendungstitel());
        m_symbol->show();
        ok = m_symbol->isVisible();
    }
    if (!ok) {
        Box box;
        box.art = Boxart::Information;
        box.text = QStringLiteral("Es gab Probleme beim Minimieren von Vetlon in den System Tray.");
        m_haupt.meldungen().melden(Ton::Information, box);
        // The window stays minimised the ordinary way.
        return false;
    }
    // Hiding the window removes its taskbar button.
    m_intern = true;
    m_haupt.hide();
    m_intern = false;
    return true;
}

void Tray::TaskBarRemoveIcon()
{
    if (m_symbol)
        m_symbol->hide();
    m_intern = true;
    m_haupt.showNormal();
    m_haupt.raise();
    m_haupt.activateWindow();
    m_intern = false;
}

} // namespace vetlon
