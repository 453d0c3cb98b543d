/*
 * Writes small appointment files into a temporary directory, runs printAgenda over them and
 * compares the printed text or counts phrases in it. Two tests share one set of appointments
 * through agendaOf; the year-end test brings its own. Today is passed in as a fixed date, so the
 * results do not depend on the clock.
 */
#include <gtest/gtest.h>

#include "agenda/agenda_print.h"
#include "platform/posix_files.h"
#include "support/string_output.h"
#include "support/temp_dir.h"

namespace agenda {
namespace {

using namespace std::chrono;

// Monday 21 December 2026 ... Sunday 27 December 2026; today is Tuesday the 22nd.
constexpr Day today {year {2026}, December, day {22}};

// The character right after each ten-character date sets the kind, and the expected texts show its
// effect: 1 falls on Monday, 7 on Monday to Friday, 8 on the weekend, 9 on today, and a colon on
// the month and day of its header whatever the year, so 12-24-1999 shows in 2026. The semicolon
// falls on no day.
std::string const appointmentFile
    = "stray line before any appointment\r\n"
      "@01-05-20261\r\nTeam meeting\r\nroom 3\r\n\r\n"
      "@01-05-20267\r\nStand-up\r\n\r\n"
      "@01-05-20268\r\nLie-in\r\n\r\n"
      "@01-05-20269\r\nBuy milk\r\n\r\n"
      "@12-24-1999:\r\nChristmas Eve, a line longer than thirty-five characters\r\n\r\n\r\n"
      "@01-05-2026;\r\nNever shown\r\n\r\n"
      "@12-26-2026:\r\n\r\n";

std::string agendaOf(Day first, int count)
{
    testing_support::TempDir dir;
    dir.write("DATEDATA.DAT", appointmentFile);
    platform::PosixFiles files {dir.path()};
    testing_support::StringOutput out;
    printAgenda(files, {first, count, today}, TextSpelling::raw(TextSpelling::Output::File), out);
    return out.text;
}

TEST(AgendaPrint, ListsTheAppointmentsOfEachKindOnTheirDays)
{
    struct Case {
        unsigned day;
        std::string expected;
    };
    Case const cases[] {
        {21, "Monday, December 21, 2026\nTeam meeting\nroom 3\n\nStand-up\n\n"},
        // Today: the to-do item shows.
        {22, "Tuesday, December 22, 2026\nStand-up\n\nBuy milk\n\n"},
        // A single day of another year, its run of empty lines as one blank line.
        {24, "Thursday, December 24, 2026\nStand-up\n\nChristmas Eve, a line longer than thirty-five characters\n\n"},
        // A weekend day, and a single day stored without text.
        {26, "Saturday, December 26, 2026\nLie-in\n\n"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(agendaOf(Day {year {2026}, December, day {c.day}}, 1), c.expected) << "December " << c.day;
}

TEST(AgendaPrint, DaysFollowEachOtherOneBlankLineApartAcrossTheYearsEnd)
{
    // Codes 5 and 6 are Friday and Saturday. The file holds no empty lines, so each blank line
    // expected below comes from the heading after it, and none follows Sunday, the last day.
    std::string const file = "@01-05-20265\r\nFriday\r\n@01-05-20266\r\nSaturday\r\n";
    testing_support::TempDir dir;
    dir.write("DATEDATA.DAT", file);
    platform::PosixFiles files {dir.path()};
    testing_support::StringOutput out;
    printAgenda(files, {Day {year {2026}, December, day {31}}, 4, today}, TextSpelling::raw(TextSpelling::Output::File),
        out);
    EXPECT_EQ(out.text,
        "Thursday, December 31, 2026\n\n"
        "Friday, January 1, 2027\nFriday\n\n"
        "Saturday, January 2, 2027\nSaturday\n\n"
        "Sunday, January 3, 2027\n");
}

TEST(AgendaPrint, SevenDaysShowEachWeekdayOnceAndTheToDoOnTodayOnly)
{
    std::string const week = agendaOf(Day {year {2026}, December, day {21}}, 7);
    auto count = [&week](std::string const& text) {
        std::size_t found = 0;
        for (std::size_t at = week.find(text); at != std::string::npos; at = week.find(text, at + 1))
            ++found;
        return found;
    };
    // Each heading holds this phrase once, so the count is the number of days.
    EXPECT_EQ(count(", December "), 7u);
    EXPECT_EQ(count("Stand-up\n"), 5u);
    EXPECT_EQ(count("Lie-in\n"), 2u);
    EXPECT_EQ(count("Team meeting\n"), 1u);
    EXPECT_EQ(count("Buy milk\n"), 1u);
    EXPECT_EQ(count("Never shown"), 0u);
    EXPECT_EQ(count("stray"), 0u);
    EXPECT_EQ(week.substr(week.find("Sunday")), "Sunday, December 27, 2026\nLie-in\n\n");
}

}
}
