#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"
#include "support/virtual_display.h"

namespace {

using namespace std::chrono_literals;

// The built daywise with --window in a directory of its own, on the display
// (none when empty), with no XDG_RUNTIME_DIR and standard error into a file.
class WindowRun {
public:
    explicit WindowRun(std::string const& display)
    {
        std::string const errors = (dir.path() / "errors.txt").string();
        child_ = ::fork();
        if (child_ == 0) {
            ::unsetenv("XDG_RUNTIME_DIR");
            ::unsetenv("WAYLAND_DISPLAY");
            ::unsetenv("SDL_VIDEODRIVER");
            if (display.empty())
                ::unsetenv("DISPLAY");
            else
                ::setenv("DISPLAY", display.c_str(), 1);
            int const none = ::open("/dev/null", O_RDWR);
            ::dup2(none, 0);
            ::dup2(none, 1);
            ::dup2(::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
            if (::chdir(dir.path().c_str()) == 0)
                ::execl(DAYWISE_BINARY, DAYWISE_BINARY, "--window", "--scale", "1", static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~WindowRun()
    {
        if (child_ > 0 && !ended_) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }

    // True once the start has written COLORS.DAT, with the window up.
    bool started()
    {
        for (int tries = 0; tries < 500 && !dir.exists("COLORS.DAT"); ++tries)
            std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(200ms);
        return dir.exists("COLORS.DAT");
    }

    // The exit status, or 128 + the signal, if the program ends in time.
    std::optional<int> endWithin(std::chrono::milliseconds time)
    {
        auto const deadline = std::chrono::steady_clock::now() + time;
        int status = 0;
        while (::waitpid(child_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return std::nullopt;
            std::this_thread::sleep_for(5ms);
        }
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string errors() const { return dir.read("errors.txt"); }
    pid_t pid() const { return child_; }

    testing_support::TempDir dir;

private:
    pid_t child_ = -1;
    bool ended_ = false;
};

TEST(WindowOnADisplay, AnIdleWindowEndsPromptlyOnEachEndingSignalAndPrintsNothing)
{
    testing_support::VirtualDisplay const display;
    for (int const signal : {SIGTERM, SIGINT, SIGHUP}) {
        WindowRun run {display.name()};
        ASSERT_TRUE(run.started());
        ::kill(run.pid(), signal);
        EXPECT_EQ(run.endWithin(1s), 0) << strsignal(signal);
        EXPECT_EQ(run.errors(), "") << strsignal(signal);
    }
}

TEST(WindowOnADisplay, WithoutADisplayOnlyDaywisesOwnMessageIsPrinted)
{
    WindowRun run {""};
    EXPECT_EQ(run.endWithin(5s), 2);
    EXPECT_EQ(run.errors(), "daywise: no display to open a window on\n");
}

}
