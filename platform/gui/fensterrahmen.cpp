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
    const QRect innen = w.windowHandle()->geometry();
    const QMargins r(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                     aussen.bottom() - innen.bottom());
    if (std::max({r.left(), r.top(), r.right(), r.bottom()}) > 200)
        return std::nullopt;
    return r;
}

// What the geometry piece remembers of one window; a child of the window, found by its name.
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
    QSize benutzergroesse;  // outer size the user chose (or the stored one)
    QSize programmgroesse;  // outer size the program widened the window to, while it does
    bool wartet = false;    // a placement made with guessed margins awaits the real frame

    // Sets the client bounds. Earlier bounds are remembered for a while: under load the window
    // manager may answer an earlier request after the last one, and the window would keep that
    // size or place.
    void setzen(const QRect& client)
    {
        if (gesetzt.isValid()) {
            m_frueher.append(gesetzt);
            if (m_frueher.size() > 4)
                m_frueher.removeFirst();
        }
        gesetzt = client;
        m_seitSetzen.start();
        m_nachgesetzt = 0;
        m_fenster->setGeometry(client);
    }

    void warten(std::function<void()> nochmal, const QMargins& geschaetzt)
    {
        m_nochmal = std::move(nochmal);
        m_geschaetzt = geschaetzt;
        wartet = true;
        m_versuche = 0;
        if (m_fenster && m_fenster->isVisible())
            m_takt.start();
        pruefen();
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (obj == m_fenster) {
            switch (e->type()) {
            case QEvent::Show:
                if (wartet)
                    m_takt.start();
                [[fallthrough]];
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowStateChange:
                pruefen();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    explicit Rahmenfuehrung(QWidget& fenster) : QObject(&fenster), m_fenster(&fenster)
    {
        setObjectName(QStringLiteral("vetlon_rahmenfuehrung"));
        fenster.installEventFilter(this);
        // A window manager may frame a window without any move or resize of its client, so the
        // frame is also looked for on a short timer; without a window manager it never comes.
        m_takt.setInterval(25);
        connect(&m_takt, &QTimer::timeout, this, [this] {
            if (!wartet || !m_fenster || !m_fenster->isVisible() || ++m_versuche > 400)
                m_takt.stop();
            else
                pruefen();
        });
    }

    void pruefen()
    {
        if (!m_fenster || m_pruefend)
            return;
        const std::optional<QMargins> r = eigeneRaender(*m_fenster);
        if (!r)
            return;
        m_pruefend = true;
        if (wartet) {
            wartet = false;
            m_takt.stop();
            m_seitSetzen.start();
            // A dropped request shows no event of its own: looked for a few times more.
            for (const int ms : {100, 400, 1500})
                QTimer::singleShot(ms, this, [this] { pruefen(); });
            std::function<void()> nochmal = std::move(m_nochmal);
            m_nochmal = nullptr;
            if (*r != m_geschaetzt && nochmal)
                nochmal();
        }
        if (!wartet && spaeteAntwort())
            QTimer::singleShot(0, this, [this] { nachsetzen(); });
        // The user's moves and resizes; a frame that fills the work area is what maximising
        // gives before the window reports its new state, not the normal bounds.
        if (!wartet) {
            const QRect g = rahmenJetzt(*m_fenster);
            if (g != arbeitsbereichFuer(g))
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
            || !m_seitSetzen.isValid() || m_seitSetzen.elapsed() > 3000)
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
        if (!spaeteAntwort() || ++m_nachgesetzt > 3)
            return;
        if (QWindow* f = m_fenster->windowHandle())
            f->setGeometry(gesetzt);
        else
            m_fenster->setGeometry(gesetzt);
    }

    QPointer<QWidget> m_fenster;
    QList<QRect> m_frueher;       // client bounds set before the last ones
    QElapsedTimer m_seitSetzen;
    int m_nachgesetzt = 0;
    std::function<void()> m_nochmal;
    QMargins m_geschaetzt;
    QTimer m_takt;
    int m_versuche = 0;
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
    if (f->wartet)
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
    nachEchtemRahmen(w, [p, rahmen] {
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
        if (f && f->wartet)
            continue;
        if (const std::optional<QMargins> andere = eigeneRaender(*w))
            return *andere;
    }
    return {};
}

void nachEchtemRahmen(QWidget& fenster, std::function<void()> nochmal)
{
    Rahmenfuehrung::von(fenster).warten(std::move(nochmal), rahmenraender(fenster));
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
    if (f && f->programmgroesse.isValid() && f->benutzergroesse.isValid() && g.size() == f->programmgroesse)
        g.setSize(f->benutzergroesse);
    return g;
}

QRect sichtbarerRahmen(const QWidget& fenster)
{
    return eingerahmt(fenster) ? rahmenJetzt(fenster) : jetzigerRahmen(fenster);
}

void aussenrahmenSetzen(QWidget& fenster, const QRect& rahmen)
{
    Rahmenfuehrung& f = Rahmenfuehrung::von(fenster);
    f.programmgroesse = QSize();
    // Fitted at the size the window can take: one stored below its minimum size grows, and then
    // stays on the work area too.
    const QRect moeglich(rahmen.topLeft(), erreichbar(fenster, rahmen.size(), rahmenraender(fenster)));
    f.benutzergroesse = platzieren(fenster, einpassen(moeglich, arbeitsbereichFuer(rahmen))).size();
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
    nachEchtemRahmen(fenster, [p, bezug, ueberBezug] {
        if (p)
            zentriertSetzen(*p, bezug, ueberBezug);
    });
}

namespace {

// The outer size that keeps the user's size and lets the client hold `noetig`, within `bereich`.
QSize gesicherteGroesse(const QWidget& fenster, QSize benutzergroesse, QSize noetig, const QRect& bereich)
{
    return benutzergroesse.expandedTo(noetig.grownBy(rahmenraender(fenster)).boundedTo(bereich.size()));
}

// Places the window widened from the frame corner `ecke`. A width found with guessed margins is
// found again once the real frame is known: keeping the outer size would leave the client short
// by the frame's borders.
void verbreitern(QWidget& fenster, QPoint ecke, QSize noetig)
{
    Rahmenfuehrung& f = Rahmenfuehrung::von(fenster);
    const QRect bereich = arbeitsbereichFuer(QRect(ecke, f.benutzergroesse));
    const QRect ziel(ecke, gesicherteGroesse(fenster, f.benutzergroesse, noetig, bereich));
    const QSize erreicht = platzieren(fenster, einpassen(ziel, bereich)).size();
    f.programmgroesse = erreicht == f.benutzergroesse ? QSize() : erreicht;
    QPointer<QWidget> p(&fenster);
    nachEchtemRahmen(fenster, [p, ecke, noetig] {
        if (p && normalerZustand(*p))
            verbreitern(*p, ecke, noetig);
    });
}

} // namespace

bool groesseSichern(QWidget& fenster, QSize noetig)
{
    if (!normalerZustand(fenster))
        return false;
    Rahmenfuehrung& f = Rahmenfuehrung::von(fenster);
    const QRect jetzt = jetzigerRahmen(fenster);
    // A size other than the one the program widened to is the user's.
    if (!f.benutzergroesse.isValid() || jetzt.size() != f.programmgroesse)
        f.benutzergroesse = jetzt.size();
    const QSize ziel = gesicherteGroesse(fenster, f.benutzergroesse, noetig, arbeitsbereichFuer(jetzt));
    if (ziel == jetzt.size()) {
        f.programmgroesse = ziel == f.benutzergroesse ? QSize() : ziel;
        return false;
    }
    verbreitern(fenster, jetzt.topLeft(), noetig);
    return true;
}

} // namespace vetlon
