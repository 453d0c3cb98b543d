// The built program against damaged, missing and unusable files, a full disk,
// a huge file and a hang-up: each gets a clear message or is shrugged off, and
// no file loses a byte.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Finished;
using testing_support::TempDir;
namespace fs = std::filesystem;

constexpr char const* defaultColors = "7\r\n5\r\n4\r\n1\r\n10\r\n";
constexpr char const* someColors = "8\r\n7\r\n2\r\n3\r\n12\r\n";
constexpr char const* oneAppointment = "@12-05-1994:2\r\nDentist\r\n\r\n";
// A user without rights of its own: the permission cases mean nothing to root.
constexpr uid_t nobody = 65534;

struct Limits {
    // Largest file the program may write, in bytes; 0 for no limit.
    std::uint64_t fileSize = 0;
    // Largest address space, in bytes; 0 for no limit.
    std::uint64_t addressSpace = 0;
};

// The program runs headless in the directory as an ordinary user, whose files
// and directory it owns.
void handOver(fs::path const& directory)
{
    if (::geteuid() != 0)
        return;
    ASSERT_EQ(::chown(directory.c_str(), nobody, nobody), 0);
    for (auto const& entry : fs::recursive_directory_iterator {directory})
        ASSERT_EQ(::lchown(entry.path().c_str(), nobody, nobody), 0);
}

testing_support::ChildProcess start(TempDir const& dir, Limits limits = {})
{
    handOver(dir.path());
    return testing_support::ChildProcess {{DAYWISE_BINARY, "--headless", "-C", dir.path().string()}, dir.path(),
        {.fileSize = limits.fileSize, .addressSpace = limits.addressSpace, .userWhenRoot = nobody}};
}

// Runs the program with the keys; the run ends when they are used up.
Finished run(TempDir const& dir, std::string const& keys, Limits limits = {})
{
    return start(dir, limits).finish(keys);
}

void makeDirectory(TempDir const& dir, std::string const& name)
{
    fs::create_directory(dir / name);
}

void setMode(TempDir const& dir, std::string const& name, fs::perms mode)
{
    fs::permissions(name.empty() ? dir.path() : dir / name, mode);
}

}

TEST(BadInput, UnusableFilesEndWithAClearMessageAndLeaveEveryFileAsItWas)
{
    using fs::perms;
    struct Case {
        char const* what;
        std::function<void(TempDir const&)> spoil;
        std::string keys;
        char const* message;
    };
    Case const cases[] {
        {"DATEDATA.DAT unreadable", [](TempDir const& d) { setMode(d, "DATEDATA.DAT", perms::owner_write); }, "",
            "Permission denied"},
        {"COLORS.DAT unreadable", [](TempDir const& d) { setMode(d, "COLORS.DAT", perms::none); }, "",
            "Permission denied"},
        {"LAUNCH.DAT unreadable", [](TempDir const& d) { setMode(d, "LAUNCH.DAT", perms::none); }, "\x1b",
            "Permission denied"},
        {"read-only directory, an erase",
            [](TempDir const& d) { setMode(d, "", perms::owner_read | perms::owner_exec); }, "SE1\r",
            "Permission denied"},
        {"DATEDATA.DAT is a directory",
            [](TempDir const& d) {
                fs::remove(d / "DATEDATA.DAT");
                makeDirectory(d, "DATEDATA.DAT");
            },
            "", "Path/File access error"},
        {"COLORS.DAT is a directory",
            [](TempDir const& d) {
                fs::remove(d / "COLORS.DAT");
                makeDirectory(d, "COLORS.DAT");
            },
            "", "Path/File access error"},
    };
    for (Case const& c : cases) {
        TempDir dir;
        dir.write("DATEDATA.DAT", oneAppointment);
        dir.write("COLORS.DAT", someColors);
        dir.write("LAUNCH.DAT", "0\r\n");
        c.spoil(dir);
        std::vector<std::string> const before = testing_support::namesIn(dir.path());
        Finished const finished = run(dir, c.keys);
        EXPECT_EQ(finished.status, 1) << c.what;
        EXPECT_NE(finished.output.find(c.message), std::string::npos) << c.what << "\n" << finished.output;
        EXPECT_NE(finished.output.find("Hit any key to return to system"), std::string::npos) << c.what;
        setMode(dir, "", perms::owner_all);
        EXPECT_EQ(testing_support::namesIn(dir.path()), before) << c.what;
        for (auto const& [name, content] : {std::pair {"DATEDATA.DAT", oneAppointment}, {"COLORS.DAT", someColors}})
            if (fs::is_regular_file(dir / name)) {
                setMode(dir, name, perms::owner_read | perms::owner_write);
                EXPECT_EQ(dir.read(name), content) << c.what << ": " << name;
            }
    }
}

TEST(BadInput, AFullDiskAtStartKeepsTheOldColoursAndLeavesNoPartFile)
{
    TempDir dir;
    dir.write("DATEDATA.DAT", oneAppointment);
    dir.write("COLORS.DAT", "8\n7\n2\n3\n12\n");  // rewritten at every start, in CR LF form
    Finished const finished = run(dir, "N", {.fileSize = 8});
    EXPECT_EQ(finished.status, 1);
    EXPECT_NE(finished.output.find("Disk full"), std::string::npos) << finished.output;
    EXPECT_EQ(dir.read("COLORS.DAT"), "8\n7\n2\n3\n12\n");
    EXPECT_EQ(dir.read("DATEDATA.DAT"), oneAppointment);
    EXPECT_EQ(testing_support::namesIn(dir.path()), (std::vector<std::string> {"COLORS.DAT", "DATEDATA.DAT"}));
}

