#include "mainwindow/eigener_bildlauf.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>

#include "mainwindow/vetlonanzeige.h"

namespace vetlon {

EigenerBildlauf::EigenerBildlauf(Vetlonanzeige& anzeige) : m_anzeige(anzeige)
{
    for (QObject* o : {static_cast<QObject*>(&anzeige), static_cast<QObject*>(anzeige.viewport()),
                       static_cast<QObject*>(anzeige.verticalScrollBar()),
                       static_cast<QObject*>(anzeige.horizontalScrollBar())})
        o->installEventFilter(this);
}

void EigenerBildlauf::ausfuehren(std::function<void()> rollen)
{
    m_rollen = std::move(rollen);
    rollenJetzt();
}

void EigenerBildlauf::vergessen() { m_rollen = nullptr; }

void EigenerBildlauf::rollenJetzt()
{
    m_faellig = false;
    if (!m_rollen)
        return;
    m_hoehe = m_anzeige.viewport()->height();
    const bool war = m_anzeige.updatesEnabled();
    m_anzeige.setUpdatesEnabled(false);
    m_rollen();
    m_anzeige.setUpdatesEnabled(war);
}

namespace {
// Whether the user scrolls or moves the caret with this: a key other than a modifier alone, a
// mouse button, the wheel.
bool eingriff(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int taste = static_cast<const QKeyEvent*>(e)->key();
        return taste != Qt::Key_Shift && taste != Qt::Key_Control && taste != Qt::Key_Alt && taste != Qt::Key_Meta
               && taste != Qt::Key_AltGr;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}
} // namespace

bool EigenerBildlauf::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (eingriff(ereignis)) {
        vergessen();
    } else if (ereignis->type() == QEvent::Resize && objekt == m_anzeige.viewport() && m_rollen && !m_faellig
               && m_anzeige.viewport()->height() != m_hoehe) {
        // Once the window has laid out the display and set its scroll range anew.
        m_faellig = true;
        QMetaObject::invokeMethod(this, [this] { rollenJetzt(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(objekt, ereignis);
}

} // namespace vetlon
