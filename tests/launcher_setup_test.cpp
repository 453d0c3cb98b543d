#include <string>

#include <gtest/gtest.h>

#include "support/program_run.h"

using testing_support::ProgramRun;

// Each answer of the add screen is shown again, as it is stored, in the cells
// its typing used: one too long for its row runs on into column 1 of the next
// row, as it did while it was typed, and the next question's prompt stands
// beside it, not over it.
TEST(LauncherSetup, ALongAnswerIsShownAgainInTheCellsItsTypingUsed)
{
    std::string const name = "Backup Paint Editor Notes Files Paint Che Mail Files";
    std::string const drive(40, 'D');
    std::string const directory = "\\" + std::string(55, 'r');
    std::string const program(56, 'p');
    ProgramRun run;
    run.run("\x1bSA" + name + "\r" + drive + "\r" + directory + "\r" + program + "\r");
    std::string const left(27, ' ');
    EXPECT_EQ(run.row(14), left + "? Backup Paint Editor Notes Files Paint Che Mail File");
    EXPECT_EQ(run.row(15), "s" + std::string(26, ' ') + "DRIVE (C OR OTHER)? " + std::string(33, 'D'));
    EXPECT_EQ(run.row(16), std::string(7, 'D') + std::string(20, ' ') + "DIRECTORY (\\EXAMPLE)" + std::string(33, ' '));
    EXPECT_EQ(run.row(17), left + "? \\" + std::string(50, 'r'));
    EXPECT_EQ(run.row(18), std::string(5, 'r') + std::string(22, ' ') + "PROGRAM NAME?" + std::string(40, ' '));
    EXPECT_EQ(run.row(20), left + "? " + std::string(51, 'p'));
    EXPECT_EQ(run.row(21), std::string(5, 'p') + std::string(75, ' '));

    run.run("\x1bSA" + name + "\r" + drive + "\r" + directory + "\r" + program + "\ry");
    EXPECT_EQ(run.dir.read("LAUNCH.DAT"),
        "1\r\n\"" + name + "\",\"" + drive + "\",\"" + directory + "\",\"" + program + "\"\r\n");
}
