#pragma once
// The families of windows that Qt's modality check walks: each window's parent, else its
// transient parent. A window that leads back to itself locks that walk for ever.
#include <QGuiApplication>
#include <QWindow>

namespace vetlon {

inline QWindow* darueber(const QWindow* w) { return w->parent() ? w->parent() : w->transientParent(); }

// True when `w` leads through its parents and transient parents to `familie`.
inline bool gehoertZu(const QWindow* w, const QWindow* familie)
{
    for (int schritte = 0; w && schritte < 100; w = darueber(w), ++schritte)
        if (w == familie)
            return true;
    return false;
}

// False when a window leads back to itself.
inline bool kreisfrei()
{
    for (QWindow* w : QGuiApplication::allWindows()) {
        int schritte = 0;
        for (QWindow* x = darueber(w); x; x = darueber(x))
            if (x == w || ++schritte > 100)
                return false;
    }
    return true;
}

// Undoes every transient parent, so that a test that found a circle fails instead of locking up.
inline void kreiseAufloesen()
{
    for (QWindow* w : QGuiApplication::allWindows())
        w->setTransientParent(nullptr);
}

} // namespace vetlon
