#include "platform/gui/feldregeln.h"
#include "platform/gui/zwischenablage.h"

#include <QChildEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <limits>

namespace vetlon {

namespace {

// The maximum a line edit starts with.
constexpr int kQtGrenze = 32767;

// A line edit cuts every text it is given from its birth on, so the limit goes while it is
// being built: its line control joining it is the first event of a complete line edit. A
// maximum a field sets itself comes later and stays.
void grenzeAufheben(QObject* obj, QEvent* e)
{
    auto* zeile = qobject_cast<QLineEdit*>(obj);
    if (zeile && static_cast<QChildEvent*>(e)->added() && zeile->maxLength() == kQtGrenze)
        zeile->setMaxLength(std::numeric_limits<int>::max());
}

// Whether a middle click onto `obj` pastes the selection: an editable line edit, or the
// viewport of an editable multi-line text.
bool fuegtAuswahlEin(QObject* obj)
{
    if (auto* zeile = qobject_cast<QLineEdit*>(obj))
        return !zeile->isReadOnly();
    auto* flaeche = qobject_cast<QWidget*>(obj);
    QWidget* text = flaeche ? flaeche->parentWidget() : nullptr;
    if (auto* t = qobject_cast<QPlainTextEdit*>(text))
        return t->viewport() == flaeche && !t->isReadOnly();
    if (auto* t = qobject_cast<QTextEdit*>(text))
        return t->viewport() == flaeche && !t->isReadOnly();
    return false;
}

// A middle click that would paste a selection nobody owns.
bool auswahlFehlt(QObject* obj, QEvent* e)
{
    const auto* maus = static_cast<QMouseEvent*>(e);
    if (maus->button() != Qt::MiddleButton || !fuegtAuswahlEin(obj))
        return false;
    return gibtAuswahl() && !auswahlLesen();
}

} // namespace

bool Feldregeln::eventFilter(QObject* obj, QEvent* e)
{
    switch (e->type()) {
    case QEvent::ChildAdded:
        grenzeAufheben(obj, e);
        break;
    case QEvent::MouseButtonRelease:
        if (auswahlFehlt(obj, e))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(obj, e);
}

} // namespace vetlon
