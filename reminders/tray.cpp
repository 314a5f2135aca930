// The notification-area icon of the minimised program.
#include "reminders/tray.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWindow>
#include <utility>

#include "platform/gui/desktop.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {
// On a shown window the widget's modality alone does not reach its native window.
void modalitaetSetzen(QWidget& w, Qt::WindowModality m)
{
    w.setWindowModality(m);
    if (QWindow* fenster = w.windowHandle())
        fenster->setModality(m);
}
} // namespace

Tray::Tray(const Trayteile& teile, Meldungen& meldungen, Desktop& desktop, QObject* parent)
    : QObject(parent), m_teile(teile), m_meldungen(meldungen), m_desktop(desktop)
{
    m_teile.fenster->installEventFilter(this);
    m_teile.menue->setDefaultAction(m_teile.wiederherstellen);
    connect(m_teile.wiederherstellen, &QAction::triggered, this, &Tray::TaskBarRemoveIcon);
}

bool Tray::imTray() const { return m_symbol && m_symbol->isVisible(); }

bool Tray::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == m_teile.fenster && e->type() == QEvent::WindowStateChange && !m_intern) {
        if (!m_teile.fenster->isMinimized())
            m_fehlschlagGemeldet = false;
        // One minimising may bring several state changes (a minimised start: the requested
        // state, then the platform's report of it); a failure is told once for it.
        else if (!m_fehlschlagGemeldet)
            ApplicationEvents1Minimize();
    }
    // The whole application is watched only while the icon is there: a dialog that opens then
    // (an alarm's question, the update check's) must not block the icon either.
    if (e->type() == QEvent::Show && imTray() && obj->isWidgetType())
        if (auto* w = static_cast<QWidget*>(obj); w->isWindow())
            lockern(*w);
    return QObject::eventFilter(obj, e);
}

void Tray::lockern(QWidget& w)
{
    if (!w.isVisible() || w.windowModality() != Qt::ApplicationModal)
        return;
    modalitaetSetzen(w, Qt::WindowModal);
    m_gelockert << &w;
}

void Tray::ApplicationEvents1Minimize()
{
    if (m_teile.systemTray->isChecked())
        TaskBarAddIcon();
}

bool Tray::TaskBarAddIcon()
{
    bool ok = m_desktop.trayVerfuegbar();
    if (ok) {
        if (!m_symbol) {
            m_symbol = new QSystemTrayIcon(this);
            m_symbol->setObjectName(QStringLiteral("trayicon"));
            m_symbol->setContextMenu(m_teile.menue);
            connect(m_symbol, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason grund) {
                if (grund == QSystemTrayIcon::Trigger)
                    TaskBarRemoveIcon();
            });
        }
        QIcon icon = QApplication::windowIcon();
        if (icon.isNull())
            icon = m_teile.fenster->windowIcon();
        m_symbol->setIcon(icon);
        m_symbol->setToolTip(m_teile.tipp);
        // A dialog open while the program is in the tray would block the icon's clicks, and the
        // program could not be brought back: until then it blocks only its own windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            lockern(*w);
        m_symbol->show();
        ok = m_symbol->isVisible();
        if (ok)
            qApp->installEventFilter(this);
    }
    if (!ok) {
        Box box;
        box.art = Boxart::Information;
        box.text = QStringLiteral("Es gab Probleme beim Minimieren von Vetlon in den System Tray.");
        m_fehlschlagGemeldet = true;
        m_meldungen.melden(Ton::Information, box);
        // The window stays minimised the ordinary way.
        return false;
    }
    // Hiding the window removes its taskbar button.
    m_intern = true;
    m_teile.fenster->hide();
    m_intern = false;
    return true;
}

void Tray::TaskBarRemoveIcon()
{
    qApp->removeEventFilter(this);
    if (m_symbol)
        m_symbol->hide();
    m_intern = true;
    // Through the minimised state first: under X11 the window may still carry the hint to come up
    // iconic from the minimise that took it into the tray, and the window manager would show it
    // minimised again, so that it went straight back into the tray.
    if (m_teile.fenster->isHidden())
        m_teile.fenster->setWindowState(m_teile.fenster->windowState() | Qt::WindowMinimized);
    m_teile.fenster->showNormal();
    m_teile.fenster->raise();
    m_teile.fenster->activateWindow();
    // The dialogs that went along come back on top, modal again.
    for (const QPointer<QWidget>& w : std::exchange(m_gelockert, {})) {
        if (!w || !w->isVisible())
            continue;
        modalitaetSetzen(*w, Qt::ApplicationModal);
        w->showNormal();
        w->raise();
        w->activateWindow();
    }
    m_intern = false;
}

} // namespace vetlon
