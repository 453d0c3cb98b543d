#pragma once
#include "session/session.h"
#include "session/step.h"

namespace session {

// The box and menu bar on row 2, today's date and the heading; the shown date follows.
Step showMainScreen(Session& session);

// The shown-date line on row 9, then the panel; then the key loop, or the key
// that answered the panel's continue prompt.
Step showShownDate(Session& session);

// Today's date on row 5 again, over the one it showed.
void showTodayLine(Session& session);

// The column at which the shown-date line starts for a month name.
int dateLineColumn(std::string_view monthName);

// The box around row 2.
void drawMenuBarBox(console::Screen& screen, colours::ColorSlots const& colors);

}
