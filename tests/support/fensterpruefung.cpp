#include "support/fensterpruefung.h"

#include <QTest>
#include <QWindow>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <algorithm>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "editing/mehrzeilenreiter.h"
#include "platform/gui/reiterzeile.h"

namespace vetlon {

namespace {

QString benennung(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        if (auto* l = qobject_cast<const QLabel*>(w))
            name = QLatin1Char('"') + l->text() + QLatin1Char('"');
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + name;
}

// The scroll area a dialog's controls stand in; they are reachable by scrolling it.
const QScrollArea* dialogrollbereich(const QWidget* fenster)
{
    return fenster->findChild<const QScrollArea*>(QStringLiteral("rollbereich"), Qt::FindDirectChildrenOnly);
}

// The inner parts of lists, text fields and scroll areas move with their content; so does the
// content of a dialog's own scroll area as a whole, while the controls on it must lie on it.
bool inhaltEinerRollflaeche(const QWidget* w, const QWidget* fenster)
{
    const QScrollArea* rahmen = dialogrollbereich(fenster);
    if (rahmen && w == rahmen->widget())
        return true;
    for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) && p != rahmen)
            return true;
    return false;
}

// A tab bar that a tab row moves behind its view.
bool inReiterzeile(const QWidget* w)
{
    const QWidget* sicht = w->parentWidget();
    return sicht && qobject_cast<const Reiterzeile*>(sicht->parentWidget());
}

bool zeigtUnd(const QLabel* l)
{
    if (l->buddy() || l->textFormat() == Qt::RichText)
        return false;
    const QString t = l->text();
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u'&')
            continue;
        if (i + 1 < t.size() && t[i + 1] == u'&') {
            ++i;
            continue;
        }
        return true;
    }
    return false;
}

