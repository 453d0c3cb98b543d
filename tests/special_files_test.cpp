// A FIFO or a device in the place of a data file, as a mistake or a link may
// put one there: the built program refuses it at once with a clear message,
// never waiting for a writer that does not come or reading without end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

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
