/*
 * Moves the shown date with scripted keys and checks the result against references that don't
 * depend on the path taken: std::chrono for the weekday and a fresh drawCalendar for the strip.
 * Fixed cases cover month, year and leap-day edges, and a long random walk checks the screen at
 * each wait for a key. The appointment file written by some tests makes the day panel name the
 * weekday, so a wrong weekday becomes visible as text. A last test requires the cursor and page
 * keys to end exactly where their letter commands do.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <random>

#include "calendar/draw_calendar.h"
#include "calendar/month_tables.h"
#include "session/main_screen.h"
#include "support/program_run.h"

using testing_support::ProgramRun;
using testing_support::ScriptedKeys;
namespace chrono = std::chrono;

namespace {

// Weekly appointments that name their weekday, so the panel tells which
// weekday the program believes the shown date to be.
std::string weekdayAppointments()
{
    std::string file;
    // The digit after the date selects the weekday, with 0 for Sunday as in weekdayName, and the
    // blank line ends the appointment.
    for (int weekday = 0; weekday < 7; ++weekday)
        file += "@01-01-1995" + std::to_string(weekday) + "\r\n" + std::string {calendar::weekdayName[weekday]}
            + "\r\n\r\n";
    return file;
}

int weekdayOf(int year, int month, int day)
{
    chrono::sys_days const date {chrono::year {year} / month / day};
    // c_encoding counts from Sunday as 0, the numbering the program's shownWeekday uses: 9 March
    // 1995 gives 4, a Thursday.
    return static_cast<int>(chrono::weekday {date}.c_encoding());
}

struct ShownDate {
    int year, month, day;
};

// The date on the shown-date line of row 9.
ShownDate shownDateOnScreen(console::Screen const& screen)
{
    // rowText is indexed from 0, so this takes columns 50 to 77.
    std::string const line = screen.rowText(9).substr(49, 28);
    for (int month = 1; month <= 12; ++month) {
        std::string const name {calendar::monthName[month]};
        // The blanks on both sides make the whole month name match.
        std::size_t const at = line.find(" " + name + " ");
        if (at == std::string::npos)
            continue;
        std::size_t const comma = line.find(',', at);
        // The piece between the name and the comma keeps its blanks, as in "  5 " for March 5;
        // stoi skips the leading ones and stops at the trailing one.
        int const day = std::stoi(line.substr(at + name.size() + 1, comma - at - name.size() - 1));
        int const year = std::stoi(line.substr(comma + 1));
        return {year, month, day};
    }
    // A failure is recorded but the helper still returns, with a date of zeros.
    ADD_FAILURE() << "no date on row 9: " << line;
    return {};
}

}

TEST(Navigation, DaySteps)
{
    struct Case {
        char const* today;
        char const* keys;
        int year, month, day;
    };
    // N and the space bar step a day forward, P and B a day back; D and U go a month forward and
    // back, 6 and 5 a year, and T returns to today. Small letters act alike. A day the new month
    // lacks is lowered to its last day.
    Case const cases[] {
        {"03-08-1995", "N", 1995, 3, 9},
        {"03-09-1995", "N", 1995, 3, 10},  // 9th to 10th: the column convention changes
        {"03-10-1995", "P", 1995, 3, 9},
        {"03-11-1995", "n", 1995, 3, 12},  // Saturday to Sunday, two rows down
        {"03-12-1995", "b", 1995, 3, 11},  // Sunday to Saturday, two rows up
        {"03-05-1995", "p", 1995, 3, 4},   // to a one-digit Saturday
        {"04-09-1995", "b", 1995, 4, 8},   // from a one-digit Sunday
        {"04-08-1995", "n", 1995, 4, 9},   // to a one-digit Sunday
        {"12-31-1995", " ", 1996, 1, 1},   // across the year end
        {"02-28-1995", "N", 1995, 3, 1},
        {"02-28-1996", "N", 1996, 2, 29},  // leap day, no redraw
        {"01-01-1996", "P", 1995, 12, 31},
        {"01-02-1996", "P", 1996, 1, 1},
        {"03-01-1996", "B", 1996, 2, 29},
        {"03-01-1995", "B", 1995, 2, 28},
        {"10-01-1995", "P", 1995, 9, 30},  // Sunday 1st back to Saturday 30th
        {"01-31-1995", "D", 1995, 2, 28},  // shown day lowered
        {"01-31-1996", "d", 1996, 2, 29},
        {"05-31-1995", "U", 1995, 4, 30},
        {"02-29-1996", "6", 1997, 2, 28},
        {"01-15-1995", "5", 1994, 1, 15},
        {"01-15-1995", "UUt", 1995, 1, 15},
        {"12-30-1995", "NNNNN", 1996, 1, 4},
    };
    for (Case const& c : cases) {
        ProgramRun program {c.today};
        program.run(c.keys);
        auto const& state = program.finalState.calendar;
        std::string const name = std::string {c.today} + " " + c.keys;
        EXPECT_EQ(state.shownYear, c.year) << name;
        EXPECT_EQ(state.shownMonth, c.month) << name;
        EXPECT_EQ(state.shownDay, c.day) << name;
        EXPECT_EQ(state.markedDay, c.day) << name;
        int const weekday = weekdayOf(c.year, c.month, c.day);
        EXPECT_EQ(state.shownWeekday, weekday) << name;
        // A weekday is four columns wide, and a two-digit day is marked one column further left.
        // Thursday the 9th gives 5 + 16 = 21, Friday the 10th gives 5 + 20 - 1 = 24.
        EXPECT_EQ(state.markedColumn, 5 + 4 * weekday - (c.day >= 10 ? 1 : 0)) << name;

        // The row depends on how the whole strip is laid out, so it is taken from a fresh drawing:
        // drawCalendar fills in drawn.markedRow.
        console::Screen fresh;
        calendar::CalendarState drawn;
        drawn.shownYear = c.year;
        drawn.shownMonth = c.month;
        drawn.shownDay = c.day;
        calendar::drawCalendar(fresh, drawn, colours::ColorSlots {});
        EXPECT_EQ(state.markedRow, drawn.markedRow) << name;
    }
}

TEST(Navigation, TodaysCellKeepsTodaysColourWhenTheHighlightLeavesIt)
{
    ProgramRun program {"03-08-1995"};
    program.run("N");
    colours::ColorSlots const colors;
    auto const& marked = program.finalState.calendar;
    // The digit of a one-digit day stands two columns after markedColumn: 21 + 2 = 23 for the 9th,
    // and 19 for the 8th one weekday earlier. Both positions are copies, so they still hold after
    // the second run changes finalState.
    console::TextPos const ninth {marked.markedRow, marked.markedColumn + 2};
    console::TextPos const eighth {ninth.row, ninth.column - 4};
    EXPECT_EQ(program.attribute(eighth), colors.today()) << "the 8th, today";
    EXPECT_EQ(program.attribute(ninth), 15) << "the 9th, shown";
    // This run ends on the 8th, which is now both today and the shown day; today's colour wins
    // over the highlight, and the 9th falls back to the plain text colour.
    program.run("NP");
    EXPECT_EQ(program.attribute(eighth), colors.today());
    EXPECT_EQ(program.attribute(ninth), colors.text());
}

// After any walk of calendar keys the strip is exactly what a fresh drawing of
// the shown month gives, and the panel lists the shown date's weekday.
TEST(Navigation, ARandomWalkAlwaysLeavesTheStripAsAFreshDrawingAndTheRightWeekday)
{
    // The seed is fixed and the standard prescribes mt19937's output, so a failure comes back with
    // the same keys on the next run.
    std::mt19937 random {1995};
    std::string const keys = "NnPpBbUuDd56Tt ";
    std::string script;
    for (int i = 0; i < 3000; ++i)
        script += keys[random() % keys.size()];

    ProgramRun program {"01-09-1995"};
    program.dir.write("DATEDATA.DAT", weekdayAppointments());
    ScriptedKeys scripted {script};
    int checked = 0;
    // A failed ASSERT leaves only this lambda, not the test. The run goes on, but that wait is not
    // counted, so the total at the end is wrong as well.
    scripted.onWait = [&](console::Screen const& screen) {
        ShownDate const shown = shownDateOnScreen(screen);
        int const weekday = weekdayOf(shown.year, shown.month, shown.day);
        // Nine columns from column 43 hold the longest name, Wednesday; shorter names are padded
        // with blanks to the same width.
        ASSERT_EQ(screen.rowText(12).substr(42, 9),
            std::string {calendar::weekdayName[weekday]}.append(9, ' ').substr(0, 9))
            << shown.year << "-" << shown.month << "-" << shown.day << " after " << checked << " keys";

        console::Screen fresh;
        calendar::CalendarState state;
        state.shownYear = shown.year;
        state.shownMonth = shown.month;
        state.shownDay = shown.day;
        // Today must match the start date given to the program, or today's cell would be drawn in
        // another colour and the pixels would differ.
        state.todayYear = 1995;
        state.todayMonth = 1;
        state.todayDay = 9;
        calendar::drawCalendar(fresh, state, colours::ColorSlots {});
        // Characters and pixels; a blank's attribute shows nowhere.
        for (int row = 4; row <= 42; ++row)
            for (int column = 5; column <= 34; ++column)
                ASSERT_EQ(screen.cell({row, column}).character, fresh.cell({row, column}).character)
                    << "row " << row << " column " << column << " after " << checked << " keys";
        // These pixels cover columns 5 to 34 and rows 4 to 43, one row more than the characters
        // above.
        for (int y = 24; y < 344; ++y)
            for (int x = 32; x < 34 * 8; ++x)
                ASSERT_EQ(screen.pixel({x, y}), fresh.pixel({x, y}))
                    << "pixel " << x << "," << y << " after " << checked << " keys";
        ++checked;
    };
    program.run(scripted);
    // One wait comes before each of the 3000 keys, and one more when the script has run out.
    EXPECT_EQ(checked, 3001);
}

TEST(Navigation, CursorAndPageKeysActAsTheirLetterCommands)
{
    using namespace std::string_literals;
    // A cursor or page key arrives as a zero byte and a letter. The s suffix on the literals keeps
    // that zero, where a plain C string would end. Down and up equal seven day steps.
    struct Case {
        std::string keys;
        std::string sameAs;
    };
    // From Tuesday 22 December 2026: across a month end, a year end and a row of the strip.
    Case const cases[] {
        {"\0M"s, "N"},
        {"\0K"s, "B"},
        {"\0P"s, "NNNNNNN"},
        {"\0P\0P"s, "NNNNNNNNNNNNNN"},
        {"\0H"s, "BBBBBBB"},
        {"UUU\0H"s, "UUUBBBBBBB"},
        {"\0I"s, "U"},
        {"\0Q"s, "D"},
        {"\0Q\0Q\0G"s, "DDT"},
    };
    for (Case const& c : cases) {
        ProgramRun expected;
        expected.dir.write("DATEDATA.DAT", weekdayAppointments());
        expected.run(c.sameAs);
        ProgramRun program;
        program.dir.write("DATEDATA.DAT", weekdayAppointments());
        program.run(c.keys);
        for (int row = 1; row <= 43; ++row)
            EXPECT_EQ(program.row(row), expected.row(row)) << c.sameAs << ", row " << row;
        auto const& shown = program.finalState.calendar;
        auto const& wanted = expected.finalState.calendar;
        // The marked cell is compared too, since the row texts don't show where the highlight is.
        // The parentheses keep the macro from splitting its arguments at the commas inside the
        // braces.
        EXPECT_EQ((std::array {shown.shownYear, shown.shownMonth, shown.shownDay, shown.shownWeekday, shown.markedRow,
                      shown.markedColumn}),
            (std::array {wanted.shownYear, wanted.shownMonth, wanted.shownDay, wanted.shownWeekday, wanted.markedRow,
                wanted.markedColumn}))
            << c.sameAs;
    }
}
