#pragma once
#include <QObject>

namespace vetlon {

// What every text field of the program does where Qt's defaults differ from what a user of a
// desktop program expects, watched application-wide so that no window can miss it:
// - a line edit holds a line of any length (Qt cuts a text at 32,767 characters unless a field
//   sets a maximum of its own);
// - a middle click into a text field pastes nothing when no program owns the X selection (Qt's
//   multi-line text controls would paste a missing selection and crash).
class Feldregeln : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
};

} // namespace vetlon
