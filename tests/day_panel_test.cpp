#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"

using namespace std::string_literals;
using testing_support::ProgramRun;

namespace {

// A weekly appointment for every weekday with the given text lines and the
// closing empty line.
std::string everyWeekday(std::vector<std::string> const& lines)
{
    std::string appointment = "@12-05-19947\r\n";
    for (auto const& line : lines)
        appointment += line + "\r\n";
    return appointment + "\r\n";
}

std::vector<std::string> numbered(int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("line " + std::to_string(i));
    return lines;
}

std::string panelRow(ProgramRun const& program, int row)
{
    return program.text(row, 42, 79);
}

std::string const continuePrompt = "    PRESS  C  TO CONTINUE LISTINGS    ";

}

// 22 December 2026 is a Tuesday.
TEST(DayPanel, ListsTheLinesOfEveryAppointmentThatFallsOnTheShownDate)
{
    ProgramRun program;
    program.dir.write("DATEDATA.DAT",
        "stray line before any header\r\n" + everyWeekday({"Dentist", "at 3"}) + "@12-05-19946\r\nSaturday\r\n\r\n"
            + everyWeekday({"Second"}));
    program.run("");
    EXPECT_EQ(panelRow(program, 12), " Dentist                              ");
    EXPECT_EQ(panelRow(program, 13), " at 3                                 ");
    EXPECT_EQ(panelRow(program, 14), std::string(38, ' '));
    EXPECT_EQ(panelRow(program, 15), " Second                               ");
    EXPECT_EQ(program.finalState.panelLineCount, 5);
}

TEST(DayPanel, ThirtyRowsAskToContinueAndCClearsThePanel)
{
    ProgramRun program;
    program.dir.write("DATEDATA.DAT", everyWeekday(numbered(29)));
    program.run("");
    EXPECT_EQ(panelRow(program, 41), std::string(38, ' '));
    EXPECT_EQ(panelRow(program, 42), continuePrompt);
    EXPECT_EQ(program.attribute({42, 50}), colours::ColorSlots {}.today());
    program.run("C");
    EXPECT_EQ(panelRow(program, 12), std::string(38, ' '));
    EXPECT_EQ(panelRow(program, 42), std::string(38, ' '));
}

TEST(DayPanel, TheThirtyFirstRowComesAfterCAtTheTop)
{
    ProgramRun program;
    program.dir.write("DATEDATA.DAT", everyWeekday(numbered(30)));
    program.run("c");
    EXPECT_EQ(panelRow(program, 12), std::string(38, ' ')) << "the closing empty line";
    program.dir.write("DATEDATA.DAT", everyWeekday(numbered(31)));
    program.run("c");
    EXPECT_EQ(panelRow(program, 12), " line 31                              ");
    EXPECT_EQ(program.finalState.panelLineCount, 2);
}

TEST(DayPanel, AnotherKeyAtThePromptEndsTheListingAndActsAsACommand)
{
    ProgramRun program;
    program.dir.write("DATEDATA.DAT", everyWeekday(numbered(40)));
    program.run("N");
    EXPECT_EQ(program.finalState.calendar.shownDay, 23) << "N moved to the next day";
    EXPECT_EQ(panelRow(program, 42), continuePrompt) << "which lists from the top again";
    EXPECT_EQ(panelRow(program, 12), " line 1                               ");
    program.run("x");
    EXPECT_EQ(program.finalState.calendar.shownDay, 22);
    EXPECT_EQ(panelRow(program, 41), " line 30                              ");
    EXPECT_EQ(panelRow(program, 42), continuePrompt);
}

TEST(DayPanel, HandEditedFilesAreShownWithoutHarm)
{
    ProgramRun program;
    std::string const longLine(60, 'L');
    program.dir.write("DATEDATA.DAT",
        "@12-05-19947\n" + longLine + "\nbytes \x01\x80\xff and NUL \0 kept\n@short\nnever shown\n@12-05-19947\nlast line"s);
    std::string const before = program.dir.read("DATEDATA.DAT");
    program.run("");
    EXPECT_EQ(program.text(12, 43, 80), std::string(37, 'L') + " ") << "cut before column 80";
    EXPECT_EQ(program.text(13, 43, 63), "bytes \x01\x80\xff and NUL \0 k"s);
    EXPECT_EQ(program.text(14, 43, 51), "last line");
    EXPECT_EQ(program.dir.read("DATEDATA.DAT"), before) << "reading changes nothing";
}

TEST(DayPanel, AFileRemovedWhileTheProgramRunsEndsWithFileNotFound)
{
    ProgramRun program;
    testing_support::ScriptedKeys keys {"N"};
    keys.onWait = [&](console::Screen const&) { std::filesystem::remove(program.dir / "DATEDATA.DAT"); };
    EXPECT_EQ(program.run(keys).status, 1);
    std::string const screenText = [&] {
        std::string all;
        for (int row = 1; row <= 43; ++row)
            all += program.row(row);
        return all;
    }();
    EXPECT_NE(screenText.find("File not found"), std::string::npos);
    EXPECT_NE(screenText.find("Hit any key to return to system"), std::string::npos);
}
