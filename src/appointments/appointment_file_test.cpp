#include <gtest/gtest.h>

#include "appointments/appointment_file.h"

using appointments::Date;
using appointments::ListingDay;

namespace {

bool fallsOn(std::string_view header, Date date, int weekday, Date today)
{
    return ListingDay {date, weekday, today}.fallsOn(header);
}

}

TEST(FallsOn, EachKindOnEachWeekday)
{
    Date const today {1995, 3, 8};
    struct Case {
        char const* header;
        char const* fallsOnWeekdays;  // Sunday first, on a day that is not today
    };
    Case const cases[] {
        {"@12-05-19940", "X......"},
        {"@12-05-19943", "...X..."},
        {"@01-01-20006", "......X"},
        {"@12-05-19947", ".XXXXX."},
        {"@12-05-19948", "X.....X"},
        {"@12-05-19949", "......."},  // a to-do shows on today only
        {"@12-05-1994;", "......."},  // kind code 11 falls on nothing
        {"@12-05-199", "......."},    // too short to have a kind
        {"@", "......."},
    };
    for (Case const& c : cases)
        for (int weekday = 0; weekday < 7; ++weekday)
            EXPECT_EQ(fallsOn(c.header, {1995, 3, 10}, weekday, today), c.fallsOnWeekdays[weekday] == 'X')
                << c.header << " weekday " << weekday;
}

TEST(FallsOn, ToDoItemsFallOnTodayOnly)
{
    Date const today {1995, 3, 8};
    EXPECT_TRUE(fallsOn("@12-05-19949", today, 3, today));
    EXPECT_FALSE(fallsOn("@12-05-19949", {1995, 3, 9}, 4, today));
    EXPECT_FALSE(fallsOn("@12-05-19949", {1996, 3, 8}, 5, today));
}

TEST(FallsOn, SingleDaysFallOnTheirMonthAndDayInEveryYear)
{
    Date const today {1995, 3, 8};
    EXPECT_TRUE(fallsOn("@07-04-1994:", {1994, 7, 4}, 1, today));
    EXPECT_TRUE(fallsOn("@07-04-1994:", {2030, 7, 4}, 4, today));
    EXPECT_FALSE(fallsOn("@07-04-1994:", {1994, 7, 5}, 2, today));
    EXPECT_FALSE(fallsOn("@07-04-1994:", {1994, 4, 7}, 4, today));
    // The header's characters count as digits whatever they are: "1:" is 10 + 10.
    EXPECT_TRUE(fallsOn("@1:-1:-1994:", {1994, 20, 20}, 0, today));
}
