#include "dialogs/kalenderdoppelklick.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QTableView>
#include <memory>

namespace vetlon {

namespace {

// Notes whether the last mouse action on the grid was a double click.
class Doppelklickmerker : public QObject {
public:
    explicit Doppelklickmerker(QObject* eltern) : QObject(eltern) {}
    bool doppelklick = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick)
            doppelklick = true;
        else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress)
            doppelklick = false;
        return false;
    }
};

} // namespace

void tagesDoppelklick(QCalendarWidget* kalender, std::function<void()> aktion)
{
    auto* tage = kalender->findChild<QTableView*>();
    if (!tage)
        return;
    auto* merker = new Doppelklickmerker(kalender);
    tage->viewport()->installEventFilter(merker);
    tage->installEventFilter(merker);
    // The calendar activates a day only where a day stands: on a double click or on Enter.
    QObject::connect(kalender, &QCalendarWidget::activated, merker, [merker, aktion = std::move(aktion)] {
        if (!merker->doppelklick)
            return;
        merker->doppelklick = false;
        aktion();
    });
}

} // namespace vetlon
