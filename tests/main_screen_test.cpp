/*
 * Runs the whole program on scripted keys, then reads back its screen and final calendar state to
 * check the menu bars, the date lines, the goto questions and the setup menu. A test builds a
 * ProgramRun, on a given date or on the default 22 December 2026, calls run and looks at what is
 * left. A second run on the same object begins again from the start date, and several tests rely
 * on that. Rows and columns count from 1 and text ranges include both ends, while pixels count
 * from 0 in cells of 8 by 8.
 */
#include <memory>

#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/screen_difference.h"

using testing_support::ProgramRun;

namespace {

colours::ColorSlots const colors {};
// The bars are compared whole, so their spacing counts: mainMenu has 77 characters for columns 2
// to 78, alternateMenu has 75 for columns 3 to 77.
std::string const mainMenu = "UP\\DOWN MONTH-  NEXT\\BACK ONE DAY-  GOTO-  SETUP-  HELP-  REGISTER-  ESC=QUIT";
std::string const alternateMenu = "UP MONTH-   DOWN MONTH-   NEXT DAY-   BACK DAY-   GOTO-   SETUP-   ESC=QUIT";

}

TEST(MainScreenProgram, MenuBarWithItsBoxAndHotLetters)
{
    ProgramRun program;
    program.run("");
    EXPECT_EQ(program.text(2, 2, 78), mainMenu);
    // A hot letter's column is 2 plus its index in mainMenu: the N of NEXT has index 16 and stands
    // in column 18. New wording in the bar moves these numbers too.
    for (int column : {2, 5, 18, 23, 38, 45, 53, 60})
        EXPECT_EQ(program.attribute({2, column}), colors.accent()) << "column " << column;
    EXPECT_EQ(program.attribute({2, 3}), colors.text());
    // Row 2 covers pixel rows 8 to 15, so y 7 and y 16 lie just above and just below the bar, on
    // its box.
    EXPECT_EQ(program.screen.pixel({5, 7}), colors.accent());
    EXPECT_EQ(program.screen.pixel({625, 16}), colors.accent());
    EXPECT_EQ(program.screen.pixel({320, 7}), colors.accent());
    EXPECT_EQ(program.text(7, 46, 72), "Date of Appointments Shown:");
}

TEST(MainScreenProgram, ShownDateLineColumns)
{
    struct Case {
        char const* today;
        int column;
        char const* line;
    };
    // The expected text includes the blank at either end. A one-digit day takes two places, hence
    // the two blanks before the 5 of March.
    Case const cases[] {
        {"03-05-1994", 52, " March  5 , 1994 "},
        {"09-30-1994", 50, " September 30 , 1994 "},
        {"05-01-2026", 52, " May  1 , 2026 "},
        {"08-15-2026", 51, " August 15 , 2026 "},
        {"01-10-2026", 50, " January 10 , 2026 "},
    };
    for (Case const& c : cases) {
        ProgramRun program {c.today};
        program.run("");
        std::string const line = c.line;
        // The end column is inclusive: the March line has 17 characters from column 52, so it ends
        // in column 68.
        EXPECT_EQ(program.text(9, c.column, c.column + static_cast<int>(line.size()) - 1), line) << c.today;
        // The columns from 50 up to the text must be blank. When the text itself starts in column
        // 50 the range is empty and so is the expected string.
        EXPECT_EQ(program.text(9, 50, c.column - 1), std::string(c.column - 50, ' ')) << c.today;
    }
}

TEST(MainScreenProgram, TodayLine)
{
    ProgramRun program {"03-15-1994"};
    program.run("");
    EXPECT_EQ(program.text(5, 47, 70), "Today is March 15 , 1994");
}

