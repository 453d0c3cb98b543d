#pragma once

namespace calendar {

// What the strip needs to know of one month.
struct MonthFacts {
    int length;
    // Weekday of the 1st, 0 = Sunday.
    int firstWeekday;
};

// The length and first weekday of a month, from a 28-year cycle that starts
// with 1928 (1 January a Sunday, a leap year) and makes every fourth year a
// leap year. Right for every month from January 1901 to December 2099; outside
// that range the same arithmetic goes on.
MonthFacts monthFacts(int year, int month);

// Floor division and its remainder, also for negative numbers.
inline int floorDivide(int value, int divisor)
{
    int quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0)))
        --quotient;
    return quotient;
}

}
