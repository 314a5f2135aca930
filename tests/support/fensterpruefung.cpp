#include "support/fensterpruefung.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "dialogs/mehrzeilenreiter.h"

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

// The inner parts of lists, text fields and scroll areas move with their content.
bool inhaltEinerRollflaeche(const QWidget* w, const QWidget* fenster)
{
    for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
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

QStringList fenstermaengel(QWidget& fenster)
{
    QStringList m;
    const QString wo = fenster.objectName() + QStringLiteral(" \"") + fenster.windowTitle() + QStringLiteral("\" ")
                       + rechteck(fenster.geometry()) + QStringLiteral(": ");
    const bool dialog = qobject_cast<QDialog*>(&fenster) != nullptr;
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&fenster) || w->size().isEmpty() || inhaltEinerRollflaeche(w, &fenster))
            continue;
        QWidget* eltern = w->parentWidget();
        if (!eltern->rect().contains(w->geometry()))
            m << wo + benennung(w) + QStringLiteral(" liegt mit ") + rechteck(w->geometry())
                     + QStringLiteral(" außerhalb von ") + benennung(eltern) + QLatin1Char(' ') + rechteck(eltern->rect());
        if (dialog && qobject_cast<QScrollArea*>(w))
            m << wo + benennung(w) + QStringLiteral(" ist ein Rollbereich");
        if (auto* l = qobject_cast<QLabel*>(w); l && zeigtUnd(l))
            m << wo + benennung(w) + QStringLiteral(" zeigt ein &");
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (QToolButton* pfeil : t->findChildren<QToolButton*>())
                if (pfeil->isVisibleTo(&fenster))
                    m << wo + benennung(t) + QStringLiteral(" braucht Rollpfeile");
        if (auto* t = qobject_cast<Mehrzeilenreiter*>(w))
            for (int i = 0; i < t->count(); ++i)
                if (!t->rect().contains(t->tabRect(i)))
                    m << wo + benennung(t) + QStringLiteral(" zeigt den Reiter \"") + t->tabText(i)
                             + QStringLiteral("\" nicht ganz");
        if (auto* leiste = qobject_cast<QToolBar*>(w))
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

} // namespace vetlon
