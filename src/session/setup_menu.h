#pragma once
#include "session/session.h"
#include "session/step.h"

namespace session {

// S: the setup bar on row 2. N adds an appointment, E erases, C chooses a
// colour scheme, ESC goes back to the main screen; other keys are ignored.
Step showSetupMenu(Session& session);

}