QString rechteck(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

QList<QToolButton*> reiterpfeile(const QTabBar* t)
{
    const QWidget* halter = inReiterzeile(t) ? t->parentWidget()->parentWidget() : t;
    QList<QToolButton*> pfeile;
    for (QToolButton* p : halter->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (p->isVisibleTo(halter) && (p->arrowType() == Qt::LeftArrow || p->arrowType() == Qt::RightArrow))
            pfeile << p;
    return pfeile;
}

QRect reitersicht(const QTabBar* t)
{
    QRect sicht = inReiterzeile(t) ? QRect(t->mapFrom(t->parentWidget(), QPoint(0, 0)), t->parentWidget()->size())
                                   : t->rect();
    for (const QToolButton* p : reiterpfeile(t)) {
        const QRect pfeil(t->mapFrom(p->parentWidget(), p->pos()), p->size());
        if (pfeil.intersects(sicht))
            sicht.setRight(std::min(sicht.right(), pfeil.left() - 1));
    }
    return sicht;
}

QStringList fenstermaengel(QWidget& fenster)
{
    QStringList m;
    const QString wo = fenster.objectName() + QStringLiteral(" \"") + fenster.windowTitle() + QStringLiteral("\" ")
                       + rechteck(fenster.geometry()) + QStringLiteral(": ");
    // The window with its title bar on the screen's work area.
    const QRect bereich = fenster.screen()->availableGeometry();
    // The frame as the window system reports it: QWidget::frameGeometry() may still carry the
    // margins of a frame of 1×1 under a window manager that framed the window late.
    const QRect aussenrahmen = fenster.isWindow() ? rahmenJetzt(fenster) : fenster.frameGeometry();
    if (fenster.isWindow() && !bereich.contains(aussenrahmen))
        m << wo + QStringLiteral("liegt mit dem Rahmen ") + rechteck(aussenrahmen)
                 + QStringLiteral(" nicht im Arbeitsbereich ") + rechteck(bereich);
    // Scroll bars only where the work area cut the dialog in that direction.
    if (const QScrollArea* rahmen = dialogrollbereich(&fenster)) {
        const QSize aussen = aussenrahmen.size();
        if (rahmen->verticalScrollBar()->isVisibleTo(&fenster) && aussen.height() < bereich.height())
            m << wo + QStringLiteral("rollt senkrecht, obwohl der Dialog in die Höhe passt");
        if (rahmen->horizontalScrollBar()->isVisibleTo(&fenster) && aussen.width() < bereich.width())
            m << wo + QStringLiteral("rollt waagrecht, obwohl der Dialog in die Breite passt");
    }
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&fenster) || w->size().isEmpty() || inhaltEinerRollflaeche(w, &fenster))
            continue;
        QWidget* eltern = w->parentWidget();
        if (!eltern->rect().contains(w->geometry()) && !inReiterzeile(w))
            m << wo + benennung(w) + QStringLiteral(" liegt mit ") + rechteck(w->geometry())
                     + QStringLiteral(" außerhalb von ") + benennung(eltern) + QLatin1Char(' ') + rechteck(eltern->rect());
        if (auto* l = qobject_cast<QLabel*>(w); l && zeigtUnd(l))
            m << wo + benennung(w) + QStringLiteral(" zeigt ein &");
        // A tab row that does not scroll (a dialog's, the editor's rows) shows every tab whole.
        auto reiterPruefen = [&](auto* t) {
            for (int i = 0; i < t->count(); ++i)
                if (!t->rect().contains(t->tabRect(i)))
                    m << wo + benennung(t) + QStringLiteral(" zeigt den Reiter \"") + t->tabText(i)
                             + QStringLiteral("\" nicht ganz: ") + rechteck(t->tabRect(i));
        };
        if (auto* t = qobject_cast<QTabBar*>(w)) {
            // One too wide for its window scrolls by whole tabs: the first tab in view and the
            // chosen tab stand whole beside the arrows.
            const QRect sicht = reitersicht(t);
            const int gewaehlt = t->currentIndex();
            int erster = -1;
            for (int i = 0; i < t->count() && erster < 0; ++i)
                if (t->tabRect(i).intersects(sicht))
                    erster = i;
            if (!t->usesScrollButtons() && !inReiterzeile(t)) {
                reiterPruefen(t);
            } else if (gewaehlt >= 0 && !sicht.contains(t->tabRect(gewaehlt))) {
                m << wo + benennung(t) + QStringLiteral(" zeigt den gewählten Reiter \"") + t->tabText(gewaehlt)
                         + QStringLiteral("\" nicht ganz: ") + rechteck(t->tabRect(gewaehlt));
            } else if (erster >= 0 && t->tabRect(erster).left() < sicht.left()) {
                m << wo + benennung(t) + QStringLiteral(" schneidet den ersten Reiter \"") + t->tabText(erster)
                         + QStringLiteral("\" links ab: ") + rechteck(t->tabRect(erster));
            }
        }
        if (auto* t = qobject_cast<Mehrzeilenreiter*>(w))
            reiterPruefen(t);
        // A window the user sizes keeps the size he gives it: its tool bar folds what it cannot
        // hold behind its "»". A dialog is as large as its controls need.
        if (auto* leiste = qobject_cast<QToolBar*>(w); leiste && qobject_cast<QDialog*>(&fenster))
            for (QToolButton* k : leiste->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
                if (k->isVisibleTo(&fenster))
                    m << wo + benennung(leiste) + QStringLiteral(" verbirgt Knöpfe hinter »");
    }
    return m;
}

bool imNaechstenDialog(const std::function<void()>& befehl, const std::function<void(QDialog&)>& darin)
{
    bool gesehen = false;
    const QPointer<QWidget> vorher = QApplication::activeModalWidget();
    QTimer wache;
    wache.setInterval(0);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d == vorher || !d->isVisible())
            return;
        wache.stop();
        gesehen = true;
        QCoreApplication::processEvents();
        const QPointer<QDialog> offen = d;
        darin(*d);
        if (offen && offen->isVisible())
            offen->reject();
    });
    wache.start();
    befehl();
    wache.stop();
    return gesehen;
}

void fensterEingerichtet(QWidget& w)
{
    // A window that never gets a frame (no window manager) is checked as it stands.
    (void)QTest::qWaitFor([&] { return eingerahmt(w) || w.isMaximized(); }, 5000);
    QRect vorher;
    int ruhig = 0;
    for (int i = 0; i < 250 && ruhig < 8; ++i) {
        QTest::qWait(25);
        ruhig = rahmenJetzt(w) == vorher ? ruhig + 1 : 0;
        vorher = rahmenJetzt(w);
    }
}

} // namespace vetlon
