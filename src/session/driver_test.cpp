/*
 * Checks from a table where each step of the session leads. For each row a fresh console with its
 * own typed keys and data files is started, the row's steps go to perform in order, and the last
 * step returned, the number of waits for a key and the shown date are compared with the row. The
 * loop in run is not used: a returned step is carried out only if the row lists it, which lets a
 * row stop between two steps.
 */
#include "session/driver.h"

#include <array>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "session/start.h"
#include "support/test_console.h"

namespace session {

// Names a step in a failure message.
static void PrintTo(Step const& step, std::ostream* out)
{
    *out << "Step " << static_cast<int>(step.to);
    // The key goes through the test library's printer instead of straight to the stream, since ESC
    // or a cursor key is not readable as it stands.
    if (!step.key.empty())
        *out << " key " << testing::PrintToString(step.key);
    if (!step.program.empty())
        *out << " program " << step.program;
}

namespace {

using console::extendedKey;
using console::ScanCode;

// 22 December 2026, a Tuesday, is today.
using ShownDate = std::array<int, 3>;  // year, month, day
ShownDate const today {2026, 12, 22};

// An appointment of every weekday with more lines than the panel holds.
std::string longAppointment()
{
    std::string file = "@12-05-19947\r\n";
    // The 35 lines have to overflow the panel, or the continue prompt that two of the rows answer
    // would not come up.
    for (int line = 1; line <= 35; ++line)
        file += "line " + std::to_string(line) + "\r\n";
    return file + "\r\n";
}

TEST(Driver, EachStepLeadsToTheNextTheKeysTypedMeanwhileChoose)
{
    using namespace std::string_literals;
    // Moves the shown date away from today first, so that T, Home and a restart have something to
    // undo; without it they would pass by doing nothing.
    Step const dispatchU {Step::To::Dispatch, "U"};
    struct Case {
        char const* what;
        std::vector<Step> steps;  // performed in order after the start
        std::string keys;         // typed while they are performed, every one of them awaited
        Step next;                // what the last step returns
        ShownDate shown;
        std::string appointments {};
        std::string launchList {};
        std::string clockAfterStart {};  // the clock's date once started, when it moves on
    };
    // Rows that start on 22 December also cover the turn of the year: D gives 22 January 2027. In
    // "G with a month and a year" the 3 is the month and the bare Enter leaves the year at 2026.
    // The rows with a clock date separate today from the shown date: after midnight T goes to the
    // 23rd because today has moved, while N gets there by one day from the 22nd, which stayed
    // shown. The date {0, 0, 0} stands where the launcher's way out has reset the state.
    Case const cases[] {
        {"the main screen", {{Step::To::MainScreen}}, "", {Step::To::ShownDate}, today},
        {"the shown date", {{Step::To::ShownDate}}, "", {Step::To::KeyLoop}, today},
        {"the shown date, continued with C", {{Step::To::ShownDate}}, "C", {Step::To::KeyLoop}, today,
            longAppointment()},
        {"the shown date, another key at the continue prompt", {{Step::To::ShownDate}}, "N", {Step::To::Dispatch, "N"},
            today, longAppointment()},
        {"the key loop", {{Step::To::KeyLoop}}, "x", {Step::To::Dispatch, "x"}, today},
        {"the key loop, a cursor key", {{Step::To::KeyLoop}}, "\0H"s, {Step::To::Dispatch, extendedKey(ScanCode::Up)},
            today},

        {"N", {{Step::To::Dispatch, "N"}}, "", {Step::To::ShownDate}, {2026, 12, 23}},
        {"n", {{Step::To::Dispatch, "n"}}, "", {Step::To::ShownDate}, {2026, 12, 23}},
        {"blank", {{Step::To::Dispatch, " "}}, "", {Step::To::ShownDate}, {2026, 12, 23}},
        {"Right", {{Step::To::Dispatch, extendedKey(ScanCode::Right)}}, "", {Step::To::ShownDate}, {2026, 12, 23}},
        {"P", {{Step::To::Dispatch, "P"}}, "", {Step::To::ShownDate}, {2026, 12, 21}},
        {"b", {{Step::To::Dispatch, "b"}}, "", {Step::To::ShownDate}, {2026, 12, 21}},
        {"Left", {{Step::To::Dispatch, extendedKey(ScanCode::Left)}}, "", {Step::To::ShownDate}, {2026, 12, 21}},
        {"Down, a week on", {{Step::To::Dispatch, extendedKey(ScanCode::Down)}}, "", {Step::To::ShownDate},
            {2026, 12, 29}},
        {"Up, a week back", {{Step::To::Dispatch, extendedKey(ScanCode::Up)}}, "", {Step::To::ShownDate},
            {2026, 12, 15}},
        {"u", {{Step::To::Dispatch, "u"}}, "", {Step::To::ShownDate}, {2026, 11, 22}},
        {"Page Up", {{Step::To::Dispatch, extendedKey(ScanCode::PageUp)}}, "", {Step::To::ShownDate}, {2026, 11, 22}},
        {"D", {{Step::To::Dispatch, "D"}}, "", {Step::To::ShownDate}, {2027, 1, 22}},
        {"Page Down", {{Step::To::Dispatch, extendedKey(ScanCode::PageDown)}}, "", {Step::To::ShownDate},
            {2027, 1, 22}},
        {"5", {{Step::To::Dispatch, "5"}}, "", {Step::To::ShownDate}, {2025, 12, 22}},
        {"6", {{Step::To::Dispatch, "6"}}, "", {Step::To::ShownDate}, {2027, 12, 22}},
        {"t after U", {dispatchU, {Step::To::Dispatch, "t"}}, "", {Step::To::ShownDate}, today},
        {"Home after U", {dispatchU, {Step::To::Dispatch, extendedKey(ScanCode::Home)}}, "", {Step::To::ShownDate},
            today},
        {"G with a month and a year", {{Step::To::Dispatch, "G"}}, "3\r\r", {Step::To::ShownDate}, {2026, 3, 22}},
        {"g cancelled", {{Step::To::Dispatch, "g"}}, "0\r", {Step::To::MainScreen}, today},
        {"ESC", {{Step::To::Dispatch, "\x1b"}}, "", {Step::To::Launcher}, today},
        {"s", {{Step::To::Dispatch, "s"}}, "", {Step::To::SetupMenu}, today},
        {"H, then any key", {{Step::To::Dispatch, "H"}}, "x", {Step::To::Restart}, today},
        {"r, then its four pages", {{Step::To::Dispatch, "r"}}, "xxOx", {Step::To::Restart}, today},
        {"a key that is no command", {{Step::To::Dispatch, "x"}}, "", {Step::To::KeyLoop}, today},
        {"t past midnight", {{Step::To::Dispatch, "t"}}, "", {Step::To::ShownDate}, {2026, 12, 23}, {}, {},
            "12-23-2026"},
        {"t on New Year's Day", {dispatchU, {Step::To::Dispatch, "T"}}, "", {Step::To::ShownDate}, {2027, 1, 1}, {}, {},
            "01-01-2027"},
        {"N past midnight", {{Step::To::Dispatch, "N"}}, "", {Step::To::ShownDate}, {2026, 12, 23}, {}, {},
            "12-23-2026"},
        {"F1, no command", {{Step::To::Dispatch, extendedKey(ScanCode::F1)}}, "", {Step::To::KeyLoop}, today},

        {"the setup menu, ESC", {{Step::To::SetupMenu}}, "q\x1b", {Step::To::MainScreen}, today},
        {"the setup menu, a colour scheme", {{Step::To::SetupMenu}}, "c2", {Step::To::Restart}, today},
        {"the setup menu, no colour scheme", {{Step::To::SetupMenu}}, "C\x1b", {Step::To::MainScreen}, today},
        {"the setup menu, no new appointment", {{Step::To::SetupMenu}}, "N\x1b", {Step::To::MainScreen}, today},
        {"the setup menu, nothing erased", {{Step::To::SetupMenu}}, "e0\r", {Step::To::MainScreen}, today},

        {"the launcher, 0", {{Step::To::Launcher}}, "0", {Step::To::End}, {0, 0, 0}},
        {"the launcher, ESC", {{Step::To::Launcher}}, "\x1b", {Step::To::End}, {0, 0, 0}},
        {"the launcher, an entry", {{Step::To::Launcher}}, "1", {Step::To::RunProgram, {}, "EDIT.EXE"}, today, {},
            "1\r\n\"EDIT\",\"C\",\"\\\",\"EDIT.EXE\"\r\n"},
        {"the launcher, Q in its setup", {{Step::To::Launcher}}, "SQ", {Step::To::End}, today},

        {"a restart after U", {dispatchU, {Step::To::Restart}}, "", {Step::To::MainScreen}, today},
        {"a program to run", {{Step::To::RunProgram, {}, "EDIT.EXE"}}, "", {Step::To::End}, today},
        {"the end", {{Step::To::End}}, "", {Step::To::End}, today},
    };
    for (Case const& c : cases) {
        // Each row has its own console and directory, so no date, file or leftover key reaches the
        // next row.
        testing_support::TestConsole test {c.keys};
        test.dir.write("DATEDATA.DAT", c.appointments);
        if (!c.launchList.empty())
            test.dir.write("LAUNCH.DAT", c.launchList);
        Session session {test.io};
        startProgram(session);
        // The clock moves only after the start; set earlier, the start itself would take the new
        // date and the change at a key would go untested.
        if (!c.clockAfterStart.empty())
            test.clock.set(c.clockAfterStart);
        Step next {Step::To::End};
        // Results before the last are overwritten, so a row with two steps checks only where the
        // second leads.
        for (Step const& step : c.steps)
            next = perform(session, step);
        EXPECT_EQ(next, c.next) << c.what;
        // Equal numbers catch both faults: a step that leaves a typed key unread, and one that
        // waits more often than the row has keys.
        EXPECT_EQ(test.keys.waits(), testing_support::keyScript(c.keys).size()) << c.what << ": every key awaited";
        calendar::CalendarState const& calendar = session.state.calendar;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((ShownDate {calendar.shownYear, calendar.shownMonth, calendar.shownDay}), c.shown) << c.what;
    }
}

}
}
