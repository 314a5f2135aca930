#pragma once
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace vetlon {

// Answers every showing of a modal dialog that `passt` accepts, from inside the dialog's own
// modal loop, as a user would, for as long as the object lives: `antwort` fills the dialog in
// (it may press its buttons) and returns a result; a dialog still open after that ends with it.
// Dialogs the answer opens in turn are answered too.
class Dialogantworten {
public:
    Dialogantworten(std::function<bool(QDialog&)> passt, std::function<int(QDialog&)> antwort)
        : m_passt(std::move(passt)), m_antwort(std::move(antwort))
    {
        m_uhr.setInterval(5);
        QObject::connect(&m_uhr, &QTimer::timeout, [this] { suchen(); });
        m_uhr.start();
    }

private:
    void suchen()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(w);
            if (!d || !d->isVisible() || !d->isModal() || d->property("wirdBeantwortet").toBool() || !m_passt(*d))
                continue;
            d->setProperty("wirdBeantwortet", true);
            // Answered outside this timer's slot, so that the timer keeps looking while the
            // answer runs (a dialog opened by the answer comes up inside it).
            QTimer::singleShot(0, &m_uhr, [this, d = QPointer<QDialog>(d)] {
                if (!d)
                    return;
                const int ergebnis = m_antwort(*d);
                if (d && d->isVisible())
                    d->done(ergebnis);
                if (d)
                    d->setProperty("wirdBeantwortet", false);
            });
        }
    }

    std::function<bool(QDialog&)> m_passt;
    std::function<int(QDialog&)> m_antwort;
    QTimer m_uhr;
};

// The same for every dialog of class T.
template <typename T>
std::unique_ptr<Dialogantworten> dialogeBeantworten(std::function<int(T&)> antwort)
{
    return std::make_unique<Dialogantworten>([](QDialog& d) { return dynamic_cast<T*>(&d) != nullptr; },
                                             [antwort](QDialog& d) { return antwort(dynamic_cast<T&>(d)); });
}

} // namespace vetlon
