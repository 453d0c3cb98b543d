/*
 * Runs the session as a loop over Step values: startProgram gives the first, perform carries out
 * each and returns the next, until one says End or RunProgram. What a step needs, such as a key or
 * a program name, travels inside the Step. Ended input and fatal errors arrive as exceptions and
 * are turned into an exit status in run.
 */
#include "session/driver.h"

#include "console/fatal_error.h"
#include "launcher/launcher_menu.h"
#include "session/dispatch.h"
#include "session/main_screen.h"
#include "session/setup_menu.h"
#include "session/start.h"

namespace session {

namespace {

// The launcher ends the program or hands over to the program of an entry.
Step showLauncher(Session& session)
{
    using Way = launcher::LauncherExit::Way;
    launcher::LauncherExit const leaving = launcher::showLauncher(session.io, session.state.colors);
    if (leaving.way == Way::RunProgram)
        return {Step::To::RunProgram, {}, leaving.programFile};
    // This way out leaves the session with a fresh state; the other ways keep it.
    if (leaving.way == Way::ClearedEnd)
        session.state = SessionState {};
    return {Step::To::End};
}

// The stop for a failure: the message on a row of its own, then a key.
void showFatalError(console::Console& io, std::string const& message)
{
    console::Screen& screen = io.screen;
    // A message may come in the middle of a row; the empty text with a line end moves it to the
    // next.
    if (screen.cursor().column != 1)
        screen.printText("", console::LineEnd::Yes);
    screen.printText(message, console::LineEnd::Yes);
    screen.printText("Hit any key to return to system", console::LineEnd::Yes);
    // This runs inside a handler of run, whose other handlers do not catch what is thrown here, so
    // ended input has to be caught on the spot.
    try {
        io.waitKey();
    } catch (console::InputEnded const&) {
    }
}

}

Step perform(Session& session, Step const& step)
{
    switch (step.to) {
    case Step::To::MainScreen: return showMainScreen(session);
    case Step::To::ShownDate: return showShownDate(session);
    case Step::To::KeyLoop: return {Step::To::Dispatch, session.io.waitKey()};
    case Step::To::Dispatch: return dispatchCommand(session, step.key);
    case Step::To::SetupMenu: return showSetupMenu(session);
    case Step::To::Launcher: return showLauncher(session);
    case Step::To::Restart: return restartProgram(session);
    case Step::To::RunProgram:
    case Step::To::End: break;
    }
    return {Step::To::End};
}

Outcome run(Session& session)
{
    try {
        Step step = startProgram(session);
        while (step.to != Step::To::End && step.to != Step::To::RunProgram)
            step = perform(session, step);
        // The program is located inside the try, so a FatalError from the search is shown like one
        // from a step.
        if (step.to == Step::To::RunProgram)
            return {0, session.io.programs.locateProgram(step.program)};
        return {0};
    } catch (console::InputEnded const&) {
        return {0};
    } catch (console::FatalError const& error) {
        showFatalError(session.io, error.message);
        return {1};
    }
}

}
