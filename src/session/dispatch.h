#pragma once
#include "session/session.h"
#include "session/step.h"

namespace session {

// Acts on a command key of the main screen, once today follows the clock
// (past midnight the strip and the today line show the new date). Letters count in both cases; the
// cursor keys step a day (Left, Right) or a week (Up, Down), Page Up and Page
// Down a month as U and D, Home goes to today as T. A key that is no command
// goes back to the key loop.
Step dispatchCommand(Session& session, console::Key const& key);

}