TEST(BadInput, AGigabyteAppointmentFileIsReadWithFlatMemory)
{
    TempDir dir;
    // Sparse: a thousand million zero bytes and no line end, one giant line.
    {
        std::ofstream file {dir / "DATEDATA.DAT", std::ios::binary};
        file << oneAppointment;
    }
    fs::resize_file(dir / "DATEDATA.DAT", std::uintmax_t {1} << 30);
    dir.write("COLORS.DAT", defaultColors);
    // Every day step reads the whole file again.
    Finished const finished = run(dir, "NP");
    EXPECT_EQ(finished.status, 0) << finished.output;
    EXPECT_LT(finished.peakKilobytes, 200 * 1024) << "peak resident memory in KiB";
    EXPECT_EQ(fs::file_size(dir / "DATEDATA.DAT"), std::uintmax_t {1} << 30);
}

TEST(BadInput, AHangUpWhileWaitingForAKeyEndsTheProgramAndLosesNothing)
{
    TempDir dir;
    dir.write("DATEDATA.DAT", oneAppointment);
    dir.write("COLORS.DAT", someColors);
    testing_support::ChildProcess program = start(dir);
    // Waits until the program blocks reading its first key (system call 0,
    // read, on descriptor 0), so the hang-up meets it at rest.
    std::string const syscallFile = "/proc/" + std::to_string(program.id()) + "/syscall";
    for (int tries = 0; tries < 1000; ++tries) {
        std::ifstream file {syscallFile};
        std::string number, descriptor;
        if (file >> number >> descriptor && number == "0" && descriptor == "0x0")
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds {10});
    }
    program.send("N");
    ::kill(program.id(), SIGHUP);
    Finished const finished = program.finish();
    EXPECT_TRUE(finished.status == 128 + SIGHUP || finished.status == 0) << finished.status;
    EXPECT_EQ(dir.read("DATEDATA.DAT"), oneAppointment);
    EXPECT_EQ(dir.read("COLORS.DAT"), someColors);
    EXPECT_EQ(testing_support::namesIn(dir.path()), (std::vector<std::string> {"COLORS.DAT", "DATEDATA.DAT"}));
}

// Files the user may read but not write can be viewed: nothing is written
// until something changes, and only that change ends with the message.
TEST(BadInput, ReadOnlyFilesAreViewedAndOnlyAChangeEndsWithTheMessage)
{
    std::string const launchList = "1\r\n\"Editor\",\"C\",\"\\\",\"EDIT.COM\"\r\n";
    struct Case {
        char const* what;
        std::string keys;
        int status;
    };
    Case const cases[] {
        {"browsing the calendar and the launcher", "NNP\x1b\x1b", 0},
        {"a colour scheme", "SC3", 1},
        {"a launcher add", "\x1bsa\r\r\r\ry", 1},
        {"a launcher erase", "\x1bse1", 1},
    };
    for (Case const& c : cases) {
        TempDir dir;
        dir.write("DATEDATA.DAT", oneAppointment);
        dir.write("COLORS.DAT", someColors);
        dir.write("LAUNCH.DAT", launchList);
        for (char const* name : {"COLORS.DAT", "LAUNCH.DAT"})
            setMode(dir, name, fs::perms::owner_read);
        setMode(dir, "", fs::perms::owner_read | fs::perms::owner_exec);
        Finished const finished = run(dir, c.keys);
        setMode(dir, "", fs::perms::owner_all);
        EXPECT_EQ(finished.status, c.status) << c.what << "\n" << finished.output;
        EXPECT_EQ(finished.output.find("Permission denied") != std::string::npos, c.status == 1) << c.what;
        EXPECT_EQ(dir.read("COLORS.DAT"), someColors) << c.what;
        EXPECT_EQ(dir.read("LAUNCH.DAT"), launchList) << c.what;
        EXPECT_EQ(testing_support::namesIn(dir.path()),
            (std::vector<std::string> {"COLORS.DAT", "DATEDATA.DAT", "LAUNCH.DAT"}))
            << c.what;
    }
}

// COLORS.DAT is read line by line up to its fifth value, whatever its size.
TEST(BadInput, AHugeColourFileStartsUnderAMemoryLimit)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    struct Case {
        char const* what;
        std::string start;
        std::uintmax_t size;
        std::string after;
    };
    Case const cases[] {
        // More than the address space allowed, each kept whole as a copy, since
        // daywise does not understand them.
        {"five colours, then 300 MiB of zero bytes", someColors, std::uintmax_t {300} << 20, someColors},
        {"nothing but 300 MiB of zero bytes", "", std::uintmax_t {300} << 20, defaultColors},
    };
    for (Case const& c : cases) {
        TempDir dir;
        dir.write("DATEDATA.DAT", oneAppointment);
        dir.write("COLORS.DAT", c.start);
        fs::resize_file(dir / "COLORS.DAT", c.size);
        Finished const finished = run(dir, "N", {.addressSpace = std::uint64_t {256} << 20});
        EXPECT_EQ(finished.status, 0) << c.what << "\n" << finished.output;
        EXPECT_EQ(dir.read("COLORS.DAT"), c.after) << c.what;
        EXPECT_EQ(fs::file_size(dir / "COLORS.DAT.BAK"), c.size) << c.what << ": kept whole";
    }
}
