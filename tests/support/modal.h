#pragma once
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vetlon {

// Answers the next window of type T that shows, from inside its own modal loop, as a user
// would: `antwort` fills it in and closes it. Several answers may wait at once; each takes the
// first matching window that comes up after it was set.
template <typename T>
void modalBeantworten(std::function<void(T&)> antwort)
{
    auto* uhr = new QTimer(qApp);
    uhr->setInterval(5);
    QObject::connect(uhr, &QTimer::timeout, uhr, [uhr, antwort] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible() && !t->property("beantwortet").toBool()) {
                t->setProperty("beantwortet", true);
                uhr->stop();
                uhr->deleteLater();
                antwort(*t);
                return;
            }
    });
    uhr->start();
}

// Answers every window of type T that shows while it lives, from inside the window's modal
// loop, and counts them.
template <typename T>
class Dauerantwort : public QObject {
public:
    explicit Dauerantwort(std::function<void(T&)> antwort) : m_antwort(std::move(antwort))
    {
        qApp->installEventFilter(this);
    }
    int anzahl = 0;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* t = qobject_cast<T*>(obj)) {
                ++anzahl;
                QTimer::singleShot(0, this, [this, p = QPointer<T>(t)] {
                    if (p)
                        m_antwort(*p);
                });
            }
        return QObject::eventFilter(obj, e);
    }

private:
    std::function<void(T&)> m_antwort;
};

} // namespace vetlon
