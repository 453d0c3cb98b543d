/*
 * Keeps the console apart from the screens' state, so a restart replaces only the state.
 */
#pragma once
#include "console/console.h"
#include "session/session_state.h"

namespace session {

struct Session {
    console::Console io;
    SessionState state {};
};

}
