#include "calendar/month_facts.h"

#include <cstdint>

#include "calendar/month_tables.h"

namespace calendar {

namespace {

// Days from 1 January 1970 to the date. The year is counted from March, so
// that the leap day ends it, in eras of 400 years (146097 days), each of which
// repeats the weekdays exactly.
std::int64_t daysSinceEpoch(int year, int month, int day)
{
    std::int64_t const marchYear = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    std::int64_t const era = (marchYear >= 0 ? marchYear : marchYear - 399) / 400;
    std::int64_t const yearOfEra = marchYear - era * 400;
    std::int64_t const marchMonth = month > 2 ? month - 3 : month + 9;
    std::int64_t const dayOfYear = (153 * marchMonth + 2) / 5 + day - 1;
    std::int64_t const dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}

bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int year, int month)
{
    return month == 2 && !isLeapYear(year) ? 28 : mostDaysIn(month);
}

int weekdayOf(int year, int month, int day)
{
    // 1 January 1970 was a Thursday.
    std::int64_t const weekday = (daysSinceEpoch(year, month, day) + 4) % 7;
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

MonthFacts monthFacts(int year, int month)
{
    return {daysInMonth(year, month), weekdayOf(year, month, 1)};
}

}
