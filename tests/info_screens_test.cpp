#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/program_run.h"

using testing_support::ProgramRun;
using testing_support::ScriptedKeys;

namespace {

std::string padded(std::string text)
{
    text.resize(80, ' ');
    return text;
}

// Every row the key source was waiting on, as text, with the scrolls so far.
struct Pages {
    explicit Pages(ScriptedKeys& keys)
    {
        keys.onWait = [this](console::Screen const& screen) {
            std::vector<std::string> rows;
            for (int row = 1; row <= 43; ++row)
                rows.push_back(screen.rowText(row));
            shown.push_back(rows);
            scrolls = screen.scrollCount();
        };
    }
    std::vector<std::vector<std::string>> shown;
    std::uint64_t scrolls = 0;
};

TEST(InfoScreens, HelpPageShowsItsRowsExactly)
{
    ProgramRun program;
    program.run("h");
    std::string const fixedRows[] {
        "      Combining -To Do's- with weekly,  daily (weekends or weekdays), and",
        "   date specific events in a no think format, it's more than useful as is.",
        "",
        "Setup for Calander",
        "------------------",
        "   (Press S for setup or any other highlighted letter to choose)",
        "   'N'ew appointments gives you 5 choices...",
        "   'W'eekly is every monday or every tuesday, etc. until you remove it.",
        "    Week'D'ays shows up on each day that is a weekday.",
        "    Weeke'N'ds will show on Saturdays and Sundays.",
        "    'S' single days is for appointments on a particular date.",
        "    'E'ach day until done is a -to do- list. It shows up before all else",
        "     but only on each today's date (T the shortcut key to get to today)",
        "      until it gets done.",
        "",
        "Setup for Launcher",
        "------------------",
        "    I have included 2 entries to start with, if you do not have either of",
        "    these, simply erase them. To do this, to add others, or simply to choose",
        "    another directory for these to start up in, respond to the questions as",
        "    asked when choosing 'S' on the launcher screen. 9 is the maximum number",
        "    for the program launcher. Exiting to DOS can also be done quicky by",
        "    hitting ESC twice.",
        "",
        "",
        "",
        "        SEE 'R' REGISTER FOR MORE INFO  -  PRESS ANY KEY TO CONTINUE",
    };
    EXPECT_EQ(program.row(3), padded("                           HELP FOR DAYWISE1.EXE"));
    EXPECT_EQ(program.row(4), padded(""));
    for (int row = 5; row <= 12; ++row) {
        std::string const text = program.row(row);
        EXPECT_EQ(text[0], ' ') << "row " << row << " starts with blanks";
        EXPECT_NE(text.find_first_not_of(' '), std::string::npos) << "row " << row;
    }
    for (int row = 13; row <= 39; ++row)
        EXPECT_EQ(program.row(row), padded(fixedRows[row - 13])) << "row " << row;
    for (int row : {1, 2, 40, 41, 42, 43})
        EXPECT_EQ(program.row(row), padded("")) << "row " << row;
    EXPECT_EQ(program.attribute({3, 28}), 1);
    EXPECT_EQ(program.attribute({39, 9}), 1);
}

TEST(InfoScreens, OrderingPagesKeepTheirLayoutAndTheAddressPageWaitsForO)
{
    ProgramRun program;
    ScriptedKeys keys {std::string {"rxx\x1b\r\nQ0"} + std::string {"\0;", 2} + "oq"};
    Pages const pages {keys};
    program.run(keys);
    ASSERT_GE(pages.shown.size(), 12u);
    auto const& first = pages.shown[1];
    EXPECT_EQ(first[3], padded("")) << "the first row is too long for row 4";
    EXPECT_NE(first[4][0], ' ');
    EXPECT_EQ(first[25], padded("            SEE 'H' HELP FOR MORE INFO  -  PRESS ANY KEY TO CONTINUE"));
    auto const& warning = pages.shown[2];
    EXPECT_NE(warning[2], padded(""));
    EXPECT_NE(warning[21].substr(23, 10), std::string(10, ' '));
    for (std::size_t wait = 3; wait <= 8; ++wait) {
        auto const& address = pages.shown[wait];
        EXPECT_NE(address[5].substr(23, 10), std::string(10, ' ')) << "the address page stays, wait " << wait;
        for (int row : {19, 20, 21})
            EXPECT_NE(address[row - 1].substr(27, 3), "   ") << "address row " << row;
    }
    auto const& closing = pages.shown[10];
    EXPECT_NE(closing[14].substr(27, 10), std::string(10, ' '));
    EXPECT_EQ(pages.scrolls, 0u) << "no page scrolls";
}

TEST(InfoScreens, OrderingPagesMarkTheirEmphasisInTheSecondTextColour)
{
    ProgramRun program;
    ScriptedKeys first {"r"};
    program.run(first);
    bool emphasised = false;
    for (int column = 1; column <= 80; ++column)
        emphasised = emphasised || program.attribute({11, column}) == 4;
    EXPECT_TRUE(emphasised) << "row 11 names the program in slot 3";
    EXPECT_EQ(program.attribute({11, 1}), 1);

    ProgramRun address;
    address.run("rxx");
    for (int row : {19, 20, 21})
        EXPECT_EQ(address.attribute({row, 28}), 4) << "address row " << row;
    EXPECT_EQ(address.attribute({25, 22}), 1);
}

TEST(InfoScreens, EachScreenEndsInARestartOnToday)
{
    for (char const* keys : {"DDDh ", "UU5r  Oo"}) {
        ProgramRun program {"03-05-1994"};
        program.run(keys);
        EXPECT_EQ(program.text(9, 52, 68), " March  5 , 1994 ") << keys;
        EXPECT_EQ(program.finalState.calendar.shownMonth, 3) << keys;
        EXPECT_EQ(program.finalState.calendar.shownYear, 1994) << keys;
    }
}

}