TEST(MainScreenProgram, TodayFollowsTheClockWhenAKeyComesOnANewDate)
{
    ProgramRun newYear {"01-01-2027"};
    newYear.run("");
    auto const runPastMidnight = [](std::string_view keyBytes) {
        auto program = std::make_unique<ProgramRun>("12-31-2026");
        testing_support::ScriptedKeys keys {keyBytes};
        // The first wait comes before the first key is handed over, so the program starts on 31
        // December and finds the new date when that key arrives. The local pointer is captured by
        // reference, which holds because run ends before the helper returns.
        keys.onWait = [&program](console::Screen const&) { program->clock.set("01-01-2027"); };
        program->run(keys);
        return program;
    };

    // A key that is no command: the today line and the strip show the new
    // today, the shown date stays.
    auto const idle = runPastMidnight("x");
    EXPECT_EQ(idle->row(5), newYear.row(5));
    EXPECT_EQ(idle->text(9, 50, 70), " December 31 , 2026  ");
    EXPECT_EQ(idle->finalState.calendar.todayYear, 2027);
    // T then goes to the new today, as a start on that day shows it.
    EXPECT_EQ(testing_support::screenDifference(runPastMidnight("xT")->screen, newYear.screen), "");
}

TEST(MainScreenProgram, KeysThatAreNoCommandDoNothing)
{
    ProgramRun reference;
    reference.run("");
    ProgramRun program;
    program.run(std::string {"xZ9\0R\0;\r"} + "\x7f");
    for (int row = 1; row <= 43; ++row)
        EXPECT_EQ(program.row(row), reference.row(row)) << "row " << row;
}

TEST(GotoMonth, ZeroForTheMonthLeavesEverythingAsItWas)
{
    ProgramRun program;
    program.run("U");
    // Both runs start on the same date and press U once, so equal dates afterwards show that the
    // cancelled G changed nothing.
    auto const before = program.finalState.calendar;
    program.run("UG0\r");
    EXPECT_EQ(program.text(2, 2, 78), mainMenu);
    EXPECT_EQ(program.finalState.calendar.shownMonth, before.shownMonth);
    EXPECT_EQ(program.finalState.calendar.shownYear, before.shownYear);
}

TEST(GotoMonth, MonthAndYearAreShownUnderTheAlternateMenuBar)
{
    ProgramRun program;
    // A two-digit year is taken into the 1900s, so 94 becomes 1994. The shown day stays 22, and a
    // completed goto leaves the alternate bar where a cancelled one leaves the main bar.
    program.run("G12\r94\r");
    auto const& state = program.finalState.calendar;
    EXPECT_EQ(state.shownMonth, 12);
    EXPECT_EQ(state.shownYear, 1994);
    EXPECT_EQ(state.shownDay, 22);
    EXPECT_EQ(program.text(2, 3, 77), alternateMenu);
    for (int column : {3, 15, 29, 41, 53, 61})
        EXPECT_EQ(program.attribute({2, column}), colors.accent()) << "column " << column;
    EXPECT_EQ(state.shownWeekday, 4) << "22 December 1994 was a Thursday";
}

TEST(GotoMonth, TheYearZeroKeepsTheShownYearAndTheDayIsLowered)
{
    ProgramRun program {"01-30-1996"};
    // February 1996 has 29 days, so the 30th is lowered to 29. The run for 1997 starts from the
    // 30th again and ends on 28.
    program.run("G2\r0\r");
    EXPECT_EQ(program.finalState.calendar.shownYear, 1996);
    EXPECT_EQ(program.finalState.calendar.shownMonth, 2);
    EXPECT_EQ(program.finalState.calendar.shownDay, 29);
    program.run("G2\r1997\r");
    EXPECT_EQ(program.finalState.calendar.shownDay, 28);
    program.run("G7\r100\r");
    EXPECT_EQ(program.finalState.calendar.shownYear, 100) << "100 stays 100";
}

TEST(GotoMonth, MonthsOutsideOneToTwelveAndFractionsAreAskedAgain)
{
    ProgramRun program;
    // 13, 2.5 and -1 are refused as months before 3 is taken; then 1.5 is refused as a year before
    // 2001 is taken.
    program.run("G13\r2.5\r-1\r3\r1.5\r2001\r");
    EXPECT_EQ(program.finalState.calendar.shownMonth, 3);
    EXPECT_EQ(program.finalState.calendar.shownYear, 2001);
}

