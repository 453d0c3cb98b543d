// A FIFO or a device in the place of a data file, as a mistake or a link may
// put one there: the built program refuses it at once with a clear message,
// never waiting for a writer that does not come or reading without end. And
// links that another user may have put there: not followed, and no file is
// created through one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Far beyond what a refusal takes; a program that blocks is ended then.
constexpr char const* timeLimit = "20";
constexpr int timedOut = 124;

struct Spoiled {
    char const* what;
    void (*put)(fs::path const& file);
};

Spoiled const spoiled[] {
    {"a FIFO", [](fs::path const& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
    {"a link to /dev/zero", [](fs::path const& file) { fs::create_symlink("/dev/zero", file); }},
};

struct Use {
    char const* file;
    std::vector<std::string> options;
    std::string keys;
};

Use const uses[] {
    {"DATEDATA.DAT", {"--headless"}, ""},
    {"DATEDATA.DAT", {"--agenda"}, ""},
    {"COLORS.DAT", {"--headless"}, ""},
    {"LAUNCH.DAT", {"--headless"}, "\x1b"},
};

}

TEST(SpecialFiles, AFifoOrADeviceAsADataFileEndsTheProgramAtOnceWithAMessage)
{
    for (Spoiled const& spoil : spoiled)
        for (Use const& use : uses) {
            TempDir dir;
            spoil.put(dir / use.file);
            std::vector<std::string> command {"timeout", timeLimit, DAYWISE_BINARY, "-C", dir.path().string()};
            command.insert(command.end(), use.options.begin(), use.options.end());
            auto const run = testing_support::runProgram(command, dir.path(), use.keys);
            std::string const what = std::string {spoil.what} + " as " + use.file + " with " + use.options[0];
            ASSERT_NE(run.status, timedOut) << what << " blocks";
            EXPECT_EQ(run.status, 1) << what;
            EXPECT_NE((run.output + run.errors).find("Path/File access error"), std::string::npos)
                << what << "\n"
                << run.output << run.errors;
            EXPECT_FALSE(fs::is_regular_file(dir / use.file)) << what << ": nothing takes its place";
        }
}

namespace {

// Runs the built program in the directory as the use says.
testing_support::Finished runUse(fs::path const& directory, Use const& use)
{
    std::vector<std::string> command {"timeout", timeLimit, DAYWISE_BINARY, "-C", directory.string()};
    command.insert(command.end(), use.options.begin(), use.options.end());
    return testing_support::runProgram(command, directory, use.keys);
}

}

TEST(SpecialFiles, AnotherUsersLinkInADirectoryAnyoneMayWriteIsNeverFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    for (Use const& use : uses) {
        TempDir dir;
        fs::create_directory(dir / "shared");
        fs::permissions(dir / "shared", fs::perms::all | fs::perms::sticky_bit);
        dir.write("secret", "not for the colour scheme\r\n");
        ASSERT_EQ(::chmod((dir / "secret").c_str(), 0600), 0);
        fs::create_symlink(dir / "secret", dir / "shared" / use.file);
        // A uid no account has: the link is another user's.
        ASSERT_EQ(::lchown((dir / "shared" / use.file).c_str(), 12345, 12345), 0);
        auto const run = runUse(dir / "shared", use);
        std::string const what = std::string {use.file} + " with " + use.options[0];
        EXPECT_EQ(run.status, 1) << what;
        EXPECT_NE((run.output + run.errors).find("Permission denied"), std::string::npos) << what << "\n"
                                                                                          << run.output << run.errors;
        EXPECT_EQ(dir.read("secret"), "not for the colour scheme\r\n") << what;
        EXPECT_TRUE(fs::is_symlink(dir / "shared" / use.file)) << what;
        EXPECT_FALSE(fs::exists(dir / "shared" / (std::string {use.file} + ".BAK"))) << what;
    }
}

TEST(SpecialFiles, ADanglingLinkGetsNoFileCreatedThroughIt)
{
    for (Use const& use : uses) {
        TempDir dir;
        fs::create_symlink(dir / "nowhere", dir / use.file);
        auto const run = runUse(dir.path(), use);
        std::string const what = std::string {use.file} + " with " + use.options[0];
        EXPECT_FALSE(fs::exists(dir / "nowhere")) << what;
        EXPECT_TRUE(fs::is_symlink(dir / use.file)) << what;
        // The agenda reads only, and of a missing file it lists nothing.
        if (use.options[0] != "--agenda") {
            EXPECT_NE((run.output + run.errors).find("File not found"), std::string::npos) << what << "\n"
                                                                                           << run.output << run.errors;
        }
    }
}
