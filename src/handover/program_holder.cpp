/*
 * Forks, lets the child become the program, waits for it to end and then holds the terminal until
 * a key is read. The parent ignores the keyboard signals for its whole run, while the child sets
 * them back before it starts the program.
 */
#include "handover/program_holder.h"

#include <cerrno>
#include <csignal>
#include <string>

#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "console/fatal_error.h"
#include "handover/program_start.h"
#include "handover/start_failure.h"
#include "platform/failure_message.h"
#include "platform/write_all.h"

namespace handover {

namespace {

// The status a child reports when its program could not be started, as a
// shell gives for a command it cannot run.
constexpr int notStarted = 127;

// Ignored signals stay ignored across execv, so the defaults must be restored or Ctrl-C would not
// end the program. The child must never return into holdProgram, where it would wait for a key as
// well; _exit also skips the exit handlers it shares with the parent.
[[noreturn]] void runInChild(std::filesystem::path const& located)
{
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGQUIT, SIG_DFL);
    try {
        executeProgram(located);
    } catch (console::FatalError const& error) {
        platform::writeAll(STDERR_FILENO, startFailureLine(located.string(), error.message));
    }
    ::_exit(notStarted);
}

int statusOf(int waitStatus)
{
    // A program ended by SIGINT (2) gives 130; one that exits with 3 gives 3.
    return WIFSIGNALED(waitStatus) ? 128 + WTERMSIG(waitStatus) : WEXITSTATUS(waitStatus);
}

// One byte from the terminal, taken as soon as it is typed and not echoed.
void waitForKey()
{
    termios saved {};
    bool const terminal = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios raw = saved;
        // Without ICANON a key counts before Enter, and without ISIG Ctrl-C arrives as a byte that
        // ends the wait. TCSAFLUSH drops input typed earlier, so a key meant for the program does
        // not close the window.
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
    }
    char key;
    // End of input returns 0 and ends the loop too, so a closed standard input does not hang it.
    while (::read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) { }
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
}

}

int holdProgram(std::filesystem::path const& located)
{
    // Set before the fork, so no Ctrl-C can end the holder while the child is starting.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGQUIT, SIG_IGN);
    int status = notStarted;
    pid_t const child = ::fork();
    if (child == 0)
        runInChild(located);
    if (child < 0) {
        platform::writeAll(STDERR_FILENO, startFailureLine(located.string(), platform::failureMessage(errno)));
    } else {
        int waitStatus = 0;
        while (::waitpid(child, &waitStatus, 0) < 0 && errno == EINTR) { }
        status = statusOf(waitStatus);
    }
    platform::writeAll(STDOUT_FILENO, "\n" + std::string {holderClosingLine});
    waitForKey();
    return status;
}

}
