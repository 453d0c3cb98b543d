/*
 * Runs one session over the struct's own screen, clock and files, and copies its state out before
 * the session goes.
 */
#include "support/program_run.h"

namespace testing_support {

session::Outcome ProgramRun::run(std::string_view keyBytes)
{
    ScriptedKeys keys {keyBytes};
    return run(keys);
}

session::Outcome ProgramRun::run(ScriptedKeys& keys)
{
    session::Session session {{screen, keys, clock, files, programs}};
    session::Outcome const outcome = session::run(session);
    finalState = session.state;
    return outcome;
}

}
