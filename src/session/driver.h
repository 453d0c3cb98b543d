#pragma once
#include <string>

#include "session/session.h"
#include "session/step.h"

namespace session {

// How a run ended: the exit status, and the located program to hand over to
// when the launcher started one.
struct Outcome {
    int status = 0;
    std::string program {};
};

// Runs the program from its start until it ends. Each step returns the next,
// so the stack stays flat however long the program runs. A fatal error shows
// its message and waits for a key; a key source whose input has ended ends
// the run with the screen as it stands.
Outcome run(Session& session);

// Carries out one step and returns the next.
Step perform(Session& session, Step const& step);

}
