/*
 * Runs the program with scripted keys and compares the bytes of COLORS.DAT, the palette on the
 * screen and the final state. In these files the first value becomes palette entry 0 and the
 * fourth becomes entry 1. Runs of one ProgramRun share its directory, so a later run starts from
 * the files an earlier one left.
 */
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/program_run.h"

using colours::ColorSlots;
using testing_support::ProgramRun;

namespace {

// A file replaced by a new one gets another inode even when the bytes are equal, which comparing
// contents would miss.
ino_t inodeOf(std::filesystem::path const& path)
{
    struct stat file { };
    ::stat(path.c_str(), &file);
    return file.st_ino;
}

}

TEST(ColorFileProgram, AStartWritesTheFiveValuesOnlyWhenTheBytesChangeAndKeepsWhatItDidNotUnderstand)
{
    ProgramRun program;
    // Bare LF line ends and a sixth value: the start drops the 50 and writes CR LF, and keeps no
    // copy.
    program.dir.write("COLORS.DAT", "39\n7\n4\n5\n9\n50\n");
    program.run("");
    EXPECT_EQ(program.dir.read("COLORS.DAT"), "39\r\n7\r\n4\r\n5\r\n9\r\n");
    EXPECT_FALSE(program.dir.exists("COLORS.DAT.BAK"));
    EXPECT_EQ(program.screen.paletteEntry(0), 39);
    EXPECT_EQ(program.screen.paletteEntry(1), 5);

    ino_t const written = inodeOf(program.dir / "COLORS.DAT");
    program.run("");
    EXPECT_EQ(inodeOf(program.dir / "COLORS.DAT"), written) << "a file in its own form is not written again";

    // 99 is not accepted, so the defaults are written and the old bytes go to the copy.
    program.dir.write("COLORS.DAT", "99\r\n");
    program.run("");
    EXPECT_EQ(program.dir.read("COLORS.DAT"), "7\r\n5\r\n4\r\n1\r\n10\r\n");
    EXPECT_EQ(program.dir.read("COLORS.DAT.BAK"), "99\r\n");

    program.dir.write("COLORS.DAT", "98\r\n");
    program.run("");
    EXPECT_EQ(program.dir.read("COLORS.DAT.BAK"), "99\r\n") << "a copy kept before is never overwritten";
    EXPECT_EQ(program.dir.read("COLORS.DAT.BAK.2"), "98\r\n");
}

TEST(ColorScheme, ChoosingASchemeSavesItAndRestartsOnToday)
{
    struct Case {
        char key;
        char const* file;
        ColorSlots slots;
        int background, attributeOne;
    };
    Case const cases[] {
        {'1', "8\r\n7\r\n2\r\n3\r\n12\r\n", {{8, 7, 2, 3, 12}}, 8, 3},
        {'2', "7\r\n5\r\n4\r\n1\r\n10\r\n", {{7, 5, 4, 1, 10}}, 7, 1},
        {'3', "39\r\n7\r\n4\r\n5\r\n9\r\n", {{39, 7, 4, 5, 9}}, 39, 5},
    };
    for (Case const& c : cases) {
        ProgramRun program;
        // U steps one month back, so three of them leave December and a final month of 12 proves
        // the restart. Neither x nor Enter picks a scheme; the prompt goes on waiting for the
        // digit.
        program.run(std::string {"UUUSCx\r"} + c.key);
        EXPECT_EQ(program.dir.read("COLORS.DAT"), c.file) << c.key;
        EXPECT_EQ(program.screen.paletteEntry(0), c.background) << c.key;
        EXPECT_EQ(program.screen.paletteEntry(1), c.attributeOne) << c.key;
        EXPECT_EQ(program.finalState.calendar.shownMonth, 12) << "back on today's month";
        EXPECT_EQ(program.finalState.colors, c.slots) << c.key;
    }
}

TEST(ColorScheme, TheSchemePromptAndEscLeaveEverythingAsItWas)
{
    ProgramRun program;
    program.run("USC");
    EXPECT_EQ(program.text(2, 10, 73), "1 = COLOR SCHEME 1     2 = COLOR SCHEME 2     3 = COLOR SCHEME 3");
    // Scheme 3 differs from the defaults and is already in the written form, so an unwanted save
    // would show.
    program.dir.write("COLORS.DAT", "39\r\n7\r\n4\r\n5\r\n9\r\n");
    program.run("USC4\x1b");
    EXPECT_EQ(program.finalState.calendar.shownMonth, 11) << "the shown date is kept";
    EXPECT_EQ(program.dir.read("COLORS.DAT"), "39\r\n7\r\n4\r\n5\r\n9\r\n");
    EXPECT_EQ(program.text(2, 2, 9), "UP\\DOWN ");
}
