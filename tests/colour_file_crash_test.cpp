#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

// A start rewrites a COLORS.DAT it reads in another form than it writes (here
// bare LF line ends and the marker line). Killed at any moment of a start, the
// program leaves the old file or the new one, never a mixture or a short one.
TEST(ColourFileCrash, AKillDuringStartLeavesTheOldOrTheNewFile)
{
    std::string const old = "39\n7\n4\n5\n9\n50\n";
    std::string const rewritten = "39\r\n7\r\n4\r\n5\r\n9\r\n";
    std::mt19937 random {7};
    for (int attempt = 0; attempt < 60; ++attempt) {
        testing_support::TempDir dir;
        dir.write("COLORS.DAT", old);
        int keys[2];
        ASSERT_EQ(::pipe(keys), 0);
        pid_t const child = ::fork();
        if (child == 0) {
            ::dup2(keys[0], 0);
            ::close(keys[1]);
            if (::chdir(dir.path().c_str()) == 0)
                ::execl(DAYWISE_BINARY, DAYWISE_BINARY, "--headless", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(keys[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(keys[1]);
        std::string const left = dir.read("COLORS.DAT");
        ASSERT_TRUE(left == old || left == rewritten) << "attempt " << attempt << ": \"" << left << "\"";
    }
}
