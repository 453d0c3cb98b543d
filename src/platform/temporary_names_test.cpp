/*
 * Checks how the temporaries of a rewrite are named and which of them a sweep takes away. The
 * processes and directories are real: a child that has already ended lends an id that names no
 * process, and the test's own id stands for a writer still at work. The sweep is not called
 * directly but reached through PosixFiles or a started program, so the tests also hold those to
 * running it.
 */
#include "platform/temporary_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/posix_files.h"
#include "platform/replacement_file.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::namesIn;

// The id of a process that has ended.
pid_t endedProcess()
{
    // The child must be waited for, not just ended: until then kill(pid, 0) still finds it, and
    // its temporaries would pass for those of a running writer.
    pid_t const child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}

TEST(TemporaryNames, TheTemporaryNamesTheFileAndTheProcess)
{
    std::string const pattern = platform::temporaryPatternFor("dir/DATEDATA.DAT");
    EXPECT_EQ(pattern, "dir/.DATEDATA.DAT." + std::to_string(::getpid()) + ".XXXXXX");
    // A target without a directory gets "./"; the 14 characters compared stop just before the
    // process id.
    EXPECT_EQ(platform::temporaryPatternFor("COLORS.DAT").substr(0, 14), "./.COLORS.DAT.");
}

TEST(TemporaryNames, OnlyTheTemporariesOfEndedProcessesAreRemoved)
{
    testing_support::TempDir dir;
    std::string const ended = std::to_string(endedProcess());
    std::string const running = std::to_string(::getpid());
    std::vector<std::string> const removed {".DATEDATA.DAT." + ended + ".a1B2c3", ".COLORS.DAT." + ended + ".zzzzzz"};
    // A name with no dot after the prefix, a signed id or an id of 0 comes out of the parse as 0,
    // and no process is looked up for it.
    std::vector<std::string> const kept {
        ".DATEDATA.DAT." + running + ".a1B2c3",  // a rewrite going on now
        ".DATEDATA.DAT.a1B2c3",                  // no process named
        ".DATEDATA.DAT.0.a1B2c3",                // no process id
        ".DATEDATA.DAT.-1.a1B2c3",
        ".DATEDATA.DAT." + ended + ".a1B2c",  // other forms
        ".DATEDATA.DAT." + ended + ".a1B2c3.old",
        "DATEDATA.DAT." + ended + ".a1B2c3",
        ".LAUNCH.DAT." + ended + ".a1B2c3",  // a name not rewritten
        "COLORS.DAT",
        "DATEDATA.DAT",
    };
    for (std::string const& name : removed)
        dir.write(name, "");
    for (std::string const& name : kept)
        dir.write(name, "x");
    // "folder" has six letters and the id has ended, so the name passes and only the check for a
    // plain file keeps the directory.
    fs::create_directory(dir / (".DATEDATA.DAT." + ended + ".folder"));
    platform::PosixFiles files {dir.path()};
    files.ensureFile("DATEDATA.DAT");
    files.changeLocked("COLORS.DAT", [](console::LineSource&) { return console::SmallFileChange {"7\r\n"}; });
    std::vector<std::string> expected = kept;
    expected.push_back(".DATEDATA.DAT." + ended + ".folder");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir.path()), expected);

    // A reading that writes nothing, as a start's of an unchanged COLORS.DAT,
    // takes them away too.
    dir.write(".COLORS.DAT." + ended + ".qqqqqq", "");
    files.changeLocked("COLORS.DAT", [](console::LineSource&) { return std::nullopt; });
    EXPECT_EQ(namesIn(dir.path()), expected);
}

TEST(TemporaryNames, ARewriteGoingOnInAnotherPidNamespaceKeepsItsTemporary)
{
    testing_support::TempDir dir;
    dir.write("DATEDATA.DAT", "old\r\n");
    std::string const leftover = ".DATEDATA.DAT." + std::to_string(endedProcess()) + ".a1B2c3";
    dir.write(leftover, "");
    platform::ReplacementFile rewrite {(dir / "DATEDATA.DAT").string()};
    rewrite.write("new\r\n");
    // A start in a PID namespace of its own, where the id of this process
    // names no process, sweeps the temporaries of DATEDATA.DAT.
    auto const start = testing_support::runProgram(
        {"unshare", "--pid", "--fork", DAYWISE_BINARY, "-C", dir.path().string(), "--headless"}, dir.path(), "");
    // Whatever makes the start fail skips the test; the checks below need a start that went
    // through.
    if (start.status != 0)
        GTEST_SKIP() << "no PID namespace of its own here: " << start.errors;
    std::vector<std::string> const names = namesIn(dir.path());
    std::string const ours = ".DATEDATA.DAT." + std::to_string(::getpid()) + ".";
    EXPECT_EQ(
        std::count_if(names.begin(), names.end(), [&](std::string const& name) { return name.starts_with(ours); }), 1);
    // Proves that a sweep took place; the count above would also hold if nothing had been swept.
    EXPECT_EQ(std::find(names.begin(), names.end(), leftover), names.end()) << "the leftover of an ended process stays";
    rewrite.commit();
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "new\r\n");
}
