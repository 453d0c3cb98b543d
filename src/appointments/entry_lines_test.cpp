/*
 * Checks the strings built for a new appointment: both header forms, the month and day fields made
 * from replies, and text lines as stored. The field and text tests run over tables, and a failing
 * row prints its input, so one bad case does not hide the others.
 */
#include <gtest/gtest.h>

#include "appointments/appointment_file.h"
#include "appointments/entry_lines.h"

using appointments::twoDigitField;

TEST(EntryLines, HeadersAreTwelveCharactersWithTheKindLast)
{
    EXPECT_EQ(appointments::datedHeader("12-05-1994", '2'), "@12-05-19942");
    EXPECT_EQ(appointments::singleDayHeader("07", "04", "1994"), "@07-04-1994:");
    // Reading the built header back ties writer and reader together: ':' is 58, less 48 is 10, the
    // single-day code. The arrow needs a value, which readHeader gives only for a header of at
    // least 12 characters; two digits each for month and day and four for the year make exactly
    // 12.
    EXPECT_EQ(appointments::readHeader(appointments::singleDayHeader("07", "04", "1994"))->code,
        appointments::singleDay);
}

TEST(EntryLines, MonthAndDayRepliesGiveTwoDigitsInRangeOrNothing)
{
    struct Case {
        char const* reply;
        int highest;
        std::optional<std::string> field;
    };
    // The refusals cover each check in turn: "" and "005" fail on length, "x" is padded to "0x"
    // and fails on the digits, "-1" has two characters but no leading digit, and "0" becomes "00",
    // which is below 1.
    Case const cases[] {
        {"05", 12, "05"},
        {"5", 12, "05"},
        {"12", 12, "12"},
        {"13", 12, std::nullopt},
        {"0", 12, std::nullopt},
        {"00", 31, std::nullopt},
        {"31", 31, "31"},
        {"32", 31, std::nullopt},
        {"9", 31, "09"},
        {"005", 12, std::nullopt},
        {"", 12, std::nullopt},
        {"x", 12, std::nullopt},
        {"1a", 31, std::nullopt},
        {"-1", 12, std::nullopt},
    };
    for (Case const& c : cases)
        EXPECT_EQ(twoDigitField(c.reply, c.highest), c.field) << '"' << c.reply << "\" up to " << c.highest;
}

TEST(EntryLines, ADayIsOneTheMonthHasInSomeYear)
{
    struct Case {
        char const* reply;
        char const* month;
        std::optional<std::string> field;
    };
    // Both sides of the limit are tried for February and April, and the last row shows that a
    // single digit is padded here as well.
    Case const cases[] {
        {"29", "02", "29"},
        {"30", "02", std::nullopt},
        {"31", "02", std::nullopt},
        {"30", "04", "30"},
        {"31", "04", std::nullopt},
        {"31", "06", std::nullopt},
        {"31", "09", std::nullopt},
        {"31", "11", std::nullopt},
        {"31", "01", "31"},
        {"31", "12", "31"},
        {"00", "03", std::nullopt},
        {"7", "02", "07"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(appointments::dayField(c.reply, c.month), c.field) << '"' << c.reply << "\" in month " << c.month;
}

TEST(EntryLines, TypedLinesAreCutAndNeverReadBackAsHeaders)
{
    struct Case {
        std::string typed;
        std::string stored;
    };
    // Lengths 35 and 40 stand at and beyond the cut. The row with 34 c's is full before the blank
    // is added, so one c is lost; an "@" inside a line needs no blank.
    Case const cases[] {
        {"Dentist", "Dentist"},
        {"", ""},
        {std::string(35, 'a'), std::string(35, 'a')},
        {std::string(40, 'b'), std::string(35, 'b')},
        {"@home", " @home"},
        {"@" + std::string(34, 'c'), " @" + std::string(33, 'c')},
        {"mail a@b", "mail a@b"},
    };
    for (Case const& c : cases) {
        std::string const stored = appointments::storedTextLine(c.typed);
        EXPECT_EQ(stored, c.stored) << '"' << c.typed << '"';
        EXPECT_FALSE(appointments::isHeaderLine(stored)) << '"' << c.typed << '"';
    }
}
