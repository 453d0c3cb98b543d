// A COLORS.DAT and a LAUNCH.DAT edited by hand and then made read-only: a
// start and the launcher read them as far as they are understood and show
// them, and write nothing, not a copy either.
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/ordinary_user.h"
#include "support/program_run.h"

TEST(ReadOnlyFiles, HandEditedFilesThatMayNotBeWrittenAreShownAndLeftAsTheyAre)
{
    testing_support::ProgramRun program;
    // Each holds a note of its own after what daywise reads.
    std::string const colors = "39\r\n7\r\n4\r\n5\r\n9\r\nmy own note\r\n";
    std::string const launch = "1\r\n\"Editor\",\"C\",\"\\\",\"E.EXE\"\r\nmy own note\r\n";
    program.dir.write("COLORS.DAT", colors);
    program.dir.write("LAUNCH.DAT", launch);
    program.dir.write("DATEDATA.DAT", "");
    for (char const* name : {"COLORS.DAT", "LAUNCH.DAT"})
        ASSERT_EQ(::chmod((program.dir / name).c_str(), 0444), 0);
    session::Outcome outcome {};
    {
        testing_support::OrdinaryUser const user {program.dir.path()};
        if (!user.acting())
            GTEST_SKIP() << "cannot act as an ordinary user here";
        // The launcher is opened, its setup too, and the program ended there.
        outcome = program.run("\x1bSQ");
    }
    std::string screen;
    for (int row = 1; row <= 43; ++row)
        screen += program.row(row) + "\n";
    EXPECT_EQ(outcome.status, 0) << screen;
    EXPECT_EQ(screen.find("Permission denied"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Editor"), std::string::npos) << screen;
    EXPECT_EQ(program.finalState.colors.values[0], 39);
    EXPECT_EQ(program.dir.read("COLORS.DAT"), colors);
    EXPECT_EQ(program.dir.read("LAUNCH.DAT"), launch);
    EXPECT_EQ(testing_support::namesIn(program.dir.path()),
        (std::vector<std::string> {"COLORS.DAT", "DATEDATA.DAT", "LAUNCH.DAT"}));
}
