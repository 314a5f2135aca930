#pragma once
#include <QObject>
#include <functional>

namespace vetlon {

class Vetlonanzeige;

// The program's own scroll of the display (to the day an output or a calendar click shows), kept
// until the user scrolls or moves the caret. While it is kept, a change of the display's height
// makes it once more: the first output may come before the window manager's frame, which then
// takes room from the display, and the day would no longer be wholly in view.
class EigenerBildlauf : public QObject {
public:
    explicit EigenerBildlauf(Vetlonanzeige& anzeige);

    // Scrolls with `rollen` now and keeps it for a later change of the height.
    void ausfuehren(std::function<void()> rollen);
    // New lines, or none to scroll to: nothing is made again.
    void vergessen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void rollenJetzt();

    Vetlonanzeige& m_anzeige;
    std::function<void()> m_rollen;
    int m_hoehe = -1;         // the display's height at the last scroll
    bool m_faellig = false;   // a scroll once more is queued
};

} // namespace vetlon
