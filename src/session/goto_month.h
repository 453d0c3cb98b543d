#pragma once
#include "session/session.h"
#include "session/step.h"

namespace session {

// G: asks for a month (0 cancels) and a year (0 keeps the shown one, below 100
// means 19xx) and shows that month under the alternate menu bar.
Step gotoMonth(Session& session);

}
