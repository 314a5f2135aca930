#pragma once
#include <functional>

class QCalendarWidget;

namespace vetlon {

// Calls `aktion` after a double click on a day of the calendar's day grid, wherever the day
// stands. The month title, the weekday names and the week numbers are no day, and Enter on a
// day, which the calendar also takes as activating it, is no double click.
void tagesDoppelklick(QCalendarWidget* kalender, std::function<void()> aktion);

} // namespace vetlon
