#pragma once
#include "session/session.h"
#include "session/step.h"

namespace session {

// Program start: makes sure DATEDATA.DAT exists, then the start sequence.
Step startProgram(Session& session);

// Screen set-up, colours, today's date and the strip for today's month.
Step startSequence(Session& session);

// A fresh state, then the start sequence: the calendar shows today again.
Step restartProgram(Session& session);

}
