#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

// The program itself links no SDL: --window loads the window module from
// beside it, opens the window and closes it again on SIGTERM.
TEST(WindowModule, TheProgramLoadsItsWindowModuleToOpenAWindow)
{
    testing_support::TempDir dir;
    pid_t const child = ::fork();
    if (child == 0) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        int const none = ::open("/dev/null", O_RDWR);
        ::dup2(none, 0);
        ::dup2(none, 1);
        ::dup2(none, 2);
        if (::chdir(dir.path().c_str()) == 0)
            ::execl(DAYWISE_BINARY, DAYWISE_BINARY, "--window", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The window is up once the start has written COLORS.DAT.
    for (int tries = 0; tries < 500 && !dir.exists("COLORS.DAT"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds {10});
    std::this_thread::sleep_for(std::chrono::milliseconds {200});
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(dir.exists("COLORS.DAT"));
}
