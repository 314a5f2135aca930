#include "platform/gui/fensterrahmen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace vetlon {

// ---- arithmetic -------------------------------------------------------------------------------

QRect arbeitsbereichFuer(const QRect& rahmen)
{
    const QScreen* bester = QGuiApplication::primaryScreen();
    if (rahmen.isValid()) {
        qint64 meisteFlaeche = 0;
        qint64 kleinsterAbstand = -1;
        const QPoint mitte = rahmen.center();
        for (const QScreen* s : QGuiApplication::screens()) {
            const QRect teil = s->geometry() & rahmen;
            const qint64 flaeche = teil.isValid() ? qint64(teil.width()) * teil.height() : 0;
            if (flaeche > meisteFlaeche) {
                meisteFlaeche = flaeche;
                bester = s;
            } else if (meisteFlaeche == 0) {
                // On no screen at all: the one nearest to its middle.
                const QRect g = s->geometry();
                const qint64 dx = std::max<qint64>({0, g.left() - mitte.x(), mitte.x() - g.right()});
                const qint64 dy = std::max<qint64>({0, g.top() - mitte.y(), mitte.y() - g.bottom()});
                const qint64 abstand = dx * dx + dy * dy;
                if (kleinsterAbstand < 0 || abstand < kleinsterAbstand) {
                    kleinsterAbstand = abstand;
                    bester = s;
                }
            }
        }
    }
    return bester ? bester->availableGeometry() : QRect(0, 0, 1024, 768);
}

namespace {
// One axis: start and length moved into [anfang, anfang + laenge); 64-bit, because a
// hand-edited settings file may hold values near the integer limits.
void achseEinpassen(qint64& start, qint64& laenge, qint64 anfang, qint64 bereichslaenge)
{
    if (laenge > bereichslaenge)
        laenge = bereichslaenge;
    if (start + laenge > anfang + bereichslaenge)
        start = anfang + bereichslaenge - laenge;
    if (start < anfang)
        start = anfang;
}
} // namespace

QRect einpassen(QRect rahmen, const QRect& bereich)
{
    qint64 x = rahmen.left(), y = rahmen.top(), w = rahmen.width(), h = rahmen.height();
    achseEinpassen(x, w, bereich.left(), bereich.width());
    achseEinpassen(y, h, bereich.top(), bereich.height());
    return QRect(int(x), int(y), int(std::max<qint64>(w, 1)), int(std::max<qint64>(h, 1)));
}

QPoint zentrieren(const QRect& bezug, QSize groesse, const QRect& arbeitsbereich)
{
    const QPoint mitte(bezug.left() + (bezug.width() - groesse.width()) / 2,
                       bezug.top() + (bezug.height() - groesse.height()) / 2);
    return einpassen(QRect(mitte, groesse), arbeitsbereich).topLeft();
}

// ---- windows ----------------------------------------------------------------------------------

namespace {

constexpr Qt::WindowStates kNichtNormal = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

bool normalerZustand(const QWidget& w) { return !(w.windowState() & kNichtNormal); }

// The margins of the window's own frame, once the window manager has really framed it.
std::optional<QMargins> eigeneRaender(const QWidget& w)
{
    if (!normalerZustand(w) || !eingerahmt(w))
        return std::nullopt;
    const QRect aussen = rahmenJetzt(w);
    // Back from maximised, the window may report its normal state while it still has the size of
    // the maximised frame, which has no borders: its margins are not those of the normal frame.
    if (aussen.size() == arbeitsbereichFuer(aussen).size())
        return std::nullopt;
    const QRect innen = w.windowHandle()->geometry();
    const QMargins r(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                     aussen.bottom() - innen.bottom());
    if (std::max({r.left(), r.top(), r.right(), r.bottom()}) > 200)
        return std::nullopt;
    return r;
}

// What the geometry piece remembers of one window; a child of the window, found by its name.
//
// How it follows the window manager. A placement is made with the frame margins known then: the
// window's own once the window manager has framed it, else guessed from another window of the
// program. A placement made with a guess leaves a callback that makes it again (nachEchtemRahmen);
// callbacks wait side by side, and one left under the key of a waiting one replaces that one. The
// frame is looked for at the window system's events of the widget and of its native window (show,
// move, resize, state change, exposure): the window manager frames the window while it maps it,
// and the margins are read from the frame extents it sets. While the native window is shown but
// not yet exposed the frame does not count: the client may stand in a frame of its final size but
// not yet at its place in it. Then every waiting callback whose guess differs from the real
// margins runs, once. The window manager may also answer an earlier request after the last one,
// or drop the last one while it takes the window on: bounds the program asked for before its last
// request, reported shortly after it, are asked for once more. Such an answer comes with the
// events above, except one that repeats the bounds the window system reported last: it gives no
// event at all, so one check follows a while after each placement with the real frame. A window
// manager that never frames the window gives no event either, and the placement with the guess
// stays.
class Rahmenfuehrung : public QObject {
public:
    static Rahmenfuehrung* vorhanden(const QWidget& w)
    {
        return static_cast<Rahmenfuehrung*>(
            w.findChild<QObject*>(QStringLiteral("vetlon_rahmenfuehrung"), Qt::FindDirectChildrenOnly));
    }
    static Rahmenfuehrung& von(QWidget& w)
    {
        if (Rahmenfuehrung* f = vorhanden(w))
            return *f;
        return *new Rahmenfuehrung(w);
    }

