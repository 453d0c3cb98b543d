/*
 * Runs the whole program in-process in an empty directory with no keys, then checks the files,
 * palette, screen text and calendar state it leaves.
 */
#include <gtest/gtest.h>

#include "support/program_run.h"

using testing_support::ProgramRun;

TEST(Start, FirstStartInAnEmptyDirectoryCreatesTheFilesAndShowsToday)
{
    // The month comes first, so this is March 5, 1994, a Saturday, hence weekday 6 below.
    ProgramRun program {"03-05-1994"};
    EXPECT_EQ(program.run("").status, 0);
    EXPECT_EQ(program.dir.read("DATEDATA.DAT"), "");
    EXPECT_EQ(program.dir.read("COLORS.DAT"), "7\r\n5\r\n4\r\n1\r\n10\r\n");
    EXPECT_EQ(program.screen.paletteEntry(0), 7);
    EXPECT_EQ(program.screen.paletteEntry(1), 1);
    EXPECT_EQ(program.text(5, 47, 70), "Today is March  5 , 1994");
    EXPECT_EQ(program.text(9, 52, 68), " March  5 , 1994 ");
    auto const& calendar = program.finalState.calendar;
    EXPECT_EQ(calendar.shownYear, 1994);
    EXPECT_EQ(calendar.todayMonth, 3);
    EXPECT_EQ(calendar.shownDay, 5);
    EXPECT_EQ(calendar.todayYearText, "1994");
    EXPECT_EQ(calendar.shownWeekday, 6);
}
