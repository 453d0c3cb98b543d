#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/program_run.h"

using testing_support::ProgramRun;
using testing_support::ScriptedKeys;

namespace {

colours::ColorSlots const colors {};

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

// Where a row of a page begins: in a given column, or anywhere (0). Rows a
// page does not name stay empty, so a line that wraps shows on a row of its
// own or pushes the page's later rows down.
using PageLayout = std::map<int, int>;

// The shades of the characters of a row, left to right, each run of one
// shade once: {1, 4, 1} for text, emphasis, text. Blanks do not count.
std::vector<int> shadeRuns(console::Screen const& screen, int row)
{
    std::vector<int> runs;
    for (int column = 1; column <= 80; ++column) {
        console::Screen::Cell const& cell = screen.cell({row, column});
        if (cell.character != ' ' && (runs.empty() || runs.back() != cell.attribute))
            runs.push_back(cell.attribute);
    }
    return runs;
}

void expectLayout(console::Screen const& screen, PageLayout const& layout, char const* page)
{
    for (int row = 1; row <= 43; ++row) {
        std::string const text = screen.rowText(row);
        std::size_t const first = text.find_first_not_of(' ');
        auto const named = layout.find(row);
        if (named == layout.end())
            EXPECT_EQ(first, std::string::npos) << page << ": row " << row << " stays empty: " << text;
        else if (named->second == 0)
            EXPECT_NE(first, std::string::npos) << page << ": row " << row << " holds text";
        else
            EXPECT_EQ(first + 1, static_cast<std::size_t>(named->second)) << page << ": row " << row << ": " << text;
    }
}

PageLayout rowsFrom(int first, int last, PageLayout layout = {})
{
    for (int row = first; row <= last; ++row)
        layout.emplace(row, 0);
    return layout;
}

TEST(InfoScreens, EveryRowOfEveryPageLandsInItsPlaceWithoutWrapping)
{
    int const text = colors.text();
    int const emphasis = colors.alternateText();
    ProgramRun program;
    ScriptedKeys keys {"h rxxox"};
    std::vector<console::Screen> shown;
    keys.onWait = [&](console::Screen const& screen) { shown.push_back(screen); };
    program.run(keys);
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(program.screen.scrollCount(), 0u) << "no page scrolls";

    PageLayout help = rowsFrom(5, 14, {{3, 28}});
    help = rowsFrom(16, 26, help);
    help = rowsFrom(28, 35, help);
    help.emplace(39, 9);
    expectLayout(shown[1], help, "help page");

    PageLayout first = rowsFrom(5, 8);
    first = rowsFrom(11, 23, first);
    first.emplace(26, 13);
    expectLayout(shown[3], first, "first ordering page");
    EXPECT_EQ(shadeRuns(shown[3], 11), (std::vector {text, emphasis, text}));
    EXPECT_EQ(shadeRuns(shown[3], 14), (std::vector {text, emphasis}));
    EXPECT_EQ(shadeRuns(shown[3], 15), (std::vector {emphasis, text}));

    PageLayout warning = rowsFrom(3, 10);
    warning = rowsFrom(12, 17, warning);
    warning.emplace(22, 24);
    expectLayout(shown[4], warning, "warning page");
    EXPECT_EQ(shadeRuns(shown[4], 3), (std::vector {emphasis}));
    EXPECT_EQ(shadeRuns(shown[4], 4), (std::vector {emphasis, text}));
    for (int row : {13, 16})
        EXPECT_EQ(shadeRuns(shown[4], row), (std::vector {text, emphasis, text})) << "warning row " << row;
    EXPECT_EQ(shadeRuns(shown[4], 22), (std::vector {emphasis}));

    PageLayout const address {{6, 24}, {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {14, 9}, {17, 9}, {19, 28}, {20, 28},
        {21, 28}, {25, 22}, {29, 30}, {34, 23}};
    expectLayout(shown[5], address, "address page");
    EXPECT_EQ(shadeRuns(shown[5], 8), (std::vector {text, emphasis, text}));
    EXPECT_NE(shown[5].rowText(9).find_first_not_of(' '), shown[5].rowText(9).find(':'))
        << "row 9 is a line of its own";
    for (int row : {19, 20, 21})
        EXPECT_EQ(shadeRuns(shown[5], row), (std::vector {emphasis})) << "address row " << row;

    expectLayout(shown[6], {{15, 28}}, "closing line");
}

}