TEST(GotoMonth, AMalformedReplyGetsRedoFromStartBelowTheMenuBar)
{
    ProgramRun program;
    program.run("Gx\r");
    // The question has 34 characters from column 23, so the reply starts in column 57. The script
    // ends while the question is open, which leaves the refused reply, the message and the second
    // question on the screen.
    EXPECT_EQ(program.text(2, 23, 58), "Number of Month to goto(0 = ESC)? x ");
    EXPECT_EQ(program.text(3, 1, 15), "Redo from start");
    EXPECT_EQ(program.text(4, 1, 34), "Number of Month to goto(0 = ESC)? ");
}

TEST(SetupMenu, ShowsItsBarAndEscRedrawsTheMainScreen)
{
    ProgramRun program;
    program.run("NS");
    EXPECT_EQ(program.text(2, 3, 74), "  NEW APPOINTMENT-        ERASE-         COLORS-         ESC = END SETUP");
    // The main bar has its QUIT in these four columns, so the setup bar must blank them.
    EXPECT_EQ(program.text(2, 75, 78), "    ");
    for (int column : {5, 29, 44})
        EXPECT_EQ(program.attribute({2, column}), colors.accent()) << "column " << column;
    // The x is no setup command and must not disturb the menu. Day 23 comes from the single N of
    // this run.
    program.run("NSx\x1b");
    EXPECT_EQ(program.text(2, 2, 78), mainMenu);
    EXPECT_EQ(program.finalState.calendar.shownDay, 23);
}

TEST(GotoMonth, TypingBelowThePromptRowIsDrawnOverOnceTheQuestionIsAnswered)
{
    struct Case {
        char const* what;
        std::string keys;
        std::string sameAs;
    };
    std::string redoUntilScrolled;
    // Each refused reply moves the question down two rows, one for the message and one for the new
    // question. From row 2, 25 replies would reach row 52, past the bottom of the screen.
    for (int i = 0; i < 25; ++i)
        redoUntilScrolled += "x\r";
    // An empty sameAs means the untouched start screen, which a cancel must restore. Leading zeros
    // only make a reply long: 77 zeros and a 3 are still month 3.
    Case const cases[] {
        {"a cancel after a reply that wraps and is refused", "G" + std::string(90, 'x') + "\r0\r", ""},
        {"a cancel after refused replies that scroll the screen", "G" + redoUntilScrolled + "0\r", ""},
        {"a month and a year that wrap", "G" + std::string(77, '0') + "3\r" + std::string(77, '0') + "1\r", "G3\r1\r"},
        {"a month out of range asked again after a wrapping reply", "G" + std::string(70, '1') + "\r5\r\r", "G5\r\r"},
    };
    for (Case const& c : cases) {
        ProgramRun expected;
        expected.run(c.sameAs);
        ProgramRun program;
        program.run(c.keys);
        EXPECT_EQ(testing_support::screenDifference(program.screen, expected.screen), "") << c.what;
        EXPECT_EQ(program.finalState.calendar.shownMonth, expected.finalState.calendar.shownMonth) << c.what;
    }
}

TEST(GotoMonth, TheYearQuestionStandsOverAStripDrawnAgain)
{
    ProgramRun expected;
    testing_support::ScriptedKeys expectedKeys {"G3\r"};
    std::unique_ptr<console::Screen> atYear;
    // The screen is copied at each wait, because the reference follows a screen that keeps
    // changing. The last copy is the one with the year question open.
    expectedKeys.onWait = [&](console::Screen const& screen) { atYear = std::make_unique<console::Screen>(screen); };
    expected.run(expectedKeys);

    ProgramRun program;
    // Sixty letters from column 57 run past the end of the row, so the refused reply spills over
    // rows below the bar before 3 is accepted.
    testing_support::ScriptedKeys keys {"G" + std::string(60, 'y') + "\r3\r"};
    std::unique_ptr<console::Screen> shown;
    keys.onWait = [&](console::Screen const& screen) { shown = std::make_unique<console::Screen>(screen); };
    program.run(keys);
    EXPECT_EQ(testing_support::screenDifference(*shown, *atYear), "");
    EXPECT_EQ(program.text(2, 34, 39), "Year? ");
}
