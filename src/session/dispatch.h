#pragma once
#include "session/session.h"
#include "session/step.h"

namespace session {

// Acts on a command key of the main screen. Letters count in both cases; a
// key that is no command goes back to the key loop.
Step dispatchCommand(Session& session, console::Key const& key);

}
