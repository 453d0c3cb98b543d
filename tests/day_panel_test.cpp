/*
 * Writes a DATEDATA.DAT, runs the program on it and reads the panel back from the screen, where
 * listings start at row 12 and the continue prompt stands in row 42. The digit after a header's
 * date picks the weekday: 1 is Monday, 2 Tuesday, 6 Saturday, and 7 stands for every weekday.
 * Unless a test passes another date, today is Tuesday 22 December 2026. The empty line that closes
 * an appointment takes a panel row too, so the expected line counts include it.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "support/program_run.h"

using namespace std::string_literals;
using testing_support::ProgramRun;

namespace {

// A weekly appointment for every weekday with the given text lines and the
// closing empty line.
std::string everyWeekday(std::vector<std::string> const& lines)
{
    // The 7 directly after the year makes the appointment weekly on weekdays, so it still matches
    // when a test steps from Tuesday to Wednesday.
    std::string appointment = "@12-05-19947\r\n";
    for (auto const& line : lines)
        appointment += line + "\r\n";
    return appointment + "\r\n";
}

// Numbered from 1, so the text found in a panel row tells which line of the appointment landed
// there.
std::vector<std::string> numbered(int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("line " + std::to_string(i));
    return lines;
}

// Columns 42 to 79 are 38 characters; column 42 is a blank margin and the text begins in column
// 43.
std::string panelRow(ProgramRun const& program, int row)
{
    return program.text(row, 42, 79);
}

// Padded to the full 38 columns, because it is compared with a whole panel row.
std::string const continuePrompt = "    PRESS  C  TO CONTINUE LISTINGS    ";

}

// 22 December 2026 is a Tuesday.
TEST(DayPanel, ListsTheLinesOfEveryAppointmentThatFallsOnTheShownDate)
{
    ProgramRun program;
    // The stray line belongs to no appointment and Saturday does not match a Tuesday, so both are
    // left out. What remains is two lines and a closing one, then one line and a closing one: 5
    // rows, 12 to 16.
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

// 2100 is no leap year: 1 March 2100 is a Monday, as the agenda says too.
TEST(DayPanel, WeeklyAppointmentsFallOnTheGregorianWeekdayPast2099)
{
    ProgramRun program {"03-01-2100"};
    // With a 29 February in 2100, 1 March would be a Tuesday and the other club would be listed.
    // Row 13 is Monday club's closing line; the blank row 14 shows that nothing follows it.
    program.dir.write("DATEDATA.DAT", "@12-05-19941\r\nMonday club\r\n\r\n@12-05-19942\r\nTuesday club\r\n\r\n");
    program.run("");
    EXPECT_EQ(panelRow(program, 12), " Monday club                          ");
    EXPECT_EQ(panelRow(program, 13), std::string(38, ' '));
    EXPECT_EQ(panelRow(program, 14), std::string(38, ' '));
}

// A listing of one appointment with more lines than the panel's thirty rows:
// what the panel shows after the key that answers its continue prompt.
TEST(DayPanel, ThirtyRowsAskToContinueAndTheAnsweringKeyDecidesWhatFollows)
{
    std::string const blank(38, ' ');
    struct Case {
        char const* what;
        int lines;  // of the appointment, before its closing empty line
        char const* keys;
        std::map<int, std::string> rows;  // panel rows as shown at the end
        int shownDay;
        std::optional<int> panelLineCount;  // none while the prompt still waits
    };
    Case const cases[] {
        {"29 lines and the closing one fill the panel", 29, "", {{41, blank}, {42, continuePrompt}}, 22, {}},
        {"C clears the panel", 29, "C", {{12, blank}, {42, blank}}, 22, 0},
        {"after C the closing empty line comes at the top", 30, "c", {{12, blank}}, 22, 1},
        {"after C the thirty-first row comes at the top", 31, "c", {{12, " line 31                              "}}, 22,
            2},
        {"N ends the listing and moves to the next day, which lists from the top", 40, "N",
            {{12, " line 1                               "}, {42, continuePrompt}}, 23, {}},
        {"a key that is no command ends the listing as it stands", 40, "x",
            {{41, " line 30                              "}, {42, continuePrompt}}, 22, 30}};
    for (Case const& c : cases) {
        ProgramRun program;
        program.dir.write("DATEDATA.DAT", everyWeekday(numbered(c.lines)));
        program.run(c.keys);
        for (auto const& [row, text] : c.rows) {
            EXPECT_EQ(panelRow(program, row), text) << c.what << ": row " << row;
            if (text == continuePrompt) {
                // Column 50 lies inside the prompt's text, so its attribute is that of the prompt.
                EXPECT_EQ(program.attribute({row, 50}), colours::ColorSlots {}.today()) << c.what;
            }
        }
        EXPECT_EQ(program.finalState.calendar.shownDay, c.shownDay) << c.what;
        if (c.panelLineCount) {
            EXPECT_EQ(program.finalState.panelLineCount, *c.panelLineCount) << c.what;
        }
    }
}

TEST(DayPanel, HandEditedFilesAreShownWithoutHarm)
{
    ProgramRun program;
    std::string const longLine(60, 'L');
    // Bare LF ends, an overlong line, control bytes, a header too short to count, and a last line
    // without a line end. The s suffix keeps the NUL and what follows it in the string. The line
    // under @short is dropped with its header.
    program.dir.write("DATEDATA.DAT",
        "@12-05-19947\n" + longLine
            + "\nbytes \x01\x80\xff and NUL \0 kept\n@short\nnever shown\n@12-05-19947\nlast line"s);
    std::string const before = program.dir.read("DATEDATA.DAT");
    program.run("");
    EXPECT_EQ(program.text(12, 43, 80), std::string(37, 'L') + " ") << "cut before column 80";
    EXPECT_EQ(program.text(13, 43, 63), "bytes \x01\x80\xff and NUL \0 k"s);
    // Row 14 follows directly, since the first appointment has no closing empty line.
    EXPECT_EQ(program.text(14, 43, 51), "last line");
    EXPECT_EQ(program.dir.read("DATEDATA.DAT"), before) << "reading changes nothing";
}

TEST(DayPanel, AFileRemovedWhileTheProgramRunsEndsWithFileNotFound)
{
    ProgramRun program;
    testing_support::ScriptedKeys keys {"N"};
    // The file has to vanish after the start, which would create a missing one. N then makes the
    // panel list the next day, and that reads the file again.
    keys.onWait = [&](console::Screen const&) { std::filesystem::remove(program.dir / "DATEDATA.DAT"); };
    EXPECT_EQ(program.run(keys).status, 1);
    // Joins the 43 rows so that the search does not depend on where the messages are placed.
    std::string const screenText = [&] {
        std::string all;
        for (int row = 1; row <= 43; ++row)
            all += program.row(row);
        return all;
    }();
    EXPECT_NE(screenText.find("File not found"), std::string::npos);
    EXPECT_NE(screenText.find("Hit any key to return to system"), std::string::npos);
}
