#include "platform/gui/fensterrahmen.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace vetlon {

namespace {

// Title bar and borders around the client area; null while the frame is not known.
QMargins raender(const QWidget& w)
{
    const QRect aussen = w.frameGeometry();
    const QRect innen = w.geometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

// The frame of the window itself, else that of another framed window of the program.
QMargins bekannteRaender(const QWidget& fenster)
{
    if (fenster.testAttribute(Qt::WA_WState_Created)) {
        const QMargins eigene = raender(fenster);
        if (!eigene.isNull())
            return eigene;
    }
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &fenster || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        const QMargins andere = raender(*w);
        if (!andere.isNull())
            return andere;
    }
    return {};
}

QSize innengroesse(const QSize& aussen, const QMargins& r)
{
    return QSize(aussen.width() - r.left() - r.right(), aussen.height() - r.top() - r.bottom()).expandedTo(QSize(1, 1));
}

// Corrects a window placed before the window manager framed it, once its frame is known: the
// client took the stored bounds, so the title bar would stand above them and the window grow by
// its frame on every start. A user who moved or resized the window in between keeps his choice.
// A window manager may frame a shown window without any move or resize of its client, so the
// frame is also looked for on a short timer; without a window manager it never comes.
class Rahmennachtrag : public QObject {
public:
    Rahmennachtrag(QWidget& fenster, const QRect& rahmen) : QObject(&fenster), m_fenster(&fenster), m_rahmen(rahmen)
    {
        m_gesetzt = fenster.size();
        fenster.installEventFilter(this);
        m_takt.setInterval(25);
        connect(&m_takt, &QTimer::timeout, this, [this] {
            if (!m_fenster || !m_fenster->isVisible())
                m_takt.stop();   // a window started into the tray is framed when it is shown
            else if (++m_versuche > 200)
                beenden();
            else
                nachtragen();
        });
        m_takt.start();
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (obj != m_fenster)
            return false;
        if (e->type() == QEvent::Show)
            m_takt.start();
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show)
            nachtragen();
        return false;
    }

private:
    void nachtragen()
    {
        if (m_fertig || !m_fenster || !m_fenster->isVisible() || m_fenster->isMinimized())
            return;
        const QMargins r = raender(*m_fenster);
        if (r.isNull())
            return;
        m_fertig = true;   // the corrections below send events of their own
        if (m_fenster->windowState() == Qt::WindowNoState) {
            if (m_fenster->size() == m_gesetzt)
                m_fenster->resize(innengroesse(m_rahmen.size(), r));
            // The client, not the frame, stands at the stored place.
            if (m_fenster->geometry().topLeft() == m_rahmen.topLeft())
                m_fenster->move(m_rahmen.topLeft());
        }
        beenden();
    }

    void beenden()
    {
        m_takt.stop();
        if (m_fenster)
            m_fenster->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_fenster;
    QRect m_rahmen;
    QSize m_gesetzt;
    QTimer m_takt;
    int m_versuche = 0;
    bool m_fertig = false;
};

} // namespace

QRect aussenrahmen(const QWidget& fenster)
{
    if (fenster.isMaximized() || fenster.isFullScreen()) {
        const QRect normal = fenster.normalGeometry();
        if (normal.isValid())
            return normal.marginsAdded(bekannteRaender(fenster));
    }
    return fenster.frameGeometry();
}

void aussenrahmenSetzen(QWidget& fenster, const QRect& rahmen)
{
    const QMargins r = bekannteRaender(fenster);
    // move() of a top-level window places its frame, resize() sets its client area.
    fenster.move(rahmen.topLeft());
    fenster.resize(innengroesse(rahmen.size(), r));
    if (r.isNull())
        new Rahmennachtrag(fenster, rahmen);
}

bool imArbeitsbereichWachsen(QWidget& fenster, QSize noetig, const QRect& bereich)
{
    const QSize zugabe = (fenster.frameGeometry().size() - fenster.size()).expandedTo(QSize(0, 0));
    const QSize neu = fenster.size().expandedTo(noetig.boundedTo(bereich.size() - zugabe));
    if (neu == fenster.size())
        return false;
    fenster.resize(neu);
    return true;
}

void imArbeitsbereichHalten(QWidget& fenster, const QRect& bereich)
{
    const QRect rahmen = fenster.frameGeometry();
    QPoint lage = rahmen.topLeft();
    if (rahmen.right() > bereich.right())
        lage.setX(std::max(bereich.left(), bereich.right() + 1 - rahmen.width()));
    if (rahmen.bottom() > bereich.bottom())
        lage.setY(std::max(bereich.top(), bereich.bottom() + 1 - rahmen.height()));
    if (lage != rahmen.topLeft())
        fenster.move(lage);
}

} // namespace vetlon