    QRect normal;           // outer frame of the normal window
    QRect gesetzt;          // the client bounds the program set for it last

    // Whether a placement made with guessed margins awaits the real frame.
    bool wartet() const { return !m_wartende.empty(); }

    // Sets the client bounds; the earlier ones are kept for late answers.
    void setzen(const QRect& client)
    {
        if (gesetzt.isValid()) {
            m_frueher.append(gesetzt);
            if (m_frueher.size() > kFruehereAnfragen)
                m_frueher.removeFirst();
        }
        gesetzt = client;
        m_seitSetzen.start();
        m_nachgesetzt = 0;
        m_fenster->setGeometry(client);
    }

    void warten(const QString& schluessel, std::function<void()> nochmal, const QMargins& geschaetzt)
    {
        std::erase_if(m_wartende, [&](const Wartend& w) { return w.schluessel == schluessel; });
        m_wartende.push_back({schluessel, geschaetzt, std::move(nochmal)});
        pruefen();
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        const bool geometrie = t == QEvent::Show || t == QEvent::Move || t == QEvent::Resize || t == QEvent::WindowStateChange;
        if (obj == m_fenster) {
            if (t == QEvent::Show || t == QEvent::WinIdChange)
                nativBeobachten();
            if (geometrie)
                pruefen();
        } else if (obj == m_nativ && (geometrie || t == QEvent::Expose) && !m_nativGemeldet) {
            // Once the widget has taken the native window's news in.
            m_nativGemeldet = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_nativGemeldet = false;
                    pruefen();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    static constexpr int kFruehereAnfragen = 4;       // earlier requests a late answer may be to
    static constexpr int kSpaeteAntwortMs = 3000;     // how long after a request such an answer counts
    static constexpr int kNachfrageMs = 1500;         // when an answer that gave no event is looked for
    static constexpr int kHoechstensNachgesetzt = 3;  // requests made again after one placement

    struct Wartend {
        QString schluessel;
        QMargins geschaetzt;
        std::function<void()> nochmal;
    };

    explicit Rahmenfuehrung(QWidget& fenster) : QObject(&fenster), m_fenster(&fenster)
    {
        setObjectName(QStringLiteral("vetlon_rahmenfuehrung"));
        fenster.installEventFilter(this);
        nativBeobachten();
        m_nachfrage.setSingleShot(true);
        m_nachfrage.setInterval(kNachfrageMs);
        connect(&m_nachfrage, &QTimer::timeout, this, [this] { pruefen(); });
    }

    // The native window gets the window manager's answers that the widget is not told of: a
    // frame around a client that stays where it was, a state the window already had, exposure.
    void nativBeobachten()
    {
        QWindow* nativ = m_fenster ? m_fenster->windowHandle() : nullptr;
        if (nativ == m_nativ)
            return;
        if (m_nativ)
            m_nativ->removeEventFilter(this);
        m_nativ = nativ;
        if (m_nativ)
            m_nativ->installEventFilter(this);
    }

    void pruefen()
    {
        if (!m_fenster || m_pruefend)
            return;
        std::optional<QMargins> r = eigeneRaender(*m_fenster);
        if (!r)
            return;
        m_pruefend = true;
        const bool wirdGerahmt = m_nativ && m_nativ->isVisible() && !m_nativ->isExposed();
        if (wartet() && !wirdGerahmt) {
            m_seitSetzen.start();
            m_nachfrage.start();
            // A callback that places the window again leaves a new one, made with the real frame.
            while (r && wartet() && m_fenster) {
                const std::vector<Wartend> faellig = std::exchange(m_wartende, {});
                for (const Wartend& w : faellig)
                    if (w.geschaetzt != *r)
                        w.nochmal();
                r = m_fenster ? eigeneRaender(*m_fenster) : std::nullopt;
            }
        }
        if (!wartet() && spaeteAntwort())
            QTimer::singleShot(0, this, [this] { nachsetzen(); });
        // The user's moves and resizes; a frame of the work area's size is what maximising gives
        // before the window reports its new state, or restoring after it, not the normal bounds.
        if (!wartet() && m_fenster) {
            const QRect g = rahmenJetzt(*m_fenster);
            if (g.size() != arbeitsbereichFuer(g).size())
                normal = g;
        }
        m_pruefend = false;
    }

    // Whether the window stands at bounds the program asked for before its last request, shortly
    // after that request: a late answer of the window manager, or a request it dropped while it
    // was taking the window on, not the user's doing. The window system's bounds count: the
    // widget keeps those of the last request.
    bool spaeteAntwort() const
    {
        if (!m_fenster || !m_fenster->isVisible() || !normalerZustand(*m_fenster) || m_frueher.isEmpty()
            || !m_seitSetzen.isValid() || m_seitSetzen.elapsed() > kSpaeteAntwortMs)
            return false;
        const QRect jetzt = m_fenster->windowHandle() ? m_fenster->windowHandle()->geometry() : m_fenster->geometry();
        if (jetzt == gesetzt)
            return false;
        const auto frueher = [&](auto teil) {
            return teil(jetzt) == teil(gesetzt)
                   || std::any_of(m_frueher.cbegin(), m_frueher.cend(), [&](const QRect& r) { return teil(r) == teil(jetzt); });
        };
        return frueher([](const QRect& r) { return r.size(); }) && frueher([](const QRect& r) { return r.topLeft(); });
    }

    // The last request once more, through the window: the widget holds its bounds already and
    // would not ask again.
    void nachsetzen()
    {
        if (!spaeteAntwort() || ++m_nachgesetzt > kHoechstensNachgesetzt)
            return;
        if (QWindow* f = m_fenster->windowHandle())
            f->setGeometry(gesetzt);
        else
            m_fenster->setGeometry(gesetzt);
    }

    QPointer<QWidget> m_fenster;
    QPointer<QWindow> m_nativ;  // the widget's native window, watched too
    std::vector<Wartend> m_wartende;
    QList<QRect> m_frueher;     // client bounds set before the last ones
    QElapsedTimer m_seitSetzen;
    int m_nachgesetzt = 0;
    QTimer m_nachfrage;
    bool m_nativGemeldet = false;  // a check after an event of the native window is due
    bool m_pruefend = false;
};

// Whether the remembered normal frame stands for the window: while it is maximised; while the
// window manager has not framed it yet, unless the program placed the hidden window elsewhere
// since; while it is hidden after it was framed.
bool gemerkterRahmenGilt(const QWidget& w, const Rahmenfuehrung* f)
{
    if (!f || !f->normal.isValid())
        return false;
    if (!normalerZustand(w))
        return true;
    if (f->wartet())
        return w.isVisible() || w.geometry() == f->gesetzt;
    return !eigeneRaender(w);
}

// The outer frame as it stands or as it was last set, while the window manager has not framed
// the window yet.
QRect jetzigerRahmen(const QWidget& w)
{
    const Rahmenfuehrung* f = Rahmenfuehrung::vorhanden(w);
    if (gemerkterRahmenGilt(w, f))
        return f->normal;
    if (eigeneRaender(w))
        return rahmenJetzt(w);
    return w.geometry().marginsAdded(rahmenraender(w));
}

// The outer size a window can take nearest to `aussen`, within its minimum and maximum size.
QSize erreichbar(const QWidget& w, QSize aussen, const QMargins& r)
{
    const QSize rand(r.left() + r.right(), r.top() + r.bottom());
    return (aussen - rand).expandedTo(w.minimumSize()).boundedTo(w.maximumSize()).expandedTo(QSize(1, 1)) + rand;
}

// Places the client so that the frame, with the margins known now, takes `rahmen` (as far as
// the window's minimum and maximum size allow); once the real frame is known, again. Gives the
// frame it aims at.
QRect platzieren(QWidget& w, const QRect& rahmen)
{
    const QMargins r = rahmenraender(w);
    const QRect ziel(rahmen.topLeft(), erreichbar(w, rahmen.size(), r));
    Rahmenfuehrung& f = Rahmenfuehrung::von(w);
    f.normal = ziel;
    // setGeometry() places the client; move() on a window not yet framed would place the client
    // or the frame, depending on whether the window has been created.
    f.setzen(ziel.marginsRemoved(r));
    QPointer<QWidget> p(&w);
    nachEchtemRahmen(w, kPlatzierung, [p, rahmen] {
        if (p)
            platzieren(*p, rahmen);
    });
    return ziel;
}

} // namespace

QRect rahmenJetzt(const QWidget& fenster)
{
    const QWindow* f = fenster.windowHandle();
    return f && f->handle() ? f->frameGeometry() : fenster.frameGeometry();
}

bool eingerahmt(const QWidget& fenster)
{
    const QWindow* f = fenster.windowHandle();
    if (!fenster.testAttribute(Qt::WA_WState_Created) || !fenster.isVisible() || !f || !f->handle())
        return false;
    const QRect aussen = f->frameGeometry();
    const QRect innen = f->geometry();
    return aussen.width() > 1 && aussen.height() > 1 && aussen != innen && aussen.contains(innen);
}

QMargins rahmenraender(const QWidget& fenster)
{
    if (const std::optional<QMargins> eigene = eigeneRaender(fenster))
        return *eigene;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &fenster || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        const Rahmenfuehrung* f = Rahmenfuehrung::vorhanden(*w);
        if (f && f->wartet())
            continue;
        if (const std::optional<QMargins> andere = eigeneRaender(*w))
            return *andere;
    }
    return {};
}

void nachEchtemRahmen(QWidget& fenster, const QString& schluessel, std::function<void()> nochmal)
{
    Rahmenfuehrung::von(fenster).warten(schluessel, std::move(nochmal), rahmenraender(fenster));
}

QRect aussenrahmen(const QWidget& fenster)
{
    const Rahmenfuehrung* f = Rahmenfuehrung::vorhanden(fenster);
    QRect g;
    if (gemerkterRahmenGilt(fenster, f))
        g = f->normal;
    else if (normalerZustand(fenster))
        g = eigeneRaender(fenster) ? rahmenJetzt(fenster) : fenster.geometry().marginsAdded(rahmenraender(fenster));
    else
        g = fenster.normalGeometry().marginsAdded(rahmenraender(fenster));
    return g;
}

QRect sichtbarerRahmen(const QWidget& fenster)
{
    return eingerahmt(fenster) ? rahmenJetzt(fenster) : jetzigerRahmen(fenster);
}

void aussenrahmenSetzen(QWidget& fenster, const QRect& rahmen)
{
    // Fitted at the size the window can take: one stored below its minimum size grows, and then
    // stays on the work area too.
    const QRect moeglich(rahmen.topLeft(), erreichbar(fenster, rahmen.size(), rahmenraender(fenster)));
    platzieren(fenster, einpassen(moeglich, arbeitsbereichFuer(rahmen)));
}

void zentriertSetzen(QWidget& fenster, const QRect& bezug, bool ueberBezug)
{
    const QRect bereich = arbeitsbereichFuer(bezug);
    const QMargins m = rahmenraender(fenster);
    const QSize aussen = fenster.size().grownBy(m);
    const QRect r(zentrieren(ueberBezug ? bezug : bereich, aussen, bereich), aussen);
    Rahmenfuehrung& f = Rahmenfuehrung::von(fenster);
    f.normal = r;
    f.setzen(QRect(r.topLeft() + QPoint(m.left(), m.top()), fenster.size()));
    QPointer<QWidget> p(&fenster);
    nachEchtemRahmen(fenster, kPlatzierung, [p, bezug, ueberBezug] {
        if (p)
            zentriertSetzen(*p, bezug, ueberBezug);
    });
}

} // namespace vetlon
