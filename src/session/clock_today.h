#pragma once
#include <string>

#include "calendar/calendar_state.h"
#include "session/session.h"

namespace session {

// Today's date from the clock's "mm-dd-yyyy" into the state's today fields;
// the shown date is left as it is.
void takeToday(calendar::CalendarState& state, std::string const& today);

// A command key has come: when the clock's date is no longer today's (the
// program ran past midnight), today becomes the clock's date, and the strip
// and the today line show it before the key acts. Nothing is read from the
// clock but at a key, so waiting costs no timer.
void followClock(Session& session);

}
