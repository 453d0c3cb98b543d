#include "calendar/month_facts.h"

#include <array>

#include "calendar/month_tables.h"

namespace calendar {

namespace {

// Weekday of 1 January for each year of the 28-year cycle that begins in 1928.
constexpr std::array<int, 28> jan1WeekdayTable {0, 2, 3, 4, 5, 0, 1, 2, 3, 5, 6, 0, 1, 3, 4, 5, 6, 1, 2, 3, 4, 6, 0, 1,
    2, 4, 5, 6};

int wrapWeekday(int weekday)
{
    return weekday > 6 ? weekday - 7 : weekday;
}

}

MonthFacts monthFacts(int year, int month)
{
    int const cycleYear = (year - 1928) - 28 * floorDivide(year - 1928, 28);
    int const jan1Weekday = jan1WeekdayTable[cycleYear];
    bool const leapYear = cycleYear % 4 == 0;
    if (month == 1)
        return {31, jan1Weekday};
    if (month == 2)
        return {leapYear ? 29 : 28, wrapWeekday(jan1Weekday + 3)};
    int daysBefore = leapYear ? 60 : 59;
    for (int k = 3; k < month; ++k)
        daysBefore += monthLength[k];
    return {monthLength[month], wrapWeekday(daysBefore % 7 + jan1Weekday)};
}

}
