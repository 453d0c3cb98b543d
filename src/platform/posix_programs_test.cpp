/*
 * Runs real commands through PosixPrograms, with COMSPEC set or cleared for each test, and
 * compares the text that comes back.
 */
#include "platform/posix_programs.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace platform {
namespace {

// Sets COMSPEC for one test and puts back what was there.
class Comspec {
public:
    explicit Comspec(char const* value)
    {
        // Copied, because setenv may invalidate the string getenv returned.
        if (char const* old = std::getenv("COMSPEC"))
            old_ = old;
        value ? ::setenv("COMSPEC", value, 1) : ::unsetenv("COMSPEC");
    }
    ~Comspec() { old_ ? ::setenv("COMSPEC", old_->c_str(), 1) : ::unsetenv("COMSPEC"); }

private:
    std::optional<std::string> old_;
};

TEST(PosixPrograms, RunsOtherCommandsThroughTheShellInTheCurrentDriveDirectory)
{
    Comspec const unset {nullptr};
    testing_support::TempDir const root;
    std::filesystem::create_directory(root / "Sub");
    std::filesystem::path const ownDirectory = std::filesystem::current_path();
    PosixPrograms programs {root.path()};
    EXPECT_EQ(programs.runCommand("echo out; echo err >&2"), "out\nerr\n");
    // "sub" has to find the folder "Sub", and the next command shows that the change lasts from
    // one call to the next.
    EXPECT_EQ(programs.runCommand("CD sub"), "");
    EXPECT_EQ(programs.runCommand("pwd"), (root / "Sub").string() + "\n");
    EXPECT_EQ(std::filesystem::current_path(), ownDirectory);
    // The command reads no keys: its input is empty, not ours.
    EXPECT_EQ(programs.runCommand("cat"), "");
}

TEST(PosixPrograms, HandsTheWholeLineToComspecAsOneArgument)
{
    Comspec const echo {"/bin/echo"};
    PosixPrograms programs {"/"};
    // echo prints its arguments, so the output shows "-c" and then the line with its ; | and
    // quotes untouched by any shell.
    EXPECT_EQ(programs.runCommand("a; b | 'c'"), "-c a; b | 'c'\n");
    // Destroyed before echo, so it puts back /bin/echo first and echo then restores the value from
    // before the test.
    Comspec const missing {"/nonexistent/interpreter"};
    EXPECT_EQ(programs.runCommand("anything"), "Bad command or file name\n");
}

}
}
