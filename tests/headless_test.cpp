/*
 * Starts the built program as a separate process in a temporary directory and checks its exit
 * status, standard output, standard error and the files it leaves. daywiseOn builds the command
 * line with a fixed date for today, so the expected screens do not change with the clock; the
 * option tests call the binary directly. Keys are passed as one string, and the run ends when they
 * are used up. Status 0 is a normal end, 1 a fatal error while running and 2 a start refused for
 * its options or for want of a terminal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"

using namespace std::string_literals;
using testing_support::daywiseOn;
using testing_support::linesOf;
using testing_support::runProgram;
using testing_support::TempDir;

namespace {

// Every program the tests start works in the directory the test gives it: a
// DAYWISE_DIR set in the shell that runs the tests would send each run to
// that calendar instead. Taken away as the test program loads, before any
// test starts a program or a tmux server.
[[maybe_unused]] bool const daywiseDirCleared = ::unsetenv("DAYWISE_DIR") == 0;

}

TEST(Headless, DumpGivesTextAttributesPaletteAndCursor)
{
    TempDir dir;
    dir.write("DATEDATA.DAT", "@12-05-19942\r\nDentist\r\n\r\n");
    // The s suffix keeps the NUL inside the keys; without it the string would end there and p
    // would not be sent. n goes to the 23rd and p back, so the dump shows the 22nd again.
    auto const run = runProgram(daywiseOn("2026-12-22", {"--headless", "--dump", "screen.txt"}), dir.path(), "n\0;p"s);
    ASSERT_EQ(run.status, 0) << run.errors;
    auto const dump = linesOf(dir.read("screen.txt"));
    // 43 text rows, an empty line, 43 attribute rows, the palette and the cursor: 43 + 1 + 43 + 2
    // = 89. Indexes count from 0, so screen row 12 is dump[11] and column 43 is offset 42.
    ASSERT_EQ(dump.size(), 89u);
    EXPECT_EQ(dump[1].substr(1, 77), "UP\\DOWN MONTH-  NEXT\\BACK ONE DAY-  GOTO-  SETUP-  HELP-  REGISTER-  ESC=QUIT");
    EXPECT_EQ(dump[4].substr(46, 24), "Today is December 22 , 2");
    EXPECT_EQ(dump[8].substr(49, 20), " December 22 , 2026 ");
    EXPECT_EQ(dump[11].substr(42, 7), "Dentist") << "Tuesday's appointment";
    EXPECT_EQ(dump[43], "");
    for (int row = 0; row < 43; ++row)
        EXPECT_EQ(dump[row].size(), 80u);
    // One digit for one cell: offsets 1 and 4 are the U and the D, both 5, and the letters between
    // them are 1. Attribute rows start at index 44, so 44 + 1 is the menu row.
    EXPECT_EQ(dump[44 + 1].substr(0, 6), "051151") << "menu text in slot 4, hot letters U and D in slot 2";
    // Sixteen entries; the first is the default background 7.
    EXPECT_EQ(dump[87], "palette 7 1 2 3 4 5 20 7 56 57 58 59 60 61 62 63");
    EXPECT_EQ(dump[88].substr(0, 7), "cursor ");
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "@12-05-19942\r\nDentist\r\n\r\n");
}

TEST(Headless, PixelsAndPngFiles)
{
    TempDir dir;
    auto const run = runProgram(
        daywiseOn("2026-12-22", {"--headless", "--pixels", "screen.pgm", "--png", "screen.png"}), dir.path());
    ASSERT_EQ(run.status, 0) << run.errors;
    std::string const pixels = dir.read("screen.pgm");
    std::string const header = "P5\n640 350\n15\n";
    // A largest value of 15 means one byte for a pixel, so the picture is 640 * 350 = 224000 bytes
    // after the header.
    ASSERT_EQ(pixels.size(), header.size() + 640 * 350);
    EXPECT_EQ(pixels.substr(0, header.size()), header);
    EXPECT_EQ(pixels[header.size() + 7 * 640 + 5], 5) << "the menu bar box in slot 2";
    EXPECT_EQ(dir.read("screen.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
    // With picture files asked for, the text rows are not printed.
    EXPECT_EQ(run.output, "");
}

TEST(Headless, WithoutPictureFilesTheTextRowsGoToStandardOutput)
{
    TempDir dir;
    // G asks for a month and a year. 94 is taken as 1994, and the day stays the 15th of today's
    // date.
    auto const run = runProgram(daywiseOn("1995-01-15", {"--headless"}), dir.path(), "G12\n94\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    auto const rows = linesOf(run.output);
    ASSERT_EQ(rows.size(), 43u);
    EXPECT_EQ(rows[8].substr(49, 20), " December 15 , 1994 ");
    EXPECT_EQ(rows[4].substr(46, 24), "Today is January 15 , 19");
}

TEST(Headless, AFatalErrorEndsWithStatusOne)
{
    TempDir dir;
    // A directory under the file's name cannot be opened as a file even by root, so this failure
    // needs no permission bits.
    std::filesystem::create_directory(dir / "DATEDATA.DAT");
    auto const run = runProgram(daywiseOn("2026-12-22", {"--headless"}), dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("Path/File access error"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Hit any key to return to system"), std::string::npos);
    EXPECT_EQ(run.errors, "daywise: cannot open DATEDATA.DAT in " + dir.path().string() + ": Path/File access error\n");
}

// The screen shows the system's message alone; standard error says which file
// failed, where, and what was being done.
TEST(Headless, AStartWhereNothingCanBeCreatedSaysWhatFailed)
{
    // Root gets a directory of sysfs, other users one made without write permission inside the
    // temporary directory.
    TempDir dir;
    // Root may write a directory whatever its mode; sysfs refuses it new files.
    std::filesystem::path const readOnly = ::geteuid() == 0 ? "/sys/kernel" : dir / "read-only";
    // Some systems, such as containers, may lack this directory.
    if (::geteuid() == 0 && !std::filesystem::is_directory(readOnly))
        GTEST_SKIP() << "no directory that root cannot write";
    // Read and execute let the program enter and list the directory; without write, creating a
    // file in it fails.
    if (::geteuid() != 0) {
        std::filesystem::create_directory(readOnly);
        std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    auto const run = runProgram(daywiseOn("2026-12-22", {"-C", readOnly.string(), "--headless"}), dir.path());
    EXPECT_EQ(run.status, 1);
    auto const rows = linesOf(run.output);
    ASSERT_EQ(rows.size(), 43u);
    // The message is 17 characters and the padding 63, a full row of 80, so nothing else may stand
    // on that row.
    EXPECT_NE(std::ranges::find(rows, std::string {"Permission denied"} + std::string(63, ' ')), rows.end())
        << run.output;
    EXPECT_EQ(run.errors, "daywise: cannot create DATEDATA.DAT in " + readOnly.string() + ": Permission denied\n");
}

TEST(Headless, HelpVersionAndBadOptions)
{
    TempDir dir;
    auto const help = runProgram({DAYWISE_BINARY, "--help"}, dir.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    auto const version = runProgram({DAYWISE_BINARY, "--version"}, dir.path());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.substr(0, 8), "daywise ");
    auto const bad = runProgram({DAYWISE_BINARY, "--frobnicate"}, dir.path());
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.errors.find("--frobnicate"), std::string::npos);
    // Emptying both variables leaves no display to open a window on, and standard input is no
    // terminal here.
    auto const noTerminal = runProgram({DAYWISE_BINARY}, dir.path(), "", {"DISPLAY=", "WAYLAND_DISPLAY="});
    EXPECT_EQ(noTerminal.status, 2);
    EXPECT_EQ(noTerminal.errors,
        "daywise: no terminal to run in (try --window, or --agenda to print the appointments)\n");
    // Comes after the four runs, so it covers them together.
    EXPECT_FALSE(dir.exists("DATEDATA.DAT")) << "nothing is created for --help, a bad option or no terminal";
}

// DAYWISE_DIR stands for -C; -C wins over it; every path is taken from where
// daywise was started, and a value may follow its option after "=".
TEST(Headless, WorksInDaywiseDirAndTakesPathsFromTheCaller)
{
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    std::filesystem::create_directories(dir / "other");
    dir.write("data/DATEDATA.DAT", "@03-10-2027:\r\nDentist\r\n\r\n");
    // The data directory differs from the one the program is started in, so where a file lands
    // tells which of the two its path was taken from. COLORS.DAT is written at a start and marks
    // the working directory.
    std::vector<std::string> const inData {"DAYWISE_DIR=" + (dir / "data").string()};
    auto const run = runProgram(daywiseOn("2026-12-22", {"--headless", "--dump=screen.txt"}), dir.path(), "", inData);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(dir.exists("screen.txt"));
    EXPECT_TRUE(dir.exists("data/COLORS.DAT"));
    EXPECT_FALSE(dir.exists("COLORS.DAT"));

    // The appointment exists in data alone, so printing it shows that --agenda follows DAYWISE_DIR
    // as well.
    auto const agenda = runProgram(daywiseOn("2026-12-22", {"--agenda", "--date=2027-03-10"}), dir.path(), "", inData);
    EXPECT_EQ(agenda.output, "Wednesday, March 10, 2027\nDentist\n\n") << agenda.errors;

    // The variable is still set, yet -C decides. Its relative path is taken from the starting
    // directory and not from data, and the picture lands there too.
    auto const elsewhere = runProgram(daywiseOn("2026-12-22", {"-C", "other", "--headless", "--png", "screen.png"}),
        dir.path(), "", inData);
    ASSERT_EQ(elsewhere.status, 0) << elsewhere.errors;
    EXPECT_TRUE(dir.exists("screen.png"));
    EXPECT_TRUE(dir.exists("other/COLORS.DAT"));
}

// --data-home makes the data directory on first use, for its owner alone.
TEST(Headless, DataHomeIsMadeOnFirstUse)
{
    TempDir dir;
    // The share directory does not exist yet, so the program has to make it as well as daywise
    // inside it. DAYWISE_DIR is emptied so that it names no other calendar.
    std::vector<std::string> const environment {"XDG_DATA_HOME=" + (dir / "share").string(), "DAYWISE_DIR="};
    auto const run = runProgram(daywiseOn("2026-12-22", {"--data-home", "--headless"}), dir.path(), "", environment);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(dir.exists("share/daywise/COLORS.DAT"));
    // The mask keeps the nine read, write and execute bits and drops others, such as a
    // set-group-ID bit inherited from the parent directory.
    EXPECT_EQ(std::filesystem::status(dir / "share/daywise").permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_all);
    // A second run finds the directory in place and must accept it.
    auto const again = runProgram(daywiseOn("2026-12-22", {"--data-home", "--agenda"}), dir.path(), "", environment);
    EXPECT_EQ(again.status, 0) << again.errors;
}
