/*
 * Plays scripted keys into the program and checks the help page and the ordering pages as they
 * stand on the 80 by 43 screen. Exact texts are compared row by row, and a second set of checks
 * looks at where rows begin and which shades they use, so that a wrapped line or a lost emphasis
 * shows up by itself. Pages are captured through the key source's onWait hook, which hands over
 * the screen as it stands while a key is awaited. Index 0 of such a capture is therefore the
 * screen before the first key, and index n the one after n keys.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/program_run.h"

using testing_support::ProgramRun;
using testing_support::ScriptedKeys;

namespace {

// Default slots, from which the layout test takes its text and emphasis shades. The other tests
// compare with the plain numbers 1 and 4.
colours::ColorSlots const colors {};

// Screen rows are compared at their full width of 80, trailing blanks included, so leftovers to
// the right of a text are noticed. A text longer than 80 would be cut here.
std::string padded(std::string text)
{
    text.resize(80, ' ');
    return text;
}

// Every row the key source was waiting on, as text, with the scrolls so far.
struct Pages {
    // The hook keeps a pointer to this object, so the object has to stay where it is and live
    // until the run has ended; a copy would not receive the later pages.
    explicit Pages(ScriptedKeys& keys)
    {
        keys.onWait = [this](console::Screen const& screen) {
            std::vector<std::string> rows;
            for (int row = 1; row <= 43; ++row)
                rows.push_back(screen.rowText(row));
            // Rows are stored from index 0 while the screen counts them from 1, so row 11 is
            // element 10.
            shown.push_back(rows);
            scrolls = screen.scrollCount();
        };
    }
    // Indexed first by wait, then by row.
    std::vector<std::vector<std::string>> shown;
    std::uint64_t scrolls = 0;
};

TEST(InfoScreens, HelpPageShowsItsRowsExactly)
{
    // The script ends with the key that opens the page, so the page is still showing when the run
    // is over.
    ProgramRun program;
    program.run("h");
    // Screen rows 13 to 39, spelling included: the row number less 13 gives the index, so the
    // prompt on row 39 is element 26.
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
    // The wording of these rows is not fixed here; they need only hold some text and begin with a
    // blank.
    for (int row = 5; row <= 12; ++row) {
        std::string const text = program.row(row);
        EXPECT_EQ(text[0], ' ') << "row " << row << " starts with blanks";
        EXPECT_NE(text.find_first_not_of(' '), std::string::npos) << "row " << row;
    }
    for (int row = 13; row <= 39; ++row)
        EXPECT_EQ(program.row(row), padded(fixedRows[row - 13])) << "row " << row;
    // The rows around the text must be blank, which shows that nothing of the calendar is left
    // behind the page.
    for (int row : {1, 2, 40, 41, 42, 43})
        EXPECT_EQ(program.row(row), padded("")) << "row " << row;
    EXPECT_EQ(program.attribute({3, 28}), 1);
    EXPECT_EQ(program.attribute({39, 9}), 1);
}

namespace {

// The rows of the ordering pages that are not blank.
std::map<int, std::string> const registerPage {
    {5, "daywise is free software: it costs nothing to use, copy or pass on, and there"},
    {6, "is nothing to register. If you find it useful, support it by reporting the"},
    {7, "problems you meet, suggesting features, improving the code or the help text,"},
    {8, "and telling others. Every release can be had from the daywise project page."},
    {11, "   The calendar is the first part of daywise, a planned desk organiser for the"},
    {12, "text screen that keeps a whole working day in one place. Besides the calendar"},
    {13, "and the launcher it is meant to hold an address book, a notes page with a"},
    {14, "search, reminders that speak up when the time comes, and a printed WEEK"},
    {15, "AT A GLANCE sheet to pin up beside the desk. Each part is planned as a"},
    {16, "small program of its own that reads the same plain text files, so nothing"},
    {17, "typed into the calendar today is lost when the other parts arrive."},
    {18, "   None of it is written yet, and the order in which the parts come depends"},
    {19, "on the people who use the calendar. If one of them would help you, say so on"},
    {20, "the issue tracker; if you would like to build one, patches are welcome there."},
    {21, "Plans, progress and every release are announced in the same place, and the"},
    {22, "help page (press H on the calendar) tells how the calendar and the launcher"},
    {23, "work today."},
    {26, "            SEE 'H' HELP FOR MORE INFO  -  PRESS ANY KEY TO CONTINUE"},
};

// Rows left out of the map, such as 11 and 18 to 21, are expected to be blank, so a line that
// wraps onto one of them fails.
std::map<int, std::string> const warningPage {
    {3, "A WORD ON WHERE TO REPORT PROBLEMS AND ON PASSING COPIES OF"},
    {4, "DAYWISE ON TO OTHERS: please read this page before you share it."},
    {5, "The only place to report problems with daywise, or to ask about it, is the"},
    {6, "project's issue tracker named on the next page. The project collects no"},
    {7, "money and has no postal address, agents or dealers. A notice, a letter or a"},
    {8, "web page that gives any other address for support, for registering or for"},
    {9, "payment does not come from the project: it is false, and whatever it asks"},
    {10, "for should not be sent."},
    {12, "daywise may be copied and passed on to anyone, on any medium, free of charge."},
    {13, "Please pass it on WHOLE AND UNCHANGED, with these pages, so that"},
    {14, "whoever gets a copy also learns where the real project lives. A changed"},
    {15, "version is welcome too, as long as it says clearly that it is changed."},
    {16, "A copy that was SOLD TO YOU AS SHAREWARE or as a trial version was"},
    {17, "sold against the wishes of the project: no payment unlocks anything."},
    {22, "                       DAYWISE IS FREE  -  PRESS ANY KEY TO CONTINUE"},
};

// The only ordering page that names a key, O, in its prompt; it stays up for the others.
std::map<int, std::string> const addressPage {
    {6, "                       GETTING AND SUPPORTING DAYWISE"},
    {8, "   The price of daywise is NOTHING: free software, yours to keep and to share."},
    {9, "   Supporting it brings what paying never could: a problem you report is"},
    {10, "   fixed for everyone, a feature you ask for may be in the next release, and"},
    {11, "   a patch you send makes you one of its authors. New releases appear on the"},
    {12, "   project page, where every earlier one stays available as well."},
    {14, "        Please use the address below, and the form it offers, for each report."},
    {17, "        Send the version (daywise --version), the keys typed and what you saw."},
    {19, "                           THE DAYWISE ISSUE TRACKER"},
    {20, "                           ON THE PROJECT PAGE WHERE"},
    {21, "                           YOU GOT THIS COPY"},
    {25, "                     Questions and ideas are welcome there as well."},
    {29, "                             PRESS 'O' FOR OK"},
    {34, "                      daywise comes with no warranty of any kind."},
};

// Shown after the address page has been left with O, and ended by one more key.
std::map<int, std::string> const closingPage {
    {15, "                           THANK YOU FOR USING DAYWISE"},
};

// Each row of a page as shown: the text the rows map to, every other row
// blank.
void expectPage(std::vector<std::string> const& shown, std::map<int, std::string> const& rows, std::string const& what)
{
    // Goes through the whole screen rather than the map, so that text on a row the map does not
    // name is reported too.
    for (int row = 1; row <= 43; ++row) {
        auto const text = rows.find(row);
        EXPECT_EQ(shown[static_cast<std::size_t>(row - 1)], padded(text == rows.end() ? "" : text->second))
            << what << ", row " << row;
    }
}

}

TEST(InfoScreens, OrderingPagesKeepTheirLayoutAndTheAddressPageWaitsForO)
{
    ProgramRun program;
    // Three keys lead to the address page, then six try to leave it: ESC, CR, LF, Q, 0 and the
    // pair NUL and ";", which counts as one key. The pair is built with its length, as a NUL would
    // end a plain literal. Then o moves on and q ends the closing page.
    ScriptedKeys keys {std::string {"rxx\x1b\r\nQ0"} + std::string {"\0;", 2} + "oq"};
    Pages const pages {keys};
    program.run(keys);
    // Eleven keys give twelve waits, the first before any key. It is asserted because the indexes
    // up to 10 below would otherwise reach past the end.
    ASSERT_GE(pages.shown.size(), 12u);
    expectPage(pages.shown[1], registerPage, "the first page");
    expectPage(pages.shown[2], warningPage, "the warning");
    // Every key but O leaves the address page as it stands.
    for (std::size_t wait = 3; wait <= 9; ++wait)
        expectPage(pages.shown[wait], addressPage, "the address page, wait " + std::to_string(wait));
    expectPage(pages.shown[10], closingPage, "the closing page");
    EXPECT_EQ(pages.scrolls, 0u) << "no page scrolls";
}

TEST(InfoScreens, OrderingPagesMarkTheirEmphasisInTheSecondTextColour)
{
    ProgramRun program;
    ScriptedKeys first {"r"};
    program.run(first);
    bool emphasised = false;
    // Looks for the shade anywhere on the row, so the test does not depend on the column where the
    // emphasised word stands.
    for (int column = 1; column <= 80; ++column)
        emphasised = emphasised || program.attribute({11, column}) == 4;
    EXPECT_TRUE(emphasised) << "row 11 names the program in slot 3";
    EXPECT_EQ(program.attribute({11, 1}), 1);

    // Two further keys after r pass the first page and the warning and stop on the address page.
    ProgramRun address;
    address.run("rxx");
    for (int row : {19, 20, 21})
        EXPECT_EQ(address.attribute({row, 28}), 4) << "address row " << row;
    EXPECT_EQ(address.attribute({25, 22}), 1);
}

TEST(InfoScreens, EachScreenEndsInARestartOnToday)
{
    // The first script leaves the help page with a blank. The second passes two ordering pages
    // with blanks, leaves the address page with a capital O and the closing page with another key.
    // Keys pressed before the page was opened must not matter: the calendar is back on the
    // starting date.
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
    // A blank neither starts nor ends a run, so words of one shade with gaps between them give a
    // single entry, and a blank in another shade goes unnoticed.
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
        // The index counts from 0 and columns from 1, hence the + 1 below. On a blank row npos + 1
        // wraps round to 0, which matches no column, so a missing row fails as well.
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

// Works on its own copy of the layout and returns it, which lets calls be chained. emplace leaves
// a row that is already there alone, so an exact column given earlier is not replaced by
// "anywhere".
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
    // The waits are the calendar, the help page after h, the calendar again after the blank, the
    // three ordering pages after r, x and x, the closing line after o and the calendar after the
    // last x: eight in all.
    ScriptedKeys keys {"h rxxox"};
    std::vector<console::Screen> shown;
    // Whole screens are copied, since the one handed to the hook goes on changing and both text
    // and shades are needed afterwards.
    keys.onWait = [&](console::Screen const& screen) { shown.push_back(screen); };
    program.run(keys);
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(program.screen.scrollCount(), 0u) << "no page scrolls";

    // Rows 15, 27 and 36 to 38 are left out and so must be empty. The heading and the prompt have
    // exact columns; body text may begin anywhere.
    PageLayout help = rowsFrom(5, 14, {{3, 28}});
    help = rowsFrom(16, 26, help);
    help = rowsFrom(28, 35, help);
    help.emplace(39, 9);
    expectLayout(shown[1], help, "help page");

    PageLayout first = rowsFrom(5, 8);
    first = rowsFrom(11, 23, first);
    first.emplace(26, 13);
    expectLayout(shown[3], first, "first ordering page");
    // Row 11 has the program's name in the middle. The emphasised phrase "WEEK AT A GLANCE" is
    // broken across two rows, so row 14 ends in emphasis and row 15 begins with it.
    EXPECT_EQ(shadeRuns(shown[3], 11), (std::vector {text, emphasis, text}));
    EXPECT_EQ(shadeRuns(shown[3], 14), (std::vector {text, emphasis}));
    EXPECT_EQ(shadeRuns(shown[3], 15), (std::vector {emphasis, text}));

    PageLayout warning = rowsFrom(3, 10);
    warning = rowsFrom(12, 17, warning);
    warning.emplace(22, 24);
    expectLayout(shown[4], warning, "warning page");
    // The heading sentence runs over two rows and stops being emphasised at the colon on row 4,
    // where plain text follows.
    EXPECT_EQ(shadeRuns(shown[4], 3), (std::vector {emphasis}));
    EXPECT_EQ(shadeRuns(shown[4], 4), (std::vector {emphasis, text}));
    for (int row : {13, 16})
        EXPECT_EQ(shadeRuns(shown[4], row), (std::vector {text, emphasis, text})) << "warning row " << row;
    EXPECT_EQ(shadeRuns(shown[4], 22), (std::vector {emphasis}));

    // Body rows are given as 0. Centred rows have exact columns, which would change with a
    // miscounted indent.
    PageLayout const address {{6, 24}, {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {14, 9}, {17, 9}, {19, 28}, {20, 28},
        {21, 28}, {25, 22}, {29, 30}, {34, 23}};
    expectLayout(shown[5], address, "address page");
    EXPECT_EQ(shadeRuns(shown[5], 8), (std::vector {text, emphasis, text}));
    // Fails when the colon is the first thing on row 9, as it would be if the text before it had
    // ended on the row above.
    EXPECT_NE(shown[5].rowText(9).find_first_not_of(' '), shown[5].rowText(9).find(':'))
        << "row 9 is a line of its own";
    for (int row : {19, 20, 21})
        EXPECT_EQ(shadeRuns(shown[5], row), (std::vector {emphasis})) << "address row " << row;

    expectLayout(shown[6], {{15, 28}}, "closing line");
}

}
